#pragma once
// Reading the small files the app keeps (preferences, settings, scenario files) without trusting what is
// at the path: only a regular file is read, never a directory, FIFO or device (which would block or never
// end), and never more than a cap far above any real file.

#include <cstddef>
#include <filesystem>
#include <string>

namespace eng {

struct FileRead {
    enum class Status { Ok, Missing, NotRegular, TooLarge, Failed };
    Status status = Status::Ok;
    int error = 0;       // errno for Missing and Failed
    std::string reason;  // for messages: "a directory", "larger than 1 MiB", "Permission denied"
    bool ok() const { return status == Status::Ok; }
};

FileRead readSmallFile(const std::filesystem::path& file, std::size_t maxBytes, std::string& text);

// "1 MiB", "64 KiB", "300 bytes".
std::string byteSize(std::size_t bytes);

}  // namespace eng
