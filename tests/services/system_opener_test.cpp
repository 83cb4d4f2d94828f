#include "platform/services/system_opener.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "tests/services/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A stand-in opener on PATH that reports how many arguments it got and the first one.
class FakeOpener {
public:
    FakeOpener() : path_("PATH", dir_.path().c_str()) {
        fs::path script = dir_ / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\n"
                              << "cd '" << dir_.path().string() << "' || exit 1\n"
                              << "printf '%s\\n%s' \"$#\" \"$1\" > out.part\n"
                              << "/bin/mv out.part out\n";
        fs::permissions(script, fs::perms::owner_all);
    }

    // Waits for the script to finish; the bound only keeps a broken run from hanging.
    std::string received() const {
        fs::path out = dir_ / "out";
        for (int i = 0; i < 1000 && !fs::exists(out); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return eng::test::readText(out);
    }

private:
    eng::test::TempDir dir_;
    eng::test::ScopedEnv path_;
};

TEST(SystemOpener, PassesTheAddressAsOneArgumentWithoutAShell) {
    FakeOpener opener;
    const std::string url = "https://example.org/a;b$(touch pwned)`id` c&d|e'f\"g";
    ASSERT_TRUE(eng::launchSystemOpener(url));
    EXPECT_EQ(opener.received(), "1\n" + url);
}

TEST(SystemOpener, FailsWhenNoOpenerIsInstalled) {
    eng::test::TempDir empty;
    eng::test::ScopedEnv path("PATH", empty.path().c_str());
    errno = 0;
    EXPECT_FALSE(eng::launchSystemOpener("https://example.org"));
    EXPECT_EQ(errno, ENOENT);
}

}  // namespace
