// Every wall template is a real question about equivalent fractions: read off the scene's own templates as a
// child sees them (the sign's text, or the shaded parts of its bar, and the bombs' faces).

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "games/fractions/controller_script.h"
#include "games/fractions/move_walls_script.h"
#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "tests/games/fractions/fraction.h"
#include "tests/games/fractions/fractions_app.h"

namespace {

using fractions::test::Fraction;
using fractions::test::parseFraction;

// What a wall asks, and whether a bomb's face answers it.
struct Question {
    // Used only to name the question in failure messages.
    std::string shown;
    Fraction given;
    // Whole is the default, so a picture or "a/b = ?" needs no more than the given fraction.
    enum class Blank { Numerator, Denominator, Whole } blank = Blank::Whole;
    // In "1/2 = ?/4" this is 4. It stays 0 and unread when the whole fraction is blank.
    int known = 0;  // the other half of the blank fraction

    bool answeredBy(Fraction f) const {
        // Equal value is needed but not enough. For "1/2 = ?/4", 3/6 passes here and fails below
        // because its denominator is not 4.
        if (!f.equivalent(given)) return false;
        switch (blank) {
            case Blank::Numerator:
                return f.denominator == known;
            case Blank::Denominator:
                return f.numerator == known;
            case Blank::Whole:
                return !(f == given);  // "3/6 = ?" wants another face of it
        }
        // Reached only if blank holds none of the three values.
        return false;
    }
};

// "a/b = ?/d", "a/b = n/?" or "a/b = ?".
std::optional<Question> parseWritten(const std::string& text) {
    // The spaces are part of the separator, so a sign written "1/2=?" is refused.
    auto eq = text.find(" = ");
    if (eq == std::string::npos) return std::nullopt;
    auto given = parseFraction(text.substr(0, eq));
    std::string rhs = text.substr(eq + 3);
    if (!given) return std::nullopt;
    // Sets the text and the given fraction. The blank keeps its default, so "a/b = ?" can be
    // returned at once.
    Question q{text, *given};
    if (rhs == "?") return q;
    auto slash = rhs.find('/');
    if (slash == std::string::npos) return std::nullopt;
    std::string top = rhs.substr(0, slash), bottom = rhs.substr(slash + 1);
    // Exactly one side may be blank: "?/?" and "3/4" match neither branch and are refused at the
    // end.
    if (top == "?" && bottom != "?") {
        q.blank = Question::Blank::Numerator;
        // std::stoi throws if the text does not begin with a number, so a garbled sign ends the
        // test with an exception.
        q.known = std::stoi(bottom);
        return q;
    }
    if (bottom == "?" && top != "?") {
        q.blank = Question::Blank::Denominator;
        q.known = std::stoi(top);
        return q;
    }
    return std::nullopt;
}

// The bar's parts and how many of them are shaded (tinted away from white).
std::optional<Question> readPicture(const eng::Node& picture) {
    int parts = 0, shaded = 0;
    for (size_t i = 0; i < picture.childCount(); ++i) {
        auto* img = picture.child(i)->get<eng::ui::Image>();
        // Children without an image are not parts of the bar and must not raise the count.
        if (!img) continue;
        ++parts;
        // A default colour is white, so any other colour counts as shaded.
        if (!(img->color == eng::Color{})) ++shaded;
    }
    if (parts == 0) return std::nullopt;
    // Three shaded parts of six give 3/6 with the whole fraction blank, so 1/2 answers it and 3/6
    // does not.
    return Question{"picture " + std::to_string(shaded) + " of " + std::to_string(parts), {shaded, parts}};
}

std::optional<Question> questionOf(const eng::Node& wall) {
    // A written sign takes precedence, and the picture is read only when there is none.
    if (eng::Node* sign = wall.findChild("Question")) return parseWritten(sign->get<eng::ui::Label>()->text);
    if (eng::Node* pic = wall.findChild("Picture")) return readPicture(*pic);
    return std::nullopt;
}

class WallTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(level.app.load("EQFr1"));
        // A plain pointer to the scene's controller, valid as long as the fixture's level keeps
        // that scene loaded.
        game = fractions::ControllerScript::cs.get();
        ASSERT_NE(game, nullptr);
    }
    fractions::test::WallLevel level;
    fractions::ControllerScript* game = nullptr;
};

