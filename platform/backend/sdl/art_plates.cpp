// Plates in the art cache: a picture cut into nine parts, each a picture of its own rasterised at the size it
// is drawn at.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/backend/sdl/art_cache.h"
#include "platform/frontend/svg_size.h"

namespace eng::window {

const std::string* ArtCache::partSource(const std::string& path, Source& src, const PictureRegion& r,
                                        float scale, int width, int height) {
    // Rasterised at one scale, so its lines keep their thickness; within a pixel of the size it is drawn at,
    // it is rasterised at that size itself.
    int rw = std::max(1, int(std::lround(r.w * scale))), rh = std::max(1, int(std::lround(r.h * scale)));
    if (std::abs(rw - width) <= 1 && std::abs(rh - height) <= 1) rw = width, rh = height;
    char tail[160];
    std::snprintf(tail, sizeof tail, "%.6g,%.6g,%.6g,%.6g@%dx%d>%dx%d", double(r.x), double(r.y), double(r.w),
                  double(r.h), rw, rh, width, height);
    std::string name = path;
    name.append(kPartMark).append(tail);
    auto it = sources_.find(name);
    if (it == sources_.end()) {
        auto text = svgPart(src.bytes, r.x, r.y, r.w, r.h, rw, rh);
        if (!text) return nullptr;
        it = sources_.emplace(std::move(name), Source{}).first;
        Source& part = it->second;
        part.bytes = std::move(*text);
        part.svg = true;
        part.size = Vec2{float(rw), float(rh)};
        if (rw != width || rh != height) part.stretchW = width, part.stretchH = height;
    }
    return &it->first;
}

bool ArtCache::settledParts(Source& src, const PixelRect& box, const ui::Border& border, PlateParts& parts) {
    if (!src.svg || src.missing || !src.size || box.empty()) return false;
    if (!src.cuts)
        src.cuts = plateCuts(*src.size, border) && svgPart(src.bytes, 0, 0, 1, 1, 1, 1).has_value();
    if (!*src.cuts) return false;
    // While the plate's size is changing, its parts come from the whole picture at the sizes it passes.
    if (!rasterWidth(src, float(box.w), float(box.h)).exact) return false;
    parts = plateParts(box, *src.size, border);
    return parts.count > 0;
}

Plate ArtCache::plate(const std::string& path, const PixelRect& box, const ui::Border& border) {
    Plate plate;
    Source& src = source(path);
    PlateParts parts;
    if (settledParts(src, box, border, parts)) {
        plate.copied = true;
        for (int i = 0; i < parts.count && plate.copied; ++i) {
            const PlatePart& p = parts.parts[size_t(i)];
            const std::string* name = partSource(path, src, p.region, parts.scale, p.dst.w, p.dst.h);
            const Picture pic = name ? get(*name, float(p.dst.w), float(p.dst.h)) : Picture{};
            // A part that came out of another size (it could not be read) leaves the plate to the whole.
            plate.copied = pic.texture && !pic.placeholder && pic.width == p.dst.w && pic.height == p.dst.h;
            plate.pieces[size_t(i)] = {pic, {0, 0, pic.width, pic.height}, p.dst};
        }
        if (plate.copied) {
            plate.count = parts.count;
            return plate;
        }
    }
    const Picture whole = get(path, float(box.w), float(box.h));
    parts = src.size && !whole.placeholder ? plateParts(box, *src.size, border) : PlateParts{};
    if (parts.count == 0) {
        plate.pieces[0] = {whole, {0, 0, whole.width, whole.height}, box};
        plate.count = 1;
        return plate;
    }
    // The same parts, cut out of the whole raster.
    const float fx = float(whole.width) / src.size->x, fy = float(whole.height) / src.size->y;
    for (int i = 0; i < parts.count; ++i) {
        const PlatePart& p = parts.parts[size_t(i)];
        const int x0 = int(std::lround(p.region.x * fx)), y0 = int(std::lround(p.region.y * fy));
        const int x1 = int(std::lround((p.region.x + p.region.w) * fx));
        const int y1 = int(std::lround((p.region.y + p.region.h) * fy));
        plate.pieces[size_t(i)] = {whole, {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)}, p.dst};
    }
    plate.count = parts.count;
    return plate;
}

}  // namespace eng::window
