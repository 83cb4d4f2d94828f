/*
 * Keeps one streaming texture per video source and refills it when the picture number changes.
 * While a frame is painted, get marks each entry it is asked for; endFrame then destroys the
 * unmarked ones and clears the other marks for the next frame. The textures belong to the
 * renderer, so this object must go before it.
 */
#include "platform/backend/sdl/video_textures.h"

#include <SDL.h>

#include "platform/video/video_frame.h"

namespace eng::window {

VideoTextures::~VideoTextures() {
    for (auto& [id, e] : entries_) SDL_DestroyTexture(e.texture);
}

SDL_Texture* VideoTextures::get(const VideoFrame& frame) {
    Entry& e = entries_[frame.source];
    e.used = true;
    if (e.texture && (e.width != frame.width || e.height != frame.height)) {
        SDL_DestroyTexture(e.texture);
        // Clearing shown makes picture 7 upload again at its new size, and used stays true so
        // endFrame keeps the entry.
        e = Entry{nullptr, 0, 0, 0, true};
    }
    if (!e.texture) {
        // The picture's pixels are 0xAARRGGBB integers with full alpha: as XRGB they are copied, not blended.
        e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                      frame.width, frame.height);
        if (!e.texture) return nullptr;
        e.width = frame.width;
        e.height = frame.height;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_NONE);
    }
    if (e.shown != frame.number) {
        // The picture becomes RGB here, once, straight into the texture's pixels.
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(e.texture, nullptr, &pixels, &pitch) != 0) return nullptr;
        // SDL gives the pitch in bytes, so a pitch of 2560 is a row step of 640 pixels.
        frame.toRgb(static_cast<uint32_t*>(pixels), pitch / 4);
        SDL_UnlockTexture(e.texture);
        e.shown = frame.number;
    }
    return e.texture;
}

void VideoTextures::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.used) {
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace eng::window
