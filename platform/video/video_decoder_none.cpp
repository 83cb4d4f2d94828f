// The decoder of a build made without video (MG_VIDEO=OFF): every video fails to open with one line, so the
// player keeps its still picture and the log says why, as for a damaged file.

#include "platform/video/video_decoder.h"

namespace eng {

namespace {
constexpr const char* kNoVideo = "this build plays no video";
}

struct VideoDecoder::Impl {
    VideoInfo info;
};

VideoDecoder::VideoDecoder() : impl_(std::make_unique<Impl>()) {}
VideoDecoder::~VideoDecoder() = default;
const VideoInfo& VideoDecoder::info() const { return impl_->info; }
bool VideoDecoder::open(const std::string&, std::string& error, int) {
    error = kNoVideo;
    return false;
}
bool VideoDecoder::next(VideoFrame&, std::vector<int16_t>*) { return false; }
bool VideoDecoder::rewind() { return false; }

bool decodeVideoSound(const std::string&, std::vector<int16_t>&, std::string& error) {
    error = kNoVideo;
    return false;
}

}  // namespace eng
