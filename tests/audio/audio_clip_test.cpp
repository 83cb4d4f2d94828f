/*
 * Loads sounds by folder and name and checks which file is picked, that a repeated load gives the
 * same clip, and that a failure is logged once and yields an invalid clip. The files come from the
 * asset folders or from a temporary directory that MG_DATA_DIR points to. Clips held in memory
 * serve where only playback matters.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/clip_length.h"
#include "platform/core/assets.h"
#include "tests/audio/audio_fixture.h"
#include "tests/services/temp_dir.h"

namespace eng::test {
namespace {

using AudioClip = AudioFixture;

TEST_F(AudioClip, LoadsAGameClipOnceWithItsLength) {
    Clip wrong = loadClip(engine, "games/fractions/sounds", "wrong");
    ASSERT_TRUE(wrong.valid());
    EXPECT_EQ(wrong.name(), "wrong");
    EXPECT_EQ(std::filesystem::path(wrong.data()->path), assetPath("games/fractions/sounds/wrong.wav"));
    EXPECT_EQ(wrong.length(), clipFileLength(assetPath("games/fractions/sounds/wrong.wav")));
    EXPECT_EQ(loadClip(engine, "games/fractions/sounds", "wrong"), wrong);
    // The folder is part of a clip's identity, so equal names in two games stay apart.
    EXPECT_NE(loadClip(engine, "games/multiplication/sounds", "wrong"), wrong);
    EXPECT_TRUE(engine.log().lines().empty());
}

TEST_F(AudioClip, MissingClipWritesOneLineAndPlaysNothing) {
    const std::vector<std::string> oneLine = {"Sound clip 'tuba' not found in games/fractions/sounds"};
    Clip tuba = loadClip(engine, "games/fractions/sounds", "tuba");
    EXPECT_EQ(engine.log().lines(), oneLine);
    EXPECT_FALSE(tuba.valid());
    EXPECT_EQ(tuba.name(), "tuba");
    // The second request fails as well but adds no line; the last check of this test compares the
    // log with oneLine again.
    EXPECT_FALSE(loadClip(engine, "games/fractions/sounds", "tuba").valid());

    auto* src = engine.createNode("Speaker")->add<AudioSource>();
    src->setClip(clip("drum", 10));
    src->play();
    // Taken after the drum has started, so any start found later could only come from the missing
    // clip.
    const uint64_t mark = audio().mark();
    src->setClip(tuba);
    src->play();
    src->playOneShot(tuba);
    frames(2);
    EXPECT_FALSE(audio().isPlaying("tuba"));
    EXPECT_TRUE(audio().isPlaying("drum"));  // left as it was
    EXPECT_TRUE(audio().startsSince(mark).empty());
    EXPECT_EQ(audio().voices().size(), 1u);
    EXPECT_EQ(engine.log().lines(), oneLine);
}

TEST_F(AudioClip, WavFirstThenOgg) {
    Clip noise = loadClip(engine, "tests/audio/data", "noise");
    ASSERT_TRUE(noise.valid());
    EXPECT_NEAR(noise.length(), 1.0, 1e-9);
    EXPECT_EQ(std::filesystem::path(noise.data()->path).extension(), ".ogg");

    TempDir dir;
    std::filesystem::create_directories(dir / "sounds");
    std::filesystem::copy_file(assetPath("tests/audio/data/noise.ogg"), dir / "sounds/both.ogg");
    // Two different sounds share the stem "both", so the extension and the length both tell which
    // one was loaded.
    std::filesystem::copy_file(assetPath("app/sounds/click.wav"), dir / "sounds/both.wav");
    // The file exists under the right name but holds plain text, so the log must say "could not be
    // read" rather than "not found".
    writeText(dir / "sounds/garbled.wav", "not a sound at all");
    // From here on "sounds" is looked up in the temporary directory. Being declared after dir,
    // this object is destroyed before it.
    ScopedEnv root("MG_DATA_DIR", dir.path().c_str());

    Clip both = loadClip(engine, "sounds", "both");
    EXPECT_EQ(std::filesystem::path(both.data()->path).extension(), ".wav");
    EXPECT_EQ(both.length(), clipFileLength(dir / "sounds/both.wav"));

    Clip garbled = loadClip(engine, "sounds", "garbled");
    EXPECT_FALSE(garbled.valid());
    // Asked for again to show that a failed read, like a missing file, is logged once.
    loadClip(engine, "sounds", "garbled");
    EXPECT_EQ(engine.log().lines(),
              std::vector<std::string>{"Sound clip 'garbled' in sounds could not be read"});
}

}  // namespace
}  // namespace eng::test
