/*
 * Looks scenes up by name or build-list position and records which one to load next. Both load
 * overloads check the request against the build list and then only store a name in pending_, so a
 * later accepted request replaces an earlier one.
 */
#include "platform/core/scene.h"

#include "platform/services/log.h"

namespace eng {

void SceneCatalogue::add(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneCatalogue::has(std::string_view name) const { return builders_.find(name) != builders_.end(); }

const SceneBuilder* SceneCatalogue::builder(std::string_view name) const {
    auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
}

void SceneCatalogue::setBuildList(const std::vector<std::string>& names) {
    // Positions count only the names that are kept: with no builder for B, the list A, B, C puts C
    // at position 1. Builders added after this call stay out until it is called again.
    buildList_.clear();
    for (const auto& n : names)
        if (has(n)) buildList_.push_back(n);
}

std::optional<int> SceneCatalogue::position(std::string_view name) const {
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i] == name) return int(i);
    return std::nullopt;
}

std::vector<std::string> SceneCatalogue::names() const {
    std::vector<std::string> out;
    for (const auto& [n, b] : builders_) out.push_back(n);
    return out;
}

bool SceneManager::load(std::string_view name) {
    if (!catalogue_.position(name)) {
        log_.line("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the build list");
        return false;
    }
    pending_ = std::string(name);
    return true;
}

bool SceneManager::load(int position) {
    const auto& list = catalogue_.buildList();
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (position < 0 || size_t(position) >= list.size()) {
        log_.line("Scene with build index " + std::to_string(position) +
                  " couldn't be loaded because it is not in the build list");
        return false;
    }
    pending_ = list[size_t(position)];
    return true;
}

int SceneManager::currentPosition() const {
    auto p = catalogue_.position(current_);
    return p ? *p : -1;
}

}  // namespace eng
