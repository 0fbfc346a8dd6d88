#pragma once

#include <string>

namespace kelm {

/// `Host` is a binary or a script of this system, which may or may not want a terminal.
enum class ExecutableKind { Unknown, Dos, Windows, Host };

/// Tells from a program's header, or else its extension, what it was made for.
class ExecutableProbe {
public:
    explicit ExecutableProbe(const std::string& path);

    ExecutableKind kind() const { return kind_; }

private:
    ExecutableKind kind_;
};

}  // namespace kelm
