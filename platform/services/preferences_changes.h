#pragma once
// What one copy of the app changed in its store since its last write. A write lays only these changes over
// what the store holds by then, so values another copy wrote meanwhile (a second window, a second browser
// tab on the same store) are kept. It knows nothing of files, so any storage can merge with it.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/preferences_format.h"

namespace eng {

class PreferencesChanges {
public:
    void set(std::string_view key, int value);
    void remove(std::string_view key);
    // Empties the whole store, keys other copies wrote included; later changes land on the empty store.
    void clear();

    bool empty() const { return !cleared_ && keys_.empty(); }
    void forget();

    // `stored` with these changes made to it.
    prefs_format::Store appliedTo(prefs_format::Store stored) const;

private:
    bool cleared_ = false;
    // A value to store, or nothing for a key to remove.
    std::map<std::string, std::optional<int>, std::less<>> keys_;
};

}  // namespace eng
