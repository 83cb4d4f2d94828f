#pragma once
// Carried by every flying honey jar: the jar takes itself away a second after it appears.

#include "platform/core/behaviour.h"

namespace placevalue {

class HoneyDestroy : public eng::Script<HoneyDestroy> {
public:
    void start() override;
    eng::Routine RemoveAfterASecond();

    static void describe(eng::Describe<HoneyDestroy>& d) {
        d.name("HoneyDestroy").op("RemoveAfterASecond", &HoneyDestroy::RemoveAfterASecond);
    }
};

}  // namespace placevalue
