#pragma once
// A video file decoded frame by frame on the calling thread: pictures as 32-bit RGB at the video's own size,
// and the first audio track as 16-bit stereo at 44.1 kHz. Needs no window; the threaded stream and the
// tests use it directly. The decoders are loaded when the first video is opened (video_codecs.h); when they
// cannot be, every video fails to open with the reason.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/video/video_codecs.h"
#include "platform/video/video_frame.h"

namespace eng {

class VideoDecoder {
public:
    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // False, with `error` set to one line, for a missing file, one that is not a video, or one whose video
    // cannot be decoded. `threads` is how many threads the picture decoder may use.
    bool open(const std::string& path, std::string& error, int threads = 1);
    const VideoInfo& info() const;

    // Decodes on to the next picture. Sound met on the way is appended to `audio` (interleaved left, right)
    // when it is given, else skipped. False at the end of the file; a damaged stretch is skipped.
    bool next(VideoFrame& frame, std::vector<int16_t>* audio = nullptr);
    // Back to the start, for the next loop.
    bool rewind();

private:
    std::unique_ptr<DecodedVideo> video_;
    VideoInfo closed_;  // the info of no video, before a file is open
};

}  // namespace eng

namespace eng {

// A whole sound file (a PCM WAV file, or the sound of a WebM video) as 16-bit stereo at 44.1 kHz,
// interleaved. False, with `error` set to one line, when it cannot be read.
bool decodeSoundFile(const std::string& path, std::vector<int16_t>& samples, std::string& error);
// The same for the sound track of a video file alone.
bool decodeVideoSound(const std::string& path, std::vector<int16_t>& samples, std::string& error);

}  // namespace eng
