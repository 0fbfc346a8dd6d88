#pragma once

#include <QObject>

namespace kelm {

/// Qt centres the dialogs that its own dialogs open, such as a printer's properties or the
/// question whether to replace a file, before the desktop has framed them: too high by the height
/// of a title. Each is placed on the dialog that opened it, as the editor's own are.
class NestedDialogs : public QObject {
protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;
};

}  // namespace kelm
