#pragma once
// The other way into the grown-ups' corner, for a grown-up who cannot hold the home screen's button for
// three seconds, or who plays for a child by keyboard or switch: a quick tap on the button asks a sum that a
// young child cannot do ("47 + 38", two numbers with a carry, new ones each time it is asked and after each
// wrong answer); the right answer typed opens the corner.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/node.h"
#include "platform/ui/label.h"
#include "platform/ui/text_field.h"

namespace hub {

class SumToOpen : public eng::Script<SumToOpen> {
public:
    std::string scene;  // opened by the right answer
    eng::Ref<eng::Node> panel;
    eng::Ref<eng::ui::Label> question, message;
    eng::Ref<eng::ui::TextField> answer;

    void start() override;
    // Shows the panel with a new sum.
    void Ask();
    void Open();
    void Cancel();

    static void describe(eng::Describe<SumToOpen>& d) {
        d.name("SumToOpen")
            .field("scene", &SumToOpen::scene)
            .field("panel", &SumToOpen::panel)
            .field("question", &SumToOpen::question)
            .field("message", &SumToOpen::message)
            .field("answer", &SumToOpen::answer)
            .op("Ask", &SumToOpen::Ask)
            .op("Open", &SumToOpen::Open)
            .op("Cancel", &SumToOpen::Cancel);
    }

private:
    void newSum();
    int sum_ = 0;
};

// The panel, hidden, on a canvas of its own above the scene's; the sum's right answer opens `scene`.
SumToOpen& buildSumToOpen(eng::Engine& e, const std::string& scene);

}  // namespace hub
