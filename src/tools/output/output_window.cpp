#include "tools/output/output_window.h"

#include <algorithm>

#include "foundation/message_buffer.h"
#include "foundation/text_file_reader.h"
#include "platform/system/code_page.h"
#include "platform/system/file_system.h"
#include "platform/system/paths.h"
#include "platform/window/frame_window.h"
#include "tools/output/terminal_controls.h"
#include "view/document_window.h"

namespace kelm {
namespace {

constexpr int bannerWidth = 99;
constexpr int lastBannerRow = 4;
constexpr std::size_t maxRowLength = 255;

/// Room for any path with its message, yet little enough to keep the patterns quick.
constexpr int maxLineLength = 8192;

/// How much of the text fits a row, without parting the bytes of a UTF-8 character.
std::size_t rowLength(std::string_view text) {
    constexpr std::size_t longestTail = 3;
    if (text.size() <= maxRowLength) return text.size();
    std::size_t length = maxRowLength;
    while (length > maxRowLength - longestTail && (text[length] & 0xC0) == 0x80) {
        --length;
    }
    return length;
}

std::string_view firstLineOf(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

/// Whether a target such as "lib" or "./src/lib/" names the directory "/home/dev/src/lib".
bool isNamedBy(std::string_view directory, std::string_view target) {
    while (target.starts_with("./")) {
        target.remove_prefix(2);
    }
    while (target.size() > 1 && target.ends_with('/')) {
        target.remove_suffix(1);
    }
    if (target.empty() || !directory.ends_with(target)) return false;
    const std::size_t start = directory.size() - target.size();
    return start == 0 || directory[start - 1] == '/';
}

}  // namespace

OutputWindow::OutputWindow(FrameWindow& frame, OutputContext context, std::string_view title,
                           WindowKind kind)
    : MdiChildBase(frame, title, kind, context.reporter),
      context_(context),
      parser_(context.configuration.errors) {
    list_.onSelect = [this] { onSelectionChanged(); };
    list_.onDoubleClick = [this] { openSelectedLine(); };
    list_.onKey = [this](KeyStroke stroke) {
        if (stroke.keyCode == Key::Return) onEnter();
        return stroke.keyCode == Key::Return;
    };
    applyFont();
}

void OutputWindow::startAfresh() {
    list_.clear();
    wholeLines_.clear();
    continues_.clear();
    makeDirectories_.clear();
    parser_ = ErrorLineParser(context_.configuration.errors);
    writeBanner();
}

void OutputWindow::writeBanner() {
    const std::string rule(bannerWidth, '-');
    addLine(rule);
    addLine(message(Text::BannerProduct));
    addLine(message(Text::BannerNotice));
    addLine(rule);
    addLine("");
}

bool OutputWindow::addLine(std::string_view text) {
    return addRow(firstLineOf(text), firstLineOf(text));
}

bool OutputWindow::addRow(std::string_view text, std::string_view wholeLine, bool continues) {
    if (list_.count() > maxLines) return false;
    const bool fits = list_.count() < maxLines;
    list_.add(fits ? std::string(text) : message(Text::OutputLimitReached));
    wholeLines_.emplace_back(fits ? wholeLine : "");
    continues_.push_back(fits && continues);
    return fits;
}

bool OutputWindow::addWrappedLine(std::string_view line) {
    std::string_view rest = line;
    do {
        const std::string_view row = rest.substr(0, rowLength(rest));
        const bool continues = rest.size() != line.size();
        if (!addRow(row, continues ? "" : line, continues)) return false;
        rest.remove_prefix(row.size());
    } while (!rest.empty());
    return true;
}

bool OutputWindow::loadLines(const std::string& file, std::string_view directory,
                             const std::function<bool(std::string_view)>& onLine) {
    directory_ = directory;
    TextFileReader reader(file, LineEnds::Lf, CtrlZ::Ordinary);
    if (!reader.open()) return false;
    MakeDirectories make;
    while (const auto read = reader.readLine(maxLineLength)) {
        const std::string line = withoutTerminalControls(*read);
        if (make.read(line)) makeDirectories_.push_back({list_.count(), make.stillEntered()});
        const bool listWantsMore = addWrappedLine(firstLineOf(line));
        const bool callerWantsMore = onLine && onLine(line);
        if (!listWantsMore && !callerWantsMore) break;
    }
    return true;
}

void OutputWindow::addClosingLine(std::string_view text) {
    addLine("");
    addLine(text);
}

void OutputWindow::attachDocument(EditPane* pane) {
    attachedPane_ = pane;
    startAfresh();
}

bool OutputWindow::detachDocument(const EditPane& pane) {
    if (attachedPane_.get() != &pane) return false;
    attachDocument(nullptr);
    return true;
}

void OutputWindow::present() {
    show(context_.configuration.displayMode);
    focus();
    selectFirstIfNone();
}

void OutputWindow::applyFont() {
    list_.setFont(Font(context_.configuration.currentFont()));
}

void OutputWindow::copyToClipboard() const {
    std::string text;
    for (const std::string& line : lines()) {
        text += utf8ToAnsi(line) + "\r\n";
    }
    context_.clipboard.putText(text, MarkType::Line);
}

void OutputWindow::onClosing() {
    context_.processor.forgetOutputWindow(*this);
    context_.host.clearPosition();
    if (attachedPane_) attachedPane_->window().activate();
    attachedPane_ = nullptr;
}

bool OutputWindow::onClose() {
    onClosing();
    return true;
}

void OutputWindow::onMdiActivate() {
    MdiChildBase::onMdiActivate();
    context_.processor.setActiveOutputWindow(this);
    selectFirstIfNone();
}

void OutputWindow::selectFirstIfNone() {
    if (!list_.selection()) list_.select(lastBannerRow);
    showPosition();
}

void OutputWindow::onSelectionChanged() {
    showSelectedLine();
    showPosition();
}

void OutputWindow::onEnter() {
    if (openSelectedLine()) showSelectedLine();
}

/// A line that names a place whose file is not to be found says so, as an error line does in the
/// compiler's window.
bool OutputWindow::openSelectedLine() {
    if (openNamedFile()) return true;
    if (const auto place = parser_.findPlace(selectedLine())) {
        reporter().refuse(message(Text::FileInLineNotFound, place->fileName));
        return false;
    }
    return refuseLine(Text::LineHasNoPlace);
}

bool OutputWindow::openNamedFile() {
    const std::string line = selectedLine();
    if (const auto place = parser_.findPlace(line); place && openLineFile(*place)) return true;
    const auto name = parser_.findFileName(line);
    return name && openLineFile({*name, parser_.findLineNumber(line)});
}

bool OutputWindow::refuseLine(Text reason) const {
    reporter().refuse(message(reason));
    return false;
}

std::string OutputWindow::lineAt(int row) const {
    return std::string(wholeLineAt(row));
}

std::string_view OutputWindow::wholeLineAt(int row) const {
    if (row < 0 || row >= std::ssize(wholeLines_)) return {};
    return wholeLines_[row];
}

Neighbours OutputWindow::neighboursOf(int row) const {
    const auto continues = [this](int at) {
        return at >= 0 && at < std::ssize(continues_) && continues_[at];
    };
    int start = row;
    while (continues(start)) {
        --start;
    }
    int above = start - 1;
    while (continues(above)) {
        --above;
    }
    int below = row + 1;
    while (continues(below)) {
        ++below;
    }
    return {wholeLineAt(above), wholeLineAt(below)};
}

std::string OutputWindow::selectedLine() const {
    const std::string line = lineAt(list_.selection().value_or(-1));
    return line.empty() ? list_.selectedText().value_or("") : line;
}

void OutputWindow::showSelectedLine() const {
    if (const std::string line = selectedLine(); !line.empty()) {
        reporter().report(Beep::Silent, line, Clearing::Stays);
    }
}

void OutputWindow::showPosition() const {
    context_.processor.showCaretPosition(*this, list_.selection().value_or(0), 0);
}

/// A name in a line that make printed in directories that it had entered is the file of the one
/// entered last that has it, or else the one in the window's directory: never a file of that name
/// found elsewhere.
bool OutputWindow::openLineFile(const FilePlace& place) {
    const std::string& name = place.fileName;
    const auto paths = pathsOf(name);
    if (!paths) {
        const std::string path = isAbsolutePath(name) ? name : joinPath(directory_, name);
        return showOpenFile(path, place.lineNumber) ||
               context_.host.openIncludeFile(name, directory_, place.lineNumber);
    }
    for (const std::string& path : *paths) {
        if (!isRegularFile(path)) continue;
        return showOpenFile(path, place.lineNumber) ||
               context_.host.openIncludeFile(path, {}, place.lineNumber);
    }
    return false;
}

/// Make's own report names a makefile of the directory where that make ran, so it is looked for
/// there alone: where the build began for the make at the top, unless it said that it entered
/// another. Below the top, a make that did not say where it ran, as under "make -s", may have run
/// in any directory. None where neither make nor ninja had entered a directory and the line is no
/// report of make's: the name is then looked for as an included file is.
std::optional<std::vector<std::string>> OutputWindow::pathsOf(const std::string& name) {
    const std::string line = selectedLine();
    const bool isMakeReport = parser_.isMakeReport(line);
    const std::optional<int> makeLevel = makeLevelOf(line);
    std::vector<std::string> directories =
        makeDirectoriesAt(list_.selection().value_or(-1), isMakeReport, makeLevel);
    if (directories.empty() && !isMakeReport) return std::nullopt;
    if (isAbsolutePath(name)) return std::vector{name};

    const bool ranBelowTheTop = isMakeReport && makeLevel.value_or(0) > 0;
    if (!directories.empty() || !ranBelowTheTop) directories.push_back(directory_);
    std::vector<std::string> paths;
    for (const std::string& directory : directories) {
        paths.push_back(joinPath(directory, name));
    }
    return paths;
}

/// A file that is open already is shown in its window, even where copies are allowed.
bool OutputWindow::showOpenFile(std::string_view path, int lineNumber) {
    for (MdiChild* child : frame().children()) {
        DocumentWindow* window = asDocumentWindow(child);
        if (!window || !window->hasFileName() || !isSameFile(window->fileName(), path)) continue;
        window->activate();
        moveToLine(window->pane(), lineNumber);
        return true;
    }
    return false;
}

/// The last entered first; none where make had entered no directory. Make's own report of a
/// failure comes from a directory that a make of its level entered, or else from the one where the
/// build began. Of those that makes side by side had entered, it is one that the make above them
/// reports as failed, for a target named after that directory, as "$(SUBDIRS): ; $(MAKE) -C $@"
/// has it; else, for a make that fails soon leaves, the one left first after the report.
std::vector<std::string> OutputWindow::makeDirectoriesAt(int row, bool isMakeReport,
                                                         std::optional<int> makeLevel) {
    const auto after =
        std::ranges::upper_bound(makeDirectories_, row, {}, &MakeDirectoriesFrom::first);
    if (after == makeDirectories_.begin()) return {};
    std::vector<EnteredDirectory> entered = std::prev(after)->second;
    if (isMakeReport && makeLevel) {
        std::erase_if(entered,
                      [&](const auto& directory) { return directory.makeLevel != makeLevel; });
    }
    for (auto later = after; isMakeReport && later != makeDirectories_.end(); ++later) {
        const auto left = std::ranges::find_if(entered, [&](const EnteredDirectory& directory) {
            return std::ranges::find(later->second, directory.path, &EnteredDirectory::path) ==
                   later->second.end();
        });
        if (left == entered.end()) continue;
        std::rotate(entered.begin(), left, std::next(left));
        break;
    }
    if (isMakeReport && makeLevel.value_or(0) > 0) {
        const std::vector<std::string> failed = targetsFailedAfter(row, *makeLevel - 1);
        std::stable_partition(
            entered.begin(), entered.end(), [&](const EnteredDirectory& directory) {
                return std::ranges::any_of(failed, [&](const std::string& target) {
                    return isNamedBy(directory.path, target);
                });
            });
    }
    std::vector<std::string> directories;
    for (const EnteredDirectory& directory : entered) {
        directories.push_back(
            isAbsolutePath(directory.path) ? directory.path : joinPath(directory_, directory.path));
    }
    return directories;
}

/// The targets whose recipes failed, as the make of that level reports below the row.
std::vector<std::string> OutputWindow::targetsFailedAfter(int row, int makeLevel) {
    std::vector<std::string> targets;
    for (int below = row + 1; below < std::ssize(wholeLines_); ++below) {
        const std::string_view line = wholeLineAt(below);
        if (makeLevelOf(line) != makeLevel) continue;
        if (auto target = parser_.failedTarget(line)) targets.push_back(std::move(*target));
    }
    return targets;
}

void OutputWindow::moveToLine(EditPane& pane, int lineNumber) {
    if (lineNumber <= 0) return;
    pane.document().gotoLineColumn(lineNumber - 1, 0);
    pane.updateAfterEdit();
}

}  // namespace kelm
