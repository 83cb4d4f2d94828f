/*
 * Drives the multiplication scenes for the tests by reading the live controller and score manager
 * and by sending the same taps and keys a player would. A test may rig the draws first, then
 * play() loads a scene and starts the question, and the launch helpers steer the current
 * character. dropInto chains these: it places the character, launches it and runs frames until it
 * lands. Since character() follows the controller's current one, a pointer kept from an earlier
 * question may no longer be the one in play.
 */
#include "tests/games/multiplication/mul_app.h"

#include <gtest/gtest.h>

#include "games/multiplication/scenes/play_layout.h"
#include "platform/anim/animation_player.h"
#include "platform/physics2d/collider2d.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace multiplication::test {

eng::SceneCatalogue mulCatalogue() {
    eng::SceneCatalogue c;
    buildCatalogue(c);
    return c;
}

// Call this before play(), because the question is drawn when Play is tapped. The draws are used
// up in this order: character, multipliers, then boxes.
void MulApp::rigQuestion(int prefab, std::vector<int> pool, std::vector<int> boxes) {
    std::vector<double> draws{double(prefab)};
    for (int p : pool) draws.push_back(p);
    for (int b : boxes) draws.push_back(b);
    engine().random().rig(draws);
}

bool MulApp::play(const std::string& scene) {
    return load(scene) && tap("button:MulControllerScriptLvl2.OnclickPlay") && character() != nullptr;
}

std::string MulApp::boxLabel(int place) {
    MulControllerScriptLvl2* cs = controller();
    // A place out of range, an empty slot or a box without a label all end in an empty string, so
    // placeOf can ask about three places even before a question exists.
    if (!cs || place < 0 || size_t(place) >= cs->currentOptions.size() || !cs->currentOptions[size_t(place)])
        return {};
    eng::Node* label = cs->currentOptions[size_t(place)]->findChild("Label");
    auto* l = label ? label->get<eng::ui::Label>() : nullptr;
    return l ? l->text : std::string();
}

int MulApp::placeOf(const std::string& label) {
    for (int i = 0; i < 3; ++i)
        if (boxLabel(i) == label) return i;
    return -1;
}

// The next place to the right, wrapping round: a right answer at place 2 gives 0.
int MulApp::wrongPlace() { return (rightPlace() + 1) % 3; }

void MulApp::launchAt(float degrees) {
    eng::Node* c = character();
    ASSERT_TRUE(c) << "no character to launch";
    // The swing is switched off first, since a running animation would write its own angle over
    // the one set here.
    if (auto* anim = c->get<eng::AnimationPlayer>()) anim->setEnabled(false);
    c->setEulerAngles({0, 0, degrees});
    key(eng::Key::Space);
}

double MulApp::flyUntilLanded(double limit) {
    const long most = player().driver().framesFor(limit);
    // The node is taken once, so the loop keeps watching the character that was launched. A
    // landing shows as its circle collider being switched off.
    eng::Node* c = character();
    for (long f = 1; f <= most; ++f) {
        frames(1);
        auto* circle = c ? c->get<eng::CircleCollider2D>() : nullptr;
        if (circle && !circle->enabled()) return double(f) * player().driver().frameSeconds();
    }
    return -1;
}

void MulApp::dropInto(int place) {
    eng::Node* c = character();
    ASSERT_TRUE(c) << "no character to launch";
    c->setPosition({layout::kBoxCentreX[size_t(place)], layout::kLaunchPoint.y, 0});
    // The push goes along the character's own x axis, and at 270 degrees that axis points straight
    // down.
    launchAt(270);
    ASSERT_GT(flyUntilLanded(), 0) << "the character never landed";
}

bool MulApp::slotShown(int i) {
    // at() throws for an index outside the slots, whereas a missing slot or image just counts as
    // not shown.
    eng::Node* slot = controller()->answerTargetpos.at(size_t(i));
    auto* image = slot ? slot->get<eng::ui::Image>() : nullptr;
    return image && image->enabled();
}

float MulApp::lifeFill() { return scoreManager()->lifeBarImage->fillAmount; }

}  // namespace multiplication::test
