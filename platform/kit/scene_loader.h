#pragma once
// A game's scene loader, behind its menu's and panels' buttons: its own scene numbers (an index into its
// table of scene names, not build-list positions), leaving the app, and the maker's website. Each game
// keeps its own class name as a thin subclass holding the table:
//
//   class LoadSceneScript : public eng::kit::SceneLoader<LoadSceneScript> {
//   public:
//       static constexpr const char* kScenes[] = {"HomeScreen", "SCLevel2", "SCMainMenuScene"};
//       static void describe(eng::Describe<LoadSceneScript>& d) { describeLoader(d.name("LoadSceneScript"));
//       }
//   };

#include <iterator>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/services/device.h"
#include "platform/services/settings.h"

namespace eng::kit {

template <class Self>
class SceneLoader : public Script<Self> {
public:
    // Loads the scene numbered `buildNo` in Self::kScenes; another number loads nothing. Either way the time
    // scale is 1 afterwards: a paused scene's panels lead here, and the scene they open must not start
    // frozen.
    void LoadScene(int buildNo) {
        this->time().setScale(1);
        if (buildNo >= 0 && buildNo < int(std::size(Self::kScenes)))
            this->scenes().load(Self::kScenes[buildNo]);
    }
    void QuitApplication() { this->device().quit(); }
    void DorlunSite() { this->device().openUrl(this->engine().settings().website); }

protected:
    static void describeLoader(Describe<Self>& d) {
        d.op("LoadScene", static_cast<void (Self::*)(int)>(&Self::LoadScene))
            .op("QuitApplication", static_cast<void (Self::*)()>(&Self::QuitApplication))
            .op("DorlunSite", static_cast<void (Self::*)()>(&Self::DorlunSite));
    }
};

}  // namespace eng::kit
