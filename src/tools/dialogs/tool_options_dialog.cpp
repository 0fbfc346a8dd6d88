/*
 * Edits the caller's vector of tools directly, one change at a time. Selecting a row fills the
 * controls through showTool(); Add and Update turn the controls back into a descriptor through
 * validate() and write it only if that succeeds. startAfresh() then rebuilds the list and blanks
 * the controls. List rows serve as indices into the vector, so both must keep the same order.
 */
#include "tools/dialogs/tool_options_dialog.h"

#include <algorithm>

#include "foundation/directory_guard.h"
#include "foundation/file_names.h"
#include "platform/system/file_system.h"
#include "tools/dialogs/directory_check.h"
#include "tools/spawn/executable_probe.h"
#include "ui/dialogs/file_dialog.h"

namespace kelm {
namespace {

/// The program's header decides, where it can tell.
ToolKind kindOfProgram(const std::string& path, ToolKind chosen) {
    const ExecutableKind kind = ExecutableProbe(path).kind();
    // Host leaves the user's choice standing. Otherwise the header overrules it: a Dos program
    // entered as a Windows one is stored as DosProgram, and any remaining kind counts as a Windows
    // program.
    if (kind == ExecutableKind::Host) return chosen;
    return kind == ExecutableKind::Dos ? ToolKind::DosProgram : ToolKind::WindowsProgram;
}

}  // namespace

ToolOptionsDialog::ToolOptionsDialog(DialogContext context, std::vector<ToolDescriptor>& tools,
                                     int maxTools)
    : DialogBase(std::move(context), toolOptionsLayout(), DialogNumber::ToolOptions),
      tools_(tools),
      maxTools_(maxTools) {
    const auto onEdit = [this] { updateButtons(); };
    for (Edit* edit : {&program_, &menuText_, &arguments_, &directory_}) {
        edit->onChange = onEdit;
    }
    showMode_.onClick = capture_.onClick = askArguments_.onClick = onEdit;
    kind_.onClick = [this] { onKindClicked(); };
    list_.onSelect = [this] { onSelect(); };
    find_.onClick = [this] { onFind(); };
    add_.onClick = [this] { onAdd(); };
    update_.onClick = [this] { onUpdate(); };
    delete_.onClick = list_.onDeleteKey = [this] { onDelete(); };
    startAfresh();
}

void ToolOptionsDialog::onKindClicked() {
    const bool isCommandLine = kind_.value() == ToolKind::CommandLine;
    // Judged by the text rather than by the previous kind, so that a second click on the command
    // line kind does not save the interpreter's own name over savedProgram_.
    const bool showsInterpreter = program_.text() == ToolDescriptor::commandLineProgram;
    if (isCommandLine && !showsInterpreter) {
        savedProgram_ = program_.text();
        program_.setText(ToolDescriptor::commandLineProgram);
    } else if (!isCommandLine && showsInterpreter) {
        program_.setText(savedProgram_);
    }
    program_.setEnabled(!isCommandLine);
    // Each click on a kind resets this box, whatever the user had set: on for DOS programs and
    // command lines, off for Windows programs.
    capture_.setChecked(kind_.value() != ToolKind::WindowsProgram);
    updateButtons();
}

void ToolOptionsDialog::onSelect() {
    const auto index = list_.selection();
    if (!index) return;
    showTool(tools_[*index]);
    delete_.setEnabled(true);
}

void ToolOptionsDialog::onFind() {
    reporter().inform(message(Text::SelectFile, "tool", "used."));

    // Tools run in the current directory, which must not become that of the program.
    const DirectoryGuard guard(currentDirectory());
    OpenFileDialog programs(innerContext(), findToolTitle, toolFilter);
    programs.listOnlyProgramsFirst();
    const auto path = programs.run();
    if (!path) return;
    // This blanks the program edit as well, so the path can only be set afterwards. A cancelled
    // search returns earlier and leaves the controls as they were.
    startAfresh();
    program_.setText(*path);
    menuText_.focus();
}

void ToolOptionsDialog::onAdd() {
    // The menu text identifies a tool here. A new tool with a text already in the list takes the
    // place of the old one, so the limit does not apply: with maxTools_ at 10 and 10 tools
    // present, a replacement passes and an eleventh text is refused.
    const auto same = std::ranges::find(tools_, menuText_.text(), &ToolDescriptor::menuText);
    const bool replaces = same != tools_.end();
    if (!replaces && std::ssize(tools_) >= maxTools_) {
        reporter().refuse(message(Text::ToolMenuFull));
        return;
    }
    const auto tool = validate();
    if (!tool || (replaces && !ask(message(Text::AskReplaceTool, tool->menuText)))) return;
    // The iterator dates from the search above, so nothing in between may add or remove tools. The
    // replacement goes to the end of the list, not to the old position.
    if (replaces) tools_.erase(same);
    tools_.push_back(*tool);
    startAfresh();
}

void ToolOptionsDialog::onUpdate() {
    const auto index = list_.selection();
    // Without a selection there is no validation, hence no report, and the empty result also
    // guards the use of the index below.
    const auto tool = index ? validate() : std::nullopt;
    if (!tool) return;
    tools_[*index] = *tool;
    startAfresh();
}

void ToolOptionsDialog::onDelete() {
    if (const auto index = list_.selection()) tools_.erase(tools_.begin() + *index);
    startAfresh();
}

std::optional<ToolDescriptor> ToolOptionsDialog::validate() {
    if (!checkDirectory(directory_, reporter())) return std::nullopt;
    ToolDescriptor tool{.kind = kind_.value(),
                        .showCommand = showMode_.value(),
                        .capture = capture_.isChecked(),
                        .askArguments = askArguments_.isChecked(),
                        .program = program_.text(),
                        .menuText = menuText_.text(),
                        .arguments = arguments_.text(),
                        .directory = directory_.text()};

    // A command line keeps its program text as it stands; the other kinds are looked up and stored
    // with the path that was found.
    if (tool.kind != ToolKind::CommandLine) {
        const auto path = findProgram(tool.program);
        if (!path) {
            reporter().fail(message(Text::NotFoundInPath));
            program_.focusAndSelect();
            return std::nullopt;
        }
        // Replaced before the lengths are checked, so the limit applies to the found path, which
        // can be longer than the name that was typed.
        tool.program = *path;
        tool.kind = kindOfProgram(*path, tool.kind);
    }

    constexpr int maxLength = ToolDescriptor::maxTextLength;
    // The chain stops at the first text that is too long, so the user gets one report, with the
    // focus on the edit concerned.
    const bool fits = fitsRecord(tool.program, maxLength, program_) &&
                      fitsRecord(tool.menuText, ToolDescriptor::maxMenuTextLength, menuText_) &&
                      fitsRecord(tool.arguments, maxLength, arguments_) &&
                      fitsRecord(tool.directory, maxLength, directory_);
    return fits ? std::optional(tool) : std::nullopt;
}

bool ToolOptionsDialog::fitsRecord(std::string_view text, int maxLength, Edit& edit) {
    if (std::ssize(text) <= maxLength) return true;
    reporter().fail(message(Text::TooLongForTool, std::to_string(maxLength)));
    edit.focusAndSelect();
    return false;
}

void ToolOptionsDialog::showTool(const ToolDescriptor& tool) {
    kind_.setValue(tool.kind);
    showMode_.setValue(tool.showCommand);
    capture_.setChecked(tool.capture);
    askArguments_.setChecked(tool.askArguments);
    program_.setText(tool.program);
    program_.setEnabled(tool.kind != ToolKind::CommandLine);
    menuText_.setText(tool.menuText);
    arguments_.setText(tool.arguments);
    directory_.setText(tool.directory);
    // A tool just shown has no edits to add or store. The next change in the controls runs
    // updateButtons(), which decides anew.
    add_.setEnabled(false);
    update_.setEnabled(false);
}

void ToolOptionsDialog::startAfresh() {
    list_.clear();
    for (const ToolDescriptor& tool : tools_) {
        list_.add(tool.menuText);
    }
    // Forgotten here so that a program saved before the reset does not return when the kind is
    // next switched.
    savedProgram_.clear();
    showTool({.kind = ToolKind::WindowsProgram, .showCommand = ShowMode::Normal, .capture = false});
    delete_.setEnabled(false);
    program_.focus();
}

void ToolOptionsDialog::updateButtons() {
    const bool complete = !program_.isEmpty() && !menuText_.isEmpty();
    add_.setEnabled(complete);
    update_.setEnabled(complete && list_.selection());
}

}  // namespace kelm
