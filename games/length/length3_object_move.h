#pragma once
// An object to measure: dragged by the pointer, laid on the ruler when let go over it (turned first when it
// stands upright at home), sent home otherwise. On the ruler it tells the controller its length.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/node.h"

namespace length {

class Length3_ObjectMove : public eng::Script<Length3_ObjectMove> {
public:
    eng::Vec3 originPos;  // home, in world coordinates
    eng::Vec3 endPos;     // on the ruler, its zero end on the ruler's 0
    bool rotateObj = false;
    bool Rotated = false;
    bool selected = false;
    int value = 0;  // length in cm
    std::vector<eng::Ref<eng::Node>> obj;

    void onPointerPressed(const eng::PointerEvent& ev) override;
    void onPointerDragged(const eng::PointerEvent& ev) override;
    void onPointerReleased(const eng::PointerEvent& ev) override;

    void resetPos();

    static void describe(eng::Describe<Length3_ObjectMove>& d) {
        using M = Length3_ObjectMove;
        d.name("Length3_ObjectMove")
            .field("rotateObj", &M::rotateObj)
            .field("Rotated", &M::Rotated)
            .field("selected", &M::selected)
            .field("value", &M::value)
            .field("obj", &M::obj)
            .op("resetPos", &M::resetPos);
    }

private:
    bool running() const;
    void report(int v);
    void turn(float degrees);
    void lift(bool up);
};

}  // namespace length
