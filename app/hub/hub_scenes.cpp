#include "app/hub/hub_scenes.h"

#include "app/hub/do_not_destroy.h"
#include "app/hub/menu.h"
#include "app/hub/website_redirect.h"
#include "platform/core/engine.h"

namespace hub {

namespace {

void buildHome(eng::Engine& e) {
    eng::Node* music = e.createNode("Music");
    music->setTag("Music");
    music->add<DoNotDestroy>();
    eng::Node* menuNode = e.createNode("Menu");
    auto* menu = menuNode->add<Menu>();
    eng::Node* panel = e.createNode("ClosePanel");
    menu->closePanel = panel;
    e.createNode("Website")->add<WebsiteRedirectScript>();
}

void buildTopics(eng::Engine& e) {
    e.createNode("Menu")->add<Menu>();
    e.createNode("Website")->add<WebsiteRedirectScript2>();
}

}  // namespace

void registerScenes(eng::SceneCatalogue& catalogue) {
    catalogue.add("HomeScreen", buildHome);
    catalogue.add("TopicsScreen", buildTopics);
}

}  // namespace hub
