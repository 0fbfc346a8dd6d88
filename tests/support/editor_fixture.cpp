/*
 * Starts a MainFrame on scratch directories and drives it, with texts in which '|' marks the
 * cursor. The constructor builds a chain in which the server takes the channel and the frame takes
 * the server. The other methods act on whichever document window is active, and those that change
 * something let the desktop settle before they return.
 */
#include "support/editor_fixture.h"

#include <algorithm>
#include <stdexcept>

#include "platform/system/environment.h"
#include "platform/system/file_system.h"
#include "platform/system/home.h"

namespace kelm {
namespace {

constexpr char cursorSign = '|';

std::vector<std::string> linesOf(const Document& document) {
    std::vector<std::string> lines;
    for (int number = 0; number < document.lineCount(); ++number) {
        lines.emplace_back(document.lineAt(number).text());
    }
    return lines;
}

// Newlines only part the lines: "a" and "" give "a\n", and no lines give an empty text.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace

EditorFixture::EditorFixture() {
    setEnvironmentVariable("XDG_RUNTIME_DIR", home.path());
    changeDirectory(work.path());
    prepareHome(home.path());
    channel_.emplace(home.path(), instanceAtom, "");
    server_.emplace(*channel_);
    restart();
}

void EditorFixture::restart(const CommandLine& arguments) {
    // emplace() destroys the old frame before it builds the new one, so the settings are stored
    // before they are read again.
    frame_.emplace(desktop.application(), *server_, home.path(), arguments);
    desktop.settle();
}

DocumentWindow& EditorFixture::window() {
    DocumentWindow* window = asDocumentWindow(frame().activeChild());
    // Throws because there is no window to return a reference to.
    if (!window) throw std::logic_error("No document window is active");
    return *window;
}

DocumentWindow& EditorFixture::open(std::string_view name, std::string_view contents) {
    frame().openFile(work.write(name, contents), 0);
    desktop.settle();
    return window();
}

DocumentWindow& EditorFixture::openWithCursor(std::string_view text, std::string_view extension) {
    // Without a sign the cursor goes to the end of the text, where erase() removes nothing.
    const std::size_t cursor = std::min(text.find(cursorSign), text.size());
    const std::string_view before = text.substr(0, cursor);
    const std::string name = "file" + std::to_string(++fileCount_) + "." + std::string(extension);
    DocumentWindow& opened = open(name, std::string(text).erase(cursor, 1) + '\n');

    document().gotoLineIndex(static_cast<int>(std::ranges::count(before, '\n')),
                             static_cast<int>(cursor - (before.rfind('\n') + 1)));
    document().undoManager().clear();
    opened.pane().updateAfterEdit();
    return opened;
}

std::string EditorFixture::text() {
    return joined(linesOf(document()));
}

std::string EditorFixture::textWithCursor() {
    std::vector<std::string> lines = linesOf(document());
    const std::size_t number = document().cursorLineIndex();
    const std::size_t index = document().cursorLine().cursorIndex();
    // The cursor may stand below the last line or past a line's end, so lines and blanks are added
    // first: "ab" with the cursor at 4 becomes "ab  |".
    lines.resize(std::max(lines.size(), number + 1));
    lines[number].resize(std::max(lines[number].size(), index), ' ');
    lines[number].insert(index, 1, cursorSign);
    return joined(lines);
}

bool EditorFixture::run(Command command) {
    const bool acted = frame().onCommand(command);
    desktop.settle();
    return acted;
}

std::string EditorFixture::status() {
    return frame().statusBar().shownText();
}

}  // namespace kelm
