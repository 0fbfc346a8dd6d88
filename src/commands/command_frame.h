#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelm {

class CompilerOutputWindow;
class DocumentWindow;
class MdiChild;
class ProjectOutputWindow;
class StandardOutputWindow;

/// What commands ask of the main frame, because only it can do it.
class CommandFrame {
public:
    virtual ~CommandFrame() = default;

    /// An empty path gives a new, untitled document. Lines count from 1, and 0 names none.
    virtual bool openFile(std::string_view path, int line) = 0;

    /// Looks for the file in that directory and along the include paths.
    virtual bool openIncludeFile(std::string_view name, std::string_view directory, int line) = 0;

    /// The file of an item of the File menu's history, counted from 0; empty for an unused one.
    virtual std::string historyPath(int slot) const = 0;

    virtual bool saveDocument(DocumentWindow& window) = 0;

    /// Asks about unsaved changes, notes the file in the history and closes the window.
    virtual bool closeChild(MdiChild& child) = 0;

    /// False when the user kept one of them open.
    virtual bool closeAll() = 0;

    virtual void printDocument(DocumentWindow& window) = 0;
    virtual void setUpPrinter() = 0;

    /// Runs the Open dialog. Empty when it was cancelled.
    virtual std::vector<std::string> chooseFilesToOpen() = 0;
    virtual std::optional<std::string> chooseFileToSave(std::string_view initialName) = 0;

    // Each of these opens a modeless dialog in place of the last one of its kind.
    virtual void showFindDialog() = 0;
    virtual void showReplaceDialog() = 0;
    virtual void showGotoLineDialog() = 0;
    virtual void showGotoBookmarkDialog() = 0;

    /// How often to play the macro; none when the user cancels.
    virtual std::optional<int> askRepeatCount() = 0;

    virtual void chooseEditorFont() = 0;
    virtual void editTools() = 0;
    virtual void editMacroMenu() = 0;
    virtual void editEditorOptions() = 0;
    virtual void editColors() = 0;
    virtual void editFilters() = 0;
    virtual void editKeyboard() = 0;
    virtual void editExtensions() = 0;

    // These two show or hide their bar, as its option says.
    virtual void showToolBar() = 0;
    virtual void showStatusBar() = 0;

    virtual void setInsertMode(bool insertMode) = 0;
    virtual void showWindowList() = 0;

    virtual void compileActiveDocument() = 0;

    // An output window is created when it is first asked for.
    virtual StandardOutputWindow& standardOutputWindow() = 0;
    virtual CompilerOutputWindow& compilerOutputWindow() = 0;
    virtual ProjectOutputWindow& projectOutputWindow() = 0;

    virtual void helpUsing() = 0;
    virtual void helpKeys() = 0;
    virtual void helpIndex() = 0;
    virtual void quickHelp() = 0;
    virtual void quickSearch() = 0;
    virtual void quickConfiguration() = 0;
    virtual void showAbout() = 0;
};

}  // namespace kelm
