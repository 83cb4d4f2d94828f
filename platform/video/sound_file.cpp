// A whole sound file decoded for the recorded-video tool: a PCM WAV file, or the sound of a WebM video.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <span>

#include "platform/audio/resampler.h"
#include "platform/audio/sample_stream.h"
#include "platform/video/video_decoder.h"

namespace eng {

namespace {

// The recorder reads whole files; a sound track longer than this is no menu video's.
constexpr uintmax_t kMaxSoundFileBytes = 64u << 20;

// Builds a little-endian number byte by byte, so neither the host's byte order nor alignment
// matters: 0x44 0xAC gives 0xAC44, 44100. It does not check bounds; the caller must know that
// `bytes` (at most 4) lie inside `b`.
uint32_t le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= uint32_t(b[at + size_t(i)]) << (8 * i);
    return v;
}

// Walks the chunks that follow the 12-byte RIFF header, passing over unknown ones. The first
// "data" chunk ends the walk, so "fmt " must come before it: otherwise `channels` is still 0 and
// the sound is refused.
bool decodeWav(const std::vector<uint8_t>& b, std::vector<int16_t>& samples, std::string& error) {
    int channels = 0, bits = 0;
    uint32_t rate = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const size_t body = at + 8;
        // Cut to what the file holds, so a truncated file, or a size field that claims too much,
        // still yields the sound present.
        const size_t size = std::min<size_t>(le(b, at + 4, 4), b.size() - body);
        const std::string id(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at + 4));
        if (id == "fmt " && size >= 16) {
            if (le(b, body, 2) != 1) {
                error = "only plain PCM sound is read";
                return false;
            }
            channels = int(le(b, body + 2, 2));
            rate = le(b, body + 4, 4);
            bits = int(le(b, body + 14, 2));
        } else if (id == "data") {
            if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate == 0) {
                error = "only 8- or 16-bit PCM in one or two channels is read";
                return false;
            }
            const size_t frameBytes = size_t(channels) * size_t(bits / 8);
            // Rounds down: a partial frame at the end is dropped.
            const size_t frames = size / frameBytes;
            std::vector<int16_t> stereo(frames * 2);
            for (size_t f = 0; f < frames; ++f)
                for (int c = 0; c < 2; ++c) {
                    // For mono, min(c, 0) picks the one channel for both sides.
                    const size_t p =
                        body + f * frameBytes + size_t(std::min(c, channels - 1)) * size_t(bits / 8);
                    // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and
                    // 255 becomes 32512.
                    stereo[f * 2 + size_t(c)] =
                        bits == 16 ? int16_t(le(b, p, 2)) : int16_t((int(b[p]) - 128) << 8);
                }
            Resampler resampler(int(rate), SampleStream::kRate);
            resampler.push(stereo.data(), frames, samples);
            resampler.finish(samples);
            return true;
        }
        // Chunks start on even offsets: a 5-byte body at 20 is followed by a pad byte, and the
        // next chunk is at 26.
        at = body + size + (size & 1u);
    }
    error = "no sound in the file";
    return false;
}

}  // namespace

bool decodeSoundFile(const std::string& path, std::vector<int16_t>& samples, std::string& error) {
    samples.clear();
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // Checked before the buffer is allocated; `ec` comes first because `size` means nothing after
    // a failure.
    if (ec || size > kMaxSoundFileBytes) {
        error = ec ? "cannot read the file: " + ec.message() : "the file is too large";
        return false;
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) {
        error = "cannot read the file";
        return false;
    }
    if (bytes.size() >= 12 && std::equal(bytes.begin(), bytes.begin() + 4, "RIFF") &&
        std::equal(bytes.begin() + 8, bytes.begin() + 12, "WAVE"))
        return decodeWav(bytes, samples, error);
    // Anything without a RIFF/WAVE header is tried as a video, which is given the path, not the
    // bytes read here.
    return decodeVideoSound(path, samples, error);
}

}  // namespace eng
