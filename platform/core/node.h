#pragma once
// A node of a scene: name, tag, active flag, parent and ordered children, a transform and components.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace eng {

class Engine;

class Node : public Object {
public:
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Engine& engine() const { return *engine_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool hasTag(std::string_view tag) const { return tag_ == tag; }

    // The node's own flag, and whether it and all its ancestors are active.
    bool activeSelf() const { return active_; }
    bool activeInScene() const;
    void setActive(bool active);
    // Marked by destroy: from then on not found and given no events; freed at the end of the frame.
    bool destroyed() const { return destroyed_; }
    // Part of a template (held by its scene, not updated, drawn or found).
    bool isTemplate() const { return template_; }
    bool keptAlive() const;
    // Creation order among all nodes of the engine.
    uint64_t order() const { return order_; }

    Node* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    Node* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    // A direct child by name, or a path of names ("Panel/Score").
    Node* findChild(std::string_view path) const;
    // Re-parents the node (nullptr: to the scene's root). keepWorld keeps its world pose.
    void setParent(Node* parent, bool keepWorld = true);
    size_t siblingIndex() const;
    void setSiblingIndex(size_t index);
    bool isDescendantOf(const Node& ancestor) const;

    // Transform. Angles in degrees. The world transform is worked out when first asked for after the node
    // or one of its ancestors moved, and kept until the next move: a step asks for it many times.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        if (sameBits(p, localPosition_)) return;
        localPosition_ = p;
        moved();
    }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(Quat q) {
        if (sameBits(q, localRotation_)) return;
        localRotation_ = q;
        moved();
    }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 e) { setLocalRotation(Quat::euler(e)); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        if (sameBits(s, localScale_)) return;
        localScale_ = s;
        moved();
    }

    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const { return world().rotation; }
    void setRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 e) { setRotation(Quat::euler(e)); }
    Vec3 lossyScale() const { return world().scale; }
    // Changes whenever the local position, rotation or scale takes other values, or the parent changes: a
    // pass that keeps what it made from a node checks this instead of the values.
    uint32_t transformVersion() const { return transformVersion_; }
    Vec3 right() const { return rotation().rotate({1, 0, 0}); }
    Vec3 up() const { return rotation().rotate({0, 1, 0}); }
    Vec3 forward() const { return rotation().rotate({0, 0, 1}); }
    // Worked out a parent at a time, as the kept position is: the same point always comes out the same.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    void translate(Vec3 delta) { setPosition(position() + delta); }
    // Turns the node by `degrees` about a world axis through a world point: its position goes round the
    // point and its rotation turns with it.
    void rotateAround(Vec3 point, Vec3 axis, float degrees);
    // Turns the node so that its right axis points along a world direction (the shortest turn from no
    // rotation, so a direction in the xy plane gives a pure roll). A zero direction leaves it as it is.
    void setRight(Vec3 direction);

    // Components.
    template <class T, class... Args>
    T* add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // Depth first, this node first; inactive nodes only when asked.
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        if (!includeInactive && !active_) return nullptr;
        if (T* t = get<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->getInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !active_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : children_) ch->getAllInChildren<T>(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The first component whose class is (or derives from) the named class.
    Component* component(std::string_view className) const;
    Component* attach(std::unique_ptr<Component> c);

private:
    friend class Engine;
    Node(Engine& engine, std::string name, uint64_t order);

    // Each worked out exactly as a walk up the parents works it out, so that keeping them changes nothing.
    // The rotation and scale follow from the parent's; the position takes a walk of its own, so it is
    // worked out only when asked for.
    struct World {
        Quat rotation;  // the ancestors' rotations and the node's, in turn
        Vec3 scale{1, 1, 1};
        Vec3 position;
    };
    const World& world() const;
    // The node or an ancestor moved: the world transforms below it are out of date. A node that is already
    // out of date has all its descendants out of date too, so the walk stops there.
    void moved() {
        ++transformVersion_;
        if (!worldStale_) markMoved();
    }
    void markMoved();
    template <class T>
    static bool sameBits(const T& a, const T& b) {
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    }

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    bool destroyed_ = false;
    bool template_ = false;
    bool keptAlive_ = false;  // on roots only
    uint64_t order_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1, 1, 1};
    uint32_t transformVersion_ = 0;
    mutable World world_;
    mutable bool worldStale_ = true;
    mutable bool positionKnown_ = false;  // never while worldStale_
};

}  // namespace eng
