/*
 * Runs one round per scene load: start restores lives and scores from the store and draws a band,
 * and objects then report their length through ObjectValue. SubmitButton judges the last reported
 * length and goes to Correct, Continue or Incorrect. Each shows a verdict and, unless the game is
 * over, schedules the step that ends it. Only a finished band reloads the scene, so whatever must
 * outlive it is written to the store first.
 */
#include "games/length/length3_game_controller.h"

#include "games/length/length3_sound_manager.h"
#include "games/length/store_keys.h"
#include "platform/core/engine.h"
#include "platform/kit/record.h"
#include "platform/kit/stored_score.h"

namespace length {

eng::Ref<Length3_GameController> Length3_GameController::cs;

namespace {
// Objects lying below this world height are on the ruler.
constexpr float kRulerZoneTop = -2.2f;
}  // namespace

void Length3_GameController::setText(eng::ui::Label* label, std::string text) {
    if (label) label->text = std::move(text);
}

void Length3_GameController::start() {
    cs = this;
    // Pausing and game over leave the time scale at 0, and the methods that load a scene don't
    // restore it.
    time().setScale(1);
    setText(Result, "");

    lives = prefs().getInt(keys::kLives, 3);
    // Only 1 to 3 lives can be stored by a game in progress; anything else is a damaged store.
    if (lives < 1 || lives > 3) lives = 3;
    hscore = eng::kit::storedScore(prefs(), keys::kHighscore);
    score = eng::kit::storedScore(prefs(), keys::kScore);
    setText(Score, std::to_string(score));
    LifeMn();

    // b also indexes size, so the range must match its eight entries. With b = 3 the band is 15 to
    // 20 cm and two objects are needed.
    const int b = random().range(0, 8);
    high = 5 * b + 5;
    low = 5 * b;
    randomNum = b;
    setText(txt,
            "Measure the object between " + std::to_string(low) + " and " + std::to_string(high) + " cm");
    count = size[size_t(b)];
}

void Length3_GameController::LifeMn() {
    if (lives < 0 || lives > 3) return;
    // With lives = 2, icons 0 and 1 show and icon 2 is hidden; a shorter life list is tolerated.
    for (int i = 0; i < 3 && i < int(life.size()); ++i)
        if (eng::Node* icon = life[size_t(i)]) icon->setActive(i < lives);
}

void Length3_GameController::ObjectValue(int v) {
    log(std::to_string(v));
    val = v;
}

void Length3_GameController::SubmitButton() {
    // Nothing scores or costs a life once the game is over.
    if (gameOver()) return;
    // Recorded before anything changes, so the score is the one held before this answer. The
    // condition repeats the test below and must change with it.
    eng::kit::recordAnswer(
        engine(), {.game = "length",
                   .question = "between " + std::to_string(low) + " and " + std::to_string(high) + " cm",
                   .answer = std::to_string(val) + " cm",
                   .right = !(val > high || val < 2 || val <= low),
                   .score = score});
    // For the band 15 to 20, 15 fails while 16 and 20 pass. The floor of 2 matters only in the
    // lowest band, where it also rejects 1; a cleared val of 0 fails in every band.
    if (val > high || val < 2 || val <= low) {
        Length3_SoundManager::PlayAudio("wrong");
        Incorrect();
        return;
    }
    Length3_SoundManager::PlayAudio("correct");
    // The object has been counted: another Submit needs another object on the ruler.
    val = 0;
    count -= 1;
    if (count <= 0) {
        Correct();
        return;
    }
    obj.clear();
    for (eng::Node* n : engine().findAllWithTag("Player")) obj.push_back(n);
    // Removes every tagged object below the line, not just the one that reported last.
    for (auto& n : obj)
        if (n && n->position().y < kRulerZoneTop) destroy(n);
    Continue();
}

void Length3_GameController::scorePoint() {
    if (OptionPanel) OptionPanel->setActive(false);
    setText(Result, "Correct");
    score = eng::kit::addToScore(score, 1);
    setText(Score, std::to_string(score));
    prefs().setInt(keys::kScore, score);
    if (score > hscore) {
        hscore = score;
        prefs().setInt(keys::kHighscore, score);
    }
}

void Length3_GameController::Correct() {
    scorePoint();
    schedule("Reload", 1.5f);
}

void Length3_GameController::Continue() {
    scorePoint();
    schedule("cReload", 1.0f);
}

void Length3_GameController::Incorrect() {
    if (gameOver()) return;
    lives -= 1;
    // val is kept on a wrong answer, so submitting again without a new report is judged on the
    // same length.
    prefs().setInt(keys::kLives, lives);
    LifeMn();
    if (lives > 0) {
        if (OptionPanel) OptionPanel->setActive(false);
        setText(Result, "Try Again");
        schedule("TryAgain", 1.0f);
        return;
    }
    time().setScale(0);
    if (GameOverPanel) GameOverPanel->setActive(true);
    setText(GO_Score, "Score: " + std::to_string(score));
    setText(GO_Highscore, "HighScore: " + std::to_string(hscore));
}

void Length3_GameController::TryAgain() {
    if (OptionPanel) OptionPanel->setActive(true);
    setText(Result, "");
}

void Length3_GameController::cReload() {
    if (OptionPanel) OptionPanel->setActive(true);
    setText(Result, "");
    setText(txt,
            "Measure another object between " + std::to_string(low) + " and " + std::to_string(high) + " cm");
}

void Length3_GameController::Reload() { scenes().load("Length3_Game"); }

void Length3_GameController::PauseGame() {
    // At game over the time stays stopped and the game-over panel stays the only way on.
    if (gameOver()) return;
    if (PausePanel) PausePanel->setActive(true);
    time().setScale(0);
}

void Length3_GameController::Resume() {
    if (gameOver()) return;
    if (PausePanel) PausePanel->setActive(false);
    time().setScale(1);
}

void Length3_GameController::RestartLevel() {
    // Stored before the load because start reads both back; the high score is left alone.
    prefs().setInt(keys::kLives, 3);
    prefs().setInt(keys::kScore, 0);
    scenes().load("Length3_Game");
}

void Length3_GameController::Home() {
    prefs().setInt(keys::kScore, 0);
    prefs().setInt(keys::kLives, 3);
    scenes().load("Length3_Home");
}

void Length3_GameController::HowToPlay() {
    prefs().setInt(keys::kScore, 0);
    prefs().setInt(keys::kLives, 3);
    scenes().load("Length3_HowToPlay");
}

}  // namespace length
