#pragma once
// A bare engine with an input router, a main camera and a screen canvas, driven frame by frame through the
// input queue, and a component that writes down every pointer event it hears.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/input/input_router.h"
#include "platform/render/camera.h"
#include "platform/ui/builders.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_system.h"

namespace uitest {

using eng::Vec2;

// Appends "<node>:<event>" to a shared journal; a hook can act inside a handler.
class Recorder : public eng::ComponentOf<Recorder> {
public:
    std::vector<std::string>* journal = nullptr;
    std::function<void(Recorder&, const std::string& event)> hook;

    static void describe(eng::Describe<Recorder>& d) { d.name("Recorder"); }

    void onPointerDown(const eng::PointerEvent&) override { note("down"); }
    void onPointerUp(const eng::PointerEvent&) override { note("up"); }
    void onBeginDrag(const eng::PointerEvent&) override { note("beginDrag"); }
    void onDrag(const eng::PointerEvent&) override { note("drag"); }
    void onEndDrag(const eng::PointerEvent&) override { note("endDrag"); }
    void onDrop(const eng::PointerEvent& ev) override {
        note("drop(" + (ev.dragged ? ev.dragged->name() : std::string("?")) + ")");
    }
    void onClick(const eng::PointerEvent&) override { note("click"); }
    void onPointerPressed(const eng::PointerEvent&) override { note("pressed"); }
    void onPointerDragged(const eng::PointerEvent&) override { note("dragged"); }
    void onPointerReleased(const eng::PointerEvent&) override { note("released"); }
    void onPointerReleasedOver(const eng::PointerEvent&) override { note("releasedOver"); }

private:
    void note(const std::string& event) {
        std::string name = node().name();
        if (journal) journal->push_back(name + ":" + event);
        if (hook) hook(*this, event);
    }
};

class UiFixture : public testing::Test {
protected:
    UiFixture() {
        engine.log().setEcho(false);
        engine.system<eng::InputRouter>();
        camera = eng::makeMainCamera(engine, 5);
        canvas = eng::ui::makeCanvas(engine, "Canvas");
    }

    void frame() { engine.frame(1.0 / 60); }
    void down(Vec2 p) {
        engine.inputQueue().pointerDown(p);
        frame();
    }
    void moveTo(Vec2 p) {
        engine.inputQueue().pointerMove(p);
        frame();
    }
    void up(Vec2 p) {
        engine.inputQueue().pointerUp(p);
        frame();
    }
    void tap(Vec2 p) {
        down(p);
        up(p);
    }
    // Press at `from`, move there in `steps` frames, release.
    void drag(Vec2 from, Vec2 to, int steps = 5) {
        down(from);
        for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (float(i) / float(steps)));
        up(to);
    }

    // An image that takes hits, centred at a screen point of the 1920x1080 view, with a recorder.
    Recorder* element(const std::string& name, Vec2 centre, Vec2 size = {200, 200},
                      eng::Node* parent = nullptr) {
        if (!parent) parent = canvas;
        Vec2 offset = centre - parent->get<eng::ui::Rect>()->screenRect().centre();
        eng::ui::Image* img =
            eng::ui::makeImage(engine, parent, name, eng::ui::at(offset.x, offset.y, size.x, size.y), "");
        return record(img->node());
    }
    Recorder* record(eng::Node& n) {
        auto* r = n.add<Recorder>();
        r->journal = &journal;
        return r;
    }
    eng::InputRouter& router() { return engine.system<eng::InputRouter>(); }

    eng::SceneCatalogue catalogue;
    eng::Engine engine{catalogue};
    eng::Camera* camera = nullptr;
    eng::Node* canvas = nullptr;
    std::vector<std::string> journal;
};

}  // namespace uitest
