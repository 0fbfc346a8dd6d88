/*
 * Saves the configuration and reports failed writes. Explicit saves and flushes share one result
 * handler, whose flag holds back further flushes after a failure, while the destructor saves
 * without it.
 */
#include "shell/settings_writer.h"

#include "foundation/message_buffer.h"

namespace kelm {

SettingsWriter::SettingsWriter(Configuration& configuration, Reporter& reporter)
    : configuration_(configuration),
      reporter_(reporter),
      unreadable_(configuration.iniFile().isUnreadable()) {}

void SettingsWriter::reportUnreadable() const {
    if (unreadable_) {
        reporter_.fail(message(Text::SettingsUnreadable, configuration_.iniFile().path()));
    }
}

SettingsWriter::~SettingsWriter() {
    // The save stands first in the condition, so it is tried even for an unreadable file; only the
    // notice is left out.
    if (!configuration_.save() && !unreadable_) reporter_.showNotice(failureText());
}

void SettingsWriter::flush() {
    if (!failed_) noteResult(configuration_.iniFile().flush());
}

void SettingsWriter::save() {
    noteResult(configuration_.save());
}

void SettingsWriter::noteResult(bool written) {
    // A successful save clears the flag, which lets flush write again.
    failed_ = !written;
    if (failed_ && !unreadable_) reporter_.fail(failureText());
}

std::string SettingsWriter::failureText() const {
    return message(Text::UpdateFailed, configuration_.iniFile().path());
}

}  // namespace kelm
