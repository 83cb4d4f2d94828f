#pragma once
// On every piece of a level: dragged out of the palette onto the board, and sent home to its place in the
// palette when no place kept it.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/group.h"
#include "platform/ui/rect.h"

namespace tessellation {

class Tess2DragDrop : public eng::Script<Tess2DragDrop> {
public:
    // Below this anchored height in the board layer a piece lies over the palette.
    static constexpr float kPaletteTop = -125;

    eng::Ref<eng::ui::Canvas> canvas;
    eng::Ref<eng::ui::Rect> rectTransform;
    eng::Vec3 startPos;
    eng::Ref<eng::ui::Group> canvasGroup;
    eng::Ref<eng::Node> onShadow;
    eng::Ref<eng::Node> onPanel;
    eng::Ref<eng::Camera> cam;
    eng::Vec3 CurrentPos;
    bool atPlace = false;

    void awake() override;

    void onPointerDown(const eng::PointerEvent&) override {}
    void onBeginDrag(const eng::PointerEvent& ev) override;
    void onDrag(const eng::PointerEvent& ev) override;
    void onEndDrag(const eng::PointerEvent& ev) override;
    eng::Routine moveBack();

    // Back under the palette content at its home, untagged, taking hits again.
    void goHome();

    static void describe(eng::Describe<Tess2DragDrop>& d) {
        using D = Tess2DragDrop;
        d.name("Tess2DragDrop")
            .field("canvas", &D::canvas)
            .field("rectTransform", &D::rectTransform)
            .field("startPos", &D::startPos)
            .field("canvasGroup", &D::canvasGroup)
            .field("onShadow", &D::onShadow)
            .field("onPanel", &D::onPanel)
            .field("cam", &D::cam)
            .field("CurrentPos", &D::CurrentPos)
            .field("atPlace", &D::atPlace)
            .op("moveBack", &D::moveBack);
    }
};

}  // namespace tessellation
