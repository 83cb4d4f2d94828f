/*
 * Forwards each call to the video that the codec table opened, and turns a missing table or video
 * into a plain failure. Until an open succeeds, `info` gives default values and `next` and
 * `rewind` return false.
 */
#include "platform/video/video_decoder.h"

namespace eng {

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

const VideoInfo& VideoDecoder::info() const { return video_ ? video_->info() : closed_; }

bool VideoDecoder::open(const std::string& path, std::string& error, int threads) {
    // Dropped first, so a failed open leaves no earlier video playing on.
    video_.reset();
    const VideoCodecs* codecs = videoCodecs(error);
    if (!codecs) return false;
    video_ = codecs->open(path, error, threads);
    return video_ != nullptr;
}

bool VideoDecoder::next(VideoFrame& frame, std::vector<int16_t>* audio) {
    return video_ && video_->next(frame, audio);
}

bool VideoDecoder::rewind() { return video_ && video_->rewind(); }

bool decodeVideoSound(const std::string& path, std::vector<int16_t>& samples, std::string& error) {
    const VideoCodecs* codecs = videoCodecs(error);
    return codecs && codecs->decodeSound(path, samples, error);
}

}  // namespace eng
