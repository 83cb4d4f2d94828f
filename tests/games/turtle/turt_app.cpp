/*
 * Brings a turtle scene to a known state, then finds and works its boxes, templates and creature
 * for the tests. The box helpers look through the controller's fourTexts on each call, so they
 * follow the scene now loaded and the names now shown. A play scene must be loaded before they are
 * used, because they take the controller as given.
 */
#include "tests/games/turtle/turt_app.h"

#include <gtest/gtest.h>

#include "app/catalogue.h"
#include "platform/physics2d/collider2d.h"
#include "platform/ui/label.h"

namespace turtle::test {

eng::SceneCatalogue turtCatalogue() {
    eng::SceneCatalogue c;
    buildCatalogue(c);
    return c;
}

bool TurtApp::play() {
    if (!load("TurtLevel1") || !tap("button:TurtControllerScript.OnclickPlayButton")) return false;
    frames(1);
    return creature() != nullptr;
}

bool TurtApp::playAndSettle() {
    if (!play()) return false;
    wait(kZoomOver);
    return true;
}

// The draws are used in the order they are queued: template, wrong names, boxes. Index 4 with the
// defaults queues 4 and then seven zeros; a negative index leaves the template's draw out.
void TurtApp::rigCreature(int index, std::vector<int> wrong, std::vector<int> boxes) {
    std::vector<double> draws;
    if (index >= 0) draws.push_back(index);
    for (int w : wrong) draws.push_back(w);
    for (int b : boxes) draws.push_back(b);
    engine().random().rig(draws);
}

eng::Node* TurtApp::box(int k) {
    auto& texts = controller()->fourTexts;
    if (k < 0 || size_t(k) >= texts.size() || !texts[size_t(k)]) return nullptr;
    // The label sits on a child, and its parent is the box that has the name and the collider.
    return texts[size_t(k)]->node().parent();
}

std::vector<std::string> TurtApp::boxNames() {
    std::vector<std::string> out;
    // A missing label still fills its position, so entry k stays the name of box k.
    for (auto& label : controller()->fourTexts) out.push_back(label ? label->text : std::string("?"));
    return out;
}

eng::Node* TurtApp::boxNamed(const std::string& name) {
    for (int k = 0; k < 4; ++k)
        if (eng::Node* b = box(k); b && b->name() == name) return b;
    return nullptr;
}

bool TurtApp::boxTakesTaps(int k) {
    eng::Node* b = box(k);
    auto* area = b ? b->get<eng::BoxCollider2D>() : nullptr;
    return area && area->enabled();
}

std::string TurtApp::wrongName() {
    for (const std::string& n : boxNames())
        if (!n.empty() && n != rightName()) return n;
    return {};
}

bool TurtApp::tapName(const std::string& name) {
    eng::Node* b = boxNamed(name);
    if (!b) {
        ADD_FAILURE() << "no box shows " << name;
        return false;
    }
    // The tap goes by label position, not by name, because a template bears the same name as the
    // box.
    for (int k = 0; k < 4; ++k)
        if (box(k) == b) return tap("@TurtControllerScript.fourTexts[" + std::to_string(k) + "]");
    return false;
}

eng::Node* TurtApp::templateNamed(const std::string& name) {
    for (auto& t : controller()->tortoiseArr)
        if (t && t->name() == name) return t;
    return nullptr;
}

float TurtApp::templateSpeed(int index) {
    return controller()->tortoiseArr.at(size_t(index))->get<CharacterScript>()->speed;
}

void TurtApp::touch(eng::Node* c, const std::string& body) {
    eng::Node* b = engine().find(body);
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_TRUE(b && c) << body;
    c->setPosition(b->position());
    frames(3);
}

}  // namespace turtle::test
