/*
 * Holds the latest pending change for each key and replays them over a store's contents.
 */
#include "platform/services/preferences_changes.h"

namespace eng {

void PreferencesChanges::set(std::string_view key, int value) {
    keys_.insert_or_assign(std::string(key), value);
}

void PreferencesChanges::remove(std::string_view key) {
    // Dropping the entry instead would let the stored value survive the next write.
    keys_.insert_or_assign(std::string(key), std::nullopt);
}

void PreferencesChanges::clear() {
    cleared_ = true;
    keys_.clear();
}

void PreferencesChanges::forget() {
    cleared_ = false;
    keys_.clear();
}

prefs_format::Store PreferencesChanges::appliedTo(prefs_format::Store stored) const {
    // Goes first, since keys_ holds only changes made after the clear: clear, then a=1, turns
    // {a:5, b:2} into {a:1}.
    if (cleared_) stored.clear();
    for (const auto& [key, value] : keys_) {
        if (value)
            stored.insert_or_assign(key, *value);
        else if (auto it = stored.find(key); it != stored.end())
            stored.erase(it);
    }
    return stored;
}

}  // namespace eng
