#pragma once
// One running app: the scene tree, the frame loop and the services every script reaches.
//
// One frame, in this order:
//   1. collect input; 2. first-run step of new behaviours; 3. fixed physics steps and their events;
//   4. input events; 5. per-frame step of every behaviour in creation order; 6. due schedules, then routines
//   whose waits are over, then tweens; 7. free the nodes destroyed during the frame, then carry out a
//   requested scene load once its data is in; 8. the front end draws.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/input_state.h"
#include "platform/core/node.h"
#include "platform/core/random.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"
#include "platform/core/scheduler.h"
#include "platform/core/system.h"
#include "platform/core/time.h"
#include "platform/core/tweens.h"
#include "platform/services/device.h"
#include "platform/services/log.h"
#include "platform/services/preferences.h"
#include "platform/services/settings.h"

namespace eng {

class Engine {
public:
    explicit Engine(SceneCatalogue& catalogue);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Services.
    Log& log() { return log_; }
    Preferences& prefs() { return prefs_; }
    Settings& settings() { return settings_; }
    Device& device() { return device_; }
    Time& time() { return time_; }
    Random& random() { return random_; }
    // Shakes and particles draw from their own generator so they never shift the game's draws.
    Random& effectsRandom() { return effectsRandom_; }
    SceneManager& scenes() { return scenes_; }
    RoutineRunner& routines() { return routines_; }
    Scheduler& scheduler() { return scheduler_; }
    Tweens& tweens() { return tweens_; }
    InputQueue& inputQueue() { return inputQueue_; }
    const InputState& input() const { return input_; }

    // Systems are made on first use and kept for the engine's life. Lookups are asked for every frame (and
    // within frames), so each system type gets a slot: after the first lookup it is an index, not a search.
    template <class S>
    S& system() {
        if (S* found = findSystem<S>()) return *found;
        auto s = std::make_unique<S>(*this);
        S& ref = *s;
        addSystem(std::move(s));
        remember(systemSlot<S>(), &ref);
        return ref;
    }
    template <class S>
    S* findSystem() const {
        const size_t slot = systemSlot<S>();
        if (slot < bySlot_.size() && bySlot_[slot]) return static_cast<S*>(bySlot_[slot]);
        for (auto& s : systems_)
            if (auto* p = dynamic_cast<S*>(s.get())) {
                remember(slot, p);
                return p;
            }
        return nullptr;
    }
    void addSystem(std::unique_ptr<System> s);

    // Runs one frame of `realDt` seconds.
    void frame(double realDt);
    // A still screen. After a frame, how many real seconds may pass before the next frame is needed: 0 when
    // something steps, moves or plays each frame (a tween, a behaviour with its own update, a routine waiting
    // for the next frame, a held pointer, a system in motion, a load or a first run pending); otherwise the
    // time to the earliest deadline (routine waits, schedules, delayed destroys in game time; systems' own),
    // or infinity when nothing waits at all.
    double stillFor() const;
    // Real seconds that passed without frames while the engine was still: the clocks move on as if empty
    // frames had run, so deadlines come due on time.
    void passStill(double realSeconds);
    // Carries out a scene load now (outside a frame): start-up and tests. A scene whose data is not in yet
    // (SceneCatalogue::dataReady) is left pending instead, for the frames to load.
    bool loadNow(std::string_view name);

    // Nodes.
    Node* createNode(std::string name, Node* parent = nullptr);
    // A template: held by the scene, not part of it. Children made under it belong to it.
    Node* createTemplate(std::string name);
    // A deep copy of `original` (a template or any node): references inside it are remapped into the copy and
    // its root is named with the " (copy)" suffix.
    Node* instantiate(const Node& original, Node* parent = nullptr);
    Node* instantiate(const Node& original, Vec3 position, Quat rotation, Node* parent = nullptr);
    void destroy(Node* node, double delay = 0);
    void destroy(Component* component);
    void keepAlive(Node* node);

