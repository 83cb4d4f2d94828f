/*
 * Stores a button's bindings, runs them on a click and searches them by class and operation. Both
 * onClick functions append one slot to each of three parallel lists, and every reader pairs them
 * by index. click works on copies of the lists, while boundTo and findButton read the same data
 * without running anything.
 */
#include "platform/ui/button.h"

#include "platform/core/engine.h"
#include "platform/ui/group.h"

namespace eng::ui {

namespace {

// Values of the same type compare directly, an int and a float compare as floats (2 matches 2.0),
// and other mixed types compare by their text.
bool sameArg(const Value& bound, const Value& asked) {
    if (bound.index() == asked.index()) return bound == asked;
    auto* bf = std::get_if<float>(&bound);
    auto* af = std::get_if<float>(&asked);
    auto* bi = std::get_if<int>(&bound);
    auto* ai = std::get_if<int>(&asked);
    if ((bf || bi) && (af || ai)) return (bf ? *bf : float(*bi)) == (af ? *af : float(*ai));
    return toString(bound) == toString(asked);
}

}  // namespace

Button& Button::onClickCall(Component& target, std::string operation, Value arg) {
    entries_.push_back({BindingKind::Call, std::move(operation), std::move(arg)});
    targets_.emplace_back(&target);
    // The empty slot keeps the lists equally long, so index i means the same binding in each.
    nodes_.emplace_back();
    return *this;
}

Button& Button::onClickSetActive(Node& node, bool active) {
    entries_.push_back({BindingKind::SetActive, {}, {}, active});
    targets_.emplace_back();
    nodes_.emplace_back(&node);
    return *this;
}

BindingView Button::binding(size_t i) const {
    // An index out of range throws here, before the unchecked accesses below. The view refers into
    // this entry, so adding a binding can invalidate it.
    const Entry& e = entries_.at(i);
    return {e.kind, targets_[i].get(), e.operation, e.arg, nodes_[i].get(), e.active};
}

bool Button::boundTo(std::string_view className, std::string_view operation, const Value* arg) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        Component* t = targets_[i].get();
        // A binding whose target is gone never matches; a null arg accepts whatever argument was
        // bound.
        if (e.kind != BindingKind::Call || !t || e.operation != operation) continue;
        if (!t->classInfo().is(className)) continue;
        if (arg && !sameArg(e.arg, *arg)) continue;
        return true;
    }
    return false;
}

bool Button::interactableInScene() const { return interactable && enabled() && groupsInteractable(node()); }

void Button::click() {
    if (!interactableInScene()) return;
    // A binding may change this button's bindings or free it at the end of the frame; run what was bound
    // when the click came.
    std::vector<Entry> entries = entries_;
    std::vector<Ref<Component>> targets = targets_;
    std::vector<Ref<Node>> nodes = nodes_;
    // Engine and name are also fetched first, so the loop uses no member of the button.
    Engine& eng = engine();
    const std::string name = node().name();
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        if (e.kind == BindingKind::Call) {
            Component* t = targets[i].get();
            // A target can still resolve while its node is already marked destroyed, hence both
            // tests.
            if (!t || t->node().destroyed()) {
                eng.log().line("Button '" + name + "' is bound to '" + e.operation +
                               "' on an object that is gone");
                continue;
            }
            eng.run(*t, e.operation, e.arg);
        } else {
            Node* n = nodes[i].get();
            if (!n || n->destroyed()) {
                eng.log().line("Button '" + name + "' shows or hides a node that is gone");
                continue;
            }
            n->setActive(e.active);
        }
    }
}

// Interactability is not checked, so click() on the button returned may do nothing.
Button* findButton(Engine& engine, std::string_view className, std::string_view operation, const Value* arg) {
    for (Node* n : engine.nodes()) {
        if (!n || !n->activeInScene()) continue;
        for (auto& c : n->components()) {
            auto* b = dynamic_cast<Button*>(c.get());
            if (b && b->enabled() && b->boundTo(className, operation, arg)) return b;
        }
    }
    return nullptr;
}

}  // namespace eng::ui
