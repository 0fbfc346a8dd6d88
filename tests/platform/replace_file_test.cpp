/*
 * Checks that replaceFile() either puts the whole new contents in place or leaves the old file as
 * it was, and that links, owner, mode and neighbouring files survive it. Contents come as one
 * string or from a function that is called for piece after piece. The tests vary what surrounds
 * the file, such as links, permissions, a size limit, TMPDIR or the private directory, and then
 * compare contents, status and the names in the directory. A listing with an extra name means that
 * a temporary file was left behind.
 */
#include "platform/system/replace_file.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/system/descriptor.h"
#include "platform/system/environment.h"
#include "platform/system/file_system.h"
#include "support/file_size_limit.h"
#include "support/ordinary_user.h"
#include "support/scratch_directory.h"

namespace kelm {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;

struct ReplaceFile : testing::Test {
    // Follows links, and gives a zeroed result if the file cannot be examined.
    struct stat status() const {
        struct stat result = {};
        stat(file.c_str(), &result);
        return result;
    }

    ScratchDirectory scratch;
    // Written through scratch, so it has to be declared after it.
    std::string file = scratch.write("file", "old contents");
};

TEST_F(ReplaceFile, WritesEveryPieceAndKeepsModeAndOwner) {
    // Only a privileged user can give a file away. The result is ignored and the owner is read
    // back below, so the check holds either way.
    std::ignore = chown(file.c_str(), OrdinaryUser::nobody, OrdinaryUser::nobody);
    chmod(file.c_str(), 0754);
    const uid_t owner = status().st_uid;
    const std::string piece(1000, 'x');
    int left = 700;

    // The function is asked until it gives an empty view: 700 pieces of 1000 bytes make the
    // 700,000 expected below. The views point into piece, which must outlive the call.
    ASSERT_TRUE(replaceFile(file, [&] { return left-- > 0 ? piece : std::string_view(); }));

    // Compared inside EXPECT_TRUE, so that a failure does not print both long strings.
    EXPECT_TRUE(scratch.read("file") == std::string(700'000, 'x'));
    EXPECT_EQ(status().st_mode & ALLPERMS, 0754u);
    EXPECT_EQ(status().st_uid, owner);
    EXPECT_THAT(scratch.names(), ElementsAre("file"));
}

TEST_F(ReplaceFile, NoFragmentLiesBesideTheFileWhileItIsWritten) {
    if (!Descriptor(scratch.path(), O_WRONLY | O_TMPFILE)) GTEST_SKIP() << "No nameless files here";
    EXPECT_TRUE(replaceFile(file, [&] {
        // Runs in the middle of the replacement, when a named temporary file would show in the
        // listing.
        EXPECT_THAT(scratch.names(), ElementsAre("file"));
        return std::string_view();
    }));
}

TEST_F(ReplaceFile, LinksStayLinks) {
    // Both targets are relative to the directory of the link. "later" does not exist yet, so
    // writing through "dangling" has to create it and leave the link alone.
    fs::create_symlink("file", scratch.path("soft"));
    fs::create_symlink("later", scratch.path("dangling"));
    ASSERT_TRUE(replaceFile(scratch.path("soft"), "through the link"));
    ASSERT_TRUE(replaceFile(scratch.path("dangling"), "created"));
    EXPECT_EQ(scratch.read("file"), "through the link");
    EXPECT_EQ(scratch.read("later"), "created");
    EXPECT_TRUE(fs::is_symlink(scratch.path("soft")));

    // Moving a new file over the name would cut this tie and leave "hard" with the old text, so a
    // file with several names must be rewritten in place.
    fs::create_hard_link(file, scratch.path("hard"));
    ASSERT_TRUE(replaceFile(file, "short"));
    EXPECT_EQ(scratch.read("hard"), "short");
    EXPECT_THAT(scratch.names(), ElementsAre("dangling", "file", "hard", "later", "soft"));
}

TEST_F(ReplaceFile, FailingMidwayLeavesEverythingAsItWas) {
    const std::string shared = scratch.write("shared", "old contents");
    fs::create_hard_link(shared, scratch.path("twin"));
    const auto before = fileStatus(shared);

    // One file with a single name, one with two names and one that does not exist yet, as a
    // failure has something different to undo for each.
    for (const std::string& path : {file, shared, scratch.path("new")}) {
        // 10,000 bytes do not fit under 4096, so writing fails after it has begun. The limit ends
        // with each round, before the contents are read back.
        const FileSizeLimit limit(4096);
        EXPECT_FALSE(replaceFile(path, std::string(10'000, 'x'))) << path;
    }

    EXPECT_EQ(scratch.read("file"), "old contents");
    EXPECT_EQ(scratch.read("twin"), "old contents");
    // Putting the old bytes back moves the change time, which nobody can set.
    const auto after = fileStatus(shared);
    EXPECT_EQ(after->modified, before->modified);
    EXPECT_EQ(after->inode, before->inode);
    EXPECT_THAT(scratch.names(), ElementsAre("file", "shared", "twin"));
}

TEST_F(ReplaceFile, TheFilesOwnPermissionDecides) {
    // Anyone may create and rename files in this directory, so a replacement by renaming would
    // succeed even on a read-only file. The refusal must come from the mode of the file itself.
    chmod(scratch.path().c_str(), 0777);
    chmod(file.c_str(), 0444);
    // The temporary is created before the call and lives to the end of the full expression, so it
    // covers the call and is gone by the next statement.
    EXPECT_FALSE((OrdinaryUser(), replaceFile(file, "refused")));

    chmod(file.c_str(), 0666);
    EXPECT_TRUE((OrdinaryUser(), replaceFile(file, "a foreign file")));
    // The file still belongs to the user who made it, not to the one who wrote it.
    EXPECT_EQ(status().st_uid, getuid());

    // No file can be created beside the old one now, which leaves writing into the file itself.
    chmod(scratch.path().c_str(), 0555);
    EXPECT_TRUE((OrdinaryUser(), replaceFile(file, "in a closed directory")));
    chmod(scratch.path().c_str(), 0700);
    EXPECT_EQ(scratch.read("file"), "in a closed directory");
    EXPECT_THAT(scratch.names(), ElementsAre("file"));
}

// Its old contents are put aside in the first place for files of the moment that takes them.
TEST_F(ReplaceFile, AFileInAClosedDirectoryIsSavedWhateverTmpdirSays) {
    const ScratchDirectory temporary;
    chmod(file.c_str(), 0666);
    chmod(scratch.path().c_str(), 0555);
    // The place also serves as the text, so each round proves its own write and cannot pass on
    // what an earlier one left.
    for (const std::string& place :
         {temporary.write("a file", ""), temporary.path("missing"), std::string("/proc")}) {
        setEnvironmentVariable("TMPDIR", place);
        EXPECT_TRUE((OrdinaryUser(), replaceFile(file, place))) << place;
        EXPECT_EQ(scratch.read("file"), place);
    }
    unsetenv("TMPDIR");
    // The scratch directory cannot be emptied while it is closed to writing.
    chmod(scratch.path().c_str(), 0700);
    EXPECT_THAT(scratch.names(), ElementsAre("file"));
}

TEST_F(ReplaceFile, WritesNothingButANewOrARegularFile) {
    const std::string pipe = scratch.path("pipe");
    mkfifo(pipe.c_str(), 0600);
    // Someone holds the pipe open without reading: a write would go into it, or wait for good.
    const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    fs::create_symlink("pipe", scratch.path("to pipe"));
    fs::create_symlink("loop", scratch.path("loop"));
    // The name with a null byte inside would be cut to that of the real file if it were passed on
    // as a C string. The check of the old contents at the end would show that.
    for (const std::string& path :
         {scratch.path(), pipe, scratch.path("to pipe"), "/dev/null"s, scratch.path("loop"),
          scratch.path("no/directory"), file + "\0tail"s, ""s}) {
        EXPECT_FALSE(replaceFile(path, "text")) << path;
    }
    char byte;
    // Either 0, if no writer has the pipe open, or -1, if one has but sent nothing. Only 1 would
    // mean that a byte went in.
    EXPECT_LE(read(reader, &byte, 1), 0);
    close(reader);
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(scratch.read("file"), "old contents");
}

TEST_F(ReplaceFile, WhatItCreatesInThePrivateDirectoryIsTheUsersAloneWhateverTheUmask) {
    umask(022);
    const std::string home = scratch.path("home");
    ASSERT_TRUE(makeDirectory(home + "/open"));
    chmod(home.c_str(), 0755);
    chmod((home + "/open").c_str(), 0755);
    chmod(scratch.write("home/kept", "").c_str(), 0644);
    fs::create_symlink(scratch.path("led out"), home + "/out");
    fs::create_symlink(home + "/led in", scratch.path("in"));
    setPrivateDirectory(home);

    // A new file is private if either the path as written or the place it leads to lies in the
    // private directory. "kept" exists already and keeps its mode, and "homely" merely begins with
    // the same letters as "home".
    const struct {
        std::string written;
        std::string created;
        fs::perms mode;
    } cases[] = {
        {home + "/new", home + "/new", fs::perms(0600)},
        {home + "/open/new", home + "/open/new", fs::perms(0600)},
        {home + "/../home/dotted", home + "/dotted", fs::perms(0600)},
        {home + "/out", scratch.path("led out"), fs::perms(0600)},
        {scratch.path("in"), home + "/led in", fs::perms(0600)},
        {home + "/kept", home + "/kept", fs::perms(0644)},
        {scratch.path("homely"), scratch.path("homely"), fs::perms(0644)},
    };
    for (const auto& [written, created, mode] : cases) {
        ASSERT_TRUE(replaceFile(written, "text")) << written;
        EXPECT_EQ(fs::status(created).permissions(), mode) << written;
    }
}

// Unlike replaceFile(), this function puts a new file in the place of the link, so the target
// keeps its contents.
TEST_F(ReplaceFile, AFreshFileNeverWritesThroughALink) {
    fs::create_symlink("file", scratch.path("planted"));
    ASSERT_TRUE(createFreshFile(scratch.path("planted"), "scratch"));
    EXPECT_EQ(scratch.read("planted"), "scratch");
    EXPECT_EQ(scratch.read("file"), "old contents");
}

}  // namespace
}  // namespace kelm
