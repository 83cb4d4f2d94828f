#include "platform/runtime/app.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/input/focus.h"
#include "platform/input/input_router.h"
#include "platform/progress/play_record.h"
#include "platform/services/system_opener.h"

namespace eng {

namespace {

// A fresh directory for a temporary store; empty, with the reason, when none can be made (TMPDIR names a
// directory that does not exist, or one that cannot be written).
std::filesystem::path makeTempDir(std::string& why) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) {
        const char* tmpdir = std::getenv("TMPDIR");
        why = std::string("the temporary directory ") + (tmpdir ? tmpdir : "") + " is unusable (" +
              ec.message() + ")";
        return {};
    }
    std::string pattern = (base / "mathgames-prefs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        why = "cannot make a directory in " + base.string() + " (" + std::strerror(errno) + ")";
        return {};
    }
    return pattern;
}

// The temporary stores of the apps alive now, so that a run ended by a signal (Ctrl+C, a kill, a closed
// pipe or terminal, a time limit) removes them before it ends. The handler only unlinks and removes
// directories, which is safe in a signal handler, and then ends the run as the signal would have.
constexpr int kGuardedDirs = 8;
struct GuardedDir {
    std::atomic<bool> used{false};
    char dir[512] = {};
    char file[520] = {};
};
GuardedDir guarded[kGuardedDirs];

extern "C" void removeTempStoresAndStop(int sig) {
    for (GuardedDir& g : guarded) {
        if (!g.used.load()) continue;
        ::unlink(g.file);
        ::rmdir(g.dir);
    }
    // Blocked until the handler returns, then delivered again with its default action.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Every signal whose default action ends the process.
std::vector<int> endingSignals() {
    std::vector<int> sigs = {SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT,  SIGBUS,  SIGFPE,
                             SIGUSR1,   SIGSEGV, SIGUSR2, SIGPIPE, SIGALRM, SIGTERM,  SIGXCPU, SIGXFSZ,
                             SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSYS,  SIGSTKFLT};
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) sigs.push_back(sig);
    return sigs;
}

int guardTempDir(const std::filesystem::path& dir, const std::filesystem::path& file) {
    static const bool installed = [] {
        for (int sig : endingSignals()) {
            // A run whose parent ignores the signal (nohup, a background job) keeps ignoring it, and a
            // handler already there (a sanitizer's report of a crash) stays in charge.
            struct sigaction old {};
            if (sigaction(sig, nullptr, &old) != 0 || (old.sa_flags & SA_SIGINFO) ||
                old.sa_handler != SIG_DFL)
                continue;
            struct sigaction act {};
            act.sa_handler = removeTempStoresAndStop;
            sigemptyset(&act.sa_mask);
            sigaction(sig, &act, nullptr);
        }
        return true;
    }();
    (void)installed;
    if (dir.string().size() >= sizeof GuardedDir::dir || file.string().size() >= sizeof GuardedDir::file)
        return -1;
    for (int i = 0; i < kGuardedDirs; ++i) {
        GuardedDir& g = guarded[i];
        bool free = false;
        if (!g.used.compare_exchange_strong(free, true)) continue;
        std::strcpy(g.dir, dir.c_str());
        std::strcpy(g.file, file.c_str());
        return i;
    }
    return -1;
}

}  // namespace

App::App(SceneCatalogue catalogue, AppOptions options)
    : catalogue_(std::move(catalogue)), options_(std::move(options)) {
    engine_ = std::make_unique<Engine>(catalogue_);
    Engine& e = *engine_;
    e.log().setEcho(options_.echoLog);

    e.settings() = Settings::load(
        e.log(), options_.settingsFile.empty() ? Settings::defaultPath() : options_.settingsFile);
    if (options_.website) e.settings().website = *options_.website;

    if (options_.temporaryPrefs) {
        std::string why;
        tempDir_ = makeTempDir(why);
        if (tempDir_.empty()) {
            e.log().line("preferences: " + why + "; keeping values in memory for this run");
        } else {
            guard_ = guardTempDir(tempDir_, tempDir_ / "prefs");
            // Gone with the run, so its writes need not reach the disk.
            e.prefs().open(tempDir_ / "prefs", Sync::ProcessOnly);
            // A scripted run's export stays in its own folder, gone with it.
            e.system<progress::PlayRecord>().exportFolder = tempDir_;
        }
    } else {
        const std::filesystem::path prefs = options_.prefs ? *options_.prefs : Preferences::defaultPath();
        e.prefs().open(prefs);
        // The record of play lives beside the preferences; a scripted run keeps its record in memory.
        e.system<progress::PlayRecord>().store().open(progress::RecordStore::besidePreferences(prefs));
    }

    if (options_.seed) e.random().seed(*options_.seed);

    // Headless runs only record the addresses asked for; a real run hands them to the desktop.
    if (!options_.headless && options_.scenarios.empty()) e.device().setOpener(launchSystemOpener);

    e.system<InputRouter>();
    e.system<FocusSystem>();
}

App::~App() {
    engine_.reset();
    if (!tempDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(tempDir_, ec);
    }
    if (guard_ >= 0) guarded[guard_].used.store(false);
}

bool App::start() {
    std::string name;
    if (options_.scene) {
        name = *options_.scene;
    } else if (!catalogue_.buildList().empty()) {
        name = catalogue_.buildList().front();
    } else {
        engine_->log().line("The build list is empty: there is no scene to start");
        return false;
    }
    if (!engine_->loadNow(name)) return false;
    // After the first load, which puts the stored sound setting into effect. A first scene whose data is
    // still coming is loaded by a later frame: the silence follows that load's own setup.
    if (options_.mute && engine_->scenes().loadPending()) {
        catalogue_.setBeforeLoad([setup = catalogue_.beforeLoad()](Engine& e, bool first) {
            if (setup) setup(e, first);
            if (first) e.system<Audio>().setMasterVolume(0);
        });
    } else if (options_.mute) {
        engine_->system<Audio>().setMasterVolume(0);
    }
    return true;
}

}  // namespace eng
