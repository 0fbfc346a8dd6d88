#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/configuration.h"
#include "foundation/private_clipboard.h"
#include "platform/controls/list_box.h"
#include "resources/texts.h"
#include "tools/output/error_line_parser.h"
#include "tools/output/make_directories.h"
#include "tools/tool_host.h"
#include "view/mdi_child_base.h"

namespace kelm {

class EditPane;

/// The surroundings of an output window. Passed and kept by value.
struct OutputContext {
    Configuration& configuration;
    Reporter& reporter;
    PrivateClipboard& clipboard;
    OutputController& processor;
    ToolHost& host;
};

/// A child window that lists the output of a program, and leads from a line to the file that it
/// names. Each kind is made with `frame.createChild<Kind>(context)`.
class OutputWindow : public MdiChildBase {
public:
    static constexpr int maxLines = 250;

    /// Empties the list and writes the banner.
    void startAfresh();

    /// False once the list is full.
    bool addLine(std::string_view text);
    std::vector<std::string> lines() const { return list_.items(); }

    /// Starts afresh for output that belongs to that pane's document, if any.
    void attachDocument(EditPane* pane);

    /// The pane is closing. If it is the attached one, the output goes with it.
    bool detachDocument(const EditPane& pane);

    /// Shows it as the DisplayMode option says, with the focus.
    void present();

    /// Takes up a change of the editor's font.
    void applyFont();

    void copyToClipboard() const;

    /// To be called before it is closed: hands the commands back to the attached document.
    void onClosing();

protected:
    OutputWindow(FrameWindow& frame, OutputContext context, std::string_view title,
                 WindowKind kind);

    bool onClose() override;
    void onMdiActivate() override;

    virtual void onSelectionChanged();

    /// Opens the file that the selected line names. Reports when that leads nowhere.
    virtual bool openSelectedLine();

    /// Adds the lines of a program's output, for as long as `onLine` or the list wants more. They
    /// come without the controls meant for a terminal, and a Ctrl-Z in them is a character like
    /// any other. File names in them are looked for in the directory.
    bool loadLines(const std::string& file, std::string_view directory,
                   const std::function<bool(std::string_view)>& onLine = {});
    void addClosingLine(std::string_view text);

    /// A line too long for one row is whole in its first row, and empty in those that continue it.
    std::string lineAt(int row) const;

    /// The whole lines above and below the one in that row. They live as long as the rows.
    Neighbours neighboursOf(int row) const;

    std::string selectedLine() const;
    void showSelectedLine() const;
    void showPosition() const;

    /// Looks for the file where the selected line was printed.
    bool openLineFile(const FilePlace& place);
    bool openNamedFile();

    /// Tells the user why the line leads nowhere, and answers false.
    bool refuseLine(Text reason) const;

    /// Puts the cursor at the start of a line, counted from 1. Line 0 leaves it alone.
    static void moveToLine(EditPane& pane, int lineNumber);

    OutputContext context_;
    ListBox list_{*this};
    ErrorLineParser parser_;
    WeakRef<EditPane> attachedPane_;

private:
    void writeBanner();
    bool addRow(std::string_view text, std::string_view wholeLine, bool continues = false);
    std::string_view wholeLineAt(int row) const;
    bool addWrappedLine(std::string_view line);
    void onEnter();
    void selectFirstIfNone();
    bool showOpenFile(std::string_view path, int lineNumber);
    std::optional<std::vector<std::string>> pathsOf(const std::string& name);
    std::vector<std::string> makeDirectoriesAt(int row, bool isMakeReport,
                                               std::optional<int> makeLevel);
    std::vector<std::string> targetsFailedAfter(int row, int makeLevel);

    std::vector<std::string> wholeLines_;
    std::vector<bool> continues_;  ///< Whether a row goes on with the line of the row above.
    std::string directory_;

    /// From each row on, the directories that make had entered and not left, the last first.
    using MakeDirectoriesFrom = std::pair<int, std::vector<EnteredDirectory>>;
    std::vector<MakeDirectoriesFrom> makeDirectories_;
};

}  // namespace kelm
