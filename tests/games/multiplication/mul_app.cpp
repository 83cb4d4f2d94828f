#include "tests/games/multiplication/mul_app.h"

#include <gtest/gtest.h>

#include "games/multiplication/scenes/play_layout.h"
#include "platform/anim/animation_player.h"
#include "platform/ui/label.h"

namespace multiplication::test {

int MulApp::placeOf(const std::string& label) {
    MulControllerScriptLvl2* cs = controller();
    if (!cs) return -1;
    for (size_t i = 0; i < cs->currentOptions.size(); ++i) {
        eng::Node* box = cs->currentOptions[i];
        auto* text = box ? box->findChild("Label") : nullptr;
        auto* l = text ? text->get<eng::ui::Label>() : nullptr;
        if (l && l->text == label) return int(i);
    }
    return -1;
}

void MulApp::dropInto(int place) {
    eng::Node* c = character();
    ASSERT_TRUE(c) << "no character to launch";
    if (auto* anim = c->get<eng::AnimationPlayer>()) anim->setEnabled(false);
    c->setPosition({layout::kBoxCentreX[size_t(place)], layout::kLaunchPoint.y, 0});
    c->setEulerAngles({0, 0, 270});
    key(eng::Key::Space);
    wait(1.0);
}

}  // namespace multiplication::test
