/*
 * Takes the play scene from one creature to the next. SpawnRandomTortoise copies a template and
 * puts its name into fourRandom, FindWrongOptions adds to that list and SwapPositions deals it out
 * to the boxes, so these steps must keep their order. Zoomincamera runs beside them as a routine
 * and carries the play canvas into the world and back. Other scripts reach the controller through
 * cs, and isGameOver stops further spawns.
 */
#include "games/turtle/turt_controller_script.h"

#include <algorithm>

#include "games/turtle/character_script.h"
#include "games/turtle/score_manager_script.h"
#include "games/turtle/turt_sound_manager_script.h"
#include "platform/core/engine.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/camera_tweens.h"
#include "platform/ui/canvas.h"

namespace turtle {

eng::Ref<TurtControllerScript> TurtControllerScript::cs;

namespace {

constexpr size_t kCopySuffix = 7;  // " (copy)"
constexpr int kBandSize = 5;
constexpr int kBands = 4;
constexpr float kZoomViewSize = 2.5f;
constexpr float kViewSize = 5;
constexpr eng::Vec3 kZoomShift{9, 0, 0};
constexpr double kZoomSeconds = 0.8;
constexpr double kCameraMoveSeconds = 1.5;
constexpr double kZoomHoldSeconds = 5;

eng::Node* boxOf(const eng::ui::Label* label) { return label ? label->node().parent() : nullptr; }

void setHitArea(eng::Node* box, bool on) {
    if (!box) return;
    if (auto* area = box->get<eng::BoxCollider2D>()) area->setEnabled(on);
}

}  // namespace

void TurtControllerScript::canvasToWorld() {
    auto* canvas = parentCanvas ? parentCanvas->get<eng::ui::Canvas>() : nullptr;
    // A zoom that begins while an older one still has the canvas in the world stops here, which
    // keeps the screen positions already saved; saving again would overwrite them with world ones.
    if (!canvas || canvas->renderMode == eng::ui::RenderMode::WorldSpace) return;
    screenLayout_.clear();
    for (size_t i = 0; i < parentCanvas->childCount(); ++i)
        if (auto* rect = parentCanvas->child(i)->get<eng::ui::Rect>())
            screenLayout_.emplace_back(rect, rect->anchoredPosition);
    canvas->renderMode = eng::ui::RenderMode::WorldSpace;
}

void TurtControllerScript::canvasToScreen() {
    auto* canvas = parentCanvas ? parentCanvas->get<eng::ui::Canvas>() : nullptr;
    if (!canvas || canvas->renderMode == eng::ui::RenderMode::ScreenCamera) return;
    canvas->renderMode = eng::ui::RenderMode::ScreenCamera;
    // The switch keeps each child where it is seen now, with the camera still zoomed in; back on the
    // screen the boxes belong where they stood before the zoom.
    if (screenLayout_.empty()) return;
    if (eng::ui::Rect* first = screenLayout_.front().first) first->refresh();
    for (auto& [rect, place] : screenLayout_) {
        if (!rect) continue;
        rect->anchoredPosition = place;
        eng::ui::uiChanged(*rect);
    }
    screenLayout_.clear();
}

void TurtControllerScript::start() {
    cs = this;
    // Both moves of a zoom are measured from this stored position and not from where the camera
    // happens to be, so interrupted zooms don't add up to a drift.
    if (eng::Camera* camera = eng::mainCamera(engine())) cameraInitPos = camera->node().position();
}

void TurtControllerScript::OnclickPlayButton() {
    // Play starts a game once; the scene must be loaded again for another.
    if (isPlaying) return;
    isPlaying = true;
    schedule("SpawnRandomTortoise", 0);
    FillNameList();
    DisableBoxColliders(true);
    if (TurtSoundManagerScript* sound = TurtSoundManagerScript::sm) sound->PlayCrawlSoundRepeat();
}

void TurtControllerScript::ChangeTimescale(int value) { time().setScale(float(value)); }

void TurtControllerScript::SpawnRandomTortoise() {
    if (isGameOver) return;
    fourRandom.clear();
    const int count = int(tortoiseArr.size());
    if (count == 0) return;

    // The score picks the band: five templates for each of the first four answers, then the rest, then
    // the same template once more, then any.
    const int score = ScoreManagerScript::sm ? ScoreManagerScript::sm->score : 0;
    // With 25 templates, score 2 gives 10 to 14 and score 4 gives 20 to 24. With 12 templates,
    // score 2 is cut to 10 to 11; with 8, lo is 10 and hi becomes 7, so lo drops to 0 and all
    // eight can come.
    int lo = 0, hi = count - 1;
    if (score <= 0) {
        hi = kBandSize - 1;
    } else if (score < kBands) {
        lo = score * kBandSize;
        hi = lo + kBandSize - 1;
    } else if (score == kBands) {
        lo = kBands * kBandSize;
    }
    // With fewer templates than the bands need, a band keeps what exists of it, or gives way to them all.
    hi = std::min(hi, count - 1);
    if (lo > hi) lo = 0;
    // At score 5 no number is drawn and rndmNo keeps the last spawn's value, unless that is no
    // index of the list. The upper end of range is exclusive, hence hi + 1.
    if (score != kBands + 1 || rndmNo < 0 || rndmNo >= count) rndmNo = random().range(lo, hi + 1);

    eng::Node* original = tortoiseArr[size_t(rndmNo)];
    if (!original) return;
    eng::Node* copy = instantiate(*original, parentTortoise);
    currCaterPillar = copy;
    // rightName reads currCaterPillar, so the copy must be stored before this call.
    fourRandom.push_back(rightName());

    startRoutine(Zoomincamera());
    FindWrongOptions();
    SwapPositions();
    DisableBoxColliders(true);
    if (TurtSoundManagerScript* sound = TurtSoundManagerScript::sm)
        if (sound->crawlSource) sound->crawlSource->play();
}

eng::Routine TurtControllerScript::Zoomincamera() {
    // Each zoom remembers its own number. When a newer spawn has raised zoomCount_, an older
    // routine waking from a wait finds the mismatch and ends without touching the camera or the
    // canvas.
    const int mine = ++zoomCount_;
    co_await eng::wait(0);
    eng::Camera* camera = eng::mainCamera(engine());
    if (!camera || mine != zoomCount_) co_return;
    eng::Node& view = camera->node();

    // A newer creature takes the camera over from an older zoom, wherever that has brought it.
    tweens().killOn(view);
    canvasToWorld();
    eng::tweenViewSize(tweens(), *camera, kZoomViewSize, kZoomSeconds);
    tweens().move(view, cameraInitPos + kZoomShift, kCameraMoveSeconds);

    // The five seconds start together with the 1.5 second move, so the camera rests on the near
    // view for about 3.5 of them.
    co_await eng::wait(kZoomHoldSeconds);
    if (mine != zoomCount_) co_return;
    // The camera is looked up again because the one found before the wait may be gone by now.
    camera = eng::mainCamera(engine());
    if (!camera) co_return;
    tweens().killOn(camera->node());
    tweens().move(camera->node(), cameraInitPos, kCameraMoveSeconds);
    canvasToScreen();
    // The view size is set at once, while the position glides back over 1.5 seconds.
    camera->viewSize = kViewSize;
}

void TurtControllerScript::FindWrongOptions() {
    eng::Node* creature = currCaterPillar;
    auto* script = creature ? creature->get<CharacterScript>() : nullptr;
    if (!script) return;
    // Three of its wrong names (fewer if it has fewer), each taken from the copy's own list.
    for (int i = 0; i < 3 && !script->wrongOptions.empty(); ++i) {
        const int at = random().range(0, int(script->wrongOptions.size()));
        if (eng::Node* option = script->wrongOptions[size_t(at)]) fourRandom.push_back(option->name());
        // Erasing the drawn entry keeps it from being picked twice. An empty entry uses up one of
        // the three draws without adding a name.
        script->wrongOptions.erase(script->wrongOptions.begin() + at);
    }
}

void TurtControllerScript::SwapPositions() {
    // Blank and repeated names are dropped first, so no two boxes can show the same answer.
    std::vector<std::string> names;
    for (const std::string& n : fourRandom)
        if (!n.empty() && std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    for (auto& ref : fourTexts) {
        eng::ui::Label* label = ref;
        if (!label) continue;
        eng::Node* box = boxOf(label);
        // A box left over when there are fewer names than boxes stays blank and takes no taps.
        if (names.empty()) {
            label->text.clear();
            if (box) box->setName("");
            setHitArea(box, false);
            continue;
        }
        // Drawing at random and then removing the name mixes the order; otherwise the right name,
        // first in fourRandom, would land in the first box.
        const int at = random().range(0, int(names.size()));
        label->text = names[size_t(at)];
        // The box's node carries the answer as its own name, so a box can be told by its name
        // alone.
        if (box) box->setName(label->text);
        setHitArea(box, true);
        names.erase(names.begin() + at);
    }
}

// Despite its name, true switches the hit areas on, though only for boxes whose label has text;
// false switches them all off.
void TurtControllerScript::DisableBoxColliders(bool value) {
    for (auto& ref : fourTexts) {
        eng::ui::Label* label = ref;
        if (!label) continue;
        setHitArea(boxOf(label), value && !label->text.empty());
    }
}

void TurtControllerScript::FillNameList() {
    for (auto& t : tortoiseArr)
        if (t && std::find(answerOptions.begin(), answerOptions.end(), t->name()) == answerOptions.end())
            answerOptions.push_back(t->name());
}

void TurtControllerScript::CheckForAnswer() {
    // Without a live creature rightName is empty too, so the check for an empty boxName keeps two
    // blanks from counting as a right answer.
    if (!boxName.empty() && boxName == rightName())
        OnansweringCorrectly();
    else
        Onansweringwrongly();
}

void TurtControllerScript::OnansweringCorrectly() { log("correct"); }

void TurtControllerScript::Onansweringwrongly() { log("incorrect answer"); }

void TurtControllerScript::GameOver() {
    // A spawn that is already scheduled still runs, but sees this flag and returns before making a
    // creature.
    isGameOver = true;
    DisableBoxColliders(false);
    if (eng::Node* creature = currCaterPillar)
        if (auto* script = creature->get<CharacterScript>()) script->speed = 0;
    if (gameOverPanel) {
        gameOverPanel->setActive(true);
        tweens().scale(*gameOverPanel, 1.0f, 1.0);
    }
    if (pauseButton) pauseButton->setActive(false);
    if (TurtSoundManagerScript* sound = TurtSoundManagerScript::sm) sound->StopCrawlSound();
}

// The templates are changed and not the creature in play, so the new speed shows from the next
// copy on. The four calls at 5, 10, 15 and 20 points add 1.2 in all.
void TurtControllerScript::IncreaseTurtleSpeed() {
    for (auto& t : tortoiseArr)
        if (t)
            if (auto* script = t->get<CharacterScript>()) script->speed += 0.3f;
}

// Cuts the last seven characters without looking at them: "Turtle (copy)" has 13, so the first 6
// remain. A name shorter than seven is returned whole.
std::string TurtControllerScript::rightName() const {
    eng::Node* creature = liveCreature();
    if (!creature) return {};
    const std::string& name = creature->name();
    return name.size() >= kCopySuffix ? name.substr(0, name.size() - kCopySuffix) : name;
}

eng::Node* TurtControllerScript::liveCreature() const {
    eng::Node* creature = currCaterPillar;
    // A creature already marked destroyed can still be held by currCaterPillar; it counts as none,
    // so its name is no longer a right answer.
    return creature && !creature->destroyed() ? creature : nullptr;
}

}  // namespace turtle
