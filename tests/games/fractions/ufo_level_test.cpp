// The UFO level played as a child plays it: the real scene, its buttons and aliens, game time.

#include "tests/games/fractions/ufo_level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "games/fractions/controller_script_lvl3.h"
#include "games/fractions/score_manager_lvl3.h"
#include "games/fractions/sound_manager_lvl3.h"
#include "games/fractions/ufo_script.h"
#include "platform/anim/animation_player.h"
#include "platform/core/random.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"

namespace {

using fractions::ControllerScriptLvl3;
using fractions::ScoreManagerLvl3;
using fractions::SoundManagerLvl3;
using fractions::UFOScript;
using fractions::test::UfoLevel;

bool contains(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// Reads cs afresh on every call, so a test that loads the scene again does not hold on to an old
// controller. The level must be loaded first, since cs is dereferenced unchecked.
ControllerScriptLvl3& game() { return *ControllerScriptLvl3::cs; }
eng::AudioSource& speech() { return *SoundManagerLvl3::sm->speechAudioSrc; }

bool shown(const eng::Node* n) { return n && n->activeInScene(); }
// A missing node gives -1, which fails a check for 0 (shrunk away) as well as one for 1 (full
// size).
float scale(const eng::Ref<eng::Node>& n) { return n ? n->localScale().x : -1; }
// The tests rely on the order of the UFO's children: 0 is the lights, 1 the number display, 2 the
// fire.
eng::Node* child(UFOScript* ufo, size_t k) { return ufo ? ufo->node().child(k) : nullptr; }
// Counts by each head's own active flag, whatever the state of its parents, and skips empty
// entries.
int headsLit(UFOScript* ufo) {
    return int(std::count_if(ufo->alienHeads.begin(), ufo->alienHeads.end(),
                             [](auto& h) { return h && h->activeSelf(); }));
}

TEST(UfoLevel, WaitsForPlayWithThePlayAndHomeButtonsAndNoUfo) {
    UfoLevel level;
    ASSERT_TRUE(level.app.load("EQFr3"));
    // After a tap on play a UFO must come within 1 s, so 5 s without one shows that none comes
    // unasked.
    level.app.wait(5);
    EXPECT_EQ(level.ufo(), nullptr);
    EXPECT_EQ(level.app.node("tag:correct"), nullptr);
    EXPECT_FLOAT_EQ(scale(game().playButton), 1);
    EXPECT_FLOAT_EQ(scale(game().HomeButton), 1);
    EXPECT_FLOAT_EQ(scale(game().pauseButton), 0);
    EXPECT_FLOAT_EQ(scale(game().unPausebutton), 0);
    EXPECT_FLOAT_EQ(scale(game().gameOverPanel), 0);
    for (auto& life : game().alienLives) EXPECT_FLOAT_EQ(scale(life), 1);
    EXPECT_EQ(level.app.text("ScoreText"), "0");
    EXPECT_TRUE(level.app.playing("music"));
}

TEST(UfoLevel, PlayShakesTheButtonsAwayAndBringsOneUfoHoweverOftenItIsTapped) {
    UfoLevel level;
    ASSERT_TRUE(level.app.load("EQFr3"));
    level.engine().time().setScale(0.5f);  // play brings full speed whatever the loader left
    eng::Vec3 playAt = game().playButton->position();
    ASSERT_TRUE(level.app.tap("PlayButton"));
    EXPECT_FLOAT_EQ(level.timeScale(), 1);
    level.app.wait(0.1);
    EXPECT_GT((game().playButton->position() - playAt).length(), 0);  // shaking
    // The second tap must still hit the button; the child count at the end then tells whether it
    // brought a second UFO.
    EXPECT_TRUE(level.app.tap("PlayButton"));                         // still there while it shrinks
    level.app.wait(1);
    EXPECT_NEAR(scale(game().playButton), 0, 1e-4);
    EXPECT_NEAR(scale(game().HomeButton), 0, 1e-4);
    EXPECT_NEAR(scale(game().pauseButton), 1, 1e-4);
    // The sizes are settled 1.1 s after the first tap, but the place is checked only at 2.1 s,
    // when the shake is over too.
    level.app.wait(1);
    EXPECT_NEAR((game().playButton->position() - playAt).length(), 0, 1e-3);  // the shake ends in place
    // That makes 5; a second UFO with its own alien group would make it 7.
    EXPECT_EQ(game().bgImage->childCount(), 3u + 2u);  // the three spots, one UFO, one alien group
}

TEST(UfoLevel, AUfoArrivesLandsLightsUpLetsItsAliensOutAndAsksItsQuestion) {
    UfoLevel level;
    // Template indices count from 0 and the names from 1, so index 2 is UFO03, whose question is
    // 2/3.
    level.play({2});
    UFOScript* ufo = level.ufo();
    ASSERT_NE(ufo, nullptr);
    EXPECT_EQ(ufo->node().name(), "UFO03 (copy)");
    EXPECT_EQ(ufo->node().parent(), game().bgImage.get());
    ASSERT_TRUE(ufo->currPrefab);
    EXPECT_EQ(ufo->currPrefab->parent(), game().bgImage.get());
    EXPECT_EQ(ufo->aliens.size(), ufo->currPrefab->childCount());
    for (size_t k = 0; k < ufo->aliens.size(); ++k)
        EXPECT_EQ(ufo->aliens[k].get(), ufo->currPrefab->child(k));
    // The question's clip is put on the speech source on arrival, though it is not played until 12
    // s.
    EXPECT_EQ(speech().clip().name(), "find_2_3");
    std::vector<std::string> sounds = level.app.soundsStarted();
    EXPECT_TRUE(contains(sounds, "ufo_landing"));
    EXPECT_TRUE(contains(sounds, "ufo_hover"));
    EXPECT_TRUE(ufo->node().get<eng::AnimationPlayer>()->isPlaying());

    const eng::Vec3 landing = game().UFOMovePos->position();
    // The arrival timeline is checked just before and at each step: landed and lit at 4 s, aliens
    // from 6 s, number display at 10 s, question at 12 s.
    level.at(3.9);
    EXPECT_GT((ufo->node().position() - landing).length(), 0.01f);
    EXPECT_FALSE(shown(child(ufo, 0)));
    level.at(4);
    EXPECT_NEAR((ufo->node().position() - landing).length(), 0, 0.01f);
    EXPECT_TRUE(shown(child(ufo, 0)));  // the lights

    for (size_t k = 0; k < ufo->aliens.size(); ++k) {
        SCOPED_TRACE("alien " + std::to_string(k));
        // The aliens come out 0.3 s apart: alien 2 is still hidden at 6.58 s and shown at 6.6 s.
        level.at(6 + 0.3 * double(k) - 0.02);
        EXPECT_FALSE(shown(level.alien(k)));
        level.at(6 + 0.3 * double(k));
        EXPECT_TRUE(shown(level.alien(k)));
    }
    // The last alien appears at 7.5 s and is full size by 7.7 s. Other tests tap at 7.8 s for this
    // reason.
    level.at(6 + 0.3 * 5 + 0.2);
    for (size_t k = 0; k < ufo->aliens.size(); ++k) EXPECT_NEAR(level.alien(k)->localScale().x, 1, 1e-4);

    level.at(9.95);
    EXPECT_FALSE(shown(child(ufo, 1)));
    // Reading the list also empties it, so the exact comparison below sees only what starts
    // between 9.95 s and 10 s.
    level.app.soundsStarted();
    level.at(10);
    EXPECT_TRUE(shown(child(ufo, 1)));  // the number display
    EXPECT_EQ(level.app.soundsStarted(), std::vector<std::string>{"door_open"});
    EXPECT_EQ(level.app.text("UFO03 (copy)/NumberDisplay"), "2/3");

    level.at(11.95);
    EXPECT_FALSE(level.app.playing("find_2_3"));
    level.at(12);
    // The list was last emptied at 10 s, so this also shows that no other sound starts between the
    // display and the question.
    EXPECT_EQ(level.app.soundsStarted(), std::vector<std::string>{"find_2_3"});
    EXPECT_TRUE(level.app.playing("find_2_3"));
    EXPECT_FALSE(shown(child(ufo, 2)));  // no fire until the take-off
}

TEST(UfoLevel, ARightAlienJumpsAboardFloatsUpAndLightsAHead) {
    UfoLevel level;
    level.play({0});
    level.at(7.8);
    const size_t k = level.aliens(true)[0];
    // The reference is taken before the tap, and the checks below follow this one node through its
    // jump and float.
    eng::Ref<eng::Node> alien(level.alien(k));
    level.app.soundsStarted();
    level.tapAlien(k);
    // It jumps in front of the others, over their heads.
    EXPECT_EQ(alien->siblingIndex(), alien->parent()->childCount() - 1);
    // The jump takes about 1 s. Half way through, no head may be lit yet, because boarding counts
    // on landing and not on the tap.
    level.app.wait(0.5);
    EXPECT_EQ(headsLit(level.ufo()), 0);
    const float y0 = game().targetPos->position().y;
    level.app.wait(0.5);
    // Landed on the spot, and just begun to float up from it.
    EXPECT_NEAR(alien->position().x, game().targetPos->position().x, 0.5f);
    // The float of 100 units has only just begun, hence the wide tolerance of 10; a second later
    // the alien must be at y0 + 100 and shrunk to nothing.
    EXPECT_NEAR(alien->position().y, y0, 10);
    EXPECT_TRUE(level.ufo()->alienHeads[0]->activeSelf());
    EXPECT_EQ(headsLit(level.ufo()), 1);
    EXPECT_EQ(level.field("ScoreManagerLvl3.correctAnswered"), 1);
    EXPECT_TRUE(contains(level.app.soundsStarted(), "whoosh"));
    level.app.wait(1);
    EXPECT_NEAR(alien->position().y, y0 + 100, 0.5f);
    EXPECT_NEAR(alien->localScale().x, 0, 1e-4);
    EXPECT_EQ(level.field("ScoreManagerLvl3.wrongCount"), 0);
}

TEST(UfoLevel, AWrongAlienJumpsBackCostsALifeAndSaysSo) {
    UfoLevel level;
    level.play({0});
    level.at(7.8);
    const size_t k = level.aliens(false)[0];
    eng::Ref<eng::Node> alien(level.alien(k));
    const eng::Vec3 home = alien->localPosition();
    level.tapAlien(k);
    // Emptied after the tap, so a sound started by the tap itself is left out and the exact list
    // below holds only what the landing brings.
    level.app.soundsStarted();
    level.app.wait(1);
    EXPECT_EQ(level.field("ScoreManagerLvl3.wrongCount"), 1);
    EXPECT_EQ(level.app.soundsStarted(), std::vector<std::string>{"wrong_alien"});
    EXPECT_EQ(speech().clip().name(), "wrong_alien");
    EXPECT_EQ(headsLit(level.ufo()), 0);
    // 2.05 s after the tap both halves are over: about 1 s to the UFO and about 1 s back home.
    level.app.wait(1.05);
    EXPECT_NEAR((alien->localPosition() - home).length(), 0, 0.5f);
    EXPECT_NEAR(alien->localScale().x, 1, 1e-4);  // it can be tapped again
    // Lives are lost from index 0 upwards, so after one mistake the first is gone and the second
    // still stands.
    EXPECT_NEAR(scale(game().alienLives[0]), 0, 1e-4);
    EXPECT_NEAR(scale(game().alienLives[1]), 1, 1e-4);
    EXPECT_NEAR(scale(game().gameOverPanel), 0, 1e-4);
}

// Tapped again while its first jump runs, a wrong alien jumps again, and each finished jump costs a life.
TEST(UfoLevel, AWrongAlienTappedTwiceInItsJumpCostsTwoLives) {
    UfoLevel level;
    level.play({0});
    level.at(7.8);
    const size_t k = level.aliens(false)[0];
    eng::Ref<eng::Node> alien(level.alien(k));
    const eng::Vec3 home = alien->localPosition();
    level.tapAlien(k);
    level.app.wait(0.4);
    level.tapAlien(k);
    // Now 1.1 s after the first tap and 0.7 s after the second: the first jump has landed, the
    // second has not, so the count is 1.
    level.app.wait(0.7);
    EXPECT_EQ(level.field("ScoreManagerLvl3.wrongCount"), 1);
    // At 1.5 s the second jump, begun at 0.4 s, has landed as well.
    level.app.wait(0.4);
    EXPECT_EQ(level.field("ScoreManagerLvl3.wrongCount"), 2);
    // At 2.6 s the second way back is over too, and the lost lives have shrunk away.
    level.app.wait(1.1);
    EXPECT_NEAR(scale(game().alienLives[0]), 0, 1e-4);
    EXPECT_NEAR(scale(game().alienLives[1]), 0, 1e-4);
    EXPECT_NEAR(scale(game().alienLives[2]), 1, 1e-4);
    EXPECT_NEAR(scale(game().gameOverPanel), 0, 1e-4);
    EXPECT_NEAR((alien->localPosition() - home).length(), 0, 0.5f);  // home again after both
}

// A wrong voice before the question takes the speech source; the question at 12 s is still the UFO's own.
TEST(UfoLevel, TheQuestionIsTheUfosOwnAfterAnEarlyWrongTap) {
    UfoLevel level;
    level.play({4});
    level.at(7.8);
    level.tapAlien(level.aliens(false)[0]);
    // This is about 8.9 s after the arrival: the wrong alien has landed and its voice holds the
    // source, with 3 s left until the question.
    level.app.wait(1.1);
    ASSERT_EQ(speech().clip().name(), "wrong_alien");
    // Until the question comes, the voice the source would play again is the wrong one.
    SoundManagerLvl3::sm->PlayAlienVoice();
    EXPECT_TRUE(level.app.playing("wrong_alien"));
    // Drops the wrong voice's start, so that the two checks around 12 s see only sounds started
    // from here on.
    level.app.soundsStarted();
    level.at(11.95);
    EXPECT_FALSE(contains(level.app.soundsStarted(), "find_3_4"));
    level.at(12);
    EXPECT_TRUE(contains(level.app.soundsStarted(), "find_3_4"));
    EXPECT_TRUE(level.app.playing("find_3_4"));
    EXPECT_FALSE(level.app.playing("wrong_alien"));
}

TEST(UfoLevel, ThreeRightAliensSendTheUfoAwayInFlamesAndTheNextOneComes) {
    UfoLevel level;
    // Two draws are rigged: template 0 for this UFO and template 1 for the one that follows it.
    level.play({0, 1});
    // The reference turns false once the script is destroyed, which the end of this test uses to
    // time the clean-up.
    eng::Ref<UFOScript> first(level.ufo());
    level.boardThree();
    ASSERT_TRUE(first->takingOff());
    const double t0 = level.takeOff;
    EXPECT_EQ(headsLit(first), 3);
    // The third boarding lights the third head and sets the count back to 0, ready for the next
    // UFO.
    EXPECT_EQ(level.field("ScoreManagerLvl3.correctAnswered"), 0);
    EXPECT_TRUE(contains(level.app.soundsStarted(), "ufo_take_off"));
    EXPECT_FALSE(shown(child(first, 0)));
    EXPECT_FALSE(shown(child(first, 1)));
    // The aliens left behind shrink first and are gone by 0.6 s. The right ones, the last of which
    // has only just landed, need about 1 s to float up.
    level.at(0.6, t0);
    for (auto& a : first->aliens) {
        if (!a->hasTag("correct")) {
            EXPECT_NEAR(a->localScale().x, 0, 1e-4) << a->name();
        }
    }
    level.at(1.05, t0);
    for (auto& a : first->aliens) EXPECT_NEAR(a->localScale().x, 0, 1e-4) << a->name();

    level.at(1.95, t0);
    EXPECT_FALSE(shown(child(first, 2)));
    const eng::Vec3 before = first->node().position();
    // At 2 s the fire comes on, the hover animation stops and the saucer starts to rise; 0.2 s
    // later it must be more than 1 unit higher.
    level.at(2, t0);
    EXPECT_TRUE(shown(child(first, 2)));  // the fire
    EXPECT_FALSE(first->node().get<eng::AnimationPlayer>()->isPlaying());
    level.app.wait(0.2);
    EXPECT_GT(first->node().position().y, before.y + 1);

    level.at(2.45, t0);
    EXPECT_EQ(level.app.text("ScoreText"), "0");
    // The point is given half a second into the rise, not at the third boarding, and goes to both
    // the running score and the game-over card.
    level.at(2.5, t0);
    EXPECT_EQ(level.field("ScoreManagerLvl3.score"), 1);
    EXPECT_EQ(level.app.text("ScoreText"), "1");
    EXPECT_EQ(level.app.text("FinalScore"), "1");

    level.at(2.95, t0);
    EXPECT_EQ(level.ufo(), first.get());
    // The next UFO is due 3 s after the take-off; waiting from 2.95 s with 0.1 s to spare pins
    // that moment down.
    ASSERT_TRUE(level.waitForNextUfo(first, 0.1));
    EXPECT_NEAR(level.now() - t0, 3, 0.05);
    EXPECT_EQ(level.ufo()->node().name(), "UFO02 (copy)");
    EXPECT_EQ(headsLit(level.ufo()), 0);

    // The old pair outlives the change of UFO: the alien group goes 4 s after the take-off and the
    // UFO itself at 5 s, so both are still there when the new one arrives.
    eng::Ref<eng::Node> oldAliens(first->currPrefab);
    level.at(3.95, t0);
    EXPECT_TRUE(oldAliens);
    level.at(4.05, t0);
    EXPECT_FALSE(oldAliens);
    EXPECT_TRUE(first);
    level.at(5.05, t0);
    EXPECT_FALSE(first);
    // The score text is back at its normal size after the point was added.
    EXPECT_NEAR(level.app.node("ScoreText")->localScale().x, 1, 1e-4);
}

// A quick child sends the UFO away before it has shown its fraction and asked: the display stays dark on the
// rising saucer, and its question is not asked over the next UFO's arrival.
TEST(UfoLevel, AUfoSentAwayBeforeItsQuestionNeitherShowsNorAsksIt) {
    UfoLevel level;
    level.play({0, 1});
    eng::Ref<UFOScript> first(level.ufo());
    level.boardThree();
    // The test means something only if the UFO leaves before its display is due at 10 s. The
    // aliens are out by 7.7 s and a jump takes about 1 s, so the take-off falls near 8.7 s.
    ASSERT_LT(level.takeOff - level.arrival, 10);
    const double arrived = level.arrival;
    level.app.soundsStarted();
    level.at(10.05, arrived);
    EXPECT_FALSE(shown(child(first, 1)));
    // The first UFO's question would have been due at 12 s, while the next UFO, which comes 3 s
    // after the take-off, has been there for a fraction of a second.
    level.at(12.05, arrived);
    ASSERT_NE(level.ufo(), first.get());  // the next UFO has come
    const std::vector<std::string> sounds = level.app.soundsStarted();
    // The next UFO's own display is 10 s away from its arrival, so a door_open heard here could
    // come only from the first.
    EXPECT_FALSE(contains(sounds, "door_open"));
    EXPECT_FALSE(contains(sounds, "find_1_2"));
    EXPECT_FALSE(level.app.playing("find_1_2"));
    EXPECT_EQ(speech().clip().name(), "find_1_3");  // the next UFO's own question waits on the source
}

// Four right aliens, or a right alien tapped twice: only the first three boardings count, and the UFO takes
// off once.
TEST(UfoLevel, ExtraBoardingsFloatUpButStartNoSecondTakeOff) {
    for (bool doubleTap : {false, true}) {
        SCOPED_TRACE(doubleTap ? "a right alien tapped twice" : "four right aliens");
        UfoLevel level;
        // Three draws are rigged: 8 for this UFO, one 0 for the next, and one 0 that must be left
        // over.
        level.play({8, 0, 0});  // 4/5 has four right aliens
        eng::Ref<UFOScript> first(level.ufo());
        level.at(7.8);
        std::vector<size_t> right = level.aliens(true);
        ASSERT_EQ(right.size(), 4u);
        level.tapAlien(right[0]);
        level.tapAlien(right[1]);
        // Both variants make four taps in a row: right aliens 0, 1, 2, 3, or 0, 1, 1, 2 with the
        // second one tapped twice.
        level.tapAlien(doubleTap ? right[1] : right[2]);
        level.tapAlien(doubleTap ? right[2] : right[3]);
        ASSERT_TRUE(level.waitFor([&] { return first->takingOff(); }, 1.1));
        // The taps follow closely on one another, so the fourth jump lands within this 0.1 s, just
        // after the third has started the take-off.
        level.app.wait(0.1);
        EXPECT_EQ(headsLit(first), 3);
        EXPECT_EQ(level.field("ScoreManagerLvl3.correctAnswered"), 0);
        level.app.wait(1);
        // Only about 1.1 s into the take-off the first UFO is still the current one, so alien()
        // still looks among its aliens.
        eng::Node* last = level.alien(doubleTap ? right[2] : right[3]);
        EXPECT_NEAR(last->localScale().x, 0, 1e-4);  // it floated up all the same

        ASSERT_TRUE(level.waitForNextUfo(first, 3));
        // About 7 s after the take-off the old UFO, destroyed at 5 s, is gone, and a second
        // take-off would have brought its own UFO and point by now.
        level.app.wait(4);
        EXPECT_EQ(level.engine().random().rigged(), 1u);  // one draw for the next UFO, not two
        EXPECT_EQ(level.field("ScoreManagerLvl3.score"), 1);
        size_t ufos = 0;
        for (size_t i = 0; i < game().bgImage->childCount(); ++i)
            if (game().bgImage->child(i)->get<UFOScript>()) ++ufos;
        EXPECT_EQ(ufos, 1u);
    }
}

TEST(UfoLevel, TheThirdWrongTapEndsTheGameEvenAcrossUfos) {
    UfoLevel level;
    level.play({0, 1});
    level.at(7.8);
    level.tapAlien(level.aliens(false)[0]);
    level.app.wait(1.1);
    // Boarding follows the first mistake, so this UFO leaves with one life already lost; the count
    // of wrong taps must carry over to the next UFO.
    level.boardThree();
    // The first UFO stays the current one until 3 s after its take-off, so ufo() still gives it
    // here.
    eng::Ref<UFOScript> first(level.ufo());
    ASSERT_TRUE(level.waitForNextUfo(first, 4));
    eng::Ref<UFOScript> second(level.ufo());
    eng::Ref<eng::Node> group(second->currPrefab);
    // play() and waitForNextUfo() both set the arrival, so 7.8 s now counts from the second UFO.
    level.at(7.8);
    std::vector<size_t> wrong = level.aliens(false);
    level.tapAlien(wrong[0]);
    // Time for the alien to jump there and back; with two lives lost the UFO must still be there.
    level.app.wait(2.1);
    EXPECT_NEAR(scale(game().alienLives[1]), 0, 1e-4);
    EXPECT_NEAR(scale(game().alienLives[2]), 1, 1e-4);
    EXPECT_TRUE(second);
    // The last wrong alien lands just before a right one: the game ends with that one still in the air.
    level.tapAlien(wrong[1]);
    level.tapAlien(level.aliens(true)[0]);
    level.app.wait(1.05);
    EXPECT_EQ(level.field("ScoreManagerLvl3.wrongCount"), 3);
    // The third mistake removes the UFO and its aliens at once, without a take-off, and the right
    // alien in mid-jump goes with them.
    EXPECT_FALSE(second);
    EXPECT_FALSE(group);
    EXPECT_EQ(level.ufo(), nullptr);
    level.app.wait(0.3);
    EXPECT_NEAR(scale(game().gameOverPanel), 1, 1e-4);
    // One UFO was sent off before the end, so the card shows 1.
    EXPECT_EQ(level.app.text("FinalScore"), "1");
    level.app.wait(1);
    for (auto& life : game().alienLives) EXPECT_NEAR(scale(life), 0, 1e-4);

    // Nothing is left to come, and pausing now changes only the time scale and the buttons.
    level.app.wait(10);
    EXPECT_EQ(level.ufo(), nullptr);
    // The right alien that was in the air must not have left anything behind, nor may a new UFO
    // have brought more.
    EXPECT_TRUE(level.engine().findAllWithTag("correct").empty());
    game().OnClickPausebutton();
    EXPECT_FLOAT_EQ(level.timeScale(), 0);
    game().OnClickUnPausebutton();
    EXPECT_FLOAT_EQ(level.timeScale(), 1);
}

TEST(UfoLevel, TheGameOverPanelRestartsTheLevelOrGoesHome) {
    for (const char* button : {"RestartButton", "PanelHomeButton"}) {
        SCOPED_TRACE(button);
        UfoLevel level;
        level.play({0});
        level.at(7.8);
        // Three mistakes in a row end the game: the jumps run side by side and the last lands
        // about 1 s after its tap, so 1.5 s also covers the panel's growth.
        for (size_t k : level.aliens(false)) level.tapAlien(k);
        level.app.wait(1.5);
        ASSERT_NEAR(scale(game().gameOverPanel), 1, 1e-4);
        ASSERT_TRUE(level.app.tap(button));
        // The tap asks for the scene; one frame later it must be the current one.
        level.app.frames(1);
        if (std::string(button) == "RestartButton") {
            EXPECT_EQ(level.app.scene(), "EQFr3");
            EXPECT_EQ(level.ufo(), nullptr);
            // A restart clears the mistakes of the lost game; the level must then play again from
            // its first tap.
            EXPECT_EQ(level.field("ScoreManagerLvl3.wrongCount"), 0);
            EXPECT_FLOAT_EQ(scale(game().playButton), 1);
            EXPECT_FLOAT_EQ(scale(game().gameOverPanel), 0);
            ASSERT_TRUE(level.app.tap("PlayButton"));
            EXPECT_TRUE(level.waitFor([&] { return level.ufo() != nullptr; }, 1));
        } else {
            EXPECT_EQ(level.app.scene(), "HomeScreen");
        }
    }
}

// The game-over card's words and buttons lie on its cream face, none over its frame.
TEST(UfoLevel, TheGameOverPanelKeepsItsContentOnTheCard) {
    UfoLevel level;
    level.play({0});
    level.at(7.8);
    for (size_t k : level.aliens(false)) level.tapAlien(k);
    level.app.wait(1.5);
    eng::Node* card = level.app.node("GameOverPanel/Panel");
    ASSERT_NE(card, nullptr);
    const eng::ui::Bounds c = card->get<eng::ui::Rect>()->screenRect();
    // The face of the card's picture: 34 to 758 of its 800 across, 40 to 448 of its 500 down.
    const eng::Vec2 inset{c.width() * 42 / 800, c.height() * 52 / 500};
    const eng::ui::Bounds face{c.min + inset, c.max - inset};
    for (const char* part : {"Title", "Caption", "FinalScore", "RestartButton", "PanelHomeButton"}) {
        SCOPED_TRACE(part);
        eng::Node* n = level.app.node(std::string("GameOverPanel/Panel/") + part);
        ASSERT_NE(n, nullptr);
        const eng::ui::Bounds b = n->get<eng::ui::Rect>()->screenRect();
        // With both opposite corners inside the face, the whole rectangle is inside.
        EXPECT_TRUE(face.contains(b.min) && face.contains(b.max))
            << "(" << b.min.x << ", " << b.min.y << ")-(" << b.max.x << ", " << b.max.y << ") outside ("
            << face.min.x << ", " << face.min.y << ")-(" << face.max.x << ", " << face.max.y << ")";
    }
}

TEST(UfoLevel, PauseHoldsTheArrivalAndHidesTheAliensAtEveryMoment) {
    // Moments of the arrival timeline, in game seconds after the UFO came.
    for (double moment : {1.0, 4.5, 6.4, 10.5, 12.5}) {
        SCOPED_TRACE("paused at " + std::to_string(moment));
        UfoLevel level;
        level.play({0});
        level.at(moment);
        UFOScript* ufo = level.ufo();
        const bool landing = level.app.playing("ufo_landing"), asking = level.app.playing("find_1_2");
        // The landing sound plays only near the start and the question only after 12 s, so these
        // two flags differ between the moments and must be the same again after the resume.
        EXPECT_EQ(landing, moment < 1.2);
        EXPECT_EQ(asking, moment > 12);
        ASSERT_TRUE(level.app.tap("PauseButton"));
        EXPECT_FALSE(level.app.playing("ufo_landing"));  // the sounds hold with the game
        EXPECT_FALSE(level.app.playing("find_1_2"));
        const eng::Vec3 at = ufo->node().position();
        const eng::Vec3 tilt = ufo->node().localEulerAngles();  // the hover's rock holds too
        const bool lights = shown(child(ufo, 0)), display = shown(child(ufo, 1));
        EXPECT_FLOAT_EQ(level.timeScale(), 0);
        EXPECT_FALSE(ufo->currPrefab->activeSelf());
        EXPECT_FLOAT_EQ(scale(game().pauseButton), 0);
        EXPECT_FLOAT_EQ(scale(game().unPausebutton), 1);
        EXPECT_FLOAT_EQ(scale(game().HomeButton), 1);
        // The game clock stands still, so wait() passes the time here; at() would run into its
        // frame limit.
        level.app.wait(20);
        // Compared exactly, without tolerance: a paused UFO may not move at all.
        EXPECT_EQ(ufo->node().position(), at);
        EXPECT_EQ(ufo->node().localEulerAngles(), tilt);
        EXPECT_EQ(shown(child(ufo, 0)), lights);
        EXPECT_EQ(shown(child(ufo, 1)), display);
        // The aliens still exist, but their group is switched off, and the lookup by tag finds
        // none of them.
        EXPECT_EQ(level.app.node("tag:correct"), nullptr);

        ASSERT_TRUE(level.app.tap("ResumeButton"));
        EXPECT_FLOAT_EQ(level.timeScale(), 1);
        EXPECT_TRUE(ufo->currPrefab->activeSelf());
        EXPECT_EQ(level.app.playing("ufo_landing"), landing);  // and go on where they stood
        EXPECT_EQ(level.app.playing("find_1_2"), asking);
        level.app.wait(1.1);
        EXPECT_NEAR(scale(game().unPausebutton), 0, 1e-4);
        EXPECT_NEAR(scale(game().HomeButton), 0, 1e-4);
        EXPECT_NEAR(scale(game().pauseButton), 1, 1e-4);
        // The timeline goes on from where it stood.
        level.at(12.1);
        // The arrival is in game time, so the 20 s pause does not count. For the moment 12.5 the
        // clock is already past 12.1 s and at() runs no frame.
        EXPECT_TRUE(shown(child(ufo, 1)));
        EXPECT_TRUE(shown(level.alien(5)));
        EXPECT_NEAR((ufo->node().position() - game().UFOMovePos->position()).length(), 0, 0.01f);
    }
}

TEST(UfoLevel, APauseDuringTheTakeOffCannotStopTheNextUfo) {
    // The take-off is just begun at 0.1 s, its aliens are going at 1 s, the saucer rises at 2.2 s,
    // and at 2.9 s the next UFO is 0.1 s away.
    for (double moment : {0.1, 1.0, 2.2, 2.9}) {
        SCOPED_TRACE("paused " + std::to_string(moment) + " s into the take-off");
        UfoLevel level;
        level.play({0, 1});
        eng::Ref<UFOScript> first(level.ufo());
        level.boardThree();
        const double t0 = level.takeOff;
        level.at(moment, t0);
        ASSERT_TRUE(level.app.tap("PauseButton"));
        level.app.wait(5);
        EXPECT_TRUE(first);
        ASSERT_TRUE(level.app.tap("ResumeButton"));
        // The longest wait left is 2.9 s, for the pause at 0.1 s; 3.2 s covers it only if the
        // take-off goes on where it stood.
        ASSERT_TRUE(level.waitForNextUfo(first, 3.2));
        EXPECT_EQ(level.ufo()->node().name(), "UFO02 (copy)");
        // This reaches about 6 s after the take-off, past the 5 s at which the old UFO is
        // destroyed.
        level.app.wait(3);
        EXPECT_FALSE(first);
        EXPECT_EQ(level.field("ScoreManagerLvl3.score"), 1);
        EXPECT_NEAR(level.app.node("ScoreText")->localScale().x, 1, 1e-4);
    }
}

// Pause right after play or resume, while the buttons still shake and grow: the paused buttons stand full
// size in their places.
TEST(UfoLevel, PauseWithinASecondOfPlayOrResumeShowsTheButtonsWhole) {
    for (bool afterResume : {false, true}) {
        SCOPED_TRACE(afterResume ? "after resume" : "after play");
        UfoLevel level;
        ASSERT_TRUE(level.app.load("EQFr3"));
        // The places are noted before the first tap, because the shake moves the buttons away from
        // them.
        const eng::Vec3 homeAt = game().HomeButton->position();
        const eng::Vec3 resumeAt = game().unPausebutton->position();
        const eng::Vec3 pauseAt = game().pauseButton->position();
        ASSERT_TRUE(level.app.tap("PlayButton"));
        if (afterResume) {
            // Lets the play animations run out first, so that only those of the resume are cut
            // short below.
            level.app.wait(2.5);
            game().OnClickPausebutton();
            level.app.frames(2);
            ASSERT_TRUE(level.app.tap("ResumeButton"));
        }
        level.app.wait(0.3);
        // Calls the handler directly, since 0.3 s in the pause button is still growing and a tap
        // would depend on its size.
        game().OnClickPausebutton();
        // Three frames are a twentieth of a second, so the sizes and places must be set outright,
        // and no unfinished shake or growth may write over them.
        level.app.frames(3);
        EXPECT_FLOAT_EQ(scale(game().unPausebutton), 1);
        EXPECT_FLOAT_EQ(scale(game().HomeButton), 1);
        EXPECT_FLOAT_EQ(scale(game().pauseButton), 0);
        EXPECT_NEAR((game().HomeButton->position() - homeAt).length(), 0, 1e-3);
        EXPECT_NEAR((game().unPausebutton->position() - resumeAt).length(), 0, 1e-3);
        ASSERT_TRUE(level.app.tap("ResumeButton"));
        level.app.wait(2.1);
        EXPECT_NEAR((game().pauseButton->position() - pauseAt).length(), 0, 1e-3);
        EXPECT_NEAR(scale(game().pauseButton), 1, 1e-4);
    }
}

TEST(UfoLevel, TheHomeButtonLeavesTheTimeScaleAsItIs) {
    UfoLevel level;
    level.play({0});
    level.at(3);
    ASSERT_TRUE(level.app.tap("PauseButton"));
    ASSERT_TRUE(level.app.tap("HomeButton"));
    level.app.frames(1);
    EXPECT_EQ(level.app.scene(), "HomeScreen");
    // The pause's scale of 0 goes along to the home screen. The level does not suffer from it,
    // because its play button sets the scale to 1 itself.
    EXPECT_FLOAT_EQ(level.timeScale(), 0);
}

TEST(UfoLevel, TheDrawNeverPicksTheSpareLastTemplate) {
    UfoLevel level;
    ASSERT_TRUE(level.app.load("EQFr3"));
    const int count = int(game().UFOPrefabs.size());
    // The last index lies outside the range of the draw, so the rigged value is refused with an
    // error instead of being used.
    level.engine().random().rig({double(count - 1)});
    EXPECT_THROW(game().DisplayUFO(), eng::RigError);

    // Seeding also drops the refused value, and a fixed seed makes the hundred draws the same on
    // every run.
    level.engine().random().seed(11);
    for (int i = 0; i < 100; ++i) game().DisplayUFO();
    level.app.frames(1);
    std::vector<bool> seen(size_t(count), false);
    // A UFO carries its template's name with " (copy)" added, which is how the copies are traced
    // back to the templates drawn.
    for (size_t i = 0; i < game().bgImage->childCount(); ++i)
        for (int k = 0; k < count; ++k)
            if (game().bgImage->child(i)->name() == game().UFOPrefabs[size_t(k)]->name() + " (copy)")
                seen[size_t(k)] = true;
    // Stops one short of the end: all templates but the last must have come up, and the last must
    // not.
    for (int k = 0; k + 1 < count; ++k) EXPECT_TRUE(seen[size_t(k)]) << k;
    EXPECT_FALSE(seen.back());
}

TEST(UfoLevel, WithOneTemplateItComesEveryTimeAndWithNoneNothingHappens) {
    UfoLevel level;
    ASSERT_TRUE(level.app.load("EQFr3"));
    // This is a copy of the list, so the template's name can still be read after the controller's
    // list is replaced.
    auto all = game().UFOPrefabs;
    // Leaving out the last template would leave nothing to draw from here, so a single template is
    // used although it is the last.
    game().UFOPrefabs = {all.back()};
    level.engine().random().rig({0, 0});
    game().DisplayUFO();
    EXPECT_EQ(level.engine().random().rigged(), 1u);  // one draw a UFO
    level.app.frames(1);
    ASSERT_NE(level.ufo(), nullptr);
    EXPECT_EQ(level.ufo()->node().name(), all.back()->name() + " (copy)");

    // A fresh scene brings a controller without a UFO, so the null check further down is not
    // misled by the one just made.
    ASSERT_TRUE(level.app.load("EQFr3"));
    game().UFOPrefabs.clear();
    level.engine().random().seed(1);  // drops what is left of the rig
    level.engine().random().rig({0});
    ASSERT_TRUE(level.app.tap("PlayButton"));
    level.app.wait(15);
    EXPECT_EQ(level.ufo(), nullptr);
    EXPECT_EQ(level.engine().random().rigged(), 1u);  // no draw was made
    // Pause and resume must also work while there is no current UFO to hide or show.
    ASSERT_TRUE(level.app.tap("PauseButton"));
    ASSERT_TRUE(level.app.tap("ResumeButton"));
    EXPECT_FLOAT_EQ(level.timeScale(), 1);
}

}  // namespace
