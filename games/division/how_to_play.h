#pragma once
// The how-to-play screen of the menu; the music is silent while it is open.

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/node.h"

namespace division {

class HowToPlay : public eng::Script<HowToPlay> {
public:
    eng::Ref<eng::Node> HTPScreen;
    eng::Ref<eng::Node> obj;
    std::vector<eng::Ref<eng::AudioSource>> obj2;

    void start() override;
    void update(float dt) override;
    void HowTP();
    void close();

    static void describe(eng::Describe<HowToPlay>& d) {
        using C = HowToPlay;
        d.name("HowToPlay")
            .field("HTPScreen", &C::HTPScreen)
            .field("obj", &C::obj)
            .field("obj2", &C::obj2)
            .op("HowTP", &C::HowTP)
            .op("close", &C::close);
    }
};

}  // namespace division
