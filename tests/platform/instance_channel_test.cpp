/*
 * Checks how running instances find each other through files in the runtime directory, where each
 * holder of the atom has a marker and a socket. Several channels in one process stand for several
 * instances. The tests add and delete atoms in a set order and look at the directory in between. A
 * link in the home directory leads to a holder's socket.
 */
#include "platform/system/instance_channel.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/system/environment.h"
#include "support/scratch_directory.h"

namespace kelm {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view atom = "KelmIsActive";

class InstanceChannelTest : public testing::Test {
protected:
    // Has to come before a test builds its first channel, so that the markers land in the scratch
    // directory.
    InstanceChannelTest() { setEnvironmentVariable("XDG_RUNTIME_DIR", runtime.path()); }

    /// What lies where the instances meet.
    std::vector<std::string> meetingPlace() const {
        // The iterator throws if the directory is missing, so this is called only after a channel
        // has added its atom.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(runtime.path("kelm"))) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    ScratchDirectory runtime;
    ScratchDirectory home;
    ScratchDirectory otherHome;
};

TEST_F(InstanceChannelTest, AnInstanceRemovesItsMarkerAtTheEnd) {
    {
        InstanceChannel running(home.path(), atom, "x11 :61");
        ASSERT_TRUE(running.addAtom());
        InstanceChannel second(home.path(), atom, "x11 :61");
        EXPECT_FALSE(second.addAtom());
        EXPECT_EQ(meetingPlace().size(), 2u);  // The marker and the socket.

        // The one that waited takes the atom over, on a marker of its own.
        running.deleteAtom();
        EXPECT_THAT(meetingPlace(), IsEmpty());
        EXPECT_TRUE(second.addAtom());
        EXPECT_EQ(meetingPlace().size(), 2u);
        // A channel that gave the atom up competes for it like any other, and second holds it now.
        EXPECT_FALSE(running.addAtom());
    }
    EXPECT_THAT(meetingPlace(), IsEmpty());
    // Asks about the link itself; a plain exists would follow it and miss one left dangling.
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::symlink_status(home.path("Kelm.socket"))));
}

TEST_F(InstanceChannelTest, TheMarkersOfInstancesThatAreGoneAreCleared) {
    InstanceChannel elsewhere(otherHome.path(), atom, "x11 :61");
    ASSERT_TRUE(elsewhere.addAtom());
    // Taken before the leftovers are planted, so it lists just the two files of the instance with
    // the other home, which have to survive the clearing.
    const std::vector<std::string> living = meetingPlace();
    // As a crashed instance leaves them: its lock went with it.
    runtime.write("kelm/123.KelmIsActive", "");
    runtime.write("kelm/123.socket", "");
    runtime.write("kelm/notes.txt", "");

    InstanceChannel running(home.path(), atom, "x11 :61");
    ASSERT_TRUE(running.addAtom());
    const std::vector<std::string> names = meetingPlace();
    EXPECT_THAT(names, Not(Contains("123.KelmIsActive")));
    EXPECT_THAT(names, Not(Contains("123.socket")));
    EXPECT_THAT(names, Contains("notes.txt"));
    for (const std::string& name : living) {
        EXPECT_THAT(names, Contains(name));
    }
    EXPECT_EQ(names.size(), living.size() + 3) << "its own marker and socket, and the notes";
}

// One home serves three displays, the empty name counting as a display of its own. Only a second
// channel on :62 is refused.
TEST_F(InstanceChannelTest, EachDisplayHasItsOwnRunningInstance) {
    InstanceChannel first(home.path(), atom, "x11 :61");
    InstanceChannel onOther(home.path(), atom, "x11 :62");
    InstanceChannel screenless(home.path(), atom, "");
    ASSERT_TRUE(first.addAtom());
    EXPECT_TRUE(onOther.addAtom());
    EXPECT_TRUE(screenless.addAtom());
    EXPECT_FALSE(InstanceChannel(home.path(), atom, "x11 :62").addAtom());

    // The link in the home leads to the one that came last, and stays while that one runs.
    first.deleteAtom();
    // Following the link, this also needs the socket behind it to be there; that one belongs to
    // screenless.
    EXPECT_TRUE(std::filesystem::exists(home.path("Kelm.socket")));
}

}  // namespace
}  // namespace kelm
