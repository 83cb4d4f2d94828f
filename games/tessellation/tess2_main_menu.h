#pragma once
// The game's menu: the best score, Play (a new game), sound on and off with the video's sound, the maker's
// website, a way home and quitting.

#include "platform/core/behaviour.h"
#include "platform/core/node.h"
#include "platform/ui/label.h"
#include "platform/video/video_player.h"

namespace tessellation {

class Tess2MainMenu : public eng::Script<Tess2MainMenu> {
public:
    eng::Ref<eng::Node> volOn;
    eng::Ref<eng::Node> volOff;
    eng::Ref<eng::ui::Label> Tess2HS;
    eng::Ref<eng::VideoPlayer> vid;

    void start() override;

    void Tess2Play();
    void DorlunSite();
    void VolumeOn();
    void VolumeOff();
    void Exit();
    // Back to the app's home screen, whose own music takes over from this game's.
    void Home();

    static void describe(eng::Describe<Tess2MainMenu>& d) {
        using M = Tess2MainMenu;
        d.name("Tess2MainMenu")
            .field("volOn", &M::volOn)
            .field("volOff", &M::volOff)
            .field("Tess2HS", &M::Tess2HS)
            .field("vid", &M::vid)
            .op("Tess2Play", &M::Tess2Play)
            .op("DorlunSite", &M::DorlunSite)
            .op("VolumeOn", &M::VolumeOn)
            .op("VolumeOff", &M::VolumeOff)
            .op("Exit", &M::Exit)
            .op("Home", &M::Home);
    }

private:
    bool leaving_ = false;  // a second press of a leaving button in the same load does nothing
};

}  // namespace tessellation
