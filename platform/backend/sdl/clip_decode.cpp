#include "platform/backend/sdl/clip_decode.h"

#include <SDL.h>
#ifdef MG_VORBIS
#include <vorbis/vorbisfile.h>
#endif

#include <algorithm>
#include <cstring>

namespace eng::window {

namespace {

// Sixteen-bit samples of the source's rate and channels, converted piece by piece into `out`, which is
// sized for the result beforehand (the rate ratio of the source's frame count).
bool convert(SDL_AudioFormat format, int channels, int rate, const Uint8* samples, size_t bytes,
             DeviceFormat to, std::vector<int16_t>& out, std::string& why) {
    const size_t inFrame = size_t(SDL_AUDIO_BITSIZE(format) / 8) * size_t(channels);
    if (rate <= 0 || channels <= 0 || inFrame == 0) {
        why = "no samples";
        return false;
    }
    const size_t frames = size_t(uint64_t(bytes / inFrame) * uint64_t(to.rate) / uint64_t(rate));
    out.assign(frames * size_t(to.channels), 0);
    SDL_AudioStream* stream =
        SDL_NewAudioStream(format, Uint8(channels), rate, AUDIO_S16SYS, Uint8(to.channels), to.rate);
    if (!stream) {
        why = SDL_GetError();
        return false;
    }
    auto* dst = reinterpret_cast<Uint8*>(out.data());
    const size_t length = out.size() * sizeof(int16_t);
    size_t got = 0;
    bool ok = true;
    constexpr size_t kPiece = 64 << 10;
    auto drain = [&] {
        while (got < length && SDL_AudioStreamAvailable(stream) > 0) {
            const int n = SDL_AudioStreamGet(stream, dst + got, int(std::min(length - got, kPiece)));
            if (n <= 0) break;
            got += size_t(n);
        }
    };
    for (size_t at = 0; ok && at < bytes; at += kPiece) {
        ok = SDL_AudioStreamPut(stream, samples + at, int(std::min(kPiece, bytes - at))) == 0;
        drain();
    }
    // The resampler holds its last frames back until more come: silence after the end lets them out, as a
    // conversion in one go ends on silence too.
    const std::vector<Uint8> quiet(inFrame * 1024, format == AUDIO_U8 ? 0x80 : 0);
    if (ok)
        ok = SDL_AudioStreamPut(stream, quiet.data(), int(quiet.size())) == 0 &&
             SDL_AudioStreamFlush(stream) == 0;
    drain();
    SDL_FreeAudioStream(stream);
    if (!ok) why = SDL_GetError();
    return ok;
}

std::optional<std::vector<int16_t>> decodeWav(const std::string& path, DeviceFormat to, std::string& why) {
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &samples, &bytes)) {
        why = SDL_GetError();
        return std::nullopt;
    }
    std::vector<int16_t> out;
    const bool ok = convert(spec.format, spec.channels, spec.freq, samples, bytes, to, out, why);
    SDL_FreeWAV(samples);
    if (!ok) return std::nullopt;
    return out;
}

std::optional<std::vector<int16_t>> decodeVorbis(const std::string& path, DeviceFormat to, std::string& why) {
#ifndef MG_VORBIS
    (void)path, (void)to;
    why = "this build plays no Ogg Vorbis";
    return std::nullopt;
#else
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        why = "not a WAV or Ogg Vorbis file";
        return std::nullopt;
    }
    const vorbis_info* info = ov_info(&file, -1);
    const int channels = info ? info->channels : 0, rate = info ? int(info->rate) : 0;
    std::vector<char> pcm;
    char piece[16 << 10];
    int section = 0;
    for (;;) {
        const long n = ov_read(&file, piece, sizeof piece, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &section);
        if (n == 0) break;
        if (n < 0) {
            ov_clear(&file);
            why = "damaged Ogg Vorbis data";
            return std::nullopt;
        }
        pcm.insert(pcm.end(), piece, piece + n);
    }
    ov_clear(&file);
    std::vector<int16_t> out;
    if (!convert(AUDIO_S16SYS, channels, rate, reinterpret_cast<const Uint8*>(pcm.data()), pcm.size(), to,
                 out, why))
        return std::nullopt;
    return out;
#endif
}

}  // namespace

std::optional<std::vector<int16_t>> decodeClip(const std::string& path, DeviceFormat to, std::string& why) {
    char magic[4] = {};
    if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb")) {
        SDL_RWread(rw, magic, 1, sizeof magic);
        SDL_RWclose(rw);
    } else {
        why = SDL_GetError();
        return std::nullopt;
    }
    if (std::memcmp(magic, "OggS", 4) == 0) return decodeVorbis(path, to, why);
    return decodeWav(path, to, why);
}

}  // namespace eng::window
