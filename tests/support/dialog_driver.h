#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls/message_box.h"
#include "platform/graphics/font.h"
#include "support/dialog_user.h"

namespace kelm {

struct SeenMessage {
    std::string text;
    std::string caption;
};

struct SeenFileDialog {
    std::string title;
    std::string directory;
    std::string name;                 ///< As the name field started.
    std::vector<std::string> types;   ///< Their descriptions.
    std::string type;                 ///< The one picked as it started.
    std::string lastName;             ///< As the name field was left.
    std::vector<std::string> listed;  ///< In order; only for `expectFileList`.
};

/// What to choose in the Print dialog. The range stays as it is offered unless pages are named.
struct PrintAnswer {
    std::string file;  ///< The PDF file to write.
    int fromPage = 0;
    int toPage = 0;
    int copies = 1;
    Rect* placement = nullptr;  ///< Receives where the dialog stands once it has settled.
};

/// Answers modal windows, in the order in which the test expects them; a script may expect more
/// for the windows that it opens, and those come first. A window that nobody expected is cancelled
/// and fails the test, as does an expectation that is left over.
class DialogDriver {
public:
    using Script = std::function<void(DialogUser&)>;

    DialogDriver();
    ~DialogDriver();

    /// A dialog that the script leaves open is cancelled. The host's own dialogs take keys only.
    void expectDialog(std::string_view caption, Script script);

    void expectMessage(Answer answer = Answer::Ok);

    /// Enters the paths, or cancels when there are none. The question before overwriting a file is
    /// a message to expect next.
    void expectFileDialog(std::vector<std::string> paths);

    /// Notes what the file dialog lists, once it has read its directory, and cancels.
    void expectFileList();

    /// What the file dialog that is up lists, once it has read its directory.
    std::vector<std::string> listedInFileDialog() const;

    /// Picks the font, or cancels.
    void expectFontDialog(std::optional<FontDescription> font);

    void expectPrintDialog(PrintAnswer answer);

    /// Turns the paper on its side in the Print Setup dialog.
    void expectLandscapeSetup();

    /// The open modeless dialog with that caption.
    std::optional<DialogUser> find(std::string_view caption) const;

    std::vector<SeenMessage> messages;
    std::vector<SeenFileDialog> fileDialogs;

private:
    struct Peer;
    std::unique_ptr<Peer> peer_;
};

}  // namespace kelm
