/*
 * Plays in-memory clips of known length through AudioSource and steps the engine at 1/60 s a frame
 * to see when voices start, hold and end. State is read from the source itself and from the Audio
 * system, whose mark() and startsSince() give the starts after a chosen moment. The later tests
 * follow sounds through deactivation, scene changes and node copies.
 */
#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "tests/audio/audio_fixture.h"

namespace eng::test {
namespace {

// Plays its source when it first runs, i.e. in the middle of a frame.
struct PlayOnStart : Script<PlayOnStart> {
    Ref<AudioSource> source;
    static void describe(Describe<PlayOnStart>& d) {
        d.name("PlayOnStart").field("source", &PlayOnStart::source);
    }
    // Runs during the first frame, which is after the test has filled in source.
    void start() override { source->play(); }
};

class AudioSourceTest : public AudioFixture {
protected:
    AudioSource* source(const Clip& c, const std::string& name = "Speaker") {
        auto* s = engine.createNode(name)->add<AudioSource>();
        s->setClip(c);
        return s;
    }
    // Keeps just the clip names, in the order they started, so a test can compare them with a
    // plain list.
    std::vector<std::string> startedSince(uint64_t mark) {
        std::vector<std::string> names;
        for (const ClipStart& s : audio().startsSince(mark)) names.push_back(s.clip);
        return names;
    }

