// The menu (a new game, the best score, sound on and off, how to play), the one music node from the menu to
// play and back, and the palette's drift and arrows.

#include <gtest/gtest.h>

#include <filesystem>

#include "games/tessellation/tess2_main_menu.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/assets.h"
#include "platform/core/time.h"
#include "platform/ui/scroll_view.h"
#include "platform/video/video_decoder.h"
#include "platform/video/video_player.h"
#include "tests/games/tessellation/tess_app.h"

namespace tessellation::test {
namespace {

float master(TessApp& app) { return app.engine().system<eng::Audio>().masterVolume(); }
// Found by tag, so it gives whichever music node is alive at the moment, the game's or the hub's.
// It is null when there is none, as when the play scene is loaded without passing through the
// menu.
eng::AudioSource* music(TessApp& app) {
    eng::Node* n = app.node("tag:Music");
    return n ? n->get<eng::AudioSource>() : nullptr;
}

TEST(TessMenu, PlayStartsANewGameWhateverTheLastOneLeft) {
    TessApp app;
    // Leftovers that differ from a new game's 0 points and 3 lives, so that the resets show. The
    // best score is the one value that has to survive Play.
    app.prefs().setInt("Tess2Score", 41);
    app.prefs().setInt("Tess2Life", 0);
    app.prefs().setInt("Tess2LevelExclusion", 6);
    app.prefs().setInt("Tess2Highscore", 41);
    ASSERT_TRUE(app.load("Tess2Menu"));
    EXPECT_EQ(app.text("HighScore"), "High Score: 41");
    // A paused or finished level leaves the time scale at 0. Loading the menu has to put it back
    // to 1, or the next game would open with its time standing still.
    app.engine().time().setScale(0);
    ASSERT_TRUE(app.load("Tess2Menu"));
    EXPECT_EQ(app.engine().time().scale(), 1);
    ASSERT_TRUE(app.tap("button:Tess2MainMenu.Tess2Play"));
    EXPECT_EQ(app.scene(), "Tess2GameScene");
    // The default of -9 matches none of the expected values, so a key that was never written fails
    // the check too.
    EXPECT_EQ(app.prefs().getInt("Tess2Score", -9), 0);
    EXPECT_EQ(app.prefs().getInt("Tess2Life", -9), 3);
    EXPECT_EQ(app.prefs().getInt("Tess2Highscore", -9), 41);
    // The play scene's draw wrote its level over the -1 that Play left.
    EXPECT_EQ(app.prefs().getInt("Tess2LevelExclusion", -9), app.manager()->temp);
}

TEST(TessMenu, PlayActsOncePerLoad) {
    TessApp app;
    ASSERT_TRUE(app.load("Tess2Menu"));
    auto* menu = app.node("@Tess2MainMenu")->get<Tess2MainMenu>();
    menu->Tess2Play();
    // Marks the score between the presses: a second Play that acted would reset it to 0 as the
    // first one did.
    app.prefs().setInt("Tess2Score", 5);
    menu->Tess2Play();  // a second press before the load is carried out
    EXPECT_EQ(app.prefs().getInt("Tess2Score", -1), 5);
    // The scene changes in this frame, not inside Tess2Play, which is why the menu pointer was
    // still good for the second press. It must not be used after this.
    app.frames(1);
    EXPECT_EQ(app.scene(), "Tess2GameScene");
}

TEST(TessMenu, AFreshInstallShowsABestOfNought) {
    // No pref is written first, so the missing best score has to read as 0.
    TessApp app;
    ASSERT_TRUE(app.load("Tess2Menu"));
    EXPECT_EQ(app.text("HighScore"), "High Score: 0");
}

TEST(TessMenu, TheSoundButtonsSwitchTheMasterVolumeAndTheVideosTrack) {
    TessApp app;
    ASSERT_TRUE(app.load("Tess2Menu"));
    auto* menu = app.node("@Tess2MainMenu")->get<Tess2MainMenu>();
    EXPECT_EQ(master(app), 1);
    // The button on show names what a tap will do, not the present state: SoundOffButton while the
    // sound is on, SoundOnButton once it is off.
    EXPECT_TRUE(app.active("SoundOffButton"));
    EXPECT_FALSE(app.active("SoundOnButton"));
    ASSERT_TRUE(app.tap("SoundOffButton"));
    EXPECT_EQ(master(app), 0);
    // The video's track 0 has a mute of its own, which has to follow the master volume in both
    // directions.
    EXPECT_TRUE(menu->vid->audioMuted(0));
    EXPECT_TRUE(app.active("SoundOnButton"));
    EXPECT_FALSE(app.active("SoundOffButton"));
    // The menu opens again as the sound was left.
    ASSERT_TRUE(app.load("Tess2Menu"));
    EXPECT_TRUE(app.active("SoundOnButton"));
    EXPECT_FALSE(app.active("SoundOffButton"));
    ASSERT_TRUE(app.tap("SoundOnButton"));
    EXPECT_EQ(master(app), 1);
    // Fetched again because the reload replaced the scene, and the earlier pointer belonged to the
    // menu that went with it.
    menu = app.node("@Tess2MainMenu")->get<Tess2MainMenu>();
    EXPECT_FALSE(menu->vid->audioMuted(0));
    EXPECT_TRUE(app.active("SoundOffButton"));
}

TEST(TessMenu, HowToPlaySilencesTheMusicUntilItIsClosed) {
    TessApp app;
    ASSERT_TRUE(app.load("Tess2Menu"));
    EXPECT_FALSE(app.active("HTPScreen"));
    EXPECT_FLOAT_EQ(music(app)->volume(), 0.7f);
    ASSERT_TRUE(app.tap("HowToPlayButton"));
    EXPECT_TRUE(app.active("HTPScreen"));
    // The volume is read one frame after each tap, so that an update made once a frame has had its
    // turn. It goes from 0.7 to 0 and back on the music's own source, while the master volume is
    // left out of it.
    app.frames(1);
    EXPECT_FLOAT_EQ(music(app)->volume(), 0);
    ASSERT_TRUE(app.tap("HTPScreen/Panel/CloseButton"));
    EXPECT_FALSE(app.active("HTPScreen"));
    app.frames(1);
    EXPECT_FLOAT_EQ(music(app)->volume(), 0.7f);
}

TEST(TessMenu, TheWebsiteQuitAndHomeButtons) {
    TessApp app;
    ASSERT_TRUE(app.load("Tess2Menu"));
    ASSERT_TRUE(app.tap("WebsiteButton"));
    // The test app records the request for a page, and likewise the one to quit, without leaving
    // the menu, so the next button can be tapped in the same scene.
    EXPECT_TRUE(app.urlOpened());
    ASSERT_TRUE(app.tap("ExitButton"));
    EXPECT_TRUE(app.quitRequested());
    // Home: the game's music makes way for the hub's.
    ASSERT_TRUE(app.tap("HomeButton"));
    EXPECT_EQ(app.scene(), "HomeScreen");
    // Exactly one tagged node: if the game's music had outlived the change of scene, it would
    // sound together with the hub's.
    EXPECT_EQ(app.engine().findAllWithTag("Music").size(), 1u);
    EXPECT_TRUE(app.playing("hub_music"));
    EXPECT_FALSE(app.playing("music"));
}

// The menu's video: a short recording of the game, small enough to ship, with a sound track to mute.
TEST(TessMenu, TheVideoIsAShortRecordingWithASoundTrack) {
    TessApp app;
    ASSERT_TRUE(app.load("Tess2Menu"));
    auto* menu = app.node("@Tess2MainMenu")->get<Tess2MainMenu>();
    ASSERT_TRUE(menu->vid);
    EXPECT_TRUE(menu->vid->looping);
    const std::string path = eng::assetPath(menu->vid->clip).string();
    // The limit is 1,048,576 bytes, or 1 MiB.
    EXPECT_LE(std::filesystem::file_size(path), 1u << 20);
    // A decoder of the test's own opens the clip, so length, sound track and first frame are
    // checked apart from the menu's player. The player is then given ten frames to start or to
    // report a failure.
    eng::VideoDecoder decoder;
    std::string error;
    ASSERT_TRUE(decoder.open(path, error)) << error;
    EXPECT_TRUE(decoder.info().hasAudio);
    EXPECT_GT(decoder.info().duration, 5);
    EXPECT_LT(decoder.info().duration, 20);
    eng::VideoFrame frame;
    EXPECT_TRUE(decoder.next(frame));
    app.frames(10);
    EXPECT_FALSE(menu->vid->failed());
    EXPECT_TRUE(menu->vid->isPlaying());
}

TEST(TessMusic, OneMusicNodeGoesFromTheMenuToPlayAndBackWithoutABreak) {
    TessApp app;
    // Starting from the hub means its music is already there and has to give way to the game's.
    ASSERT_TRUE(app.load("TopicsScreen"));
    ASSERT_TRUE(app.tap("button:Menu.LoadLvlMenu:Tess2Menu"));
    EXPECT_EQ(app.scene(), "Tess2Menu");
    EXPECT_EQ(app.engine().findAllWithTag("Music").size(), 1u);
    EXPECT_TRUE(app.playing("music"));
    EXPECT_FALSE(app.playing("hub_music"));
    // Reading the list also empties it, so the loop at the end sees just the sounds started from
    // here on. A "music" among them would mean a restart; going on after a pause does not count as
    // a start.
    app.soundsStarted();
    // Settles the level that the play scene draws, template 2, so that the run is the same each
    // time.
    app.engine().random().rig({2.0});
    ASSERT_TRUE(app.tap("button:Tess2MainMenu.Tess2Play"));
    EXPECT_EQ(app.engine().findAllWithTag("Music").size(), 1u);
    EXPECT_TRUE(app.playing("music"));
    // The manager must hold the very node that came over from the menu, since pausing and resuming
    // act on it.
    EXPECT_EQ(app.manager()->audObj.get(), music(app));

    // Pause holds the music; Resume goes on from there, without starting it afresh.
    ASSERT_TRUE(app.tap("PauseButton"));
    EXPECT_FALSE(app.playing("music"));
    app.wait(1);
    ASSERT_TRUE(app.tap("ResumeButton"));
    EXPECT_TRUE(app.playing("music"));

    // Paused, then to the menu: the music plays on there, still one node, never restarted.
    ASSERT_TRUE(app.tap("PauseButton"));
    ASSERT_TRUE(app.tap("PauseScreen/Panel/MenuButton"));
    EXPECT_EQ(app.scene(), "Tess2Menu");
    EXPECT_EQ(app.engine().findAllWithTag("Music").size(), 1u);
    EXPECT_TRUE(app.playing("music"));
    // Loading the menu over itself must not add a second music node beside the one that outlives
    // scenes.
    ASSERT_TRUE(app.load("Tess2Menu"));
    EXPECT_EQ(app.engine().findAllWithTag("Music").size(), 1u);
    for (const std::string& clip : app.soundsStarted()) EXPECT_NE(clip, "music");
}

TEST(TessMusic, WithoutAMusicNodeEveryMusicStepIsSkipped) {
    TessApp app;
    // The play scene is opened directly, so no menu has brought a music node along. The steps
    // below then take pause, resume, submit, restart and the way to the menu with audObj null.
    ASSERT_TRUE(app.play(0));
    EXPECT_EQ(app.manager()->audObj.get(), nullptr);
    ASSERT_TRUE(app.tap("PauseButton"));
    ASSERT_TRUE(app.tap("ResumeButton"));
    ASSERT_TRUE(app.submit());
    // The empty submit has left 2 lives. Setting 0 makes sure that the 3 read below came from
    // Restart, which takes effect in the next frame.
    app.prefs().setInt("Tess2Life", 0);
    app.manager()->Restart();
    app.frames(1);
    EXPECT_EQ(app.prefs().getInt("Tess2Life", 0), 3);
    app.manager()->MainMenu();
    app.frames(1);
    EXPECT_EQ(app.scene(), "Tess2Menu");
}

TEST(TessPalette, DriftsEndToEndAndStandsStillWhilePaused) {
    TessApp app;
    ASSERT_TRUE(app.play(5));
    Tess2ScrollRectScript* p = app.palette();
    eng::ui::ScrollView* view = p->sr.get();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(p->goingRight);
    const float start = view->normalizedPosition();
    app.frames(100);
    // The position runs from 0 to 1 and the drift moves it 0.0001 a frame, so 100 frames make
    // 0.01.
    EXPECT_NEAR(view->normalizedPosition() - start, 100 * 0.0001f, 1e-5);
    app.engine().time().setScale(0);
    const float held = view->normalizedPosition();
    app.frames(100);
    EXPECT_FLOAT_EQ(view->normalizedPosition(), held);
    app.engine().time().setScale(1);
    // Near the right end it turns, and near the left end it turns again.
    view->setNormalizedPosition(0.9868f);
    app.frames(2);
    EXPECT_FALSE(p->goingRight);
    app.frames(10);
    EXPECT_LT(view->normalizedPosition(), 0.987f);
    EXPECT_FALSE(p->goingRight);
    view->setNormalizedPosition(0.0127f);
    app.frames(3);
    EXPECT_TRUE(p->goingRight);
    const float turned = view->normalizedPosition();
    app.frames(10);
    EXPECT_GT(view->normalizedPosition(), turned);
}

TEST(TessPalette, AHeldArrowScrollsFastUntilThePointerIsReleased) {
    TessApp app;
    ASSERT_TRUE(app.play(5));
    Tess2ScrollRectScript* p = app.palette();
    eng::ui::ScrollView* view = p->sr.get();
    // Far enough from both ends that the drift does not turn during the test: the right arrow
    // takes the view to about 0.3 and the left arrow brings it back to about 0.2.
    view->setNormalizedPosition(0.2f);
    ASSERT_TRUE(app.press("RightArrow"));
    EXPECT_TRUE(p->mouseDown);
    EXPECT_TRUE(p->buttonRight);
    const float before = view->normalizedPosition();
    app.frames(20);
    // The drift goes on under a held arrow, so the two steps add up: 0.005 + 0.0001 = 0.0051 a
    // frame, or 0.102 in 20 frames.
    EXPECT_NEAR(view->normalizedPosition() - before, 20 * (0.005f + 0.0001f), 1e-4);
    app.release();
    EXPECT_FALSE(p->mouseDown);
    EXPECT_FALSE(p->buttonRight);
    const float after = view->normalizedPosition();
    app.frames(10);
    EXPECT_NEAR(view->normalizedPosition() - after, 10 * 0.0001f, 1e-5);  // the drift goes on, still right

    // The left arrow, held against the drift.
    ASSERT_TRUE(app.press("LeftArrow"));
    EXPECT_TRUE(p->buttonLeft);
    const float left = view->normalizedPosition();
    app.frames(20);
    // Against the drift the net step is 0.005 - 0.0001 = 0.0049 a frame, or 0.098 in 20 frames.
    // The arrow moves the view without turning the drift, so goingRight is still true after the
    // release.
    EXPECT_NEAR(left - view->normalizedPosition(), 20 * (0.005f - 0.0001f), 1e-4);
    app.release();
    EXPECT_FALSE(p->mouseDown);
    EXPECT_FALSE(p->buttonLeft);
    EXPECT_TRUE(p->goingRight);

    // The operations the buttons' events may call do the same as the presses.
    p->ButtonLeftIsPressed();
    EXPECT_TRUE(p->mouseDown && p->buttonLeft);
    // No release comes between the two calls. The check asks that the right flag is up and leaves
    // open what became of the left one.
    p->ButtonRightIsPressed();
    EXPECT_TRUE(p->mouseDown && p->buttonRight);
}

}  // namespace
}  // namespace tessellation::test
