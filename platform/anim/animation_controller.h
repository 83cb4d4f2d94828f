#pragma once
// An animation state chosen by boolean parameters: each rule says "while this parameter is true, play this
// clip"; the first rule whose parameter is true wins, and with none true the controller plays its default
// clip. A clip that stays chosen plays on; a newly chosen one starts from its first frame. Game time.
//
//     bear->add<AnimationController>(idle)->addBool("bearmove").when("bearmove", walk);

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/anim/playhead.h"
#include "platform/core/behaviour.h"

namespace eng {

class AnimationController : public Script<AnimationController> {
public:
    AnimationController() = default;
    explicit AnimationController(AnimClipRef defaultClip) : defaultClip_(std::move(defaultClip)) {}
    // A copy has the parameters (at their current values) and rules, and starts from the beginning.
    AnimationController(const AnimationController& o)
        : Script<AnimationController>(o),
          defaultClip_(o.defaultClip_),
          params_(o.params_),
          rules_(o.rules_) {}

    static void describe(Describe<AnimationController>& d);

    AnimationController& addBool(std::string name, bool value = false);
    AnimationController& when(std::string param, AnimClipRef clip);
    AnimationController& otherwise(AnimClipRef clip);

    // A parameter the controller lacks writes one log line (and reads as false).
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;

    // The clip the parameters choose now, and the one playing.
    const AnimClipRef& chosen() const;
    const Playhead& playhead() const { return head_; }
    const std::string& picture() const { return head_.picture(); }

    void start() override;
    void update(float dt) override;

private:
    struct Param {
        std::string name;
        bool value = false;
    };
    struct Rule {
        std::string param;
        AnimClipRef clip;
    };
    const Param* param(std::string_view name) const;
    void follow();

    AnimClipRef defaultClip_;
    std::vector<Param> params_;
    std::vector<Rule> rules_;
    Playhead head_;
};

}  // namespace eng
