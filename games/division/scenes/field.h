#pragma once
// The field of the play scene, seen in perspective: the camera, the grass and what stands around, the sheep
// template and the farm sets for 2 to 6 farms.

#include <string>

#include "platform/core/math.h"

namespace eng {
class Engine;
class Node;
}  // namespace eng

namespace division::field {

inline const std::string kArt = "games/division/art/";
inline const std::string kSounds = "games/division/sounds";

// Where the camera stands and looks.
inline constexpr float kCameraY = 2.5f, kCameraZ = -5.4f, kCameraPitch = 39, kFieldOfView = 37;
// The two rows of sheep start here (row 2 nearer the camera); fifteen sheep, the longest row, stand in the
// middle of the field.
inline constexpr float kRowX = -1.54f, kRow1Z = -3.05f, kRow2Z = -3.4f;
inline constexpr float kSheepSize = 0.24f;

// The slots each farm has, for a set of m farms: room for the largest share of sheep the draw allows.
int slotsPerFarm(int m);
// A farm's size on the ground (x across the field, z away from the camera), for a set of m farms.
float farmWidth(int m);
float farmDepth(int m);
// Where farm k (from 1) of a set of m farms stands in the world, on the ground. The farms stand on a low
// arch behind the rows, the outer ones nearer: from every sheep the way to any farm's middle crosses no
// other farm, so a straight drag pens a sheep in the farm it was dragged to.
eng::Vec3 farmCentre(int m, int k);
// The depth at which the manager puts a farm set's root.
inline constexpr float kFarmsZ = -1.89f;

void buildCameraAndGround(eng::Engine& e);
eng::Node* buildSheepTemplate(eng::Engine& e);
// The farm set for m farms, x the place the manager puts its root at.
eng::Node* buildFarmSet(eng::Engine& e, int m, float x);

}  // namespace division::field
