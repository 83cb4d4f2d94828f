#pragma once
// The sound mixer's functions, reached through one table. On the desktop the mixer library is loaded when the
// window first needs it, not with the program: it brings some forty libraries of its own (players of MIDI,
// MOD, MP3, FLAC...), and mapping and relocating them at every start would cost a third of `--help` and of
// the libraries' share of launch. A page links the mixer into its program, and the table points at it
// directly.

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace eng::window {

struct MixerLibrary {
    decltype(&Mix_Init) init;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_QuerySpec) querySpec;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_HookMusic) hookMusic;
    decltype(&Mix_ChannelFinished) channelFinished;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_Pause) pause;
    decltype(&Mix_Resume) resume;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_Paused) paused;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_RegisterEffect) registerEffect;
    decltype(&Mix_LoadWAV) loadWav;
    decltype(&Mix_QuickLoad_RAW) quickLoadRaw;
    decltype(&Mix_FreeChunk) freeChunk;
};

// Starts loading the mixer on another thread and returns at once, so that the window can open meanwhile.
void loadMixerSoon();
// Whether the mixer is loaded or known to be missing: mixer() then returns at once.
bool mixerSettled();
// The mixer, loaded first if it is not yet (waiting for a load under way); null when it cannot be loaded,
// with the reason in `why`.
const MixerLibrary* mixer(std::string* why = nullptr);

}  // namespace eng::window
