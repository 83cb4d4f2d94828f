#pragma once
// A line of typed text: while its node is active and it is enabled, it takes what the keyboard types (the
// device's own input method, so any script, and on a tablet its on-screen keyboard) and shows it on its
// label, followed by a caret. Control characters are dropped; the text stops at `maxCharacters`. Of several
// fields enabled at once, the one enabled last takes the typing.

#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/ui/label.h"

namespace eng::ui {

class TextField : public Script<TextField> {
public:
    std::string value;
    int maxCharacters = 20;
    Ref<Label> label;  // shows the value and the caret

    void onEnable() override;
    void onDisable() override;
    void update(float dt) override;
    // Typing comes with input, which runs a frame of its own: an idle field needs none.
    bool needsFrames() const override { return false; }

    // Adds typed text as far as it fits; each kRubOut in it rubs out the character before.
    void type(std::string_view utf8);
    void clear();

    static void describe(Describe<TextField>& d) {
        d.name("TextField")
            .field("value", &TextField::value)
            .field("maxCharacters", &TextField::maxCharacters)
            .field("label", &TextField::label);
    }

private:
    void show();
};

}  // namespace eng::ui
