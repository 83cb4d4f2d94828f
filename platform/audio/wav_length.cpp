#include <optional>

#include "platform/audio/bytes_le.h"
#include "platform/audio/clip_length.h"

namespace eng {

namespace {
constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;

struct Format {
    uint16_t tag = 0;
    uint32_t rate = 0;
    uint32_t byteRate = 0;
    uint16_t blockAlign = 0;
};

Format readFormat(std::span<const unsigned char> b, size_t at, size_t size) {
    Format f;
    if (size < 16) return f;
    f.tag = detail::le16(b, at);
    f.rate = detail::le32(b, at + 4);
    f.byteRate = detail::le32(b, at + 8);
    f.blockAlign = detail::le16(b, at + 12);
    // The extensible header carries the real format in the first two bytes of its sub-format GUID.
    if (f.tag == kExtensible && size >= 40) f.tag = detail::le16(b, at + 24);
    return f;
}
bool looksLikeChunkId(std::span<const unsigned char> b, size_t at) {
    if (at + 8 > b.size()) return at == b.size();
    for (size_t i = 0; i < 4; ++i)
        if (b[at + i] < 0x20 || b[at + i] > 0x7e) return false;
    return true;
}
}  // namespace

std::optional<double> wavLength(std::span<const unsigned char> b) {
    if (b.size() < 12 || !detail::tagIs(b, 0, "RIFF") || !detail::tagIs(b, 8, "WAVE")) return std::nullopt;
    std::optional<Format> format;
    std::optional<uint64_t> dataBytes;
    std::optional<uint32_t> factFrames;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const uint32_t declared = detail::le32(b, at + 4);
        const size_t body = at + 8;
        const size_t available = b.size() - body;
        if (detail::tagIs(b, at, "data")) {
            // Writers that stream leave the size at all ones, or at 0 with the sound right behind it; a
            // cut-off file holds less than it claims.
            const bool streamed = declared == 0xFFFFFFFFu || (declared == 0 && !looksLikeChunkId(b, body));
            const bool toTheEnd = streamed || declared > available;
            if (!dataBytes) dataBytes = toTheEnd ? available : declared;
            if (toTheEnd) break;
        } else if (declared > available) {
            break;  // a damaged chunk: nothing after it can be trusted
        } else if (detail::tagIs(b, at, "fmt ")) {
            if (!format) format = readFormat(b, body, declared);
        } else if (detail::tagIs(b, at, "fact") && declared >= 4) {
            factFrames = detail::le32(b, body);
        }
        at = body + declared + (declared & 1u);
    }
    if (!format || !dataBytes || format->rate == 0) return std::nullopt;
    if ((format->tag == kPcm || format->tag == kFloat) && format->blockAlign > 0)
        return double(*dataBytes / format->blockAlign) / format->rate;
    if (factFrames) return double(*factFrames) / format->rate;
    if (format->byteRate > 0) return double(*dataBytes) / format->byteRate;
    return std::nullopt;
}

}  // namespace eng
