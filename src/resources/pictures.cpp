#include "resources/pictures.h"

#include "resources/pictures/about.xpm"
#include "resources/pictures/document_icon.xpm"
#include "resources/pictures/program_icon.xpm"
#include "resources/pictures/program_icon_16.xpm"
#include "resources/pictures/program_icon_24.xpm"
#include "resources/pictures/tool_bar.xpm"

namespace kelm {

Xpm toolBarStrip() {
    return toolBarXpm;
}

Xpm programIcon() {
    return programIconXpm;
}

Xpm smallProgramIcon() {
    return programIcon16Xpm;
}

Xpm mediumProgramIcon() {
    return programIcon24Xpm;
}

Xpm documentIcon() {
    return documentIconXpm;
}

Xpm aboutPicture() {
    return aboutXpm;
}

}  // namespace kelm
