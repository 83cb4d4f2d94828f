#pragma once
// A bare engine for the physics tests (the 3D ones too, whose contacts are the same events): no scenes,
// frames of 1/60 s, and a recorder of contact events.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/physics2d.h"

namespace physics_test {

struct Sim {
    eng::SceneCatalogue catalogue;
    eng::Engine engine{catalogue};

    Sim() { engine.log().setEcho(false); }

    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    // Frames of exactly one fixed step each.
    void steps(int n) { frames(n, eng::Time::kFixedStep); }
    // Runs frames until `done` holds or `seconds` of game time pass; false on timeout.
    template <class F>
    bool runUntil(F done, double seconds) {
        const double end = engine.time().now() + seconds;
        while (engine.time().now() < end) {
            engine.frame(1.0 / 60);
            if (done()) return true;
        }
        return false;
    }
    double now() const { return const_cast<eng::Engine&>(engine).time().now(); }

    eng::Physics2D& physics() { return engine.system<eng::Physics2D>(); }

    eng::Node* node(const std::string& name, eng::Vec2 at, eng::Node* parent = nullptr) {
        eng::Node* n = engine.createNode(name, parent);
        n->setPosition({at.x, at.y, 0});
        return n;
    }
};

// What one node heard, in order: "enter:Other", "exit:Other", "hit:Other", with the game time.
struct Heard : eng::ComponentOf<Heard> {
    struct Event {
        std::string what;
        double time;
    };
    std::vector<Event> events;
    std::vector<eng::Contact> contacts;
    // Run after recording, to let a test act inside a handler.
    std::function<void(Heard&, const eng::Contact&)> then;

    static void describe(eng::Describe<Heard>& d) { d.name("Heard"); }
    void onTriggerEnter(const eng::Contact& c) override { note("enter", c); }
    void onTriggerExit(const eng::Contact& c) override { note("exit", c); }
    void onCollisionEnter(const eng::Contact& c) override { note("hit", c); }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& e : events) out.push_back(e.what);
        return out;
    }
    int count(const std::string& what) const {
        int n = 0;
        for (auto& e : events) n += e.what == what;
        return n;
    }

private:
    void note(const char* kind, const eng::Contact& c) {
        events.push_back(
            {std::string(kind) + ":" + (c.other ? c.other->name() : "?"), engine().time().now()});
        contacts.push_back(c);
        if (then) then(*this, c);
    }
};

}  // namespace physics_test
