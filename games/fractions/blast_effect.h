#pragma once
// The flash of a wall blowing up: the blast picture pops up and fades out, drawn over the wall's sign and
// bombs while the sparks fly behind them.

#include "platform/core/behaviour.h"

namespace fractions {

class BlastEffect : public eng::Script<BlastEffect> {
public:
    void start() override;

    static void describe(eng::Describe<BlastEffect>& d) { d.name("BlastEffect"); }
};

}  // namespace fractions
