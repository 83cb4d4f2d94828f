// Where the data is read from: the source tree for a program in its build tree (through links too), else the
// installed folder beside the program's own, wherever the install was moved to.

#include "platform/core/assets.h"

#include <gtest/gtest.h>

#include "tests/services/temp_dir.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

TEST(DataRoot, BuildTreeReadsTheSourcesAndAnInstallReadsBesideItsBin) {
    test::TempDir t;
    fs::create_directories(t / "src");
    fs::create_directories(t / "build/bench");
    fs::create_directories(t / "build-asan");
    fs::create_directories(t / "opt/mg/bin");
    fs::create_symlink(t / "build", t / "linked");
    const fs::path src = t / "src", build = t / "build", rel = "../share/mathgames";

    struct Case {
        fs::path exe;
        fs::path want;
    } cases[] = {
        {build / "mathgames", src},
        {build / "bench/video_bench", src},
        {t / "linked/mathgames", src},
        // A folder whose name merely begins with the build tree's is another tree.
        {t / "build-asan/mathgames", t / "share/mathgames"},
        {t / "opt/mg/bin/mathgames", t / "opt/mg/share/mathgames"},
        {"", src},
    };
    for (const Case& c : cases) EXPECT_EQ(dataRootFor(c.exe, src, build, rel), c.want) << c.exe;

    // Built with no tree to fall back on (a package), it still finds its install.
    EXPECT_EQ(dataRootFor(t / "opt/mg/bin/mathgames", "", "", rel), t / "opt/mg/share/mathgames");
}

TEST(DataRoot, TheEnvironmentComesFirst) {
    test::ScopedEnv env("MG_DATA_DIR", "/elsewhere/data");
    EXPECT_EQ(assetPath("app/art/home.svg"), fs::path("/elsewhere/data/app/art/home.svg"));
}

}  // namespace
}  // namespace eng
