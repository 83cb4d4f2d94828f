#pragma once
// The size a picture file declares for itself, read from the root element's width/height, or its viewBox when
// those are missing or relative. Knowing the aspect ratio before rasterising lets a picture be rasterised
// once at the width that covers the box it is drawn into.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace eng::window {

namespace svg_detail {

// Where attribute `name` sits inside `tag`: the whole `name="value"` and the value. Matches whole attribute
// names only, so that "stroke-width" is not read as "width".
struct Span {
    size_t begin = 0, end = 0;            // the whole attribute
    size_t valueBegin = 0, valueEnd = 0;  // its value
    bool found = false;
};

inline bool space(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

inline Span attributeSpan(std::string_view tag, std::string_view name) {
    size_t from = 0;
    while (true) {
        size_t at = tag.find(name, from);
        if (at == std::string_view::npos) return {};
        from = at + name.size();
        size_t eq = at + name.size();
        while (eq < tag.size() && space(tag[eq])) ++eq;
        if (at == 0 || !space(tag[at - 1]) || eq >= tag.size() || tag[eq] != '=') continue;
        size_t q = eq + 1;
        while (q < tag.size() && space(tag[q])) ++q;
        if (q >= tag.size() || (tag[q] != '"' && tag[q] != '\'')) continue;
        size_t end = tag.find(tag[q], q + 1);
        if (end == std::string_view::npos) return {};
        return {at, end + 1, q + 1, end, true};
    }
}

inline std::string_view attribute(std::string_view tag, std::string_view name) {
    Span s = attributeSpan(tag, name);
    return s.found ? tag.substr(s.valueBegin, s.valueEnd - s.valueBegin) : std::string_view{};
}

// The root element's opening tag, without its closing '>'.
inline std::string_view rootTag(std::string_view text, size_t* at = nullptr) {
    size_t open = text.find("<svg");
    if (open == std::string_view::npos) return {};
    size_t close = text.find('>', open);
    if (close == std::string_view::npos) return {};
    if (at) *at = open;
    return text.substr(open, close - open);
}

inline bool viewBox(std::string_view tag, float v[4]) {
    std::string box(attribute(tag, "viewBox"));
    for (char& c : box)
        if (c == ',') c = ' ';
    const char* p = box.c_str();
    char* end = nullptr;
    for (int i = 0; i < 4; ++i) {
        v[i] = std::strtof(p, &end);
        if (end == p) return false;
        p = end;
    }
    return v[2] > 0 && v[3] > 0;
}

// A length in user units; percentages and font-relative units cannot be resolved here.
inline std::optional<float> length(std::string_view v) {
    if (v.empty()) return std::nullopt;
    std::string s(v);
    char* end = nullptr;
    float f = std::strtof(s.c_str(), &end);
    if (end == s.c_str() || f <= 0) return std::nullopt;
    std::string_view unit(end);
    if (unit.empty() || unit == "px") return f;
    if (unit == "pt") return f * 4.0f / 3.0f;
    return std::nullopt;
}

}  // namespace svg_detail

inline std::optional<Vec2> svgDeclaredSize(std::string_view text) {
    std::string_view tag = svg_detail::rootTag(text);
    if (tag.empty()) return std::nullopt;
    auto w = svg_detail::length(svg_detail::attribute(tag, "width"));
    auto h = svg_detail::length(svg_detail::attribute(tag, "height"));
    if (w && h) return Vec2{*w, *h};
    float v[4];
    if (!svg_detail::viewBox(tag, v)) return std::nullopt;
    return Vec2{v[2], v[3]};
}

// The height in pixels of the picture rasterised `width` pixels wide (rounded up, as the rasteriser does).
inline int svgRasterHeight(Vec2 declared, int width) {
    if (declared.x <= 0) return 0;
    return int(std::ceil(declared.y * (float(width) / declared.x) - 1e-4f));
}

namespace svg_detail {

// A root element simple enough to rewrite exactly: its size in pixels (or plain numbers) and a viewBox, if
// any, of the same shape (so an aspect rule, which only matters between shapes, changes nothing).
struct PlainRoot {
    size_t at = 0;         // where the root's opening tag starts
    std::string_view tag;  // the tag without its closing '>'
    Vec2 size;             // declared size
    float viewBox[4] = {};
};

inline std::optional<PlainRoot> plainRoot(std::string_view text) {
    PlainRoot r;
    r.tag = rootTag(text, &r.at);
    if (r.tag.empty()) return std::nullopt;
    for (const char* name : {"width", "height"}) {
        std::string_view v = attribute(r.tag, name);
        if (v.empty()) continue;
        char* end = nullptr;
        std::string s(v);
        std::strtof(s.c_str(), &end);
        if (std::string_view(end) != "" && std::string_view(end) != "px") return std::nullopt;
    }
    auto size = svgDeclaredSize(text);
    if (!size) return std::nullopt;
    r.size = *size;
    float* v = r.viewBox;
    v[0] = 0, v[1] = 0, v[2] = size->x, v[3] = size->y;
    if (attributeSpan(r.tag, "viewBox").found) {
        if (!viewBox(r.tag, v)) return std::nullopt;
        if (std::fabs(v[2] / v[3] - size->x / size->y) > 1e-4f * (size->x / size->y)) return std::nullopt;
    }
    return r;
}

// The root's tag with its size and viewBox replaced by these.
inline std::string resizedRoot(std::string_view tag, int width, int height, const double viewBox[4]) {
    std::string root(tag);
    // Drop the three attributes, last first so the earlier positions stay right.
    std::vector<Span> spans;
    for (const char* name : {"width", "height", "viewBox"})
        if (auto sp = attributeSpan(root, name); sp.found) spans.push_back(sp);
    std::sort(spans.begin(), spans.end(), [](auto& a, auto& b) { return a.begin > b.begin; });
    for (auto& sp : spans) root.erase(sp.begin, sp.end - sp.begin);
    char extra[256];
    std::snprintf(extra, sizeof extra, " width=\"%d\" height=\"%d\" viewBox=\"%.9g %.9g %.9g %.9g\"", width,
                  height, viewBox[0], viewBox[1], viewBox[2], viewBox[3]);
    root.insert(4, extra);  // after "<svg"
    return root;
}

}  // namespace svg_detail

// The same picture cut down to the band of pixel rows [row, row + rows) of its raster `width` pixels wide:
// the root's size becomes the band's and its viewBox the band's part of the drawing. Bands are rasterised
// side by side on several threads, and since the rasteriser covers each pixel row from that row's geometry
// only, the bands stacked are the whole picture. Nothing when the root is not plain enough to cut safely (a
// viewBox of another shape than the size, lengths in units).
inline std::optional<std::string> svgBand(std::string_view text, int width, int row, int rows) {
    if (width <= 0 || rows <= 0) return std::nullopt;
    auto root = svg_detail::plainRoot(text);
    if (!root) return std::nullopt;
    const float* v = root->viewBox;
    const double unitsPerPixel = double(v[2]) / width;
    const double box[4] = {v[0], v[1] + row * unitsPerPixel, v[2], rows * unitsPerPixel};
    std::string out;
    out.reserve(text.size() + 64);
    out.append(text.substr(0, root->at));
    out.append(svg_detail::resizedRoot(root->tag, width, rows, box));
    out.append(text.substr(root->at + root->tag.size()));
    return out;
}

// A part of a picture as a picture of its own, `width` by `height` pixels: the region x, y, w, h of the
// drawing (in its declared units, y down) moved and stretched, each way on its own, to fill it. The root
// becomes plain (its viewBox the new size), so the part can be cut into bands like any picture. Nothing when
// the root is not plain enough to rewrite exactly.
inline std::optional<std::string> svgPart(std::string_view text, float x, float y, float w, float h,
                                          int width, int height) {
    if (width <= 0 || height <= 0 || w <= 0 || h <= 0) return std::nullopt;
    auto root = svg_detail::plainRoot(text);
    if (!root) return std::nullopt;
    const size_t open = root->at + root->tag.size(), close = text.rfind("</svg>");
    if (root->tag.back() == '/' || close == std::string_view::npos || close < open) return std::nullopt;
    const float* v = root->viewBox;
    const double perX = double(v[2]) / root->size.x,
                 perY = double(v[3]) / root->size.y;  // units per declared
    const double ux = v[0] + x * perX, uy = v[1] + y * perY;
    const double sx = width / (w * perX), sy = height / (h * perY);
    const double box[4] = {0, 0, double(width), double(height)};
    char group[160];
    std::snprintf(group, sizeof group, "><g transform=\"matrix(%.9g 0 0 %.9g %.9g %.9g)\"", sx, sy, -ux * sx,
                  -uy * sy);
    std::string out;
    out.reserve(text.size() + 256);
    out.append(text.substr(0, root->at));
    out.append(svg_detail::resizedRoot(root->tag, width, height, box));
    out.append(group);
    out.append(text.substr(open, close - open));  // from the root's '>' to its end tag
    out.append("</g>");
    out.append(text.substr(close));
    return out;
}

}  // namespace eng::window
