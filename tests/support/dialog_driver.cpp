/*
 * Answers the modal dialogs that come up while a test runs, from a queue of expectations. A filter
 * on the application sees each dialog being shown and has it attended to from the event loop: its
 * details are recorded, the front expectation is taken off the queue and its answer is run, and
 * whatever is still open is rejected. The expect functions only fill that queue, so they must be
 * called before the action that opens the dialog. Answers may open further dialogs, so attending
 * to one can be nested in attending to another.
 */
#include "support/dialog_driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <deque>

#include "platform/controls/widgets/dialog_widget.h"
#include "platform/graphics/font_peer.h"
#include "platform/graphics/qt_geometry.h"
#include "platform/window/qt_text.h"
#include "support/dialog_user_peer.h"

namespace kelm {
namespace {

constexpr std::chrono::milliseconds settlingTime{200};

struct Expectation {
    std::string description;

    /// Answers false, having done nothing, when the window is another than the one expected.
    std::function<bool(QDialog&)> answer;
};

QMessageBox::StandardButton buttonFor(Answer answer) {
    if (answer == Answer::Ok) return QMessageBox::Ok;
    if (answer == Answer::Cancel) return QMessageBox::Cancel;
    return answer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No;
}

// A dialog built by the editor tells by its own flag whether someone waits for its result; the
// others tell by being modal. Modeless dialogs get no answer from the queue and are left for find.
bool isAwaited(const QDialog& dialog) {
    const auto* built = dynamic_cast<const DialogWidget*>(&dialog);
    return built ? built->running : dialog.isModal();
}

// Finds the field by the object name that Qt's own file dialog gives it, so a native dialog of the
// platform would not do.
QLineEdit& nameFieldOf(const QDialog& dialog) {
    return *dialog.findChild<QLineEdit*>("fileNameEdit");
}

/// The names in the file dialog's list, once their number has stopped changing.
std::vector<std::string> listedNames(const QDialog& dialog) {
    const auto& list = *dialog.findChild<QListView*>("listView");
    const auto rows = [&list] { return list.model()->rowCount(list.rootIndex()); };
    // No row count equals -1, so at least one wait takes place. Counts of 0, 3 and 3 end the loop
    // at the second 3. Zero never counts as settled, so an empty directory takes the full five
    // seconds.
    int settled = -1;
    for (QDeadlineTimer deadline(5000);
         !deadline.hasExpired() && (rows() == 0 || rows() != settled);) {
        settled = rows();
        QTest::qWait(100);
    }
    std::vector<std::string> names;
    for (int row = 0; row < rows(); ++row) {
        names.push_back(
            pathFromQt(list.model()->index(row, 0, list.rootIndex()).data().toString()));
    }
    return names;
}

// A single path is entered as it is. Several are each put in quotes with a space after them, as in
// "a.c" "b.c", which the dialog reads as separate files.
QString nameFieldText(const std::vector<std::string>& paths) {
    if (paths.size() == 1) return pathToQt(paths.front());
    QString text;
    for (const std::string& path : paths) {
        text += u'"' + pathToQt(path) + "\" ";
    }
    return text;
}

/// Lets Qt finish what a window that has just appeared still has to do.
void settle() {
    for (QDeadlineTimer deadline(settlingTime); !deadline.hasExpired();) {
        QApplication::processEvents(QEventLoop::AllEvents,
                                    static_cast<int>(deadline.remainingTime()));
    }
}

std::string describe(const QDialog& dialog) {
    const auto* box = qobject_cast<const QMessageBox*>(&dialog);
    return (dialog.windowTitle() + (box ? ": " + box->text() : QString())).toStdString();
}

}  // namespace

struct DialogDriver::Peer : QObject {
    explicit Peer(DialogDriver& driver) : driver(driver) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override {
        // Spontaneous show events come from the window system, as when a window is restored, and
        // do not mean that a dialog was opened.
        if (event->type() != QEvent::Show || event->spontaneous()) return false;
        if (auto* dialog = qobject_cast<QDialog*>(object); dialog && isAwaited(*dialog)) {
            // The show event arrives before the dialog's own loop turns, so the answer waits for
            // that loop. With the dialog as its context, the call is dropped if the dialog is
            // destroyed first.
            QTimer::singleShot(0, dialog, [this, dialog] { attend(*dialog); });
        }
        return false;
    }

    void expect(std::string description, std::function<bool(QDialog&)> answer) {
        // If A and B are expected and A comes up, the queue is left with B and the count is 0.
        // When A's script then expects C and D, they go in at 0 and 1, which gives C, D, B.
        expected.insert(expected.begin() + innerCount, {std::move(description), std::move(answer)});
        ++innerCount;
    }

    void attend(QDialog& dialog) {
        dialog.activateWindow();
        QApplication::processEvents();
        // Kept as an index because the answer may open more file dialogs, whose records can move
        // the whole vector.
        const std::size_t seen = driver.fileDialogs.size();
        const bool files = qobject_cast<QFileDialog*>(&dialog) != nullptr;
        record(dialog);
        if (expected.empty()) {
            ADD_FAILURE() << "Nobody expected " << describe(dialog);
        } else {
            // Copied and taken off before it is run, for the answer may add expectations or have
            // another window attended to, and both change the queue.
            const Expectation next = expected.front();
            expected.pop_front();
            innerCount = 0;
            EXPECT_TRUE(next.answer(dialog))
                << "Expected " << next.description << ", but saw " << describe(dialog);
        }
        if (files) {
            driver.fileDialogs[seen].lastName = pathFromQt(nameFieldOf(dialog).text());
        }
        // This is also how an answer cancels: it leaves the dialog open. A dialog may refuse to be
        // rejected, so one that is still visible is closed by done.
        if (dialog.isVisible()) dialog.reject();
        if (dialog.isVisible()) dialog.done(QDialog::Rejected);
    }

