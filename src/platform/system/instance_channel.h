#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelm {

/// One line that another process has sent to the running instance:
///
///     INITIATE service topic      opens a DDE conversation
///     EXECUTE command             asks for a DDE command
///     TERMINATE                   ends the conversation
///     BROADCAST message text      a registered message, its '%' and line ends written as %XX
///
/// The answers are the lines "ACK", "ACK service topic" and "TERMINATE".
struct InstanceRequest {
    enum class Kind { Initiate, Execute, Terminate, Broadcast };

    Kind kind = Kind::Terminate;
    std::string name;  ///< The service or the registered message.
    std::string text;  ///< The topic, the command or the message's text.

    static std::optional<InstanceRequest> parse(std::string_view line);

    bool operator==(const InstanceRequest&) const = default;
};

inline constexpr std::string_view acknowledgeWord = "ACK";
inline constexpr std::string_view terminateWord = "TERMINATE";

/// Where the instances that share a home and a display meet: a lock on a marker file, which is
/// their atom, and a local socket, both in a directory private to the user. Each display has its
/// own running instance, since one on another display is out of the user's sight. The link
/// "Kelm.socket" in the home leads scripts to the instance that took its atom last.
class InstanceChannel {
public:
    /// `display` names the display that the instance shows on, by `desktopDisplay`.
    InstanceChannel(std::string_view home, std::string_view atom, std::string_view display);
    ~InstanceChannel();
    InstanceChannel(const InstanceChannel&) = delete;
    InstanceChannel& operator=(const InstanceChannel&) = delete;

    /// Takes the atom and begins to listen. False while another instance has it. Clears the markers
    /// of instances that are gone, whatever their home or display.
    bool addAtom();
    /// Gives the atom up and removes its marker.
    void deleteAtom();

    /// The listening socket; none without the atom.
    std::optional<int> listener() const;

    /// What `accept` found: the next waiting connection of this same user, which does not block,
    /// or none, and then whether taking one failed (for want of descriptors, say) rather than
    /// finding none waiting.
    struct Accepted {
        std::optional<int> connection;
        bool failed = false;
    };
    Accepted accept() const;

    /// Sends a registered message to the instance that has the atom. True once that has
    /// acknowledged it.
    bool broadcast(std::string_view message, std::string_view text) const;

private:
    std::string directory_;
    std::string lockPath_;
    std::string socketPath_;
    std::string linkPath_;
    std::string markerSuffix_;
    int lock_ = -1;
    int listener_ = -1;
};

}  // namespace kelm
