#include "platform/backend/sdl/painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/frontend/env_flag.h"
#include "platform/frontend/fill_geometry.h"
#include "platform/frontend/svg_size.h"
#include "platform/services/log.h"

namespace eng::window {

namespace {

Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
SDL_Color sdlColor(const Color& c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }

constexpr int kEllipseSegments = 48;

}  // namespace

namespace {
bool softwareRenderer(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}
}  // namespace

std::vector<ArtCache::Want> pictureWants(const DrawList& list, const Viewport& viewport) {
    std::vector<ArtCache::Want> wants;
    for (const DrawItem& item : list.items) {
        if ((item.kind != DrawKind::Picture && item.kind != DrawKind::Mesh) || item.source.empty() ||
            item.color.a <= 0)
            continue;
        ArtCache::Want& w = wants.emplace_back(ArtCache::Want{
            item.source, std::fabs(item.size.x) * viewport.scale, std::fabs(item.size.y) * viewport.scale});
        if (isPlate(item)) {
            w.border = item.border;
            w.box = plateBox(viewport, item.centre, item.size);
        }
    }
    return wants;
}

Painter::Painter(SDL_Renderer* renderer, Log& log, const FontFiles& fonts)
    : renderer_(renderer),
      log_(log),
      art_(renderer, log),
      text_(renderer, log, fonts),
      videos_(renderer),
      software_(softwareRenderer(renderer)),
      shades_(kShadeBudget, [](SDL_Texture*& t) { SDL_DestroyTexture(t); }) {
    checkDamage_ = envFlag("MG_CHECK_DAMAGE");
    traceShapes_ = envFlag("MG_TRACE_FRAMES");
}

std::string Painter::shapeSummary() const {
    // A size held this long has settled: the art cache rasterises a picture at its size after 20 paints.
    constexpr int kManyPaints = 30;
    std::string line;
    for (const auto& [key, scaled] : scaled_)
        if (scaled.longest >= kManyPaints)
            line += " " + key.path + " (box " + std::to_string(key.boxW) + "x" + std::to_string(key.boxH) +
                    ", picture " + std::to_string(scaled.pictureW) + "x" + std::to_string(scaled.pictureH) +
                    ")";
    return line.empty() ? line : "pictures scaled at paint:" + line;
}

void Painter::noteScaled(const std::string& path, int boxW, int boxH, const Picture& pic) {
    if (!traceShapes_ || pic.placeholder) return;
    Scaled& s = scaled_[ScaledKey{path, boxW, boxH}];
    if (s.lastPaint == paints_) return;  // drawn again in the same paint (another rectangle of it)
    s.run = s.lastPaint + 1 == paints_ ? s.run + 1 : 1;
    s.lastPaint = paints_;
    s.longest = std::max(s.longest, s.run);
    s.pictureW = pic.width, s.pictureH = pic.height;
}

Vec2 Painter::corner(const DrawItem& item, Vec2 unit) const {
    // unit: 0..1 across the item's own box, v up; rotated about the centre.
    Vec2 local{(unit.x - 0.5f) * item.size.x, (unit.y - 0.5f) * item.size.y};
    float r = item.angle * kDegToRad, c = std::cos(r), s = std::sin(r);
    Vec2 logical{item.centre.x + local.x * c - local.y * s, item.centre.y + local.x * s + local.y * c};
    return toPixels(vp_, logical);
}

PixelRect Painter::clipPixels(const DrawItem& item) const {
    const float clip[4] = {item.clip.x, item.clip.y, item.clip.w, item.clip.h};
    return drawableRect(vp_, item.clipped ? clip : nullptr);
}

bool Painter::setClip(const DrawItem& item) {
    PixelRect r = clipPixels(item);
    if (frame_) r = intersect(r, *frame_);
    // SDL takes an empty rectangle for "no clip", so an item with nothing to show is skipped instead.
    if (r.empty()) return false;
    const bool on = item.clipped || bars_ || frame_;
    if (on == clipOn_ && (!on || r == clip_)) return true;
    clipOn_ = on;
    clip_ = r;
    if (!on) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return true;
    }
    const SDL_Rect sr{r.x, r.y, r.w, r.h};
    SDL_RenderSetClipRect(renderer_, &sr);
    return true;
}

