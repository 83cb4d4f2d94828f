// The train level played through the app: waiting, play, right and wrong answers with their timings, the
// game over with its voices, the speed-ups, pause, restart and home, and a long run over several
// background passes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "games/fractions/bg_movement_script.h"
#include "games/fractions/build_bridge_script.h"
#include "games/fractions/score_manager_lvl2.h"
#include "games/fractions/train_controller_script.h"
#include "games/fractions/wheel_rotation.h"
#include "platform/anim/animation_player.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "tests/games/fractions/fractions_app.h"

namespace {

using fractions::BgMovementScript;
using fractions::ScoreManagerLvl2;
using fractions::TrainControllerScript;

class TrainLevel : public ::testing::Test {
protected:
    TrainLevel() : app(fractions::test::catalogue()) {}

    eng::test::TestApp app;
    eng::Engine& engine() { return app.engine(); }
    TrainControllerScript& game() { return *TrainControllerScript::instance; }
    float timeScale() { return engine().time().scale(); }

    // Loads the level with the question templates drawn (by index) first, and presses play; the start
    // panel is gone when it returns.
    void play(std::vector<double> templates = {0, 0, 0}) {
        engine().random().rig(templates);
        ASSERT_TRUE(app.load("EQFr2"));
        ASSERT_TRUE(app.tap("button:TrainControllerScript.OnClickPlayButton"));
        app.wait(0.6);
    }

    // The question standing at a place (the first copy there), and one of its options.
    eng::Node* question(size_t place = 0) {
        eng::Node* p = game().positions[place];
        return p && p->childCount() ? p->child(0) : nullptr;
    }
    static eng::Node* option(eng::Node* q, std::string_view tag) {
        for (size_t i = 0; q && i < q->childCount(); ++i)
            if (q->child(i)->hasTag(tag)) return q->child(i);
        return nullptr;
    }
    static eng::ui::Bounds onScreen(eng::Node* n) { return n->get<eng::ui::Rect>()->screenRect(); }
    bool pressOn(eng::Node* n) { return app.pressAt(onScreen(n).centre()); }
    // Where a node's centre is on screen, shown or not.
    float screenX(eng::Node* n) { return eng::mainCamera(engine())->worldToScreen(n->position()).x; }

