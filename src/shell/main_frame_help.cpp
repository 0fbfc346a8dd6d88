#include "shell/main_frame.h"

namespace kelm {

void MainFrame::helpUsing() {}
void MainFrame::helpKeys() {}
void MainFrame::helpIndex() {}
void MainFrame::quickHelp() {}
void MainFrame::quickSearch() {}
void MainFrame::quickConfiguration() {}
void MainFrame::onDialogHelp(DialogNumber) {}

}  // namespace kelm
