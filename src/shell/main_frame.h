#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "commands/command_frame.h"
#include "commands/command_processor.h"
#include "commands/keymap/prefix_key_list.h"
#include "commands/macros/macro_menu_list.h"
#include "commands/templates/template_set.h"
#include "foundation/configuration.h"
#include "foundation/private_clipboard.h"
#include "help/help_frame.h"
#include "help/help_index_search.h"
#include "print/printer.h"
#include "shell/command_line.h"
#include "shell/dde_server.h"
#include "shell/file_history.h"
#include "shell/frame_placement.h"
#include "shell/settings_writer.h"
#include "shell/startup_files.h"
#include "syntax/color_table.h"
#include "text/search_engine.h"
#include "tools/compiler.h"
#include "tools/output/compiler_output_window.h"
#include "tools/output/project_output_window.h"
#include "tools/output/standard_output_window.h"
#include "tools/project.h"
#include "tools/tool_host.h"
#include "tools/tool_manager.h"
#include "ui/bars/main_status_bar.h"
#include "ui/bars/main_tool_bar.h"
#include "ui/dialogs/dialog_base.h"
#include "ui/dialogs/file_dialog.h"
#include "view/view_context.h"

namespace kelm {

/// The editor's main window. It owns every long-lived object and connects them: each of them knows
/// it only through the small interface that says what that one needs.
class MainFrame : public HelpFrame, public CommandFrame, public DocumentHost, public ToolHost {
public:
    /// Opens the last run's documents and those of the command line, and shows itself.
    MainFrame(Application& application, InstanceServer& server, std::string_view home,
              const CommandLine& arguments);
    ~MainFrame() override;

    Configuration& configuration() { return configuration_; }
    MainStatusBar& statusBar() { return statusBar_; }
    CommandProcessor& processor() { return processor_; }

    /// For an end that cannot ask: writes a backup of every changed document where the background
    /// backups go, remembers the open documents for the next start, and writes the settings.
    void saveForEnding();

    bool onCommand(Command command) override;

    // Opening, saving, printing and closing: main_frame_files.cpp
    bool openFile(std::string_view path, int line) override;
    bool openIncludeFile(std::string_view name, std::string_view directory, int line) override;
    std::string historyPath(int slot) const override { return history_.path(slot); }
    std::vector<std::string> chooseFilesToOpen() override;
    std::optional<std::string> chooseFileToSave(std::string_view initialName) override;
    bool saveDocument(DocumentWindow& window) override;
    void printDocument(DocumentWindow& window) override;
    void setUpPrinter() override { printer_.setup(); }
    bool closeChild(MdiChild& child) override { return closeChild(child, Remember::InHistory); }
    bool closeAll() override { return closeAll(Remember::Not); }

    // Dialogs and what follows from them: main_frame_dialogs.cpp
    void showFindDialog() override;
    void showReplaceDialog() override;
    void showGotoLineDialog() override;
    void showGotoBookmarkDialog() override;
    std::optional<int> askRepeatCount() override;
    void chooseEditorFont() override;
    void editTools() override;
    void editMacroMenu() override;
    void editEditorOptions() override;
    void editColors() override;
    void editFilters() override;
    void editKeyboard() override;
    void editExtensions() override;
    void showAbout() override;

    // Menus and bars: main_frame_menus.cpp
    void showWindowList() override;
    void showToolBar() override { toolBar_.setVisible(configuration_.toolBar); }
    void showStatusBar() override { statusBar_.setVisible(configuration_.statusBar); }
    void setInsertMode(bool insertMode) override;
    void clearPosition() override { statusBar_.clearPosition(); }

    // Compiling and output: main_frame_tools.cpp
    void compileActiveDocument() override;
    StandardOutputWindow& standardOutputWindow() override;
    CompilerOutputWindow& compilerOutputWindow() override;
    ProjectOutputWindow& projectOutputWindow() override;
    DollarValues dollarValues() const override;
    bool isAnotherBuildsOutput(const Builder& builder, std::string_view path) const override;

