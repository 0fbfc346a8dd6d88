#pragma once

#include <string>
#include <string_view>

#include "view/edit_pane.h"
#include "view/mdi_child_base.h"

namespace kelm {

/// Declined: the user would rather keep what another program has written to the file.
enum class SaveResult { Saved, Declined, Failed };

/// The child window around an edit pane: it opens, saves and prints the document, keeps the title,
/// and asks before changes are thrown away. Made with `frame.createChild<DocumentWindow>(context)`.
class DocumentWindow : public MdiChildBase {
public:
    DocumentWindow(FrameWindow& frame, ViewContext context);

    EditPane& pane() { return pane_; }
    Document& document() { return pane_.document(); }
    const Document& document() const { return pane_.document(); }

    void newFile();
    bool openFile(std::string_view path);

    int currentLine() const { return document().cursorLineIndex(); }
    const std::string& fileName() const { return document().fullPath(); }

    /// Whether the document has been loaded from a file or saved to one.
    bool hasFileName() const { return document().hasFileName(); }

    /// Whether the document may be written to the path. When that holds its file, and another
    /// program has changed it since it was loaded or saved, the user decides.
    bool mayOverwrite(std::string_view path);

    /// Writes over a file that another program has changed only with the user's consent.
    SaveResult saveIfModified();

    /// After a failure the document keeps its old name, or stays without one.
    bool saveAs(std::string_view path);

    /// Offers to save a modified document. False when the closing is to be called off.
    bool querySaveChanges();

    /// Adds or removes the asterisk of a modified document.
    void updateTitle();

    /// Whether the title shows the whole path or only the name.
    void setFullPathTitle(bool fullPathTitle);

    bool preparePrintRange(PrintPageInfo& info) override;
    bool printPage(PrintPageInfo& info) override;

protected:
    bool onClose() override;
    void onMdiActivate() override;

private:
    void rebuildTitle();
    std::string takePrintRow(PrintPageInfo& info) const;

    ViewContext context_;
    EditPane pane_;
    bool fullPathTitle_ = true;
    bool shownModified_ = false;
    bool hasBeenActive_ = false;
};

/// None unless the child is an open document window.
DocumentWindow* asDocumentWindow(MdiChild* child);

}  // namespace kelm
