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

// Whether a raster is of another shape than the box it is drawn into: it was made as wide as the box (or as
// high), yet the other side misses by more than a pixel. Such a picture is scaled at every paint, however
// long it stays; a raster off on both sides is only waiting for its size to settle.
inline bool rasterOfAnotherShape(Vec2 boxPixels, int width, int height) {
    const bool wide = std::fabs(std::fabs(boxPixels.x) - float(width)) <= 1.0f;
    const bool high = std::fabs(std::fabs(boxPixels.y) - float(height)) <= 1.0f;
    return wide != high;
}

// The same picture cut down to the band of pixel rows [row, row + rows) of its raster `width` pixels wide:
// the root's size becomes the band's and its viewBox the band's part of the drawing. Bands are rasterised
// side by side on several threads, and since the rasteriser covers each pixel row from that row's geometry
// only, the bands stacked are the whole picture. Nothing when the root is not plain enough to cut safely (a
// viewBox of another shape than the size, an aspect rule, lengths in units).
inline std::optional<std::string> svgBand(std::string_view text, int width, int row, int rows) {
    size_t at = 0;
    std::string_view tag = svg_detail::rootTag(text, &at);
    if (tag.empty() || width <= 0 || rows <= 0) return std::nullopt;
    if (svg_detail::attributeSpan(tag, "preserveAspectRatio").found) return std::nullopt;
    for (const char* name : {"width", "height"}) {
        std::string_view v = svg_detail::attribute(tag, name);
        if (v.empty()) continue;
        char* end = nullptr;
        std::string s(v);
        std::strtof(s.c_str(), &end);
        if (std::string_view(end) != "" && std::string_view(end) != "px") return std::nullopt;
    }
    auto size = svgDeclaredSize(text);
    if (!size) return std::nullopt;
    float v[4] = {0, 0, size->x, size->y};
    if (svg_detail::attributeSpan(tag, "viewBox").found) {
        if (!svg_detail::viewBox(tag, v)) return std::nullopt;
        if (std::fabs(v[2] / v[3] - size->x / size->y) > 1e-4f * (size->x / size->y)) return std::nullopt;
    }
    const double unitsPerPixel = double(v[2]) / width;

    std::string root(tag);
    // Drop the three attributes, last first so the earlier positions stay right.
    std::vector<svg_detail::Span> spans;
    for (const char* name : {"width", "height", "viewBox"})
        if (auto sp = svg_detail::attributeSpan(root, name); sp.found) spans.push_back(sp);
    std::sort(spans.begin(), spans.end(), [](auto& a, auto& b) { return a.begin > b.begin; });
    for (auto& sp : spans) root.erase(sp.begin, sp.end - sp.begin);

    char extra[256];
    std::snprintf(extra, sizeof extra, " width=\"%d\" height=\"%d\" viewBox=\"%.9g %.9g %.9g %.9g\"", width,
                  rows, double(v[0]), double(v[1]) + row * unitsPerPixel, double(v[2]), rows * unitsPerPixel);
    root.insert(4, extra);  // after "<svg"

    std::string out;
    out.reserve(text.size() + 64);
    out.append(text.substr(0, at));
    out.append(root);
    out.append(text.substr(at + tag.size()));
    return out;
}

}  // namespace eng::window
