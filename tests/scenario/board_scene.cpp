/*
 * Builds two scenes in code and implements the script that their buttons drive. boardCatalogue
 * registers each builder under the name that loads it; buildBoard then creates the nodes and binds
 * buttons to Board operations by the names given in Board::describe. Such an operation changes the
 * score, the sounds, the log or the scene, and tests read these effects back. The tests rely on
 * the node names, places, tags and creation order set here.
 */
#include "tests/scenario/board_scene.h"

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/camera.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace eng::test {

namespace {

// A world object that follows the pointer while it is dragged.
class Dragger : public Script<Dragger> {
public:
    // Sets the position from the pointer instead of adding the movement, so a drag ends with the
    // node's own position under the pointer wherever it was grabbed. Without a main camera the
    // node stays put.
    void onPointerDragged(const PointerEvent& ev) override {
        if (Camera* cam = mainCamera(engine())) node().setPosition(cam->screenToWorld(Vec3(ev.position, 10)));
    }
    static void describe(Describe<Dragger>& d) { d.name("Dragger"); }
};

void buildBoard(Engine& e) {
    // A static outlives the scene, so loading the board again would otherwise carry on the old
    // count.
    Board::plays = 0;
    makeMainCamera(e, 5);
    Node* canvas = ui::makeCanvas(e, "Canvas");
    auto* board = canvas->add<Board>();
    auto* sound = canvas->add<AudioSource>();
    board->tune = loadClip(e, "app/sounds", "click");
    board->tunes = {loadClip(e, "app/sounds", "hub_music"), board->tune};
    sound->setClip(board->tunes[0]);

    board->title = ui::makeLabel(e, canvas, "Title", ui::at(0, 400, 800, 100), "Hello there");
    ui::makeButton(e, canvas, "Play", ui::at(0, 200, 300, 120), "", "Play")->onClickCall(*board, "Play");
    ui::makeButton(e, canvas, "Pick1", ui::at(-300, 0, 200, 120), "", "One")->onClickCall(*board, "Pick", 1);
    ui::makeButton(e, canvas, "Pick2", ui::at(300, 0, 200, 120), "", "Two")->onClickCall(*board, "Pick", 2);
    // Half of the 1920 wide view is 960 and this button's left edge lies 1200 - 50 = 1150 from the
    // centre, so it is active yet cannot be tapped.
    ui::makeButton(e, canvas, "Offscreen", ui::at(1200, 0, 100, 100), "")->onClickCall(*board, "Play");
    ui::makeButton(e, canvas, "Leave", ui::at(-800, 400, 150, 100), "")->onClickCall(*board, "Go");
    ui::Image* bar = ui::makeImage(e, canvas, "Bar", ui::at(0, -200, 600, 40), "");
    bar->fillMethod = ui::FillMethod::Horizontal;
    bar->fillAmount = 0.25f;
    bar->raycastTarget = false;
    Node* panel = ui::makeRect(e, canvas, "Panel", ui::at(600, -400, 300, 100));
    Node* inner = ui::makeRect(e, panel, "Inner", ui::fill());
    ui::makeLabel(e, inner, "Score", ui::fill(), "0 points");
    ui::makeLabel(e, canvas, "Note", ui::at(-600, -400, 300, 100), "one\ntwo");

    Node* ball = e.createNode("Ball");
    ball->setPosition({-4, -3, 0});
    ball->add<BoxCollider2D>(Vec2{1, 1});
    ball->add<Dragger>();
    Node* goal = e.createNode("Goal");
    goal->setPosition({4, -3, 0});
    board->target = ball;
    for (int i = 0; i < 2; ++i) {
        Node* crate = e.createNode("Crate");
        crate->setTag("Box");
        crate->setPosition({-1.0f + 2.0f * float(i), 2, 0});
        e.createNode("Lid", crate);
        // Filled in creation order, so items[0] is also the first Crate found by name.
        board->items.emplace_back(crate);
    }
    Node* hidden = e.createNode("Hidden");
    hidden->setTag("Box");
    hidden->setActive(false);
    // A second Board with its own score and no references set, so queries can tell index 1 from
    // index 0 and meet an empty target.
    e.createNode("Second")->add<Board>()->score = 7;
}

void buildSecond(Engine& e) {
    makeMainCamera(e, 5);
    e.createNode("Welcome");
}

}  // namespace

int Board::plays = 0;

void Board::Play() {
    ++score;
    ++plays;
    if (auto* source = node().get<AudioSource>()) source->playOneShot(tune);
    log("played " + std::to_string(score));
    // In a scene without a Score node the press is still counted and logged.
    if (auto* label = engine().find("Score"))
        label->get<ui::Label>()->text = std::to_string(score) + " points";
}

void Board::Pick(int n) { score = n * 10; }

void Board::Draw() { score = random().range(0, 5); }

void Board::Quit() { device().quit(); }

void Board::Web() { device().openUrl(engine().settings().website); }

void Board::Go() { scenes().load("Second"); }

SceneCatalogue boardCatalogue() {
    SceneCatalogue c;
    c.add("Board", buildBoard);
    c.add("Second", buildSecond);
    c.setBuildList({"Board", "Second"});
    return c;
}

}  // namespace eng::test
