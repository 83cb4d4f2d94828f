#pragma once
// The honey-pot play scene's controller: draws three-digit targets, takes the ones, tens and hundreds taps,
// judges a submitted total against the 35-second timer, counts lives and score, keeps the best score, and
// runs the pause and game-over screens.

#include "platform/anim/animation_controller.h"
#include "platform/core/behaviour.h"
#include "platform/core/node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace placevalue {

class GameController : public eng::Script<GameController> {
public:
    eng::Ref<eng::AnimationController> animator;
    eng::Ref<eng::Node> NumText;
    eng::Ref<eng::ui::Label> Number;
    eng::Ref<eng::ui::Label> Scoretxt1;
    eng::Ref<eng::ui::Label> Scoretxt2;
    eng::Ref<eng::ui::Label> Scoretxt3;
    eng::Ref<eng::ui::Label> Total;
    eng::Ref<eng::ui::Label> MainScore;
    eng::Ref<eng::ui::Label> GameOverScore;
    eng::Ref<eng::ui::Label> HighScore;
    eng::Ref<eng::ui::Label> timepoint;
    eng::Ref<eng::Node> PotEmpty;
    eng::Ref<eng::Node> PotFull;
    eng::Ref<eng::Node> ButtonCanvas;
    eng::Ref<eng::Node> life1;
    eng::Ref<eng::Node> life2;
    eng::Ref<eng::Node> life3;
    eng::Ref<eng::Node> gameoverscreen;
    eng::Ref<eng::Node> PauseScreen;
    eng::Ref<eng::Node> ui;
    int lives = 3;
    int Score = 0;
    int num = 0;
    eng::Ref<eng::Node> Honey;
    eng::Ref<eng::Node> Honey1;
    eng::Ref<eng::Node> Honey2;
    eng::Ref<eng::Node> Honey3;
    bool GameStarted = false;
    bool onetime = false;
    int count_o = 0;
    int count_t = 0;
    int count_h = 0;
    int mainscore = 0;
    int Highsc = 0;
    eng::Ref<eng::ui::Image> TimerBar;
    float MaxTime = 35;
    float TimeLeft = 0;
    eng::Ref<eng::Node> Ohoney1, Ohoney2, Ohoney3, Ohoney4, Ohoney5, Ohoney6, Ohoney7, Ohoney8, Ohoney9;
    eng::Ref<eng::Node> Thoney1, Thoney2, Thoney3, Thoney4, Thoney5, Thoney6, Thoney7, Thoney8, Thoney9;
    eng::Ref<eng::Node> Hhoney1, Hhoney2, Hhoney3, Hhoney4, Hhoney5, Hhoney6, Hhoney7, Hhoney8, Hhoney9;

    void start() override;
    void update(float dt) override;

    void once();
    void tens();
    void hundreds();
    void Submit();
    void PauseGame();
    void Resume();
    void RestartLevel();
    void HomeButton();
    void HowToPlayBut();

    void Play();
    void stopanim();
    void StartGame();
    void Restart();
    void GameOver();

    // The display jar of a place: 'O', 'T' or 'H', numbered 1 to 9; null for any other.
    eng::Node* jar(char place, int number) const;

    static void describe(eng::Describe<GameController>& d);

private:
    void showJars();
    bool over_ = false;  // game over was entered; it is entered once
};

}  // namespace placevalue
