#pragma once
// The website button of the game's home scene.

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"

namespace length {

class Length3_Web : public eng::Script<Length3_Web> {
public:
    void OpenWeb() { device().openUrl(engine().settings().website); }

    static void describe(eng::Describe<Length3_Web>& d) {
        d.name("Length3_Web").op("OpenWeb", &Length3_Web::OpenWeb);
    }
};

}  // namespace length
