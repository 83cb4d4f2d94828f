#pragma once
// Components sit on nodes. Behaviours are components with a lifecycle (awake, start, update, routines,
// schedules); the game scripts are behaviours. Engine parts (labels, bodies, sources) are plain components
// unless they need a frame step.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/class_info.h"
#include "platform/core/events.h"
#include "platform/core/object.h"

namespace eng {

class Engine;
class Node;
class Routine;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
    ~Component() override = default;

    Node& node() const { return *node_; }
    Engine& engine() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled, on a node that is active in the scene and not destroyed.
    bool isActiveAndEnabled() const;

    virtual const ClassInfo& classInfo() const = 0;
    virtual std::unique_ptr<Component> clone() const = 0;
    virtual bool isBehaviour() const { return false; }

    // Lifecycle. awake runs once, when the component first exists on an active node (for a scene load,
    // after every node of the scene exists). onEnable/onDisable follow the node's activity and the flag.
    // onDestroy runs before the component is freed, also when its scene is left.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

    // Physics events.
    virtual void onTriggerEnter(const Contact&) {}
    virtual void onTriggerExit(const Contact&) {}
    virtual void onCollisionEnter(const Contact&) {}

    // World-object pointer events (the node has a collider).
    virtual void onPointerPressed(const PointerEvent&) {}
    virtual void onPointerDragged(const PointerEvent&) {}
    virtual void onPointerReleased(const PointerEvent&) {}
    // Released over the same object it was pressed on.
    virtual void onPointerReleasedOver(const PointerEvent&) {}

    // User-interface events (the node has a UI element that takes hits).
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}
    virtual void onDrop(const PointerEvent&) {}
    virtual void onClick(const PointerEvent&) {}
    // Whether the class has drag handlers of its own (onBeginDrag, onDrag or onEndDrag): a drag that begins
    // on its node, or on a part below it that has none, goes to that node alone.
    virtual bool handlesDrags() const { return false; }
    // Which pointer events the class handles itself (PointerRole bits): what a keyboard or switch user can
    // do with its node, found without knowing the class.
    virtual unsigned pointerRoles() const { return 0; }

private:
    friend class Engine;
    friend class Node;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledNotified_ = false;  // onEnable was called and onDisable not yet
};

namespace detail {
using PointerHook = void (Component::*)(const PointerEvent&);
// T leaves all three drag handlers as the base class has them.
template <class T>
concept InheritsDragHooks = requires {
    requires std::is_same_v<decltype(&T::onBeginDrag), PointerHook>;
    requires std::is_same_v<decltype(&T::onDrag), PointerHook>;
    requires std::is_same_v<decltype(&T::onEndDrag), PointerHook>;
};
}  // namespace detail

// What a class's own pointer handlers make of its node.
enum PointerRole : unsigned {
    kTakesPresses =
        1,  // pressed or clicked: a world object's press or release, a UI element's down, up or click
    kDragsInWorld = 2,  // follows a held pointer over the world (onPointerDragged)
    kTakesDrops = 4,    // a UI element that takes what is dropped on it (onDrop)
};

namespace detail {
// Whether a handler was declared by the class (or a base of it below Component) rather than inherited.
template <class M>
constexpr bool ownHook(M) {
    return !std::is_same_v<M, PointerHook>;
}
template <class T>
constexpr unsigned pointerRolesOf() {
    unsigned roles = 0;
    if (ownHook(&T::onPointerPressed) || ownHook(&T::onPointerReleased) ||
        ownHook(&T::onPointerReleasedOver) || ownHook(&T::onPointerDown) || ownHook(&T::onPointerUp) ||
        ownHook(&T::onClick))
        roles |= kTakesPresses;
    if (ownHook(&T::onPointerDragged)) roles |= kDragsInWorld;
    if (ownHook(&T::onDrop)) roles |= kTakesDrops;
    return roles;
}
}  // namespace detail

class Behaviour;

namespace detail {
template <class M>
struct MemberOwner {
    using type = void;
};
template <class C, class R, class... A>
struct MemberOwner<R (C::*)(A...)> {
    using type = C;
};
}  // namespace detail

// The component's own class description and copy, for a component class T.
template <class T, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    static const ClassInfo& staticInfo() {
        static const ClassInfo info = [] {
            ClassInfo c;
            if constexpr (requires { Base::staticInfo(); }) c.base = &Base::staticInfo();
            Describe<T> d(c);
            T::describe(d);
            // A behaviour whose class declares update (itself or a base other than Behaviour) steps each
            // frame; one that does not never needs a frame for its own sake.
            if constexpr (requires { &T::update; })
                c.stepsEachFrame =
                    !std::is_same_v<typename detail::MemberOwner<decltype(&T::update)>::type, Behaviour>;
            return c;
        }();
        static const bool registered = (registerClass(info), true);
        (void)registered;
        return info;
    }
    const ClassInfo& classInfo() const override { return staticInfo(); }
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
    bool handlesDrags() const override { return !detail::InheritsDragHooks<T>; }
    unsigned pointerRoles() const override { return detail::pointerRolesOf<T>(); }
};

}  // namespace eng
