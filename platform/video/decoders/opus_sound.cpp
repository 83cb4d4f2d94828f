/*
 * Turns Opus packets into interleaved stereo: libopus decodes at 48 kHz, the encoder's lead-in is
 * dropped, mono is doubled, and the resampler converts the rest. Decoder, resampler and toSkip_
 * carry state from packet to packet, so packets must come in file order after a successful open,
 * and restart resets all three together.
 */
#include "platform/video/decoders/opus_sound.h"

#include <opus.h>

#include <algorithm>

#include "platform/audio/sample_stream.h"

namespace eng {

namespace {
constexpr int kOpusRate = 48000;
constexpr int kMaxFrame = 5760;  // 120 ms at 48 kHz, the longest packet Opus makes
}  // namespace

OpusSound::OpusSound() : resampler_(kOpusRate, SampleStream::kRate) {}
OpusSound::~OpusSound() {
    if (decoder_) opus_decoder_destroy(decoder_);
}

bool OpusSound::open(const WebmTrack& track, std::string& error) {
    if (track.codec != "A_OPUS") {
        error = "the sound is not Opus";
        return false;
    }
    // The header: "OpusHead", version, channels, pre-skip (little-endian), ...
    const auto& head = track.codecPrivate;
    channels_ = head.size() >= 19 ? head[9] : track.channels;
    // Bytes 0x38 0x01 give 56 + 256 = 312 samples. A header under 19 bytes is not read: the
    // container's channel count applies and nothing is skipped.
    preSkip_ = head.size() >= 19 ? head[10] | (head[11] << 8) : 0;
    if (channels_ < 1 || channels_ > 2) {
        error = "the sound has " + std::to_string(channels_) + " channels";
        return false;
    }
    int rc = 0;
    decoder_ = opus_decoder_create(kOpusRate, channels_, &rc);
    if (rc != OPUS_OK || !decoder_) {
        decoder_ = nullptr;
        error = std::string("cannot open the sound decoder: ") + opus_strerror(rc);
        return false;
    }
    restart();
    return true;
}

void OpusSound::restart() {
    if (decoder_) opus_decoder_ctl(decoder_, OPUS_RESET_STATE);
    resampler_.reset();
    toSkip_ = preSkip_;
}

void OpusSound::decode(const uint8_t* data, size_t size, std::vector<int16_t>& out) {
    if (!decoder_) return;
    pcm_.resize(size_t(kMaxFrame) * size_t(channels_));
    const int n = opus_decode(decoder_, data, opus_int32(size), pcm_.data(), kMaxFrame, 0);
    if (n <= 0) return;
    // Both counts are per channel. With 1000 to skip and packets of 960, the first is dropped
    // whole and the second loses 40.
    const int skip = std::min(n, toSkip_);
    toSkip_ -= skip;
    stereo_.resize(size_t(n - skip) * 2);
    for (int i = skip; i < n; ++i) {
        const size_t o = size_t(i - skip) * 2;
        stereo_[o] = pcm_[size_t(i) * size_t(channels_)];
        // Mono adds 0 here, so the right side repeats the left; stereo adds 1.
        stereo_[o + 1] = pcm_[size_t(i) * size_t(channels_) + size_t(channels_ - 1)];
    }
    resampler_.push(stereo_.data(), size_t(n - skip), out);
}

void OpusSound::finish(std::vector<int16_t>& out) { resampler_.finish(out); }

}  // namespace eng
