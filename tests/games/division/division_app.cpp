#include "tests/games/division/division_app.h"

#include <gtest/gtest.h>

#include "games/division/scenes/field.h"
#include "platform/render/camera.h"

namespace division::test {

DivisionApp::DivisionApp() { log().setEcho(false); }

bool DivisionApp::play(int m, int n) {
    if (!load("SheepMainMenu")) return false;
    engine().random().rig({double(m), double(n)});
    if (!tap("button:MainMenu.PlayGame")) return false;
    return scene() == "SheepGameScene" && lm() && lm()->m == m && lm()->n == n;
}

bool DivisionApp::next(int m, int n) {
    engine().random().rig({double(m), double(n)});
    if (!tap("button:LevelManger.Next")) return false;
    frames(1);
    return lm() && lm()->m == m && lm()->n == n;
}

eng::Vec2 DivisionApp::screenOf(eng::Vec3 world) {
    eng::Camera* cam = eng::mainCamera(engine());
    return cam ? cam->worldToScreen(world).xy() : eng::Vec2{};
}

bool DivisionApp::pen(int k) {
    eng::Node* farm = node("tag:F" + std::to_string(k));
    eng::Node* sheep = node("tag:Sheep");
    if (!farm || !sheep) {
        ADD_FAILURE() << "no farm " << k << " or no sheep outside";
        return false;
    }
    // The sheep is taken by its middle, where the pointer's ray meets the ground a little behind its feet;
    // it is let go where that point lies when its feet stand in the middle of the farm.
    // The way is straight: the farms stand so that it crosses no other farm.
    const eng::Vec3 feet = sheep->position();
    eng::Camera* cam = eng::mainCamera(engine());
    const eng::Vec2 press = screenOf(feet + eng::Vec3{0, field::kSheepSize / 2, 0});
    const eng::Ray ray = cam->screenToRay(press);
    const eng::Vec3 grip = ray.at((feet.y - ray.origin.y) / ray.direction.y);
    const eng::Vec3 inFarm = farm->position();
    if (!pressAt(press) || !moveAt(screenOf(inFarm + (grip - feet)))) return false;
    release();
    frames(2);
    return true;
}

bool DivisionApp::penEach(int each) {
    for (int k = 1; k <= lm()->m; ++k)
        for (int i = 0; i < each; ++i)
            if (!pen(k)) return false;
    return true;
}

void DivisionApp::runOut() {
    const float left = lm()->TimeLeft;
    wait(double(left) + 0.1);
}

}  // namespace division::test
