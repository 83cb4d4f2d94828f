#pragma once
// Sits on every wall template and lists its bombs' labels and fractions, as the wall was authored. Nothing
// reads it while the game runs.

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/ui/label.h"

namespace fractions {

class GenerateBombsScript : public eng::Script<GenerateBombsScript> {
public:
    std::vector<eng::Ref<eng::ui::Label>> bombText;
    std::vector<std::string> fractions;

    static void describe(eng::Describe<GenerateBombsScript>& d) {
        d.name("GenerateBombsScript")
            .field("bombText", &GenerateBombsScript::bombText)
            .field("fractions", &GenerateBombsScript::fractions);
    }
};

}  // namespace fractions
