#pragma once
// The part of a picture that a fill shows, as triangles in the picture's unit square (u right, v up, both
// 0..1). A radial fill's shape is not convex past half way, but it is always a fan about the centre, so the
// triangles share the centre as their first corner.

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/math.h"
#include "platform/frontend/draw_list.h"

namespace eng::window {

struct UnitTriangle {
    Vec2 a, b, c;
};

namespace detail {

// Where the ray from the square's centre at `degrees` (counter-clockwise from +u) leaves the unit square.
inline Vec2 squareEdgePoint(float degrees) {
    float r = degrees * kDegToRad;
    float dx = std::cos(r), dy = std::sin(r);
    float m = std::max(std::fabs(dx), std::fabs(dy));
    return {0.5f + 0.5f * dx / m, 0.5f + 0.5f * dy / m};
}

inline float originDegrees(FillOrigin o) {
    switch (o) {
        case FillOrigin::Right:
            return 0;
        case FillOrigin::Top:
            return 90;
        case FillOrigin::Left:
            return 180;
        case FillOrigin::Bottom:
            return 270;
    }
    return 0;
}

inline void quad(std::vector<UnitTriangle>& out, float u0, float v0, float u1, float v1) {
    out.push_back({{u0, v0}, {u1, v0}, {u1, v1}});
    out.push_back({{u0, v0}, {u1, v1}, {u0, v1}});
}

}  // namespace detail

inline std::vector<UnitTriangle> fillTriangles(FillKind kind, FillOrigin origin, float amount,
                                               bool clockwise) {
    std::vector<UnitTriangle> out;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (kind == FillKind::None) amount = 1;
    if (amount <= 0) return out;
    switch (kind) {
        case FillKind::None:
            detail::quad(out, 0, 0, 1, 1);
            break;
        case FillKind::Horizontal:
            if (origin == FillOrigin::Right)
                detail::quad(out, 1 - amount, 0, 1, 1);
            else
                detail::quad(out, 0, 0, amount, 1);
            break;
        case FillKind::Vertical:
            if (origin == FillOrigin::Top)
                detail::quad(out, 0, 1 - amount, 1, 1);
            else
                detail::quad(out, 0, 0, 1, amount);
            break;
        case FillKind::Radial: {
            // Walk the sweep in steps that never cross a corner of the square, so that each triangle's outer
            // edge lies on one side of it.
            const float start = detail::originDegrees(origin);
            const float sweep = amount * 360.0f * (clockwise ? -1.0f : 1.0f);
            const Vec2 centre{0.5f, 0.5f};
            std::vector<float> stops{start};
            const float dir = sweep < 0 ? -1.0f : 1.0f;
            // Corners sit at 45 + 90k degrees.
            float k =
                dir > 0 ? std::floor((start - 45.0f) / 90.0f) + 1 : std::ceil((start - 45.0f) / 90.0f) - 1;
            for (;; k += dir) {
                float corner = 45.0f + 90.0f * k;
                if ((corner - start) * dir >= std::fabs(sweep) - 1e-4f) break;
                if ((corner - start) * dir > 1e-4f) stops.push_back(corner);
            }
            stops.push_back(start + sweep);
            for (size_t i = 0; i + 1 < stops.size(); ++i) {
                Vec2 p = detail::squareEdgePoint(stops[i]);
                Vec2 q = detail::squareEdgePoint(stops[i + 1]);
                out.push_back({centre, p, q});
            }
            break;
        }
    }
    return out;
}

}  // namespace eng::window
