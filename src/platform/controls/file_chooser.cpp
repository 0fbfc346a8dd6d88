#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <algorithm>

#include "platform/controls/common_dialogs.h"
#include "platform/controls/message_box.h"
#include "platform/controls/widgets/modal.h"
#include "platform/system/code_page.h"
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

/// Qt can neither list nor enter a directory whose path is not UTF-8.
std::string nearestListable(std::string directory) {
    while (!isValidUtf8(directory)) {
        directory = directoryOf(directory);
    }
    return directory;
}

/// Hides, while it is asked to, every file that cannot be run. Directories stay, to be entered.
class ProgramFilter : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void listOnlyPrograms(bool only) {
        if (only == only_) return;
        only_ = only;
        invalidateFilter();
    }

    /// The file system's own order puts the directories first.
    void sort(int column, Qt::SortOrder order) override { sourceModel()->sort(column, order); }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        if (!only_) return true;
        const auto& files = static_cast<const QFileSystemModel&>(*sourceModel());
        const QFileInfo file = files.fileInfo(files.index(row, 0, parent));
        return file.isDir() || (file.isFile() && file.isExecutable());
    }

private:
    bool only_ = false;
};

/// Qt's file dialog, in which a wildcard pattern entered as the name lists the matching files.
class FileChooser : public QFileDialog {
public:
    FileChooser(QWidget* owner, const FileRequest& request)
        : QFileDialog(owner), request_(request) {
        // Renaming in Qt's list, as of a new folder, can crash the program with its unsaved work.
        setOptions(DontUseNativeDialog | DontConfirmOverwrite | HideNameFilterDetails | ReadOnly);
        findChild<QWidget*>("newFolderButton")->hide();
        setWindowTitle(captionToQt(request.title));
        setAcceptMode(isSaving() ? AcceptSave : AcceptOpen);
        const bool several = request.kind == FileRequest::Kind::OpenSeveral;
        setFileMode(isSaving() ? AnyFile : several ? ExistingFiles : ExistingFile);
        setViewMode(List);
        if (std::ranges::any_of(request.types, &FileType::programsOnly)) {
            programs_ = new ProgramFilter(this);
            setProxyModel(programs_);
        }
        setDirectory(pathToQt(nearestListable(currentDirectory())));
        offerTypes();

        name_ = findChild<QLineEdit*>("fileNameEdit");
        connect(name_, &QLineEdit::textChanged, this, &FileChooser::allowAnyName);
        connect(name_, &QLineEdit::textChanged, this, &FileChooser::noteNameOfType);
        connect(name_, &QLineEdit::textEdited, this, &FileChooser::notePattern);
        connect(this, &QFileDialog::filterSelected, this, &FileChooser::onTypePicked);
        offerName();
    }

    FileChoice choice() const { return {paths_, type_, patterns_}; }

    void accept() override {
        // Of several typed names, Qt would take only those that it could select in its list.
        if (name_->isModified()) list().clearSelection();
        if (!isDirectorySelected()) {
            if (holdsPattern()) return listMatches();
            if (holdsOneName()) return finish({typedPath()});
        }
        QFileDialog::accept();
        // Entering a directory empties the name, but Qt leaves its completions of the old one open.
        if (isVisible()) {
            name_->completer()->popup()->hide();
            showListedPatterns();
        }
    }

    void done(int result) override {
        if (result != Accepted) return QFileDialog::done(result);
        std::vector<std::string> paths;
        for (const QString& path : selectedFiles()) {
            paths.push_back(pathFromQt(path));
        }
        finish(std::move(paths));
    }

private:
    bool isSaving() const { return request_.kind == FileRequest::Kind::Save; }
    QListView& list() const { return *findChild<QListView*>("listView"); }
    QFileSystemModel& files() const { return *findChild<QFileSystemModel*>("qt_filesystem_model"); }
    std::string typedName() const { return pathFromQt(name_->text()); }
    std::string typedPath() const { return pathFromQt(directory().filePath(name_->text())); }

    bool holdsPattern() const {
        return hasWildcards(fileNameOf(typedName())) && !name_->text().startsWith(u'"') &&
               !fileExists(typedPath());
    }

