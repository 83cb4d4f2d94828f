/*
 * Moves a loose sheep that enters the trigger onto a randomly drawn free slot and marks it as
 * held. `positions` holds the free slots and shrinks with each draw; once it is empty, arriving
 * loose sheep go into `turnedAway_` and the full sign shows until the last of them has left. The
 * tag written here is what LevelManger counts to judge the answer.
 */
#include "games/division/fence_positions.h"

#include <algorithm>
#include <string>

#include "games/division/drag_sheep.h"
#include "games/division/sheep_back.h"
#include "platform/core/engine.h"
#include "platform/physics3d/body3d.h"

namespace division {

namespace {
// Only a sheep standing outside every farm is taken: never a fence, the ground, a neighbouring farm's area
// or a sheep another farm holds already.
DragSheep* looseSheep(eng::Node* n) {
    if (!n || n->tag() != "Sheep") return nullptr;
    auto* drag = n->get<DragSheep>();
    return drag && !drag->entered ? drag : nullptr;
}
}  // namespace

void FencePositions::start() {
    if (Full) Full->setActive(false);
}

// Draws without replacement: from {A, B, C} with index 1 it returns B and leaves {A, C}. The list
// must not be empty, which onTriggerEnter checks first.
eng::Node* FencePositions::randPos() {
    index = random().range(0, int(positions.size()));
    k = positions[size_t(index)];
    li.clear();
    for (size_t i = 0; i < positions.size(); ++i)
        if (int(i) != index) li.push_back(positions[i]);
    positions = li;
    return k.get();
}

void FencePositions::addPos(eng::Node* slot) {
    if (slot) positions.push_back(slot);
}

void FencePositions::onTriggerEnter(const eng::Contact& contact) {
    eng::Node* sheep = contact.other.get();
    DragSheep* drag = looseSheep(sheep);
    if (!drag) return;
    // Slots of a farm set that was replaced are gone with it.
    std::erase_if(positions, [](const eng::Ref<eng::Node>& p) { return !p; });
    if (positions.empty()) {
        log("Farm Full");
        if (Full) Full->setActive(true);
        turnedAway_.push_back(sheep);
        return;
    }
    pos = randPos();
    // Stops further dragging and keeps looseSheep from accepting this sheep again.
    drag->entered = true;
    sheep->setPosition(pos->position());
    if (drag->myRigidBody) drag->myRigidBody->movePosition(pos->position());
    if (auto* back = sheep->get<SheepBack>()) {
        back->enabled = true;
        back->fencePos = pos;
    }
    const std::string& farm = node().tag();
    // A farm tagged F3 turns the tag Sheep into SheepEntered3; under a farm tag of another form
    // the sheep goes on counting as outside.
    if (farm.size() == 2 && farm[0] == 'F' && farm[1] >= '1' && farm[1] <= '6')
        sheep->setTag(std::string("SheepEntered") + farm[1]);
    sheep->setRotation(sheep->rotation() * eng::Quat::euler(0, 90, 0));
}

void FencePositions::onTriggerExit(const eng::Contact& contact) {
    // Drops sheep that no longer exist as well, since they would otherwise hold the sign up.
    std::erase_if(turnedAway_,
                  [&](const eng::Ref<eng::Node>& n) { return !n || n.get() == contact.other.get(); });
    if (turnedAway_.empty() && Full) Full->setActive(false);
}

}  // namespace division
