#pragma once
// A made-up month of play for one child, the same every time relative to the day it is made: for pictures
// of the grown-ups' corner and for checking its numbers. Not for real records.

#include <cstdint>

#include "platform/progress/record_store.h"

namespace hub {

// Fills the record of `child` with four weeks of play ending on the local day of `now`.
void addSampleMonth(eng::progress::RecordStore& store, int64_t child, int64_t now);

}  // namespace hub
