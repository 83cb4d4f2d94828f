/*
 * Flushes std::cout before stdout, so that text the stream hands on is already in the C buffer
 * when that is tested.
 */
#include "platform/runtime/output_check.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace eng {

int checkedExitStatus(int status) {
    // Clears any older error number, so it is not reported as the cause.
    errno = 0;
    std::cout.flush();
    bool lost = !std::cout.good();
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) lost = true;
    if (!lost) return status;
    const int error = errno;
    std::cerr << "mathgames: cannot write to standard output"
              << (error ? std::string(": ") + std::strerror(error) : "") << std::endl;
    return status == 0 ? 1 : status;
}

}  // namespace eng
