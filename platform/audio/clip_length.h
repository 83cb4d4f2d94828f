#pragma once
// A sound file's length from its headers, without decoding the sound: the headless mixer needs to know when a
// clip ends, and the window mixer decodes on its own.

#include <filesystem>
#include <optional>
#include <span>

namespace eng {

// A RIFF/WAVE file: chunks in any order, odd-sized chunks padded, a data chunk that claims more than the file
// holds (a streamed or cut-off file) counted as far as it goes. Compressed formats need their fact chunk.
std::optional<double> wavLength(std::span<const unsigned char> bytes);

// An Ogg Vorbis or Opus file: the last complete page's granule position of the first stream, over its rate.
std::optional<double> oggLength(std::span<const unsigned char> bytes);

// Chooses the reader by the file's first bytes. Nothing for a missing, unreadable or unknown file.
std::optional<double> clipFileLength(const std::filesystem::path& file);

}  // namespace eng
