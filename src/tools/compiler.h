#pragma once

#include "tools/builder.h"
#include "tools/compiler_commands.h"

namespace kelm {

class EditPane;

/// Compiles a document with the command line for its extension, and shows the messages in the
/// Compiler Output window.
class Compiler : public Builder {
public:
    Compiler(DialogContext context, ToolHost& host);
    ~Compiler() override;

    /// Saves the pane's document, which must have a name, and starts compiling it.
    bool compileWindow(EditPane& pane);

    /// Loads the last compile's messages and reports its outcome.
    void showResults(bool showWindow = true, bool withBeeps = false);

    /// The pane last compiled, while it is open.
    EditPane* attachedDocument() const;

    /// The pane is closing. If it is the attached one, its compile's files are deleted.
    bool forgetDocument(const EditPane& pane);

    void showOptionsDialog();

private:
    void onFinished() override;
    bool compile(const std::string& path);
    void deleteOldOutput();
    void writeSettings();

    CompilerCommands commands_;
    WeakRef<EditPane> attachedPane_;
};

}  // namespace kelm
