#pragma once

#include "foundation/configuration.h"
#include "foundation/reporter.h"

namespace kelm {

/// Brings the settings to the disk, and tells the user when that fails. It saves them a last time
/// when it is destroyed, so it must outlive everything that stores settings.
class SettingsWriter {
public:
    SettingsWriter(Configuration& configuration, Reporter& reporter);
    ~SettingsWriter();
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;

    /// Writes what has gathered. After a failure it rests until the next `save`.
    void flush();

    /// Writes the options too.
    void save();

    /// Tells the user, once at the start, that the settings file could not be read.
    void reportUnreadable() const;

private:
    void noteResult(bool written);
    std::string failureText() const;

    Configuration& configuration_;
    Reporter& reporter_;
    bool failed_ = false;
    /// Told once at the start; the file is left as it is, so its writes fail without a word.
    bool unreadable_;
};

}  // namespace kelm
