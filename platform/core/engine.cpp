/*
 * Drives the app frame by frame and owns the node tree, the systems and the lists each frame
 * walks. Nodes belong to roots_, templates_ or a parent's children, while nodes_, behaviours_ and
 * the pending lists hold plain pointers beside them, which must go before the memory does.
 * Destruction therefore has two halves: destroy() marks, and removeDestroyed() frees late in the
 * frame. A new component passes through componentAttached(), which wakes it now or queues it, and
 * runStarts() gives behaviours their first run later. A scene load chains the same steps: unload,
 * build with awakes held back, wake, start.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <limits>

namespace eng {

namespace {
constexpr const char* kCopySuffix = " (copy)";

// Parent before children, depth first. The loop holds iterators into the child list, so `f` must
// not add, remove or reorder children during the walk.
template <class F>
void forEachInTree(Node& n, const F& f) {
    f(n);
    for (auto& c : n.children()) forEachInTree(*c, f);
}
}  // namespace

// Members are built in the order the class declares them, so log_ has to stay declared before
// prefs_, device_ and scenes_, and effectsRandom_ before tweens_.
Engine::Engine(SceneCatalogue& catalogue)
    : catalogue_(catalogue), prefs_(log_), device_(log_), scenes_(catalogue, log_), tweens_(effectsRandom_) {}

Engine::~Engine() {
    // Free the tree while the systems still exist, so components can let go of them.
    routines_.stopAll();
    scheduler_.clear();
    tweens_.clear();
    // The whole tree is marked before anything is freed, so a callback that looks at another node
    // already finds it destroyed.
    for (auto& r : roots_) forEachInTree(*r, [](Node& n) { n.destroyed_ = true; });
    while (!roots_.empty()) {
        auto n = std::move(roots_.back());
        roots_.pop_back();
        freeNode(std::move(n));
    }
    templates_.clear();
    // Last made, first gone; a system that looks another up while it goes finds only those still here.
    while (!systems_.empty()) {
        std::unique_ptr<System> s = std::move(systems_.back());
        systems_.pop_back();
        // bySlot_ holds plain pointers, one of them to the system about to go. Emptied, it sends
        // findSystem() back to systems_, which no longer has it. A lookup during the reset can
        // fill it again, hence the clearing on every turn.
        bySlot_.clear();
        stepOrder_.clear();
        s.reset();
    }
}

// The counter is shared by the whole process: a system type has the same slot in every engine, and
// each engine keeps its own bySlot_ table.
size_t Engine::nextSystemSlot() {
    static size_t next = 0;
    return next++;
}

void Engine::addSystem(std::unique_ptr<System> s) {
    // The frame walks `stepOrder_`, which only changes between frames: a system made during a step (a
    // component's first use of it) joins from the next frame on, and nothing is invalidated under the loop.
    systems_.push_back(std::move(s));
    systemsChanged_ = true;
}

void Engine::refreshStepOrder() {
    if (!systemsChanged_) return;
    systemsChanged_ = false;
    stepOrder_.clear();
    for (auto& s : systems_) stepOrder_.push_back(s.get());
    // Stable, so systems of equal order() step in the order they were made: orders 10, 0, 10 run
    // as second, first, third.
    std::stable_sort(stepOrder_.begin(), stepOrder_.end(),
                     [](const System* a, const System* b) { return a->order() < b->order(); });
}

// ---- the frame -------------------------------------------------------------------------------------------

void Engine::frame(double realDt) {
    refreshStepOrder();
    time_.advance(realDt);
    routines_.setClock(time_.now(), time_.frame());

    // Taken once per frame. Presses, keys and text are reset by the take, so they last one frame;
    // what arrives later waits for the next one.
    input_ = inputQueue_.take();
    for (System* s : stepOrder_) s->collectInput();

    runStarts();

    // Fixed steps of game time; a paused game accumulates nothing.
    physicsDebt_ += time_.gameDelta();
    // A debt of 2.5 steps runs two and carries half a step over. The tolerance lets a debt that
    // rounding left a hair under a full step count as one; the tiny negative rest is made up by
    // later frames.
    while (physicsDebt_ >= Time::kFixedStep - 1e-9) {
        physicsDebt_ -= Time::kFixedStep;
        for (System* s : stepOrder_) s->fixedStep(Time::kFixedStep);
    }

    for (System* s : stepOrder_) s->deliverInput();

    runUpdates();

    scheduler_.step(time_.now());
    routines_.step();
    tweens_.step(time_.gameDelta());
    // Erasing moves the next entry into place i, so i advances only when nothing was erased. An
    // entry whose node is already gone is simply dropped.
    for (size_t i = 0; i < delayed_.size();) {
        if (!delayed_[i].node) {
            delayed_.erase(delayed_.begin() + long(i));
        } else if (delayed_[i].due <= time_.now() + 1e-6) {
            // The pointer is read out first because the erase ends the entry that holds it. The
            // node is then freed by removeDestroyed() in this same frame.
            Node* n = delayed_[i].node.get();
            delayed_.erase(delayed_.begin() + long(i));
            destroy(n);
        } else {
            ++i;
        }
    }

    removeDestroyed();
    if (scenes_.pending_ && catalogue_.dataReady(*scenes_.pending_)) {
        // The request is cleared before the load runs, so one made during the load stays pending
        // instead of being wiped afterwards.
        std::string name = *std::exchange(scenes_.pending_, std::nullopt);
        performLoad(name);
    }
    for (System* s : stepOrder_) s->endFrame(time_.unscaledDeltaTime());
    // However many changes the frame made, the store is written once, now.
    prefs_.flush();
}

// Anything that needs the very next frame answers 0 at once. Otherwise the earliest game-time
// deadline becomes real seconds, and each system may shorten that.
double Engine::stillFor() const {
    if (scenes_.pending_ || input_.pointerDown || tweens_.active() > 0) return 0;
    for (Behaviour* b : pendingStart_)
        if (b && !b->node().destroyed() && b->isActiveAndEnabled()) return 0;
    // The same liveness tests as in runUpdates(), so a behaviour that would not be stepped cannot
    // keep frames coming.
    for (Behaviour* b : behaviours_)
        if (b && b->started_ && b->enabled() && !b->node().destroyed() && b->node().activeInScene() &&
            b->needsFrames())
            return 0;
    double due = std::min(routines_.nextWake(), scheduler_.nextDue());
    for (const DelayedDestroy& d : delayed_)
        if (d.node) due = std::min(due, d.due);
    const double inf = std::numeric_limits<double>::infinity();
    double wait = inf;
    if (due < inf) {
        // Deadlines are in game time, the answer in real seconds: 3 seconds ahead at rate 2 is a
        // wait of 1.5.
        const double ahead = due - time_.now();
        if (ahead <= 0) return 0;
        if (time_.rate() > 0) wait = ahead / time_.rate();  // a paused game's deadlines never come
    }
    for (const auto& s : systems_) wait = std::min(wait, s->stillFor());
    return std::max(0.0, wait);
}

void Engine::passStill(double realSeconds) {
    // Written as a negation so that NaN is turned away along with zero and negative spans.
    if (!(realSeconds > 0)) return;
    time_.skip(realSeconds);
    for (const auto& s : systems_) s->passStill(realSeconds);
}

void Engine::runStarts() {
    // A start may add behaviours; they wait for the next frame's start step unless made before it.
    std::vector<Behaviour*> pending;
    pending.swap(pendingStart_);
    for (Behaviour* b : pending) {
        if (!b) continue;
        if (b->node().destroyed()) continue;
        if (!b->isActiveAndEnabled()) {
            // Not active yet: it is queued again and tried at each start step until it can run or
            // is destroyed.
            pendingStart_.push_back(b);
            continue;
        }
        // From here on runUpdates() accepts the behaviour, so within frame() its first update
        // follows its start in the same frame.
        b->started_ = true;
        b->start();
    }
}

void Engine::runUpdates() {
    const float dt = time_.deltaTime();
    // The count is fixed first: behaviours attached by an update land beyond n and wait. Access is
    // by index because such a push may move the storage, and forget() nulls entries rather than
    // erasing them, so positions hold.
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        // Most behaviours of a scene have no step of their own: they need not see whether they are active.
        if (!b || !b->classInfo().stepsEachFrame || !b->started_ || !b->enabled() || b->node().destroyed() ||
            !b->node().activeInScene())
            continue;
        b->update(dt);
    }
}

// ---- scene loads -----------------------------------------------------------------------------------------

bool Engine::loadNow(std::string_view name) {
    if (!catalogue_.position(name)) {
        scenes_.load(name);  // writes the diagnostic line
        return false;
    }
    scenes_.pending_.reset();
    // A scene whose data is still coming is loaded by the first frame after it is in.
    if (!catalogue_.dataReady(name)) {
        scenes_.pending_ = std::string(name);
        return true;
    }
    performLoad(std::string(name));
    return true;
}

void Engine::unloadScene() {
    removeDestroyed();
    // By index, since a system may be made during the call and grow systems_.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->sceneUnloaded();
    std::vector<std::unique_ptr<Node>> leaving;
    for (auto& r : roots_)
        if (!r->keptAlive_) leaving.push_back(std::move(r));
    // Roots moved out above left nulls behind; only the kept-alive ones remain.
    roots_.erase(std::remove(roots_.begin(), roots_.end(), nullptr), roots_.end());
    for (auto& r : leaving) forEachInTree(*r, [this](Node& n) { markDestroyed(n); });
    // Marking has just listed these nodes for removeDestroyed(), which would otherwise meet
    // pointers to freed memory.
    doomed_.clear();  // freed right here, all of them
    purgeDestroyed();
    for (auto& r : leaving) freeNode(std::move(r));
    // Templates do not pass through freeNode(), so the systems are told of their nodes here.
    for (auto& t : templates_) {
        forEachInTree(*t, [this](Node& n) {
            for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->nodeRemoved(n);
        });
    }
    templates_.clear();
    delayed_.clear();
}

void Engine::performLoad(const std::string& name) {
    const SceneBuilder* builder = catalogue_.builder(name);
    if (!builder) return;
    unloadScene();
    // Runs with the old nodes gone and current_ still naming the previous scene. The flag passed
    // is true for the first load and false afterwards.
    if (const auto& hook = catalogue_.beforeLoad()) hook(*this, !loadedBefore_);
    loadedBefore_ = true;
    scenes_.current_ = name;
    // Awakes are held until the builder has finished, so the first awake() already finds the
    // complete tree.
    beginDeferAwake();
    (*builder)(*this);
    endDeferAwake();
    // A loaded scene's behaviours have their first run before the scene is first drawn.
    runStarts();
}

// ---- nodes -----------------------------------------------------------------------------------------------

Node* Engine::createNode(std::string name, Node* parent) {
    auto owned = std::unique_ptr<Node>(new Node(*this, std::move(name), nextOrder_++));
    Node* n = owned.get();
    ++treeVersion_;
    if (parent) {
        n->parent_ = parent;
        // Inherited from the parent, so a whole subtree under a template stays out of nodes_ and,
        // through componentAttached(), out of the behaviour lists.
        n->template_ = parent->template_;
        parent->children_.push_back(std::move(owned));
    } else {
        roots_.push_back(std::move(owned));
    }
    if (!n->template_) nodes_.push_back(n);
    return n;
}

Node* Engine::createTemplate(std::string name) {
    auto owned = std::unique_ptr<Node>(new Node(*this, std::move(name), nextOrder_++));
    owned->template_ = true;
    Node* n = owned.get();
    templates_.push_back(std::move(owned));
    return n;
}

Node* Engine::findTemplate(std::string_view name) const {
    for (auto& t : templates_)
        if (t->name() == name) return t.get();
    return nullptr;
}

// Moves a subtree out of the live lists or into them. Going live, nodes join at the end and their
// components are attached like new ones. Nodes that already have the flag are skipped, so none is
// listed twice.
void Engine::setTemplateFlag(Node& root, bool on) {
    forEachInTree(root, [&](Node& n) {
        if (n.template_ == on) return;
        n.template_ = on;
        if (on) {
            forget(n);
        } else {
            nodes_.push_back(&n);
            for (auto& c : n.components_) componentAttached(*c);
        }
    });
}

Node* Engine::copyTree(const Node& src, Node* parent, Remap& remap, std::vector<Component*>& made) {
    Node* n = createNode(src.name_, parent);
    n->tag_ = src.tag_;
    n->active_ = src.active_;
    n->setLocalPosition(src.localPosition_);
    n->setLocalRotation(src.localRotation_);
    n->setLocalScale(src.localScale_);
    remap.add(&src, n);
    for (auto& c : src.components_) {
        std::unique_ptr<Component> copy = c->clone();
        Component* raw = copy.get();
        remap.add(c.get(), raw);
        // Set directly, without componentAttached(): the clone's references are not remapped yet,
        // so copyOf() attaches it later.
        raw->node_ = n;
        n->components_.push_back(std::move(copy));
        made.push_back(raw);
    }
    for (auto& child : src.children_)
        if (!child->destroyed_) copyTree(*child, n, remap, made);
    return n;
}

Node* Engine::instantiate(const Node& original, Node* parent) { return copyOf(original, parent, nullptr); }

Node* Engine::instantiate(const Node& original, Vec3 position, Quat rotation, Node* parent) {
    const Pose pose{position, rotation};
    return copyOf(original, parent, &pose);
}

Node* Engine::copyOf(const Node& original, Node* parent, const Pose* pose) {
    Remap remap;
    std::vector<Component*> made;
    beginDeferAwake();
    Node* copy = copyTree(original, parent, remap, made);
    // Only the root is renamed, and the suffix adds up: a copy of a copy ends in it twice.
    copy->name_ += kCopySuffix;
    if (pose) {
        copy->setPosition(pose->position);
        copy->setRotation(pose->rotation);
    }
    // A reference may point to any part of the tree, so remapping waits until every node and
    // component has its copy. Attaching comes after that, so no awake() works with references into
    // the original.
    for (Component* c : made) {
        c->classInfo().forEachField([&](const FieldInfo& f) {
            if (f.remap) f.remap(*c, remap);
        });
    }
    for (Component* c : made) componentAttached(*c);
    endDeferAwake();
    return copy;
}

void Engine::keepAlive(Node* node) {
    if (!node || node->template_) return;
    // unloadScene() looks at keptAlive_ on roots only, so a child has to become a root to be
    // spared. Its own children go with it.
    if (node->parent_) node->setParent(nullptr);
    node->keptAlive_ = true;
}

// Stops routines and schedules at once, while onDisable() and onDestroy() wait for freeNode(). The
// early return keeps a node from entering doomed_ twice.
void Engine::markDestroyed(Node& n) {
    if (n.destroyed_) return;
    n.destroyed_ = true;
    ++treeVersion_;
    doomed_.push_back(&n);
    for (auto& c : n.components_) {
        if (c->isBehaviour()) {
            auto& b = static_cast<Behaviour&>(*c);
            routines_.stopOwnedBy(b);
            scheduler_.cancelOwnedBy(b);
        }
    }
}

// A delay counts in game time: 2 seconds asked for at time 10 fall due at 12. Without one the
// whole subtree is marked now, but its memory stays until removeDestroyed().
void Engine::destroy(Node* node, double delay) {
    if (!node || node->destroyed_) return;
    if (delay > 0) {
        delayed_.push_back({node, time_.now() + delay});
        return;
    }
    forEachInTree(*node, [this](Node& n) { markDestroyed(n); });
}

void Engine::destroy(Component* component) {
    if (!component) return;
    // Listed once only: removeDestroyed() reads through each pointer, and a second entry would
    // outlive the component.
    if (std::find(doomedComponents_.begin(), doomedComponents_.end(), component) == doomedComponents_.end())
        doomedComponents_.push_back(component);
    if (component->isBehaviour()) {
        auto& b = static_cast<Behaviour&>(*component);
        routines_.stopOwnedBy(b);
        scheduler_.cancelOwnedBy(b);
    }
}

// Nulls the entries in place, because a loop may be walking these lists by index; listsDirty_ has
// removeDestroyed() close the gaps later.
void Engine::forget(Node& n) {
    for (auto& p : nodes_)
        if (p == &n) p = nullptr;
    for (auto& c : n.components_) {
        for (auto& p : behaviours_)
            if (p == c.get()) p = nullptr;
        for (auto& p : pendingStart_)
            if (p == c.get()) p = nullptr;
        for (auto& p : pendingAwake_)
            if (p == c.get()) p = nullptr;
    }
    listsDirty_ = true;
}

void Engine::purgeDestroyed() {
    // One pass over the lists for all the nodes that are about to be freed; their pointers are still valid.
    auto nodeGone = [](Node* n) { return !n || n->destroyed_; };
    auto compGone = [](Component* c) { return !c || c->node_->destroyed_; };
    nodes_.erase(std::remove_if(nodes_.begin(), nodes_.end(), nodeGone), nodes_.end());
    behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), compGone), behaviours_.end());
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), compGone),
                        pendingStart_.end());
    // Nulled, not erased: endDeferAwake() walks this list by index and skips nulls.
    for (auto& p : pendingAwake_)
        if (p && p->node_->destroyed_) p = nullptr;
}

void Engine::freeNode(std::unique_ptr<Node> n) {
    // Children first, so that components see their parents while they let go.
    while (!n->children_.empty()) {
        auto child = std::move(n->children_.back());
        n->children_.pop_back();
        freeNode(std::move(child));
    }
    // onDisable() answers an earlier onEnable() and onDestroy() an earlier awake(), so a component
    // that never woke gets neither.
    for (auto& c : n->components_) {
        if (c->enabledNotified_) {
            c->enabledNotified_ = false;
            c->onDisable();
        }
        if (c->awoken_) c->onDestroy();
    }
    // Every system hears of it, also one made this frame: it may hold the node.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->nodeRemoved(*n);
    n.reset();
}

void Engine::removeDestroyed() {
    // Components destroyed on their own.
    for (size_t i = 0; i < doomedComponents_.size(); ++i) {
        Component* c = doomedComponents_[i];
        Node& n = c->node();
        auto it =
            std::find_if(n.components_.begin(), n.components_.end(), [&](auto& p) { return p.get() == c; });
        if (it == n.components_.end()) continue;
        if (c->enabledNotified_) c->onDisable();
        if (c->awoken_) c->onDestroy();
        for (auto& p : behaviours_)
            if (p == c) p = nullptr;
        for (auto& p : pendingStart_)
            if (p == c) p = nullptr;
        // Erasing frees the component, so it comes after the callbacks and after the lists have
        // dropped it.
        n.components_.erase(it);
        listsDirty_ = true;
    }
    doomedComponents_.clear();

    // Nodes: free the topmost destroyed ones; their subtrees go with them. Pick them all before freeing any,
    // since freeing a parent frees the doomed children listed after it.
    std::vector<Node*> doomed;
    // Swapped out, so nodes that callbacks destroy during the freeing collect in doomed_ for the
    // next call.
    doomed.swap(doomed_);
    std::vector<Node*> tops;
    // If A is destroyed with child B and grandchild C, all three are listed, but only A has no
    // destroyed parent and is picked.
    for (Node* n : doomed)
        if (!(n->parent_ && n->parent_->destroyed_)) tops.push_back(n);
    if (!tops.empty()) purgeDestroyed();
    for (Node* n : tops) {
        auto& list = n->parent_ ? n->parent_->children_ : (n->template_ ? templates_ : roots_);
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == n; });
        if (it == list.end()) continue;
        // Taken out of its owner's list before freeing, so callbacks do not meet a half-freed node
        // there.
        std::unique_ptr<Node> owned = std::move(*it);
        list.erase(it);
        freeNode(std::move(owned));
    }
    if (listsDirty_) {
        nodes_.erase(std::remove(nodes_.begin(), nodes_.end(), nullptr), nodes_.end());
        behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
        pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), nullptr),
                            pendingStart_.end());
        listsDirty_ = false;
    }
}

// ---- components and activity -----------------------------------------------------------------------------

void Engine::componentAttached(Component& c) {
    Node& n = c.node();
    if (n.template_) return;
    if (c.isBehaviour()) {
        auto& b = static_cast<Behaviour&>(c);
        behaviours_.push_back(&b);
        pendingStart_.push_back(&b);
    }
    if (deferAwake_ > 0)
        pendingAwake_.push_back(&c);
    else
        wake(c);
}

void Engine::endDeferAwake() {
    // Deferrals nest. An instantiate() inside a scene build raises the depth from 1 to 2 and
    // brings it back to 1, which wakes nothing; only the build's own end reaches 0 and runs the
    // queue.
    if (--deferAwake_ > 0) return;
    // Awake in creation order; an awake may create more components, which join the queue.
    for (size_t i = 0; i < pendingAwake_.size(); ++i)
        if (Component* c = pendingAwake_[i]) wake(*c);
    pendingAwake_.clear();
}

// Does just the steps still due, so repeated calls are harmless: awake() once in a lifetime,
// onEnable() once per enabling.
void Engine::wake(Component& c) {
    Node& n = c.node();
    if (n.destroyed_ || !n.activeInScene()) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    // Activity is tested again because awake() itself may have hidden, disabled or destroyed the
    // node or component.
    if (c.enabled_ && !c.enabledNotified_ && !n.destroyed_ && n.activeInScene()) {
        c.enabledNotified_ = true;
        c.onEnable();
    }
}

// Stops at a node that is itself switched off, leaving everything below it asleep. Loops go by
// index, as callbacks may add components or children.
void Engine::activate(Node& n) {
    if (!n.active_ || n.destroyed_) return;
    for (size_t i = 0; i < n.components_.size(); ++i) wake(*n.components_[i]);
    for (size_t i = 0; i < n.children_.size(); ++i) activate(*n.children_[i]);
}

// Routines stop here, but schedules keep running, unlike in markDestroyed(). Children switched off
// themselves are passed over, having been inactive already.
void Engine::deactivate(Node& n) {
    for (auto& c : n.components_) {
        if (c->isBehaviour()) routines_.stopOwnedBy(static_cast<Behaviour&>(*c));
        if (c->enabledNotified_) {
            c->enabledNotified_ = false;
            c->onDisable();
        }
    }
    for (size_t i = 0; i < n.children_.size(); ++i)
        if (n.children_[i]->active_) deactivate(*n.children_[i]);
}

void Engine::nodeActivityChanged(Node& n, bool wasActive) {
    if (n.template_) return;
    bool now = n.activeInScene();
    // Switching a node under a hidden parent changes nothing in effect, so no callbacks run.
    if (now == wasActive) return;
    if (now) {
        if (deferAwake_ > 0) {
            // Queues hidden descendants as well; wake() passes over those that are inactive when
            // the queue runs.
            forEachInTree(n, [this](Node& m) {
                for (auto& c : m.components_) pendingAwake_.push_back(c.get());
            });
        } else {
            activate(n);
        }
    } else {
        deactivate(n);
    }
}

// On an inactive node nothing happens yet: activate() later calls wake(), which reads enabled_
// then.
void Engine::componentEnabledChanged(Component& c) {
    Node& n = c.node();
    if (n.template_ || !n.activeInScene()) return;
    if (c.enabled_) {
        wake(c);
    } else if (c.enabledNotified_) {
        c.enabledNotified_ = false;
        c.onDisable();
    }
}

// ---- finding and running ---------------------------------------------------------------------------------

Node* Engine::findWithTag(std::string_view tag) const {
    for (Node* n : nodes_)
        if (n && n->tag_ == tag && n->activeInScene()) return n;
    return nullptr;
}

std::vector<Node*> Engine::findAllWithTag(std::string_view tag) const {
    std::vector<Node*> out;
    for (Node* n : nodes_)
        if (n && n->tag_ == tag && n->activeInScene()) out.push_back(n);
    return out;
}

size_t Engine::countWithTag(std::string_view tag) const {
    size_t count = 0;
    for (const Node* n : nodes_)
        if (n && n->tag_ == tag && n->activeInScene()) ++count;
    return count;
}

Node* Engine::find(std::string_view name) const {
    for (Node* n : nodes_)
        if (n && n->name_ == name && n->activeInScene()) return n;
    return nullptr;
}

// `k` counts matches only: with three of them, 2 gives the third and 3 gives null.
Behaviour* Engine::findBehaviour(std::string_view className, size_t k) const {
    for (Behaviour* b : behaviours_) {
        if (!b || !b->node().activeInScene() || !b->classInfo().is(className)) continue;
        if (k-- == 0) return b;
    }
    return nullptr;
}

// Returns false, with the same log line, both for an unknown operation and for an argument that
// cannot be converted.
bool Engine::run(Component& c, std::string_view operation, const Value& arg) {
    const OperationInfo* op = c.classInfo().operation(operation);
    Value converted;
    if (!op || !convertArg(arg, op->arg, converted)) {
        log_.line("Trying to run operation '" + std::string(operation) + "' on '" + c.node().name() +
                  "' which has no such operation");
        return false;
    }
    op->call(c, converted);
    return true;
}

bool Engine::run(Node& node, std::string_view operation, const Value& arg) {
    for (auto& c : node.components_) {
        const OperationInfo* op = c->classInfo().operation(operation);
        // The first component that has the operation decides the result; if the argument does not
        // fit it, later components are not tried.
        if (op) return run(*c, operation, arg);
    }
    log_.line("Trying to run operation '" + std::string(operation) + "' on '" + node.name() +
              "' which has no such operation");
    return false;
}

}  // namespace eng
