#pragma once
// The size a picture file declares for itself, read from the root element's width/height, or its viewBox when
// those are missing or relative. Knowing the aspect ratio before rasterising lets a picture be rasterised once
// at the width that covers the box it is drawn into.

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace eng::window {

namespace svg_detail {

// The value of attribute `name` inside `tag`, or empty. Matches whole attribute names only, so that
// "stroke-width" is not read as "width".
inline std::string_view attribute(std::string_view tag, std::string_view name) {
    size_t from = 0;
    while (true) {
        size_t at = tag.find(name, from);
        if (at == std::string_view::npos) return {};
        from = at + name.size();
        bool startsName = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' ||
                                     tag[at - 1] == '\r');
        size_t eq = at + name.size();
        while (eq < tag.size() && tag[eq] == ' ') ++eq;
        if (!startsName || eq >= tag.size() || tag[eq] != '=') continue;
        size_t q = eq + 1;
        while (q < tag.size() && tag[q] == ' ') ++q;
        if (q >= tag.size() || (tag[q] != '"' && tag[q] != '\'')) continue;
        size_t end = tag.find(tag[q], q + 1);
        if (end == std::string_view::npos) return {};
        return tag.substr(q + 1, end - q - 1);
    }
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
    size_t open = text.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    size_t close = text.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view tag = text.substr(open, close - open);

    auto w = svg_detail::length(svg_detail::attribute(tag, "width"));
    auto h = svg_detail::length(svg_detail::attribute(tag, "height"));
    if (w && h) return Vec2{*w, *h};

    std::string box(svg_detail::attribute(tag, "viewBox"));
    for (char& c : box)
        if (c == ',') c = ' ';
    const char* p = box.c_str();
    char* end = nullptr;
    float v[4];
    for (float& x : v) {
        x = std::strtof(p, &end);
        if (end == p) return std::nullopt;
        p = end;
    }
    if (v[2] <= 0 || v[3] <= 0) return std::nullopt;
    return Vec2{v[2], v[3]};
}

}  // namespace eng::window
