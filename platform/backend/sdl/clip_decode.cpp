#include "platform/backend/sdl/clip_decode.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/backend/sdl/mixer_library.h"

namespace eng::window {

namespace {

constexpr Uint32 kPiece = 64 << 10;

Uint16 le16(const Uint8* p) { return Uint16(p[0] | p[1] << 8); }
Uint32 le32(const Uint8* p) {
    return Uint32(p[0]) | Uint32(p[1]) << 8 | Uint32(p[2]) << 16 | Uint32(p[3]) << 24;
}

// Where a plain PCM WAV's samples lie, and their format.
struct PcmWav {
    SDL_AudioSpec layout{};
    Sint64 dataAt = 0;
    Uint32 dataBytes = 0;
};

// Reads the header of a WAV of 8- or 16-bit PCM samples, mono or stereo, whose samples are all in the file:
// what the games' sounds are. Anything else (other encodings, a cut file) is left to SDL's loader, whose
// rules for such files this does not repeat.
bool readPcmHeader(SDL_RWops* rw, PcmWav& wav) {
    Uint8 riff[12];
    if (SDL_RWread(rw, riff, 1, 12) != 12 || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return false;
    const Sint64 fileSize = SDL_RWsize(rw);
    bool haveFormat = false;
    Uint8 head[8];
    while (SDL_RWread(rw, head, 1, 8) == 8) {
        const Uint32 size = le32(head + 4);
        const Sint64 body = SDL_RWtell(rw);
        if (std::memcmp(head, "fmt ", 4) == 0) {
            Uint8 f[16];
            if (size < 16 || SDL_RWread(rw, f, 1, 16) != 16) return false;
            const Uint16 tag = le16(f), channels = le16(f + 2), align = le16(f + 12), bits = le16(f + 14);
            const Uint32 rate = le32(f + 4);
            if (tag != 1 || (bits != 8 && bits != 16) || channels < 1 || channels > 2 || rate == 0 ||
                align != channels * bits / 8)
                return false;
            wav.layout.format = bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
            wav.layout.channels = Uint8(channels);
            wav.layout.freq = int(rate);
            haveFormat = true;
        } else if (std::memcmp(head, "data", 4) == 0) {
            if (!haveFormat || body + Sint64(size) > fileSize) return false;
            const Uint32 frame = Uint32(wav.layout.channels) * (SDL_AUDIO_BITSIZE(wav.layout.format) / 8);
            wav.dataAt = body;
            wav.dataBytes = size / frame * frame;  // whole frames, as the loader keeps
            return true;
        }
        // Chunks are padded to an even length.
        if (SDL_RWseek(rw, body + Sint64(size) + (size & 1), RW_SEEK_SET) < 0) return false;
    }
    return false;
}

// The loader's format and samples of a clip read whole by SDL (a WAV this file's reader leaves to it).
struct Loaded {
    SDL_AudioSpec layout{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    ~Loaded() { SDL_FreeWAV(samples); }
};

// The whole clip from `reader` in a chunk that owns a buffer of exactly its samples.
Mix_Chunk* wholeChunk(const MixerLibrary& mix, ClipReader& reader) {
    const size_t length = reader.length();
    if (length == 0) return nullptr;
    auto* out = static_cast<Uint8*>(SDL_malloc(length));
    Mix_Chunk* chunk =
        out && reader.read(out, length) == length ? mix.quickLoadRaw(out, Uint32(length)) : nullptr;
    if (!chunk) {
        SDL_free(out);
        return nullptr;
    }
    chunk->allocated = 1;  // freeChunk frees the samples with it
    return chunk;
}

}  // namespace

Mix_Chunk* decodeClip(const MixerLibrary& mix, const std::string& path) {
    // A plain PCM file is read a piece at a time too, so that the file's samples are never held whole
    // beside the converted ones.
    if (auto reader = ClipReader::open(mix, path))
        if (Mix_Chunk* chunk = wholeChunk(mix, *reader)) return chunk;
    Loaded wav;
    if (SDL_LoadWAV(path.c_str(), &wav.layout, &wav.samples, &wav.bytes))
        if (auto reader = ClipReader::fromSamples(mix, wav.layout, wav.samples, wav.bytes))
            if (Mix_Chunk* chunk = wholeChunk(mix, *reader)) return chunk;
    Mix_Chunk* chunk = mix.loadWav(path.c_str());
    // The loader's chunk owns its buffer (freeChunk frees it with SDL_free): cutting it in place keeps the
    // samples and gives the rest back.
    if (chunk && chunk->allocated && chunk->alen > 0)
        if (void* cut = SDL_realloc(chunk->abuf, chunk->alen)) chunk->abuf = static_cast<Uint8*>(cut);
    return chunk;
}

std::unique_ptr<ClipReader> ClipReader::open(const MixerLibrary& mix, const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    PcmWav wav;
    if (!readPcmHeader(rw, wav)) {
        SDL_RWclose(rw);
        return nullptr;
    }
    return start(mix, rw, wav.layout, wav.dataAt, wav.dataBytes);
}

std::unique_ptr<ClipReader> ClipReader::fromSamples(const MixerLibrary& mix, const SDL_AudioSpec& layout,
                                                    const Uint8* samples, Uint32 bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(samples, int(bytes));
    return rw ? start(mix, rw, layout, 0, bytes) : nullptr;
}

std::unique_ptr<ClipReader> ClipReader::start(const MixerLibrary& mix, SDL_RWops* rw,
                                              const SDL_AudioSpec& from, Sint64 dataAt, Uint32 dataBytes) {
    std::unique_ptr<ClipReader> r(new ClipReader);
    r->rw_ = rw;
    r->from_ = from;
    r->dataAt_ = dataAt;
    r->dataBytes_ = dataBytes;
    if (!mix.querySpec(&r->rate_, &r->format_, &r->channels_) || from.freq <= 0 || from.channels == 0)
        return nullptr;
    const size_t inFrame = size_t(SDL_AUDIO_BITSIZE(from.format) / 8) * from.channels;
    const size_t outFrame = size_t(SDL_AUDIO_BITSIZE(r->format_) / 8) * size_t(r->channels_);
    // The frames the rate ratio gives, as the loader's conversion does.
    r->length_ = size_t(uint64_t(dataBytes / inFrame) * uint64_t(r->rate_) / uint64_t(from.freq)) * outFrame;
    r->piece_ = std::make_unique<Uint8[]>(kPiece);
    if (!r->rewind()) return nullptr;
    return r;
}

ClipReader::~ClipReader() {
    if (stream_) SDL_FreeAudioStream(stream_);
    if (rw_) SDL_RWclose(rw_);
}

double ClipReader::seconds() const {
    const size_t outFrame = size_t(SDL_AUDIO_BITSIZE(format_) / 8) * size_t(channels_);
    return rate_ > 0 && outFrame > 0 ? double(length_ / outFrame) / rate_ : 0;
}

bool ClipReader::rewind() {
    if (stream_) SDL_FreeAudioStream(stream_);
    stream_ = SDL_NewAudioStream(from_.format, from_.channels, from_.freq, format_, Uint8(channels_), rate_);
    fed_ = 0;
    given_ = 0;
    closed_ = false;
    failed_ = stream_ == nullptr;
    return !failed_;
}

bool ClipReader::putNext() {
    if (fed_ < dataBytes_) {
        const Uint32 n = std::min(kPiece, dataBytes_ - fed_);
        if (SDL_RWseek(rw_, dataAt_ + fed_, RW_SEEK_SET) < 0 || SDL_RWread(rw_, piece_.get(), 1, n) != n ||
            SDL_AudioStreamPut(stream_, piece_.get(), int(n)) != 0)
            return false;
        fed_ += n;
        return true;
    }
    // The resampler holds its last frames back until more come: silence after the end lets them out, as the
    // loader's conversion ends on silence too.
    const size_t inFrame = size_t(SDL_AUDIO_BITSIZE(from_.format) / 8) * from_.channels;
    const std::vector<Uint8> quiet(inFrame * 1024, from_.format == AUDIO_U8 ? 0x80 : 0);
    closed_ = true;
    return SDL_AudioStreamPut(stream_, quiet.data(), int(quiet.size())) == 0 &&
           SDL_AudioStreamFlush(stream_) == 0;
}

size_t ClipReader::read(Uint8* out, size_t max) {
    size_t got = 0;
    const size_t outFrame = size_t(SDL_AUDIO_BITSIZE(format_) / 8) * size_t(channels_);
    max = std::min(max / outFrame * outFrame, length_ - given_);
    while (!failed_ && got < max) {
        if (SDL_AudioStreamAvailable(stream_) > 0) {
            const int n = SDL_AudioStreamGet(stream_, out + got, int(std::min<size_t>(max - got, kPiece)));
            if (n < 0) failed_ = true;
            if (n <= 0) break;
            got += size_t(n);
        } else if (closed_) {
            failed_ = true;  // the converter gave fewer samples than the clip's length
        } else if (!putNext()) {
            failed_ = true;
        }
    }
    given_ += got;
    return got;
}

}  // namespace eng::window
