/*
 * Fills the table of mixer functions once per process and hands out a pointer to it.
 * loadMixerSoon() may start the load on another thread, and mixer() runs the same one-time load or
 * waits for it, so callers can come in any order. The outcome, good or bad, is kept: a failed load
 * is not tried again. On a page the functions are linked in and the table is filled on the first
 * mixer() call.
 */
#include "platform/backend/sdl/mixer_library.h"

#include <atomic>
#include <future>
#include <mutex>
#include <system_error>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace eng::window {

namespace {

struct Loaded {
    MixerLibrary table{};
    bool ok = false;
    std::string why;
};

#ifdef __EMSCRIPTEN__

Loaded load() {
    Loaded l;
    l.table = {.init = &Mix_Init,
               .quit = &Mix_Quit,
               .openAudio = &Mix_OpenAudio,
               .closeAudio = &Mix_CloseAudio,
               .querySpec = &Mix_QuerySpec,
               .allocateChannels = &Mix_AllocateChannels,
               .hookMusic = &Mix_HookMusic,
               .channelFinished = &Mix_ChannelFinished,
               .playChannel = &Mix_PlayChannel,
               .haltChannel = &Mix_HaltChannel,
               .pause = &Mix_Pause,
               .resume = &Mix_Resume,
               .playing = &Mix_Playing,
               .paused = &Mix_Paused,
               .volume = &Mix_Volume,
               .registerEffect = &Mix_RegisterEffect,
               .loadWav = &Mix_LoadWAV,
               .quickLoadRaw = &Mix_QuickLoad_RAW,
               .freeChunk = &Mix_FreeChunk};
    l.ok = true;
    return l;
}

#else

// The library Debian's runtime package installs; it finds the SDL already loaded, so both share one state.
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

// The slot's own type sets the cast, so each pointer gets the signature SDL_mixer's header
// declares. `missing` keeps the first name that was not found, for the message.
template <class F>
bool find(void* handle, F& slot, const char* name, std::string& missing) {
    slot = reinterpret_cast<F>(dlsym(handle, name));
    if (!slot && missing.empty()) missing = name;
    return slot != nullptr;
}

// `ok` is set only after the library has opened and every name was found, so a table with an empty
// slot is never handed out by mixer().
Loaded load() {
    Loaded l;
    // Never closed: the mixer's threads and callbacks may run until the process ends.
    void* h = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!h) {
        // dlerror() may return null, and a std::string must not be built from that, hence the
        // fallback text.
        const char* e = dlerror();
        l.why = e ? e : std::string("cannot load ") + kLibrary;
        return l;
    }
    MixerLibrary& t = l.table;
    std::string missing;
    find(h, t.init, "Mix_Init", missing);
    find(h, t.quit, "Mix_Quit", missing);
    find(h, t.openAudio, "Mix_OpenAudio", missing);
    find(h, t.closeAudio, "Mix_CloseAudio", missing);
    find(h, t.querySpec, "Mix_QuerySpec", missing);
    find(h, t.allocateChannels, "Mix_AllocateChannels", missing);
    find(h, t.hookMusic, "Mix_HookMusic", missing);
    find(h, t.channelFinished, "Mix_ChannelFinished", missing);
    find(h, t.playChannel, "Mix_PlayChannel", missing);
    find(h, t.haltChannel, "Mix_HaltChannel", missing);
    find(h, t.pause, "Mix_Pause", missing);
    find(h, t.resume, "Mix_Resume", missing);
    find(h, t.playing, "Mix_Playing", missing);
    find(h, t.paused, "Mix_Paused", missing);
    find(h, t.volume, "Mix_Volume", missing);
    find(h, t.registerEffect, "Mix_RegisterEffect", missing);
    find(h, t.loadWav, "Mix_LoadWAV", missing);
    find(h, t.quickLoadRaw, "Mix_QuickLoad_RAW", missing);
    find(h, t.freeChunk, "Mix_FreeChunk", missing);
    if (!missing.empty()) {
        l.why = std::string(kLibrary) + " has no " + missing;
        return l;
    }
    l.ok = true;
    return l;
}

#endif

std::once_flag once;
Loaded loaded;
std::atomic<bool> settled{false};

void loadOnce() {
    // A second caller blocks here until the first is done, after which `loaded` no longer changes
    // and can be read without a lock.
    std::call_once(once, [] {
        loaded = load();
        // Set last, and after a failure as well: it means the answer is known, not that there is a
        // mixer.
        settled = true;
    });
}

}  // namespace

void loadMixerSoon() {
#ifndef __EMSCRIPTEN__
    // Kept until the program ends, whose exit then waits for a load still under way.
    static std::future<void> loading = [] {
        try {
            // The future has to be stored: one from std::async waits in its destructor, so
            // dropping it would hold up the caller for the whole load. Being static, it also makes
            // later calls do nothing.
            return std::async(std::launch::async, loadOnce);
        } catch (const std::system_error&) {
            loadOnce();  // no thread to spare: loaded here, so that the sound still starts
            return std::future<void>();
        }
    }();
#endif
}

bool mixerSettled() {
#ifdef __EMSCRIPTEN__
    return true;  // linked in
#else
    return settled;
#endif
}

const MixerLibrary* mixer(std::string* why) {
    loadOnce();
    // Overwrites the caller's string on success too, with the empty reason.
    if (why) *why = loaded.why;
    return loaded.ok ? &loaded.table : nullptr;
}

}  // namespace eng::window
