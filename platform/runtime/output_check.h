#pragma once
// Standard output that could not be written whole (a full disk, a closed pipe whose signal is ignored) is a
// failed run: a script reading the build list or a scenario summary must never take a cut text for a whole
// one.

namespace eng {

// Flushes standard output. When anything written to it was lost, writes one line to standard error and
// returns 1 in place of a success (a failure's own status stays); otherwise returns `status`.
int checkedExitStatus(int status);

}  // namespace eng
