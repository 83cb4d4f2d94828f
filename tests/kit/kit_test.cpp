// The kit's builders keep their promises about hits and visibility: decorative pictures let taps through,
// a shade takes every tap, and each panel starts shown or hidden as its kind says.

#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/kit/hud.h"
#include "platform/kit/panels.h"
#include "platform/kit/parts.h"
#include "platform/kit/sound_switch.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "tests/harness/harness.h"

namespace {

namespace kit = eng::kit;
namespace ui = eng::ui;

// A button that hides "Flag" when clicked, covered by a decorative picture, and the three panels.
void buildRoom(eng::Engine& e) {
    eng::Node* canvas = ui::makeCanvas(e, "Canvas");
    eng::Node* flag = ui::makeRect(e, canvas, "Flag", ui::at(600, 300, 10, 10));
    kit::roundButton(e, canvas, "Target", ui::at(0, 0, 300, 300), {.icon = "home"})
        ->onClickSetActive(*flag, false);
    kit::picture(e, canvas, "Cover", ui::at(0, 0, 300, 300), kit::art("panel"));
    kit::startPanel(e, canvas, {.name = "Start", .shade = std::nullopt, .card = ui::at(-600, 0, 300, 300)});
    kit::pausePanel(e, canvas, {.name = "Pause", .title = "Paused"});
    kit::gameOverPanel(e, canvas, {.name = "Over"});
    kit::gameOverPanel(e, canvas, {.name = "OverAtOnce", .appearAtOnce = true});
    kit::scoreBoard(e, canvas, ui::at(600, -300, 300, 100), {.text = "SCORE : 0"});
    kit::textButton(e, canvas, "Word", ui::at(-600, -300, 200, 90), "Go");
    // Out of the way of the taps above.
    kit::startPanel(
        e, canvas,
        {.name = "Own", .shade = std::nullopt, .picture = "art/own.svg", .card = ui::at(-800, 400, 50, 50)});
    kit::startPanel(e, canvas,
                    {.name = "OwnPlate",
                     .shade = std::nullopt,
                     .picture = "art/own.svg",
                     .border = {{9, 9, 9, 9}},
                     .card = ui::at(-700, 400, 50, 50)});
}

eng::SceneCatalogue room() {
    eng::SceneCatalogue c;
    c.add("Room", buildRoom);
    c.setBuildList({"Room"});
    return c;
}

TEST(Kit, PanelsStartAsTheirKindSaysAndTheShadeTakesEveryTap) {
    eng::test::TestApp app(room());
    ASSERT_TRUE(app.start());
    EXPECT_TRUE(app.active("Start"));
    EXPECT_FALSE(app.active("Pause"));
    eng::Node* canvas = app.engine().find("Canvas");
    eng::Node* pause = canvas->findChild("Pause");
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->findChild("Panel")->findChild("Title")->get<ui::Label>()->text, "Paused");

    eng::Node* over = canvas->findChild("Over");
    ASSERT_NE(over, nullptr);
    EXPECT_FALSE(over->activeSelf());
    EXPECT_EQ(over->localScale(), (eng::Vec3{0, 0, 0}));
    // For a game that ends at time scale 0, where nothing would grow it in.
    eng::Node* atOnce = canvas->findChild("OverAtOnce");
    ASSERT_NE(atOnce, nullptr);
    EXPECT_FALSE(atOnce->activeSelf());
    EXPECT_EQ(atOnce->localScale(), (eng::Vec3{1, 1, 1}));

    // A shadeless panel is its own card and takes the taps that land on it.
    EXPECT_NE(app.node("Start")->get<ui::Image>(), nullptr);
    EXPECT_TRUE(app.node("Start")->get<ui::Image>()->raycastTarget);

    pause->setActive(true);
    app.frames(1);
    app.tap("Cover");
    app.frames(1);
    EXPECT_TRUE(app.active("Flag")) << "the tap went through the shade";

    pause->setActive(false);
    app.frames(1);
    app.tap("Cover");
    app.frames(1);
    EXPECT_FALSE(app.active("Flag")) << "the decorative picture kept the tap from the button under it";
}

TEST(Kit, TheRoundButtonsGlyphAndTheScorePlateTakeNoHits) {
    eng::test::TestApp app(room());
    ASSERT_TRUE(app.start());
    EXPECT_FALSE(app.node("Target/Icon")->get<ui::Image>()->raycastTarget);
    EXPECT_FALSE(app.node("ScoreBoard")->get<ui::Image>()->raycastTarget);
    EXPECT_EQ(app.text("ScoreBoard/ScoreText"), "SCORE : 0");
}

TEST(Kit, TheSoundSwitchShowsTheButtonThatUndoesTheVolume) {
    eng::test::TestApp app(room());
    ASSERT_TRUE(app.start());
    eng::Engine& e = app.engine();
    eng::Node* turnOn = e.createNode("TurnOn");
    eng::Node* turnOff = e.createNode("TurnOff");
    auto& audio = e.system<eng::Audio>();

    struct Case {
        float volume;
        bool onShown, offShown;
    };
    // A volume between the two leaves the buttons as they were (both shown here).
    for (const Case c : {Case{1, false, true}, Case{0, true, false}, Case{0.5f, true, true}}) {
        turnOn->setActive(true);
        turnOff->setActive(true);
        audio.setMasterVolume(c.volume);
        kit::showSoundSwitch(e, turnOn, turnOff);
        EXPECT_EQ(turnOn->activeSelf(), c.onShown) << "volume " << c.volume;
        EXPECT_EQ(turnOff->activeSelf(), c.offShown) << "volume " << c.volume;
    }

    kit::switchSound(e, false, turnOn, turnOff);
    EXPECT_EQ(audio.masterVolume(), 0);
    EXPECT_TRUE(turnOn->activeSelf());
    EXPECT_FALSE(turnOff->activeSelf());
    kit::switchSound(e, true, turnOn, nullptr);
    EXPECT_EQ(audio.masterVolume(), 1);
    EXPECT_FALSE(turnOn->activeSelf());
}

}  // namespace

TEST(Kit, TheKitsPlatesAreDrawnInNinePartsAndOtherPicturesOnlyWhenAsked) {
    eng::test::TestApp app(room());
    ASSERT_TRUE(app.start());
    const ui::Border panel = kit::plateBorder(kit::art("panel")),
                     plate = kit::plateBorder(kit::art("button_panel"));
    EXPECT_TRUE(panel.any());
    EXPECT_TRUE(plate.any());
    EXPECT_FALSE(kit::plateBorder(kit::art("button_round")).any());
    auto border = [&](const char* path) {
        eng::Node* n = app.engine().find("Canvas");
        for (std::string_view rest = path; n && !rest.empty();) {
            const size_t slash = rest.find('/');
            n = n->findChild(std::string(rest.substr(0, slash)));
            rest = slash == std::string_view::npos ? "" : rest.substr(slash + 1);
        }
        const ui::Image* image = n ? n->get<ui::Image>() : nullptr;
        if (!image) ADD_FAILURE() << "no image at " << path;
        return image ? image->border : ui::Border{};
    };
    EXPECT_EQ(border("Start"), panel);
    EXPECT_EQ(border("Pause/Panel"), panel);
    EXPECT_EQ(border("Cover"), panel);  // a kit picture of a plate
    EXPECT_EQ(border("ScoreBoard"), plate);
    EXPECT_EQ(border("Word"), plate);
    EXPECT_FALSE(border("Target").any());
    EXPECT_FALSE(border("Own").any());  // a game's own picture has the border it is given
    EXPECT_EQ(border("OwnPlate"), (ui::Border{9, 9, 9, 9}));
}
