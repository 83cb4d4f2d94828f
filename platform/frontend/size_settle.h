#pragma once
// Whether a picture's size has settled: a picture drawn at one size for a while is rasterised at exactly that
// size (and then copied when drawn), one whose size keeps changing is drawn from size buckets meanwhile.
// Sizes are followed per raster width, since one picture may be drawn at several sizes in every frame (a
// plate behind each of several buttons).

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace eng::window {

class SizeSettle {
public:
    // Frames at one width after which a picture whose size changed counts as settled.
    static constexpr uint64_t kSettleFrames = 20;

    struct Verdict {
        int width = 0;  // the raster width to use: the one the size settled at, within a pixel of the asked
        bool settled = false;
    };

    // The picture is wanted `width` pixels wide in `frame` (frames count up from 1).
    Verdict ask(int width, uint64_t frame) {
        if (first_ == 0) first_ = frame;
        // A box that moves by a fraction of a pixel keeps its width within one pixel, and its raster, which
        // is drawn at its own size into a box within a pixel of it.
        auto ask = std::find_if(asks_.begin(), asks_.end(),
                                [&](const Ask& a) { return std::abs(a.width - width) <= 1; });
        if (ask == asks_.end()) {
            std::erase_if(asks_, [&](const Ask& a) { return a.last + kForget < frame; });
            if (asks_.size() >= kMostAsks)  // the one asked least lately makes way
                asks_.erase(std::min_element(asks_.begin(), asks_.end(),
                                             [](const Ask& a, const Ask& b) { return a.last < b.last; }));
            // New pictures are taken at their size at once.
            ask = asks_.insert(asks_.end(), {width, frame, frame, frame == first_});
        } else if (ask->last + 1 < frame) {
            // Back after a while: still settled, unless the picture was wanted at another size meanwhile (a
            // size that changes, not one that was only out of sight).
            const uint64_t last = ask->last;
            if (std::any_of(asks_.begin(), asks_.end(), [&](const Ask& a) { return a.last > last; }))
                *ask = {width, frame, frame, false};
        }
        ask->last = frame;
        if (frame - ask->since >= kSettleFrames) ask->settled = true;
        return {ask->width, ask->settled};
    }

private:
    static constexpr uint64_t kForget = 600;  // frames after which a width not asked is forgotten
    static constexpr size_t kMostAsks = 16;
    struct Ask {
        int width = 0;
        uint64_t since = 0, last = 0;
        bool settled = false;
    };
    std::vector<Ask> asks_;
    uint64_t first_ = 0;
};

}  // namespace eng::window