    // Find among active nodes of the scene and the kept-alive nodes, in creation order.
    Node* findWithTag(std::string_view tag) const;
    std::vector<Node*> findAllWithTag(std::string_view tag) const;
    // As many as findAllWithTag finds, without listing them: counts asked for every frame.
    size_t countWithTag(std::string_view tag) const;
    Node* find(std::string_view name) const;
    // Every live node in creation order (templates excluded; inactive included).
    const std::vector<Node*>& nodes() const { return nodes_; }
    const std::vector<Behaviour*>& behaviours() const { return behaviours_; }
    // The k-th live, active behaviour whose class is (or derives from) className.
    Behaviour* findBehaviour(std::string_view className, size_t k = 0) const;
    std::vector<std::unique_ptr<Node>>& roots() { return roots_; }
    const std::vector<std::unique_ptr<Node>>& templates() const { return templates_; }
    Node* findTemplate(std::string_view name) const;

    // Operations by name on a node: the first component of the node whose class has it.
    bool run(Node& node, std::string_view operation, const Value& arg = {});
    bool run(Component& c, std::string_view operation, const Value& arg = {});

    // Changes whenever a node is made, destroyed, shown or hidden, moved to another parent or to another
    // place among its siblings: a pass that keeps what it made from the tree's shape checks this first.
    uint64_t treeVersion() const { return treeVersion_; }

    // Components call these as the tree changes.
    void componentAttached(Component& c);
    void nodeActivityChanged(Node& n, bool wasActive);
    void componentEnabledChanged(Component& c);

private:
    friend class Node;
    template <class S>
    static size_t systemSlot() {
        static const size_t slot = nextSystemSlot();
        return slot;
    }
    static size_t nextSystemSlot();
    void remember(size_t slot, System* s) const {
        if (bySlot_.size() <= slot) bySlot_.resize(slot + 1, nullptr);
        bySlot_[slot] = s;
    }
    void refreshStepOrder();
    void runStarts();
    void runUpdates();
    void removeDestroyed();
    void performLoad(const std::string& name);
    void unloadScene();
    void beginDeferAwake() { ++deferAwake_; }
    void endDeferAwake();
    void wake(Component& c);
    void activate(Node& n);
    void deactivate(Node& n);
    void markDestroyed(Node& n);
    void freeNode(std::unique_ptr<Node> n);
    void forget(Node& n);
    void purgeDestroyed();
    void setTemplateFlag(Node& n, bool on);
    struct Pose {
        Vec3 position;
        Quat rotation;
    };
    Node* copyOf(const Node& original, Node* parent, const Pose* pose);
    Node* copyTree(const Node& src, Node* parent, Remap& remap, std::vector<Component*>& made);

    SceneCatalogue& catalogue_;
    Log log_;
    Preferences prefs_;
    Settings settings_;
    Device device_;
    Time time_;
    Random random_;
    Random effectsRandom_{0xeffec75};
    SceneManager scenes_;
    RoutineRunner routines_;
    Scheduler scheduler_;
    Tweens tweens_;
    InputQueue inputQueue_;
    InputState input_;
    bool loadedBefore_ = false;  // a scene was loaded: the catalogue's load hook has had its first run
    std::vector<std::unique_ptr<System>> systems_;
    mutable std::vector<System*> bySlot_;  // systemSlot<S>() -> the system of type S, once looked up
    std::vector<System*> stepOrder_;       // systems_ by order(), fixed for the length of a frame
    bool systemsChanged_ = false;

    std::vector<std::unique_ptr<Node>> roots_;      // the scene's and the kept-alive roots
    std::vector<std::unique_ptr<Node>> templates_;  // the scene's templates
    std::vector<Node*> nodes_;                      // live nodes, creation order
    std::vector<Behaviour*> behaviours_;            // live behaviours, creation order
    std::vector<Behaviour*> pendingStart_;
    std::vector<Component*> pendingAwake_;
    uint64_t treeVersion_ = 0;
    std::vector<Node*> doomed_;  // destroyed this frame, freed at step 7
    std::vector<Component*> doomedComponents_;
    struct DelayedDestroy {
        Ref<Node> node;
        double due;
    };
    std::vector<DelayedDestroy> delayed_;
    double physicsDebt_ = 0;
    uint64_t nextOrder_ = 0;
    int deferAwake_ = 0;
    bool listsDirty_ = false;
};

}  // namespace eng
