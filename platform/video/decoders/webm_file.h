#pragma once
// A WebM file read whole into memory: its first video track, its first audio track, and every packet of
// those two in file order. The menu videos are a megabyte or so; holding their packets lets a loop start
// again without seeking in the container.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct WebmTrack {
    uint64_t number = 0;  // 0: the file has no such track
    std::string codec;    // the container's codec id, e.g. "V_VP9", "A_OPUS"
    int width = 0, height = 0;
    int channels = 0;
    double frameSeconds = 0;  // the track's default frame length; 0 when the file does not say
    std::vector<uint8_t> codecPrivate;
};

struct WebmPacket {
    bool video = false;           // else the audio track's
    double time = 0;              // seconds, as the container stamps it
    size_t offset = 0, size = 0;  // where its bytes are in WebmFile::bytes
};

struct WebmFile {
    WebmTrack video, audio;
    std::vector<WebmPacket> packets;
    std::vector<uint8_t> bytes;

    const uint8_t* data(const WebmPacket& p) const { return bytes.data() + p.offset; }
};

// Files larger than this are refused before they are read.
constexpr uintmax_t kMaxWebmBytes = 64u << 20;

// False, with `error` set to one line, for a missing or oversized file, one that is not WebM, or one without
// a video track. A file damaged part of the way keeps the packets before the damage.
bool readWebm(const std::string& path, WebmFile& out, std::string& error);

}  // namespace eng
