// A node's world transform is kept between queries: after any move of the node or of an ancestor, a
// re-parent or a copy, every query must give what walking up the parents gives.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/core/core_fixture.h"

namespace eng::test {
namespace {

// The world transform worked out afresh, one parent at a time.
Vec3 walkToWorld(const Node& n, Vec3 p) {
    for (const Node* at = &n; at; at = at->parent())
        p = at->localPosition() + at->localRotation().rotate(at->localScale().scaled(p));
    return p;
}
Vec3 walkToLocal(const Node& n, Vec3 w) {
    if (n.parent()) w = walkToLocal(*n.parent(), w);
    return n.localRotation().inverse().rotate(w - n.localPosition()).unscaled(n.localScale());
}
Quat walkRotation(const Node& n) {
    return n.parent() ? walkRotation(*n.parent()) * n.localRotation() : n.localRotation();
}
Vec3 walkScale(const Node& n) {
    return n.parent() ? walkScale(*n.parent()).scaled(n.localScale()) : n.localScale();
}

void expectNear(Vec3 a, Vec3 b, const std::string& what) {
    const float tol = 1e-3f * (1 + std::fabs(b.x) + std::fabs(b.y) + std::fabs(b.z));
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

void expectWalked(const Node& n, const std::string& step) {
    const std::string what = step + ": " + n.name();
    const Vec3 point{3, -2, 5};
    expectNear(n.position(), walkToWorld(n, {}), what + " position");
    expectNear(n.transformPoint(point), walkToWorld(n, point), what + " transformPoint");
    expectNear(n.inverseTransformPoint(point), walkToLocal(n, point), what + " inverseTransformPoint");
    expectNear(n.lossyScale(), walkScale(n), what + " lossyScale");
    const Quat q = n.rotation(), r = walkRotation(n);
    EXPECT_NEAR(q.w, r.w, 1e-5f) << what << " rotation";
    EXPECT_NEAR(q.x, r.x, 1e-5f) << what << " rotation";
    EXPECT_NEAR(q.y, r.y, 1e-5f) << what << " rotation";
    EXPECT_NEAR(q.z, r.z, 1e-5f) << what << " rotation";
}

TEST(WorldTransform, EveryQueryFollowsMovesAboveAndBelowReparentsAndCopies) {
    CoreEngine core;
    core.scenes({{"Chain", [](Engine& e) {
                      // Turned and unevenly scaled at several levels, so that no rotation and scale pair
                      // holds the world transform.
                      Node* a = e.createNode("A");
                      a->setLocalPosition({10, 5, 1});
                      a->setLocalScale({2, 1, 1});
                      Node* b = e.createNode("B", a);
                      b->setLocalEulerAngles({0, 0, 30});
                      b->setLocalScale({1, 3, 1});
                      Node* c = e.createNode("C", b);
                      c->setLocalPosition({1, 2, 0});
                      c->setLocalEulerAngles({20, 0, 45});
                      e.createNode("D", c)->setLocalPosition({0.5f, 0, 2});
                      e.createNode("Other")->setLocalEulerAngles({0, 90, 0});
                  }}});
    Engine& e = core.engine();
    ASSERT_TRUE(e.loadNow("Chain"));
    Node *a = e.find("A"), *b = e.find("B"), *c = e.find("C"), *d = e.find("D"), *other = e.find("Other");
    const std::vector<Node*> all{a, b, c, d, other};

    // Each step moves something after every node's transform was asked for, so a kept one would be stale.
    const std::vector<std::pair<std::string, std::function<void()>>> steps{
        {"first query", [] {}},
        {"root moved",
         [&] {
             a->setLocalPosition({-4, 7, 0});
         }},
        {"middle turned",
         [&] {
             b->setLocalEulerAngles({10, 0, 80});
         }},
        {"root scaled",
         [&] {
             a->setLocalScale({1, 0.5f, 2});
         }},
        {"leaf placed in the world",
         [&] {
             d->setPosition({1, 1, 1});
             expectNear(d->position(), {1, 1, 1}, "the world position set");
         }},
        {"middle turned in the world", [&] { c->setRotation(Quat::euler(0, 45, 0)); }},
        {"moved under another parent, keeping its world pose", [&] { c->setParent(other); }},
        {"new parent moved",
         [&] {
             other->translate({0, 3, 0});
         }},
        {"old parent moved",
         [&] {
             a->setLocalPosition({2, 2, 2});
         }},
        {"turned about a point",
         [&] {
             other->rotateAround({0, 0, 0}, {0, 0, 1}, 90);
         }},
        {"taken to the root without keeping its pose", [&] { c->setParent(nullptr, false); }},
        {"an axis scaled to nothing",
         [&] {
             c->setLocalScale({1, 0, 1});
         }},
    };
    for (const auto& [name, step] : steps) {
        step();
        for (const Node* n : all) expectWalked(*n, name);
    }

    // A copy under a moved parent, and then its original's parent moved.
    Node* copy = e.instantiate(*c, other);
    for (const Node* n : {copy, copy->child(0)}) expectWalked(*n, "copy");
    other->setLocalScale({2, 2, 2});
    for (const Node* n : {copy, copy->child(0), c, d}) expectWalked(*n, "copy's parent scaled");
}

}  // namespace
}  // namespace eng::test
