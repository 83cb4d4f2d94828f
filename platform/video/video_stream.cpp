#include "platform/video/video_stream.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

namespace eng {

namespace {
std::atomic<uint64_t> nextStreamId{1};
// A picture counts as due this close before its time, so rounding never holds one back a frame.
constexpr double kSlack = 1e-6;
}  // namespace

VideoStream::VideoStream(std::string path, bool looping, std::shared_ptr<SampleStream> sound,
                         Decoding decoding, size_t budgetBytes)
    : path_(std::move(path)),
      looping_(looping),
      sound_(std::move(sound)),
      decoding_(decoding),
      budget_(budgetBytes),
      id_(nextStreamId++) {
    if (decoding_ == Decoding::InLine) {
        open();
    } else {
        thread_ = std::thread([this] { run(); });
    }
}

VideoStream::~VideoStream() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

bool VideoStream::open() {
    decoder_ = std::make_unique<VideoDecoder>();
    std::string error;
    // One thread is enough: a menu-sized VP9 picture takes a few milliseconds, and this thread is not the
    // frame's. (The decoder's frame threads would also add a picture of delay and memory for each.)
    const bool opened = decoder_->open(path_, error, 1);
    std::lock_guard lock(mutex_);
    if (opened) {
        info_ = decoder_->info();
        VideoFrame sized;  // 4:2:0, as the menu videos are; 4:4:4 would be twice the bytes
        sized.width = info_.width;
        sized.height = info_.height;
        const size_t bytes = sized.planeBytes();
        ahead_ = std::clamp(bytes > 0 ? budget_ / bytes : kAhead, kMinAhead, kAhead);
        {
            std::lock_guard spares(spares_->mutex);
            spares_->keep = ahead_ + 2;
        }
        state_ = State::Ready;
    } else {
        error_ = error;
        state_ = State::Failed;
        decoder_.reset();
    }
    changed_.notify_all();
    return opened;
}

void VideoStream::run() {
    if (open())
        while (decodeOne()) {
        }
    // Ended or failed: the stream waits to be stopped.
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stop_; });
}

bool VideoStream::decodeOne() {
    const double step = info_.frameRate > 0 ? 1 / info_.frameRate : 0;
    while (true) {
        {
            std::lock_guard lock(mutex_);
            if (stop_) return false;
        }
        std::shared_ptr<VideoFrame> frame = newFrame();
        samples_.clear();
        const bool listened = sound_ && sound_->listened.load();
        const bool got = decoder_->next(*frame, listened ? &samples_ : nullptr);
        if (!samples_.empty()) pushSound(samples_);
        if (got) {
            frame->time += offset_;
            frame->source = id_;
            frame->number = ++made_;
            last_ = std::max(last_, frame->time);
            anyThisLoop_ = true;
            return push(std::move(frame));
        }
        // The end of the file: round again, or stop here.
        if (looping_ && anyThisLoop_ && decoder_->rewind()) {
            const double length = info_.duration > 0 ? info_.duration : last_ - offset_ + step;
            offset_ += std::max(length, last_ - offset_ + step * 0.5);
            anyThisLoop_ = false;
            continue;
        }
        std::lock_guard lock(mutex_);
        ended_ = true;
        changed_.notify_all();
        return false;
    }
}

void VideoStream::decodeDue(double time, size_t limit) {
    if (state_.load() != State::Ready) return;
    flushSound();
    for (size_t made = 0; made < limit; ++made) {
        {
            std::lock_guard lock(mutex_);
            if (ended_ || !unsent_.empty()) return;
            takeDue(time);
            if (!ready_.empty()) return;  // the next picture is later: the one due is current
        }
        if (!decodeOne()) return;
    }
}

void VideoStream::flushSound() {
    if (unsent_.empty()) return;
    if (!sound_->listened.load()) {
        unsent_.clear();
        return;
    }
    const size_t done = sound_->write(unsent_.data(), unsent_.size() / SampleStream::kChannels);
    // As on the thread: playing, what does not fit is let go; paused, it waits with the pictures.
    if (!sound_->paused.load()) {
        unsent_.clear();
        return;
    }
    unsent_.erase(unsent_.begin(), unsent_.begin() + long(done * SampleStream::kChannels));
}

std::shared_ptr<VideoFrame> VideoStream::newFrame() {
    auto frame = std::make_unique<VideoFrame>();
    {
        std::lock_guard lock(spares_->mutex);
        if (!spares_->buffers.empty()) {
            frame->planes = std::move(spares_->buffers.back());
            spares_->buffers.pop_back();
        }
    }
    return std::shared_ptr<VideoFrame>(frame.release(), [spares = spares_](VideoFrame* done) {
        {
            std::lock_guard lock(spares->mutex);
            if (spares->buffers.size() < spares->keep) spares->buffers.push_back(std::move(done->planes));
        }
        delete done;
    });
}

bool VideoStream::push(std::shared_ptr<VideoFrame> frame) {
    std::unique_lock lock(mutex_);
    // In line the caller decodes only what is due, so the queue never fills.
    if (decoding_ == Decoding::OnThread)
        changed_.wait(lock, [&] { return stop_ || ready_.size() < ahead_.load(); });
    if (stop_) return false;
    ready_.push_back(std::move(frame));
    changed_.notify_all();
    return true;
}

void VideoStream::pushSound(const std::vector<int16_t>& samples) {
    if (decoding_ == Decoding::InLine) {
        unsent_.insert(unsent_.end(), samples.begin(), samples.end());
        flushSound();
        return;
    }
    size_t done = 0;
    const size_t frames = samples.size() / SampleStream::kChannels;
    while (true) {
        done += sound_->write(samples.data() + done * SampleStream::kChannels, frames - done);
        if (done >= frames || !sound_->listened.load()) return;
        // Playing, the queue is never two seconds ahead: the pictures are at most kAhead ahead. So a full one
        // means the mixer is not keeping up, and the pictures go on without the rest of this sound. Paused,
        // it waits with them.
        if (!sound_->paused.load()) return;
        std::unique_lock lock(mutex_);
        if (changed_.wait_for(lock, std::chrono::milliseconds(10), [&] { return stop_; })) return;
    }
}

bool VideoStream::takeDue(double time) {
    bool took = false;
    while (!ready_.empty() && ready_.front()->time <= time + kSlack) {
        current_ = std::move(ready_.front());
        ready_.pop_front();
        took = true;
    }
    if (took) changed_.notify_all();
    return took;
}

std::shared_ptr<const VideoFrame> VideoStream::frameAt(double time) {
    if (decoding_ == Decoding::InLine) decodeDue(time, kAhead + 1);
    std::lock_guard lock(mutex_);
    takeDue(time);
    return current_;
}

void VideoStream::waitFor(double time, double timeout) {
    if (decoding_ == Decoding::InLine) {
        // Nothing decodes meanwhile but this call, so it decodes all the way to the picture due.
        decodeDue(time, std::numeric_limits<size_t>::max());
        return;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
    std::unique_lock lock(mutex_);
    while (true) {
        if (state_.load() == State::Failed || ended_ || stop_) return;
        if (state_.load() == State::Ready) {
            // Takes what is due, so that the decoder gets room for the rest.
            takeDue(time);
            if (!ready_.empty()) return;  // the next picture is later: the one due is current
        }
        if (changed_.wait_until(lock, until) == std::cv_status::timeout) return;
    }
}

size_t VideoStream::ready() const {
    std::lock_guard lock(mutex_);
    return ready_.size();
}

bool VideoStream::ended() const {
    std::lock_guard lock(mutex_);
    return ended_ && ready_.empty();
}

}  // namespace eng
