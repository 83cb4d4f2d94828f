// Every UFO template is a real question about equivalent fractions, read off the scene's own templates as a
// child sees and hears them: the fraction on the display, the spoken question, and the aliens' fractions.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "games/fractions/controller_script_lvl3.h"
#include "games/fractions/on_click_aliens_script.h"
#include "games/fractions/ufo_script.h"
#include "platform/anim/animation_player.h"
#include "platform/core/assets.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "tests/games/fractions/fraction.h"
#include "tests/games/fractions/ufo_level.h"

namespace {

using fractions::ControllerScriptLvl3;
using fractions::UFOScript;
using fractions::test::Fraction;
using fractions::test::parseFraction;

// How a fraction on a display is said: "one half", "three quarters".
std::string inWords(Fraction f) {
    // Both tables are indexed directly by the number, so the empty entries only pad the values
    // that have no word. 3/4 takes kNumbers[3] and kParts[4] and becomes "three quarters".
    static const char* const kNumbers[] = {"", "one", "two", "three", "four", "five"};
    static const char* const kParts[] = {"", "", "half", "third", "quarter", "fifth", "sixth"};
    // Keeps both indexes inside their tables. A fraction outside the range becomes "?", which the
    // spoken-line test then fails to find in a normal sentence.
    if (f.numerator < 1 || f.numerator > 5 || f.denominator < 2 || f.denominator > 6) return "?";
    // The numerator alone decides the plural: 1/3 is "one third", 2/3 is "two thirds".
    return std::string(kNumbers[f.numerator]) + " " + kParts[f.denominator] + (f.numerator > 1 ? "s" : "");
}

// What each spoken clip says: the sound script's lines, by clip path ("games/.../find_1_2.wav").
std::map<std::string, std::string> spokenLines() {
    std::map<std::string, std::string> lines;
    // If the file cannot be opened the loop never runs and the map comes back empty, which the
    // caller asserts against.
    std::ifstream in(eng::assetPath("tools/sounds/lines.txt"));
    std::string line, pending;
    while (std::getline(in, line)) {
        // A trailing backslash continues the entry on the next line. The text before it is kept in
        // pending, and several such lines in a row add up.
        if (!line.empty() && line.back() == '\\') {
            pending += line.substr(0, line.size() - 1);
            continue;
        }
        // The joined text is what gets parsed, and pending is emptied so that the next entry does
        // not inherit it.
        line = pending + line;
        pending.clear();
        // Only the first bar splits the entry, so "a | b | c" gives the key "a" and the words "b |
        // c".
        auto bar = line.find(" | ");
        // The empty check has to come before line[0] is read. Comments and lines without a bar are
        // skipped.
        if (line.empty() || line[0] == '#' || bar == std::string::npos) continue;
        lines[line.substr(0, bar)] = line.substr(bar + 3);
    }
    return lines;
}

// Loads the third-level scene afresh for each test, then reads the templates from the controller
// that the scene creates.
class UfoTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(level.app.load("EQFr3"));
        // A fatal failure here keeps the test body from running, so templates() can dereference
        // the controller without a check of its own.
        ASSERT_NE(ControllerScriptLvl3::cs.get(), nullptr);
    }
    fractions::test::UfoLevel level;
    // Refers to the controller's own list rather than a copy, so it is good only while the loaded
    // scene lives.
    const std::vector<eng::Ref<eng::Node>>& templates() { return ControllerScriptLvl3::cs->UFOPrefabs; }
};

TEST_F(UfoTemplates, EachShowsAFractionThatItsRightAliensAndOnlyTheyEqual) {
    // Eight or more that can come, and the spare one at the end.
    ASSERT_GE(templates().size(), 9u);
    std::set<std::string> shownFractions;
    for (const auto& ref : templates()) {
        const eng::Node& ufo = *ref;
        SCOPED_TRACE(ufo.name());
        eng::Node* display = ufo.child(1);
        ASSERT_NE(display, nullptr);
        // The display is switched off in a template, so this lookup must find a label under an
        // inactive node.
        auto* label = display->getInChildren<eng::ui::Label>(true);
        ASSERT_NE(label, nullptr);
        auto asked = parseFraction(label->text);
        ASSERT_TRUE(asked) << "display '" << label->text << "'";
        // insert() reports false for a text seen before. The text is compared, not the value, so
        // 1/2 and 2/4 would count as two different questions.
        EXPECT_TRUE(shownFractions.insert(label->text).second) << label->text << " is asked twice";

        auto* script = ufo.get<UFOScript>();
        ASSERT_NE(script, nullptr);
        ASSERT_TRUE(script->AlienPrefab);
        const eng::Node& group = *script->AlienPrefab;
        int right = 0;
        for (size_t i = 0; i < group.childCount(); ++i) {
            const eng::Node& alien = *group.child(i);
            auto* face = alien.getInChildren<eng::ui::Label>(true);
            ASSERT_NE(face, nullptr);
            auto f = parseFraction(face->text);
            ASSERT_TRUE(f) << "alien face '" << face->text << "'";
            if (alien.hasTag("correct")) {
                ++right;
                // For a display of 1/2, a right alien showing 2/4 passes both checks. One showing
                // 1/2 passes this one but fails the next, since it asks for no thinking about
                // equivalence.
                EXPECT_TRUE(f->equivalent(*asked))
                    << face->text << " is tagged right but is not " << label->text;
                EXPECT_FALSE(*f == *asked) << face->text << " only copies the display";
            } else {
                EXPECT_FALSE(f->equivalent(*asked))
                    << face->text << " is not tagged right but is " << label->text;
            }
        }
        EXPECT_GE(right, 3);
        // Together with the check above, this means a group holds at least four aliens: three
        // right and one wrong.
        EXPECT_LT(right, int(group.childCount()));  // some aliens are wrong
    }
}

