/*
 * Replaces the mixer with a recorder and compares the exact calls that sources and the audio
 * system make on it. The recorder and the fixture share one list of lines; a test acts on an
 * AudioSource, then takes the lines with told(), which empties the list for the next step. One
 * test sets the output before anything plays, the other only after voices have started and been
 * paused.
 */
#include "platform/audio/audio_output.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "tests/audio/audio_fixture.h"

namespace eng::test {
namespace {

using Calls = std::shared_ptr<std::vector<std::string>>;

// Writes down what the mixer is told, one line a call. The lines are shared because the engine, which owns
// the output, outlives the test's own members.
class RecordingOutput : public AudioOutput {
public:
    explicit RecordingOutput(Calls calls) : calls_(std::move(calls)) {}
    void start(VoiceId v, const ClipData& clip, bool loop, float volume) override {
        say("start", v, clip.name + (loop ? " loop " : " once ") + num(volume));
    }
    void stop(VoiceId v) override { say("stop", v); }
    void pause(VoiceId v) override { say("pause", v); }
    void resume(VoiceId v) override { say("resume", v); }
    void setVolume(VoiceId v, float volume) override { say("volume", v, num(volume)); }
    void setMasterVolume(float volume) override { calls_->push_back("master " + num(volume)); }

private:
    // A stream prints 0.8f as "0.8", where std::to_string would give "0.800000"; the expected
    // lines rely on the short form.
    static std::string num(float f) {
        std::ostringstream s;
        s << f;
        return s.str();
    }
    void say(const char* what, VoiceId v, const std::string& rest = "") {
        calls_->push_back(std::string(what) + ' ' + std::to_string(v) + (rest.empty() ? "" : " " + rest));
    }
    Calls calls_;
};

class AudioOutputTest : public AudioFixture {
protected:
    // The calls since the last look.
    std::vector<std::string> told() { return std::exchange(*calls, {}); }

    Calls calls = std::make_shared<std::vector<std::string>>();
    Clip song = clip("song", 2.0);
    Clip ping = clip("ping", 0.25);
};

TEST_F(AudioOutputTest, SourcesDriveTheMixer) {
    audio().setOutput(std::make_unique<RecordingOutput>(calls));
    EXPECT_EQ(told(), std::vector<std::string>{"master 1"});

    auto* s = engine.createNode("Radio")->add<AudioSource>();
    s->setClip(song);
    s->setVolume(0.8f);
    s->play();
    s->setVolume(0.4f);
    s->setMute(true);
    // The one-shot starts at 0 because the source is muted, but its own 0.5 is kept: unmuting
    // brings it to 0.4 * 0.5 = 0.2.
    s->playOneShot(ping, 0.5f);
    s->setMute(false);
    EXPECT_EQ(told(), (std::vector<std::string>{"start 1 song once 0.8", "volume 1 0.4", "volume 1 0",
                                                "start 2 ping once 0", "volume 1 0.4", "volume 2 0.2"}));

    s->pause();
    s->unPause();
    // The master volume is passed on separately; no voice's own volume changes with it.
    audio().setMasterVolume(0);
    seconds(0.25);  // the one-shot ends by itself
    EXPECT_EQ(told(),
              (std::vector<std::string>{"pause 1", "pause 2", "resume 1", "resume 2", "master 0", "stop 2"}));

    s->setLoop(true);
    // The old voice is stopped first. The new one is 3, since the one-shot had 2.
    s->play();  // a new voice: ids are never reused
    s->node().setActive(false);
    EXPECT_EQ(told(), (std::vector<std::string>{"stop 1", "start 3 song loop 0.4", "stop 3"}));
}

TEST_F(AudioOutputTest, AnOutputSetLateTakesOverWhatPlays) {
    auto* s = engine.createNode("Radio")->add<AudioSource>();
    s->setClip(song);
    s->setLoop(true);
    s->play();
    s->playOneShot(ping);
    s->pause();
    audio().setMasterVolume(0);
    // Both voices are paused, so a second goes by without ending the ping, which is only 0.25 s
    // long.
    seconds(1);
    audio().setOutput(std::make_unique<RecordingOutput>(calls));
    // The new output hears the master volume first, then for each voice a start followed by its
    // pause. The voices report volume 1 although the master is 0.
    EXPECT_EQ(told(), (std::vector<std::string>{"master 0", "start 1 song loop 1", "pause 1",
                                                "start 2 ping once 1", "pause 2"}));
    // The state kept without an output is the one the output now follows.
    s->unPause();
    // The ping still has its full 0.25 s to run, as it was paused before any frame had passed.
    seconds(0.25);
    EXPECT_EQ(told(), (std::vector<std::string>{"resume 1", "resume 2", "stop 2"}));
}

}  // namespace
}  // namespace eng::test
