// The creatures: enough of them, real and distinct names, wrong names a child can be offered, pictures that
// tell them apart and speeds a child can keep up with.

#include "games/turtle/creatures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "games/turtle/scenes/layout.h"
#include "platform/core/assets.h"
#include "platform/render/sprite.h"
#include "tests/games/turtle/turt_app.h"

namespace turtle::test {
namespace {

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(TurtCreatures, TwentyOneOrMoreWithDistinctNamesAndFairWrongNames) {
    const auto& all = creatures();
    ASSERT_GE(all.size(), 21u);
    std::set<std::string> names;
    for (const Creature& c : all) names.insert(c.name);
    EXPECT_EQ(names.size(), all.size()) << "every creature has a name of its own";

    for (const Creature& c : all) {
        std::set<std::string> wrong(c.wrongNames.begin(), c.wrongNames.end());
        EXPECT_GE(wrong.size(), 3u) << c.name << ": three distinct wrong names at least";
        EXPECT_EQ(wrong.size(), c.wrongNames.size()) << c.name << ": no wrong name twice";
        EXPECT_FALSE(wrong.count(c.name)) << c.name << " is offered as its own wrong name";
        for (const std::string& w : wrong)
            EXPECT_TRUE(names.count(w)) << c.name << ": " << w << " is no creature";
        // Names fit on a sign in two lines.
        EXPECT_LE(c.name.size(), 26u) << c.name;
    }
}

TEST(TurtCreatures, EachBandOfFiveMixesKindsSoTheyCanBeToldApart) {
    const auto& all = creatures();
    for (size_t band = 0; band < 4; ++band) {
        std::set<Kind> kinds;
        for (size_t i = band * 5; i < band * 5 + 5; ++i) kinds.insert(all[i].kind);
        EXPECT_GE(kinds.size(), 3u) << "band " << band;
    }
}

TEST(TurtCreatures, EveryCreatureHasAPictureOfItsOwn) {
    std::set<std::string> pictures;
    for (const Creature& c : creatures()) {
        const auto path = eng::assetPath("games/turtle/art/" + artName(c.name) + ".svg");
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_TRUE(pictures.insert(readFile(path)).second) << c.name << " looks like another creature";
    }
    EXPECT_EQ(artName("Red-eared Slider"), "red_eared_slider");
}

TEST(TurtCreatures, TheTemplatesFollowTheListAndCrawlSlowlyEnough) {
    TurtApp app;
    ASSERT_TRUE(app.load("TurtLevel1"));
    auto& arr = app.controller()->tortoiseArr;
    ASSERT_EQ(arr.size(), creatures().size());
    for (size_t i = 0; i < arr.size(); ++i) {
        const Creature& c = creatures()[i];
        EXPECT_EQ(arr[i]->name(), c.name);
        auto* script = arr[i]->get<CharacterScript>();
        ASSERT_TRUE(script);
        EXPECT_FALSE(script->isBox);
        ASSERT_EQ(script->wrongOptions.size(), c.wrongNames.size());
        for (size_t k = 0; k < c.wrongNames.size(); ++k)
            EXPECT_EQ(script->wrongOptions[k]->name(), c.wrongNames[k]);
        EXPECT_EQ(arr[i]->get<eng::Sprite>()->picture, "games/turtle/art/" + artName(c.name) + ".svg");
        // From where it comes in to where its trigger meets the lane's end, even after all four speed-ups,
        // the names are back in view (5 s after it comes, as the zoom returns) for over 6 s.
        const float reach = (layout::kCreatureArea.x + layout::kLaneEndSize.x) / 2;
        const float lane =
            arr[i]->position().x - app.engine().find("BorderNotAnswered")->position().x - reach;
        EXPECT_GT(lane / (script->speed + 1.2f) - 5, 6.0f) << c.name;
        EXPECT_GT(lane / script->speed, 20.0f) << c.name;
    }
}

}  // namespace
}  // namespace turtle::test
