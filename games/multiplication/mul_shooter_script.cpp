#include "games/multiplication/mul_shooter_script.h"

#include "games/multiplication/mul_controller_script_lvl2.h"
#include "platform/anim/animation_player.h"
#include "platform/core/engine.h"
#include "platform/input/focus.h"
#include "platform/input/input_router.h"
#include "platform/physics2d/body2d.h"

namespace multiplication {

// Space is the launch key while this character waits (not while it flies, nor while the game is paused): a
// keyboard or switch user's Space launches it too, and the highlight keeps to the other keys; with one
// switch, the switch launches it, and between launches the scan goes on to the pause button.
void MulShooterScript::start() {
    eng::focus(engine()).leaveKeyToGame(eng::Key::Space, *this, [] {
        const MulControllerScriptLvl2* cs = MulControllerScriptLvl2::cs2;
        return cs && !cs->isForceApplied;
    });
}

void MulShooterScript::update(float) {
    const eng::InputState& in = engine().input();
    if (!in.keyPressed(eng::Key::Space) && !in.pointerPressed) return;
    MulControllerScriptLvl2* cs = MulControllerScriptLvl2::cs2;
    if (!cs || cs->isForceApplied) return;
    // The press that goes to the pause control must not also send the character off.
    eng::Node* selected = eng::input(engine()).selected();
    if (selected && selected->name() == "PauseButton") return;
    ShootCharacter();
}

void MulShooterScript::ShootCharacter() {
    if (auto* anim = node().get<eng::AnimationPlayer>()) {
        anim->stop();
        anim->setEnabled(false);
    }
    // Scaled by the frame's game time, as the launch always was: a paused frame gives no push at all.
    const float dt = time().deltaTime();
    if (auto* body = node().get<eng::Body2D>()) {
        body->addImpulse(node().right().xy() * (Forcevalue * dt));
        body->addTorqueImpulse(TorqueValue * dt);
        body->setGravityScale(3);
        body->setMass(10);
    }
    if (eng::Node* second = node().child(1)) second->setActive(false);
    if (MulControllerScriptLvl2* cs = MulControllerScriptLvl2::cs2) cs->isForceApplied = true;
}

}  // namespace multiplication
