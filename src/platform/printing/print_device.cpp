/*
 * Lets the user choose printer, paper and range, and hands a finished document to the spooler or
 * to a file. Both dialogs work on the one QPrinter in the peer, so what is chosen in one is there
 * for the other and for deliver. Nothing is drawn here: the document arrives as bytes, and
 * QPrinter only supplies the settings. Whether it has an output file name decides between the file
 * and the "lp" command.
 */
#include "platform/printing/print_device.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinterInfo>
#include <QProcess>
#include <QStorageInfo>

#include "platform/controls/widgets/modal.h"
#include "platform/printing/print_device_peer.h"
#include "platform/system/paths.h"
#include "platform/system/replace_file.h"
#include "platform/window/qt_text.h"
#include "platform/window/window_peer.h"

namespace kelm {
namespace {

// Half an inch, at 72 points to the inch.
constexpr double marginPoints = 36;
constexpr int lastPage = 0xFFFE;

/// Where Qt's dialog leaves its choices for the spooler, names and values in turn.
constexpr auto spoolerOptionsKey = static_cast<QPrintEngine::PrintEnginePropertyKey>(0xFE00);

QStringList spoolerOptions(const QPrinter& printer) {
    return printer.printEngine()->property(spoolerOptionsKey).toStringList();
}

bool printsToFile(const QPrinter& printer) {
    return !printer.outputFileName().isEmpty();
}

/// Unfolds the options, where the user can see that only a selection is about to be printed. Those
/// for the order go: copies come one after the other, each from its first page.
void arrangeOptions(QPrintDialog& dialog) {
    dialog.setOption(QPrintDialog::PrintCollateCopies, false);
    for (const char* name : {"reverse", "outputIcon"}) {
        // The controls are looked up by object name in Qt's own dialog; one that is not found is
        // skipped.
        if (auto* control = dialog.findChild<QWidget*>(name)) control->hide();
    }
    for (const auto* box : dialog.findChildren<QDialogButtonBox*>()) {
        for (QAbstractButton* button : box->buttons()) {
            // The button is picked by its role, so its label does not matter.
            if (box->buttonRole(button) == QDialogButtonBox::ResetRole) button->click();
        }
    }
}

PrintChoice choiceOf(const QPrinter& printer) {
    PrintChoice choice{.selectionOnly = printer.printRange() == QPrinter::Selection,
                       .copies = printer.copyCount(),
                       .toFile = printsToFile(printer)};
    // The spooler picks a list of pages out of the whole document by itself.
    if (printer.printRange() == QPrinter::PageRange &&
        !spoolerOptions(printer).contains("page-ranges")) {
        choice.fromPage = printer.fromPage();
        choice.toPage = printer.toPage();
    }
    choice.device = choice.toFile ? "PDF" : printer.printerName().toStdString();
    choice.port = choice.toFile ? pathFromQt(printer.outputFileName())
                                : QPrinterInfo(printer).location().toStdString();
    return choice;
}

const char* sidesOf(const QPrinter& printer) {
    if (printer.duplex() == QPrinter::DuplexNone) return "one-sided";
    // The automatic setting also ends up as long edge.
    return printer.duplex() == QPrinter::DuplexShortSide ? "two-sided-short-edge"
                                                         : "two-sided-long-edge";
}

// Flattens names and values into "-o name=value" pairs: "sides", "one-sided" becomes "-o
// sides=one-sided". The dialog's own options follow the paper and the sides.
QStringList spoolerArguments(const QPrinter& printer) {
    QStringList options{"media", printer.pageLayout().pageSize().key(), "sides", sidesOf(printer)};
    options += spoolerOptions(printer);
    QStringList arguments{"-d", printer.printerName(), "-t", printer.docName()};
    // The bound leaves out a last name that has no value.
    for (int index = 0; index + 1 < options.size(); index += 2) {
        arguments << "-o" << options[index] + '=' + options[index + 1];
    }
    return arguments;
}

// No file is named in the arguments, so lp reads the document from its standard input.
PrintResult queueJob(const QPrinter& printer, std::string_view document) {
    if (printer.printerName().isEmpty()) return PrintResult::NoDevice;
    QProcess spooler;
    spooler.start("lp", spoolerArguments(printer));
    if (!spooler.waitForStarted()) return PrintResult::NoSpooler;
    spooler.write(document.data(), std::ssize(document));
    // Ends the input once the bytes are written; without it lp would go on waiting for more.
    spooler.closeWriteChannel();
    // The wait has Qt's default limit of 30 seconds. Running past it counts as a stopped spooler,
    // just as a crash does.
    if (!spooler.waitForFinished() || spooler.exitStatus() != QProcess::NormalExit) {
        return PrintResult::SpoolerStopped;
    }
    return spooler.exitCode() == 0 ? PrintResult::Printed : PrintResult::Failed;
}

PrintResult writeFile(const std::string& path, std::string_view document) {
    if (replaceFile(path, document)) return PrintResult::Printed;
    // The disk is examined only after a failure, to tell its cause. The path is made absolute so
    // that a bare file name has a directory too.
    const QStorageInfo disk(pathToQt(directoryOf(absolutePath(path))));
    // With 1 MB free and a document of 2 MB, the result is OutOfDisk; with enough room it is
    // Failed.
    const bool full = disk.isValid() && disk.bytesAvailable() < std::ssize(document);
    return full ? PrintResult::OutOfDisk : PrintResult::Failed;
}

}  // namespace

PrintDevice::PrintDevice() : peer_(std::make_unique<PrintDevicePeer>()) {
    // Adding a number to empty margins sets all four sides to it.
    peer_->printer.setPageMargins(QMarginsF() + marginPoints, QPageLayout::Point);
}

PrintDevice::~PrintDevice() = default;

void PrintDevice::runSetupDialog(const CommonDialogHooks& hooks) {
    QPageSetupDialog dialog(&peer_->printer, widgetOf(&hooks.owner));
    dialog.setWindowTitle("Print Setup");
    runCommonDialog(dialog, hooks);
}

std::optional<PrintChoice> PrintDevice::runPrintDialog(const CommonDialogHooks& hooks,
                                                       std::string_view title, bool hasSelection) {
    QPrinter& printer = peer_->printer;
    printer.setDocName(displayToQt(fileNameOf(title)));
    // The printer outlives the dialog, so the range is set anew each time and an earlier choice
    // does not carry over.
    printer.setPrintRange(hasSelection ? QPrinter::Selection : QPrinter::AllPages);

    QPrintDialog dialog(&printer, widgetOf(&hooks.owner));
    // This also makes Qt offer a range of pages.
    dialog.setMinMax(1, lastPage);
    dialog.setOption(QPrintDialog::PrintSelection, hasSelection);
    arrangeOptions(dialog);
    // After Cancel the printer still keeps the document name and range set above.
    if (!runCommonDialog(dialog, hooks)) return std::nullopt;
    return choiceOf(printer);
}

PrintResult PrintDevice::deliver(std::string_view document) const {
    const QPrinter& printer = peer_->printer;
    // The same test fills toFile in choiceOf, so the choice reported and the way of delivery
    // agree.
    return printsToFile(printer) ? writeFile(pathFromQt(printer.outputFileName()), document)
                                 : queueJob(printer, document);
}

}  // namespace kelm