TEST_F(UfoTemplates, EachAsksItsOwnQuestionAloud) {
    const auto lines = spokenLines();
    // Without this, an unreadable list of lines would show up as a missing line for every UFO
    // instead of one clear failure.
    ASSERT_FALSE(lines.empty());
    std::set<std::string> clips;
    for (const auto& ref : templates()) {
        const eng::Node& ufo = *ref;
        SCOPED_TRACE(ufo.name());
        auto* script = ufo.get<UFOScript>();
        auto asked = parseFraction(ufo.child(1)->getInChildren<eng::ui::Label>(true)->text);
        ASSERT_TRUE(asked);
        EXPECT_TRUE(script->currSpeechAudio.valid())
            << "no sound file for " << script->currSpeechAudio.name();
        // A sound can be found and still be nearly empty, so its length is checked as well.
        EXPECT_GT(script->currSpeechAudio.length(), 0.5);
        EXPECT_TRUE(clips.insert(script->currSpeechAudio.name()).second) << "the clip is shared";
        // The clip says the fraction the display shows.
        auto said = lines.find("games/fractions/sounds/level3/" + script->currSpeechAudio.name() + ".wav");
        // Must stop here when nothing is found, because the next check reads through the iterator.
        ASSERT_NE(said, lines.end()) << "no spoken line for " << script->currSpeechAudio.name();
        // The space and the exclamation mark pin down the whole phrase: 1/4 looks for " one
        // quarter!", which "three quarters!" does not contain.
        EXPECT_NE(said->second.find(" " + inWords(*asked) + "!"), std::string::npos)
            << "'" << said->second << "' for " << asked->text();
    }
}

TEST_F(UfoTemplates, AreBuiltAsTheUfoAndAlienScriptsExpect) {
    for (const auto& ref : templates()) {
        const eng::Node& ufo = *ref;
        SCOPED_TRACE(ufo.name());
        auto* script = ufo.get<UFOScript>();
        ASSERT_NE(script, nullptr);
        EXPECT_NE(ufo.get<eng::AnimationPlayer>(), nullptr);
        ASSERT_GE(ufo.childCount(), 3u);
        // The order of these children matters as well as their state: the tests above reach the
        // display as child 1, and the names are checked below.
        for (size_t k = 0; k < 3; ++k) EXPECT_FALSE(ufo.child(k)->activeSelf()) << "child " << k;
        EXPECT_EQ(ufo.child(0)->name(), "Lights");
        EXPECT_EQ(ufo.child(1)->name(), "NumberDisplay");
        EXPECT_EQ(ufo.child(2)->name(), "Fire");
        ASSERT_GE(script->alienHeads.size(), 3u);
        for (const auto& head : script->alienHeads) {
            ASSERT_TRUE(head);
            EXPECT_EQ(head->parent(), &ufo);  // a copy's heads are its own
            EXPECT_FALSE(head->activeSelf());
        }
        // The list belongs to a UFO in play, so a template must not bring entries of its own.
        EXPECT_TRUE(script->aliens.empty());
        const eng::Node& group = *script->AlienPrefab;
        for (size_t i = 0; i < group.childCount(); ++i) {
            const eng::Node& alien = *group.child(i);
            EXPECT_FALSE(alien.activeSelf());
            EXPECT_EQ(alien.localScale().x, 0);
            // The fraction test treats any alien not tagged "correct" as wrong, so a misspelt tag
            // would pass there unnoticed. It is caught here.
            EXPECT_TRUE(alien.hasTag("correct") || alien.hasTag("wrong")) << alien.tag();
            EXPECT_NE(alien.get<fractions::OnClickAliensScript>(), nullptr);
            auto* image = alien.get<eng::ui::Image>();
            ASSERT_NE(image, nullptr);
            EXPECT_TRUE(image->raycastTarget);
        }
    }
}

// Aliens side by side differ in colour, so a child can tell which one jumped; and no colour gives the answer
// away: over all the UFOs, every colour is worn by right aliens and by wrong ones.
TEST_F(UfoTemplates, ColoursTellNeighboursApartButNotTheAnswer) {
    // For each picture, the set of answers it was seen with. A set of bools holds at most two
    // entries, so size 2 means both right and wrong.
    std::map<std::string, std::set<bool>> worn;
    for (const auto& ref : templates()) {
        SCOPED_TRACE(ref->name());
        const eng::Node& group = *ref->get<UFOScript>()->AlienPrefab;
        for (size_t i = 0; i < group.childCount(); ++i) {
            const std::string& picture = group.child(i)->get<eng::ui::Image>()->picture;
            worn[picture].insert(group.child(i)->hasTag("correct"));
            // The first alien has no neighbour before it, and i - 1 would wrap round because i is
            // unsigned.
            if (i > 0) {
                EXPECT_NE(picture, group.child(i - 1)->get<eng::ui::Image>()->picture) << "alien " << i;
            }
        }
    }
    EXPECT_GE(worn.size(), 2u);
    // A picture worn only by right aliens leaves {true}, size 1, and fails, since its colour would
    // give the answer away.
    for (const auto& [picture, answers] : worn) EXPECT_EQ(answers.size(), 2u) << picture;
}

}  // namespace
