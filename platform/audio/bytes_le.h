/*
 * The le reads do not check bounds, so the caller must first make sure that 2, 4 or 8 bytes exist
 * at the offset; tagIs() checks for itself.
 */
#pragma once
// Little-endian reads from a byte buffer, for the sound file headers.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace eng::detail {

inline uint16_t le16(std::span<const unsigned char> b, size_t at) {
    // The bytes 44 AC (hex) give 0xAC44, which is 44100.
    return uint16_t(b[at] | (b[at + 1] << 8));
}
inline uint32_t le32(std::span<const unsigned char> b, size_t at) {
    // Widening to unsigned before the shift keeps a top byte of 0x80 or more out of a signed int's
    // sign bit.
    return uint32_t(b[at]) | (uint32_t(b[at + 1]) << 8) | (uint32_t(b[at + 2]) << 16) |
           (uint32_t(b[at + 3]) << 24);
}
inline uint64_t le64(std::span<const unsigned char> b, size_t at) {
    return uint64_t(le32(b, at)) | (uint64_t(le32(b, at + 4)) << 32);
}
inline bool tagIs(std::span<const unsigned char> b, size_t at, std::string_view tag) {
    if (at + tag.size() > b.size()) return false;
    for (size_t i = 0; i < tag.size(); ++i)
        if (b[at + i] != static_cast<unsigned char>(tag[i])) return false;
    return true;
}

}  // namespace eng::detail
