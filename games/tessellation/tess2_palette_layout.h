#pragma once
// On the palette's content: the pieces still in the palette stand side by side, in their first order, and
// close up as soon as one leaves (or open a gap when it comes home), so the ones left are never spread out
// of sight. Each piece's home (`Tess2DragDrop.startPos`) follows its place in the row. A piece calls
// `arrange` as it leaves and as it comes home, so the row is never a frame behind.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/node.h"

namespace tessellation {

class Tess2PaletteLayout : public eng::Script<Tess2PaletteLayout> {
public:
    static constexpr float kGap = 40;  // before, between and after the pieces

    std::vector<eng::Ref<eng::Node>> pieces;  // every piece of the level, in palette order
    float minWidth = 0;                       // the content is never narrower (the viewport's width)

    void awake() override { arrange(); }
    void arrange();

    static void describe(eng::Describe<Tess2PaletteLayout>& d) {
        d.name("Tess2PaletteLayout")
            .field("pieces", &Tess2PaletteLayout::pieces)
            .field("minWidth", &Tess2PaletteLayout::minWidth);
    }
};

}  // namespace tessellation
