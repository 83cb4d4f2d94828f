#pragma once
// A button runs its bindings, in order, when it is clicked (pressed and released on it without a drag).
// A binding either runs an operation of a component by name with at most one fixed argument, or shows or
// hides a node. The bindings are open to reading, so the scenario runner can find "the button bound to
// Class.Operation" and a test can check what a button would do.
//
// Parts of a button (its label, an icon) that take hits themselves count as the button: the press, the click
// and the selection go to the button's node.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/value.h"
#include "platform/ui/ui_changed.h"

namespace eng::ui {

enum class BindingKind { Call, SetActive };

// One binding as read back; pointers are null when their object is gone.
struct BindingView {
    BindingKind kind;
    Component* target;             // Call
    const std::string& operation;  // Call
    const Value& arg;              // Call; none for an operation without argument
    Node* node;                    // SetActive
    bool active;                   // SetActive
};

class Button final : public ComponentOf<Button> {
public:
    Button() = default;
    Button(const Button&) = default;

    bool interactable = true;

    Button& onClickCall(Component& target, std::string operation, Value arg = {});
    Button& onClickSetActive(Node& node, bool active);
    size_t bindingCount() const { return entries_.size(); }
    BindingView binding(size_t i) const;
    // A Call binding to an operation of this class name (or a class derived from it); with arg, also to that
    // fixed argument (compared as the scenario would write it).
    bool boundTo(std::string_view className, std::string_view operation, const Value* arg = nullptr) const;

    // Interactable itself and inside no group that turns interaction off.
    bool interactableInScene() const;
    // Runs the bindings in order, as a click does; nothing if the button is not interactable. A target that
    // is gone writes one log line and the others still run.
    void click();

    void onClick(const PointerEvent&) override { click(); }

    void onEnable() override { uiChanged(*this); }
    void onDisable() override { uiChanged(*this); }

    static void describe(Describe<Button>& d) {
        d.name("Button")
            .field("interactable", &Button::interactable)
            .field("bindingTargets", &Button::targets_)
            .field("bindingNodes", &Button::nodes_);
    }

private:
    struct Entry {
        BindingKind kind;
        std::string operation;
        Value arg;
        bool active = false;
    };
    // Parallel lists, one slot per binding, so that the class description can remap the references of a copy.
    std::vector<Entry> entries_;
    std::vector<Ref<Component>> targets_;
    std::vector<Ref<Node>> nodes_;
};

// The first active button (in node creation order) with a Call binding to Class.Operation (and arg, if
// given).
Button* findButton(Engine& engine, std::string_view className, std::string_view operation,
                   const Value* arg = nullptr);

}  // namespace eng::ui
