#pragma once
// A video played into the UI element that carries it. The player keeps the video's clock in real time (as
// sound does) and, where the front end decodes (the window; tests may ask for it too), shows the picture due
// in place of the element's own still picture and sends the first audio track to the mixer. Without decoding
// (headless play) it is the same clock with no pictures. A missing or damaged file writes one log line and
// leaves the still picture; the clock still runs for `length`. Audio tracks can be muted one by one, as the
// sound buttons do.

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/system.h"
#include "platform/video/video_frame.h"

namespace eng {

class Engine;
class SampleStream;
class VideoStream;

class VideoPlayer : public ComponentOf<VideoPlayer> {
public:
    VideoPlayer();
    // A copy has the settings but is not playing.
    VideoPlayer(const VideoPlayer& o);
    ~VideoPlayer() override;

    static void describe(Describe<VideoPlayer>& d);

    std::string clip;    // the video file, relative to the asset root ("games/x/video/menu.webm")
    std::string poster;  // the still picture, for an element that has no picture of its own
    float length = 0;    // seconds; the file's own length replaces it once the file has been read
    bool looping = false;
    bool playOnAwake = true;

    void play();
    void stop();
    void pause();
    bool isPlaying() const { return playing_ && !paused_; }
    // Real seconds into the video (within the current round when it loops).
    double time() const { return time_; }

    void setDirectAudioMute(int track, bool mute);
    bool audioMuted(int track = 0) const;

    // The picture shown now; null while there is none (not decoding, not decoded yet, stopped, or the file
    // failed), and the element then shows its still picture. A video that ended keeps its last picture.
    const std::shared_ptr<const VideoFrame>& picture() const { return picture_; }
    // The file could not be played (missing or damaged).
    bool failed() const { return failed_; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class Videos;
    void advance(double realDt, uint64_t frame);
    void release();

    bool playing_ = false;
    bool paused_ = false;
    bool failed_ = false;
    double time_ = 0;
    double played_ = 0;  // real seconds since play began, rounds of a loop included
    uint64_t startFrame_ = 0;
    std::vector<bool> muted_;
    std::unique_ptr<VideoStream> stream_;
    std::shared_ptr<SampleStream> sound_;
    std::shared_ptr<const VideoFrame> picture_;
};

// Runs the video players' clocks at the end of each frame, by the frame's real seconds, and, when decoding
// is on, feeds each playing one its pictures and sound. A frame in which no player plays or shows a picture
// costs nothing here.
class Videos : public System {
public:
    explicit Videos(Engine& engine) : engine_(engine) {}
    ~Videos() override;

    void add(VideoPlayer& player);
    void endFrame(double realDt) override;

    // The window front end decodes; headless play keeps the clock alone unless asked.
    void setDecoding(bool on) { decoding_ = on; }
    bool decoding() const { return decoding_; }
    // Scripted runs make frames faster than real time; with this on, each frame waits (a second at most)
    // for the pictures it is due to show, so what it draws does not depend on the machine's speed.
    void setWaitForPictures(bool on) { waitForPictures_ = on; }

    // Some player shows a picture now: only then need the drawing look for one.
    bool showing() const { return showing_; }
    // The picture the player on this node shows, or null.
    std::shared_ptr<const VideoFrame> pictureOn(const Node& node) const;
    // Some player plays now (its clock runs).
    bool playing() const;
    // A still screen: a playing video needs every frame.
    double stillFor() const override { return playing() ? 0 : std::numeric_limits<double>::infinity(); }

private:
    friend class VideoPlayer;
    // Reads the file's header once per run; false (after one log line, once per file) when it cannot play.
    bool probe(VideoPlayer& player);
    void attach(VideoPlayer& player);

    Engine& engine_;
    std::vector<Ref<VideoPlayer>> players_;
    struct Probe {
        bool ok = false;
        double duration = 0;
    };
    std::map<std::string, Probe> probes_;
    bool decoding_ = false;
    bool waitForPictures_ = false;
    bool showing_ = false;
};

}  // namespace eng
