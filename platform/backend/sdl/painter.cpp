#include "platform/backend/sdl/painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/frontend/fill_geometry.h"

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
    for (const DrawItem& item : list.items)
        if ((item.kind == DrawKind::Picture || item.kind == DrawKind::Mesh) && !item.source.empty() &&
            item.color.a > 0)
            wants.push_back({item.source, std::fabs(item.size.x) * viewport.scale,
                             std::fabs(item.size.y) * viewport.scale});
    return wants;
}

Painter::Painter(SDL_Renderer* renderer, Log& log, const FontFiles& fonts)
    : renderer_(renderer),
      art_(renderer, log),
      text_(renderer, log, fonts),
      videos_(renderer),
      software_(softwareRenderer(renderer)),
      shades_(kShadeBudget, [](SDL_Texture*& t) { SDL_DestroyTexture(t); }) {}

Vec2 Painter::corner(const DrawItem& item, Vec2 unit) const {
    // unit: 0..1 across the item's own box, v up; rotated about the centre.
    Vec2 local{(unit.x - 0.5f) * item.size.x, (unit.y - 0.5f) * item.size.y};
    float r = item.angle * kDegToRad, c = std::cos(r), s = std::sin(r);
    Vec2 logical{item.centre.x + local.x * c - local.y * s, item.centre.y + local.x * s + local.y * c};
    return toPixels(vp_, logical);
}

bool Painter::setClip(const DrawItem& item) {
    const float clip[4] = {item.clip.x, item.clip.y, item.clip.w, item.clip.h};
    const PixelRect r = drawableRect(vp_, item.clipped ? clip : nullptr);
    // SDL takes an empty rectangle for "no clip", so an item with nothing to show is skipped instead.
    if (r.empty()) return false;
    if (!item.clipped && !bars_) {
        if (clipOn_) SDL_RenderSetClipRect(renderer_, nullptr);
        clipOn_ = false;
        return true;
    }
    const SDL_Rect s{r.x, r.y, r.w, r.h};
    SDL_RenderSetClipRect(renderer_, &s);
    clipOn_ = true;
    return true;
}

