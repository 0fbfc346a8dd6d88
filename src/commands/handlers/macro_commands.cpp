#include "commands/handlers/macro_commands.h"

#include "commands/command_processor.h"
#include "commands/macros/macro_menu_list.h"
#include "foundation/message_buffer.h"
#include "ui/bars/main_status_bar.h"

namespace kelm {
namespace {

/// Also due after a load, which ends a recording.
void showRecording(CommandProcessor& processor) {
    processor.parts().statusBar.showRecording(processor.recorder().isRecording());
}

}  // namespace

bool macroRecord(CommandProcessor& processor, Switch how) {
    KeyboardMacro& recorder = processor.recorder();
    if (switched(how, recorder.isRecording())) {
        recorder.startRecording();
    } else {
        recorder.stopRecording();
    }
    showRecording(processor);
    return true;
}

bool macroPlay(CommandProcessor& processor) {
    return processor.recorder().play();
}

bool macroRepeat(CommandProcessor& processor) {
    const std::optional<int> count = processor.frame().askRepeatCount();
    return count && processor.recorder().playRepeated(*count);
}

bool macroLoad(CommandProcessor& processor) {
    const bool loaded = processor.parts().macroMenu.loadMacroFile(processor.recorder());
    showRecording(processor);
    return loaded;
}

bool macroSave(CommandProcessor& processor) {
    if (!processor.recorder().hasSteps()) {
        processor.reporter().refuse(message(Text::NoMacro));
        return false;
    }
    return processor.parts().macroMenu.saveMacroFile(processor.recorder());
}

bool macroExecute(CommandProcessor& processor, int number) {
    const bool loaded = processor.parts().macroMenu.playItem(number, processor.recorder());
    showRecording(processor);
    return loaded && macroPlay(processor);
}

}  // namespace kelm
