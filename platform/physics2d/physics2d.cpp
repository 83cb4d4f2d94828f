#include "platform/physics2d/physics2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/core/engine.h"
#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/contact_log2d.h"

namespace eng {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D cannot weigh a shape without area; a collider sized zero stays a speck instead.
constexpr float kMinExtent = 0.001f;
// A kinematic body moved further than this in one step (metres) is placed, not driven: a jump across the
// scene must not sweep everything on its way.
constexpr float kMaxDrive = 2.0f;

Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Computed from the current transform, so it is right even just after SetTransform. Child 0 is the
// whole shape, as boxes and circles have a single child.
b2AABB boundsOf(const b2Fixture& f) {
    b2AABB box;
    f.GetShape()->ComputeAABB(&box, f.GetBody()->GetTransform(), 0);
    return box;
}

b2BodyType toBox2D(BodyType t) {
    switch (t) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
    }
    return b2_staticBody;
}

// Exact comparison: a body the step did not move keeps the same bits, and writeBack() then leaves
// its node untouched.
bool sameTransform(const b2Transform& a, const b2Transform& b) {
    return a.p.x == b.p.x && a.p.y == b.p.y && a.q.s == b.q.s && a.q.c == b.q.c;
}

}  // namespace

// Ties one b2Body to its node and to the components using it. The component pointers are not
// owned; dropRecord() clears their links back before the record goes.
struct Physics2D::Record {
    Node* node = nullptr;
    Body2D* body = nullptr;  // null: the implied static body of lone colliders
    b2Body* b2 = nullptr;
    // May include colliders of descendant nodes, not just those of node.
    std::vector<Collider2D*> colliders;
    Pose synced;             // the node's pose as last read or written
    bool forcePose = false;  // the units changed: place the body afresh
    b2Transform before;      // the body's pose before the step
    // A kinematic body travelling to its node's pose in this step, and its own velocity to restore.
    bool driven = false;
    Pose target;
    b2Vec2 ownVelocity;
    float ownSpin = 0;
};

Physics2D::Physics2D(Engine&)
    : contacts_(std::make_unique<ContactLog2D>()),
      world_(std::make_unique<b2World>(b2Vec2(settings_.gravity.x, settings_.gravity.y))) {
    // Box2D keeps this raw pointer without owning it, so the log has to stay alive while the world
    // can still report contacts.
    world_->SetContactListener(contacts_.get());
}

Physics2D::~Physics2D() {
    while (!records_.empty()) dropRecord(*records_.back());
    // Detached after the records are dropped, since destroying their bodies still reports contact
    // ends to the log.
    world_->SetContactListener(nullptr);
}

void Physics2D::configure(const Physics2DSettings& settings) {
    const float before = settings_.unitsPerMetre;
    settings_ = settings;
    // Written as a negated test so that NaN falls back to 1 along with zero and negative values.
    if (!(settings_.unitsPerMetre > 0)) settings_.unitsPerMetre = 1;
    const float now = settings_.unitsPerMetre;
    contacts_->setUnitsPerMetre(now);
    world_->SetGravity({settings_.gravity.x, settings_.gravity.y});
    for (auto& r : records_) {
        // Fixtures hold sizes in metres and the default friction and bounce, so a settings change
        // means rebuilding them.
        for (Collider2D* c : r->colliders) c->dirty_ = true;
        if (before == now) continue;
        r->forcePose = true;
        // Keeps the speed in scene units: 2 m/s at 50 units per metre is 100 units per second,
        // which at 100 units per metre becomes 1 m/s. Spin has no length in it and stays.
        r->b2->SetLinearVelocity((before / now) * r->b2->GetLinearVelocity());
    }
}

// ---- membership ------------------------------------------------------------------------------------------

Physics2D::Pose Physics2D::poseOf(const Node& node) {
    Vec3 p = node.position();
    return {{p.x, p.y}, angleOf(node)};
}

float Physics2D::angleOf(const Node& node) {
    Vec3 x = node.rotation().rotate({1, 0, 0});
    return std::atan2(x.y, x.x);
}

Physics2D::Record* Physics2D::find(const Node& node) const {
    auto it = byNode_.find(&node);
    return it == byNode_.end() ? nullptr : it->second;
}

