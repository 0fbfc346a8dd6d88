/*
 * Expands the variable at the beginning of a text by trying a table of names in order, ignoring
 * case. The matching row's function computes the value only then, from the values passed in or the
 * current directory. The result also says how many characters the name took, so that the caller
 * can go on behind it.
 */
#include "tools/dollar_variables.h"

#include "foundation/ascii.h"
#include "foundation/path_parts.h"
#include "platform/system/file_system.h"

namespace kelm {
namespace {

using Values = const DollarValues&;
using enum DollarExpansion::Kind;

// The value is a plain function pointer, so the lambdas in the table cannot capture anything.
struct Variable {
    std::string_view longName;
    std::string_view shortName;
    DollarExpansion::Kind kind;
    std::string (*value)(Values);
};

// The path part is a template argument, which gives each instance the plain signature that the
// table needs.
template <std::string PathParts::*part>
std::string ofDocument(Values values) {
    return PathParts(values.documentPath).*part;
}

template <std::string PathParts::*part>
std::string ofProject(Values values) {
    return PathParts(values.projectPath).*part;
}

/// Names match by their beginning, so each comes before any that it begins with.
constexpr Variable variables[] = {
    {"$Column", "$C", Text, [](Values v) { return v.column ? std::to_string(*v.column) : ""; }},
    {"$Dir", "$DIR", FileName, [](Values) { return currentDirectory(); }},
    {"$Ext", "$E", Text, ofDocument<&PathParts::ext>},
    {"$FileName", "$FN", FileName, ofDocument<&PathParts::fullPath>},
    {"$FileBase", "$FB", FileName, ofDocument<&PathParts::name>},
    {"$FileDrive", "$FDR", Text, ofDocument<&PathParts::drive>},
    {"$FileDir", "$FD", FileName, ofDocument<&PathParts::directory>},
    {"$File", "$F", FileName, ofDocument<&PathParts::nameExt>},
    {"$Line", "$L", Text, [](Values v) { return std::to_string(v.line + 1); }},
    {"$ProjectBase", "$PB", FileName, ofProject<&PathParts::name>},
    {"$ProjectDrive", "$PDR", Text, ofProject<&PathParts::drive>},
    {"$ProjectDir", "$PD", FileName, ofProject<&PathParts::directory>},
    {"$ProjectFile", "$PF", FileName, ofProject<&PathParts::nameExt>},
    {"$Word", "$W", Text, [](Values v) { return v.word; }},
    {"$KelmDir", "$KD", FileName, [](Values v) { return v.homeDirectory; }},
};

}  // namespace

DollarExpansion expandDollarVariable(std::string_view text, const DollarValues& values) {
    for (const Variable& variable : variables) {
        for (const std::string_view name : {variable.longName, variable.shortName}) {
            // Only the beginning has to match: "$Cost" is taken as "$C" with 2 characters
            // consumed, which leaves "ost". "$FileDir" passes the rows for "$FileName",
            // "$FileBase" and "$FileDrive" and matches its own before "$File" is tried.
            if (!startsWithNoCase(text, name)) continue;
            return {variable.kind, variable.value(values), static_cast<int>(name.size())};
        }
    }
    return {};
}

}  // namespace kelm
