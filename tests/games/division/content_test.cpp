// What the division game shows and plays is all there: every picture its scenes and templates name, every
// clip, the three views of a sheep, and the menu's video within its budget.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "games/division/upright.h"
#include "platform/audio/audio_source.h"
#include "platform/core/assets.h"
#include "platform/render/sprite.h"
#include "platform/render/world_quad.h"
#include "platform/ui/image.h"
#include "tests/games/division/division_app.h"

namespace division::test {
namespace {

// Walks a node and everything beneath it, adding the pictures and clips its components name to the
// caller's sets, so names shared by nodes, templates or scenes are checked once. An image may have
// no picture, being then a plain box, and is skipped; an empty name on a sprite or world quad is
// kept so that the test below reports it.
void gather(const eng::Node& n, std::set<std::string>& pictures, std::set<std::string>& clips) {
    for (auto& c : n.components()) {
        if (auto* s = dynamic_cast<const eng::Sprite*>(c.get())) pictures.insert(s->picture);
        if (auto* q = dynamic_cast<const eng::WorldQuad*>(c.get())) pictures.insert(q->picture);
        if (auto* i = dynamic_cast<const eng::ui::Image*>(c.get()); i && !i->picture.empty())
            pictures.insert(i->picture);
        if (auto* a = dynamic_cast<const eng::AudioSource*>(c.get())) {
            EXPECT_TRUE(a->clip().valid()) << n.name();
            clips.insert(a->clip().name());
        }
        // An empty front skips all three views. Otherwise the set has three members only if the
        // views all differ, so a picture used twice fails here.
        if (auto* u = dynamic_cast<const Upright*>(c.get()); u && !u->front.empty()) {
            pictures.insert(u->front);
            pictures.insert(u->back);
            pictures.insert(u->side);
            EXPECT_EQ((std::set<std::string>{u->front, u->back, u->side}).size(), 3u);
        }
    }
    for (auto& ch : n.children()) gather(*ch, pictures, clips);
}

TEST(DivisionContent, EveryPictureAndClipOfTheScenesIsThere) {
    std::set<std::string> pictures, clips;
    DivisionApp app;
    for (const char* scene : {"SheepMainMenu", "SheepGameScene"}) {
        ASSERT_TRUE(app.load(scene));
        for (auto& r : app.engine().roots()) gather(*r, pictures, clips);
        // Templates are walked as well, since what they name may not appear in any node of the
        // freshly loaded scene.
        for (auto& t : app.engine().templates()) gather(*t, pictures, clips);
    }
    for (const std::string& p : pictures) {
        EXPECT_FALSE(p.empty());
        EXPECT_TRUE(std::filesystem::is_regular_file(eng::assetPath(p))) << p;
    }
    // The sets must match exactly: a clip that is no longer used fails just as a new one does.
    EXPECT_EQ(clips, (std::set<std::string>{"bleat", "farmyard", "music", "time_up", "welcome"}));
    const auto video = eng::assetPath("games/division/video/menu.webm");
    // This has to stop the test, because file_size throws when the file does not exist.
    ASSERT_TRUE(std::filesystem::is_regular_file(video));
    // The budget is 1,048,576 bytes, inclusive.
    EXPECT_LE(std::filesystem::file_size(video), size_t(1) << 20);
}

}  // namespace
}  // namespace division::test