// A new record starts as a static body at the node's pose; applyBody() gives it another type if a
// Body2D joins. The reference survives later growth of records_, because the vector holds pointers
// to the records.
Physics2D::Record& Physics2D::recordFor(Node& node) {
    if (Record* r = find(node)) return *r;
    auto r = std::make_unique<Record>();
    r->node = &node;
    r->synced = poseOf(node);
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = {r->synced.position.x / unitsPerMetre(), r->synced.position.y / unitsPerMetre()};
    def.angle = r->synced.angle;
    r->b2 = world_->CreateBody(&def);
    Record& ref = *r;
    byNode_[&node] = &ref;
    records_.push_back(std::move(r));
    return ref;
}

void Physics2D::dropRecord(Record& r) {
    if (r.body) {
        // Saved before the b2Body is destroyed, into the fields add() reads, so a body that
        // returns starts with them.
        r.body->velocity_ = r.body->velocity();
        r.body->angularVelocity_ = r.body->angularVelocity();
    }
    world_->DestroyBody(r.b2);  // the world reports the ends of its contacts here
    for (Collider2D* c : r.colliders) {
        // Runs after DestroyBody(), so pairs whose end was just queued are erased and send no
        // exit. The fixtures died with the body, hence the pointers are only nulled.
        contacts_->forget(*c);
        c->fixture_ = nullptr;
        c->system_ = nullptr;
        c->home_ = nullptr;
    }
    if (r.body) {
        r.body->body_ = nullptr;
        r.body->system_ = nullptr;
    }
    byNode_.erase(r.node);
    auto it = std::find_if(records_.begin(), records_.end(), [&](auto& p) { return p.get() == &r; });
    // Destroys r itself, so callers must not touch the record afterwards.
    records_.erase(it);
}

void Physics2D::add(Body2D& body) {
    if (body.system_) return;
    Record& r = recordFor(body.node());
    if (r.body) return;  // one body per node; a second one stays out of the world
    r.body = &body;
    body.system_ = this;
    body.body_ = r.b2;
    applyBody(r);
    const float k = 1 / unitsPerMetre();
    // Must follow applyBody(): Box2D ignores velocities on a static body, which is what
    // recordFor() creates. At 50 units per metre, 100 units per second becomes 2 m/s.
    r.b2->SetLinearVelocity({body.velocity_.x * k, body.velocity_.y * k});
    r.b2->SetAngularVelocity(body.angularVelocity_ * kDegToRad);
    r.b2->SetAwake(true);
    adoptParts(r);
}

Node& Physics2D::homeFor(const Collider2D& c) const {
    // The walk starts at the collider's own node, so its own body wins over one above. Records
    // without a Body2D are passed over.
    for (Node* n = &c.node(); n; n = n->parent())
        if (Record* r = find(*n); r && r->body) return *n;
    return c.node();
}

void Physics2D::adoptParts(Record& r) {
    // Colliders below the body's node that had no nearer body join it.
    std::vector<Record*> below;
    for (auto& o : records_)
        if (o.get() != &r && o->node->isDescendantOf(*r.node)) below.push_back(o.get());
    // Works on a gathered list because dropRecord() erases from records_ while this runs.
    for (Record* o : below) {
        // Copied because rehome() erases from o->colliders. A part with another body between it
        // and r keeps that nearer home.
        std::vector<Collider2D*> parts = o->colliders;
        for (Collider2D* c : parts)
            if (&homeFor(*c) == r.node) rehome(*c, *o, r);
        if (!o->body && o->colliders.empty()) dropRecord(*o);
    }
    applyMass(r);
}

// Moves a fixture from one body to another while the collider keeps its id. Only the mass of from
// is set again here; callers do it for to, once all parts have arrived.
void Physics2D::rehome(Collider2D& c, Record& from, Record& to) {
    // Comes before unbuild(), so the contact ends that DestroyFixture() reports find no pair and
    // queue no exit.
    contacts_->forget(c);
    unbuild(c);
    std::erase(from.colliders, &c);
    to.colliders.push_back(&c);
    c.home_ = to.node;
    build(c, to);
    applyMass(from);
}