    /// Such a name is taken byte for byte. Qt would cut it at a quotation mark, and look for
    /// another file when it is not UTF-8.
    bool holdsOneName() const {
        const QString name = name_->text();
        if (name.isEmpty() || isDirectory(typedPath())) return false;
        return fileExists(typedPath()) ||
               (isSaving() && !name.startsWith(u'"') && !name.startsWith("~/"));
    }

    bool isDirectorySelected() const {
        return std::ranges::any_of(
            list().selectionModel()->selectedIndexes(), [this](const QModelIndex& item) {
                return files().isDir(programs_ ? programs_->mapToSource(item) : item);
            });
    }

    void finish(std::vector<std::string> paths) {
        std::ranges::transform(paths, paths.begin(), absolutePath);
        if (isSaving() && !maySave(paths.front())) return;
        paths_ = std::move(paths);
        QFileDialog::done(Accepted);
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
        type_ = std::clamp(request_.type, 0, static_cast<int>(filters.size()) - 1);
        selectNameFilter(nameFilters().value(type_));
        listProgramsOfType();
    }

    /// Hides what cannot be run while the picked type asks for programs.
    void listProgramsOfType() {
        if (programs_) programs_->listOnlyPrograms(request_.types[type_].programsOnly);
    }

    void offerName() {
        const bool elsewhere =
            isSaving() && !request_.name.empty() && !isValidUtf8(currentDirectory());
        std::string name = elsewhere ? absolutePath(request_.name) : request_.name;
        // Without a name to open, the picked type's patterns show what is listed.
        if (name.empty() && !isSaving() && !request_.types.empty()) {
            name = request_.types[type_].patterns;
        }
        name_->setText(pathToQt(name));
        if (holdsPattern()) {
            listMatches();
        } else {
            enterTypedDirectory();
        }
    }

    /// Leaves only the last part of a path in the name field, if its directory can be entered.
    void enterTypedDirectory() {
        const std::string path = typedPath();
        if (typedName().find(pathSeparator) != std::string::npos &&
            isValidUtf8(directoryOf(path)) && isDirectory(directoryOf(path))) {
            setDirectory(pathToQt(directoryOf(path)));
            name_->setText(pathToQt(fileNameOf(path)));
        }
        name_->selectAll();
    }

    void listMatches() {
        enterTypedDirectory();
        typedListing_ = fileNameOf(typedName());
        files().setNameFilters(nameFiltersOf(*typedListing_));
    }

    /// The name field shows the patterns that the list follows once a directory has been entered:
    /// those typed, else when opening the picked type's, as when the dialog opened.
    void showListedPatterns() {
        std::string patterns = typedListing_.value_or("");
        if (!typedListing_ && !isSaving() && !request_.types.empty()) {
            patterns = request_.types[type_].patterns;
        }
        if (patterns.empty()) return;
        name_->setText(pathToQt(patterns));
        name_->selectAll();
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

    QComboBox& typeBox() const { return *findChild<QComboBox*>("fileTypeCombo"); }

    /// Qt reacts to a picked type before the editor does, and gives a name to save the type's
    /// extension. Until then the box shows the new type and `type_` is the old one.
    void noteNameOfType() {
        if (typeBox().currentIndex() == type_) nameOfType_ = name_->text();
    }

    /// A picked type changes what is listed, and a pattern in the name field, never a file name.
    void onTypePicked() {
        if (request_.types.empty()) return;
        // The text that Qt gives for the picked type lacks the hidden patterns; its place does not.
        type_ = std::max(typeBox().currentIndex(), 0);
        listProgramsOfType();
        patterns_ = "";
        typedListing_.reset();
        name_->setText(nameOfType_);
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
    ProgramFilter* programs_ = nullptr;
    std::vector<std::string> paths_;
    int type_ = 0;
    std::optional<std::string> patterns_;
    QString nameOfType_;

    /// The patterns that the list follows, when they were typed rather than picked as a type.
    std::optional<std::string> typedListing_;
};

}  // namespace

FileChoice chooseFiles(const CommonDialogHooks& hooks, const FileRequest& request) {
    FileChooser chooser(widgetOf(&hooks.owner), request);
    runCommonDialog(chooser, hooks);
    return chooser.choice();
}

}  // namespace kelm
