#pragma once
// The field of the play scene, seen in perspective: the camera, the grass and what stands around, the sheep
// template and the farm sets for 2 to 6 farms.

#include <string>

namespace eng {
class Engine;
class Node;
}  // namespace eng

namespace division::field {

inline const std::string kArt = "games/division/art/";
inline const std::string kSounds = "games/division/sounds";

// Where the camera stands and looks.
inline constexpr float kCameraY = 2.5f, kCameraZ = -5.4f, kCameraPitch = 39, kFieldOfView = 37;
// The two rows of sheep start here (row 2 nearer the camera).
inline constexpr float kRowX = -1.55f, kRow1Z = -2.95f, kRow2Z = -3.3f;
inline constexpr float kSheepSize = 0.24f;

// The slots each farm has, for a set of m farms: room for the largest share of sheep the draw allows.
int slotsPerFarm(int m);
// A farm's width across the field, for a set of m farms; every farm is kFarmDepth deep.
float farmWidth(int m);
inline constexpr float kFarmDepth = 0.8f;

void buildCameraAndGround(eng::Engine& e);
eng::Node* buildSheepTemplate(eng::Engine& e);
// The farm set for m farms, x the place the manager puts its root at.
eng::Node* buildFarmSet(eng::Engine& e, int m, float x);

}  // namespace division::field
