#pragma once
// The grown-ups' corner: what the child playing now practised, at a glance. One sentence on top, minutes
// played each day of the last four weeks, right and wrong answers per game and week, the questions still
// tricky and those now mastered; who plays now, children added and forgotten; the record exported as a
// spreadsheet into the documents folder. It only reads the record of play and the children's list.

#include <map>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/node.h"
#include "platform/ui/label.h"
#include "platform/ui/text_field.h"

namespace hub {

class GrownUpsCorner : public eng::Script<GrownUpsCorner> {
public:
    // What the builder made.
    eng::Ref<eng::ui::Label> sentence, playing, tricky, mastered, dayScale, exported;
    eng::Ref<eng::Node> dayBars, weekRows;
    eng::Ref<eng::Node> childrenPanel, childRows, forgetPanel;
    eng::Ref<eng::ui::Label> nameMessage, forgetQuestion;
    eng::Ref<eng::ui::TextField> nameField;
    // A game's folder name -> its title on the topics screen; the pictures a child can be given.
    std::map<std::string, std::string> titles;
    std::vector<std::string> pictures;

    void start() override;

    void Back();
    void Export();
    void ShowChildren();
    void HideChildren();
    void ChooseChild(int row);
    void ForgetChild(int row);
    void ConfirmForget();
    void CancelForget();
    void AddChild();

    static void describe(eng::Describe<GrownUpsCorner>& d);

private:
    void refresh();
    void showChildren();
    std::string chartTitle(const std::string& game) const;  // "Place value"
    std::string title(const std::string& game) const;       // "place value", within a sentence

    int64_t forgetting_ = 0;
};

// The scene: `titles` names the games by their folder names, `pictures` are what a child may be given.
void buildGrownUpsCorner(eng::Engine& e, const std::map<std::string, std::string>& titles,
                         const std::vector<std::string>& pictures);

}  // namespace hub
