/*
 * Links nodes into a tree and works out their world transforms on demand. A node is owned by its
 * parent's child list or by a list of the engine, and parent_ points back without owning. A local
 * change marks the node and all below it stale, and world() and position() refill the kept values
 * when next asked. Tree and active flag changes raise the engine's treeVersion_.
 */
#include "platform/core/node.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace eng {

Node::Node(Engine& engine, std::string name, uint64_t order)
    : engine_(&engine), name_(std::move(name)), order_(order) {}

Node::~Node() = default;

bool Node::activeInScene() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->active_ || n->destroyed_) return false;
    return !template_;
}

void Node::setActive(bool active) {
    if (active_ == active) return;
    bool was = activeInScene();
    active_ = active;
    ++engine_->treeVersion_;
    engine_->nodeActivityChanged(*this, was);
}

bool Node::keptAlive() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    return root->keptAlive_;
}

Node* Node::findChild(std::string_view path) const {
    const Node* at = this;
    // "Panel/Score" takes Panel first and leaves Score; an empty path gives the node itself. The
    // first live child of a matching name is final: if it lacks the next step, a later sibling of
    // that name is not tried.
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        const Node* next = nullptr;
        for (auto& c : at->children_)
            if (c->name_ == step && !c->destroyed_) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(at);
}

bool Node::isDescendantOf(const Node& ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == &ancestor) return true;
    return false;
}

void Node::setParent(Node* parent, bool keepWorld) {
    if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(*this))) return;
    // The world pose must be read before the move, while it still follows from the old parent.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    bool was = activeInScene();

    std::unique_ptr<Node> self;
    auto& from = parent_ ? parent_->children_ : engine_->roots();
    auto& fromTemplates = engine_->templates_;
    auto take = [&](std::vector<std::unique_ptr<Node>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == this; });
        if (it == list.end()) return false;
        self = std::move(*it);
        list.erase(it);
        return true;
    };
    // A node without a parent may be held in templates_ instead. If neither list has it, nothing
    // has changed yet.
    if (!take(from) && !parent_) take(fromTemplates);
    if (!self) return;
    parent_ = parent;
    // Needed even with keepWorld, because the setters below return early when the local values
    // stay the same.
    moved();
    ++engine_->treeVersion_;
    (parent ? parent->children_ : engine_->roots()).push_back(std::move(self));
    if (parent && parent->template_ != template_) engine_->setTemplateFlag(*this, parent->template_);
    if (keepWorld) {
        setPosition(worldPos);
        setRotation(worldRot);
        Vec3 ps = parent ? parent->lossyScale() : Vec3{1, 1, 1};
        setLocalScale(worldScale.unscaled(ps));
    }
    if (was != activeInScene()) engine_->nodeActivityChanged(*this, was);
}

size_t Node::siblingIndex() const {
    auto& list = parent_ ? parent_->children_ : engine_->roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void Node::setSiblingIndex(size_t index) {
    auto& list = parent_ ? parent_->children_ : engine_->roots();
    size_t at = siblingIndex();
    if (at >= list.size()) return;
    ++engine_->treeVersion_;
    auto self = std::move(list[at]);
    list.erase(list.begin() + long(at));
    // The index counts with the node taken out: in A, B, C, moving A to 1 gives B, A, C, and 9 is
    // cut to the end.
    index = std::min(index, list.size());
    list.insert(list.begin() + long(index), std::move(self));
}

const Node::World& Node::world() const {
    if (!worldStale_) return world_;
    if (parent_) {
        // Refreshing the parent first keeps the rule that a stale node has only stale descendants,
        // which lets markMoved() skip stale children.
        const World& p = parent_->world();
        world_.rotation = p.rotation * localRotation_;
        world_.scale = p.scale.scaled(localScale_);
    } else {
        world_.rotation = localRotation_;
        world_.scale = localScale_;
    }
    worldStale_ = false;
    return world_;
}

Vec3 Node::position() const {
    if (positionKnown_ && !worldStale_) return world_.position;
    // Clears worldStale_ before positionKnown_ is set, as the two may not be true together.
    world();
    world_.position = parent_ ? parent_->transformPoint(localPosition_) : localPosition_;
    positionKnown_ = true;
    return world_.position;
}

Vec3 Node::transformPoint(Vec3 local) const {
    Vec3 p = localPosition_ + localRotation_.rotate(localScale_.scaled(local));
    return parent_ ? parent_->transformPoint(p) : p;
}

Vec3 Node::inverseTransformPoint(Vec3 world) const {
    // Undoes the outermost parent first. With position 10, scale 2 and no rotation, local 3 lies
    // at 16, and (16 - 10) / 2 gives 3 back.
    Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    return localRotation_.inverse().rotate(p - localPosition_).unscaled(localScale_);
}

void Node::markMoved() {
    worldStale_ = true;
    positionKnown_ = false;
    for (auto& c : children_)
        if (!c->worldStale_) c->markMoved();
}

void Node::setPosition(Vec3 world) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world);
}

void Node::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    if (axis.length() == 0) return;
    Quat turn = Quat::axisAngle(axis, degrees);
    // A node at (2, 0, 0) turned 90 degrees about z through (1, 0, 0) has its offset (1, 0, 0)
    // turned to (0, 1, 0) and lands at (1, 1, 0).
    setPosition(point + turn.rotate(position() - point));
    setRotation(turn * rotation());
}

void Node::setRight(Vec3 direction) {
    if (direction.length() < 1e-6f) return;
    setRotation(Quat::fromTo({1, 0, 0}, direction));
}

void Node::setRotation(Quat world) {
    setLocalRotation(parent_ ? parent_->rotation().inverse() * world : world);
}

Component* Node::component(std::string_view className) const {
    for (auto& c : components_)
        if (c->classInfo().is(className)) return c.get();
    return nullptr;
}

Component* Node::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Linked and listed before the engine is told, so componentAttached() can already reach the
    // node.
    raw->node_ = this;
    components_.push_back(std::move(c));
    engine_->componentAttached(*raw);
    return raw;
}

}  // namespace eng
