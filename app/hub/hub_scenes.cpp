#include "app/hub/hub_scenes.h"

#include <algorithm>
#include <map>
#include <utility>

#include "app/hub/back_to_home.h"
#include "app/hub/do_not_destroy.h"
#include "app/hub/grown_ups_corner.h"
#include "app/hub/hold_to_open.h"
#include "app/hub/hub_settings.h"
#include "app/hub/menu.h"
#include "app/hub/sample_month.h"
#include "app/hub/settings_menu.h"
#include "app/hub/website_redirect.h"
#include "platform/core/engine.h"
#include "platform/kit/music.h"
#include "platform/kit/panels.h"
#include "platform/kit/parts.h"
#include "platform/progress/play_record.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace hub {

namespace {

using eng::Color;
using eng::Engine;
using eng::Node;
using eng::Vec2;
namespace kit = eng::kit;
namespace ui = eng::ui;

// The node tagged "Music": the keep-alive rule comes first, so a newcomer that removes itself never starts
// its own copy of the tune.
void addMusic(Engine& e) {
    Node* music = e.createNode("Music");
    music->setTag("Music");
    music->add<DoNotDestroy>();
    kit::playMusic(e, *music, {.folder = "app/sounds", .clip = "hub_music", .volume = 0.6f});
}

// `scale` shrinks offsets, boxes and text together, so the words stay on the banner: at 0.8 the
// banner is 800 x 192 and the text size 73.6.
ui::Label* title(Engine& e, Node* canvas, std::string text, float scale = 1) {
    kit::picture(e, canvas, "TitleBanner",
                 ui::anchoredAt({0.5f, 1}, {0, -40 * scale}, Vec2{1000, 240} * scale),
                 kit::art("title_banner"));
    return kit::label(e, canvas, "Title", ui::anchoredAt({0.5f, 1}, {0, -70 * scale}, Vec2{900, 140} * scale),
                      std::move(text), {.size = 92 * scale, .color = kit::kWhite});
}

// Small, in the bottom left corner, and it opens only when held for three seconds; its caption tells a
// grown-up how. A ring fills round it while it is held.
void grownUpsButton(Engine& e, Node* canvas) {
    Node* button = &ui::makeImage(e, canvas, "GrownUpsButton", ui::anchoredAt({0, 0}, {40, 70}, {110, 110}),
                                  kit::art("button_round"))
                        ->node();
    kit::picture(e, button, "Icon", ui::fill(24), "app/art/icon_grownups.svg");
    ui::Image* ring = kit::picture(e, button, "Ring", ui::fill(-14), "app/art/hold_ring.svg");
    ring->fillMethod = ui::FillMethod::Radial360;
    ring->fillOrigin = 2;
    ring->setFillAmount(0);
    auto* hold = button->add<HoldToOpen>();
    hold->scene = "GrownUpsCorner";
    hold->ring = ring;
    hold->ask = &buildSumToOpen(e, "GrownUpsCorner");
    kit::label(e, canvas, "GrownUpsCaption", ui::anchoredAt({0, 0}, {20, 20}, {320, 50}),
               "Grown-ups: hold 3 s", {.size = 30, .color = kit::kNavy});
}

void buildHome(Engine& e) {
    addMusic(e);
    Node* canvas = ui::makeCanvas(e, "Canvas");
    auto* menu = canvas->add<Menu>();
    kit::picture(e, canvas, "Background", ui::fill(), "app/art/home_background.svg");
    title(e, canvas, "Maths Games");

    kit::playButton(e, canvas, "PlayButton", ui::at(0, -40, 360, 360))->onClickCall(*menu, "Play");
    kit::label(e, canvas, "PlayText", ui::at(0, -290, 600, 110), "Play", {.size = 84});

    kit::roundButton(e, canvas, "QuitButton", ui::anchoredAt({1, 1}, {-40, -40}, {150, 150}),
                     {.icon = "quit", .call = {menu, "Close"}});
    Node* web = &kit::roundButton(e, canvas, "WebsiteButton", ui::anchoredAt({1, 0}, {-40, 40}, {150, 150}),
                                  {.icon = "web"})
                     ->node();
    web->get<ui::Button>()->onClickCall(*web->add<WebsiteRedirectScript>(), "RedirecttoWebsite");
    // How the child plays (touch, keyboard, switches) and the sound are set in the grown-ups' corner.
    grownUpsButton(e, canvas);

    // The quit confirmation: a dimmed screen that takes every press, with the question and two answers.
    kit::PanelParts quit = kit::panel(
        e, canvas, {.name = "ClosePanel", .shade = Color{0, 0, 0, 0.55f}, .card = ui::at(0, 0, 900, 560)});
    Node* panel = quit.root;
    kit::label(e, panel, "Question", ui::at(0, 110, 760, 160), "Do you want to stop playing?", {.size = 64});
    const kit::TextStyle answer{.size = 64};
    kit::textButton(e, panel, "YesButton", ui::at(-200, -120, 340, 130), "Yes", answer)
        ->onClickCall(*menu, "yes");
    kit::textButton(e, panel, "NoButton", ui::at(200, -120, 340, 130), "No", answer)
        ->onClickCall(*menu, "no");
    menu->closePanel = panel;
}

void buildTopics(Engine& e, const std::vector<Topic>& topics) {
    addMusic(e);
    Node* canvas = ui::makeCanvas(e, "Canvas");
    auto* menu = canvas->add<Menu>();
    kit::picture(e, canvas, "Background", ui::fill(), "app/art/topics_background.svg");
    title(e, canvas, "Pick a game!", 0.8f);

    // The cards, each a big button with the game's picture and name, in rows centred in the area under the
    // title: as many columns as let the cards be largest (eight make two rows of four at full size), and
    // smaller cards when they do not fit at full size.
    constexpr float kCardW = 400, kCardH = 320, kGapX = 40, kGapY = 50;
    constexpr float kAreaW = 4 * kCardW + 3 * kGapX, kAreaH = 2 * kCardH + kGapY, kAreaY = -75;
    const int count = int(topics.size());
    auto scaleFor = [&](int columns) {
        const int rows = (count + columns - 1) / columns;
        return std::min({1.0f, kAreaW / (columns * kCardW + (columns - 1) * kGapX),
                         kAreaH / (rows * kCardH + (rows - 1) * kGapY)});
    };
    int columns = 1;
    for (int c = 2; c <= count; ++c)
        if (scaleFor(c) > scaleFor(columns)) columns = c;
    const float scale = scaleFor(columns);
    const int rows = count ? (count + columns - 1) / columns : 0;
    const float stepX = (kCardW + kGapX) * scale, stepY = (kCardH + kGapY) * scale;
    for (int i = 0; i < count; ++i) {
        const Topic& t = topics[size_t(i)];
        const int row = i / columns, inRow = std::min(columns, count - row * columns);
        float x = (float(i % columns) - float(inRow - 1) / 2) * stepX;
        float y = kAreaY - (float(row) - float(rows - 1) / 2) * stepY;
        ui::Button* card =
            ui::makeButton(e, canvas, t.title + "Button", ui::at(x, y, kCardW, kCardH), kit::art("panel"));
        card->node().get<ui::Image>()->border = kit::plateBorder(kit::art("panel"));
        card->onClickCall(*menu, "LoadLvlMenu", t.opens);
        Node* cardNode = &card->node();
        if (scale < 1) cardNode->setLocalScale({scale, scale, 1});
        kit::picture(e, cardNode, "Picture", ui::at(0, 34, 248, 186), t.picture);
        kit::label(e, cardNode, "Name", ui::at(0, -80, 340, 48), t.title, {.size = 38});
    }

    Node* back = &kit::roundButton(e, canvas, "BackButton", ui::anchoredAt({0, 1}, {40, -40}, {150, 150}),
                                   {.icon = "back"})
                      ->node();
    back->get<ui::Button>()->onClickCall(*back->add<BackToHome>(), "Back");
    Node* web = &kit::roundButton(e, canvas, "WebsiteButton", ui::anchoredAt({1, 1}, {-40, -40}, {150, 150}),
                                  {.icon = "web"})
                     ->node();
    web->get<ui::Button>()->onClickCall(*web->add<WebsiteRedirectScript2>(), "RedirecttoWebsite");
}

// A row a setting: its name, the two buttons that step it and its value between them.
void buildSettings(Engine& e) {
    addMusic(e);
    Node* canvas = ui::makeCanvas(e, "Canvas");
    auto* menu = canvas->add<SettingsMenu>();
    kit::picture(e, canvas, "Background", ui::fill(), "app/art/topics_background.svg");
    title(e, canvas, "Settings", 0.8f);

    struct Row {
        const char* setting;
        const char* caption;
    };
    const Row rows[] = {{"mode", "Play with"},
                        {"pace", "Scan speed"},
                        {"time", "More time"},
                        {"switches", "Switches"},
                        {"sound", "Sound"}};
    kit::picture(e, canvas, "Plate", ui::at(0, -105, 1640, 790), kit::art("panel"));
    const kit::TextStyle caption{.size = 48}, value{.size = 46, .bold = false}, arrow{.size = 64};
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        const float y = 175 - float(i) * 125;
        const std::string name = r.setting;
        kit::label(e, canvas, name + "Caption", ui::at(-520, y, 480, 110), r.caption, caption);
        kit::textButton(e, canvas, name + "Previous", ui::at(-160, y, 130, 110), "<", arrow)
            ->onClickCall(*menu, "Previous", name);
        kit::label(e, canvas, name + "Value", ui::at(240, y, 620, 110), "", value);
        kit::textButton(e, canvas, name + "Next", ui::at(640, y, 130, 110), ">", arrow)
            ->onClickCall(*menu, "Next", name);
    }
    kit::roundButton(e, canvas, "BackButton", ui::anchoredAt({0, 1}, {40, -40}, {150, 150}),
                     {.icon = "back", .call = {menu, "Back"}});
}

}  // namespace

void registerScenes(eng::SceneCatalogue& catalogue, std::vector<Topic> topics) {
    catalogue.add("HomeScreen", buildHome);
    std::map<std::string, std::string> titles;
    std::vector<std::string> pictures;
    for (const Topic& t : topics) {
        titles[t.game] = t.title;
        pictures.push_back(t.picture);
    }
    catalogue.add("TopicsScreen", [topics = std::move(topics)](Engine& e) { buildTopics(e, topics); });
    catalogue.add("GrownUpsCorner",
                  [titles, pictures](Engine& e) { buildGrownUpsCorner(e, titles, pictures); });
    catalogue.add("SettingsScreen", buildSettings);
    // The stored settings reach every scene, whichever the app starts in; the sound only at the start, so a
    // game's own sound switch holds until the settings change it.
    catalogue.setBeforeLoad([](Engine& e, bool first) {
        applyFocusSettings(e);
        if (first) {
            applySound(e);
            e.system<eng::progress::PlayRecord>().sample = addSampleMonth;
        }
    });
}

}  // namespace hub