    float speed() { return game().backgrounds[0]->get<BgMovementScript>()->speed; }
    int count(const std::vector<std::string>& sounds, const std::string& clip) {
        return int(std::count(sounds.begin(), sounds.end(), clip));
    }
    // Runs frames until the condition holds or the seconds (at 60 frames a second) run out.
    bool waitFor(const std::function<bool()>& done, double seconds) {
        for (long f = 0; f < long(seconds * 60); ++f) {
            if (done()) return true;
            app.frames(1);
        }
        return done();
    }
    bool over() { return game().over(); }
};

TEST_F(TrainLevel, WaitsForPlayWithThreeQuestionsAndTheTrainsSound) {
    engine().random().rig({1, 2, 3});
    ASSERT_TRUE(app.load("EQFr2"));
    EXPECT_EQ(timeScale(), 0);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(game().positions[i]->childCount(), i < 3 ? 1u : 0u) << i;
    EXPECT_EQ(question(0)->name(), "TrainQuestion02 (copy)");
    EXPECT_EQ(question(2)->name(), "TrainQuestion04 (copy)");
    EXPECT_TRUE(app.playing("train_loop"));
    EXPECT_EQ(app.text("ScoreText"), "0");

    // Everything stands still, and the start panel takes the presses meant for the questions.
    eng::Node* front = game().trainFront;
    const eng::Vec3 at = front->position();
    ASSERT_TRUE(pressOn(option(question(0), "correct")));
    app.release();
    app.wait(2);
    EXPECT_EQ(front->position(), at);
    EXPECT_EQ(ScoreManagerLvl2::sm->correctcounter, 0);
    EXPECT_TRUE(option(question(0), "correct")->get<eng::ui::Image>()->raycastTarget);
}

TEST_F(TrainLevel, PlayRunsTheGameOnceAndShrinksTheStartPanel) {
    ASSERT_TRUE(app.load("EQFr2"));
    app.soundsStarted();
    ASSERT_TRUE(app.tap("button:TrainControllerScript.OnClickPlayButton"));
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(game().currentTimescale, 1);
    EXPECT_EQ(count(app.soundsStarted(), "wing_flap"), 1);
    // A second press while the panel shrinks does nothing.
    app.wait(0.1);
    ASSERT_TRUE(app.tap("button:TrainControllerScript.OnClickPlayButton"));
    EXPECT_EQ(count(app.soundsStarted(), "wing_flap"), 0);
    app.wait(0.4);
    EXPECT_NEAR(app.node("StartPanel")->localScale().x, 0, 1e-4);
    // The train runs 30 units a second to the right with its wheels turning clockwise, and the camera
    // keeps it where it was on screen.
    auto* cam = eng::mainCamera(engine());
    eng::Node* front = game().trainFront;
    eng::Node* wheel = front->findChild("Wheel");
    ASSERT_TRUE(wheel);
    const float x0 = cam->worldToScreen(front->position()).x;
    const float worldX = front->position().x;
    const float turned = wheel->localRotation().eulerAngles().z;
    app.wait(0.25);
    EXPECT_NEAR(front->position().x - worldX, 30 * 0.25f, 0.1);
    const float speed = wheel->get<fractions::WheelRotation>()->rotationSpeed;
    EXPECT_NEAR(std::remainder(wheel->localRotation().eulerAngles().z - turned, 360.0f), -speed * 0.25f, 0.5);
    app.wait(5);
    EXPECT_NEAR(cam->worldToScreen(front->position()).x, x0, 1);
}

TEST_F(TrainLevel, ARightAnswerScoresLaysTheBridgeAndSpeedsTheTrainOn) {
    play();
    eng::Node* q = question(0);
    eng::Node* right = option(q, "correct");
    auto* bridge = game().positions[0]->get<fractions::BuildBridgeScript>();
    ASSERT_TRUE(bridge);
    const auto& pieces = bridge->correspondingBridges;
    ASSERT_EQ(pieces.size(), 4u);
    for (auto& p : pieces) EXPECT_FALSE(p->activeInScene());
    app.soundsStarted();
    app.newLogLines();

    ASSERT_TRUE(pressOn(right));
    EXPECT_EQ(app.newLogLines(), (std::vector<std::string>{"Option 1", "TrainQuestion01 (copy)"}));
    // The pressed option stops swelling; the others go on.
    EXPECT_FALSE(right->get<eng::AnimationPlayer>()->isPlaying());
    EXPECT_TRUE(option(q, "wrong")->get<eng::AnimationPlayer>()->isPlaying());
    EXPECT_EQ(app.text("ScoreText"), "1");
    EXPECT_EQ(app.text("ScoreOnCompletion"), "1");
    // One piece at once, one every half second, each with its sound.
    for (size_t laid = 1; laid <= 4; ++laid) {
        SCOPED_TRACE(laid);
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(pieces[i]->activeInScene(), i < laid);
        EXPECT_EQ(count(app.soundsStarted(), "bridge_piece"), 1);
        if (laid < 4) app.wait(0.5);
    }
    // No second answer to this question.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(q->child(i)->get<eng::ui::Image>()->raycastTarget);
        EXPECT_FALSE(q->child(i)->get<eng::BoxCollider2D>()->enabled());
    }
    app.release();
    ASSERT_TRUE(pressOn(option(q, "wrong")));
    app.release();
    EXPECT_TRUE(app.newLogLines().empty());  // 1.55 s after the press
    EXPECT_FALSE(game().isAnswered);

    // 1.55 s after the press: the option has jumped 7 units ahead of the question's centre, and the
    // landscape's unit is 1/6 of the world's. The speed is 5 for 2 s, 15 for 8.5 s, then 3; the question
    // shrinks away from 10 s to 12 s.
    EXPECT_NEAR(right->localPosition().x, 42, 0.5);
    EXPECT_NEAR(right->localPosition().y, 0, 0.5);
    app.wait(0.4);
    EXPECT_EQ(speed(), 5);
    app.wait(0.1);
    EXPECT_EQ(speed(), 15);
    EXPECT_EQ(game().backgrounds[1]->get<BgMovementScript>()->speed, 15);
    app.wait(7.9);
    EXPECT_EQ(speed(), 15);
    EXPECT_NEAR(q->localScale().x, 1, 1e-4);
    app.wait(0.6);
    EXPECT_EQ(speed(), 3);
    EXPECT_GT(q->localScale().x, 0.05);
    EXPECT_LT(q->localScale().x, 0.95);
    app.wait(1.5);
    EXPECT_NEAR(q->localScale().x, 0, 1e-4);
    EXPECT_TRUE(q->activeInScene());  // still there, at scale 0
}

