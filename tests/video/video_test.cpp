// Video files decoded headless, and the player that shows them: the committed clip is 64x48 at 10 frames a
// second for one second, four coloured quadrants for half a second and plain yellow after, with a 440 Hz
// tone (tools/make-test-video makes it).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/sample_stream.h"
#include "platform/core/assets.h"
#include "platform/ui/builders.h"
#include "platform/ui/image.h"
#include "platform/video/video_codecs.h"
#include "platform/video/video_decoder.h"
#include "platform/video/video_player.h"
#include "platform/video/video_stream.h"
#include "tests/audio/audio_fixture.h"

namespace eng::test {
namespace {

const std::string kClip = "tests/video/quadrants.webm";

struct Rgb {
    int r, g, b;
};
Rgb rgb(uint32_t p) { return {int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)}; }

// Lossy coding moves colours a little; a wrong channel order or plane moves them all the way.
void expectColour(const VideoFrame& f, int x, int y, Rgb want, const char* where) {
    Rgb got = rgb(f.at(x, y));
    EXPECT_NEAR(got.r, want.r, 24) << where;
    EXPECT_NEAR(got.g, want.g, 24) << where;
    EXPECT_NEAR(got.b, want.b, 24) << where;
}

void expectQuadrants(const VideoFrame& f) {
    ASSERT_EQ(f.width, 64);
    ASSERT_EQ(f.height, 48);
    ASSERT_EQ(f.planes.size(), 64u * 48u * 3 / 2) << "4:2:0 planes, packed";
    expectColour(f, 16, 12, {255, 0, 0}, "top left red");
    expectColour(f, 48, 12, {0, 255, 0}, "top right green");
    expectColour(f, 16, 36, {0, 0, 255}, "bottom left blue");
    expectColour(f, 48, 36, {255, 255, 255}, "bottom right white");
    EXPECT_EQ(f.at(0, 0) >> 24, 0xffu) << "opaque";
}

bool yellow(const VideoFrame& f) {
    Rgb c = rgb(f.at(32, 24));
    return c.r > 230 && c.g > 230 && c.b < 30;
}

TEST(VideoDecoder, DecodesTheCommittedClip) {
    VideoDecoder d;
    std::string error;
    ASSERT_TRUE(d.open(assetPath(kClip).string(), error)) << error;
    EXPECT_EQ(d.info().width, 64);
    EXPECT_EQ(d.info().height, 48);
    EXPECT_NEAR(d.info().frameRate, 10, 1e-6);
    EXPECT_NEAR(d.info().duration, 1.0, 1e-3);
    EXPECT_TRUE(d.info().hasAudio);

    std::vector<VideoFrame> frames;
    std::vector<int16_t> sound;
    VideoFrame f;
    while (d.next(f, &sound)) frames.push_back(f);
    ASSERT_EQ(frames.size(), 10u);
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_NEAR(frames[i].time, 0.1 * double(i), 1e-3) << i;
    expectQuadrants(frames[0]);
    EXPECT_FALSE(yellow(frames[4]));
    EXPECT_TRUE(yellow(frames[5]));
    EXPECT_TRUE(yellow(frames[9]));

    // One second of stereo at 44.1 kHz, and a tone, not silence.
    EXPECT_NEAR(double(sound.size()) / 2, 44100, 1500);
    const int16_t peak = *std::max_element(sound.begin(), sound.end());
    EXPECT_GT(peak, 3000);

    // Round again, as a loop does; sound is not asked for this time.
    ASSERT_TRUE(d.rewind());
    ASSERT_TRUE(d.next(f));
    EXPECT_NEAR(f.time, 0, 1e-3);
    expectQuadrants(f);
    int rest = 0;
    while (d.next(f)) ++rest;
    EXPECT_EQ(rest, 9);
}

// Bad files fail to open with one line of reason, or (cut short) give what they hold; none crashes.
TEST(VideoDecoder, BadFilesFailOrEndEarly) {
    const auto dir = std::filesystem::temp_directory_path() / ("mg-video-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ifstream in(assetPath(kClip), std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), {});
    auto write = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    };
    std::string scrambled = whole;
    for (size_t i = 400; i < scrambled.size(); i += 7) scrambled[i] = char(scrambled[i] ^ 0x5a);

    struct Case {
        std::string path;
        bool opens;
    } cases[] = {
        {(dir / "missing.webm").string(), false},
        {write("empty.webm", ""), false},
        {write("text.webm", "not a video at all\n"), false},
        {write("header.webm", whole.substr(0, 120)), false},
        {write("half.webm", whole.substr(0, whole.size() / 2)), true},
        {write("scrambled.webm", scrambled), true},
    };
    for (const Case& c : cases) {
        VideoDecoder d;
        std::string error;
        const bool opened = d.open(c.path, error);
        if (!c.opens) {
            EXPECT_FALSE(opened) << c.path;
            EXPECT_FALSE(error.empty()) << c.path;
            EXPECT_EQ(error.find('\n'), std::string::npos) << c.path;
            continue;
        }
        if (!opened) continue;  // a damaged header may be noticed at once; that is as good
        VideoFrame f;
        std::vector<int16_t> sound;
        int n = 0;
        while (d.next(f, &sound) && n < 100) ++n;
        EXPECT_LT(n, 100) << c.path;
    }
    std::filesystem::remove_all(dir);
}

// The decoders are loaded when the first video opens; a module that cannot be loaded says why in one line
// (the window's smoke test plays a program without its module).
TEST(VideoCodecs, AModuleThatCannotBeLoadedSaysWhyInOneLine) {
    const auto dir = std::filesystem::temp_directory_path() / ("mg-codecs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "not-a-module.so") << "not a shared object\n";
    for (const auto& module : {dir / "missing.so", dir / "not-a-module.so"}) {
        std::string error;
        EXPECT_EQ(loadVideoCodecs(module, error), nullptr) << module;
        EXPECT_NE(error.find(module.filename().string()), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
    std::filesystem::remove_all(dir);
    std::string error;
    EXPECT_NE(videoCodecs(error), nullptr) << "this build's own decoders: " << error;
}

// What a stream shows and plays when asked at display frames of 1/60 s, as the player asks; on a thread
// the caller waits for each picture, as scripted runs do, so that both ways are compared picture by picture.
struct Watched {
    std::vector<std::pair<uint64_t, double>> pictures;  // number and time of the picture shown at each frame
    size_t heard = 0;                                   // sound frames that reached the queue
};
Watched watch(VideoStream::Decoding how, bool looping, int frames) {
    auto sound = std::make_shared<SampleStream>();
    sound->listened = true;
    VideoStream s(assetPath(kClip).string(), looping, sound, how);
    Watched w;
    std::vector<int16_t> drained(8192 * SampleStream::kChannels);
    for (int i = 0; i <= frames; ++i) {
        const double t = i / 60.0;
        if (how == VideoStream::Decoding::OnThread) s.waitFor(t, 5.0);
        auto f = s.frameAt(t);
        w.pictures.emplace_back(f ? f->number : 0, f ? f->time : -1);
        while (size_t n = sound->read(drained.data(), 8192)) w.heard += n;
    }
    return w;
}

TEST(VideoStream, DecodedInLineShowsAndPlaysWhatTheThreadDoes) {
    for (bool looping : {false, true}) {
        SCOPED_TRACE(looping ? "looping" : "once");
        const Watched thread = watch(VideoStream::Decoding::OnThread, looping, 150);
        const Watched inLine = watch(VideoStream::Decoding::InLine, looping, 150);
        EXPECT_EQ(inLine.pictures, thread.pictures);
        EXPECT_EQ(inLine.pictures.front().first, 1u) << "the first picture at once";
        if (!looping) {
            EXPECT_EQ(inLine.heard, thread.heard) << "all of the sound, once";
            EXPECT_NEAR(double(inLine.heard), SampleStream::kRate, SampleStream::kRate * 0.05);
        }
    }
}

TEST(VideoStream, InLineAPausedTrackKeepsTheSoundThatDoesNotFitAndTheFileFailsAtOnce) {
    // Room for two of the clip's pictures' sound: by 0.2 s three are decoded.
    auto sound = std::make_shared<SampleStream>(9000);
    sound->listened = true;
    sound->paused = true;
    VideoStream s(assetPath(kClip).string(), false, sound, VideoStream::Decoding::InLine);
    ASSERT_EQ(s.state(), VideoStream::State::Ready);
    std::vector<int16_t> drained(4096 * SampleStream::kChannels);
    size_t heard = 0;
    for (int i = 0; i < 20; ++i) s.frameAt(0.2);  // paused: the same time again and again
    sound->paused = false;
    const auto drain = [&] {
        while (size_t n = sound->read(drained.data(), 4096)) heard += n;
    };
    for (int i = 0; i <= 90; ++i) {
        drain();  // the mixer takes sound all the time, not only between frames
        s.frameAt(i / 60.0);
        drain();
    }
    EXPECT_TRUE(s.ended());
    EXPECT_NEAR(double(heard), SampleStream::kRate, SampleStream::kRate * 0.05)
        << "nothing lost while paused";

    VideoStream missing("no/such/video.webm", false, nullptr, VideoStream::Decoding::InLine);
    EXPECT_EQ(missing.state(), VideoStream::State::Failed);
    EXPECT_FALSE(missing.error().empty());
    EXPECT_EQ(missing.frameAt(0), nullptr);
}

// The pictures a stream decodes ahead fit its budget, but never fewer than the sound needs nor more than the
// most: the clip's pictures are 64x48, 4.5 KiB each as they are kept.
TEST(VideoStream, DecodesAheadWhatItsBudgetHolds) {
    constexpr size_t kPicture = 64 * 48 * 3 / 2;
    const struct {
        size_t budget, ahead;
    } cases[] = {{0, VideoStream::kMinAhead},
                 {3 * kPicture + kPicture / 2, 3},
                 {size_t(1) << 20, VideoStream::kAhead}};
    for (const auto& c : cases) {
        VideoStream s(assetPath(kClip).string(), false, nullptr, VideoStream::Decoding::OnThread, c.budget);
        s.waitFor(0, 5.0);
        for (int i = 0; i < 500 && s.ready() < c.ahead; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // room for one too many, were it made
        EXPECT_EQ(s.ahead(), c.ahead) << c.budget;
        EXPECT_EQ(s.ready(), c.ahead) << c.budget;
        // Taking the pictures frees their places: the rest of the clip still comes, in order.
        uint64_t last = 0;
        for (int i = 0; i <= 60; ++i) {
            s.waitFor(i / 60.0, 5.0);
            if (auto f = s.frameAt(i / 60.0)) {
                EXPECT_GE(f->number, last) << c.budget;
                last = f->number;
            }
        }
        EXPECT_EQ(last, 10u) << c.budget;
    }
}

class VideoPlay : public AudioFixture {
protected:
    // A player on a UI image whose still picture is "still.svg".
    VideoPlayer* player(const std::string& clip, bool looping, bool decoding = true) {
        engine.system<Videos>().setDecoding(decoding);
        engine.system<Videos>().setWaitForPictures(true);
        VideoPlayer* vid = nullptr;
        load([&](Engine& e) {
            Node* canvas = ui::makeCanvas(e, "Canvas");
            ui::Image* img = ui::makeImage(e, canvas, "Screen", ui::at(0, 0, 640, 480), "still.svg");
            vid = img->node().add<VideoPlayer>();
            vid->clip = clip;
            vid->looping = looping;
            vid->length = 5;
        });
        return vid;
    }
};

TEST_F(VideoPlay, ShowsThePictureDueAndLoops) {
    VideoPlayer* vid = player(kClip, true);
    Videos& videos = engine.system<Videos>();
    EXPECT_FLOAT_EQ(vid->length, 1.0f) << "the file's length replaces the field's";
    frames(1);
    ASSERT_TRUE(vid->picture());
    expectQuadrants(*vid->picture());
    EXPECT_EQ(videos.pictureOn(vid->node()), vid->picture());
    EXPECT_TRUE(videos.showing());
    seconds(0.6);
    ASSERT_TRUE(vid->picture());
    EXPECT_TRUE(yellow(*vid->picture()));
    seconds(0.6);  // 73 frames in: the second round's quadrants
    EXPECT_NEAR(vid->time(), 73.0 / 60 - 1, 1e-6);
    ASSERT_TRUE(vid->picture());
    expectQuadrants(*vid->picture());
    EXPECT_TRUE(vid->isPlaying());

    vid->pause();
    const auto held = vid->picture();
    seconds(0.5);
    EXPECT_EQ(vid->picture(), held) << "a paused video holds its picture";
    vid->node().setActive(false);
    EXPECT_FALSE(vid->picture());
    frames(1);
    EXPECT_FALSE(videos.showing());
    EXPECT_TRUE(engine.log().lines().empty());
}

// A menu left and entered again plays from its first picture, as the first time.
TEST_F(VideoPlay, AMenuEnteredAgainPlaysAsTheFirstTime) {
    for (int visit = 0; visit < 2; ++visit) {
        VideoPlayer* vid = player(kClip, true);
        frames(1);
        ASSERT_TRUE(vid->picture()) << visit;
        expectQuadrants(*vid->picture());
        seconds(0.6);
        ASSERT_TRUE(vid->picture()) << visit;
        EXPECT_TRUE(yellow(*vid->picture())) << visit;
        load([](Engine& e) { ui::makeCanvas(e, "Elsewhere"); });
        frames(2);
        EXPECT_FALSE(engine.system<Videos>().showing()) << visit;
    }
    EXPECT_TRUE(engine.log().lines().empty());
}

TEST_F(VideoPlay, EndsOnItsLastPictureWithoutLooping) {
    VideoPlayer* vid = player(kClip, false);
    seconds(1.1);
    EXPECT_FALSE(vid->isPlaying());
    ASSERT_TRUE(vid->picture());
    EXPECT_TRUE(yellow(*vid->picture()));
    vid->play();  // from the start again
    frames(1);
    ASSERT_TRUE(vid->picture());
    expectQuadrants(*vid->picture());
    vid->stop();
    EXPECT_FALSE(vid->picture());
}

TEST_F(VideoPlay, HeadlessWithoutDecodingKeepsTheClockAlone) {
    VideoPlayer* vid = player(kClip, false, false);
    EXPECT_FLOAT_EQ(vid->length, 1.0f);
    seconds(0.5);
    EXPECT_TRUE(vid->isPlaying());
    EXPECT_FALSE(vid->picture());
    EXPECT_FALSE(engine.system<Videos>().showing());
    seconds(0.6);
    EXPECT_FALSE(vid->isPlaying());
}

// A missing or damaged file: one log line for the run, the still picture stays, the clock runs for `length`.
TEST_F(VideoPlay, BadFilesLeaveTheStillPictureWithOneLogLine) {
    const auto dir = std::filesystem::temp_directory_path() / ("mg-video-play-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "garbage.webm") << "garbage";
    for (const std::string& clip :
         {std::string("tests/video/nothing-here.webm"), (dir / "garbage.webm").string()}) {
        engine.log().clear();
        VideoPlayer* vid = player(clip, false);
        EXPECT_TRUE(vid->failed()) << clip;
        seconds(1);
        vid->stop();
        vid->play();
        seconds(1);
        EXPECT_FALSE(vid->picture()) << clip;
        EXPECT_FALSE(engine.system<Videos>().showing()) << clip;
        EXPECT_EQ(vid->node().get<ui::Image>()->picture, "still.svg");
        EXPECT_TRUE(vid->isPlaying()) << "runs for the length it was given";
        seconds(4.1);
        EXPECT_FALSE(vid->isPlaying()) << clip;
        ASSERT_EQ(engine.log().lines().size(), 1u) << clip;
        EXPECT_NE(engine.log().lines()[0].find(clip), std::string::npos) << engine.log().lines()[0];
    }
    std::filesystem::remove_all(dir);
}

// An output standing in for the mixer: it takes the streams it is given and drains them on request.
class StreamOutput : public AudioOutput {
public:
    void start(VoiceId, const ClipData&, bool, float) override {}
    void stop(VoiceId) override {}
    void pause(VoiceId) override {}
    void resume(VoiceId) override {}
    void setVolume(VoiceId, float) override {}
    void setMasterVolume(float) override {}
    void addStream(std::shared_ptr<SampleStream> s) override {
        s->listened = true;
        streams.push_back(std::move(s));
    }
    void removeStream(SampleStream* s) override {
        s->listened = false;
        std::erase_if(streams, [&](auto& p) { return p.get() == s; });
    }
    std::vector<std::shared_ptr<SampleStream>> streams;
};

TEST_F(VideoPlay, SoundTrackGoesToTheOutputWithItsMute) {
    VideoPlayer* vid = player(kClip, true);
    vid->setDirectAudioMute(0, true);
    frames(1);
    // The mixer opens after the first frame is drawn; the playing video's track joins it then.
    auto out = std::make_unique<StreamOutput>();
    StreamOutput* output = out.get();
    audio().setOutput(std::move(out));
    ASSERT_EQ(output->streams.size(), 1u);
    // Held here too, so that it can still be looked at once the output has let go of it.
    const std::shared_ptr<SampleStream> held = output->streams[0];
    SampleStream& s = *held;
    EXPECT_TRUE(s.muted);
    vid->setDirectAudioMute(0, false);
    EXPECT_FALSE(s.muted);
    // Sound arrives as the decoder goes on; a tone is not silence.
    std::vector<int16_t> got(2048 * 2);
    size_t n = 0;
    int peak = 0;
    for (int i = 0; i < 300 && n < 2048; ++i) {
        seconds(0.1);
        n += s.read(got.data() + n * 2, 2048 - n);
    }
    for (size_t i = 0; i < n * 2; ++i) peak = std::max(peak, std::abs(int(got[i])));
    EXPECT_EQ(n, 2048u);
    EXPECT_GT(peak, 1000);
    vid->pause();
    EXPECT_TRUE(s.paused);
    vid->stop();
    EXPECT_TRUE(output->streams.empty());
    EXPECT_FALSE(s.listened);
}

}  // namespace
}  // namespace eng::test
