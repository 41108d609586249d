/*
 * Checks reading and writing of whole files against a real folder on disk. The fixture gives each
 * test an empty folder and removes it afterwards, so a test can create a file, pipe or link there
 * without meeting another's leftovers. Read outcomes are table-driven: each case builds one path,
 * then a single body reads it and compares both the result and the start of the reason. Byte
 * buffers, writing and the wording of sizes have tests of their own.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/FileIo.h"

namespace {

namespace fs = std::filesystem;

class FileIoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A killed run never reaches TearDown, and process ids are reused, so leftovers are
        // cleared first.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path At(const std::string& name) const { return folder / name; }

    // The process id keeps test processes that run at the same time from deleting each other's
    // files.
    const fs::path folder =
        fs::temp_directory_path() / "siege-tests" / ("FileIo." + std::to_string(::getpid()));
};

struct ReadCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    // Makes what the path names, in the test's folder.
    std::function<void(const fs::path&)> make;
    size_t cap;
    // "" when it reads; otherwise the start of the reason.
    const char* problem;
};

// GoogleTest finds this by argument-dependent lookup, and prints the name in place of the raw
// bytes of the struct.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

void Text(const fs::path& path) {
    // The temporary stream closes at the end of the statement, so all ten bytes are in the file
    // before it is read.
    std::ofstream(path, std::ios::binary) << "0123456789";
}

class ReadRegularFile : public FileIoTest, public ::testing::WithParamInterface<ReadCase> {};

// Nothing but a regular file within the cap is read, and nothing blocks or reads without end.
TEST_P(ReadRegularFile, ReadsOnlyARegularFileWithinTheCap) {
    const ReadCase& c = GetParam();
    const fs::path path = At("file");
    c.make(path);
    std::string bytes;
    std::string problem;
    const bool read = Platform::ReadRegularFile(path.string(), c.cap, bytes, problem);
    EXPECT_EQ(read, std::string(c.problem).empty()) << problem;
    // rfind from position 0 is a prefix test. An empty prefix matches anything, so for readable
    // files the check above does the work.
    EXPECT_EQ(problem.rfind(c.problem, 0), 0U) << problem;
    if (read) {
        EXPECT_EQ(bytes, "0123456789");
    }
}

// Text writes ten bytes, so caps of 10 and 9 sit on either side of the limit. Opening a FIFO that
// has no writer normally blocks, and /dev/zero never ends, so both must be refused by type and not
// by reading them.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadRegularFile,
    ::testing::Values(ReadCase{"File", Text, 64, ""}, ReadCase{"FileAtTheCap", Text, 10, ""},
                      ReadCase{"FileOverTheCap", Text, 9, "it is larger than 9 bytes (10 bytes)"},
                      // Sparse: large on paper, nothing on disk.
                      ReadCase{"HugeFile",
                               [](const fs::path& p) {
                                   Text(p);
                                   // size_t keeps the shift from overflowing an int: 5 << 30 is 5
                                   // GiB, far over the 64 MiB cap.
                                   fs::resize_file(p, size_t{5} << 30);
                               },
                               size_t{64} << 20, "it is larger than 64 MiB"},
                      ReadCase{"Missing", [](const fs::path&) {}, 64, "there is no such file"},
                      ReadCase{"Folder", [](const fs::path& p) { fs::create_directory(p); }, 64,
                               "it is a folder, not a regular file"},
                      ReadCase{"Fifo", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }, 64,
                               "it is a FIFO, not a regular file"},
                      ReadCase{"EndlessDevice",
                               [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, 64,
                               "it is a device, not a regular file"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST_F(FileIoTest, ReadsBytesAsWellAsText) {
    Text(At("file"));
    std::vector<uint8_t> bytes;
    std::string problem;
    ASSERT_TRUE(Platform::ReadRegularFile(At("file").string(), 64, bytes, problem)) << problem;
    EXPECT_EQ(bytes.size(), 10U);
    EXPECT_EQ(bytes.front(), '0');
}

TEST_F(FileIoTest, WritingAWholeFileChecksTheWritesAndTheClose) {
    const std::vector<uint8_t> bytes(100000, 7);
    std::string problem;
    ASSERT_TRUE(Platform::WriteWholeFile(At("out").string(), bytes, problem)) << problem;
    EXPECT_EQ(fs::file_size(At("out")), bytes.size());

    // A folder cannot be opened for writing, and the reason expected is the system's own error
    // text.
    EXPECT_FALSE(Platform::WriteWholeFile(folder.string(), bytes, problem));
    EXPECT_EQ(problem, "Is a directory");
    // The device is not on every platform, so this part runs only where it exists.
    if (fs::exists("/dev/full")) {
        // Every write to it fails: a disk that is full.
        EXPECT_FALSE(Platform::WriteWholeFile("/dev/full", bytes, problem));
        EXPECT_EQ(problem, "No space left on device");
    }
}

TEST(ByteCount, NamesSizesInTheLargestWholeUnit) {
    EXPECT_EQ(Platform::ByteCount(size_t{64} << 20), "64 MiB");
    // 12 << 10 is 12288, exactly 12 units of 1024, while 1000 is short of one unit and stays in
    // bytes.
    EXPECT_EQ(Platform::ByteCount(12 << 10), "12 KiB");
    EXPECT_EQ(Platform::ByteCount(1000), "1000 bytes");
}

}  // namespace
