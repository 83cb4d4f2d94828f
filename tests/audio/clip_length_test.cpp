/*
 * Checks the clip lengths, in seconds, that eng::wavLength, eng::oggLength and eng::clipFileLength
 * work out. The WAV input is built in memory from nested helpers: numbers become little-endian
 * bytes, those become chunks, and the chunks become one RIFF file. A table covers hand-made
 * layouts, then real clips are taken apart and put together again in another chunk order, which
 * must not change their length. Ogg is tested on one recorded file, whole, shortened and altered.
 * Where no length can be had, the functions must return an empty optional, not zero.
 */
#include "platform/audio/clip_length.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/assets.h"
#include "tests/services/temp_dir.h"

namespace {

using eng::test::readText;

// A view, not a copy: the string must outlive the span. A temporary such as bytes(riff(reordered))
// lasts until the end of the full expression, which is long enough for the call it is passed to.
std::span<const unsigned char> bytes(const std::string& s) {
    return {reinterpret_cast<const unsigned char*>(s.data()), s.size()};
}

// The lowest n bytes of v, low byte first: le(22050, 2) gives 0x22 0x56, as 22050 is 0x5622. n
// must not exceed 4, since shifting a 32-bit value by 32 or more is undefined.
std::string le(uint32_t v, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += char((v >> (8 * i)) & 0xff);
    return out;
}

// A chunk as a writer lays it out: odd bodies get their pad byte.
std::string chunk(const std::string& id, const std::string& body, std::optional<uint32_t> declared = {}) {
    // The size field counts the body alone, without the 8 header bytes or the pad. A declared size
    // replaces only this number, so a test can make the header disagree with the bytes that really
    // follow.
    std::string c = id + le(declared.value_or(uint32_t(body.size())), 4) + body;
    if (body.size() % 2) c += '\0';
    return c;
}

// The sample size is rounded up to whole bytes before it is multiplied by the channels: 24-bit
// stereo gives 2 * 3 = 6 bytes a frame, and 4-bit mono gives 1 where a plain bits / 8 would give
// 0.
std::string fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    const uint16_t align = uint16_t(channels * ((bits + 7) / 8));
    return chunk("fmt ", le(tag, 2) + le(channels, 2) + le(rate, 4) + le(rate * align, 4) + le(align, 2) +
                             le(bits, 2));
}

// The real format tag moves to subTag, near the end of a longer body. The 22 written after the
// first bits field is the number of bytes still to come: 2 + 4 + 2 + 14. The tail needs its
// explicit length of 14, because it starts with a zero byte and would otherwise become an empty
// string.
std::string extensibleFmt(uint16_t subTag, uint16_t channels, uint32_t rate, uint16_t bits) {
    const uint16_t align = uint16_t(channels * bits / 8);
    return chunk("fmt ", le(0xFFFE, 2) + le(channels, 2) + le(rate, 4) + le(rate * align, 4) + le(align, 2) +
                             le(bits, 2) + le(22, 2) + le(bits, 2) + le(3, 4) + le(subTag, 2) +
                             std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 14));
}

// The outer size covers "WAVE" and the chunks, padding included, but not the 8 bytes of "RIFF" and
// the size itself.
std::string riff(const std::vector<std::string>& chunks) {
    std::string body = "WAVE";
    for (const auto& c : chunks) body += c;
    return "RIFF" + le(uint32_t(body.size()), 4) + body;
}

// n counts bytes, not samples: one second of 16-bit mono at 22050 Hz takes 44100.
std::string silence(size_t n) { return std::string(n, '\0'); }

struct WavCase {
    const char* what;
    std::string file;
    // Empty means wavLength must give no length at all, which differs from 0.0, the right answer
    // for a clip whose data chunk is empty.
    std::optional<double> length;
};

