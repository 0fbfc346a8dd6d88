#include "commands/keymap/keymap.h"

namespace kelm {
namespace {

using enum Command;

constexpr ShiftState plain = ShiftState::None;
constexpr ShiftState shift = ShiftState::Shift;
constexpr ShiftState control = ShiftState::Control;
constexpr ShiftState alt = ShiftState::Alt;

/// Of a command's keys, the menus show the first.
constexpr KeyBinding leadingBindings[] = {
    {{characterKey('E'), alt}, FileOpen},
    {{characterKey('W'), alt}, FileSave},
    {{characterKey('X'), alt}, FileExit},
    {{characterKey('O'), alt}, FileSaveAs},
    {{characterKey('O'), control}, StandardOutputView},
    {{characterKey('P'), control}, CompilerOutputView},
    {{characterKey('L'), control}, CompilerOutputPrevious},
    {{characterKey('N'), control}, CompilerOutputNext},
    {{characterKey('U'), alt}, Undo},
    {{characterKey('Z'), control}, Undo},
    {{characterKey('U'), control}, Redo},
    {{characterKey('X'), control}, Redo},
    {{characterKey('C'), control}, MarkCopyEx},
    {{Key::Insert, control}, MarkCopyEx},
    {{characterKey('V'), control}, MarkPasteEx},
    {{Key::Insert, shift}, MarkPasteEx},
    {{Key::Delete, plain}, MarkDeleteEx},
    {{Key::Delete, control}, MarkDeleteEx},
    {{Key::Delete, shift}, MarkCutEx},
    {{characterKey('S'), alt}, SearchWordCurrent},
    {{characterKey('F'), control}, SearchWordCurrent},
    {{characterKey('T'), alt}, ReplaceWordCurrent},
    {{characterKey('Z'), alt}, ToolsShell},
    {{characterKey('N'), alt}, WindowNext},
    {{characterKey('P'), alt}, WindowPrevious},
    {{characterKey('B'), alt}, FileListDisplay},
    {{characterKey('Q'), alt}, HelpQuickHelp},
    {{characterKey('R'), control}, MacroRepeat},
    {{Key::Back, plain}, Backspace},
    {{Key::Back, alt}, WordDeleteNext},
    {{Key::Back, control}, WordDeletePrevious},
    {{Key::Tab, plain}, Tab},
    {{Key::Tab, shift}, TabBack},
    {{Key::Clear, plain}, MovePageCenter},
    {{Key::Return, plain}, Enter},
    {{Key::Return, shift}, EnterOpen},
    {{Key::Return, control}, EnterNext},
    {{Key::Escape, plain}, MarkHide},
    {{Key::PageUp, plain}, MovePageUp},
    {{Key::PageUp, shift}, MovePageUp},
    {{Key::PageUp, control}, MoveDocumentStart},
    {{Key::PageDown, plain}, MovePageDown},
    {{Key::PageDown, shift}, MovePageDown},
    {{Key::PageDown, control}, MoveDocumentEnd},
    {{Key::End, plain}, MoveLineEnd},
    {{Key::End, shift}, MoveLineEnd},
    {{Key::End, control}, MoveLineEnd},
    {{Key::Home, plain}, MoveLineHome},
    {{Key::Home, shift}, MoveLineHome},
    {{Key::Home, control}, MovePageStart},
    {{Key::Left, plain}, MoveLineLeft},
    {{Key::Left, shift}, MoveLineLeft},
    {{Key::Left, control}, MoveWordPrevious},
    {{Key::Left, control | shift}, MoveWordPrevious},
    {{Key::Right, plain}, MoveLineRight},
    {{Key::Right, shift}, MoveLineRight},
    {{Key::Right, control}, MoveWordNext},
    {{Key::Right, control | shift}, MoveWordNext},
    {{Key::Up, plain}, MoveLineUp},
    {{Key::Up, shift}, MoveLineUp},
    {{Key::Down, plain}, MoveLineDown},
    {{Key::Down, shift}, MoveLineDown},
    {{Key::Insert, plain}, InsertModeToggle},
    {{functionKey(1), plain}, HelpIndex},
    {{functionKey(1), alt}, HelpQuickSearch},
    {{functionKey(1), control}, HelpQuickHelp},
};

constexpr KeyBinding trailingBindings[] = {
    {{functionKey(5), shift}, SearchNext},        {{functionKey(6), shift}, SearchPrevious},
    {{characterKey('C'), alt}, MarkColumnToggle}, {{characterKey('L'), alt}, MarkLineToggle},
    {{characterKey('M'), alt}, MarkBlockToggle},
};

}  // namespace

std::vector<KeyBinding> defaultBindings() {
    std::vector bindings(std::begin(leadingBindings), std::end(leadingBindings));
    const auto bindFunctionKeys = [&](ShiftState shiftState, Command first, Command last) {
        for (int index = 0; first + index <= last; ++index) {
            bindings.push_back({{functionKey(index + 1), shiftState}, first + index});
        }
    };
    bindFunctionKeys(control | shift, ToolsExecute1, ToolsExecute15);
    bindFunctionKeys(alt | shift, MacroExecute1, MacroExecute15);
    bindings.insert(bindings.end(), std::begin(trailingBindings), std::end(trailingBindings));
    return bindings;
}

}  // namespace kelm
