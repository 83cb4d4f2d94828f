// A class's fields as its description gives them: vectors, colours and lists of plain values read as text
// a scenario can compare, and a field of any type that could be neither read nor remapped does not compile.

#include "platform/core/class_info.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/core/behaviour.h"
#include "tests/core/core_fixture.h"

namespace eng::test {
namespace {

// The values are picked for their text: whole numbers that must show no decimals, a negative
// fraction, strings containing a slash and an empty list. The fields raw and table stay out of
// describe because registering them would not compile, as the assertions below prove.
class Shapes : public Script<Shapes> {
public:
    Vec2 size{3, 0.5f};
    Vec3 offset{1, -2.25f, 0};
    Color tint{1, 0, 0, 0.5f};
    std::vector<std::string> labels{"1/2", "1/3"};
    std::vector<int> counts{};
    Node* raw = nullptr;
    std::map<int, int> table;

    static void describe(Describe<Shapes>& d) {
        d.name("Shapes")
            .field("size", &Shapes::size)
            .field("offset", &Shapes::offset)
            .field("tint", &Shapes::tint)
            .field("labels", &Shapes::labels)
            .field("counts", &Shapes::counts);
    }
};

// True when d.field accepts a member of type F. This works only while field turns types away in
// its declaration; an error inside its body would break the build instead of making the concept
// false.
template <class F>
concept Registrable = requires(Describe<Shapes>& d, F Shapes::*member) {
    d.field("x", member);
};

static_assert(Registrable<Vec3> && Registrable<std::vector<std::string>>);
static_assert(!Registrable<Node*>, "a raw pointer would keep pointing into the template after a copy");
static_assert(!Registrable<std::map<int, int>>);
// Vec2 is accepted by itself, as Shapes::size shows, but not as the element of a list.
static_assert(!Registrable<std::vector<Vec2>>);

// The same question for a plain pointer, which is what the address of a static member is, rather
// than a pointer to member.
template <class F>
concept RegistrableClassWide = requires(Describe<Shapes>& d, F* global) {
    d.field("x", global);
};

static_assert(RegistrableClassWide<int> && RegistrableClassWide<Ref<Node>>);
static_assert(!RegistrableClassWide<Shapes*>, "a class's raw slot for its instance cannot be read");

TEST(ClassInfo, ReadsVectorsColoursAndListsAsText) {
    CoreEngine core;
    core.scenes({{"One", [](Engine& e) { e.createNode("Target")->add<Shapes>(); }}});
    ASSERT_TRUE(core.engine().loadNow("One"));
    const Shapes& s = *core.engine().find("Target")->get<Shapes>();
    // The lambda returns a value, so it can't use ASSERT, which needs a void function. It checks f
    // again after the expectation and hands back an empty Value, so a missing field is reported
    // instead of crashing the test.
    auto read = [&](const char* name) {
        const FieldInfo* f = s.classInfo().field(name);
        EXPECT_TRUE(f && f->kind == FieldKind::Plain && f->read) << name;
        return f && f->read ? f->read(s) : Value();
    };
    EXPECT_EQ(read("size"), Value(std::string("(3, 0.5)")));
    EXPECT_EQ(read("offset"), Value(std::string("(1, -2.25, 0)")));
    EXPECT_EQ(read("tint"), Value(std::string("(1, 0, 0, 0.5)")));
    // Strings in a list are joined by a comma and a space, and written without quotes.
    EXPECT_EQ(read("labels"), Value(std::string("[1/2, 1/3]")));
    EXPECT_EQ(read("counts"), Value(std::string("[]")));
}

}  // namespace
}  // namespace eng::test
