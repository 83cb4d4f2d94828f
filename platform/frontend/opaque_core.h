#pragma once
// The opaque inside of a translucent picture: a panel or a button is opaque but for its rounded corners and
// soft edges, and its inside can be copied rather than blended, which is several times cheaper.

#include <cstdint>

namespace eng::window {

struct CoreRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const CoreRect&) const = default;
};

// A large rectangle of fully opaque pixels through the middle of a picture (ARGB words, alpha in the top
// byte; `pitch` in words): grown from the middle column a column at a time, keeping the best area seen.
// Zero size when the middle pixel is not opaque.
CoreRect opaqueCore(const uint32_t* pixels, int width, int height, int pitch);

}  // namespace eng::window
