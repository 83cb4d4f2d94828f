#pragma once
// Who is playing, in the grown-ups' corner: the children, each with their picture, a page at a time; tap a
// name to choose who plays now, tap a picture to change it, "Forget" deletes that child's record after a
// question. A grown-up adds a child by a typed name and a picture chosen from the app's own art (the next
// one in turn until another is chosen).

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/text_field.h"

namespace hub {

class GrownUpsCorner;

class WhoIsPlaying : public eng::Script<WhoIsPlaying> {
public:
    static constexpr size_t kRows = 6;    // children a page
    static constexpr int kNewChild = -1;  // ChangePicture's row for the child being added

    // What the builder made.
    eng::Ref<eng::Node> panel, rows, pages, forgetPanel, picturePanel;
    eng::Ref<eng::ui::Label> nameMessage, forgetQuestion, pictureQuestion;
    eng::Ref<eng::ui::Image> newPicture;  // the picture the child being added will have
    eng::Ref<eng::ui::TextField> nameField;
    eng::Ref<GrownUpsCorner> corner;    // shown afresh when the panel closes
    std::vector<std::string> pictures;  // what a child may be given

    void start() override;

    void Show();
    void Hide();
    // Closes the topmost of its panels (a question, then the list) as its own way out would; false when
    // none is open.
    bool closeTop();
    // `index`: the child's place in the whole list (the default child first).
    void Choose(int index);
    void Forget(int index);
    void ConfirmForget();
    void CancelForget();
    void Add();
    // Opens the pictures for the child at `index`, or kNewChild.
    void ChangePicture(int index);
    void PickPicture(int picture);
    void CancelPicture();
    void NextPage(std::string) { turn(1); }
    void PreviousPage(std::string) { turn(-1); }

    static void describe(eng::Describe<WhoIsPlaying>& d);

private:
    void showRows();
    void showOver(eng::Node* question, bool on);
    void turn(int by);
    void showNewPicture();
    // The picture a new child gets unless another is chosen: the next in turn.
    std::string nextInTurn(size_t children) const;

    int page_ = 0;
    int64_t forgetting_ = 0;
    int64_t picturing_ = 0;      // the child whose picture is being chosen; 0 for the new child
    std::string chosenPicture_;  // for the new child; empty: the next in turn
};

// The panels, on the corner's canvas, above everything else of it.
void buildWhoIsPlaying(eng::Engine& e, eng::Node* canvas, GrownUpsCorner& corner,
                       const std::vector<std::string>& pictures);

}  // namespace hub
