#pragma once
// The monkey: a careless child at the headless app. Random taps anywhere in the view and on the buttons a
// child can see and press, drags, long presses, the Back and Space keys and waits, for a span of simulated
// time, seeded so that a failing run can be replayed exactly. It fails on an exception, a node count that
// keeps growing past a bound over the count after the scene's load, a position that is not a number, or a
// scene that a child can no longer leave by its visible buttons; a crash or sanitizer report ends the
// process, after a line that names the seed and the step.

#include <cstdint>
#include <iosfwd>

#include "platform/core/scene.h"
#include "platform/runtime/app_options.h"

namespace eng {

// How far the node count may grow past its count after a scene's load before the monkey calls it a leak.
inline constexpr size_t kMonkeyNodeSlack = 400;

// Plays `options.monkey` seconds (frames of 1/60 s, whatever the time scale) from `options.scene` (or the
// first scene of the build list), seeded by `options.seed` or else a fresh seed. Writes the seed first and
// a summary last to `out`; a failure, with the seed and the step, to `err`. Returns 0 on a clean run, 1 on a
// failure, 2 when the first scene cannot be started.
int runMonkey(const SceneCatalogue& catalogue, const AppOptions& options, std::ostream& out,
              std::ostream& err);

}  // namespace eng
