#pragma once
// The order in which the window front end draws the scene, back to front, as plain data (no drawing code),
// so that it can be tested without a window.
//
// World sprites, shapes and quads, particle effects and the canvases seen through a camera (world-space and
// screen-camera canvases) are drawn interleaved by their sorting order; among equal orders, by hierarchy
// order (a depth-first walk of the scene: parents before children, earlier siblings first). A canvas is drawn
// as one piece, its elements in the layout's order. Screen-overlay canvases come over all of that, ordered
// the same way among themselves. A particle effect below a canvas is drawn where its node is as that canvas
// shows it (through the canvas's camera, or in screen pixels under an overlay), and among the overlays when
// its canvas is one.

#include <cstdint>
#include <vector>

namespace eng {

class Engine;
class Node;
class ParticleEffect;
class Shape;
class Sprite;
class WorldQuad;
namespace ui {
class Canvas;
}

struct DrawLayer {
    enum class Kind : uint8_t { Sprite, Shape, Quad, Particles, Canvas };
    Kind kind = Kind::Sprite;
    const Node* node = nullptr;
    const Sprite* sprite = nullptr;
    const Shape* shape = nullptr;
    const WorldQuad* quad = nullptr;
    const ParticleEffect* effect = nullptr;
    // Canvas: the root canvas drawn. Particles: the root canvas the effect is below, or null.
    const ui::Canvas* canvas = nullptr;
    int sortingOrder = 0;
    bool overlay = false;    // drawn over the world: a screen-overlay canvas, or an effect below one
    uint32_t hierarchy = 0;  // place in the depth-first walk of the scene
};

// What is visible now (enabled, on active nodes; sprites, shapes and quads marked visible, effects with live
// particles, enabled root canvases), in drawing order.
void collectDrawOrder(Engine& engine, std::vector<DrawLayer>& out);

}  // namespace eng
