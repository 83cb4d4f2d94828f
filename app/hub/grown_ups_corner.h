#pragma once
// The grown-ups' corner: what the child playing now practised, at a glance. One sentence on top, minutes
// played each day of the last four weeks, right and wrong answers per game and week, the questions still
// tricky and those now mastered; who plays now (children are chosen, added and forgotten in the panel of
// grown_ups_corner_children.h); the record exported as a spreadsheet into the documents folder. It only
// reads the record of play and the children's list.
//
// A list longer than its room (games in the week chart, questions in each card) is shown a page at a time.

#include <map>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace eng::progress {
struct Summary;
}

namespace hub {

class GrownUpsCorner : public eng::Script<GrownUpsCorner> {
public:
    // Rows of the week chart and questions in each list, a page.
    static constexpr size_t kGameRows = 5;
    static constexpr size_t kListed = 3;

    // What the builder made.
    eng::Ref<eng::ui::Label> sentence, playing, tricky, mastered, dayScale, exported;
    eng::Ref<eng::ui::Image> playingPicture;
    eng::Ref<eng::Node> dayBars, weekRows;
    eng::Ref<eng::Node> gamePages, trickyPages, masteredPages;  // page turners
    // A game's folder name -> its title on the topics screen.
    std::map<std::string, std::string> titles;

    void start() override;
    // The Back key (Escape) closes what is open over the corner, or leaves it; input runs a frame of its own.
    void update(float dt) override;
    bool needsFrames() const override { return false; }
    // Shows the record of the child playing now again (after a child was chosen or forgotten).
    void refresh();

    void Back();
    void Export();
    // `list`: "games", "tricky" or "mastered".
    void NextPage(std::string list) { turn(list, 1); }
    void PreviousPage(std::string list) { turn(list, -1); }

    static void describe(eng::Describe<GrownUpsCorner>& d);

private:
    void turn(const std::string& list, int by);
    void showDays(const eng::progress::Summary& s);
    void showWeeks(const eng::progress::Summary& s);
    void showQuestions(const eng::progress::Summary& s);
    std::string chartTitle(const std::string& game) const;  // "Place value"
    std::string title(const std::string& game) const;       // "place value", within a sentence

    int gamesPage_ = 0, trickyPage_ = 0, masteredPage_ = 0;
    int64_t shownChild_ = 0;  // a new child's record starts at the first pages
};

// The scene: `titles` names the games by their folder names, `pictures` are what a child may be given.
void buildGrownUpsCorner(eng::Engine& e, const std::map<std::string, std::string>& titles,
                         const std::vector<std::string>& pictures);

}  // namespace hub
