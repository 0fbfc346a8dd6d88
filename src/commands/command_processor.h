#pragma once

#include <string>
#include <string_view>

#include "commands/command_frame.h"
#include "platform/window/keys.h"
#include "resources/commands.h"

namespace kelm {

class Application;
class Compiler;
class Configuration;
class Document;
class EditPane;
class FrameWindow;
class KeyboardMacro;
class Keymap;
class MacroMenuList;
class MainStatusBar;
class OutputWindow;
class PrefixKeyList;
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
    PrefixKeyList& prefixKeys;
    SearchEngine& searchEngine;
    TemplateSet& templates;
    MacroMenuList& macroMenu;
    ToolManager& tools;
    Compiler& compiler;
    Project& project;
};

/// Stands between the user and the editing model: it runs the program's loop, turns keys into
/// commands, runs their handlers and knows which window they act on.
class CommandProcessor {
public:
    /// Installs the key filter and loads the keymap, which writes the menu bar's key texts.
    explicit CommandProcessor(const EditorParts& parts);
    ~CommandProcessor();

    /// Returns when the application quits.
    void runMessageLoop();

    /// The road of every key, menu item, button and macro step: counts and records the command,
    /// runs it and refreshes the pane. False when there is no such command or it did not act.
    bool dispatchCommand(Command command);

    /// Only runs it. `FileSaveAs` answers true once the active document is saved.
    bool runCommand(Command command);

    bool typeCharacter(char character, ShiftState shiftState);

    /// False when the built-in keymap had to take its place.
    bool loadKeymap(std::string_view name);

    void setActivePane(EditPane* pane);
    void setActiveOutputWindow(OutputWindow* window);
    void forgetPane(const EditPane& pane);
    void forgetOutputWindow(const OutputWindow& window);

    EditPane* activePane() const;
    Document* activeDocument() const;
    KeyboardMacro& recorder();

    // What the "$" variables stand for.
    int currentLine() const;
    int currentColumn() const;
    std::string currentFileName() const;
    std::string currentWord() const;
};

}  // namespace kelm
