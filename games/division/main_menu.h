#pragma once
// The division game's menu: play, the sound on and off (with the video's sound), the website and home.

#include "platform/core/behaviour.h"
#include "platform/core/node.h"
#include "platform/video/video_player.h"

namespace division {

class MainMenu : public eng::Script<MainMenu> {
public:
    eng::Ref<eng::Node> volOn;
    eng::Ref<eng::Node> volOff;
    eng::Ref<eng::VideoPlayer> vid;

    void start() override;

    void PlayGame();
    void VolumeOn();
    void VolumeOff();
    void DorlunSite();
    void Exit();

    static void describe(eng::Describe<MainMenu>& d) {
        using C = MainMenu;
        d.name("MainMenu")
            .field("volOn", &C::volOn)
            .field("volOff", &C::volOff)
            .field("vid", &C::vid)
            .op("PlayGame", &C::PlayGame)
            .op("VolumeOn", &C::VolumeOn)
            .op("VolumeOff", &C::VolumeOff)
            .op("DorlunSite", &C::DorlunSite)
            .op("Exit", &C::Exit);
    }

private:
    bool leaving_ = false;  // a load was asked for; a second press waits for it
};

}  // namespace division
