#include "resources/pictures.h"

#include "resources/pictures/about.xpm"
#include "resources/pictures/document_icon.xpm"
#include "resources/pictures/program_icon.xpm"
#include "resources/pictures/tool_bar.xpm"

namespace kelm {

Xpm toolBarStrip() {
    return toolBarXpm;
}

Xpm programIcon() {
    return programIconXpm;
}

Xpm documentIcon() {
    return documentIconXpm;
}

Xpm aboutPicture() {
    return aboutXpm;
}

}  // namespace kelm
