// The opaque inside of a translucent picture, which the window copies instead of blending.

#include "platform/frontend/opaque_core.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng::window {
namespace {

// A picture drawn in characters: '#' opaque, '+' half covered, '.' clear.
CoreRect coreOf(const std::vector<std::string>& rows) {
    std::vector<uint32_t> px;
    for (const std::string& row : rows)
        for (char c : row) px.push_back(c == '#' ? 0xff102030u : c == '+' ? 0x80102030u : 0);
    const int w = int(rows[0].size()), h = int(rows.size());
    return opaqueCore(px.data(), w, h, w);
}

TEST(OpaqueCore, FindsTheOpaqueInsideAndOnlyOpaquePixels) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        CoreRect want;
    };
    const Case cases[] = {
        {"all opaque", {"####", "####", "####"}, {0, 0, 4, 3}},
        {"a panel with soft corners", {"+####+", "######", "######", "+####+"}, {1, 0, 4, 4}},
        {"clear in the middle", {"####", "#..#", "####"}, {}},
        {"a notch keeps the wider part", {"..######", "########", "########", "########"}, {2, 0, 6, 4}},
        {"a tall narrow part beside a wide low one",
         {"..##....", "..##....", "########", "########"},
         {0, 2, 8, 2}},
    };
    for (const Case& c : cases) {
        const CoreRect got = coreOf(c.rows);
        EXPECT_EQ(got, c.want) << c.what << ": got " << got.x << "," << got.y << " " << got.w << "x" << got.h;
        // Whatever comes back is opaque throughout.
        for (int y = got.y; y < got.y + got.h; ++y)
            for (int x = got.x; x < got.x + got.w; ++x)
                EXPECT_EQ(c.rows[size_t(y)][size_t(x)], '#') << c.what;
    }
}

}  // namespace
}  // namespace eng::window
