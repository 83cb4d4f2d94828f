#include "games/fractions/scenes/level2_templates.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>

#include "games/fractions/level2_questions.h"
#include "games/fractions/on_click_option_script.h"
#include "games/fractions/scenes/ui_parts.h"
#include "platform/anim/animation_player.h"
#include "platform/physics2d/body2d.h"
#include "platform/physics2d/collider2d.h"
#include "platform/ui/rect.h"

namespace fractions {

namespace {

using parts::worldElement;

constexpr const char* kArt = "games/fractions/art/";
// The options in a row along the bottom; the answer jumps to the slot drawn 42 right of the middle (7 world
// units ahead of the board's centre).
constexpr eng::Vec2 kOptionAt[4] = {{-219, -140}, {-73, -140}, {73, -140}, {219, -140}};

// A gentle swell of the options while they wait for an answer.
eng::AnimClipRef pulseClip() {
    // One unit of t is a full sine cycle: the scale is 1 at t = 0, 1.05 at 0.25, 0.95 at 0.75 and
    // 1 again at 1, so a repeat joins without a jump.
    return eng::makeSampledClip("OptionPulse", 30, 45, [](eng::Node& n, float t) {
        const float s = 1 + 0.05f * std::sin(2 * std::numbers::pi_v<float> * t);
        n.setLocalScale({s, s, 1});
    });
}

eng::Node* option(eng::Engine& e, eng::Node* board, int index, const OptionFace& face,
                  const eng::AnimClipRef& pulse) {
    eng::Node* o = worldElement(e, "Option " + std::to_string(index + 1), board, kOptionAt[index],
                                {kOptionWidth, kOptionHeight});
    // The tag is the only mark of the right answer on the node itself; nothing in its look gives
    // it away.
    o->setTag(face.correct ? "correct" : "wrong");
    parts::picture(o, std::string(kArt) + "option_plate.svg", true);
    // The length counts the bytes of the text: "1/2" has 3 and gets size 56, "3/10" has 4 and gets
    // 46. With wrapping off, a longer text would run past the plate instead of breaking.
    auto* label = parts::text(o, face.text, std::strlen(face.text) > 3 ? 46 : 56);
    label->wrap = false;
    // A trigger: a dropped question falls through the track and the train.
    o->add<eng::BoxCollider2D>(eng::Vec2{kOptionWidth, kOptionHeight})->setTrigger(true);
    o->add<eng::AnimationPlayer>(pulse);
    o->add<OnClickOptionScript>();
    return o;
}

eng::Node* board(eng::Engine& e, size_t number, const TrainQuestion& q, const eng::AnimClipRef& pulse) {
    char name[32];
    std::snprintf(name, sizeof name, "TrainQuestion%02zu", number);
    eng::Node* b = e.createTemplate(name);
    b->add<eng::ui::Rect>()->sizeDelta = {kBoardWidth, kBoardHeight};
    parts::picture(b, std::string(kArt) + "question_board.svg");
    auto* label = parts::text(b, q.question, 66);
    label->alignment = eng::ui::TextAlign::Top;
    label->wrap = false;
    // Kinematic, so gravity leaves the board where it is until its body is changed.
    b->add<eng::Body2D>(eng::BodyType::Kinematic);
    for (int i = 0; i < 4; ++i) option(e, b, i, q.options[size_t(i)], pulse);
    return b;
}

}  // namespace

std::vector<eng::Ref<eng::Node>> buildTrainQuestionTemplates(eng::Engine& e) {
    std::vector<eng::Ref<eng::Node>> out;
    const eng::AnimClipRef pulse = pulseClip();
    size_t n = 0;
    // The counter is raised before the call, so names start at TrainQuestion01, and the board at
    // index 0 of the list is number 1.
    for (const TrainQuestion& q : trainQuestions()) out.emplace_back(board(e, ++n, q, pulse));
    return out;
}

}  // namespace fractions
