#pragma once
// Where things stand in the frog scenes, in reference pixels of the 1920x1080 view from its bottom left
// corner. The pond is a canvas in the world seen by a camera 30 units high, so 36 reference pixels make
// one world unit: the frog's hops rise 2 units, 72 pixels, well under the 111 between two rows, so a hop
// stays by the leaves it goes between.
//
// The number line winds through the pond in seven rows of fourteen leaves, 2 to 15 along the bottom from
// left to right, 16 to 29 back from right to left above it, and so on up to 99 at the top right: every two
// numbers that follow each other are neighbours.

#include "platform/core/math.h"

namespace skipcounting::layout {

inline constexpr float kViewSize = 15;  // half the camera's view height, in world units
inline constexpr float kPixelsPerUnit = 36;

inline constexpr int kFirstLeaf = 2, kLastLeaf = 99;
inline constexpr int kColumns = 14, kRows = 7;
inline constexpr float kLeafSize = 106;
inline constexpr float kColumnStep = 130, kRowStep = 111;
inline constexpr float kBottomRowY = 152;

// The centre of the leaf of number n (from 2 to 99).
constexpr eng::Vec2 leafAt(int n) {
    const int k = n - kFirstLeaf;
    const int row = k / kColumns;
    int column = k % kColumns;
    if (row % 2 == 1) column = kColumns - 1 - column;
    return {960 + (float(column) - (kColumns - 1) / 2.0f) * kColumnStep, kBottomRowY + float(row) * kRowStep};
}

// The bank where every fresh frog waits, off the line below its first leaf.
// The frog's place is the point it hops to (a leaf's centre); it is drawn kFrogSeat ahead of it.
inline constexpr eng::Vec2 kFrogHome{48, 20};
inline constexpr float kFrogSize = 76;
inline constexpr float kFrogSeat = 48;

// The snake circles a rock in the bottom right corner, starting on top of the circle heading left.
inline constexpr eng::Vec2 kSnakeCentre{1790, 28};
inline constexpr float kSnakeRadius = 64;
inline constexpr float kSnakeSize = 150;
inline constexpr eng::Vec2 kBubbleAt{1500, 52};

// The top strip: score, question, lives, pause; the timer bar under the question.
inline constexpr float kTopY = 1010;
inline constexpr float kTimerY = 918;

}  // namespace skipcounting::layout
