#pragma once
// Pictures for the renderer: SVG art rasterised at the pixel size it is drawn at (rounded up to a bucket),
// cached per (file, raster width) and bounded by texture bytes. A missing or unreadable file is drawn as a
// checker placeholder and reported once.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/backend/sdl/raster_jobs.h"
#include "platform/core/math.h"
#include "platform/frontend/lru_budget.h"
#include "platform/frontend/plate_parts.h"
#include "platform/frontend/size_settle.h"
#include "platform/ui/border.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace eng {
class Log;
}

namespace eng::window {

// The placeholder's colours; the smoke test looks for the magenta.
inline constexpr unsigned kPlaceholderMagenta = 0xff00ff;
inline constexpr unsigned kPlaceholderGrey = 0x808080;

struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // texture pixels
    bool placeholder = false;
    bool opaque = false;  // every pixel fully covered: it can be copied rather than blended
    uint64_t frame = 0;   // the last frame that drew it
    // A large translucent picture's opaque inside, also as a texture without alpha, to be copied while only
    // the rest is blended (texture pixels; none when `core` is null).
    SDL_Texture* core = nullptr;
    int coreX = 0, coreY = 0, coreW = 0, coreH = 0;
};

// A plate's parts, ready to draw: each a picture, the part of it to draw (empty: all of it) and where.
struct PlatePiece {
    Picture pic;
    PixelRect src;  // texture pixels
    PixelRect dst;  // output pixels
};
struct Plate {
    std::array<PlatePiece, 9> pieces;
    int count = 0;
    // Every piece is a picture of its own rasterised at its size, so each is copied. Otherwise the pieces
    // are parts of one raster of the whole picture, scaled: while the plate's size is still changing (it
    // grows in), or for a picture that cannot be cut.
    bool copied = false;
};

class ArtCache {
public:
    static constexpr size_t kDefaultBudget = size_t(24) << 20;

    ArtCache(SDL_Renderer* renderer, Log& log, size_t budgetBytes = kDefaultBudget);
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    // The picture for drawing `path` into a box of this many output pixels.
    Picture get(const std::string& path, float pixelWidth, float pixelHeight);
    // Rasterises, side by side on several threads, every picture of the list that get() would have to
    // rasterise: a new scene's pictures are then ready in the time of the largest one, not of all together.
    struct Want {
        std::string path;
        float pixelWidth, pixelHeight;
        ui::Border border = {};  // a plate: drawn in nine parts into `box`
        PixelRect box = {};
    };
    void prepare(const std::vector<Want>& wants);
    // The jobs prepare() would run: for rasterising elsewhere (on threads, while the window opens) and
    // handing back with adopt().
    std::vector<RasterJob> plan(const std::vector<Want>& wants);
    // Rasterised jobs become cached pictures.
    void adopt(std::vector<RasterJob>& jobs);
    // The pieces that draw `path` as a plate with this border into `box` (whole output pixels). A picture
    // that is missing or cannot be cut comes as one piece, the whole picture (a placeholder when missing).
    Plate plate(const std::string& path, const PixelRect& box, const ui::Border& border);
    // The picture's own aspect (width / height), or nullopt when it cannot be read.
    std::optional<float> aspect(const std::string& path);

    // Starts a frame: what the frame draws is kept even beyond the budget.
    void beginFrame() { ++frame_; }
    // Drops every raster: after the window changed size every picture is wanted at a new size anyway, and
    // after a scene change most of the old ones are not wanted at all.
    void clearRasters();
    size_t usedBytes() const { return rasters_.usedBytes(); }
    size_t rasterCount() const { return rasters_.size(); }
    uint64_t rasterisations() const { return rasterisations_; }

private:
    struct Source {
        std::string bytes;         // the file, read once
        std::optional<Vec2> size;  // declared size
        bool svg = false;
        bool missing = false;
        std::optional<bool> cuts;        // whether it can be cut into a plate's parts, once asked
        int stretchW = 0, stretchH = 0;  // a part: rasterised at its declared size, then stretched to this
        SizeSettle settle;               // whether the size it is wanted at has settled
    };
    struct Width {
        int width = 0;
        bool exact = false;
    };
    using Key = std::pair<std::string, int>;  // path, raster width

    // A plate's part is cached under its picture's path with the part and its size after this mark.
    static constexpr std::string_view kPartMark = "#part:";
    static bool isPartName(std::string_view path) { return path.find(kPartMark) != std::string_view::npos; }

    Source& source(const std::string& path);
    // What to rasterise for drawing `path` into a box of this many pixels: the file, or once settled in a
    // box of another shape than its own, the file stretched to the box (a source of its own).
    struct Target {
        const std::string* path;
        Source* src;
        Width width;
    };
    Target target(const std::string& path, Source& src, float pixelWidth, float pixelHeight);
    // A part of a picture as a picture of its own: the region rasterised at `scale` pixels per unit (each way
    // within rounding) and then stretched to `width` by `height` pixels; null when it cannot be cut.
    const std::string* partSource(const std::string& path, Source& src, const PictureRegion& region,
                                  float scale, int width, int height);
    // The plate's parts when each can be rasterised at its size now (the size has settled); false otherwise.
    bool settledParts(Source& src, const PixelRect& box, const ui::Border& border, PlateParts& parts);
    // The raster width for drawing into the box (0 for bitmaps, which have one size).
    Width rasterWidth(Source& src, float pixelWidth, float pixelHeight);
    // A cached raster that serves this width: its own, or for a bucket also one of the next two buckets.
    Picture* cached(const std::string& path, Width width);
    Picture* find(const std::string& path, Width width);
    // Safe on any thread: touches only the source's bytes.
    static SDL_Surface* decode(const Source& src, int width);
    // On the renderer's thread: the surface becomes a cached texture (and is freed).
    Picture upload(const std::string& path, Source& src, int width, SDL_Surface* surface);
    // The same for a surface already in its texture format.
    Picture uploadReady(const std::string& path, Source& src, int width, SDL_Surface* surface, bool opaque);
    Picture placeholder();
    // Gives a translucent picture its opaque inside as a texture of its own, when it has a large one.
    void addCore(Picture& pic, SDL_Surface* surface, size_t& bytes);

    SDL_Renderer* renderer_;
    Log& log_;
    std::map<std::string, Source, std::less<>> sources_;
    LruBudget<Key, Picture> rasters_;
    SDL_Texture* placeholder_ = nullptr;
    uint64_t rasterisations_ = 0;
    uint64_t frame_ = 1;
};

}  // namespace eng::window
