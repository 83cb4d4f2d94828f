#pragma once
// The place-value tutorial: a self-running show driven by a one-second tick. The bear walks in and says
// hello, three panels explain ones, tens and hundreds, then "111" is built with one jar of each kind, the pot
// fills and the play scene starts by itself. The skip control leaves at any time.

#include <vector>

#include "platform/anim/animation_controller.h"
#include "platform/core/behaviour.h"
#include "platform/core/node.h"
#include "platform/ui/label.h"

namespace placevalue {

class PlayController : public eng::Script<PlayController> {
public:
    eng::Ref<eng::AnimationController> animator1;
    eng::Ref<eng::Node> Panel1;
    eng::Ref<eng::Node> Panel2;
    eng::Ref<eng::Node> Panel3;
    eng::Ref<eng::ui::Label> Scoretxt1;
    eng::Ref<eng::ui::Label> Scoretxt2;
    eng::Ref<eng::ui::Label> Scoretxt3;
    eng::Ref<eng::ui::Label> txt;
    eng::Ref<eng::ui::Label> Total;
    eng::Ref<eng::Node> Honey;
    eng::Ref<eng::Node> Honey1;
    eng::Ref<eng::Node> Honey2;
    eng::Ref<eng::Node> PotEmpty;
    eng::Ref<eng::Node> PotFull;
    int Timer = 0;  // ticks run so far; each tick's action is chosen by it
    // The play scene's controls, shown in use: each jar is added with its button (0 ones, 1 tens,
    // 2 hundreds), takes a jar off its shelf and brings its count's plate, and the check button is pressed
    // before "Correct".
    std::vector<eng::Ref<eng::Node>> addButtons;
    std::vector<eng::Ref<eng::Node>> shelfJars;
    eng::Ref<eng::Node> checkButton;

    void awake() override;
    void start() override;

    void SkipBut();
    void stopanim();
    void Instruction();

    static void describe(eng::Describe<PlayController>& d);

private:
    void press(const eng::Ref<eng::Node>& button);
    void addJar(int place);
};

}  // namespace placevalue
