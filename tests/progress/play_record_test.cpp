// What the record adds to a judged answer: how long the question took (pauses left out), who played, and
// each visit to a scene as one play from its first frame to its last answer.

#include "platform/progress/play_record.h"

#include <gtest/gtest.h>

#include "platform/kit/record.h"
#include "platform/ui/builders.h"
#include "platform/ui/text_field.h"
#include "tests/harness/harness.h"

namespace {

using eng::progress::PlayRecord;

class PlayRecordTest : public testing::Test {
protected:
    // The record takes wall time from wallClock, which moves only when a test changes it, while
    // app.wait moves engine time. The clock is replaced before the scene loads so that the visit's
    // start is stamped with it too.
    PlayRecordTest() {
        record.clock = [this] { return wallClock; };
        app.load("HomeScreen");
    }
    // Goes in through the engine, as a game's answer would, and not straight into the store. The
    // score is the running total at that answer.
    void answer(bool right, int score = 0) {
        eng::kit::recordAnswer(app.engine(), {.game = "multiplication",
                                              .level = 1,
                                              .question = "7 × 8",
                                              .answer = right ? "56" : "54",
                                              .right = right,
                                              .score = score});
    }
    eng::test::TestApp app;
    PlayRecord& record = app.engine().system<PlayRecord>();
    int64_t wallClock = 1'800'000'000;
};

TEST_F(PlayRecordTest, AQuestionTakesTheSecondsThatRanAndNotThePause) {
    app.wait(3);
    answer(false);
    app.wait(2);
    // At scale 0 the 30 seconds waited must not count: the second question takes 2 + 1 = 3
    // seconds, measured from the first answer.
    app.engine().time().setScale(0);
    app.wait(30);
    app.engine().time().setScale(1);
    app.wait(1);
    answer(true, 1);
    const auto rows = record.store().answers();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NEAR(rows[0].seconds, 3.0, 0.05);
    EXPECT_NEAR(rows[1].seconds, 3.0, 0.05);
    // The waits left wallClock alone, so the time stamp shows which of the two clocks it came
    // from.
    EXPECT_EQ(rows[1].at, wallClock);
}

TEST_F(PlayRecordTest, AVisitToASceneIsOnePlayEndingWithItsLastAnswerOrSoonAfter) {
    wallClock += 60;
    app.wait(1);
    answer(true, 1);
    wallClock += 30;
    answer(true, 2);
    ASSERT_EQ(record.store().plays().size(), 1u);
    // The play starts when the scene was loaded, 90 seconds back, and not at its first answer.
    EXPECT_EQ(record.store().plays()[0].started, wallClock - 30 - 60);
    // Left on the last answer's panel for an hour: the play counts two minutes more, not the hour.
    wallClock += 3600;
    app.load("TopicsScreen");
    const auto plays = record.store().plays();
    // Loading the next scene closes the old play but stores no new one; that comes with the first
    // answer there.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].ended - plays[0].started, 60 + 30 + 120);
    // The last answer's score replaces the one before it; adding them would give 3.
    EXPECT_EQ(plays[0].score, 2);
    answer(false);
    EXPECT_EQ(record.store().plays().size(), 2u);
}

TEST_F(PlayRecordTest, AnswersGoToTheChildPlayingNow) {
    answer(true);
    const auto mia = record.store().addChild("Mia", "");
    record.store().setCurrentChild(*mia);
    // The scene has not changed since the first answer, so only the change of child can start the
    // second play.
    answer(false);
    EXPECT_EQ(record.store().answers(eng::progress::kDefaultChild).size(), 1u);
    ASSERT_EQ(record.store().answers(*mia).size(), 1u);
    EXPECT_EQ(record.store().plays().size(), 2u) << "another child, another play";
}

TEST(TextField, TakesTypedTextInAnyScriptUpToItsLengthAndRubsOut) {
    eng::test::TestApp app;
    app.load("HomeScreen");
    eng::Engine& e = app.engine();
    eng::Node* canvas = eng::ui::makeCanvas(e, "Typing");
    eng::ui::Label* shown = eng::ui::makeLabel(e, canvas, "Shown", eng::ui::at(0, 0, 400, 80), "");
    auto* field = canvas->add<eng::ui::TextField>();
    field->label = shown;
    field->maxCharacters = 5;
    app.frames(1);
    EXPECT_TRUE(e.inputQueue().wantsText());
    e.inputQueue().text("Zoë\n");
    app.frames(1);
    EXPECT_EQ(field->value, "Zoë") << "a control character is dropped";
    EXPECT_EQ(shown->text, "Zoë|");
    // Three characters are in and the limit is five, so the first two of these four fit and the
    // rest are dropped.
    e.inputQueue().text("さくらさ");
    app.frames(1);
    EXPECT_EQ(field->value, "Zoëさく");
    // Each erase takes a whole character, whatever its length in bytes: く, さ and then ë go,
    // leaving "Zo".
    e.inputQueue().erase();
    e.inputQueue().erase();
    e.inputQueue().erase();
    app.frames(1);
    EXPECT_EQ(field->value, "Zo");
    // Typing and rubbing out within one frame keep their order.
    e.inputQueue().text("a");
    // Applying both texts first and the erase last would give "Zoa" in place of "Zoe".
    e.inputQueue().erase();
    e.inputQueue().text("e");
    app.frames(1);
    EXPECT_EQ(field->value, "Zoe");
    // Deactivating the canvas gives up the typing at once, with no frame in between.
    canvas->setActive(false);
    EXPECT_FALSE(e.inputQueue().wantsText());
}

TEST(TextField, OnlyTheFieldEnabledLastTakesTyping) {
    eng::test::TestApp app;
    app.load("HomeScreen");
    eng::Engine& e = app.engine();
    eng::Node* canvas = eng::ui::makeCanvas(e, "Typing");
    auto field = [&](const char* name) {
        // Both fields get the same rectangle, one on top of the other, so only the order of
        // enabling tells them apart.
        eng::Node* box = eng::ui::makeRect(e, canvas, name, eng::ui::at(0, 0, 400, 80));
        auto* f = box->add<eng::ui::TextField>();
        f->label = eng::ui::makeLabel(e, box, "Shown", eng::ui::fill(), "");
        return f;
    };
    eng::ui::TextField* form = field("Form");
    eng::ui::TextField* question = field("Question");
    app.frames(1);
    e.inputQueue().text("ab");
    app.frames(1);
    EXPECT_EQ(question->value, "ab");
    EXPECT_EQ(form->value, "") << "the field underneath got the typing too";
    // Typing falls back to the form, which was enabled all along, so the queue must not stop
    // wanting text when one of two fields goes.
    question->setEnabled(false);
    EXPECT_TRUE(e.inputQueue().wantsText()) << "the form still takes typing";
    e.inputQueue().text("c");
    app.frames(1);
    EXPECT_EQ(form->value, "c");
    form->setEnabled(false);
    EXPECT_FALSE(e.inputQueue().wantsText());
}

}  // namespace