void Physics2D::remove(Body2D& body) {
    Record* r = find(body.node());
    // Either the record was dropped earlier or another body holds this node, so there are only
    // pointers to clear.
    if (!r || r->body != &body) {
        body.system_ = nullptr;
        body.body_ = nullptr;
        return;
    }
    // Read while body_ still points into the world.
    body.velocity_ = body.velocity();
    body.angularVelocity_ = body.angularVelocity();
    body.system_ = nullptr;
    body.body_ = nullptr;
    // Cleared before the loop, so homeFor() no longer finds this record and climbs to the next
    // body up.
    r->body = nullptr;
    // Parts on other nodes go to the next body up, or to static bodies of their own.
    std::vector<Collider2D*> parts = r->colliders;
    for (Collider2D* c : parts) {
        if (&c->node() == r->node) continue;
        Record& to = recordFor(homeFor(*c));
        rehome(*c, *r, to);
        applyMass(to);
    }
    // Colliders on the node itself stay, and applyBody() turns their body static; without any, the
    // record has no use.
    if (r->colliders.empty())
        dropRecord(*r);
    else
        applyBody(*r);
}

void Physics2D::bodyChanged(Body2D& body) {
    if (Record* r = find(body.node()); r && r->body == &body) applyBody(*r);
}

void Physics2D::add(Collider2D& c) {
    if (c.system_) return;
    Record& r = recordFor(homeFor(c));
    c.system_ = this;
    c.home_ = r.node;
    // Each entry into the world takes a new id, which lets the log tell a re-added collider from
    // its former self. Zero is skipped if the counter wraps.
    if (++nextId_ == 0) ++nextId_;
    c.id_ = nextId_;
    r.colliders.push_back(&c);
    build(c, r);
    applyMass(r);
}

void Physics2D::remove(Collider2D& c) {
    // Null when dropRecord() already took the collider out; then there is no fixture or list entry
    // left to clean up.
    Record* r = c.fixture_ && c.home_ ? find(*c.home_) : nullptr;
    if (!r) {
        c.system_ = nullptr;
        c.home_ = nullptr;
        return;
    }
    unbuild(c);
    // Follows unbuild(), so exits queued by the fixture's destruction lose their pair and are not
    // sent.
    contacts_->forget(c);
    c.system_ = nullptr;
    c.home_ = nullptr;
    std::erase(r->colliders, &c);
    // A static body with no colliders left serves nothing, whereas a record with a Body2D stays
    // even when empty.
    if (!r->body && r->colliders.empty())
        dropRecord(*r);
    else
        applyMass(*r);
}

void Physics2D::applyBody(Record& r) {
    b2Body& b = *r.b2;
    if (!r.body) {
        if (b.GetType() != b2_staticBody) b.SetType(b2_staticBody);
        return;
    }
    const Body2D& body = *r.body;
    if (b.GetType() != toBox2D(body.type_)) b.SetType(toBox2D(body.type_));
    b.SetGravityScale(body.gravityScale_);
    b.SetFixedRotation(body.fixedRotation_);
    // Last, because changing the type or fixed rotation makes Box2D work out the mass from density
    // again.
    applyMass(r);
}

void Physics2D::applyMass(Record& r) {
    if (!r.body || r.body->type_ != BodyType::Dynamic) return;
    b2MassData m;
    r.b2->ResetMassData();
    r.b2->GetMassData(&m);
    const float mass = r.body->mass_;
    // Fixtures have density 1, triggers included, so m.mass is their total area. Inertia scales by
    // the same ratio as mass: a 2 by 1 metre box weighs 2, and a body mass of 10 multiplies its
    // inertia by 5.
    m.I = m.mass > 0 ? m.I * (mass / m.mass) : 0;
    m.mass = mass;
    r.b2->SetMassData(&m);
}

Physics2D::Placement Physics2D::placement(const Collider2D& c, const Record& r) const {
    const Node& n = c.node();
    const Vec3 s = n.lossyScale();
    const float k = 1 / unitsPerMetre();
    Placement p;
    p.scale = {s.x, s.y};
    if (&n == r.node) {
        p.centre = {c.offset_.x * s.x * k, c.offset_.y * s.y * k};
        return p;
    }
    // A part of an ancestor's body: where its centre and axes lie in the body's frame.
    const Node& b = *r.node;
    // A part without an offset is centred on its node, whose world position is kept.
    const Vec3 w = c.offset_ == Vec2{} ? n.position() : n.transformPoint({c.offset_.x, c.offset_.y, 0});
    const Vec3 rel = b.rotation().inverse().rotate(w - b.position());
    p.centre = {rel.x * k, rel.y * k};
    p.angle = std::remainder(angleOf(n) - angleOf(b), 2 * b2_pi);
    return p;
}