    void record(const QDialog& dialog) {
        const std::string caption = dialog.windowTitle().toStdString();
        if (const auto* box = qobject_cast<const QMessageBox*>(&dialog)) {
            driver.messages.push_back({box->text().toStdString(), caption});
        } else if (const auto* files = qobject_cast<const QFileDialog*>(&dialog)) {
            SeenFileDialog seen{caption, pathFromQt(files->directory().absolutePath()),
                                pathFromQt(nameFieldOf(dialog).text())};
            for (const QString& filter : files->nameFilters()) {
                // Cuts "C files (*.c *.h)" down to "C files". The search is from the end, so
                // brackets within the description stay, and a filter without a pattern is kept
                // whole.
                seen.types.push_back(filter.left(filter.lastIndexOf(" (")).toStdString());
            }
            seen.type = dialog.findChild<QComboBox*>("fileTypeCombo")->currentText().toStdString();
            driver.fileDialogs.push_back(seen);
        }
    }

    DialogDriver& driver;
    std::deque<Expectation> expected;

    /// How many at the front were expected since the last window came up.
    int innerCount = 0;
};

DialogDriver::DialogDriver() : peer_(std::make_unique<Peer>(*this)) {}

DialogDriver::~DialogDriver() {
    for (const Expectation& left : peer_->expected) {
        ADD_FAILURE() << "Expected " << left.description << ", which never came";
    }
}

void DialogDriver::expectDialog(std::string_view caption, Script script) {
    // The lambda runs long after this call, when the caller's view may be gone, so it holds a
    // string of its own.
    const std::string wanted(caption);
    peer_->expect("the dialog " + wanted, [wanted, script](QDialog& dialog) {
        DialogUser user = userOf(&dialog);
        if (user.caption() != wanted) return false;
        script(user);
        return true;
    });
}

void DialogDriver::expectMessage(Answer answer) {
    peer_->expect("a message with that answer", [answer](QDialog& dialog) {
        const auto* box = qobject_cast<QMessageBox*>(&dialog);
        // A box that does not offer the answer gives no button, so the expectation fails and the
        // box is rejected.
        QAbstractButton* button = box ? box->button(buttonFor(answer)) : nullptr;
        if (button) button->click();
        return button != nullptr;
    });
}

void DialogDriver::expectFileDialog(std::vector<std::string> paths) {
    peer_->expect("a file dialog", [paths](QDialog& dialog) {
        if (!qobject_cast<QFileDialog*>(&dialog)) return false;
        if (!paths.empty()) {
            nameFieldOf(dialog).clear();
            nameFieldOf(dialog).insert(nameFieldText(paths));
            // If accepting brings up a question, such as whether to overwrite, that is attended to
            // before this call returns.
            dialog.accept();
        }
        return true;
    });
}

void DialogDriver::expectFileList() {
    peer_->expect("a file dialog", [this](QDialog& dialog) {
        if (!qobject_cast<QFileDialog*>(&dialog)) return false;
        // The last record is this dialog's own, added just before the answer was run.
        fileDialogs.back().listed = listedNames(dialog);
        return true;
    });
}

std::vector<std::string> DialogDriver::listedInFileDialog() const {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QFileDialog*>(window); dialog && dialog->isVisible()) {
            return listedNames(*dialog);
        }
    }
    ADD_FAILURE() << "No file dialog is up";
    return {};
}

void DialogDriver::expectFontDialog(std::optional<FontDescription> font) {
    peer_->expect("the font dialog", [font](QDialog& dialog) {
        auto* fonts = qobject_cast<QFontDialog*>(&dialog);
        if (fonts && font) {
            fonts->setCurrentFont(toQt(*font));
            fonts->accept();
        }
        return fonts != nullptr;
    });
}

void DialogDriver::expectPrintDialog(PrintAnswer answer) {
    peer_->expect("the print dialog", [answer](QDialog& dialog) {
        if (!qobject_cast<QPrintDialog*>(&dialog)) return false;
        if (answer.placement) {
            // The window may still be moved or get its frame after it is shown, so it is measured
            // only after settling. The caller's rectangle must live until then.
            settle();
            *answer.placement = fromQt(dialog.frameGeometry());
        }
        auto* printers = dialog.findChild<QComboBox*>("printers");
        // Qt's dialog lists printing to a file after the real printers, so the last entry is
        // taken.
        printers->setCurrentIndex(printers->count() - 1);
        dialog.findChild<QLineEdit*>("filename")->setText(pathToQt(answer.file));
        dialog.findChild<QSpinBox*>("copies")->setValue(answer.copies);
        // Page numbers start at 1, so 0 means that no range was named, and toPage is then ignored.
        if (answer.fromPage > 0) {
            dialog.findChild<QRadioButton*>("printRange")->setChecked(true);
            dialog.findChild<QSpinBox*>("from")->setValue(answer.fromPage);
            dialog.findChild<QSpinBox*>("to")->setValue(answer.toPage);
        }
        dialog.accept();
        return true;
    });
}

void DialogDriver::expectLandscapeSetup() {
    peer_->expect("the print setup dialog", [](QDialog& dialog) {
        if (!qobject_cast<QPageSetupDialog*>(&dialog)) return false;
        dialog.findChild<QRadioButton*>("landscape")->click();
        dialog.accept();
        return true;
    });
}

// Neither waits nor uses up an expectation: it looks once at the visible windows, and gives
// nothing if none has that title.
std::optional<DialogUser> DialogDriver::find(std::string_view caption) const {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (dialog && dialog->isVisible() && dialog->windowTitle() == displayToQt(caption)) {
            return userOf(dialog);
        }
    }
    return std::nullopt;
}

}  // namespace kelm
