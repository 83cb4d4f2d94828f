/*
 * Asks a sum on a panel over the current scene and loads another scene once the right answer is
 * typed. Ask shows the panel with a fresh sum; Open checks the typed text against sum_ and either
 * loads the scene or sets another sum; Cancel only hides the panel. newSum changes sum_ and the
 * question together, so the answer checked belongs to the sum on show. buildSumToOpen makes the
 * panel and ties its buttons to these methods by name.
 */
#include "app/hub/grown_ups_corner_way_in.h"

#include "app/hub/grown_ups_corner_parts.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/input/focus.h"
#include "platform/kit/look.h"
#include "platform/kit/parts.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace hub {

namespace kit = eng::kit;
namespace ui = eng::ui;
using eng::Node;

namespace {

// Above the home screen's canvas and its quit panel.
constexpr int kCanvasOrder = 10;

// Digits typed, blanks around them allowed; anything else is no number.
int typedNumber(const std::string& typed) {
    // -1 stands for "no digit yet", so an empty or blank answer comes back as -1, which no sum
    // equals.
    int n = -1;
    bool after = false;
    for (char c : typed) {
        if (c == ' ') {
            // A blank after a digit ends the number: " 85 " gives 85, but "8 5" is refused.
            after = n >= 0;
        } else if (c >= '0' && c <= '9' && !after && n < 10000) {
            // The limit is tested before the next digit is added, so n stays at 99999 or less and
            // cannot overflow.
            n = (n < 0 ? 0 : n * 10) + (c - '0');
        } else {
            return -1;
        }
    }
    return n;
}

}  // namespace

// Reads answer once, so the field must be set before this runs.
void SumToOpen::start() {
    // While the answer can be typed, a Space is part of it, not the highlight's choice.
    if (answer) eng::focus(engine()).leaveKeyToGame(eng::Key::Space, *answer);
}

void SumToOpen::newSum() {
    // Two two-digit numbers whose ones carry and whose sum stays under 100: tens first, then ones.
    eng::Random& r = random();
    const int tensA = r.range(1, 8), onesA = r.range(2, 10);
    // Relies on range leaving out its upper bound. With tensA 4, tensB is 1 to 4; with onesA 7,
    // onesB is 3 to 9, so 47 + 38 = 85 can come up. The tens add up to at most 8, which leaves
    // room for the carry: sums run from 30 to 98.
    const int tensB = r.range(1, 9 - tensA), onesB = r.range(10 - onesA, 10);
    const int a = tensA * 10 + onesA, b = tensB * 10 + onesB;
    sum_ = a + b;
    if (question) question->text = "Type the answer: " + std::to_string(a) + " + " + std::to_string(b);
    if (answer) answer->clear();
}

void SumToOpen::Ask() {
    if (!panel) return;
    newSum();
    // Clears what a wrong answer left behind before the panel was last closed.
    if (message) message->text = "";
    panel->setActive(true);
}

void SumToOpen::Open() {
    if (answer && typedNumber(answer->value) == sum_) {
        if (panel) panel->setActive(false);
        scenes().load(scene);
        return;
    }
    // A wrong answer also uses up its sum, so trying number after number against the same question
    // does not work.
    newSum();
    if (message) message->text = "Not this time. Here is another one.";
}

void SumToOpen::Cancel() {
    if (panel) panel->setActive(false);
}

SumToOpen& buildSumToOpen(eng::Engine& e, const std::string& scene) {
    Node* canvas = ui::makeCanvas(e, "GrownUpsSum", kCanvasOrder);
    // The script sits on the canvas, not on the panel, so hiding the panel does not switch the
    // script off with it.
    auto* sum = canvas->add<SumToOpen>();
    sum->scene = scene;
    Node* panel = ui::makeRect(e, canvas, "SumPanel", ui::fill());
    ui::makeImage(e, panel, "Shade", ui::fill(), "", kit::kShade);  // takes every press
    Node* card = ui::makeRect(e, panel, "Card", ui::at(0, 0, 1100, 620));
    ui::makeImage(e, card, "Plate", ui::fill(), "", kit::kCream);
    text(e, card, "Heading", ui::at(0, 230, 1000, 90), "For grown-ups", 56, ui::TextAlign::Centre, true);
    sum->question = text(e, card, "Question", ui::at(0, 120, 1000, 80), "", 48);
    Node* box = ui::makeRect(e, card, "AnswerBox", ui::at(0, 10, 360, 100));
    ui::makeImage(e, box, "Plate", ui::fill(), "", kit::kWhite)->raycastTarget = false;
    auto* field = box->add<ui::TextField>();
    field->label = text(e, box, "Typed", ui::fill(12), "", 56);
    // Every sum has two digits, so this leaves room for two blanks, which typedNumber accepts
    // around the number.
    field->maxCharacters = 4;
    sum->answer = field;
    sum->message = text(e, card, "Message", ui::at(0, -80, 1000, 60), "", 36);
    kit::textButton(e, card, "OpenButton", ui::at(-190, -210, 320, 110), "Open", {.size = 48})
        ->onClickCall(*sum, "Open");
    kit::textButton(e, card, "CancelButton", ui::at(190, -210, 320, 110), "Cancel", {.size = 48})
        ->onClickCall(*sum, "Cancel");
    sum->panel = panel;
    panel->setActive(false);
    return *sum;
}

}  // namespace hub
