#pragma once
// A WebM file's Opus track decoded packet by packet into 16-bit stereo at the sound system's rate.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/resampler.h"
#include "platform/video/decoders/webm_file.h"

struct OpusDecoder;

namespace eng {

class OpusSound {
public:
    OpusSound();
    ~OpusSound();
    OpusSound(const OpusSound&) = delete;
    OpusSound& operator=(const OpusSound&) = delete;

    // False, with `error` set, for a track that is not Opus in one or two channels.
    bool open(const WebmTrack& track, std::string& error);
    // Appends the packet's sound to `out` (interleaved left, right); a damaged packet adds nothing.
    void decode(const uint8_t* data, size_t size, std::vector<int16_t>& out);
    // The end of the track: what the resampler still holds.
    void finish(std::vector<int16_t>& out);
    // Back to the start of the track.
    void restart();

private:
    OpusDecoder* decoder_ = nullptr;
    int channels_ = 0;
    int preSkip_ = 0;  // samples at 48 kHz the encoder put before the sound, to be dropped
    int toSkip_ = 0;
    std::vector<int16_t> pcm_, stereo_;
    Resampler resampler_;
};

}  // namespace eng
