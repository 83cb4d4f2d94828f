// Every question template of the train level is a real question about equivalent fractions: read off the
// scene's own templates as a child sees them (the board's text and the four options' faces).

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "games/fractions/on_click_option_script.h"
#include "games/fractions/train_controller_script.h"
#include "platform/anim/animation_player.h"
#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "tests/games/fractions/fraction.h"
#include "tests/games/fractions/fractions_app.h"

namespace {

using fractions::TrainControllerScript;
using fractions::test::parseFraction;

// The board's question with the option written into its blank, "3/4 = ?/8" and "6" giving "3/4 = 6/8":
// true when both sides are fractions of the same amount. "1/2 = ?" also wants another face than its own.
std::optional<bool> answers(const std::string& question, const std::string& option) {
    auto blank = question.find('?');
    auto eq = question.find(" = ");
    if (blank == std::string::npos || eq == std::string::npos || blank < eq) return std::nullopt;
    std::string filled = question;
    filled.replace(blank, 1, option);
    auto left = parseFraction(filled.substr(0, eq));
    auto right = parseFraction(filled.substr(eq + 3));
    if (!left) return std::nullopt;
    if (!right) return false;  // a fraction in a numerator's place reads as no fraction: no answer
    return left->equivalent(*right) && !(*left == *right);
}

TEST(TrainQuestions, TheirAnswersAsAChildReadsThem) {
    eng::test::TestApp app(fractions::test::catalogue());
    ASSERT_TRUE(app.load("EQFr2"));
    const auto& templates = TrainControllerScript::instance->fractionwalls;
    ASSERT_GE(templates.size(), 12u);

    std::set<std::string> asked;
    for (const auto& t : templates) {
        SCOPED_TRACE(t->name());
        auto* board = t->get<eng::ui::Label>();
        ASSERT_TRUE(board);
        EXPECT_TRUE(asked.insert(board->text).second) << "asked twice: " << board->text;
        auto* body = t->get<eng::Body2D>();
        ASSERT_TRUE(body);
        EXPECT_EQ(body->type(), eng::BodyType::Kinematic);

        ASSERT_EQ(t->childCount(), 4u);
        int right = 0;
        std::set<std::string> faces;
        for (size_t i = 0; i < 4; ++i) {
            eng::Node* o = t->child(i);
            auto* face = o->get<eng::ui::Label>();
            ASSERT_TRUE(face);
            EXPECT_TRUE(faces.insert(face->text).second) << "two options show " << face->text;
            auto verdict = answers(board->text, face->text);
            ASSERT_TRUE(verdict.has_value()) << "cannot read " << board->text;
            EXPECT_EQ(*verdict, o->hasTag("correct")) << board->text << " with " << face->text;
            right += o->hasTag("correct");
            // What the answer needs of every option.
            EXPECT_TRUE(o->get<eng::ui::Image>() && o->get<eng::ui::Image>()->raycastTarget);
            EXPECT_TRUE(o->get<eng::BoxCollider2D>());
            EXPECT_TRUE(o->get<eng::AnimationPlayer>());
            EXPECT_TRUE(o->get<fractions::OnClickOptionScript>());
        }
        EXPECT_EQ(right, 1) << board->text;
    }
}

// The reader itself, on the kinds of slip the wrong options are made of.
TEST(TrainQuestions, TheReaderTellsRightFromWrong) {
    struct Case {
        const char* question;
        const char* option;
        std::optional<bool> verdict;
    } cases[] = {
        {"1/2 = ?", "2/4", true},         {"1/2 = ?", "1/2", false}, {"1/2 = ?", "2/3", false},
        {"3/4 = ?/8", "6", true},         {"3/4 = ?/8", "4", false}, {"3/4 = ?/8", "6/8", false},
        {"2/3 = 4/?", "6", true},         {"2/3 = 4/?", "5", false}, {"? = 1/2", "2/4", std::nullopt},
        {"1/2 = 2/4", "2", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(answers(c.question, c.option), c.verdict) << c.question << " " << c.option;
}

}  // namespace
