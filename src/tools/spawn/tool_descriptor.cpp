/*
 * Converts a tool to and from its stored record: four words, then four texts. Nothing in the
 * record names its fields, so `read` and `write` must keep the same order and widths.
 */
#include "tools/spawn/tool_descriptor.h"

#include "platform/system/paths.h"

namespace kelm {
namespace {

constexpr int wordSize = 2;
constexpr int textWidth = ToolDescriptor::maxTextLength + 1;
constexpr int menuTextWidth = ToolDescriptor::maxMenuTextLength + 1;

/// A missing field, or one beyond `last`, leaves the value alone.
template <typename Value>
void readField(BinaryReader& reader, Value& value, Value last) {
    // Tested before the read, which moves the reader on.
    const bool present = reader.remaining() >= wordSize;
    const int number = reader.readWord();
    // The word is used up even when its number is refused, so the fields behind it stay in step. A
    // kind of 7 exceeds `CommandLine`, which is 2, and leaves `DosProgram`.
    if (present && number <= static_cast<int>(last)) value = static_cast<Value>(number);
}

/// A missing flag leaves the value alone; a present one is on unless it is 0.
void readFlag(BinaryReader& reader, bool& flag) {
    const bool present = reader.remaining() >= wordSize;
    const int number = reader.readWord();
    if (present) flag = number != 0;
}

}  // namespace

ToolDescriptor ToolDescriptor::read(BinaryReader& reader) {
    ToolDescriptor tool;
    readField(reader, tool.kind, ToolKind::CommandLine);
    readField(reader, tool.showCommand, ShowMode::Maximized);
    readFlag(reader, tool.capture);
    readFlag(reader, tool.askArguments);
    tool.program = reader.readText(textWidth);
    tool.arguments = reader.readText(textWidth);
    tool.directory = reader.readText(textWidth);
    // The menu text comes last in the record, unlike its place in the struct.
    tool.menuText = reader.readText(menuTextWidth);
    return tool;
}

void ToolDescriptor::write(BinaryWriter& writer) const {
    writer.writeWord(static_cast<int>(kind));
    writer.writeWord(static_cast<int>(showCommand));
    writer.writeWord(capture);
    writer.writeWord(askArguments);
    writer.writeText(program, textWidth);
    writer.writeText(arguments, textWidth);
    writer.writeText(directory, textWidth);
    writer.writeText(menuText, menuTextWidth);
}

std::string ToolDescriptor::title() const {
    return fileNameOf(program) + ' ' + arguments;
}

}  // namespace kelm
