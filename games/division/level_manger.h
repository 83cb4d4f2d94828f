#pragma once
// The play scene's manager: draws one division with remainder, builds its sheep and farm set, follows the
// arrangement every frame through the sheep's tags, runs the 30-second timer and judges the answer on
// Submit, keeping the running score and the best one in the preferences store.

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/core/node.h"
#include "platform/core/routine.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace division {

class LevelManger : public eng::Script<LevelManger> {
public:
    static eng::Ref<LevelManger> cs;

    int n = 0;
    int m = 0;
    int o = 0;
    int maxi = 0;
    bool equal = false;
    eng::Ref<eng::Node> spawnPoint1;
    eng::Ref<eng::Node> spawnPoint2;
    eng::Ref<eng::Node> sheep;
    eng::Vec3 pos1;
    eng::Vec3 pos2;
    eng::Ref<eng::Node> farm2;
    eng::Ref<eng::Node> farm3;
    eng::Ref<eng::Node> farm4;
    eng::Ref<eng::Node> farm5;
    eng::Ref<eng::Node> farm6;
    int life = 3;
    eng::Ref<eng::Node> H1;
    eng::Ref<eng::Node> H2;
    eng::Ref<eng::Node> H3;
    eng::Ref<eng::Node> again;
    eng::Ref<eng::Node> restart;
    eng::Ref<eng::Node> correctScreen;
    eng::Ref<eng::Node> incorrectScreen;
    eng::Ref<eng::Node> pauseScreen;
    eng::Ref<eng::ui::Label> sheepText;
    eng::Ref<eng::ui::Label> farmText;
    eng::Ref<eng::ui::Label> sheepLeft;
    eng::Ref<eng::ui::Label> divText;
    eng::Ref<eng::ui::Label> correctDivision;
    eng::Ref<eng::ui::Label> incoCorrectDivision;
    eng::Ref<eng::AudioSource> bgAud;
    eng::Ref<eng::Node> audObj;
    std::vector<eng::Ref<eng::AudioSource>> audObj2;
    eng::Ref<eng::ui::Label> correctHS;
    eng::Ref<eng::ui::Label> correctS;
    eng::Ref<eng::ui::Label> incorrectHS;
    eng::Ref<eng::ui::Label> incorrectS;
    eng::Ref<eng::ui::Label> timePointText;
    int timePoint = 3;
    eng::Ref<eng::ui::Image> TimerBar;
    float TimeLeft = 30;
    eng::Ref<eng::Node> IncoAudio;

    void start() override;
    void update(float dt) override;

    void Submit();
    void Retry();
    void Next();
    void Restart();
    void Pause();
    void Resume();
    void MainMenu();
    void lifeMin();
    void spawnFarms(int m);
    void spawnManySheeps(int n);
    void spawnSheep(eng::Vec3 pos);
    eng::Routine AudReset();

    // The division as the label shows it before it is solved.
    std::string emptyDivision() const;
    // A result or pause panel is up: play stands still and takes no presses.
    bool panelShown() const;

    static void describe(eng::Describe<LevelManger>& d) {
        using C = LevelManger;
        d.name("LevelManger")
            .field("cs", &C::cs)
            .field("n", &C::n)
            .field("m", &C::m)
            .field("o", &C::o)
            .field("maxi", &C::maxi)
            .field("equal", &C::equal)
            .field("spawnPoint1", &C::spawnPoint1)
            .field("spawnPoint2", &C::spawnPoint2)
            .field("sheep", &C::sheep)
            .field("pos1", &C::pos1)
            .field("pos2", &C::pos2)
            .field("farm2", &C::farm2)
            .field("farm3", &C::farm3)
            .field("farm4", &C::farm4)
            .field("farm5", &C::farm5)
            .field("farm6", &C::farm6)
            .field("life", &C::life)
            .field("H1", &C::H1)
            .field("H2", &C::H2)
            .field("H3", &C::H3)
            .field("again", &C::again)
            .field("restart", &C::restart)
            .field("correctScreen", &C::correctScreen)
            .field("incorrectScreen", &C::incorrectScreen)
            .field("pauseScreen", &C::pauseScreen)
            .field("sheepText", &C::sheepText)
            .field("farmText", &C::farmText)
            .field("sheepLeft", &C::sheepLeft)
            .field("divText", &C::divText)
            .field("correctDivision", &C::correctDivision)
            .field("incoCorrectDivision", &C::incoCorrectDivision)
            .field("bgAud", &C::bgAud)
            .field("audObj", &C::audObj)
            .field("audObj2", &C::audObj2)
            .field("correctHS", &C::correctHS)
            .field("correctS", &C::correctS)
            .field("incorrectHS", &C::incorrectHS)
            .field("incorrectS", &C::incorrectS)
            .field("timePointText", &C::timePointText)
            .field("timePoint", &C::timePoint)
            .field("TimerBar", &C::TimerBar)
            .field("TimeLeft", &C::TimeLeft)
            .field("IncoAudio", &C::IncoAudio)
            .op("Submit", &C::Submit)
            .op("Retry", &C::Retry)
            .op("Next", &C::Next)
            .op("Restart", &C::Restart)
            .op("Pause", &C::Pause)
            .op("Resume", &C::Resume)
            .op("MainMenu", &C::MainMenu)
            .op("lifeMin", &C::lifeMin)
            .op("spawnFarms", &C::spawnFarms)
            .op("spawnManySheeps", &C::spawnManySheeps)
            .op("AudReset", &C::AudReset);
    }

private:
    // Sheep in farm k (1 to 6), by their tags.
    int penned(int k) const;
    void setVolumes(float first, float second);
    void musicDo(void (eng::AudioSource::*action)());
    void setLabel(const eng::Ref<eng::ui::Label>& label, const std::string& text);
    bool timedOutJudged_ = false;  // the timer's own Submit has run for this question
    bool leaving_ = false;         // a load was asked for; further presses wait for it
};

}  // namespace division