TEST_F(TrainLevel, AWrongAnswerDropsTheQuestionWithFourBlastsAndEndsWithTheWrongVoice) {
    play();
    eng::Ref<eng::Node> q(question(0));
    eng::Node* wrong = option(q, "wrong");
    app.soundsStarted();
    ASSERT_TRUE(pressOn(wrong));
    EXPECT_TRUE(game().isAnswered);
    EXPECT_FALSE(wrong->get<eng::AnimationPlayer>()->isPlaying());
    EXPECT_TRUE(option(q, "correct")->get<eng::AnimationPlayer>()->isPlaying());
    for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(q->child(i)->get<eng::ui::Image>()->raycastTarget);
    EXPECT_EQ(app.text("ScoreText"), "0");
    auto* body = q->get<eng::Body2D>();

    app.wait(1.95);
    EXPECT_EQ(body->type(), eng::BodyType::Kinematic);
    EXPECT_EQ(count(app.soundsStarted(), "blast"), 0);
    // At 2 s the question falls, with a blast and its sound every 0.2 s, four in all.
    app.wait(0.05);
    EXPECT_EQ(body->type(), eng::BodyType::Dynamic);
    EXPECT_EQ(body->gravityScale(), 10);
    EXPECT_EQ(speed(), 15);
    int blasts = count(app.soundsStarted(), "blast");
    for (int k = 1; k < 4; ++k) {
        app.wait(0.2);
        blasts += count(app.soundsStarted(), "blast");
        EXPECT_EQ(blasts, k + 1);
    }
    EXPECT_EQ(blasts, 4);
    EXPECT_TRUE(app.active("Blast (copy)"));
    app.wait(1.35);
    EXPECT_TRUE(q);
    app.wait(0.1);
    EXPECT_FALSE(q);  // gone at 4 s
    // The speed change ended with its option: 15 until the end.
    app.wait(8);
    EXPECT_EQ(speed(), 15);
    ASSERT_TRUE(waitFor([&] { return over(); }, 60));
    app.wait(0.1);
    auto sounds = app.soundsStarted();
    EXPECT_EQ(count(sounds, "wrong_answer"), 1);
    EXPECT_EQ(count(sounds, "not_answered"), 0);
}

TEST_F(TrainLevel, ATrainThatReachesAnOpenGapFallsAndTheGameEndsOnce) {
    play();
    app.newLogLines();
    app.soundsStarted();
    ASSERT_TRUE(waitFor([&] { return over(); }, 60));
    EXPECT_LE(game().trainFront->position().y, 0);
    EXPECT_EQ(app.newLogLines(), std::vector<std::string>{"called"});
    EXPECT_EQ(app.soundsStarted(), std::vector<std::string>{"not_answered"});
    EXPECT_FALSE(app.playing("train_loop"));
    for (auto& bg : game().backgrounds) EXPECT_FALSE(bg->get<BgMovementScript>()->enabled());
    // Nothing under the panel can be pressed while it grows in, and afterwards it takes the presses.
    EXPECT_TRUE(app.active("PreventClickImage"));
    // The next question's right option is in view beside the panel: a press on it answers nothing, while
    // the panel grows in and once it is up.
    eng::Node* next = option(question(1), "correct");
    ASSERT_LT(onScreen(next).max.x, 1920);
    ASSERT_TRUE(pressOn(next));
    app.release();
    app.wait(1.05);
    EXPECT_NEAR(app.node("GameOverPanel")->localScale().x, 1, 1e-4);
    ASSERT_TRUE(pressOn(next));
    app.release();
    EXPECT_EQ(ScoreManagerLvl2::sm->correctcounter, 0);
    EXPECT_TRUE(next->get<eng::ui::Image>()->raycastTarget);
    EXPECT_EQ(app.text("ScoreOnCompletion"), "0");
    EXPECT_EQ(timeScale(), 1);  // the time runs on: the train falls away
    app.wait(3);
    EXPECT_TRUE(app.newLogLines().empty());
    EXPECT_TRUE(app.soundsStarted().empty());
}

