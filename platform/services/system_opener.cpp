#include "platform/services/system_opener.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <cerrno>

namespace eng {

// In a page the address opens in a new tab, which keeps the game where it was; without a browser window
// (Node) there is nothing to open it in.
// clang-format off
EM_JS(int, mgOpenInNewTab, (const char* url), {
    if (!globalThis.window || !window.open) return 0;
    window.open(UTF8ToString(url), '_blank', 'noopener');
    return 1;
});
// clang-format on

bool launchSystemOpener(const std::string& url) {
    if (mgOpenInNewTab(url.c_str())) return true;
    errno = ENOSYS;
    return false;
}

}  // namespace eng

#else

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <system_error>
#include <thread>

extern char** environ;

namespace eng {

namespace {

void reap(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

bool launchSystemOpener(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (int error = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ)) {
        errno = error;
        return false;
    }
    // The opener may keep running until a browser is up; a detached waiter reaps it whenever it ends, so
    // no zombie is left and no SIGCHLD handler is needed.
    try {
        std::thread(reap, pid).detach();
    } catch (const std::system_error&) {
        reap(pid);
    }
    return true;
}

}  // namespace eng

#endif