namespace {
PixelRect boundsOf(std::initializer_list<Vec2> points, int pad) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 p : points) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    constexpr float kFar = 1e6f;  // keeps far-off items within int range
    x0 = std::clamp(x0, -kFar, kFar), y0 = std::clamp(y0, -kFar, kFar);
    x1 = std::clamp(x1, -kFar, kFar), y1 = std::clamp(y1, -kFar, kFar);
    const int ix = int(std::floor(x0)) - pad, iy = int(std::floor(y0)) - pad;
    return {ix, iy, int(std::ceil(x1)) + pad - ix, int(std::ceil(y1)) + pad - iy};
}

// Pixels an item may touch beyond its box: rounding of its place, smoothing at its edges.
constexpr int kBoundsPad = 2;
}  // namespace

namespace {
// A box the renderer fills as one upright rectangle.
bool filledBox(const DrawItem& item) {
    return item.kind == DrawKind::Box && item.angle == 0 && item.outline <= 0 &&
           (item.fill == FillKind::None || item.fillAmount >= 1.0f);
}
}  // namespace

ItemExtent Painter::extent(const DrawItem& item, const Picture& pic) {
    ItemExtent e;
    if (item.color.a <= 0) return e;
    const bool flip = item.flipX || item.flipY;
    if (item.kind == DrawKind::Text) {
        int px = int(std::lround(item.fontSize * vp_.scale));
        if (px <= 0) return e;
        // The size of the text's picture; the label draws it again from the cache.
        TextPicture t = text_.get(item.source, px, labelRgb(item), item.bold, labelWrap(item), item.alignX);
        if (!t.texture) return e;
        const SDL_FRect dst = labelRect(item, t);
        if (item.angle == 0) {
            e.bounds = boundsOf({{dst.x, dst.y}, {dst.x + dst.w, dst.y + dst.h}}, kBoundsPad);
        } else {
            // Turned about the box's centre: within the circle through the picture's farthest corner.
            Vec2 c = toPixels(vp_, item.centre);
            float r = 0;
            for (Vec2 p : {Vec2{dst.x, dst.y}, Vec2{dst.x + dst.w, dst.y}, Vec2{dst.x, dst.y + dst.h},
                           Vec2{dst.x + dst.w, dst.y + dst.h}})
                r = std::max(r, std::hypot(p.x - c.x, p.y - c.y));
            e.bounds = boundsOf({{c.x - r, c.y - r}, {c.x + r, c.y + r}}, kBoundsPad);
            e.partialOk = false;
        }
    } else if (item.kind == DrawKind::Mesh) {
        if (item.mesh.empty() || (!item.source.empty() && !pic.texture)) return e;
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        meshCorners_.clear();
        for (const QuadVertex& q : item.mesh) {
            const Vec2 p = toPixels(vp_, q.screen);
            meshCorners_.push_back(p);
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        e.bounds = boundsOf({{x0, y0}, {x1, y1}}, kBoundsPad);
        // A ground seen in perspective is drawn again only where something on it moved.
        e.partialOk = trianglesDrawSameInPart(meshCorners_);
        e.look = uint64_t(reinterpret_cast<uintptr_t>(pic.texture));
    } else {
        e.bounds =
            boundsOf({corner(item, {0, 0}), corner(item, {1, 0}), corner(item, {0, 1}), corner(item, {1, 1})},
                     kBoundsPad);
        if (item.kind == DrawKind::Picture && item.video) {
            e.partialOk = false;  // scaled
        } else if (item.kind == DrawKind::Picture && !item.source.empty()) {
            if (!pic.texture) return {};
            const float pw = std::fabs(item.size.x) * vp_.scale, ph = std::fabs(item.size.y) * vp_.scale;
            const bool plain = item.fill == FillKind::None || item.fillAmount >= 1.0f;
            // Only a picture copied at its own size gives the same pixels when clipped; SDL rounds the
            // source of a clipped scaled copy anew.
            e.partialOk = plain && !pic.placeholder && item.angle == 0 && !flip &&
                          std::fabs(pw - float(pic.width)) <= 1.0f &&
                          std::fabs(ph - float(pic.height)) <= 1.0f;
            e.look = uint64_t(reinterpret_cast<uintptr_t>(pic.texture)) ^ (uint64_t(pic.width) << 48) ^
                     (uint64_t(pic.height) << 32);
        } else {
            const bool filled = item.fill != FillKind::None && item.fillAmount < 1.0f;  // drawn as triangles
            if (filled && item.kind == DrawKind::Box && item.outline <= 0) {
                e.partialOk = false;
            } else if (filledBox(item)) {
                e.partialOk = true;
            } else {
                // Ellipses, turned boxes and outlines are triangles, each drawn from its own corners.
                shapeCorners(item, shapeCorners_);
                e.partialOk = trianglesDrawSameInPart(shapeCorners_);
            }
        }
    }
    e.bounds = intersect(e.bounds, clipPixels(item));
    return e;
}

void Painter::resolve(const DrawList& list) {
    pictures_.assign(list.items.size(), Picture{});
    plateOf_.assign(list.items.size(), -1);
    plates_.clear();
    extents_.resize(list.items.size());
    covers_.clear();
    for (size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        if ((item.kind == DrawKind::Picture || item.kind == DrawKind::Mesh) && !item.source.empty() &&
            !item.video && item.color.a > 0) {
            const float pw = std::fabs(item.size.x) * vp_.scale, ph = std::fabs(item.size.y) * vp_.scale;
            if (isPlate(item)) {
                const PixelRect box = plateBox(vp_, item.centre, item.size);
                if (!box.empty()) {
                    plateOf_[i] = int(plates_.size());
                    plates_.push_back(art_.plate(item.source, box, item.border));
                    pictures_[i] = plates_.back().pieces[0].pic;
                }
            } else if (pw >= 0.5f && ph >= 0.5f) {
                pictures_[i] = art_.get(item.source, pw, ph);
            }
        }
        extents_[i] = extent(item, pictures_[i]);
        if (plateOf_[i] >= 0) {
            // Copied part by part, a plate gives the same pixels clipped; its look is its parts' rasters.
            const Plate& plate = plates_[size_t(plateOf_[i])];
            extents_[i].partialOk = plate.copied;
            extents_[i].look = 0;
            for (int k = 0; k < plate.count; ++k)
                extents_[i].look = extents_[i].look * 31 +
                                   uint64_t(reinterpret_cast<uintptr_t>(plate.pieces[size_t(k)].pic.texture));
            if (plate.copied && sdlColor(item.color).a == 255)
                for (int k = 0; k < plate.count; ++k)
                    if (const PlatePiece& piece = plate.pieces[size_t(k)]; piece.pic.opaque)
                        if (PixelRect r = intersect(piece.dst, clipPixels(item)); !r.empty())
                            covers_.push_back(r);
            continue;
        }
        // An opaque picture copied at its own size replaces every pixel under it: there is no need to
        // clear those first.
        const Picture& pic = pictures_[i];
        if (item.kind == DrawKind::Picture && extents_[i].partialOk && pic.opaque && pic.texture &&
            sdlColor(item.color).a == 255) {
            const Vec2 centre = toPixels(vp_, item.centre);
            PixelRect r{int(std::round(centre.x - pic.width / 2.0f)),
                        int(std::round(centre.y - pic.height / 2.0f)), pic.width, pic.height};
            r = intersect(r, clipPixels(item));
            if (!r.empty()) covers_.push_back(r);
        }
        if (filledBox(item) && sdlColor(item.color).a == 255)
            if (PixelRect r = intersect(opaqueBoxInside(item), clipPixels(item)); !r.empty())
                covers_.push_back(r);
    }
}

PixelRect Painter::opaqueBoxInside(const DrawItem& item) const {
    // The renderer cuts a filled rectangle's corner and size to whole pixels each on its own, so its right
    // and bottom edges may fall a pixel short of the box's: one pixel in from either edge is always filled.
    const SDL_FRect r = boxRect(item);
    const int x0 = int(std::ceil(r.x)), y0 = int(std::ceil(r.y));
    const int x1 = int(std::floor(r.x + r.w)) - 1, y1 = int(std::floor(r.y + r.h)) - 1;
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_FRect Painter::boxRect(const DrawItem& item) const {
    const Vec2 tl = toPixels(
        vp_, {item.centre.x - std::fabs(item.size.x) / 2, item.centre.y + std::fabs(item.size.y) / 2});
    return {tl.x, tl.y, std::fabs(item.size.x) * vp_.scale, std::fabs(item.size.y) * vp_.scale};
}

void Painter::clearView(const DrawList& list, const SDL_Rect* area) {
    // The bars black, the view the background colour, except where opaque pictures cover them anyway.
    const PixelRect out{0, 0, outW_, outH_}, view{vp_.x, vp_.y, vp_.w, vp_.h};
    const PixelRect within = area ? PixelRect{area->x, area->y, area->w, area->h} : out;
    std::vector<PixelRect>& bars = clearBars_;
    std::vector<PixelRect>& bg = clearView_;
    bars.clear();
    bg.clear();
    std::vector<PixelRect> parts;
    subtract(out, view, parts);
    for (const PixelRect& p : parts)
        if (PixelRect r = intersect(p, within); !r.empty()) bars.push_back(r);
    if (PixelRect r = intersect(view, within); !r.empty()) bg.push_back(r);
    constexpr size_t kMostParts = 64;  // beyond this, clearing a little more is cheaper than cutting
    for (const PixelRect& cover : covers_)
        for (std::vector<PixelRect>* set : {&bars, &bg}) {
            if (set->size() > kMostParts) continue;
            parts.clear();
            for (const PixelRect& r : *set) subtract(r, cover, parts);
            set->swap(parts);
        }

    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    auto fill = [&](const std::vector<PixelRect>& rects, SDL_Color c) {
        if (rects.empty()) return;
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        for (const PixelRect& r : rects) {
            const SDL_Rect sr{r.x, r.y, r.w, r.h};
            SDL_RenderFillRect(renderer_, &sr);
        }
    };
    fill(bars, {0, 0, 0, 255});
    fill(bg, sdlColor(list.background));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::drawItems(const DrawList& list) {
    for (size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        if (item.color.a <= 0) continue;
        if (frame_ && !overlaps(extents_[i].bounds, *frame_)) continue;
        if (!setClip(item)) continue;
        switch (item.kind) {
            case DrawKind::Picture:
                if (item.video)
                    videoPicture(item);
                else if (plateOf_[i] >= 0)
                    plate(item, plates_[size_t(plateOf_[i])]);
                else
                    picture(item, pictures_[i]);
                break;
            case DrawKind::Box:
            case DrawKind::Ellipse:
                solid(item);
                break;
            case DrawKind::Text:
                label(item);
                break;
            case DrawKind::Mesh:
                mesh(item, pictures_[i]);
                break;
        }
    }
}

void Painter::paint(const DrawList& list, const Viewport& viewport, const DrawList* onScreen) {
    // A new window size needs no clearing out: while it changes, pictures come from size buckets, which a
    // dragged window edge keeps hitting; once it settles each is rasterised at its new size, and the old
    // rasters are the first to go when the budget is reached.
    vp_ = viewport;
    SDL_GetRendererOutputSize(renderer_, &outW_, &outH_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipOn_ = false;
    frame_ = nullptr;
    bars_ = vp_.x > 0 || vp_.y > 0 || vp_.w < outW_ || vp_.h < outH_;

    art_.beginFrame();
    ++paints_;
    art_.prepare(pictureWants(list, vp_));
    resolve(list);

    // Only the software renderer keeps the pixels of the frame on screen to draw over; a partial paint is
    // worth it while it covers well under the whole window.
    damage_.clear();
    partial_ = false;
    if (software_ && onScreen && shownValid_ && shownVp_ == vp_ && shownW_ == outW_ && shownH_ == outH_ &&
        onScreen->background == list.background && onScreen->items.size() == shownExtents_.size()) {
        damage_ = damagedRects(onScreen->items, shownExtents_, list.items, extents_);
        long long area = 0;
        for (const PixelRect& r : damage_) area += pixelArea(r);
        partial_ = area * 2 < (long long)outW_ * outH_;
        if (!partial_) damage_.clear();
    }

    if (partial_) {
        for (const PixelRect& r : damage_) {
            frame_ = &r;
            const SDL_Rect area{r.x, r.y, r.w, r.h};
            SDL_RenderSetClipRect(renderer_, nullptr);
            clipOn_ = false;
            clearView(list, &area);
            drawItems(list);
        }
        frame_ = nullptr;
        if (checkDamage_) checkPartial(list);
    } else {
        clearView(list, nullptr);
        drawItems(list);
    }
    if (clipOn_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipOn_ = false;
    videos_.endFrame();

    shownExtents_.swap(extents_);
    shownVp_ = vp_;
    shownW_ = outW_;
    shownH_ = outH_;
    shownValid_ = true;
}

void Painter::checkPartial(const DrawList& list) {
    auto pixels = [&] {
        std::vector<uint32_t> p(size_t(outW_) * size_t(outH_));
        SDL_RenderSetClipRect(renderer_, nullptr);
        clipOn_ = false;
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, p.data(), outW_ * 4);
        return p;
    };
    const std::vector<uint32_t> partial = pixels();
    clearView(list, nullptr);
    drawItems(list);
    const std::vector<uint32_t> full = pixels();
    size_t differ = 0, first = 0;
    for (size_t i = 0; i < full.size(); ++i)
        if ((partial[i] ^ full[i]) & 0xffffff) {
            if (differ++ == 0) first = i;
        }
    if (differ)
        log_.line("paint: a partial paint differs from a full one in " + std::to_string(differ) +
                  " pixels, the first at " + std::to_string(first % size_t(outW_)) + "," +
                  std::to_string(first / size_t(outW_)));
    partial_ = false;  // the full paint is the one to show
    damage_.clear();
}

void Painter::present() {
    if (!partial_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    // The software renderer draws straight into the window's surface; only the rectangles drawn again go
    // to the display.
    SDL_RenderFlush(renderer_);
    if (damage_.empty()) return;
    std::vector<SDL_Rect> rects;
    rects.reserve(damage_.size());
    for (const PixelRect& r : damage_) rects.push_back({r.x, r.y, r.w, r.h});
    SDL_UpdateWindowSurfaceRects(SDL_RenderGetWindow(renderer_), rects.data(), int(rects.size()));
}

void Painter::videoPicture(const DrawItem& item) {
    SDL_Texture* t = videos_.get(*item.video);
    if (!t) return;
    const SDL_Color c = sdlColor(item.color);
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_SetTextureBlendMode(t, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const float pw = std::fabs(item.size.x) * vp_.scale, ph = std::fabs(item.size.y) * vp_.scale;
    const Vec2 centre = toPixels(vp_, item.centre);
    const SDL_FRect dst{centre.x - pw / 2, centre.y - ph / 2, pw, ph};
    const int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
    if (item.angle == 0 && flip == 0)
        SDL_RenderCopyF(renderer_, t, nullptr, &dst);
    else
        SDL_RenderCopyExF(renderer_, t, nullptr, &dst, -item.angle, nullptr, SDL_RendererFlip(flip));
}

void Painter::picture(const DrawItem& item, const Picture& pic) {
    if (item.source.empty()) {
        solid(item);
        return;
    }
    const float pw = std::fabs(item.size.x) * vp_.scale, ph = std::fabs(item.size.y) * vp_.scale;
    if (!pic.texture) return;
    SDL_Color c = sdlColor(item.color);
    if (pic.placeholder) c = {255, 255, 255, c.a};

    const bool plain = item.fill == FillKind::None || item.fillAmount >= 1.0f;
    if (plain) {
        SDL_SetTextureColorMod(pic.texture, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(pic.texture, c.a);
        // Opaque art at full alpha is copied, which the software renderer does several times faster.
        SDL_SetTextureBlendMode(pic.texture,
                                pic.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        Vec2 centre = toPixels(vp_, item.centre);
        SDL_FRect dst{centre.x - pw / 2, centre.y - ph / 2, pw, ph};
        // A raster within a pixel of the box is drawn at its own size on whole pixels: a copy, not a
        // resampling, and just as sharp.
        if (!pic.placeholder && std::fabs(pw - float(pic.width)) <= 1.0f &&
            std::fabs(ph - float(pic.height)) <= 1.0f)
            dst = {std::round(centre.x - pic.width / 2.0f), std::round(centre.y - pic.height / 2.0f),
                   float(pic.width), float(pic.height)};
        int flip = (item.flipX ? SDL_FLIP_HORIZONTAL : 0) | (item.flipY ? SDL_FLIP_VERTICAL : 0);
        const bool ownSize = dst.w == float(pic.width) && dst.h == float(pic.height);
        if (!ownSize) noteScaled(item.source, int(std::lround(pw)), int(std::lround(ph)), pic);
        if (item.angle == 0 && flip == 0 && ownSize)
            copyOwnSize(pic, int(dst.x), int(dst.y), c);
        else if (item.angle == 0 && flip == 0)
            SDL_RenderCopyF(renderer_, pic.texture, nullptr, &dst);
        else
            SDL_RenderCopyExF(renderer_, pic.texture, nullptr, &dst, -item.angle, nullptr,
                              SDL_RendererFlip(flip));
    } else {
        SDL_SetTextureColorMod(pic.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(pic.texture, 255);
        SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_BLEND);
        filledShare(item, pic.texture, c);
    }

    if (pic.placeholder) placeholderBorder(item);
}

// The border makes a missing picture's box clear even where the checker meets a similar background.
void Painter::placeholderBorder(const DrawItem& item) {
    DrawItem border = item;
    border.kind = DrawKind::Box;
    border.color = Color::rgb(0x000000, item.color.a);
    border.outline = std::max(2.0f / std::max(vp_.scale, 0.01f), std::min(item.size.x, item.size.y) * 0.04f);
    solid(border);
}

void Painter::copyOwnSize(const Picture& pic, int x, int y, SDL_Color c) {
    const SDL_Rect to{x, y, pic.width, pic.height};
    if (!pic.core || c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255) {
        SDL_RenderCopy(renderer_, pic.texture, nullptr, &to);
        return;
    }
    // Untinted: the opaque inside is copied, only the ring around it is blended.
    const int w = pic.width, h = pic.height;
    const int cx = pic.coreX, cy = pic.coreY, cw = pic.coreW, ch = pic.coreH;
    const SDL_Rect ring[] = {
        {0, 0, w, cy}, {0, cy + ch, w, h - cy - ch}, {0, cy, cx, ch}, {cx + cw, cy, w - cx - cw, ch}};
    for (const SDL_Rect& src : ring) {
        if (src.w <= 0 || src.h <= 0) continue;
        const SDL_Rect part{x + src.x, y + src.y, src.w, src.h};
        SDL_RenderCopy(renderer_, pic.texture, &src, &part);
    }
    const SDL_Rect inside{x + cx, y + cy, cw, ch};
    SDL_RenderCopy(renderer_, pic.core, nullptr, &inside);
}

void Painter::plate(const DrawItem& item, const Plate& plate) {
    const SDL_Color c = sdlColor(item.color);
    for (int k = 0; k < plate.count; ++k) {
        const PlatePiece& piece = plate.pieces[size_t(k)];
        const Picture& pic = piece.pic;
        if (!pic.texture) continue;
        const SDL_Color tint = pic.placeholder ? SDL_Color{255, 255, 255, c.a} : c;
        SDL_SetTextureColorMod(pic.texture, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(pic.texture, tint.a);
        SDL_SetTextureBlendMode(pic.texture,
                                pic.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (plate.copied) {
            copyOwnSize(pic, piece.dst.x, piece.dst.y, tint);
            continue;
        }
        noteScaled(item.source, piece.dst.w, piece.dst.h, pic);
        const SDL_Rect src{piece.src.x, piece.src.y, piece.src.w, piece.src.h};
        const SDL_Rect dst{piece.dst.x, piece.dst.y, piece.dst.w, piece.dst.h};
        SDL_RenderCopy(renderer_, pic.texture, &src, &dst);
    }
    if (plate.count > 0 && plate.pieces[0].pic.placeholder) placeholderBorder(item);
}

void Painter::filledShare(const DrawItem& item, SDL_Texture* texture, SDL_Color c) {
    std::vector<UnitTriangle> tris =
        fillTriangles(item.fill, item.fillOrigin, item.fillAmount, item.clockwise);
    std::vector<SDL_Vertex> v;
    v.reserve(tris.size() * 3);
    for (const UnitTriangle& t : tris)
        for (Vec2 u : {t.a, t.b, t.c}) {
            Vec2 p = corner(item, u);
            float tu = item.flipX ? 1 - u.x : u.x, tv = item.flipY ? u.y : 1 - u.y;
            v.push_back({{p.x, p.y}, c, {tu, tv}});
        }
    if (!v.empty()) SDL_RenderGeometry(renderer_, texture, v.data(), int(v.size()), nullptr, 0);
}

void Painter::mesh(const DrawItem& item, const Picture& pic) {
    if (item.mesh.empty()) return;
    SDL_Texture* texture = nullptr;
    SDL_Color c = sdlColor(item.color);
    if (!item.source.empty()) {
        if (!pic.texture) return;
        if (pic.placeholder) c = {255, 255, 255, c.a};
        texture = pic.texture;
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        // Opaque art is copied, not blended: several times faster on the software renderer, which fills a
        // ground that covers the view this way every frame.
        SDL_SetTextureBlendMode(texture, pic.opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    static thread_local std::vector<SDL_Vertex> v;
    v.clear();
    v.reserve(item.mesh.size());
    for (const QuadVertex& q : item.mesh) {
        const Vec2 p = toPixels(vp_, q.screen);
        v.push_back({{p.x, p.y}, c, {q.uv.x, 1 - q.uv.y}});
    }
    SDL_RenderGeometry(renderer_, texture, v.data(), int(v.size()), nullptr, 0);
}

void Painter::solid(const DrawItem& item) {
    SDL_Color c = sdlColor(item.color);
    // A plain image with a fill (a timer bar with no picture) shows the filled share of its box.
    if (item.kind == DrawKind::Box && item.outline <= 0 && item.fill != FillKind::None &&
        item.fillAmount < 1.0f) {
        filledShare(item, nullptr, c);
        return;
    }
    // Blending an opaque colour gives the colour itself. The software renderer fills without blending
    // several times faster: a box across the view takes 1.2 ms blended, and blended triangles go through
    // a picture of their own first.
    const bool opaque = c.a == 255;
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (item.kind != DrawKind::Ellipse && item.angle == 0 && item.outline <= 0) {
        const SDL_FRect r = boxRect(item);
        if (opaque || !translucentBox(r, c)) {
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer_, &r);
        }
    } else {
        shapeCorners(item, shapeCorners_);
        std::vector<SDL_Vertex> v;
        v.reserve(shapeCorners_.size());
        for (Vec2 p : shapeCorners_) v.push_back({{p.x, p.y}, c, {0, 0}});
        if (!v.empty()) SDL_RenderGeometry(renderer_, nullptr, v.data(), int(v.size()), nullptr, 0);
    }
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::shapeCorners(const DrawItem& item, std::vector<Vec2>& out) const {
    out.clear();
    std::vector<Vec2> ring;  // outline of the shape in unit coordinates, counter-clockwise
    if (item.kind == DrawKind::Ellipse) {
        for (int i = 0; i < kEllipseSegments; ++i) {
            float a = 2 * kPi * float(i) / kEllipseSegments;
            ring.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
    } else {
        ring = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    }
    if (item.outline <= 0) {
        Vec2 centre = corner(item, {0.5f, 0.5f});
        for (size_t i = 0; i < ring.size(); ++i) {
            out.push_back(centre);
            out.push_back(corner(item, ring[i]));
            out.push_back(corner(item, ring[(i + 1) % ring.size()]));
        }
        return;
    }
    // The band between the shape and the shape shrunk by the outline width, in the item's own box.
    float sx = item.size.x != 0 ? item.outline / std::fabs(item.size.x) : 0;
    float sy = item.size.y != 0 ? item.outline / std::fabs(item.size.y) : 0;
    auto inner = [&](Vec2 u) {
        return Vec2{0.5f + (u.x - 0.5f) * std::max(0.0f, 1 - 2 * sx),
                    0.5f + (u.y - 0.5f) * std::max(0.0f, 1 - 2 * sy)};
    };
    for (size_t i = 0; i < ring.size(); ++i) {
        Vec2 a = ring[i], b = ring[(i + 1) % ring.size()];
        Vec2 ao = corner(item, a), bo = corner(item, b), ai = corner(item, inner(a)),
             bi = corner(item, inner(b));
        for (Vec2 p : {ao, bo, bi, ao, bi, ai}) out.push_back(p);
    }
}

bool Painter::translucentBox(const SDL_FRect& r, SDL_Color c) {
    // The software renderer blends a filled rectangle pixel by pixel in plain C (3.6 ms for a full 1280x720
    // shade), but blends a texture of the same size on its fast path (0.8 ms). Large shades are therefore
    // drawn from a texture of their colour, made once per size and colour.
    if (!software_) return false;
    SDL_Rect px{int(std::lround(r.x)), int(std::lround(r.y)), int(std::lround(r.w)), int(std::lround(r.h))};
    if (px.w <= 0 || px.h <= 0 || size_t(px.w) * size_t(px.h) < kShadeTextureArea) return false;
    const uint32_t argb = (uint32_t(c.a) << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
    const ShadeKey key{px.w, px.h, argb};
    SDL_Texture* t = nullptr;
    if (SDL_Texture** found = shades_.find(key)) {
        t = *found;
    } else {
        t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, px.w, px.h);
        if (!t) return false;
        std::vector<uint32_t> pixels(size_t(px.w) * size_t(px.h), argb);
        SDL_UpdateTexture(t, nullptr, pixels.data(), px.w * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        shades_.put(key, t, pixels.size() * 4);
    }
    SDL_RenderCopy(renderer_, t, nullptr, &px);
    return true;
}

uint32_t Painter::labelRgb(const DrawItem& item) {
    return (uint32_t(channel(item.color.r)) << 16) | (uint32_t(channel(item.color.g)) << 8) |
           channel(item.color.b);
}

int Painter::labelWrap(const DrawItem& item) const {
    return item.wrap ? std::max(1, int(std::floor(std::fabs(item.size.x) * vp_.scale))) : 0;
}

SDL_FRect Painter::labelRect(const DrawItem& item, const TextPicture& t) const {
    // Placed inside the box by the alignment; text may overflow the box, as it does in the layout tools.
    float bw = std::fabs(item.size.x) * vp_.scale, bh = std::fabs(item.size.y) * vp_.scale;
    float ox = item.alignX < 0 ? -bw / 2 : item.alignX > 0 ? bw / 2 - t.width : -t.width / 2.0f;
    float oy = item.alignY > 0 ? -bh / 2 : item.alignY < 0 ? bh / 2 - t.height : -t.height / 2.0f;  // y down
    Vec2 c = toPixels(vp_, item.centre);
    return {c.x + ox, c.y + oy, float(t.width), float(t.height)};
}

void Painter::label(const DrawItem& item) {
    int px = int(std::lround(item.fontSize * vp_.scale));
    if (px <= 0) return;
    TextPicture t = text_.get(item.source, px, labelRgb(item), item.bold, labelWrap(item), item.alignX);
    if (!t.texture) return;
    SDL_SetTextureColorMod(t.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(t.texture, channel(item.color.a));

    const SDL_FRect dst = labelRect(item, t);
    if (item.angle == 0) {
        SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
    } else {
        Vec2 c = toPixels(vp_, item.centre);
        SDL_FPoint pivot{c.x - dst.x, c.y - dst.y};
        SDL_RenderCopyExF(renderer_, t.texture, nullptr, &dst, -item.angle, &pivot, SDL_FLIP_NONE);
    }
}

}  // namespace eng::window
