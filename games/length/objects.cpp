/*
 * Holds the things to measure as constants that live for the whole program, so the span and
 * reference handed out stay valid. The lengths are tied to the controller's band sizes: Carrot at
 * 15 cm is one of four in the 10 to 15 band, and at 16 it would leave three there while four are
 * still asked for.
 */
#include "games/length/objects.h"

namespace length {

namespace {
// In rows from the top of the table. The bands of 5 cm ask for 2, 4, 4, 2, 2, 2, 1 and 1 of them.
// clang-format off
constexpr ThingToMeasure kThings[] = {
    {"RollingPin",  38, 3.2f,  {-4.9f,  5.45f}, false},
    {"Carrot",      15, 3.2f,  { 6.1f,  5.45f}, false},

    {"Umbrella",    30, 3.2f,  {-6.5f,  3.95f}, false},
    {"Paintbrush",  24, 1.4f,  { 4.7f,  3.95f}, false},
    {"Key",          6, 2.2f,  {11.1f,  3.95f}, false},

    {"Recorder",    32, 2.4f,  {-6.1f,  2.55f}, false},
    {"Fork",        21, 2.5f,  { 4.9f,  2.55f}, false},
    {"PaperClip",    3, 1.0f,  {10.3f,  2.55f}, true},

    {"WoodenSpoon", 27, 4.2f,  {-7.1f,  1.0f},  false},
    {"Toothbrush",  19, 1.8f,  { 2.5f,  1.0f},  false},
    {"Lollipop",    10, 3.2f,  { 8.7f,  1.0f},  false},
    {"Crayon",       9, 1.2f,  {11.9f, -0.1f},  true},

    {"Teaspoon",    13, 3.0f,  {-9.9f, -0.7f},  false},
    {"Comb",        12, 3.0f,  {-4.5f, -0.7f},  false},
    {"Feather",     11, 3.0f,  { 0.5f, -0.7f},  false},
    {"Leaf",         7, 3.6f,  { 4.5f, -0.7f},  false},
    {"Eraser",       5, 2.0f,  { 7.5f, -0.95f}, true},

    {"Pencil",      17, 1.0f,  {-9.1f, -1.75f}, false},
};
// clang-format on

constexpr ThingToMeasure kDemoKey{"Key", 6, 2.2f, {0.0f, 1.5f}, false};
}  // namespace

std::span<const ThingToMeasure> thingsToMeasure() { return kThings; }

// Same length and thickness as the table's Key but with its own home; kept out of the table so the
// play scene doesn't build it.
const ThingToMeasure& demonstrationKey() { return kDemoKey; }

}  // namespace length