b2Shape* Physics2D::shapeFor(Collider2D& c, const Record& r, b2PolygonShape& box, b2CircleShape& circle,
                             const Placement& place) {
    const Vec2 scale = place.scale;
    const float k = 1 / unitsPerMetre();
    const ColliderShape2D shape = c.shape();
    const b2Vec2 centre{place.centre.x, place.centre.y};
    c.builtScale_ = scale;
    c.builtCentre_ = place.centre;
    c.builtAngle_ = place.angle;
    keepChain(c, r);
    if (shape.kind == ColliderShape2D::Kind::Box) {
        float hx = std::fmax(std::fabs(shape.size.x * scale.x) * 0.5f * k, kMinExtent);
        float hy = std::fmax(std::fabs(shape.size.y * scale.y) * 0.5f * k, kMinExtent);
        box.SetAsBox(hx, hy, centre, place.angle);
        return &box;
    }
    float grow = std::fmax(std::fabs(scale.x), std::fabs(scale.y));
    circle.m_p = centre;
    circle.m_radius = std::fmax(std::fabs(shape.radius) * grow * k, kMinExtent);
    return &circle;
}

void Physics2D::build(Collider2D& c, Record& r) {
    b2FixtureDef def;
    def.density = 1;
    def.friction = c.friction_.value_or(settings_.friction);
    def.restitution = c.restitution_.value_or(settings_.restitution);
    def.isSensor = c.trigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    b2PolygonShape box;
    b2CircleShape circle;
    def.shape = shapeFor(c, r, box, circle, placement(c, r));
    c.fixture_ = r.b2->CreateFixture(&def);
    c.dirty_ = false;
}

bool Physics2D::reshape(Collider2D& c, Record& r, const Placement& place) {
    b2PolygonShape box;
    b2CircleShape circle;
    const b2Shape* now = shapeFor(c, r, box, circle, place);
    b2Shape* had = c.fixture_->GetShape();
    if (had->GetType() != now->GetType()) return false;
    if (now == &box)
        *static_cast<b2PolygonShape*>(had) = box;
    else
        *static_cast<b2CircleShape*>(had) = circle;
    return true;
}

bool Physics2D::samePlacement(const Placement& p, const Collider2D& c) const {
    const float near = kSamePlace / unitsPerMetre();
    auto one = [](float x, float y) {
        return std::fabs(x - y) <= kSameScale * std::fmax(std::fabs(x), std::fabs(y));
    };
    return std::fabs(p.centre.x - c.builtCentre_.x) <= near &&
           std::fabs(p.centre.y - c.builtCentre_.y) <= near &&
           std::fabs(std::remainder(p.angle - c.builtAngle_, 2 * b2_pi)) <= kSameTurn &&
           one(p.scale.x, c.builtScale_.x) && one(p.scale.y, c.builtScale_.y);
}

void Physics2D::keepChain(Collider2D& c, const Record& r) {
    c.builtChain_.clear();
    if (&c.node() == r.node) return;
    for (const Node* n = &c.node(); n && n != r.node; n = n->parent())
        c.builtChain_.push_back({n->localPosition(), n->localRotation(), n->localScale()});
    c.builtBodyScale_ = r.node->lossyScale();
}

