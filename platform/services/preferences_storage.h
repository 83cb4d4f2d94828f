#pragma once
// Where a preferences store keeps its values between runs. The store decides what to write (its own changes
// laid over what is stored now); a storage only reads, takes turns with other copies and writes whole.

#include <functional>
#include <optional>
#include <string>

#include "platform/services/preferences_format.h"

namespace eng {

class PreferencesStorage {
public:
    virtual ~PreferencesStorage() = default;

    // The values stored now; nothing when what is there cannot be used as a store (the storage has said
    // why), in which case the store keeps its values in memory and never writes.
    virtual std::optional<prefs_format::Store> load() = 0;

    enum class Update { Written, Busy, Failed };
    // With other copies kept out: reads what is stored now and writes `merge` of it. `merge` is given nothing
    // when the stored values were lost (a damaged file, set aside). Busy when another copy kept the store
    // for too long (nothing was written; try again later); Failed with `failure` set when it cannot be
    // written.
    using Merge = std::function<prefs_format::Store(const prefs_format::Store* stored)>;
    virtual Update update(const Merge& merge, std::string& failure) = 0;
};

}  // namespace eng
