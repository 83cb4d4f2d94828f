#include "app/hub/hub_scenes.h"

#include <utility>

#include "app/hub/back_to_home.h"
#include "app/hub/do_not_destroy.h"
#include "app/hub/menu.h"
#include "app/hub/website_redirect.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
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
namespace ui = eng::ui;

constexpr Color kNavy = Color::rgb(0x1E2A4A);
constexpr Color kWhite = Color::rgb(0xFFFFFF);

// The node tagged "Music": the keep-alive rule comes first, so a newcomer that removes itself never starts
// its own copy of the tune.
void addMusic(Engine& e) {
    Node* music = e.createNode("Music");
    music->setTag("Music");
    music->add<DoNotDestroy>();
    auto* source = music->add<eng::AudioSource>();
    source->setClip(eng::loadClip(e, "app/sounds", "hub_music"));
    source->setLoop(true);
    source->setVolume(0.6f);
    source->setPlayOnAwake(true);
}

ui::Label* title(Engine& e, Node* canvas, std::string text, float scale = 1) {
    ui::makeImage(e, canvas, "TitleBanner", ui::anchoredAt({0.5f, 1}, {0, -40 * scale}, Vec2{1000, 240} * scale),
                  "app/art/title_banner.svg")
        ->raycastTarget = false;
    ui::Label* label =
        ui::makeLabel(e, canvas, "Title", ui::anchoredAt({0.5f, 1}, {0, -70 * scale}, Vec2{900, 140} * scale),
                      std::move(text), 92 * scale, kWhite);
    label->bold = true;
    return label;
}

// A round button with a white icon on it.
ui::Button* iconButton(Engine& e, Node* parent, std::string name, const ui::Place& place, const char* icon) {
    ui::Button* b = ui::makeButton(e, parent, std::move(name), place, "app/art/button_round.svg");
    ui::makeImage(e, &b->node(), "Icon", ui::fill(place.size.x * 0.22f), icon)->raycastTarget = false;
    return b;
}

ui::Button* textButton(Engine& e, Node* parent, std::string name, const ui::Place& place, std::string text) {
    ui::Button* b = ui::makeButton(e, parent, std::move(name), place, "app/art/button_panel.svg", std::move(text));
    if (auto* label = b->node().findChild("Text")->get<ui::Label>()) {
        label->fontSize = 64;
        label->bold = true;
        label->color = kNavy;
    }
    return b;
}

void buildHome(Engine& e) {
    addMusic(e);
    Node* canvas = ui::makeCanvas(e, "Canvas");
    auto* menu = canvas->add<Menu>();
    ui::makeImage(e, canvas, "Background", ui::fill(), "app/art/home_background.svg")->raycastTarget = false;
    title(e, canvas, "Maths Games");

    ui::makeButton(e, canvas, "PlayButton", ui::at(0, -40, 360, 360), "app/art/button_play.svg")
        ->onClickCall(*menu, "Play");
    ui::makeLabel(e, canvas, "PlayText", ui::at(0, -290, 600, 110), "Play", 84, kNavy)->bold = true;

    iconButton(e, canvas, "QuitButton", ui::anchoredAt({1, 1}, {-40, -40}, {150, 150}), "app/art/icon_quit.svg")
        ->onClickCall(*menu, "Close");
    Node* web = &iconButton(e, canvas, "WebsiteButton", ui::anchoredAt({1, 0}, {-40, 40}, {150, 150}),
                            "app/art/icon_web.svg")
                     ->node();
    web->get<ui::Button>()->onClickCall(*web->add<WebsiteRedirectScript>(), "RedirecttoWebsite");

    // The quit confirmation: a dimmed screen that takes every press, with the question and two answers.
    ui::Image* dim = ui::makeImage(e, canvas, "ClosePanel", ui::fill(), "", Color{0, 0, 0, 0.55f});
    Node* panel = &dim->node();
    ui::makeImage(e, panel, "Panel", ui::at(0, 0, 900, 560), "app/art/panel.svg");
    ui::makeLabel(e, panel, "Question", ui::at(0, 110, 760, 160), "Do you want to stop playing?", 64, kNavy)
        ->bold = true;
    textButton(e, panel, "YesButton", ui::at(-200, -120, 340, 130), "Yes")->onClickCall(*menu, "yes");
    textButton(e, panel, "NoButton", ui::at(200, -120, 340, 130), "No")->onClickCall(*menu, "no");
    menu->closePanel = panel;
}

void buildTopics(Engine& e, const std::vector<Topic>& topics) {
    addMusic(e);
    Node* canvas = ui::makeCanvas(e, "Canvas");
    auto* menu = canvas->add<Menu>();
    ui::makeImage(e, canvas, "Background", ui::fill(), "app/art/topics_background.svg")->raycastTarget = false;
    title(e, canvas, "Pick a game!", 0.8f);

    // Two rows of four cards, each a big button with the game's picture and name.
    constexpr float kCardW = 400, kCardH = 320, kGapX = 40, kGapY = 50;
    for (size_t i = 0; i < topics.size(); ++i) {
        const Topic& t = topics[i];
        float col = float(i % 4), row = float(i / 4);
        float x = (col - 1.5f) * (kCardW + kGapX);
        float y = -75 - (row - 0.5f) * (kCardH + kGapY);
        ui::Button* card =
            ui::makeButton(e, canvas, t.title + "Button", ui::at(x, y, kCardW, kCardH), "app/art/panel.svg");
        card->onClickCall(*menu, "LoadLvlMenu", t.opens);
        Node* cardNode = &card->node();
        ui::makeImage(e, cardNode, "Picture", ui::at(0, 32, 280, 210), t.picture)->raycastTarget = false;
        ui::Label* name = ui::makeLabel(e, cardNode, "Name", ui::at(0, -108, 360, 56), t.title, 40, kNavy);
        name->bold = true;
    }

    Node* back = &iconButton(e, canvas, "BackButton", ui::anchoredAt({0, 1}, {40, -40}, {150, 150}),
                             "app/art/icon_back.svg")
                      ->node();
    back->get<ui::Button>()->onClickCall(*back->add<BackToHome>(), "Back");
    Node* web = &iconButton(e, canvas, "WebsiteButton", ui::anchoredAt({1, 1}, {-40, -40}, {150, 150}),
                            "app/art/icon_web.svg")
                     ->node();
    web->get<ui::Button>()->onClickCall(*web->add<WebsiteRedirectScript2>(), "RedirecttoWebsite");
}

}  // namespace

void registerScenes(eng::SceneCatalogue& catalogue, std::vector<Topic> topics) {
    catalogue.add("HomeScreen", buildHome);
    catalogue.add("TopicsScreen", [topics = std::move(topics)](Engine& e) { buildTopics(e, topics); });
}

}  // namespace hub
