#pragma once
// Every frame of a scripted run in the window, written out as raw pictures for an encoder to make a video
// of: MG_RECORD_FRAMES=FILE (a file or a named pipe) makes the window's scenario player append each frame it
// draws, 4 bytes a pixel in B, G, R, A order, rows top down, at the window's size. A scripted frame is 1/60
// s, so the pictures are 60 a second of the run's own time however fast the machine draws them.
// MG_RECORD_SOUND=FILE adds the run's sound, mixed a frame at a time as the run plays it (735 samples of
// 16-bit stereo at 44.1 kHz a frame, raw): every clip the sound system starts and every video's sound track,
// under the master volume, so it lines up with the pictures exactly. tools/record-video uses both.

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_output.h"

struct SDL_Renderer;

namespace eng::window {

// The run's sound, mixed by the frame instead of by a device.
class SoundTape {
public:
    static constexpr int kSamplesPerFrame = 735;  // 44100 / 60
    explicit SoundTape(std::FILE* file) : file_(file) {}
    ~SoundTape();
    // The output for one run's sound system; the tape outlives it.
    std::unique_ptr<AudioOutput> output();
    // Mixes and writes the sound of one frame.
    void frame();

private:
    friend class TapeOutput;
    struct Playing {
        VoiceId id = 0;
        std::shared_ptr<const std::vector<int16_t>> samples;
        size_t at = 0;  // the next stereo sample
        bool loop = false, paused = false;
        float volume = 1;
    };
    std::shared_ptr<const std::vector<int16_t>> clip(const std::string& path);
    Playing* find(VoiceId id);

    std::FILE* file_;
    std::map<std::string, std::shared_ptr<const std::vector<int16_t>>> clips_;
    std::vector<Playing> voices_;
    std::vector<std::shared_ptr<SampleStream>> streams_;
    float master_ = 1;
    std::vector<int32_t> mix_;
    std::vector<int16_t> out_, scratch_;
};

class FrameRecorder {
public:
    // Null when MG_RECORD_FRAMES is not set, or (after one line on standard error) cannot be opened.
    static std::unique_ptr<FrameRecorder> fromEnvironment();
    ~FrameRecorder();

    // Appends what the renderer shows now. Stops recording, after one line on standard error, when the
    // picture cannot be read or written or its size changes.
    void capture(SDL_Renderer* renderer);
    // Null unless MG_RECORD_SOUND is set.
    SoundTape* tape() const { return tape_.get(); }

private:
    explicit FrameRecorder(std::FILE* file) : file_(file) {}
    std::FILE* file_;
    std::unique_ptr<SoundTape> tape_;
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
};

}  // namespace eng::window