bool Physics2D::sameChain(const Collider2D& c, const Record& r) const {
    // Within rounding: a script that sets a part's world position every frame moves its local one by a
    // few millionths, which is no reason to make its fixture again.
    auto close = [](Vec3 a, Vec3 b) {
        auto one = [](float x, float y) {
            return std::fabs(x - y) <= kSamePlace + kSameScale * std::fmax(std::fabs(x), std::fabs(y));
        };
        return one(a.x, b.x) && one(a.y, b.y) && one(a.z, b.z);
    };
    auto closeScale = [](Vec3 a, Vec3 b) {
        auto one = [](float x, float y) {
            return std::fabs(x - y) <= kSameScale * std::fmax(std::fabs(x), std::fabs(y));
        };
        return one(a.x, b.x) && one(a.y, b.y) && one(a.z, b.z);
    };
    auto closeTurn = [](Quat a, Quat b) {
        auto within = [](Quat p, Quat q, float sign) {
            return std::fabs(p.w - sign * q.w) <= kSameTurn && std::fabs(p.x - sign * q.x) <= kSameTurn &&
                   std::fabs(p.y - sign * q.y) <= kSameTurn && std::fabs(p.z - sign * q.z) <= kSameTurn;
        };
        return within(a, b, 1) || within(a, b, -1);  // q and -q are the same turn
    };
    size_t i = 0;
    for (const Node* n = &c.node(); n && n != r.node; n = n->parent(), ++i) {
        if (i >= c.builtChain_.size()) return false;
        const Collider2D::LocalPose& b = c.builtChain_[i];
        if (!close(n->localPosition(), b.position) || !closeTurn(n->localRotation(), b.rotation) ||
            !closeScale(n->localScale(), b.scale))
            return false;
    }
    return i == c.builtChain_.size() && closeScale(r.node->lossyScale(), c.builtBodyScale_);
}

void Physics2D::unbuild(Collider2D& c) {
    if (!c.fixture_) return;
    c.fixture_->GetBody()->DestroyFixture(c.fixture_);
    c.fixture_ = nullptr;
}

void Physics2D::nodeRemoved(Node& node) {
    if (Record* r = find(node)) dropRecord(*r);
}

// Returns to default settings, so values of one scene do not carry over; the records themselves
// stay.
void Physics2D::sceneUnloaded() { configure({}); }

// ---- the step --------------------------------------------------------------------------------------------

bool Physics2D::live(const Record& r) const {
    const Node& n = *r.node;
    return !n.destroyed() && n.activeInScene() && (!r.body || r.body->simulated_);
}

void Physics2D::refreshShapes(Record& r) {
    if (r.colliders.empty()) return;
    const Vec3 s = r.node->lossyScale();
    bool reshaped = false, moved = false;
    for (Collider2D* c : r.colliders) {
        // Where the part lies in its body, worked out once: walking up to the world is most of the cost.
        std::optional<Placement> p;
        if (&c->node() == r.node) {
            if (!c->dirty_ && c->builtScale_ == Vec2{s.x, s.y}) continue;
        } else if (!c->dirty_) {
            if (sameChain(*c, r)) continue;
            p = placement(*c, r);  // a part moved, turned or grew within its body
            if (samePlacement(*p, *c)) {
                keepChain(*c, r);
                continue;
            }
        }
        // Only its place or size changed: the fixture keeps its contacts and takes the new shape as it is;
        // otherwise (a trigger, friction or shape kind changed) it is made again.
        if (c->dirty_ || !reshape(*c, r, p ? *p : placement(*c, r))) {
            unbuild(*c);
            build(*c, r);
        } else {
            moved = true;
        }
        reshaped = true;
    }
    if (moved)
        r.b2->SetTransform(r.b2->GetPosition(), r.b2->GetAngle());  // the broad phase sees the new sizes
    if (reshaped) applyMass(r);
}

void Physics2D::sync(float dt) {
    const float k = 1 / unitsPerMetre();
    for (auto& owned : records_) {
        Record& r = *owned;
        b2Body& b = *r.b2;
        if (!live(r)) {
            if (b.IsEnabled()) {
                b.SetEnabled(false);
                // Disabling destroys the body's contacts and queues their ends; forgetting the
                // pairs right after keeps exits from being sent.
                for (Collider2D* c : r.colliders) contacts_->forget(*c);
            }
            continue;
        }
        refreshShapes(r);
        const Pose p = poseOf(*r.node);
        // synced holds the pose last exchanged with the node, so a difference means something
        // other than the simulation moved it.
        const bool moved = r.forcePose || !(p == r.synced);
        const bool returned = !b.IsEnabled();
        const b2Vec2 to{p.position.x * k, p.position.y * k};
        if (moved && !returned && !r.forcePose && b.GetType() == b2_kinematicBody &&
            b2Distance(to, b.GetPosition()) <= kMaxDrive) {
            r.driven = true;
            r.target = p;
            // Kept because the drive borrows the body's velocity for one step; finishDrives() puts
            // it back.
            r.ownVelocity = b.GetLinearVelocity();
            r.ownSpin = b.GetAngularVelocity();
            // Takes the short way round: from 3 to -3 radians is a turn of about 0.28, not -6.
            const float turn = std::remainder(p.angle - b.GetAngle(), 2 * b2_pi);
            // Covers the whole way in one step, so 0.1 m with dt 0.02 needs 5 m/s. Dynamic bodies
            // are thus pushed by the motion instead of finding the body suddenly inside them.
            b.SetLinearVelocity((1 / dt) * (to - b.GetPosition()));
            b.SetAngularVelocity(turn / dt);
        } else if (moved) {
            b.SetTransform(to, p.angle);
        }
        if (moved) {
            r.synced = p;
            r.forcePose = false;
        }
        // Enabled after the transform is set, so it enters collision detection at its new place.
        if (returned) b.SetEnabled(true);
        if (moved || returned) wakeAround(r);
    }
}

