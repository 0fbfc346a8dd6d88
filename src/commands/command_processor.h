#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "commands/command_frame.h"
#include "commands/command_table.h"
#include "commands/keymap/keymap.h"
#include "commands/macros/keyboard_macro.h"
#include "foundation/configuration.h"
#include "foundation/reporter.h"
#include "platform/window/keys.h"
#include "platform/window/window.h"
#include "tools/output/output_window.h"
#include "tools/tool_host.h"
#include "view/edit_pane.h"

namespace kelm {

class Application;
class Compiler;
class FrameWindow;
class MacroMenuList;
class MainStatusBar;
class Project;
class SearchEngine;
class TemplateSet;
class ToolManager;

/// The parts of the editor that commands work with. All of them outlive the processor.
struct EditorParts {
    Application& application;
    FrameWindow& window;
    CommandFrame& frame;
    Configuration& configuration;
    MainStatusBar& statusBar;
    SearchEngine& searchEngine;
    TemplateSet& templates;
    MacroMenuList& macroMenu;
    ToolManager& tools;
    Compiler& compiler;
    Project& project;
};

/// Stands between the user and the editing model: it runs the program's loop, turns keys into
/// commands, runs their handlers and knows which window they act on.
class CommandProcessor : public PaneController, public OutputController, private MacroPlayer {
public:
    /// Installs the key filter and loads the keymap.
    explicit CommandProcessor(const EditorParts& parts);
    ~CommandProcessor() override;

    /// Returns when the application quits.
    void runMessageLoop();

    /// The road of every key, menu item, button and macro step: notes and records the command,
    /// runs it and refreshes the pane. False when there is no such command or it did not act.
    bool dispatchCommand(Command command);

    /// `FileSaveAs` answers true once the active document is saved.
    bool runHandler(Command command) override;

    void typeCharacter(char character, ShiftState shiftState) override;

    /// False when the built-in keymap had to take its place.
    bool loadKeymap(std::string_view name);
    const Keymap& keymap() const { return keymap_; }

    // Commands act on one pane, on one output window or on neither.

    void setActivePane(EditPane* pane) override { setTarget(pane, nullptr); }
    void setActiveOutputWindow(OutputWindow* window) override { setTarget(nullptr, window); }
    void forgetPane(const EditPane& pane);
    void forgetOutputWindow(const OutputWindow& window) override;
    void showCaretPosition(const Window& window, int line, int column) override;

    EditPane* activePane() const { return activePane_.get(); }
    OutputWindow* activeOutput() const { return activeOutput_.get(); }
    Document* activeDocument() const;

    // What the "$" variables stand for.

    int currentLine() const;
    std::optional<int> currentColumn() const;
    std::string currentFileName() const;
    std::string currentWord(int maxLength = TextLine::maxLength) const;

    // For the handlers.

    const EditorParts& parts() const { return parts_; }
    CommandFrame& frame() const { return parts_.frame; }
    Options& options() const { return parts_.configuration; }
    Reporter& reporter() const;
    KeyboardMacro& recorder() { return recorder_; }

    /// The pane on which a command that needs a document was started. It stays at the handler's
    /// disposal to the end, even if it closes or another window comes forward meanwhile.
    EditPane& pane() const { return *commandPane_; }
    Document& document() const { return pane().document(); }

    /// The command before the running one, unless typing or a change of window came between.
    std::optional<Command> previousCommand() const { return previousCommand_; }

    /// How many times in a row the running command has run just before.
    int repeatCount() const { return repeatCount_; }

    /// Lets the next key pass the keymap, to be typed as it is.
    void quoteNextChar() { quoteNextChar_ = true; }

    /// With the KeyDeleteMark option, makes room for what the user is typing.
    void deleteMarkForTyping(Document& document) const;

    bool isExpansionRunning() const { return expansionRunning_; }

private:
    void playCommand(Command command) override { dispatchCommand(command); }
    void playCharacter(char character, ShiftState shiftState) override;
    void refreshAfterStep() override;

    bool run(const CommandTableEntry& entry);
    bool checkNeeds(Needs needs) const;
    void noteCommand(Command command);
    void setTarget(EditPane* pane, OutputWindow* output);

    bool filterKey(const KeyEvent& event);
    bool translateKey(const KeyEvent& event);
    bool refuseAfterPrefix();
    void trackShiftKey(const KeyEvent& event);
    void prepareMove(ShiftState shiftState);
    void endShiftSelection();

    bool refuseKeyCode(char character, ShiftState shiftState) const;
    bool expandTemplate(Document& document);
    void typeExpansion(Document& document, std::string_view expansion);

    EditorParts parts_;
    KeyboardMacro recorder_;
    Keymap keymap_;
    WeakRef<EditPane> activePane_;
    WeakRef<OutputWindow> activeOutput_;
    EditPane* commandPane_ = nullptr;
    std::optional<Command> lastCommand_;
    std::optional<Command> previousCommand_;
    int repeatCount_ = 0;
    bool cuaSelecting_ = false;  ///< Shift has been down ever since it began a mark.
    bool quoteNextChar_ = false;
    bool expansionRunning_ = false;
};

}  // namespace kelm
