// Every picture, sound and video that a scene of the build list names is a file of the tree: one check over
// every game, so a game added to the catalogue is covered without a line of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "app/catalogue.h"
#include "platform/core/assets.h"
#include "platform/core/class_info.h"
#include "platform/core/engine.h"
#include "platform/render/sprite.h"
#include "platform/render/world_quad.h"
#include "platform/ui/image.h"
#include "platform/video/video_player.h"
#include "tests/harness/harness.h"

namespace {

struct Named {
    std::set<std::string> files;    // pictures and videos, relative to the asset root
    std::set<std::string> missing;  // clips whose file was not found, by name
};

void gather(const eng::Node& n, Named& named) {
    if (auto* image = n.get<eng::ui::Image>(); image && !image->picture.empty())
        named.files.insert(image->picture);
    if (auto* sprite = n.get<eng::Sprite>(); sprite && !sprite->picture.empty())
        named.files.insert(sprite->picture);
    if (auto* quad = n.get<eng::WorldQuad>(); quad && !quad->picture.empty())
        named.files.insert(quad->picture);
    if (auto* video = n.get<eng::VideoPlayer>()) {
        for (const std::string* f : {&video->clip, &video->poster})
            if (!f->empty()) named.files.insert(*f);
    }
    // Clips, wherever a component keeps them: a source's clip, a sound manager's fields and lists.
    for (const auto& c : n.components()) {
        c->classInfo().forEachField([&](const eng::FieldInfo& f) {
            if (f.kind != eng::FieldKind::Clip && f.kind != eng::FieldKind::ClipList) return;
            for (size_t i = 0; i < f.count(*c); ++i)
                if (eng::Clip clip = f.clip(*c, i); clip && !clip.valid()) named.missing.insert(clip.name());
        });
    }
    for (const auto& child : n.children()) gather(*child, named);
}

TEST(NamedFiles, EveryPictureSoundAndVideoOfEveryScenePlayedIsThere) {
    eng::SceneCatalogue catalogue;
    app::buildCatalogue(catalogue, app::games());
    const std::vector<std::string> scenes = catalogue.buildList();
    eng::test::TestApp app;
    ASSERT_GT(scenes.size(), 2u);
    size_t files = 0;
    for (const std::string& scene : scenes) {
        ASSERT_TRUE(app.load(scene)) << scene;
        Named named;
        for (const auto& root : app.engine().roots()) gather(*root, named);
        for (const auto& t : app.engine().templates()) gather(*t, named);
        for (const std::string& f : named.files)
            EXPECT_TRUE(std::filesystem::is_regular_file(eng::assetPath(f))) << scene << ": " << f;
        EXPECT_TRUE(named.missing.empty()) << scene << ": no file for clip " << *named.missing.begin();
        EXPECT_FALSE(named.files.empty()) << scene << " shows no picture at all";
        files += named.files.size();
    }
    EXPECT_GT(files, scenes.size() * 3);
}

}  // namespace
