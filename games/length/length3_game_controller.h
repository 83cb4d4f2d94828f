#pragma once
// The play scene's controller: draws the band of centimetres to look for, judges the object on the ruler
// when Submit is pressed, and keeps lives, score and high score in the preferences store, so that they carry
// over the reloads that bring each new band.

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/node.h"
#include "platform/ui/label.h"

namespace length {

class Length3_GameController : public eng::Script<Length3_GameController> {
public:
    static eng::Ref<Length3_GameController> cs;

    eng::Ref<eng::Node> PausePanel;
    eng::Ref<eng::Node> OptionPanel;  // holds the Submit button; hidden while a verdict shows
    eng::Ref<eng::Node> GameOverPanel;
    std::vector<eng::Ref<eng::Node>> obj;           // the objects found by the last right answer
    std::vector<int> size{2, 4, 4, 2, 2, 2, 1, 1};  // objects to find in each band
    int score = 0;
    int lives = 3;
    int hscore = 0;
    int randomNum = 0;  // the band: b covers 5b (excluded) to 5b + 5 cm (included)
    int high = 5;
    int low = 0;
    int val = 0;  // the last length an object reported, in cm
    int count = 0;
    eng::Ref<eng::ui::Label> txt;
    eng::Ref<eng::ui::Label> Result;
    eng::Ref<eng::ui::Label> Score;
    eng::Ref<eng::ui::Label> GO_Score;
    eng::Ref<eng::ui::Label> GO_Highscore;
    std::vector<eng::Ref<eng::Node>> life;

    void start() override;

    void SubmitButton();
    void ObjectValue(int v);
    void PauseGame();
    void Resume();
    void RestartLevel();
    void Home();
    void HowToPlay();
    void Correct();
    void Continue();
    void Incorrect();
    void LifeMn();
    void TryAgain();
    void cReload();
    void Reload();

    bool gameOver() const { return lives <= 0; }

    static void describe(eng::Describe<Length3_GameController>& d) {
        using C = Length3_GameController;
        d.name("Length3_GameController")
            .field("cs", &C::cs)
            .field("PausePanel", &C::PausePanel)
            .field("OptionPanel", &C::OptionPanel)
            .field("GameOverPanel", &C::GameOverPanel)
            .field("obj", &C::obj)
            .field("score", &C::score)
            .field("lives", &C::lives)
            .field("hscore", &C::hscore)
            .field("randomNum", &C::randomNum)
            .field("high", &C::high)
            .field("low", &C::low)
            .field("val", &C::val)
            .field("count", &C::count)
            .field("txt", &C::txt)
            .field("Result", &C::Result)
            .field("Score", &C::Score)
            .field("GO_Score", &C::GO_Score)
            .field("GO_Highscore", &C::GO_Highscore)
            .field("life", &C::life)
            .op("SubmitButton", &C::SubmitButton)
            .op("ObjectValue", &C::ObjectValue)
            .op("PauseGame", &C::PauseGame)
            .op("Resume", &C::Resume)
            .op("RestartLevel", &C::RestartLevel)
            .op("Home", &C::Home)
            .op("HowToPlay", &C::HowToPlay)
            .op("Correct", &C::Correct)
            .op("Continue", &C::Continue)
            .op("Incorrect", &C::Incorrect)
            .op("LifeMn", &C::LifeMn)
            .op("TryAgain", &C::TryAgain)
            .op("cReload", &C::cReload)
            .op("Reload", &C::Reload);
    }

private:
    void scorePoint();
    void setText(eng::ui::Label* label, std::string text);
};

}  // namespace length
