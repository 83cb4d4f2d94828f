#pragma once
// Rendered text for the renderer: fonts opened per pixel size, and text textures cached by what makes them
// differ (text, size, colour, weight, wrap width), bounded by bytes.

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/backend/sdl/font_lookup.h"
#include "platform/frontend/lru_budget.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace eng {
class Log;
}

namespace eng::window {

struct TextPicture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
};

class TextCache {
public:
    static constexpr size_t kDefaultBudget = size_t(8) << 20;

    // `fonts` as findAppFonts() gives them (looked up by the caller, which can do it while the window opens).
    TextCache(SDL_Renderer* renderer, Log& log, const FontFiles& fonts, size_t budgetBytes = kDefaultBudget);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // False (after one log line) when no font could be found: text is then not drawn.
    bool ready() const { return !regular_.empty(); }

    // `pixelSize` in output pixels; `wrapWidth` 0 keeps one line per line break. `align` -1/0/1 lays out
    // wrapped lines left, centred or right.
    TextPicture get(const std::string& text, int pixelSize, uint32_t rgb, bool bold, int wrapWidth,
                    int align);
    void clear() { texts_.clear(); }
    size_t usedBytes() const { return texts_.usedBytes(); }

private:
    struct FontSlot {
        TTF_Font* font = nullptr;
    };
    TTF_Font* font(int pixelSize, bool bold);

    SDL_Renderer* renderer_;
    Log& log_;
    std::string regular_, bold_;
    using FontKey = std::pair<int, bool>;
    LruBudget<FontKey, FontSlot> fonts_;
    using TextKey = std::tuple<std::string, int, uint32_t, bool, int, int>;
    LruBudget<TextKey, TextPicture> texts_;
};

}  // namespace eng::window
