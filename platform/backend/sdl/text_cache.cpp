/*
 * Turns a string into a texture in two cached steps: get looks for a finished picture first, and
 * on a miss asks font for an open face, renders a surface, uploads it and stores the texture. The
 * constructor starts SDL_ttf and records the font paths; when it returns early, regular_ stays
 * empty, so ready() is false and get hands back empty pictures. The caches own the fonts and
 * textures, so callers must not destroy what they receive.
 */
#include "platform/backend/sdl/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/backend/sdl/texture_upload.h"
#include "platform/services/log.h"

namespace eng::window {

namespace {
// Open fonts are counted, not weighed: a face at one size costs about the same as at another.
constexpr size_t kMaxOpenFonts = 16;
constexpr int kMaxPixelSize = 400;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, Log& log, const FontFiles& files, size_t budgetBytes)
    : renderer_(renderer),
      log_(log),
      fonts_(kMaxOpenFonts,
             [](FontSlot& s) {
                 if (s.font) TTF_CloseFont(s.font);
             }),
      texts_(budgetBytes, [](TextPicture& t) {
          if (t.texture) SDL_DestroyTexture(t.texture);
      }) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        log_.line(std::string("text: cannot start the font renderer: ") + TTF_GetError());
        return;
    }
    if (files.regular.empty()) {
        log_.line("text: neither Andika nor DejaVu Sans is installed; labels are not drawn");
        return;
    }
    regular_ = files.regular;
    bold_ = files.bold;
    if (files.family != "Andika") log_.line("text: Andika not found, using " + files.family);
}

TextCache::~TextCache() {
    // Fonts have to be closed while SDL_ttf is still running, so both caches are emptied before
    // TTF_Quit rather than by the member destructors afterwards.
    texts_.clear();
    fonts_.clear();
    if (TTF_WasInit()) TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize, bool bold) {
    FontKey key{pixelSize, bold};
    if (FontSlot* s = fonts_.find(key)) return s->font;
    const std::string& file = bold && !bold_.empty() ? bold_ : regular_;
    TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
    if (!f) {
        log_.line("text: cannot open " + file + ": " + TTF_GetError());
        return nullptr;
    }
    // Without a bold file the regular face is opened and SDL_ttf thickens it. The key includes the
    // weight, so this style never leaks into regular text.
    if (bold && bold_.empty()) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    fonts_.put(key, FontSlot{f}, 1);
    return f;
}

TextPicture TextCache::get(const std::string& text, int pixelSize, uint32_t rgb, bool bold, int wrapWidth,
                           int align) {
    if (!ready() || text.empty() || pixelSize <= 0) return {};
    // Clamped before the key is built, so requests for 500 and 900 share the entry for 400.
    if (pixelSize > kMaxPixelSize) pixelSize = kMaxPixelSize;
    TextKey key{text, pixelSize, rgb, bold, wrapWidth, align};
    if (TextPicture* t = texts_.find(key)) return *t;

    TTF_Font* f = font(pixelSize, bold);
    if (!f) return {};
    // Alignment is state of the font, which texts with other alignments share, so it is set before
    // each rendering.
    TTF_SetFontWrappedAlign(f, align < 0   ? TTF_WRAPPED_ALIGN_LEFT
                               : align > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                           : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Color c{Uint8((rgb >> 16) & 0xff), Uint8((rgb >> 8) & 0xff), Uint8(rgb & 0xff), 255};
    // The wrapped renderer also honours line breaks when the width is 0.
    SDL_Surface* s =
        TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), c, Uint32(wrapWidth > 0 ? wrapWidth : 0));
    if (!s) return {};
    TextPicture pic;
    pic.texture = makeTexture(renderer_, s);
    pic.width = s->w;
    pic.height = s->h;
    SDL_FreeSurface(s);
    if (!pic.texture) return {};
    SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_BLEND);
    // The cost is four bytes per pixel: a 200 by 50 picture counts as 40000. Failures return
    // earlier and are not cached, so a later call tries again.
    texts_.put(key, pic, size_t(pic.width) * size_t(pic.height) * 4);
    return pic;
}

}  // namespace eng::window
