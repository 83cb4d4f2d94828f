/*
 * Finds an Ogg file's length by walking its pages. The first page must open a stream and name its
 * codec, which gives the clock rate and the samples to skip. The walk then keeps the last granule
 * position of that stream, passing over other streams and damaged stretches, and the length is
 * that position less the skip, over the clock.
 */
#include <array>
#include <optional>

#include "platform/audio/bytes_le.h"
#include "platform/audio/clip_length.h"

namespace eng {

namespace {
constexpr size_t kPageHeader = 27;
// In Ogg, a granule position of all ones marks a page on which no packet ends, so it carries no
// time.
constexpr uint64_t kNoGranule = ~uint64_t(0);
// Opus granule positions count at 48 kHz whatever the rate of the input sound was.
constexpr double kOpusClock = 48000;

// The page checksum: CRC-32 with polynomial 0x04c11db7, not reflected, over the page with its checksum field
// zeroed. Checking it keeps a cut-off or damaged last page from giving a wrong length.
const std::array<uint32_t, 256>& crcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    return table;
}

uint32_t pageCrc(std::span<const unsigned char> page) {
    uint32_t crc = 0;
    for (size_t i = 0; i < page.size(); ++i) {
        // Bytes 22 to 25 hold the checksum itself and count as zero, as they did when it was
        // computed.
        const unsigned char byte = (i >= 22 && i < 26) ? 0 : page[i];
        crc = (crc << 8) ^ crcTable()[((crc >> 24) ^ byte) & 0xff];
    }
    return crc;
}

struct Page {
    size_t size = 0;  // header and body
    size_t bodyAt = 0;
    uint64_t granule = 0;
    uint32_t serial = 0;
    bool first = false;
};

// The page at `at`, if one starts there whole and intact.
std::optional<Page> pageAt(std::span<const unsigned char> b, size_t at) {
    if (at + kPageHeader > b.size() || !detail::tagIs(b, at, "OggS") || b[at + 4] != 0) return std::nullopt;
    const size_t segments = b[at + 26];
    if (at + kPageHeader + segments > b.size()) return std::nullopt;
    size_t body = 0;
    // The body size is the sum of the segment table: entries 255, 255 and 10 give 520 bytes, so
    // the page is 27 + 3 + 520 = 550 long.
    for (size_t i = 0; i < segments; ++i) body += b[at + kPageHeader + i];
    Page p;
    p.bodyAt = at + kPageHeader + segments;
    p.size = kPageHeader + segments + body;
    // The size check has to come before the checksum, since subspan() past the end is undefined.
    if (at + p.size > b.size()) return std::nullopt;
    if (pageCrc(b.subspan(at, p.size)) != detail::le32(b, at + 22)) return std::nullopt;
    p.first = (b[at + 5] & 0x02) != 0;
    p.granule = detail::le64(b, at + 6);
    p.serial = detail::le32(b, at + 14);
    return p;
}

struct Stream {
    double clock = 0;
    uint64_t skip = 0;
};

std::optional<Stream> identify(std::span<const unsigned char> b, const Page& p) {
    const size_t at = p.bodyAt;
    // The tag match alone does not cover the fields behind it, so the extra bound protects the
    // unchecked reads.
    if (detail::tagIs(b, at, "\x01vorbis") && at + 16 <= b.size())
        return Stream{double(detail::le32(b, at + 12)), 0};
    if (detail::tagIs(b, at, "OpusHead") && at + 12 <= b.size())
        return Stream{kOpusClock, detail::le16(b, at + 10)};
    return std::nullopt;
}
}  // namespace

std::optional<double> oggLength(std::span<const unsigned char> b) {
    std::optional<Page> head = pageAt(b, 0);
    if (!head || !head->first) return std::nullopt;
    std::optional<Stream> stream = identify(b, *head);
    if (!stream || stream->clock <= 0) return std::nullopt;

    uint64_t last = kNoGranule;
    size_t at = head->size;
    while (at < b.size()) {
        std::optional<Page> p = pageAt(b, at);
        // The step of one byte comes first; otherwise the tag of the page that just failed would
        // be found again and the loop would not end.
        if (!p) {
            // Skip damage up to the next page that checks out.
            ++at;
            while (at < b.size() && !detail::tagIs(b, at, "OggS")) ++at;
            continue;
        }
        if (p->serial == head->serial && p->granule != kNoGranule) last = p->granule;
        at += p->size;
    }
    if (last == kNoGranule) return std::nullopt;
    // An Opus file ending at 96312 with a skip of 312 has 96000 frames, or 2 s. The comparison
    // keeps the unsigned subtraction from wrapping when the skip is larger.
    const uint64_t frames = last > stream->skip ? last - stream->skip : 0;
    return double(frames) / stream->clock;
}

}  // namespace eng