void Painter::paint(const DrawList& list, const Viewport& viewport) {
    // A new window size needs no clearing out: while it changes, pictures come from size buckets, which a
    // dragged window edge keeps hitting; once it settles each is rasterised at its new size, and the old
    // rasters are the first to go when the budget is reached.
    vp_ = viewport;
    SDL_RenderSetClipRect(renderer_, nullptr);
    clipOn_ = false;
    // The bars black, the view the background colour: one pass over the pixels when there are no bars.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    const bool bars = vp_.x > 0 || vp_.y > 0 || vp_.w < outW || vp_.h < outH;
    bars_ = bars;
    const SDL_Color bg = sdlColor(list.background);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    if (bars) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_Rect view{vp_.x, vp_.y, vp_.w, vp_.h};
        SDL_RenderFillRect(renderer_, &view);
    } else {
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    art_.beginFrame();
    art_.prepare(pictureWants(list, vp_));

    for (const DrawItem& item : list.items) {
        if (item.color.a <= 0 || !setClip(item)) continue;
        switch (item.kind) {
            case DrawKind::Picture:
                if (item.video)
                    videoPicture(item);
                else
                    picture(item);
                break;
            case DrawKind::Box:
            case DrawKind::Ellipse:
                solid(item);
                break;
            case DrawKind::Text:
                label(item);
                break;
            case DrawKind::Mesh:
                mesh(item);
                break;
        }
    }
    if (clipOn_) SDL_RenderSetClipRect(renderer_, nullptr);
    videos_.endFrame();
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

void Painter::picture(const DrawItem& item) {
    if (item.source.empty()) {
        solid(item);
        return;
    }
    const float pw = std::fabs(item.size.x) * vp_.scale, ph = std::fabs(item.size.y) * vp_.scale;
    if (pw < 0.5f || ph < 0.5f) return;
    Picture pic = art_.get(item.source, pw, ph);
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
        if (item.angle == 0 && flip == 0)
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

    if (pic.placeholder) {
        // The border makes the box's extent clear even where the checker meets a similar background.
        DrawItem border = item;
        border.kind = DrawKind::Box;
        border.color = Color::rgb(0x000000, item.color.a);
        border.outline =
            std::max(2.0f / std::max(vp_.scale, 0.01f), std::min(item.size.x, item.size.y) * 0.04f);
        solid(border);
    }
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

void Painter::mesh(const DrawItem& item) {
    if (item.mesh.empty()) return;
    SDL_Texture* texture = nullptr;
    SDL_Color c = sdlColor(item.color);
    if (!item.source.empty()) {
        const float pw = std::fabs(item.size.x) * vp_.scale, ph = std::fabs(item.size.y) * vp_.scale;
        if (pw < 0.5f || ph < 0.5f) return;
        Picture pic = art_.get(item.source, pw, ph);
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
    std::vector<Vec2> ring;  // outline of the shape in unit coordinates, counter-clockwise
    if (item.kind == DrawKind::Ellipse) {
        for (int i = 0; i < kEllipseSegments; ++i) {
            float a = 2 * kPi * float(i) / kEllipseSegments;
            ring.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
    } else {
        if (item.angle == 0 && item.outline <= 0) {
            Vec2 tl = toPixels(vp_, {item.centre.x - std::fabs(item.size.x) / 2,
                                     item.centre.y + std::fabs(item.size.y) / 2});
            SDL_FRect r{tl.x, tl.y, std::fabs(item.size.x) * vp_.scale, std::fabs(item.size.y) * vp_.scale};
            if (c.a < 255 && translucentBox(r, c)) return;
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer_, &r);
            return;
        }
        ring = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    }

    std::vector<SDL_Vertex> v;
    auto vertex = [&](Vec2 p) { v.push_back({{p.x, p.y}, c, {0, 0}}); };
    if (item.outline <= 0) {
        Vec2 centre = corner(item, {0.5f, 0.5f});
        for (size_t i = 0; i < ring.size(); ++i) {
            vertex(centre);
            vertex(corner(item, ring[i]));
            vertex(corner(item, ring[(i + 1) % ring.size()]));
        }
    } else {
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
            vertex(ao), vertex(bo), vertex(bi);
            vertex(ao), vertex(bi), vertex(ai);
        }
    }
    if (!v.empty()) SDL_RenderGeometry(renderer_, nullptr, v.data(), int(v.size()), nullptr, 0);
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

void Painter::label(const DrawItem& item) {
    int px = int(std::lround(item.fontSize * vp_.scale));
    if (px <= 0) return;
    int wrap = item.wrap ? std::max(1, int(std::floor(std::fabs(item.size.x) * vp_.scale))) : 0;
    uint32_t rgb = (uint32_t(channel(item.color.r)) << 16) | (uint32_t(channel(item.color.g)) << 8) |
                   channel(item.color.b);
    TextPicture t = text_.get(item.source, px, rgb, item.bold, wrap, item.alignX);
    if (!t.texture) return;
    SDL_SetTextureColorMod(t.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(t.texture, channel(item.color.a));

    // Placed inside the box by the alignment; text may overflow the box, as it does in the layout tools.
    float bw = std::fabs(item.size.x) * vp_.scale, bh = std::fabs(item.size.y) * vp_.scale;
    float ox = item.alignX < 0 ? -bw / 2 : item.alignX > 0 ? bw / 2 - t.width : -t.width / 2.0f;
    float oy = item.alignY > 0 ? -bh / 2 : item.alignY < 0 ? bh / 2 - t.height : -t.height / 2.0f;  // y down
    Vec2 c = toPixels(vp_, item.centre);
    SDL_FRect dst{c.x + ox, c.y + oy, float(t.width), float(t.height)};
    if (item.angle == 0) {
        SDL_RenderCopyF(renderer_, t.texture, nullptr, &dst);
    } else {
        SDL_FPoint pivot{-ox, -oy};
        SDL_RenderCopyExF(renderer_, t.texture, nullptr, &dst, -item.angle, &pivot, SDL_FLIP_NONE);
    }
}

}  // namespace eng::window
