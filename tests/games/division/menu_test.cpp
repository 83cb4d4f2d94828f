// The division menu: play, the sound buttons with the video's sound, how-to-play silencing the music, the
// website and the way home; and the game's one music node between the menu and the play scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/division/how_to_play.h"
#include "games/division/main_menu.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/video/video_player.h"
#include "tests/games/division/division_app.h"

namespace division::test {
namespace {

std::vector<eng::AudioSource*> musicSources(DivisionApp& app) {
    std::vector<eng::AudioSource*> out;
    if (eng::Node* n = app.node("tag:Music"))
        for (auto& c : n->components())
            if (auto* s = dynamic_cast<eng::AudioSource*>(c.get())) out.push_back(s);
    return out;
}

TEST(DivisionMenu, TheTopicsCardOpensTheMenuAndItsPlayButtonStartsAPlay) {
    DivisionApp app;
    ASSERT_TRUE(app.load("TopicsScreen"));
    ASSERT_TRUE(app.tap("button:Menu.LoadLvlMenu:SheepMainMenu"));
    app.frames(1);
    EXPECT_EQ(app.scene(), "SheepMainMenu");
    EXPECT_EQ(app.engine().findAllWithTag("Music").size(), 1u);
    EXPECT_TRUE(app.playing("music"));
    EXPECT_TRUE(app.playing("farmyard"));
    EXPECT_FALSE(app.playing("hub_music"));

    app.prefs().setInt("SheepScore", 9);
    app.prefs().setInt("bgAudio", 1);
    app.engine().time().setScale(0);
    ASSERT_TRUE(app.load("SheepMainMenu"));
    EXPECT_FALSE(app.prefs().has("bgAudio"));
    EXPECT_EQ(app.engine().time().scale(), 1);
    ASSERT_TRUE(app.tap("button:MainMenu.PlayGame"));
    app.frames(1);
    EXPECT_EQ(app.scene(), "SheepGameScene");
    EXPECT_EQ(app.prefs().getInt("SheepScore", -1), 0);

    ASSERT_TRUE(app.load("SheepMainMenu"));
    ASSERT_TRUE(app.tap("button:MainMenu.DorlunSite"));
    EXPECT_TRUE(app.urlOpened());
}

TEST(DivisionMenu, TheSoundButtonsSetTheMasterVolumeAndTheVideosSound) {
    DivisionApp app;
    auto& audio = app.engine().system<eng::Audio>();
    audio.setMasterVolume(1);
    ASSERT_TRUE(app.load("SheepMainMenu"));
    auto* video = app.node("@MainMenu.vid")->get<eng::VideoPlayer>();
    EXPECT_FALSE(app.active("@MainMenu.volOn"));
    EXPECT_TRUE(app.active("@MainMenu.volOff"));
    EXPECT_FALSE(video->audioMuted(0));

    ASSERT_TRUE(app.tap("button:MainMenu.VolumeOff"));
    EXPECT_EQ(audio.masterVolume(), 0);
    EXPECT_TRUE(video->audioMuted(0));
    EXPECT_TRUE(app.active("@MainMenu.volOn"));
    EXPECT_FALSE(app.active("@MainMenu.volOff"));

    // Coming back to the menu with the sound off shows the sound-on button.
    ASSERT_TRUE(app.load("SheepMainMenu"));
    EXPECT_TRUE(app.active("@MainMenu.volOn"));
    EXPECT_FALSE(app.active("@MainMenu.volOff"));
    ASSERT_TRUE(app.tap("button:MainMenu.VolumeOn"));
    EXPECT_EQ(audio.masterVolume(), 1);
    EXPECT_FALSE(app.node("@MainMenu.vid")->get<eng::VideoPlayer>()->audioMuted(0));
    EXPECT_FALSE(app.active("@MainMenu.volOn"));
    EXPECT_TRUE(app.active("@MainMenu.volOff"));
}

TEST(DivisionMenu, HowToPlaySilencesTheMusicUntilItIsClosed) {
    DivisionApp app;
    ASSERT_TRUE(app.load("SheepMainMenu"));
    EXPECT_FALSE(app.active("@HowToPlay.HTPScreen"));
    ASSERT_TRUE(app.tap("button:HowToPlay.HowTP"));
    app.frames(1);
    std::vector<eng::AudioSource*> music = musicSources(app);
    ASSERT_EQ(music.size(), 2u);
    EXPECT_EQ(music[0]->volume(), 0);
    EXPECT_EQ(music[1]->volume(), 0);
    EXPECT_TRUE(app.active("HTPScreen/Panel/Step1"));
    ASSERT_TRUE(app.tap("button:HowToPlay.close"));
    app.frames(1);
    EXPECT_FALSE(app.active("@HowToPlay.HTPScreen"));
    EXPECT_FLOAT_EQ(music[0]->volume(), 0.35f);
    EXPECT_FLOAT_EQ(music[1]->volume(), 0.12f);
}

// The first start after the menu plays the scene's own word of welcome over quiet music, which comes back 9
// s later; a question reached by Next has it muted and the music at its level at once.
TEST(DivisionMusic, TheFirstStartAfterTheMenuIsHeardOverQuietMusic) {
    DivisionApp app;
    ASSERT_TRUE(app.play(2, 4));
    std::vector<eng::AudioSource*> music = musicSources(app);
    ASSERT_EQ(music.size(), 2u);
    EXPECT_EQ(app.prefs().getInt("bgAudio"), 1);
    EXPECT_FALSE(app.lm()->bgAud->mute());
    EXPECT_TRUE(app.playing("welcome"));
    EXPECT_FLOAT_EQ(music[0]->volume(), 0.05f);
    EXPECT_FLOAT_EQ(music[1]->volume(), 0.01f);
    // The wait is in game time: paused, the music stays quiet.
    app.wait(4);
    ASSERT_TRUE(app.tap("button:LevelManger.Pause"));
    app.wait(10);
    EXPECT_FLOAT_EQ(music[0]->volume(), 0.05f);
    // One routine waits for it, however many frames go by.
    EXPECT_EQ(app.engine().routines().active(), 1u);
    ASSERT_TRUE(app.tap("button:LevelManger.Resume"));
    app.wait(5.2);
    EXPECT_FLOAT_EQ(music[0]->volume(), 0.35f);
    EXPECT_FLOAT_EQ(music[1]->volume(), 0.12f);

    ASSERT_TRUE(app.penEach(2));
    ASSERT_TRUE(app.submit());
    ASSERT_TRUE(app.next(3, 5));
    EXPECT_TRUE(app.lm()->bgAud->mute());
    EXPECT_FLOAT_EQ(music[0]->volume(), 0.35f);
    EXPECT_FLOAT_EQ(music[1]->volume(), 0.12f);
}

// Resuming carries the music on from where it paused; the same node plays on from the menu into the play
// scene and back, and leaving the game ends it so that the home screen's music starts afresh, alone.
TEST(DivisionMusic, OneMusicNodePlaysOnBetweenTheMenuAndThePlayScene) {
    DivisionApp app;
    ASSERT_TRUE(app.play(2, 4));
    eng::Node* node = app.node("tag:Music");
    std::vector<eng::AudioSource*> music = musicSources(app);
    app.wait(2);
    ASSERT_TRUE(app.tap("button:LevelManger.Pause"));
    EXPECT_FALSE(app.playing("music"));
    const float at = music[0]->time();
    EXPECT_GT(at, 1.5f);
    ASSERT_TRUE(app.tap("button:LevelManger.Resume"));
    EXPECT_TRUE(app.playing("music"));
    EXPECT_NEAR(music[0]->time(), at, 0.1f);

    ASSERT_TRUE(app.tap("button:LevelManger.Pause"));
    ASSERT_TRUE(app.tap("PauseScreen/Panel/MenuButton"));
    app.frames(1);
    EXPECT_EQ(app.scene(), "SheepMainMenu");
    EXPECT_EQ(app.node("tag:Music"), node);
    EXPECT_EQ(app.engine().findAllWithTag("Music").size(), 1u);
    EXPECT_TRUE(app.playing("music"));

    ASSERT_TRUE(app.tap("button:MainMenu.Exit"));
    app.frames(1);
    EXPECT_EQ(app.scene(), "HomeScreen");
    EXPECT_EQ(app.engine().findAllWithTag("Music").size(), 1u);
    EXPECT_FALSE(app.playing("music"));
    EXPECT_FALSE(app.playing("farmyard"));
    EXPECT_TRUE(app.playing("hub_music"));
}

// Loaded straight, with no music node, the play scene plays silently and its buttons work.
TEST(DivisionMusic, ThePlaySceneRunsWithoutAMusicNode) {
    DivisionApp app;
    app.engine().random().rig({2, 4});
    ASSERT_TRUE(app.load("SheepGameScene"));
    EXPECT_FALSE(app.node("tag:Music"));
    EXPECT_TRUE(app.lm()->audObj2.empty());
    ASSERT_TRUE(app.tap("button:LevelManger.Pause"));
    ASSERT_TRUE(app.tap("button:LevelManger.Resume"));
    app.wait(10);
    ASSERT_TRUE(app.penEach(2));
    ASSERT_TRUE(app.submit());
    EXPECT_TRUE(app.active("@LevelManger.correctScreen"));
    app.engine().random().rig({2, 4});
    ASSERT_TRUE(app.tap("button:LevelManger.Next"));
    app.frames(1);
    EXPECT_EQ(app.lm()->life, 3);
}

// Every press of a leaving button acts once: a second one while the load waits does nothing more.
TEST(DivisionMenu, LeavingButtonsActOncePerSceneLoad) {
    DivisionApp app;
    ASSERT_TRUE(app.play(2, 4));
    ASSERT_TRUE(app.penEach(2));
    app.lm()->Submit();
    app.prefs().setInt("SheepScore", 7);
    app.lm()->Next();
    app.lm()->Restart();  // a second press in the same frame: no restart, the score stays
    app.frames(1);
    EXPECT_EQ(app.prefs().getInt("SheepScore"), 7);
}

}  // namespace
}  // namespace division::test
