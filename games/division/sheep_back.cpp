/*
 * Answers a tap on a penned sheep: it puts the sheep back at its start, makes it draggable again
 * and returns its slot to the farm. The farm is known only from the sheep's tag, so the tag is
 * copied before it is reset.
 */
#include "games/division/sheep_back.h"

#include "games/division/drag_sheep.h"
#include "games/division/fence_positions.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics3d/body3d.h"

namespace division {

void SheepBack::onPointerPressed(const eng::PointerEvent&) {
    auto* drag = node().get<DragSheep>();
    // A tap counts only for a sheep that is in a farm, and not while time stands still.
    if (!enabled || !drag || !drag->entered || time().scale() <= 0) return;
    if (auto* bleat = node().get<eng::AudioSource>()) bleat->play();
    node().setPosition(drag->startPos);
    // The body is moved as well, so that physics and the node agree on the place.
    if (drag->myRigidBody) drag->myRigidBody->movePosition(drag->startPos);
    ta = node().tag();
    drag->setEnabled(true);
    enabled = false;
    node().setRotation(node().rotation() * eng::Quat::euler(0, -90, 0));
    node().setTag("Sheep");
    startRoutine(enteredToFalse());
    addingPos();
}

eng::Routine SheepBack::enteredToFalse() {
    co_await eng::wait(0.5);
    if (auto* drag = node().get<DragSheep>()) drag->entered = false;
}

void SheepBack::addingPos() {
    const std::string prefix = "SheepEntered";
    // Accepts the prefix and one digit from 1 to 6: "SheepEntered3" has 12 + 1 characters and
    // gives "F3".
    if (ta.size() == prefix.size() + 1 && ta.compare(0, prefix.size(), prefix) == 0 && ta.back() >= '1' &&
        ta.back() <= '6')
        ta2 = std::string("F") + ta.back();
    if (ta2.empty()) return;
    // The slot goes back to the farm it was taken from, found among the farm set's farms.
    if (eng::Node* farm = findWithTag(ta2))
        if (auto* fence = farm->get<FencePositions>()) fence->addPos(fencePos.get());
    fencePos = nullptr;
}

}  // namespace division