// For plain samples the length is data bytes over bytes per second: 132300 / (44100 * 6) = 0.5 for
// the 24-bit stereo case. Compressed data can't be measured that way, so its length comes from the
// sample count in "fact": 11025 / 22050 = 0.5.
TEST(AudioClipLength, WavLayouts) {
    const std::string list = chunk("LIST", "INF");  // odd size: a pad byte follows
    // A data size of 0 is ambiguous. With bytes that form no chunk behind it, the clip was
    // streamed and the rest of the file counts, but with a proper chunk behind it, the data really
    // is empty. A size beyond the end of the file is cut to what is there, so a claim of 88200
    // over 44100 bytes gives 1 s.
    const std::vector<WavCase> cases = {
        {"16-bit mono", riff({fmt(1, 1, 22050, 16), chunk("data", silence(44100))}), 1.0},
        {"24-bit stereo", riff({fmt(1, 2, 44100, 24), chunk("data", silence(22050 * 6))}), 0.5},
        {"float", riff({fmt(3, 1, 8000, 32), chunk("data", silence(8000))}), 0.25},
        {"extensible", riff({extensibleFmt(1, 2, 48000, 16), chunk("data", silence(19200))}), 0.1},
        {"odd chunk before fmt", riff({list, fmt(1, 1, 22050, 16), chunk("data", silence(44100))}), 1.0},
        {"data before fmt", riff({chunk("data", silence(44100)), list, fmt(1, 1, 22050, 16)}), 1.0},
        {"chunk after data", riff({fmt(1, 1, 22050, 16), chunk("data", silence(22050)), list}), 0.5},
        {"streamed, size all ones",
         riff({fmt(1, 1, 22050, 16), chunk("data", silence(11025 * 2), 0xFFFFFFFFu)}), 0.5},
        {"streamed, size 0", riff({fmt(1, 1, 22050, 16), chunk("data", silence(11025 * 2), 0)}), 0.5},
        {"empty data, then a chunk", riff({fmt(1, 1, 22050, 16), chunk("data", ""), list}), 0.0},
        {"cut off: claims 2 s, holds 1", riff({fmt(1, 1, 22050, 16), chunk("data", silence(44100), 88200)}),
         1.0},
        {"compressed, with fact",
         riff({fmt(2, 1, 22050, 4), chunk("fact", le(11025, 4)), chunk("data", silence(5000))}), 0.5},
        {"empty file", "", std::nullopt},
        {"not a wave", "RIFF" + le(4, 4) + "AVI ", std::nullopt},
        {"no data", riff({fmt(1, 1, 22050, 16)}), std::nullopt},
        {"no fmt", riff({chunk("data", silence(100))}), std::nullopt},
        {"rate 0", riff({fmt(1, 1, 0, 16), chunk("data", silence(100))}), std::nullopt},
        {"fmt too short", riff({chunk("fmt ", silence(10)), chunk("data", silence(100))}), std::nullopt},
        {"damaged chunk before fmt",
         riff({chunk("LIST", "abcd", 1000000), fmt(1, 1, 22050, 16), chunk("data", silence(100))}),
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<double> got = eng::wavLength(bytes(c.file));
        // Both must agree on having a value before either is dereferenced below. A mismatch ends
        // the whole test, so later cases don't run; the trace names the case that failed.
        ASSERT_EQ(got.has_value(), c.length.has_value());
        if (got) {
            EXPECT_NEAR(*got, *c.length, 1e-9);
        }
    }
}

// The chunks of a real file, so they can be laid out again another way.
std::vector<std::pair<std::string, std::string>> chunksOf(const std::string& file) {
    std::vector<std::pair<std::string, std::string>> out;
    // Starts at 12, past "RIFF", the size and "WAVE", and stops when fewer than 8 bytes are left
    // for a chunk header.
    for (size_t at = 12; at + 8 <= file.size();) {
        const auto* p = reinterpret_cast<const unsigned char*>(file.data() + at + 4);
        // The top byte is widened before the shift: as a plain int, a value of 128 or more would
        // run into the sign bit.
        const size_t size = p[0] | (p[1] << 8) | (p[2] << 16) | (size_t(p[3]) << 24);
        out.emplace_back(file.substr(at, 4), file.substr(at + 8, size));
        // Steps over the pad byte that the size leaves out: a 3-byte body moves on by 8 + 3 + 1 =
        // 12.
        at += 8 + size + (size & 1);
    }
    return out;
}

TEST(AudioClipLength, RealClipsKeepTheirLengthInAnyChunkOrder) {
    std::vector<std::filesystem::path> files;
    for (const char* dir : {"app/sounds", "games"})
        for (const auto& e : std::filesystem::recursive_directory_iterator(eng::assetPath(dir)))
            if (e.path().extension() == ".wav") files.push_back(e.path());
    // Without this the loop below would pass without testing anything if the folders held no
    // clips.
    ASSERT_FALSE(files.empty());
    for (const auto& f : files) {
        SCOPED_TRACE(f.filename().string());
        const std::string original = readText(f);
        std::optional<double> length = eng::wavLength(bytes(original));
        ASSERT_TRUE(length);
        EXPECT_GT(*length, 0.05);
        // Reading through the file must give exactly the value that parsing the same bytes in
        // memory gives.
        EXPECT_EQ(eng::clipFileLength(f), length);

        // Data first, an odd-sized chunk in between, the format last.
        std::vector<std::string> reordered;
        std::string format;
        for (const auto& [id, body] : chunksOf(original)) {
            if (id == "fmt ")
                format = chunk(id, body);
            else
                reordered.insert(id == "data" ? reordered.begin() : reordered.end(), chunk(id, body));
        }
        // Three bytes, so a pad follows. A reader that forgets to skip it starts one byte early
        // and misses the format chunk, which comes right after.
        reordered.push_back(chunk("LIST", "odd"));
        reordered.push_back(format);
        std::optional<double> again = eng::wavLength(bytes(riff(reordered)));
        ASSERT_TRUE(again);
        EXPECT_DOUBLE_EQ(*again, *length);
    }
}

const std::filesystem::path kNoise = eng::assetPath("tests/audio/data/noise.ogg");  // 1 s of 22050 Hz Vorbis

TEST(AudioClipLength, OggFromTheLastCompletePage) {
    const std::string whole = readText(kNoise);
    std::optional<double> length = eng::oggLength(bytes(whole));
    ASSERT_TRUE(length);
    EXPECT_NEAR(*length, 1.0, 1e-9);
    EXPECT_EQ(eng::clipFileLength(kNoise), length);

    // Cut into its last page: that page no longer counts, the one before it does.
    std::optional<double> cut = eng::oggLength(bytes(whole.substr(0, whole.size() - 100)));
    // The cut length serves twice: it must lie between half a second and the full second here, and
    // it is the exact answer expected for the damaged copy below.
    ASSERT_TRUE(cut);
    EXPECT_GT(*cut, 0.5);
    EXPECT_LT(*cut, 1.0);

    // A flipped byte in the last page fails its checksum the same way.
    std::string damaged = whole;
    // XOR with a non-zero value is sure to change the byte, whatever it was.
    damaged[damaged.size() - 50] ^= 0x5a;
    EXPECT_EQ(eng::oggLength(bytes(damaged)), cut);

    // Neither input holds a complete page: the first stops after 40 bytes, the second has only the
    // opening letters of one.
    EXPECT_FALSE(eng::oggLength(bytes(whole.substr(0, 40))));
    EXPECT_FALSE(eng::oggLength(bytes("OggS plus nothing sensible")));
}

// Wrong content under a .wav name, a path that doesn't exist and a directory must each give an
// empty result. An exception would fail the test too.
TEST(AudioClipLength, FilesThatAreNotClips) {
    eng::test::TempDir dir;
    eng::test::writeText(dir / "text.wav", "just some words");
    EXPECT_FALSE(eng::clipFileLength(dir / "text.wav"));
    EXPECT_FALSE(eng::clipFileLength(dir / "absent.wav"));
    EXPECT_FALSE(eng::clipFileLength(dir.path()));
}

}  // namespace
