#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/configuration.h"
#include "foundation/reporter.h"
#include "syntax/palette.h"

namespace kelm {

class SyntaxLexer;

/// The syntax colours, and the lexer for each file extension. It loads the colours when built and
/// saves them when destroyed.
class ColorTable {
public:
    ColorTable(Configuration& configuration, Reporter& reporter);
    ~ColorTable();
    ColorTable(const ColorTable&) = delete;
    ColorTable& operator=(const ColorTable&) = delete;

    void save();

    const ColorScheme& scheme() const { return scheme_; }

    /// Reaches every lexer at once; the panes have yet to repaint.
    void setScheme(const ColorScheme& scheme);

    std::shared_ptr<SyntaxLexer> defaultLexer() const { return defaultLexer_; }

    /// The lexer of the extension's profile file, or the built-in one when there is no such file.
    std::shared_ptr<SyntaxLexer> profileForExtension(std::string_view extension);

    /// Makes the next request look for the file again. Panes keep the old lexer until they ask.
    void dropProfile(std::string_view extension);

private:
    void load();

    Configuration& configuration_;
    Reporter& reporter_;
    ColorScheme scheme_{};
    SlotColors slotColors_{};
    std::shared_ptr<SyntaxLexer> defaultLexer_;
    std::map<std::string, std::shared_ptr<SyntaxLexer>> lexerCache_;  ///< By the profile's path.
};

}  // namespace kelm
