#pragma once
// The textures video pictures are drawn from: one streaming texture per playing video, refilled when its
// picture changes (converted from the picture's planes into the texture's own pixels) and let go when a
// frame no longer draws it.

#include <cstdint>
#include <map>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {
struct VideoFrame;
}

namespace eng::window {

class VideoTextures {
public:
    explicit VideoTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~VideoTextures();
    VideoTextures(const VideoTextures&) = delete;
    VideoTextures& operator=(const VideoTextures&) = delete;

    // The texture showing this picture; null when it cannot be made.
    SDL_Texture* get(const VideoFrame& frame);
    // After a frame is painted: textures of videos it did not draw go.
    void endFrame();

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t shown = 0;  // the number of the picture in the texture
        bool used = false;
    };
    SDL_Renderer* renderer_;
    std::map<uint64_t, Entry> entries_;
};

}  // namespace eng::window