TEST_F(WallTemplates, EachAsksAnEquivalentFractionThatExactlyOneBombAnswers) {
    // Also keeps the loop from passing on an empty list.
    ASSERT_GE(game->allFractions.size(), 12u);
    int pictures = 0;
    for (const auto& ref : game->allFractions) {
        const eng::Node& wall = *ref;
        SCOPED_TRACE(wall.name());
        auto q = questionOf(wall);
        ASSERT_TRUE(q) << "no readable question";
        if (wall.findChild("Picture")) ++pictures;

        eng::Node* group = wall.findChild("Bombs");
        ASSERT_NE(group, nullptr);
        // The loop below, and the one in the build test, reach for exactly three bombs by index.
        ASSERT_EQ(group->childCount(), 3u);
        int correct = 0;
        for (size_t i = 0; i < 3; ++i) {
            const eng::Node& bomb = *group->child(i);
            auto* face = bomb.getInChildren<eng::ui::Label>(true);
            ASSERT_NE(face, nullptr);
            auto f = parseFraction(face->text);
            ASSERT_TRUE(f) << "bomb face '" << face->text << "'";
            // Without this a misspelt tag would be taken for a wrong bomb.
            ASSERT_TRUE(bomb.hasTag("correct") || bomb.hasTag("wrong")) << bomb.tag();
            if (bomb.hasTag("correct")) {
                ++correct;
                EXPECT_TRUE(q->answeredBy(*f))
                    << face->text << " is tagged right but does not answer " << q->shown;
            } else {
                EXPECT_FALSE(q->answeredBy(*f)) << face->text << " is tagged wrong but answers " << q->shown;
            }
        }
        // The checks above tie each tag to the arithmetic, so one correct tag means exactly one
        // face answers.
        EXPECT_EQ(correct, 1);
    }
    // At least one picture question must exist, or readPicture would go unused without notice.
    EXPECT_GT(pictures, 0);
}

// A checker that accepts anything would pass the test above: make sure it refuses.
TEST(WallQuestionChecker, RefusesFacesThatDoNotFitTheBlank) {
    // The refused faces fail in different ways: 4/6 equals 6/9 but its numerator is not 2, 1/4
    // fits the blank but has the wrong value, and 3/6 merely repeats the question.
    struct Case {
        const char* question;
        const char* face;
        bool answers;
    } cases[] = {
        {"1/2 = ?/4", "2/4", true}, {"1/2 = ?/4", "3/6", false}, {"1/2 = ?/4", "1/4", false},
        {"6/9 = 2/?", "2/3", true}, {"6/9 = 2/?", "4/6", false}, {"3/6 = ?", "1/2", true},
        {"3/6 = ?", "3/6", false},  {"3/6 = ?", "1/3", false},
    };
    for (const Case& c : cases) {
        auto q = parseWritten(c.question);
        ASSERT_TRUE(q) << c.question;
        EXPECT_EQ(q->answeredBy(*parseFraction(c.face)), c.answers) << c.question << " with " << c.face;
    }
}

TEST_F(WallTemplates, AreBuiltAsTheWallScriptExpects) {
    for (const auto& ref : game->allFractions) {
        const eng::Node& wall = *ref;
        SCOPED_TRACE(wall.name());
        EXPECT_TRUE(wall.hasTag("walls"));
        auto* move = wall.get<fractions::MoveWallsScript>();
        ASSERT_NE(move, nullptr);
        EXPECT_GT(move->speed, 0);
        ASSERT_NE(wall.get<eng::ui::Image>(), nullptr);
        auto* trigger = wall.get<eng::BoxCollider2D>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger());
        eng::Node* group = wall.findChild("Bombs");
        for (size_t i = 0; i < 3; ++i) {
            const eng::Node& bomb = *group->child(i);
            auto* button = bomb.get<eng::ui::Button>();
            ASSERT_NE(button, nullptr);
            // With a single binding, one tap runs the operation once.
            ASSERT_EQ(button->bindingCount(), 1u);
            // Must be the script on this same wall, so that a tap is handled by the wall the bomb
            // hangs on.
            EXPECT_EQ(button->binding(0).target, move);
            EXPECT_EQ(button->binding(0).operation, "OnClickButton");
            EXPECT_TRUE(bomb.get<eng::ui::Image>()->raycastTarget);
            auto* body = bomb.get<eng::Body2D>();
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(body->type(), eng::BodyType::Dynamic);
            // A dynamic body without gravity hangs still. The level tests see it become 20 on the
            // tapped bomb, which makes it fall.
            EXPECT_EQ(body->gravityScale(), 0);
            EXPECT_NE(bomb.get<eng::Collider2D>(), nullptr);
        }
    }
}

}  // namespace
