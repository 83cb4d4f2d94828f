/*
 * Reads the renderer's current output into a surface, encodes it as PNG into a byte vector through
 * a custom SDL stream, then hands the finished bytes to replaceFile. Each step runs only if the
 * one before it succeeded, so a failed read or encode leaves the target file untouched.
 */
#include "platform/backend/sdl/screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <vector>

#include "platform/services/file_replace.h"

namespace eng::window {

namespace {

// An SDL stream that collects what is written, so the picture reaches the disk in one checked write.
SDL_RWops* memoryWriter(std::vector<unsigned char>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    // The stream only borrows the vector, which must outlive it; closing frees the stream and
    // leaves the bytes.
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    // Writes only append, so the current position and the end are both the byte count; an absolute
    // seek is refused with -1.
    rw->seek = [](SDL_RWops* ctx, Sint64, int whence) -> Sint64 {
        auto* bytes = static_cast<std::vector<unsigned char>*>(ctx->hidden.unknown.data1);
        return whence == RW_SEEK_CUR || whence == RW_SEEK_END ? Sint64(bytes->size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t n) -> size_t {
        auto* bytes = static_cast<std::vector<unsigned char>*>(ctx->hidden.unknown.data1);
        const auto* p = static_cast<const unsigned char*>(data);
        bytes->insert(bytes->end(), p, p + size * n);
        // SDL counts objects, not bytes: size 4 with n 3 appends 12 bytes and returns 3.
        return n;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

}  // namespace

bool saveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file, std::string& error) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
        error = std::string("the window has no size: ") + SDL_GetError();
        return false;
    }
    // This format has no alpha channel, so the saved picture is opaque whatever alpha the renderer
    // holds.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
    if (!s) {
        error = std::string("no memory for the picture: ") + SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, s->pixels, s->pitch) == 0;
    if (!ok) error = std::string("cannot read the window: ") + SDL_GetError();
    if (ok) {
        std::vector<unsigned char> png;
        SDL_RWops* rw = memoryWriter(png);
        // The 1 makes SDL_image close the stream, so it is not freed here.
        ok = rw && IMG_SavePNG_RW(s, rw, 1) == 0;
        if (!ok) error = "cannot make the picture of " + file.string() + ": " + IMG_GetError();
        // Through a temporary file renamed into place: a full disk keeps the old picture, and a named pipe
        // or a device at the path is never opened.
        std::string failure;
        // Renaming onto a symbolic link would replace the link itself, so the path is resolved
        // first.
        const std::filesystem::path target = followLinks(file);
        if (ok && !replaceFile(target, {reinterpret_cast<const char*>(png.data()), png.size()}, failure)) {
            ok = false;
            error = "cannot write " + target.string() + ": " + failure;
        }
    }
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace eng::window
