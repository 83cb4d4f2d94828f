#include "platform/audio/clip_length.h"

#include <fstream>
#include <vector>

#include "platform/audio/bytes_le.h"

namespace eng {

std::optional<double> clipFileLength(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // The whole file: chunks may come in any order and the last Ogg page is at the end. Clips are small and
    // each is read once per run.
    std::vector<unsigned char> bytes(size);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size));
    bytes.resize(size_t(in.gcount()));
    const std::span<const unsigned char> b(bytes);
    if (detail::tagIs(b, 0, "RIFF")) return wavLength(b);
    if (detail::tagIs(b, 0, "OggS")) return oggLength(b);
    return std::nullopt;
}

}  // namespace eng
