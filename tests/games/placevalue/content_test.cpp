// The game's content as a child meets it: pictures that tell the places apart, buttons that say
// what they add, lessons that give each place its worth, flights that stay in sight, and its sounds.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "games/placevalue/jar_places.h"
#include "games/placevalue/scenes/assets.h"
#include "games/placevalue/scenes/layout.h"
#include "platform/audio/audio.h"
#include "platform/core/assets.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"
#include "tests/games/placevalue/pv_app.h"

namespace placevalue::test {
namespace {

// Every node of the scene (active or not), depth first.
template <class F>
void eachNode(eng::Node* n, F&& f) {
    // The node is handed to f before its children, so f sees a parent first. The child count is
    // read again on each turn of the loop.
    f(n);
    for (size_t i = 0; i < n->childCount(); ++i) eachNode(n->child(i), f);
}

// The same f is passed on as an lvalue to the tree under each root, so counters and lists that a
// lambda captures by reference build up over the whole scene.
template <class F>
void eachSceneNode(eng::Engine& e, F&& f) {
    for (auto& root : e.roots()) eachNode(root.get(), f);
}

// Reads all 27 shelf jars through jar(place, k), with k from 1 to 9, and collects pictures and
// positions in sets. Duplicates collapse in a set, so its size proves how many are different.
TEST(PvContent, TheShelfShowsNineJarsOfEachPlaceEachInItsOwnSpot) {
    PvApp app;
    ASSERT_TRUE(app.load("PV2Game"));
    GameController* gc = app.gc();
    std::set<std::string> pictures;
    std::set<std::pair<int, int>> spots;
    for (char place : {'O', 'T', 'H'}) {
        std::string picture;
        for (int k = 1; k <= 9; ++k) {
            eng::Node* jar = gc->jar(place, k);
            ASSERT_NE(jar, nullptr) << place << k;
            const std::string p = jar->get<eng::ui::Image>()->picture;
            // The first jar of a column sets the picture that the other eight are compared with.
            if (k == 1) picture = p;
            EXPECT_EQ(p, picture) << "one picture for a place";
            eng::ui::Bounds r = jar->get<eng::ui::Rect>()->screenRect();
            // Centres are cut to whole pixels, so two jars count as separate spots only if their
            // whole-pixel positions differ in x or y. Three places of nine jars must give 27
            // entries; two jars drawn on top of each other would give 26.
            spots.insert({int(r.centre().x), int(r.centre().y)});
        }
        pictures.insert(picture);
    }
    EXPECT_EQ(pictures.size(), 3u) << "ones, tens and hundreds look different";
    EXPECT_EQ(spots.size(), 27u);
    // Hundreds, tens and ones stand left to right, as the digits of a number do.
    auto x = [&](char place) { return gc->jar(place, 1)->get<eng::ui::Rect>()->screenRect().centre().x; };
    // The first jar stands for its column here. Hundreds left of tens and tens left of ones
    // together fix the order of all three.
    EXPECT_LT(x('H'), x('T'));
    EXPECT_LT(x('T'), x('O'));
}

// A question has to be open first, since the button canvas is hidden until the bear's walk ends.
// The target 500 plays no part in the labels.
TEST(PvContent, EachAddButtonSaysWhatItAdds) {
    PvApp app;
    ASSERT_TRUE(app.openQuestion(500));
    EXPECT_EQ(app.text("button:GameController.once"), "+1");
    EXPECT_EQ(app.text("button:GameController.tens"), "+10");
    EXPECT_EQ(app.text("button:GameController.hundreds"), "+100");
    EXPECT_EQ(app.text("button:GameController.Submit"), "Check");
    // Each button stands under its place's shelf column and its count.
    for (auto [op, plate] :
         {std::pair{"once", "OnesPlate"}, {"tens", "TensPlate"}, {"hundreds", "HundredsPlate"}}) {
        // Both centres are taken in screen coordinates, so the comparison holds even if button and
        // plate have different parents.
        float bx = app.node(std::string("button:GameController.") + op)
                       ->get<eng::ui::Rect>()
                       ->screenRect()
                       .centre()
                       .x;
        float px = app.node(plate)->get<eng::ui::Rect>()->screenRect().centre().x;
        // One pixel of difference is allowed for rounding in the layout.
        EXPECT_NEAR(bx, px, 1) << op;
    }
}

TEST(PvContent, EachLessonShowsItsPlacesJarAndWorth) {
    PvApp app;
    ASSERT_TRUE(app.load("PV2HowToPlay"));
    PlayController* pc = app.tutorial();
    eng::Node* panels[] = {pc->Panel1, pc->Panel2, pc->Panel3};
    const char* worths[] = {"1.", "10.", "100."};
    const std::string jars[] = {"jar_one.svg", "jar_ten.svg", "jar_hundred.svg"};
    for (int i = 0; i < 3; ++i) {
        const std::string worth = panels[i]->findChild("Worth")->get<eng::ui::Label>()->text;
        EXPECT_TRUE(worth.ends_with(std::string(" ") + worths[i])) << worth;
        EXPECT_TRUE(panels[i]->findChild("Jar")->get<eng::ui::Image>()->picture.ends_with(jars[i]));

        // The words stay inside the card's dashed edge (60 px in) and clear of the jar.
        panels[i]->setActive(true);
        const eng::ui::Bounds card = panels[i]->get<eng::ui::Rect>()->screenRect();
        const eng::ui::Bounds jar = panels[i]->findChild("Jar")->get<eng::ui::Rect>()->screenRect();
        for (const char* words : {"Title", "Worth", "Rule"}) {
            const eng::ui::Bounds r = panels[i]->findChild(words)->get<eng::ui::Rect>()->screenRect();
            EXPECT_GE(r.min.x, card.min.x + 60) << i << " " << words;
            EXPECT_LE(r.max.x, card.max.x - 60) << i << " " << words;
            if (std::string(words) != "Title") {
                EXPECT_GT(r.min.x, jar.max.x) << i << " " << words;
            }
        }
        // A count plate under the card is hidden whole, not left sticking out at its side (the tutorial
        // brings the plates in later, with their jars; the play scene's stand there all along).
        for (eng::ui::Label* count : {pc->Scoretxt3.get(), pc->Scoretxt2.get(), pc->Scoretxt1.get()}) {
            eng::Node* plate = count->node().parent();
            plate->setActive(true);
            const eng::ui::Bounds p = plate->get<eng::ui::Rect>()->screenRect();
            const bool apart = p.max.x <= card.min.x || p.min.x >= card.max.x || p.max.y <= card.min.y ||
                               p.min.y >= card.max.y;
            const bool under = p.min.x >= card.min.x && p.max.x <= card.max.x && p.min.y >= card.min.y &&
                               p.max.y <= card.max.y;
            EXPECT_TRUE(apart || under) << i << " " << plate->name();
        }
        panels[i]->setActive(false);
    }
}

// The bear comes in from beyond the left edge, stepping, and stands beside the pot once "bearmove" ends;
// the same in the tutorial.
TEST(PvContent, TheBearWalksInAndStandsBesideThePot) {
    // Follows the bear through three stages: beyond the edge at the start, moving right at each
    // sample, then still at its place with the standing picture.
    for (const char* scene : {"PV2Game", "PV2HowToPlay"}) {
        PvApp app;
        // The play scene draws its target when the walk ends, which falls inside the waits below,
        // so the value is set up before loading.
        app.engine().random().rig({500});
        ASSERT_TRUE(app.load(scene));
        eng::Node* bear = app.node("Bear");
        ASSERT_NE(bear, nullptr) << scene;
        auto picture = [&] { return bear->get<eng::Sprite>()->picture; };
        eng::Camera* camera = eng::mainCamera(app.engine());
        // The view size times 16/9 is half the width of a 16:9 view, so the left edge of a camera
        // centred on x = 0 is its negative. Multiplying first matters: 16 / 9 alone is integer
        // division and gives 1.
        const float edge = -camera->viewSize * 16 / 9;
        EXPECT_LT(bear->position().x, edge) << scene << ": coming in from beyond the left edge";
        std::set<std::string> looks;
        float x = bear->position().x;
        // Seven samples, 0.25 s apart, end at 1.75 s, still inside the 2 s walk. Each must be
        // further right than the one before, so a pause or a step back fails.
        for (int k = 0; k < 7; ++k) {
            app.wait(0.25);
            EXPECT_GT(bear->position().x, x) << scene << " at " << 0.25 * (k + 1);
            x = bear->position().x;
            looks.insert(picture());
        }
        // The set keeps one entry for each different picture seen at the samples, and the standing
        // picture must not be among them.
        EXPECT_EQ(looks.size(), 2u) << scene << ": two steps while walking";
        EXPECT_FALSE(looks.contains(kArt + "bear.svg")) << scene;
        // This brings the clock to 2.15 s, just past the end of the walk at 2 s.
        app.wait(0.4);
        // The second look comes 3 s after the first, so a bear that drifts on or starts stepping
        // again is caught.
        for (int k = 0; k < 2; ++k) {
            EXPECT_NEAR(bear->position().x, layout::kBearAt.x, 0.01f) << scene;
            EXPECT_NEAR(bear->position().y, layout::kBearAt.y, 0.01f) << scene;
            EXPECT_EQ(picture(), kArt + "bear.svg") << scene << ": standing";
            app.wait(3);
        }
    }
}

// Gathers the bounds of the shown UI first, then taps one jar of each place and follows all three
// frame by frame. A jar fails if its position falls inside any gathered bounds.
TEST(PvContent, AFlyingJarStaysInSightAndEndsInThePot) {
    PvApp app;
    ASSERT_TRUE(app.openQuestion(111));
    eng::Camera* camera = eng::mainCamera(app.engine());
    // Nothing of the screen's UI may hide a jar on its way: sample its flight and test it against every
    // shown UI element that is not the whole screen.
    std::vector<eng::ui::Bounds> cover;
    // The list is taken before the taps, so the shelf jars that are about to leave still count as
    // cover. Hidden nodes are passed over, and so are those with neither a picture nor a label.
    eachSceneNode(app.engine(), [&](eng::Node* n) {
        auto* rect = n->get<eng::ui::Rect>();
        if (!rect || !n->activeInScene()) return;
        if (!n->get<eng::ui::Image>() && !n->get<eng::ui::Label>()) return;
        eng::ui::Bounds b = rect->screenRect();
        // Anything 1900 px or wider is taken to be a layer over the whole screen; kept in the
        // list, it would contain nearly every point of a flight.
        if (b.width() >= 1900) return;
        if (n->name() == "Total") return;  // written on the pot itself, below its mouth
        cover.push_back(b);
    });
    // With an empty list every flight would pass, so the test insists on a well-filled one first.
    ASSERT_GT(cover.size(), 20u);
    app.build(1, 1, 1);
    for (int f = 0; f < 60; ++f) {
        for (const char* name : {"OneJar (copy)", "TenJar (copy)", "HundredJar (copy)"}) {
            eng::Node* copy = app.node(name);
            // A jar removes itself after its flight. A missing copy is accepted only after frame
            // 50, so one that vanishes early cannot slip through unchecked.
            if (!copy) {
                EXPECT_GT(f, 50) << name << " went before its second was up";
                continue;
            }
            // The flight is read from the child "Jar" of the copy and turned from world into
            // screen coordinates, the space in which the UI bounds are given.
            eng::Vec3 p = camera->worldToScreen(copy->findChild("Jar")->position());
            for (const auto& b : cover)
                EXPECT_FALSE(b.contains({p.x, p.y})) << name << " hidden at frame " << f;
        }
        app.frames(1);
        // The frame above has already run, so the loop has advanced 51 frames here and the ones
        // jar must have reached the mouth of the pot.
        if (f == 50) {
            eng::Vec3 end = app.node("OneJar (copy)")->findChild("Jar")->position();
            EXPECT_NEAR(end.x, layout::kPotMouth.x, 0.05);
            EXPECT_NEAR(end.y, layout::kPotMouth.y, 0.05);
        }
    }
}

// Loads each clip by its bare name and checks its length, then plays a right answer to hear two
// effects at once.
TEST(PvContent, TheThreeSoundsAreResourcesOfTheirNames) {
    PvApp app;
    ASSERT_TRUE(app.openQuestion(100));
    struct Sound {
        const char* name;
        double longest;  // what fits: a drop per tap, the rest inside the 2 s outcome
    };
    // The lower bound of 0.1 s rules out an empty clip; the upper one keeps a sound from running
    // on past the event it belongs to.
    for (Sound s : {Sound{"drop", 0.4}, Sound{"wrong", 2.0}, Sound{"applause", 2.0}}) {
        eng::Clip clip = eng::loadClip(app.engine(), "games/placevalue/sounds", s.name);
        ASSERT_TRUE(clip.valid()) << s.name;
        EXPECT_EQ(clip.name(), s.name);
        EXPECT_GT(clip.length(), 0.1);
        EXPECT_LE(clip.length(), s.longest) << s.name;
    }
    // One tap on the hundreds makes 100, the target, and the submit follows without a wait. The
    // drop is therefore still sounding when the applause begins, which shows that effects do not
    // cut each other off.
    app.build(1, 0, 0);
    app.submit();
    EXPECT_TRUE(app.playing("applause"));
    EXPECT_TRUE(app.playing("drop")) << "played over, not instead";
}

// A new app for each scene means the music heard was started by that scene and not carried over
// from the one before.
TEST(PvContent, EachSceneLoopsTheGamesMusic) {
    for (const char* scene : {"PV2Home", "PV2HowToPlay", "PV2Game"}) {
        PvApp app;
        ASSERT_TRUE(app.load(scene));
        EXPECT_TRUE(app.playing("music")) << scene;
        EXPECT_FALSE(app.playing("hub_music")) << scene;
    }
    PvApp app;
    ASSERT_TRUE(app.openQuestion(100));
    app.build(1, 0, 0);
    app.submit();
    // The 20 s take in the applause, the next question at 2 s and about 18 s of its 35 s timer, so
    // no run-out disturbs the check.
    app.wait(20);
    EXPECT_TRUE(app.playing("music")) << "it loops under the effects";
}

}  // namespace
}  // namespace placevalue::test