void Physics2D::finishDrives() {
    // Land exactly on the node's pose, so the node keeps what the script gave it.
    const float k = 1 / unitsPerMetre();
    for (auto& owned : records_) {
        Record& r = *owned;
        if (!r.driven) continue;
        r.driven = false;
        r.b2->SetTransform({r.target.position.x * k, r.target.position.y * k}, r.target.angle);
        r.b2->SetLinearVelocity(r.ownVelocity);
        r.b2->SetAngularVelocity(r.ownSpin);
        // Makes writeBack() see no movement for this body, which is why drives must finish before
        // it runs.
        r.before = r.b2->GetTransform();
    }
}

void Physics2D::wakeAround(Record& r) {
    b2Body& b = *r.b2;
    b.SetAwake(true);
    // Bodies resting on it may have lost their support, and sleeping bodies where it arrived would not
    // notice it otherwise.
    for (b2ContactEdge* e = b.GetContactList(); e; e = e->next) e->other->SetAwake(true);
    // Looking for them costs a query per fixture, which is wasted while nothing in the world sleeps.
    const bool anyAsleep = std::any_of(records_.begin(), records_.end(), [](const auto& o) {
        const b2Body& ob = *o->b2;
        return ob.IsEnabled() && ob.GetType() != b2_staticBody && !ob.IsAwake();
    });
    if (!anyAsleep) return;
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            f->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) world_->QueryAABB(&waker, boundsOf(*f));
}

void Physics2D::writeBack() {
    const float upm = unitsPerMetre();
    for (auto& owned : records_) {
        Record& r = *owned;
        b2Body& b = *r.b2;
        if (!b.IsEnabled() || b.GetType() == b2_staticBody) continue;
        const b2Transform& t = b.GetTransform();
        // Bodies the step left in place are skipped, so their nodes are not rewritten with rounded
        // values.
        if (sameTransform(t, r.before)) continue;
        Node& n = *r.node;
        // The simulation knows no depth, so the node keeps its own z.
        n.setPosition({t.p.x * upm, t.p.y * upm, n.position().z});
        n.setRotation(Quat::axisAngle({0, 0, 1}, b.GetAngle() * kRadToDeg));
        // Read back from the node, not taken from t: rounding in the conversions would otherwise
        // look like a move by a script in the next sync().
        r.synced = poseOf(n);
    }
}

