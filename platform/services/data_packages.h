#pragma once
// The app's files may come in packages that arrive while it runs: a page downloads the hub's with itself and
// each game's when one of its scenes is first wanted, so the first screen waits for no game.

#include <string_view>

namespace eng {

// Whether the package `name` is in. In a page the first call for a package that is not starts its download
// (the page shows its progress) and the answer is true once its files are in place; everywhere else every
// file is on disk from the start and the answer is always true.
bool dataPackageReady(std::string_view name);

}  // namespace eng
