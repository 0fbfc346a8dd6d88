#pragma once

#include <QObject>
#include <QWidget>
#include <functional>
#include <map>

namespace kelm {

/// Answers F1 in a dialog window when none of its controls takes the key. A window with no help of
/// its own, as a message box or a dialog nested in one of the host's, borrows that of the nearest
/// window that owns it: the dialog that opened it, else the frame.
class DialogHelpKey : public QObject {
public:
    /// Gives the window its help. The answer says whether it had any to give.
    static void setAnswer(QWidget& window, std::function<bool()> answer);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    static void keepHelpUsable(QObject& window);
    bool answer(const QWidget& dialog) const;

    std::map<const QObject*, std::function<bool()>> answers_;
    bool answered_ = false;  ///< The press of the key that was answered is still to come.
};

}  // namespace kelm
