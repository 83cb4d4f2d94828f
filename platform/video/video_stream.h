#pragma once
// A video decoded ahead on a thread of its own: the file is opened there, a few pictures are kept ready,
// and the first audio track goes into a sample stream for the mixer. The thread that plays it asks for the
// picture due at a time; nothing it does waits on the decoder. Where there are no threads (a page without
// cross-origin isolation) the same pictures are decoded in line instead, as they fall due. The pictures kept
// ahead, and the buffers of pictures let go, are bounded by a budget in bytes.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/sample_stream.h"
#include "platform/video/video_decoder.h"

namespace eng {

class VideoStream {
public:
    enum class State { Opening, Ready, Failed };
    static constexpr size_t kAhead = 4;  // pictures decoded ahead of the one shown, at most
    // Pictures ahead at least, whatever their size: the sound track is decoded with them, and two pictures
    // (67 ms at 30 a second) keep it ahead of the mixer, which takes 23 ms at a time.
    static constexpr size_t kMinAhead = 2;
    // Bytes of decoded pictures a stream keeps ahead of the one shown: four of a 640x360 menu video (0.3 MiB
    // each), three of 1280x720 (1.3 MiB), two of 1920x1080 (3 MiB).
    static constexpr size_t kDefaultBudget = size_t(4) << 20;

    // On a thread of the stream's own, ahead; or in line, by the calls that ask for pictures: the file is
    // opened by the constructor, and each call decodes up to the picture due (at most kAhead + 1 pictures, so
    // a slow machine lets the video fall behind rather than hold up the frame).
    enum class Decoding { OnThread, InLine };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    static constexpr Decoding kDecoding = Decoding::InLine;
#else
    static constexpr Decoding kDecoding = Decoding::OnThread;
#endif

    // `sound` receives the first audio track while its `listened` flag is set; it may be null.
    VideoStream(std::string path, bool looping, std::shared_ptr<SampleStream> sound,
                Decoding decoding = kDecoding, size_t budgetBytes = kDefaultBudget);
    ~VideoStream();
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;

    State state() const { return state_.load(); }
    // Valid once the state is no longer Opening.
    const std::string& error() const { return error_; }
    const VideoInfo& info() const { return info_; }

    // The newest picture due at `time` (seconds since play began, loops counted on), or the one shown
    // before when none is ready yet; null before the first. Pictures that went by unseen are dropped.
    std::shared_ptr<const VideoFrame> frameAt(double time);
    // For scripted runs, which make frames faster than real time: waits until the picture due at `time` is
    // decoded (or the video ended or failed), at most `timeout` seconds.
    void waitFor(double time, double timeout);
    void setLooping(bool looping) { looping_ = looping; }
    bool ended() const;
    // Pictures decoded and waiting to be shown, at most `ahead()`: what the budget allows for pictures of
    // this video's size, between kMinAhead and kAhead. Known once the file is open.
    size_t ready() const;
    size_t ahead() const { return ahead_.load(); }

private:
    // Plane buffers of pictures let go, kept for the next ones: a fresh buffer for every picture would be
    // zeroed page by page and handed back to the system 30 times a second.
    struct SparePixels {
        std::mutex mutex;
        std::vector<std::vector<uint8_t>> buffers;
        size_t keep = kAhead + 2;  // the pictures ahead, the one shown and the one being decoded
    };

    // The decoder's side, on the stream's thread or in line.
    bool open();
    void run();
    // Decodes the next picture into the queue, going round again at the end of a looping file. False at the
    // end, or once the stream is stopped.
    bool decodeOne();
    // In line: decodes until the picture due at `time` is current and the next one is in the queue, the file
    // ends or `limit` pictures are made.
    void decodeDue(double time, size_t limit);
    // Moves the pictures due at `time` from the queue to the current one; true when any was. Holds the lock.
    bool takeDue(double time);
    // In line, sound that did not fit the queue while paused waits here, and no picture is decoded meanwhile.
    void flushSound();
    // A picture to decode into, with a spare buffer when there is one; its buffer comes back when the last
    // holder lets it go, even after the stream is gone.
    std::shared_ptr<VideoFrame> newFrame();
    bool push(std::shared_ptr<VideoFrame> frame);
    void pushSound(const std::vector<int16_t>& samples);

    const std::string path_;
    std::atomic<bool> looping_;
    std::shared_ptr<SampleStream> sound_;
    const Decoding decoding_;
    const size_t budget_;
    std::atomic<size_t> ahead_{kAhead};
    const uint64_t id_;
    std::shared_ptr<SparePixels> spares_ = std::make_shared<SparePixels>();
    std::atomic<State> state_{State::Opening};
    std::string error_;  // written by the thread before the state leaves Opening
    VideoInfo info_;     // likewise

    // The decoder's own, touched by one thread at a time: the stream's, or the caller's in line.
    std::unique_ptr<VideoDecoder> decoder_;
    double offset_ = 0, last_ = -1;  // where this round of a loop starts; the latest picture's time
    bool anyThisLoop_ = false;
    uint64_t made_ = 0;
    std::vector<int16_t> samples_, unsent_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<VideoFrame>> ready_;
    std::shared_ptr<const VideoFrame> current_;
    bool ended_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace eng
