// Replacing a file whole through a temporary file: what a failed write leaves, and what is never opened.

#include "platform/services/file_replace.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "tests/services/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using eng::test::readText;
using eng::test::writeText;

std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A disk that fills up halfway through the new picture: the old one stays whole and nothing is left over.
TEST(ReplaceFile, FullDiskKeepsTheOldFileAndLeavesNoTemporaryFile) {
    eng::test::TempDir dir;
    writeText(dir / "shot.png", "the old picture");
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 100;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);  // past the limit, a write fails instead of killing
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string failure;
    const bool ok = eng::replaceFile(dir / "shot.png", std::string(4096, 'x'), failure);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_EQ(failure, "write: File too large");
    EXPECT_EQ(readText(dir / "shot.png"), "the old picture");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"shot.png"});
}

TEST(ReplaceFile, WhatStandsAtThePathIsReplacedNeverWrittenInto) {
    eng::test::TempDir dir;
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);  // opening it to write would wait for a reader
    writeText(dir / "picture", "old");
    for (const char* name : {"pipe", "picture", "new"}) {
        SCOPED_TRACE(name);
        std::string failure;
        ASSERT_TRUE(eng::replaceFile(dir / name, "new bytes", failure)) << failure;
        EXPECT_TRUE(fs::is_regular_file(dir / name));
        EXPECT_EQ(readText(dir / name), "new bytes");
        EXPECT_EQ(
            fs::status(dir / name).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    }
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"new", "picture", "pipe"}));
}

}  // namespace