// A child who answers the next question while the landscape still runs fast from the last one: the later
// answer decides. After a right one the fast stretch runs its full 8.5 s from 2 s after it; after a wrong one
// the landscape stays fast until the train falls, not slowed down by the earlier answer's change.
TEST_F(TrainLevel, AnAnswerDuringTheLastOnesFastStretchDecidesTheSpeed) {
    struct Case {
        double second;  // the template of the second question: option 1 is right in 0, wrong in 1
        bool right;
    } cases[] = {{0, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right ? "right" : "wrong");
        play({0, c.second, 0});
        ASSERT_TRUE(pressOn(option(question(0), "correct")));
        app.release();
        // 7.9 s later the second question's first option has come in on the right.
        app.wait(7.9);
        eng::Node* first = question(1)->child(0);
        ASSERT_LT(onScreen(first).max.x, 1920);
        ASSERT_TRUE(pressOn(first));
        app.release();
        EXPECT_EQ(game().isAnswered, !c.right);
        app.wait(2.7);  // 10.6 s after the first answer: its change is over
        EXPECT_EQ(speed(), 15);
        if (c.right) {
            app.wait(7.7);
            EXPECT_EQ(speed(), 15);
            app.wait(0.2);  // 10.6 s after the second answer
            EXPECT_EQ(speed(), 3);
        } else {
            ASSERT_TRUE(waitFor(
                [&] {
                    EXPECT_EQ(speed(), 15);
                    return over();
                },
                20));
        }
    }
}

// A front that falls through the whole band of heights within one step still ends the game, once.
TEST_F(TrainLevel, AFallPastTheWholeBandEndsTheGameOnce) {
    play();
    app.newLogLines();
    app.soundsStarted();
    eng::Node* t = game().trainFront->parent();
    eng::Vec3 p = t->position();
    t->setPosition({p.x, -80, p.z});
    app.frames(1);
    EXPECT_EQ(app.newLogLines(), std::vector<std::string>{"called"});
    app.wait(2);
    EXPECT_TRUE(app.newLogLines().empty());
    EXPECT_EQ(app.soundsStarted(), std::vector<std::string>{"not_answered"});
}

TEST_F(TrainLevel, EverySixthRightAnswerAddsHalfAndAPauseKeepsItForResume) {
    play();
    auto& score = *ScoreManagerLvl2::sm;
    for (int n = 1; n <= 18; ++n) {
        score.DisplayScore();
        const float expected = 1 + 0.5f * float(n / 6);
        EXPECT_FLOAT_EQ(timeScale(), expected) << n;
        EXPECT_FLOAT_EQ(game().currentTimescale, expected) << n;
    }
    EXPECT_EQ(app.text("ScoreText"), "18");
    // The 24th comes while paused: the game stays paused, and resume brings the new value.
    ASSERT_TRUE(app.tap("PauseButton"));
    for (int n = 19; n <= 24; ++n) score.DisplayScore();
    EXPECT_EQ(timeScale(), 0);
    EXPECT_FLOAT_EQ(game().currentTimescale, 3);
    ASSERT_TRUE(app.tap("ResumeButton"));
    EXPECT_FLOAT_EQ(timeScale(), 3);
}

TEST_F(TrainLevel, PauseStopsEverythingAndKeepsPressesFromTheQuestions) {
    play();
    ASSERT_TRUE(app.tap("PauseButton"));
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(app.active("PausePanel"));
    EXPECT_FALSE(app.playing("train_loop"));
    const eng::Vec3 at = game().trainFront->position();
    const float bgAt = game().backgrounds[0]->localPosition().x;
    ASSERT_TRUE(pressOn(option(question(0), "correct")));
    app.release();
    app.wait(1);
    EXPECT_EQ(game().trainFront->position(), at);
    EXPECT_EQ(game().backgrounds[0]->localPosition().x, bgAt);
    EXPECT_EQ(ScoreManagerLvl2::sm->correctcounter, 0);
    ASSERT_TRUE(app.tap("ResumeButton"));
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(app.active("PausePanel"));
    EXPECT_TRUE(app.playing("train_loop"));
    app.wait(0.5);
    EXPECT_GT(game().trainFront->position().x, at.x);
}