    /// Offers to reload each document whose file another program has written.
    void offerReloads() override;

    // Help: main_frame_help.cpp
    void helpUsing() override;
    void helpKeys() override;
    void helpIndex() override;
    void quickHelp() override;
    void quickSearch() override;
    void quickConfiguration() override;

private:
    /// What is kept of a document that closes.
    enum class Remember { Not, InHistory, AsStartupFile };

    void onInitMenuPopup(int position) override;
    void onPlacementChanged() override;
    bool onClose() override;
    bool onQueryEndSession() override;
    void onDropFiles(const std::vector<std::string>& paths) override;
    void onActivate(bool active);
    void onInstanceRequest(const InstanceRequest& request, const InstanceClient& client);

    void attachHandlers(InstanceServer& server);
    void openStartupFiles(const CommandLine& arguments);
    void openCommandLineFiles(const CommandLine& arguments);
    void backgroundBackup();
    void refreshTitles();

    /// Makes the call once the editor is free, if the frame is still there.
    void post(void (MainFrame::*call)());

    /// For a file that another program asks for. An empty path only brings the frame forward.
    void openWhenFree(FileAtLine file);
    void openWaitingFile();

    DocumentWindow& createDocumentWindow();
    DocumentWindow* findDocumentWindow(std::string_view path) const;
    bool closeChild(MdiChild& child, Remember remember);
    bool closeAll(Remember remember);
    std::vector<MdiChild*> childrenActiveFirst() const;
    void releaseDocument(DocumentWindow& window, Remember remember);

    /// Passes over the windows that close meanwhile.
    void forEachDocument(const std::function<void(DocumentWindow&)>& visit) const;
    std::vector<OutputWindow*> outputWindows() const;

    template <typename Output>
    Output& outputWindow(WeakRef<Output>& window);

    template <typename Kind, typename... Arguments>
    void showModeless(std::unique_ptr<DialogBase>& dialog, Arguments&&... arguments);

    bool isAvailable(Command command);
    void applyFileFilters();
    void showManual(std::string_view context);
    DialogContext dialogContext();

    Application& application_;
    Configuration configuration_;
    PrefixKeyList prefixKeys_{configuration_};
    MainToolBar toolBar_{*this};
    MainStatusBar statusBar_{*this, configuration_.clock24Hour, &toolBar_};
    SettingsWriter settingsWriter_{configuration_, statusBar_};
    DdeServer ddeServer_;
    Printer printer_{dialogContext()};
    ToolManager tools_{dialogContext(), *this};
    TemplateSet templates_{dialogContext()};
    MacroMenuList macroMenu_{dialogContext()};
    Compiler compiler_{dialogContext(), *this};
    Project project_{dialogContext(), *this};
    SearchEngine searchEngine_{configuration_.iniFile(), statusBar_};
    HelpIndexSearch helpSearch_{configuration_, statusBar_};
    PrivateClipboard clipboard_{hostClipboard()};
    ColorTable colorTable_{configuration_, statusBar_};
    CommandProcessor processor_;

    OpenFileDialog openDialog_{dialogContext(), textOf(Text::OpenFileCaption)};
    SaveFileDialog saveAsDialog_{dialogContext(), textOf(Text::SaveAsCaption)};
    std::unique_ptr<DialogBase> findDialog_;
    std::unique_ptr<DialogBase> replaceDialog_;
    std::unique_ptr<DialogBase> gotoLineDialog_;
    std::unique_ptr<DialogBase> gotoBookmarkDialog_;
    int repeatCount_ = 1;

    WeakRef<StandardOutputWindow> standardOutput_;
    WeakRef<CompilerOutputWindow> compilerOutput_;
    WeakRef<ProjectOutputWindow> projectOutput_;

    FileHistory history_;
    StartupFiles startupFiles_{configuration_.iniFile()};
    FramePlacement placement_;
    std::deque<FileAtLine> waitingFiles_;
    std::vector<Connection> handlers_;
};

}  // namespace kelm
