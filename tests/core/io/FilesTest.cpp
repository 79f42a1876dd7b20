// Reading whole files and writing them atomically, as every file of the program is read and
// written. The pupil's texts for program files are tested with the editor's files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "core/io/AtomicWrite.h"
#include "core/io/WholeFile.h"
#include "tests/core/localisation/TempFolder.h"

namespace tarvo {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

TEST(ReadWholeFileTest, GivesTheBytesUpToTheLimitAndSaysWhenThereAreMore) {
    TempFolder folder;
    const std::string bytes("ab\0\r\ncd", 7);
    const std::string path = folder.Write("f", bytes);
    const struct {
        std::size_t limit;
        ReadStatus status;
        std::string bytes;
    } cases[] = {{7, ReadStatus::Read, bytes},
                 {NoReadLimit, ReadStatus::Read, bytes},
                 {6, ReadStatus::TooLarge, bytes.substr(0, 6)},
                 {0, ReadStatus::TooLarge, ""}};
    for (const auto& c : cases) {
        const FileContents got = ReadWholeFile(path, c.limit);
        EXPECT_EQ(got.status, c.status) << c.limit;
        EXPECT_EQ(got.bytes, c.bytes) << c.limit;
    }
    EXPECT_TRUE(ReadWholeFile(folder.Write("empty", ""), 0).Ok());
}

// A device says no size: what it gives is taken as it comes, and an endless one stops at the
// limit.
TEST(ReadWholeFileTest, DeviceIsReadAsItGivesUpToTheLimit) {
    const FileContents zeros = ReadWholeFile("/dev/zero", 100000);
    EXPECT_EQ(zeros.status, ReadStatus::TooLarge);
    EXPECT_EQ(zeros.bytes, std::string(100000, '\0'));
    const FileContents nothing = ReadWholeFile("/dev/null", 0);
    EXPECT_TRUE(nothing.Ok());
    EXPECT_EQ(nothing.bytes, "");
}

TEST(ReadWholeFileTest, NamesWhatStandsInTheWay) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() + "dir");
    ASSERT_EQ(::mkfifo((folder.Path() + "pipe").c_str(), 0644), 0);
    const std::string file = folder.Write("file", "x");
    const struct {
        std::string path;
        ReadStatus status;
    } cases[] = {{folder.Path() + "missing", ReadStatus::Missing},
                 {file + "/below", ReadStatus::Missing},
                 {folder.Path() + "dir", ReadStatus::Folder},
                 // Opening a pipe that nobody writes to must come back at once.
                 {folder.Path() + "pipe", ReadStatus::Pipe}};
    for (const auto& c : cases) {
        const FileContents got = ReadWholeFile(c.path, NoReadLimit);
        EXPECT_EQ(got.status, c.status) << c.path;
        EXPECT_EQ(got.bytes, "") << c.path;
    }
}

TEST(ReadWholeFileTest, FileThatMayNotBeReadCannotBeOpened) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may read every file";
    TempFolder folder;
    const std::string path = folder.Write("secret", "x");
    ::chmod(path.c_str(), 0200);
    const FileContents got = ReadWholeFile(path, NoReadLimit);
    EXPECT_EQ(got.status, ReadStatus::CannotOpen);
    EXPECT_EQ(got.error, EACCES);
}

TEST(WriteFileAtomicallyTest, WritesNewFilesWithTheMaskAndReplacesWholeFiles) {
    TempFolder folder;
    const std::string path = folder.Path() + "new";
    const mode_t mask = ::umask(027);
    EXPECT_EQ(WriteFileAtomically(path, std::string("a\0b", 3)), WriteStatus::Written);
    ::umask(mask);
    EXPECT_EQ(ReadBytes(path), std::string("a\0b", 3));
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    EXPECT_EQ(WriteFileAtomically(path, ""), WriteStatus::Written);
    EXPECT_EQ(ReadBytes(path), "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "a temporary file was left";
}

TEST(WriteFileAtomicallyTest, RefusesNamesThatCannotTakeTheFile) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() + "dir");
    const std::string readOnly = folder.Write("ro", "kept");
    ::chmod(readOnly.c_str(), 0444);
    for (const std::string& path : {folder.Path() + "missing/f", folder.Path() + "dir", readOnly})
        EXPECT_EQ(WriteFileAtomically(path, "new"), WriteStatus::CannotCreate) << path;
    EXPECT_EQ(ReadBytes(readOnly), "kept");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() + "dir"));
}

// A device or a pipe at the name is written into, never renamed over: a picture sent to
// /dev/null must leave /dev/null the device it is.
TEST(WriteFileAtomicallyTest, WritesIntoADeviceAndNeverReplacesIt) {
    EXPECT_EQ(WriteFileAtomically("/dev/null", "picture"), WriteStatus::Written);
    struct stat info {};
    ASSERT_EQ(::stat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));

    TempFolder folder;
    const std::string pipe = folder.Path() + "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(WriteFileAtomically(pipe, "nobody reads"), WriteStatus::CannotCreate);
    ASSERT_EQ(::stat(pipe.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "a temporary file was left";
}

// A batch waits for the disk once, yet each file stays all or nothing: nothing takes its name
// before Commit, a name that may not be replaced keeps its file, and every outcome comes back
// in the order of the writes.
TEST(AtomicWriteBatchTest, NamesEveryFileOnlyOnCommitAndReportsEachInOrder) {
    TempFolder folder;
    const std::string old = folder.Write("old", "old");
    const std::string readOnly = folder.Write("ro", "kept");
    ::chmod(readOnly.c_str(), 0444);
    const std::string fresh = folder.Path() + "fresh", twice = folder.Path() + "twice";
    AtomicWriteBatch batch;
    batch.Add(old, "new");
    batch.Add(readOnly, "lost");
    batch.Add(fresh, std::string("a\0b", 3));
    batch.Add(folder.Path() + "missing/f", "x");
    batch.Add(twice, "first");
    batch.Add(twice, "second");
    batch.Add("/dev/null", "picture");
    EXPECT_EQ(ReadBytes(old), "old") << "a file was replaced before the batch was on disk";
    EXPECT_FALSE(std::filesystem::exists(fresh));

    const std::vector<WriteStatus> expected = {WriteStatus::Written,      WriteStatus::CannotCreate, WriteStatus::Written,
                                               WriteStatus::CannotCreate, WriteStatus::Written,      WriteStatus::Written,
                                               WriteStatus::Written};
    EXPECT_EQ(batch.Commit(), expected);
    EXPECT_EQ(ReadBytes(old), "new");
    EXPECT_EQ(ReadBytes(readOnly), "kept");
    EXPECT_EQ(ReadBytes(fresh), std::string("a\0b", 3));
    EXPECT_EQ(ReadBytes(twice), "second");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 4) << "a temporary file was left";
    EXPECT_TRUE(batch.Commit().empty());
}

TEST(AtomicWriteBatchTest, ABatchGivenUpLeavesEveryFileAsItWas) {
    TempFolder folder;
    const std::string old = folder.Write("old", "old");
    {
        AtomicWriteBatch batch;
        batch.Add(old, "new");
        batch.Add(folder.Path() + "fresh", "new");
    }
    EXPECT_EQ(ReadBytes(old), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "a temporary file was left";
}

}  // namespace
}  // namespace tarvo