TEST_F(TrainLevel, RestartPlaysAgainAndHomeLeavesTheTimeScale) {
    play();
    ASSERT_TRUE(waitFor([&] { return over(); }, 60));
    app.wait(1.1);
    ASSERT_TRUE(app.tap("GameOverPanel/Panel/RestartButton"));
    EXPECT_EQ(app.scene(), "EQFr2");
    EXPECT_EQ(timeScale(), 0);
    EXPECT_FALSE(TrainControllerScript::instance->over());
    EXPECT_TRUE(app.active("StartPanel"));

    ASSERT_TRUE(app.tap("button:TrainControllerScript.OnClickPlayButton"));
    app.wait(0.6);
    ASSERT_TRUE(app.tap("PauseButton"));
    ASSERT_TRUE(app.tap("PausePanel/Panel/HomeButton"));
    EXPECT_EQ(app.scene(), "HomeScreen");
    EXPECT_EQ(timeScale(), 0);
}

// A child who answers every question right as soon as it is in view rides on over several background
// passes. Each leapfrog step renews questions and opens gaps out of sight: the new questions right of the
// view, the bridges taken away left of it.
TEST_F(TrainLevel, ALongRideOverSeveralPassesRenewsQuestionsOutOfSight) {
    play({});
    engine().random().seed(5);
    std::vector<eng::Ref<eng::Node>> seen;
    auto isNew = [&](eng::Node* q) {
        return std::none_of(seen.begin(), seen.end(), [q](auto& s) { return s.get() == q; });
    };
    int steps = 0;
    for (long f = 0; f < 60L * 240 && !over(); ++f) {
        const float before[2] = {game().backgrounds[0]->localPosition().x,
                                 game().backgrounds[1]->localPosition().x};
        app.frames(1);
        for (const std::string& line : app.newLogLines()) {
            if (line != "counter increased") continue;
            ++steps;
            // Reference pixels are screen pixels: a question is 600 wide, a bridge piece 120.
            for (auto& p : game().positions) {
                for (size_t i = 0; i < p->childCount(); ++i) {
                    if (isNew(p->child(i))) {
                        EXPECT_GT(screenX(p->child(i)) - 300, 1920) << "step " << steps;
                    }
                }
            }
            for (size_t k = 0; k < 2; ++k) {
                eng::Node* bg = game().backgrounds[k];
                if (bg->localPosition().x < before[k]) continue;  // not the one placed after the other
                for (size_t i = 0; i < bg->childCount(); ++i) {
                    eng::Node* piece = bg->child(i);
                    // Where it was on screen when it was taken away, just before its background moved on.
                    const float was = screenX(piece) - (bg->localPosition().x - before[k]);
                    if (piece->name().starts_with("Bridge")) {
                        EXPECT_FALSE(piece->activeSelf()) << piece->name();
                        EXPECT_LT(was + 60, 0) << piece->name() << " at step " << steps;
                    }
                }
            }
        }
        for (auto& p : game().positions)
            for (size_t i = 0; i < p->childCount(); ++i) {
                eng::Node* q = p->child(i);
                if (isNew(q)) seen.emplace_back(q);
                eng::Node* right = option(q, "correct");
                auto* img = right ? right->get<eng::ui::Image>() : nullptr;
                if (!img || !img->raycastTarget) continue;
                const eng::ui::Bounds b = onScreen(q);
                if (b.min.x > 20 && b.max.x < 1900) {
                    ASSERT_TRUE(pressOn(right));
                    app.release();
                }
            }
    }
    EXPECT_FALSE(over());
    EXPECT_GE(steps, 4);
    EXPECT_GE(ScoreManagerLvl2::sm->correctcounter, 12);
}

}  // namespace
