#include "ui/bars/main_tool_bar.h"

#include "resources/commands.h"
#include "resources/pictures.h"
#include "ui/bars/tool_bar_button.h"

namespace kelm {
namespace {

constexpr int barHeight = 30;

struct ButtonEntry {
    Command command;
    int picture;
};

std::vector<std::vector<ButtonEntry>> buttonGroups() {
    using enum Command;
    return {
        {{FileNew, 0}},
        {{FileOpen, 1}, {FileClose, 2}, {WindowCloseAll, 3}},
        {{FileSave, 4}, {FileSaveAll, 5}},
        {{MarkCutEx, 6}, {MarkCopyEx, 7}, {MarkPasteEx, 8}},
        {{SearchWordCurrent, 9}, {ReplaceWordCurrent, 10}},
        {{FilePrint, 11}},
        {{CompilerCompile, 12},
         {CompilerOutputView, 15},
         {CompilerOutputPrevious, 13},
         {CompilerOutputNext, 14}},
        {{ProjectMake, 18}, {ProjectOutputView, 19}},
        {{HelpKeys, 16}, {HelpQuickHelp, 17}},
    };
}

}  // namespace

MainToolBar::MainToolBar(FrameWindow& frame) : ToolBar(frame, Edge::Top, barHeight) {
    attachMenuHelp();
    const ImageStrip strip(toolBarStrip(), toolBarPictureSize, toolBarKeyColor);
    setImages(strip);
    setDisabledImages(strip);
    for (const auto& entries : buttonGroups()) {
        auto& group = addGroup<SequenceGroup>(Placement::NearEnd);
        for (const auto& [command, picture] : entries) {
            group.add<ToolBarButton>(command, picture);
        }
    }
    arrangeGroups();
}

}  // namespace kelm