void Physics2D::findKinematicOverlaps() {
    // The world pairs nothing without a dynamic body, but a dragged kinematic piece must still notice the
    // trigger it is dropped on.
    contacts_->beginOwnPass();
    struct Finder : b2QueryCallback {
        ContactLog2D* log = nullptr;
        b2Fixture* mine = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            b2Body* a = mine->GetBody();
            b2Body* b = f->GetBody();
            if (b == a || b->GetType() == b2_dynamicBody) return true;
            if (!mine->IsSensor() && !f->IsSensor()) return true;
            if (b2TestOverlap(mine->GetShape(), 0, f->GetShape(), 0, a->GetTransform(), b->GetTransform()))
                log->ownOverlap(*colliderOf(mine), *colliderOf(f));
            return true;
        }
    } finder;
    finder.log = contacts_.get();
    // A solid piece can only meet a trigger, so it looks only where one lies. A trigger's box as the world
    // last placed it holds its shape where it stands now (kinematic bodies have landed, others were placed),
    // and a little more than the world's own overlap tolerance is added.
    triggerBoxes_.clear();
    for (auto& owned : records_) {
        const b2Body& b = *owned->b2;
        if (!b.IsEnabled() || b.GetType() == b2_dynamicBody) continue;
        for (const b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext())
            if (f->IsSensor()) {
                const b2AABB& a = f->GetAABB(0);
                triggerBoxes_.push_back(
                    {&b, {a.lowerBound.x, a.lowerBound.y}, {a.upperBound.x, a.upperBound.y}});
            }
    }
    constexpr float kMargin = 1e-4f;
    auto nearTrigger = [&](const b2Body& body, const b2AABB& box) {
        return std::any_of(triggerBoxes_.begin(), triggerBoxes_.end(), [&](const TriggerBox& t) {
            return t.body != &body && box.lowerBound.x <= t.max.x + kMargin &&
                   t.min.x <= box.upperBound.x + kMargin && box.lowerBound.y <= t.max.y + kMargin &&
                   t.min.y <= box.upperBound.y + kMargin;
        });
    };
    for (auto& owned : records_) {
        b2Body& b = *owned->b2;
        if (!b.IsEnabled() || b.GetType() != b2_kinematicBody) continue;
        for (b2Fixture* f = b.GetFixtureList(); f; f = f->GetNext()) {
            const b2AABB box = boundsOf(*f);
            if (!f->IsSensor() && !nearTrigger(b, box)) continue;
            finder.mine = f;
            world_->QueryAABB(&finder, box);
        }
    }
}

void Physics2D::fixedStep(double dt) {
    sync(float(dt));
    // Taken after sync(), so a body just placed on its node's pose does not count as moved by the
    // step.
    for (auto& r : records_) r->before = r->b2->GetTransform();
    contacts_->setInStep(true);
    world_->Step(float(dt), kVelocityIterations, kPositionIterations);
    contacts_->setInStep(false);
    finishDrives();
    writeBack();
    // Runs once driven bodies have landed, so overlaps are judged at final poses, and before
    // deliver(), so they are reported in this same step.
    findKinematicOverlaps();
    contacts_->deliver();
}

// Zero while any live, enabled, non-static body is awake, otherwise infinity; nothing in between
// is measured.
double Physics2D::stillFor() const {
    for (const auto& r : records_) {
        const b2Body& b = *r->b2;
        if (b.IsEnabled() && b.IsAwake() && b.GetType() != b2_staticBody && live(*r)) return 0;
    }
    return std::numeric_limits<double>::infinity();
}

// ---- queries ---------------------------------------------------------------------------------------------

std::vector<Node*> Physics2D::pickAll(Vec2 worldPoint) {
    // Between steps the bodies may lag behind nodes moved since, so test against the nodes' poses.
    const float k = 1 / unitsPerMetre();
    const b2Vec2 point{worldPoint.x * k, worldPoint.y * k};
    struct Hit {
        Node* node;
        float z;
    };
    std::vector<Hit> hits;
    for (auto& owned : records_) {
        Record& r = *owned;
        if (r.colliders.empty() || !live(r)) continue;
        // Brings in sizes and offsets set since the last step, so picking does not wait for one.
        refreshShapes(r);
        const Pose p = poseOf(*r.node);
        const b2Transform xf({p.position.x * k, p.position.y * k}, b2Rot(p.angle));
        // Colliders of one node share a home and thus a record, so looking for duplicates among
        // this record's hits is enough. A node with a box and a circle under the point is listed
        // once.
        const size_t first = hits.size();
        for (Collider2D* c : r.colliders) {
            Node* n = &c->node();  // a part of a compound body is picked as itself
            if (!c->fixture_->GetShape()->TestPoint(xf, point)) continue;
            if (std::any_of(hits.begin() + long(first), hits.end(),
                            [n](const Hit& h) { return h.node == n; }))
                continue;
            hits.push_back({n, n->position().z});
        }
    }
    // Smaller z comes first, and at equal z the node with the higher order() wins; pick() relies
    // on this by taking the front.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.z != b.z) return a.z < b.z;
        return a.node->order() > b.node->order();
    });
    std::vector<Node*> out;
    for (const Hit& h : hits) out.push_back(h.node);
    return out;
}

Node* Physics2D::pick(Vec2 worldPoint) {
    std::vector<Node*> all = pickAll(worldPoint);
    return all.empty() ? nullptr : all.front();
}

}  // namespace eng
