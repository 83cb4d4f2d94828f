// Copies of templates and nodes: references into the original point into the copy, others stay.

#include <gtest/gtest.h>

#include "tests/core/core_fixture.h"

namespace eng::test {
namespace {

// Holds one reference of each kind that a copy must treat correctly: to a node within the
// template, to a node outside it, to a component, and a list that mixes them.
class Linked : public Script<Linked> {
public:
    Ref<Node> inside;
    Ref<Node> outside;
    Ref<Probe> probe;  // a component, not a node
    std::vector<Ref<Node>> list;
    // Not registered in describe. It counts wake-ups per instance, which tells a live copy (1)
    // from its template (0).
    int awakes = 0;
    void awake() override { ++awakes; }
    static void describe(Describe<Linked>& d) {
        d.name("Linked")
            .field("inside", &Linked::inside)
            .field("outside", &Linked::outside)
            .field("probe", &Linked::probe)
            .field("list", &Linked::list);
    }
};

class CopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        core.scenes({{"One", [](Engine& e) {
                          Node* outside = e.createNode("Outside");
                          Node* t = e.createTemplate("Crate");
                          Node* lid = e.createNode("Lid", t);
                          auto* probe = lid->add<Probe>();
                          auto* l = t->add<Linked>();
                          l->inside = lid;
                          l->outside = outside;
                          l->probe = probe;
                          // One element for each outcome: lid must become the copy's own lid,
                          // outside must stay as it is, and t, the template's root, must become
                          // the copy's root.
                          l->list = {lid, outside, t};
                      }}});
        ASSERT_TRUE(core.engine().loadNow("One"));
    }
    CoreEngine core;
};

TEST_F(CopyTest, ReferencesIntoTheTemplatePointIntoTheCopy) {
    Engine& e = core.engine();
    Node* tmpl = e.findTemplate("Crate");
    ASSERT_NE(tmpl, nullptr);
    Node* copy = e.instantiate(*tmpl);
    EXPECT_EQ(copy->name(), "Crate (copy)");
    Node* lid = copy->findChild("Lid");
    ASSERT_NE(lid, nullptr) << "children keep their names";
    auto* l = copy->get<Linked>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->inside.get(), lid);
    EXPECT_EQ(l->probe.get(), lid->get<Probe>());
    EXPECT_EQ(l->outside.get(), e.find("Outside"));
    // Compared element by element, so both the order and the mix of changed and unchanged
    // references must survive the copy.
    EXPECT_EQ(l->list, (std::vector<Ref<Node>>{lid, e.find("Outside"), copy}));
    EXPECT_EQ(l->awakes, 1);

    // The template itself is untouched and still not found.
    auto* original = tmpl->get<Linked>();
    EXPECT_EQ(original->inside.get(), tmpl->findChild("Lid"));
    // Building and copying a template must not wake its own behaviours.
    EXPECT_EQ(original->awakes, 0);
    EXPECT_EQ(e.find("Crate"), nullptr);
    EXPECT_EQ(e.find("Crate (copy)"), copy);
}

// The source here is a node of the scene, not a template. References must be mapped from the first
// copy to the second, and each copy must end up with its own lid; one shared lid would fail one of
// the two checks. The name suffix is added once per copy.
TEST_F(CopyTest, CopyOfACopyRemapsIntoTheNewCopy) {
    Engine& e = core.engine();
    Node* first = e.instantiate(*e.findTemplate("Crate"));
    Node* second = e.instantiate(*first);
    EXPECT_EQ(second->name(), "Crate (copy) (copy)");
    EXPECT_EQ(second->get<Linked>()->inside.get(), second->findChild("Lid"));
    EXPECT_EQ(first->get<Linked>()->inside.get(), first->findChild("Lid"));
}

// The rename touches only the template now in memory. Loading the scene runs its builder again, so
// "Crate" is back and the renamed one is gone.
TEST_F(CopyTest, TemplatesAreBuiltAfreshWithEveryLoad) {
    Engine& e = core.engine();
    e.findTemplate("Crate")->setName("Changed");
    EXPECT_NE(e.findTemplate("Changed"), nullptr);
    ASSERT_TRUE(e.loadNow("One"));
    EXPECT_NE(e.findTemplate("Crate"), nullptr);
    EXPECT_EQ(e.findTemplate("Changed"), nullptr);
}

}  // namespace
}  // namespace eng::test