    Clip second = clip("second", 1.0);
    Clip half = clip("half", 0.5);
    Clip blip = clip("blip", 0.25);
};

TEST_F(AudioSourceTest, EndsByRealTimeWhileTheGameIsPaused) {
    engine.time().setScale(0);
    AudioSource* s = source(half);
    s->play();
    // The clip is 0.5 s, or 30 frames, so it must still be playing after 29 even though game time
    // stands still.
    frames(29);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(audio().isPlaying("half"));
    EXPECT_NEAR(s->time(), 29.0 / 60, 1e-6);
    frames(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(audio().isPlaying("half"));
}

TEST_F(AudioSourceTest, StartedMidFrameCountsFromTheNextFrame) {
    AudioSource* s = source(half);
    engine.createNode("Starter")->add<PlayOnStart>()->source = s;
    frames(1);  // starts here
    // If the frame in which the sound started counted towards its length, these 29 would already
    // end it.
    frames(29);
    EXPECT_TRUE(s->isPlaying());
    frames(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PlayReplacesEverythingAndOneShotsOverlap) {
    AudioSource* s = source(second);
    const uint64_t mark = audio().mark();
    s->play();
    s->playOneShot(blip, 0.5f);
    frames(1);
    EXPECT_TRUE(audio().isPlaying("second"));
    EXPECT_TRUE(audio().isPlaying("blip"));
    seconds(0.25);  // the one-shot ran its length; the main clip plays on
    EXPECT_FALSE(audio().isPlaying("blip"));
    EXPECT_TRUE(s->isPlaying());

    s->playOneShot(blip);
    s->setClip(half);
    // setClip alone cuts nothing; play() ends all voices of this source, the fresh one-shot
    // included, before starting the new clip.
    s->play();
    EXPECT_FALSE(audio().isPlaying("second"));
    EXPECT_FALSE(audio().isPlaying("blip"));
    EXPECT_TRUE(audio().isPlaying("half"));
    EXPECT_EQ(audio().voices().size(), 1u);
    // Starts stay on record even when the sound was cut short, and one-shots are listed beside
    // main clips.
    EXPECT_EQ(startedSince(mark), (std::vector<std::string>{"second", "blip", "blip", "half"}));
    EXPECT_TRUE(audio().startedSince(mark, "half"));
    EXPECT_FALSE(audio().startedSince(audio().mark(), "half"));
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
    AudioSource* s = source(second);
    s->play();
    seconds(0.6);
    s->play();
    EXPECT_EQ(s->time(), 0);
    // Without the restart the clip would have ended 0.4 s after the second play(). Now 57 frames
    // leave it running and 3 more end it.
    seconds(0.95);
    EXPECT_TRUE(s->isPlaying());
    seconds(0.05);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, LoopPlaysOnUntilStopped) {
    AudioSource* s = source(half);
    s->setLoop(true);
    s->play();
    seconds(1.3);
    EXPECT_TRUE(s->isPlaying());
    // 1.3 s is two full turns of 0.5 s plus 0.3 s, so time() gives the place within the current
    // turn.
    EXPECT_NEAR(s->time(), 0.3, 1e-6);
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(audio().isPlaying("half"));
    EXPECT_EQ(s->time(), 0);
}

TEST_F(AudioSourceTest, PauseHoldsEveryVoiceUntilUnpaused) {
    AudioSource* s = source(second);
    s->play();
    s->playOneShot(half);
    seconds(0.4);
    s->pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(audio().isPlaying("second"));
    seconds(3);
    s->unPause();
    EXPECT_TRUE(audio().isPlaying("second"));
    EXPECT_TRUE(audio().isPlaying("half"));
    // The paused 3 s don't count. The one-shot ends at 0.4 + 0.1 = 0.5 s, and the main clip at 0.4
    // + 0.1 + 0.45 + 0.05 = 1 s.
    seconds(0.1);
    EXPECT_FALSE(audio().isPlaying("half"));
    seconds(0.45);
    EXPECT_TRUE(s->isPlaying());
    seconds(0.05);
    EXPECT_FALSE(s->isPlaying());
}

// Mute and a master volume of 0 affect loudness alone: the voice is still recorded, timed and
// reported as playing.
TEST_F(AudioSourceTest, SoundOffStillPlaysAndRecords) {
    audio().setMasterVolume(0);
    AudioSource* s = source(half);
    s->setMute(true);
    const uint64_t mark = audio().mark();
    s->play();
    EXPECT_EQ(startedSince(mark), std::vector<std::string>{"half"});
    seconds(0.25);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(audio().isPlaying("half"));
    load([](Engine& e) { e.createNode("Next"); });
    EXPECT_EQ(audio().masterVolume(), 0);  // for the whole run
}

TEST_F(AudioSourceTest, InactiveSourcesAreSilent) {
    AudioSource* s = source(second);
    s->setPlayOnAwake(true);
    s->play();
    s->node().setActive(false);
    EXPECT_FALSE(audio().isPlaying("second"));

    const uint64_t mark = audio().mark();
    // On an inactive node both calls are ignored and leave no start on record.
    s->play();
    s->playOneShot(blip);
    EXPECT_TRUE(audio().startsSince(mark).empty());

    s->node().setActive(true);  // plays on becoming active again
    EXPECT_TRUE(s->isPlaying());
    // Disabling the component is enough to silence it, even while its node stays active.
    s->setEnabled(false);
    EXPECT_FALSE(audio().isPlaying("second"));
}

TEST_F(AudioSourceTest, SceneSoundsEndWithTheirNodesAndKeptMusicPlaysOn) {
    Clip music = clip("music", 30);
    load([&](Engine& e) {
        auto* m = e.createNode("Music")->add<AudioSource>();
        m->setClip(music);
        m->setLoop(true);
        m->setPlayOnAwake(true);
        // Carries the node over to the next scene. Hum loops just the same but isn't kept, so it
        // shows that looping alone doesn't save a sound.
        e.keepAlive(&m->node());
        auto* hum = e.createNode("Hum")->add<AudioSource>();
        hum->setClip(second);
        hum->setLoop(true);
        hum->setPlayOnAwake(true);
        auto* crash = e.createNode("Crash")->add<AudioSource>();
        crash->setClip(half);
        crash->setPlayOnAwake(true);
    });
    EXPECT_TRUE(audio().isPlaying("music"));
    EXPECT_TRUE(audio().isPlaying("second"));
    EXPECT_TRUE(audio().isPlaying("half"));

    engine.destroy(engine.find("Crash"));
    EXPECT_TRUE(audio().isPlaying("half"));  // until the node is freed at the end of the frame
    frames(1);
    EXPECT_FALSE(audio().isPlaying("half"));

    // Marked before the load, so a restart of the kept music would be noticed; it has to play on
    // without a new start.
    const uint64_t mark = audio().mark();
    load([](Engine& e) { e.createNode("Quiet"); });
    frames(1);
    EXPECT_TRUE(audio().isPlaying("music"));
    EXPECT_FALSE(audio().isPlaying("second"));
    EXPECT_TRUE(audio().startsSince(mark).empty());
}

TEST_F(AudioSourceTest, CopiesOfAPlayingSourceStartSilent) {
    AudioSource* s = source(second, "Bleat");
    s->setVolume(0.3f);
    s->play();
    // The copy takes over the clip and the volume but not the running voice.
    Node* copy = engine.instantiate(s->node());
    auto* c = copy->get<AudioSource>();
    EXPECT_FALSE(c->isPlaying());
    EXPECT_EQ(c->clip(), second);
    EXPECT_EQ(c->volume(), 0.3f);
    c->play();
    // Original and copy have separate voices, so stopping one leaves the other playing.
    s->stop();
    EXPECT_TRUE(c->isPlaying());
}

}  // namespace
}  // namespace eng::test
