#include "games/fractions/build_bridge_script.h"

#include "games/fractions/sound_manager_lvl2.h"

namespace fractions {

namespace {
constexpr double kPieceSeconds = 0.5;
}  // namespace

eng::Routine BuildBridgeScript::EnableBridge() {
    // Copied first: the list may be read again by another laying while this one waits.
    const std::vector<eng::Ref<eng::Node>> pieces = correspondingBridges;
    for (const auto& piece : pieces) {
        if (piece) piece->setActive(true);
        if (auto& sound = SoundManagerLvl2::sm) sound->PlayBridgePlacedSound();
        co_await eng::wait(kPieceSeconds);
    }
}

}  // namespace fractions
