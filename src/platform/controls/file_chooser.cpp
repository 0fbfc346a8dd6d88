#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "platform/controls/common_dialogs.h"
#include "platform/controls/message_box.h"
#include "platform/controls/widgets/modal.h"
#include "platform/system/file_system.h"
#include "platform/system/paths.h"
#include "platform/window/qt_text.h"
#include "platform/window/window_peer.h"

namespace kelm {
namespace {

QStringList nameFiltersOf(std::string_view patterns) {
    QStringList filters = pathToQt(patterns).replace(u';', u' ').split(u' ', Qt::SkipEmptyParts);
    if (filters.isEmpty() || filters.contains("*.*")) return {"*"};
    return filters;
}

/// Qt's file dialog, in which a wildcard pattern entered as the name lists the matching files.
class FileChooser : public QFileDialog {
public:
    FileChooser(QWidget* owner, const FileRequest& request)
        : QFileDialog(owner), request_(request) {
        setOptions(DontUseNativeDialog | DontConfirmOverwrite | HideNameFilterDetails);
        setWindowTitle(captionToQt(request.title));
        setAcceptMode(isSaving() ? AcceptSave : AcceptOpen);
        const bool several = request.kind == FileRequest::Kind::OpenSeveral;
        setFileMode(isSaving() ? AnyFile : several ? ExistingFiles : ExistingFile);
        setViewMode(List);
        setDirectory(pathToQt(currentDirectory()));
        offerTypes();

        name_ = findChild<QLineEdit*>("fileNameEdit");
        connect(name_, &QLineEdit::textChanged, this, &FileChooser::allowAnyName);
        connect(name_, &QLineEdit::textEdited, this, &FileChooser::notePattern);
        connect(this, &QFileDialog::filterSelected, this, &FileChooser::onTypePicked);
        offerName();
    }

    FileChoice choice(bool accepted) const {
        return {accepted ? chosenPaths() : std::vector<std::string>(), type_, patterns_};
    }

    void accept() override {
        if (holdsPattern()) {
            listMatches();
            return;
        }
        // Of several typed names, Qt would take only those that it could select in its list.
        if (name_->isModified()) findChild<QListView*>("listView")->clearSelection();
        QFileDialog::accept();
    }

    void done(int result) override {
        if (result == Accepted && isSaving() && !maySave(chosenPaths().front())) return;
        QFileDialog::done(result);
    }

private:
    bool isSaving() const { return request_.kind == FileRequest::Kind::Save; }
    std::string typedName() const { return pathFromQt(name_->text()); }
    std::string typedPath() const { return pathFromQt(directory().filePath(name_->text())); }

    bool holdsPattern() const {
        return hasWildcards(fileNameOf(typedName())) && !name_->text().startsWith(u'"') &&
               !fileExists(typedPath());
    }

    std::vector<std::string> chosenPaths() const {
        std::vector<std::string> paths;
        for (const QString& path : selectedFiles())
            paths.push_back(absolutePath(pathFromQt(path)));
        return paths;
    }

    void offerTypes() {
        setLabelText(FileType, "Files of &type:");
        findChild<QLabel*>("fileTypeLabel")->setBuddy(findChild<QWidget*>("fileTypeCombo"));

        QStringList filters;
        for (const auto& type : request_.types) {
            filters << displayToQt(type.description) + " (" +
                           nameFiltersOf(type.patterns).join(u' ') + ")";
        }
        if (filters.isEmpty()) return;
        setNameFilters(filters);
        type_ = request_.type;
        selectNameFilter(nameFilters().value(type_));
    }

    void offerName() {
        name_->setText(pathToQt(request_.name));
        if (holdsPattern()) {
            listMatches();
        } else {
            enterTypedDirectory();
        }
    }

    /// Leaves only the last part of a path in the name field, selected.
    void enterTypedDirectory() {
        const std::string path = typedPath();
        if (typedName().find(pathSeparator) != std::string::npos &&
            isDirectory(directoryOf(path))) {
            setDirectory(pathToQt(directoryOf(path)));
            name_->setText(pathToQt(fileNameOf(path)));
        }
        name_->selectAll();
    }

    void listMatches() {
        enterTypedDirectory();
        findChild<QFileSystemModel*>("qt_filesystem_model")
            ->setNameFilters(nameFiltersOf(fileNameOf(typedName())));
    }

    /// Qt disables its button for a pattern, and for a file that is not listed.
    void allowAnyName() {
        if (name_->text().isEmpty()) return;
        findChild<QDialogButtonBox*>()
            ->button(isSaving() ? QDialogButtonBox::Save : QDialogButtonBox::Open)
            ->setEnabled(true);
    }

    void notePattern() {
        if (holdsPattern()) patterns_ = fileNameOf(typedName());
    }

    void onTypePicked() {
        if (request_.types.empty()) return;
        type_ = std::max(static_cast<int>(nameFilters().indexOf(selectedNameFilter())), 0);
        patterns_ = "";
        if (holdsPattern()) name_->setText(pathToQt(request_.types[type_].patterns));
    }

    bool maySave(const std::string& path) const {
        if (!isDirectory(directoryOf(path))) {
            showMessageBox(nullptr, directoryOf(path) + "\nThis directory does not exist.",
                           request_.title);
            return false;
        }
        return !fileExists(path) ||
               showMessageBox(nullptr, path + "\nThis file already exists. Replace it?",
                              request_.title, MessageButtons::NoYes) == Answer::Yes;
    }

    const FileRequest& request_;
    QLineEdit* name_ = nullptr;
    int type_ = 0;
    std::optional<std::string> patterns_;
};

}  // namespace

FileChoice chooseFiles(const CommonDialogHooks& hooks, const FileRequest& request) {
    FileChooser chooser(widgetOf(&hooks.owner), request);
    return chooser.choice(runCommonDialog(chooser, hooks));
}

}  // namespace kelm
