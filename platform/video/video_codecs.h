#pragma once
// The decoders behind VideoDecoder: our WebM reading over libvpx, libwebm and libopus, reached through one
// small table. On the desktop they are a module of their own (platform/video/decoders/), loaded with those
// libraries the first time a video is opened, so a run that plays none never maps them; in the browser build
// they are linked in and the linker fills the same table.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/video/video_frame.h"

namespace eng {

struct VideoInfo {
    int width = 0, height = 0;
    double duration = 0;   // seconds; 0 when the file does not say
    double frameRate = 0;  // frames a second; 0 when unknown
    bool hasAudio = false;
};

// One open video file, as VideoDecoder describes its calls.
class DecodedVideo {
public:
    virtual ~DecodedVideo() = default;
    virtual const VideoInfo& info() const = 0;
    virtual bool next(VideoFrame& frame, std::vector<int16_t>* audio) = 0;
    virtual bool rewind() = 0;
};

struct VideoCodecs {
    // Null, with `error` set to one line, when the file cannot be played.
    std::unique_ptr<DecodedVideo> (*open)(const std::string& path, std::string& error, int threads);
    // The whole sound track of a video file, as decodeVideoSound describes it.
    bool (*decodeSound)(const std::string& path, std::vector<int16_t>& samples, std::string& error);
};

// The decoders, loaded on the first call (from any thread) and kept for the run; null, with `error` set to
// one line, when this build has none or they cannot be loaded (the module or one of its libraries missing).
// A failure is remembered: the run does not look again.
const VideoCodecs* videoCodecs(std::string& error);

// The module's table, loaded from `module`; null with `error` set when that fails. Every call loads afresh.
const VideoCodecs* loadVideoCodecs(const std::filesystem::path& module, std::string& error);

}  // namespace eng

// The module's one exported function; the loader looks it up by this name.
extern "C" const eng::VideoCodecs* mg_video_codecs();
