/*
 * Runs the panels where a child is chosen, added, forgotten or given a picture. Buttons in the
 * list carry a child's index; the handler reads the children from the store again, checks the
 * index, and keeps the child's id when a question has to be answered first. Changes go straight to
 * the store, and the rows are then made anew from it. The corner behind is brought up to date when
 * the list closes. At most one question lies over the list, and while it does the name box is off.
 */
#include "app/hub/grown_ups_corner_children.h"

#include <algorithm>

#include "app/hub/grown_ups_corner.h"
#include "app/hub/grown_ups_corner_parts.h"
#include "platform/core/engine.h"
#include "platform/input/focus.h"
#include "platform/kit/look.h"
#include "platform/kit/parts.h"
#include "platform/progress/child_name.h"
#include "platform/progress/play_record.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"

namespace hub {

namespace {

namespace kit = eng::kit;
namespace ui = eng::ui;
namespace progress = eng::progress;
using eng::Node;

// The list's rows on the panel's card: the first at this height, one under the other.
constexpr float kFirstRowY = 330, kRowStep = 92, kRowHeight = 84;
// The pictures to choose from: in two rows, at most this many a row, each this big.
constexpr int kMostPictureColumns = 5;
constexpr float kPictureW = 220, kPictureH = 180, kPictureGap = 30;

progress::RecordStore& store(eng::Engine& e) { return e.system<progress::PlayRecord>().store(); }

// A white plate button with a picture on it; without a picture, a "+" that asks for one.
ui::Button* pictureButton(eng::Engine& e, Node* parent, std::string name, const ui::Place& place,
                          const std::string& picture) {
    // The button has no label of its own; the picture or the "+" is a child node on top of it.
    ui::Button* button = ui::makeButton(e, parent, std::move(name), place, "");
    // This plate is also what ChangePicture colours orange to mark the picture in use.
    button->node().get<ui::Image>()->color = kit::kWhite;
    if (!picture.empty())
        kit::picture(e, &button->node(), "Picture", ui::fill(8), picture)->preserveAspect = true;
    else
        text(e, &button->node(), "Choose", ui::fill(), "+", place.size.y * 0.6f, ui::TextAlign::Centre, true);
    return button;
}

// A panel over the whole corner: a shade that takes every press, and a plain cream card ("Card") on it, the
// corner's own calm look rather than a game's framed panel.
Node* overlay(eng::Engine& e, Node* canvas, const char* name, const ui::Place& card, Node*& cardOut) {
    // Returns the node to switch on and off, shade included, and hands out the card on which the
    // caller builds the content.
    Node* panel = ui::makeRect(e, canvas, name, ui::fill());
    ui::makeImage(e, panel, "Shade", ui::fill(), "", kit::kShade);
    cardOut = ui::makeRect(e, panel, "Card", card);
    ui::makeImage(e, cardOut, "Plate", ui::fill(), "", kit::kCream);
    return panel;
}

}  // namespace

// The operation names are the ones the buttons pass to onClickCall, in showRows and in the
// builder, so both sides must keep the same spelling.
void WhoIsPlaying::describe(eng::Describe<WhoIsPlaying>& d) {
    using C = WhoIsPlaying;
    d.name("WhoIsPlaying")
        .field("panel", &C::panel)
        .field("rows", &C::rows)
        .field("pages", &C::pages)
        .field("forgetPanel", &C::forgetPanel)
        .field("picturePanel", &C::picturePanel)
        .field("nameMessage", &C::nameMessage)
        .field("forgetQuestion", &C::forgetQuestion)
        .field("pictureQuestion", &C::pictureQuestion)
        .field("newPicture", &C::newPicture)
        .field("nameField", &C::nameField)
        .field("corner", &C::corner)
        .op("Show", &C::Show)
        .op("Hide", &C::Hide)
        .op("Choose", &C::Choose)
        .op("Forget", &C::Forget)
        .op("ConfirmForget", &C::ConfirmForget)
        .op("CancelForget", &C::CancelForget)
        .op("Add", &C::Add)
        .op("ChangePicture", &C::ChangePicture)
        .op("PickPicture", &C::PickPicture)
        .op("CancelPicture", &C::CancelPicture)
        .op("NextPage", &C::NextPage)
        .op("PreviousPage", &C::PreviousPage);
}

// The builder leaves the three panels switched on, so they are hidden here before the corner is
// used.
void WhoIsPlaying::start() {
    for (Node* n : {panel.get(), forgetPanel.get(), picturePanel.get()})
        if (n) n->setActive(false);
    // While a name can be typed, a Space is part of it, not the highlight's choice; a question over the
    // list (forget? which picture?) takes no typing, so there Space chooses again.
    if (nameField)
        eng::focus(engine()).leaveKeyToGame(eng::Key::Space, *nameField, [this] {
            // Reads the panels at the time it is asked, so the answer follows each question as it
            // opens and closes.
            return !(forgetPanel && forgetPanel->activeSelf()) &&
                   !(picturePanel && picturePanel->activeSelf());
        });
}

// Clears the last message, finds the right page and fills the rows anew, since the children may
// have changed since the list was last open.
void WhoIsPlaying::Show() {
    if (!panel) return;
    panel->setActive(true);
    if (nameMessage) nameMessage->text = "";
    // Open where the child playing now is listed.
    const auto children = store(engine()).children();
    const int64_t current = store(engine()).currentChild();
    // Whole division turns a place in the list into a page: indexes 0 to kRows - 1 give page 0,
    // and index kRows gives page 1. If the current child is not listed, the page stays where it
    // was and showRows brings it into line.
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i].id == current) page_ = int(i / kRows);
    showRows();
    showNewPicture();
}

// The corner is refreshed only now, so choosing several children in a row does not redraw its
// charts each time.
void WhoIsPlaying::Hide() {
    if (panel) panel->setActive(false);
    if (corner) corner->refresh();
}

// The questions are tested before the list, because the list stays active underneath them. Testing
// the list first would close it and leave the question standing. The result tells the corner's
// Back key whether the press was used up.
bool WhoIsPlaying::closeTop() {
    if (forgetPanel && forgetPanel->activeSelf()) {
        CancelForget();
    } else if (picturePanel && picturePanel->activeSelf()) {
        CancelPicture();
    } else if (panel && panel->activeSelf()) {
        Hide();
    } else {
        return false;
    }
    return true;
}

// The page may be out of range until showRows corrects it.
void WhoIsPlaying::turn(int by) {
    page_ += by;
    showRows();
}

// Makes the rows of the current page from the store. Everything that changes the children or the
// page ends here.
void WhoIsPlaying::showRows() {
    if (!rows) return;
    eng::Engine& e = engine();
    clearChildren(e, rows);
    const int64_t current = store(e).currentChild();
    const auto children = store(e).children();
    // The count may have dropped since the page was set: forgetting the only child on the last
    // page leaves that page without rows.
    page_ = keptPage(page_, children.size(), kRows);
    showPage(pages, page_, pageCount(children.size(), kRows));
    const size_t from = size_t(page_) * kRows;
    for (size_t i = from; i < children.size() && i < from + kRows; ++i) {
        const progress::ChildRow& c = children[i];
        // The height depends on the place within the page, so the first row is at 330 and the
        // second at 238 on every page.
        const float y = kFirstRowY - float(i - from) * kRowStep;
        Node* row = ui::makeRect(e, rows, "Child" + std::to_string(i), ui::at(0, y, 1200, kRowHeight));
        // The index passed on is the place in the whole list, not in the page, which is what the
        // handlers look up. The first row of page 1 passes kRows, not 0.
        pictureButton(e, row, "Picture", ui::at(-520, 0, 110, kRowHeight), c.picture)
            ->onClickCall(*this, "ChangePicture", int(i));
        kit::textButton(e, row, "Name", ui::at(-195, 0, 500, kRowHeight), progress::shownName(c.name),
                        {.size = 36})
            ->onClickCall(*this, "Choose", int(i));
        // Only the row of the child playing now carries this mark, and Choose moves it by making
        // the rows again.
        if (c.id == current) text(e, row, "Now", ui::at(195, 0, 250, kRowHeight), "playing now", 36);
        kit::textButton(e, row, "Forget", ui::at(440, 0, 220, kRowHeight), "Forget", {.size = 36})
            ->onClickCall(*this, "Forget", int(i));
    }
}

// Deals the pictures out in a circle: with 5 pictures and 7 children the next one is index 7 % 5 =
// 2. Without pictures the answer is an empty name, which also avoids a remainder by zero.
std::string WhoIsPlaying::nextInTurn(size_t children) const {
    return pictures.empty() ? "" : pictures[children % pictures.size()];
}

// Shows the picture a new child would get. Add picks by the same rule, so what is seen is what is
// given. The turn depends on the number of children, hence the call after each add or forget.
void WhoIsPlaying::showNewPicture() {
    if (!newPicture) return;
    const std::string picture =
        chosenPicture_.empty() ? nextInTurn(store(engine()).children().size()) : chosenPicture_;
    newPicture->picture = picture;
    newPicture->node().setActive(!picture.empty());
}

// Makes the child current and leaves the list open, so the choice can still be changed before
// Done.
void WhoIsPlaying::Choose(int index) {
    const auto children = store(engine()).children();
    if (index < 0 || size_t(index) >= children.size()) return;
    store(engine()).setCurrentChild(children[size_t(index)].id);
    showRows();
}

// Only asks; the deleting is done in ConfirmForget. The id is kept instead of the index, so the
// answer applies to the child named in the question.
void WhoIsPlaying::Forget(int index) {
    const auto children = store(engine()).children();
    if (index < 0 || size_t(index) >= children.size() || !forgetPanel) return;
    forgetting_ = children[size_t(index)].id;
    const std::string name = progress::shownName(children[size_t(index)].name);
    // For the default child the question speaks only of what was played, not of deleting the
    // child.
    if (forgetQuestion)
        forgetQuestion->text =
            forgetting_ == progress::kDefaultChild
                ? "Delete everything " + name + " played?\nThis cannot be undone."
                : "Delete " + name + " and everything " + name + " played?\nThis cannot be undone.";
    showOver(forgetPanel, true);
}

// While a question is open over the list the name box underneath takes no typing, and Space chooses an
// answer.
void WhoIsPlaying::showOver(Node* question, bool on) {
    // The panel is switched before the name box, because the box's state is worked out from which
    // panels are active. The other order would leave the box typing under an open question.
    if (question) question->setActive(on);
    if (nameField)
        nameField->setEnabled(!(forgetPanel && forgetPanel->activeSelf()) &&
                              !(picturePanel && picturePanel->activeSelf()));
}

// An id of 0 means no question is pending, and then nothing is deleted. The rows and the new
// child's picture follow the delete, as both depend on the children that remain.
void WhoIsPlaying::ConfirmForget() {
    if (forgetting_) store(engine()).forgetChild(forgetting_);
    forgetting_ = 0;
    showOver(forgetPanel, false);
    showRows();
    showNewPicture();
}

void WhoIsPlaying::CancelForget() {
    forgetting_ = 0;
    showOver(forgetPanel, false);
}

// Checks the name, adds the child and makes it the current one. When the name is refused, the
// typed text and the chosen picture stay, so it can be corrected and tried again.
void WhoIsPlaying::Add() {
    if (!nameField) return;
    progress::RecordStore& s = store(engine());
    // The trimmed name is both the one checked and the one stored, so spaces around it do not
    // count.
    const std::string name = progress::trimmedName(nameField->value);
    std::string problem;
    if (auto p = progress::nameProblem(name)) {
        problem = *p;
    } else {
        // The children are counted before the new one is added, the same count showNewPicture used
        // for the picture on view.
        const std::string picture = chosenPicture_.empty() ? nextInTurn(s.children().size()) : chosenPicture_;
        if (auto id = s.addChild(name, picture)) {
            s.setCurrentChild(*id);
            // The box and the chosen picture are emptied only after the store took the child,
            // ready for the next one.
            nameField->clear();
            chosenPicture_.clear();
            // Show the new child where the list puts them: last.
            page_ = pageCount(s.children().size(), kRows) - 1;
        } else {
            // An empty result from addChild is reported as a name already in use.
            problem = progress::kNameTaken;
        }
    }
    // After a success the text is empty, which wipes the message of an earlier attempt.
    if (nameMessage) nameMessage->text = problem;
    showRows();
    showNewPicture();
}

// Opens the picture question for a listed child, or for the child still to be added when the index
// is kNewChild. The id kept here tells PickPicture later whom the answer is for.
void WhoIsPlaying::ChangePicture(int index) {
    if (!picturePanel) return;
    std::string whose = "the new child", now = chosenPicture_;
    // Zero stands for the new child. It is set before the index is checked, so an index out of
    // range leaves no earlier child behind.
    picturing_ = 0;
    if (index != kNewChild) {
        const auto children = store(engine()).children();
        if (index < 0 || size_t(index) >= children.size()) return;
        picturing_ = children[size_t(index)].id;
        whose = progress::shownName(children[size_t(index)].name);
        now = children[size_t(index)].picture;
    } else if (now.empty()) {
        // With nothing chosen yet, the picture whose turn it is gets the mark, as that is the one
        // Add would use.
        now = nextInTurn(store(engine()).children().size());
    }
    if (pictureQuestion) pictureQuestion->text = "Choose a picture for " + whose;
    // Mark the picture the child has now.
    if (Node* grid = picturePanel->findChild("Card/Pictures"))
        for (size_t i = 0; i < grid->childCount() && i < pictures.size(); ++i)
            if (auto* image = grid->child(i)->get<ui::Image>())
                image->color = pictures[i] == now ? kit::kOrange : kit::kWhite;
    showOver(picturePanel, true);
}

// A listed child's picture is stored at once. For a new child it is only remembered, since there
// is no id to store it under until Add.
void WhoIsPlaying::PickPicture(int picture) {
    if (picture < 0 || size_t(picture) >= pictures.size()) return;
    if (picturing_)
        store(engine()).setChildPicture(picturing_, pictures[size_t(picture)]);
    else
        chosenPicture_ = pictures[size_t(picture)];
    // Used here just to close the question. It sets the id to 0, so it has to come after the id
    // was used above.
    CancelPicture();
    showRows();
    showNewPicture();
}

// Leaves a picture chosen earlier for the new child as it was.
void WhoIsPlaying::CancelPicture() {
    picturing_ = 0;
    showOver(picturePanel, false);
}

// ---- the panels --------------------------------------------------------------------------------------

void buildWhoIsPlaying(eng::Engine& e, Node* canvas, GrownUpsCorner& corner,
                       const std::vector<std::string>& pictures) {
    // The corner's builder has already added the component and bound a button to it, so that one
    // is taken; a canvas without one gets it here.
    auto* who = canvas->get<WhoIsPlaying>();
    if (!who) who = canvas->add<WhoIsPlaying>();
    who->corner = &corner;
    // The order matters from here on: a picture's index in this list is what its button passes to
    // PickPicture.
    who->pictures = pictures;

    // The list, and a name and picture to add.
    Node* card = nullptr;
    who->panel = overlay(e, canvas, "ChildrenPanel", ui::at(0, 0, 1300, 1000), card);
    text(e, card, "Heading", ui::at(0, 440, 1200, 90), "Who is playing?", 56, ui::TextAlign::Centre, true);
    kit::textButton(e, card, "DoneButton", ui::at(530, 440, 200, 80), "Done", {.size = 40})
        ->onClickCall(*who, "Hide");
    // The rows have their own node, so clearing them spares the heading, the page turner and the
    // add line.
    who->rows = ui::makeRect(e, card, "Rows", ui::fill());
    who->pages = makePageTurner(e, card, "Pages", ui::at(0, -212, 320, 70), *who, "children");

    text(e, card, "NameHint", ui::at(-110, -292, 1000, 56),
         "Add a child: a picture and a first name or a nickname", 34, ui::TextAlign::Left);
    ui::Button* add = ui::makeButton(e, card, "NewPicture", ui::at(-540, -370, 110, 90), "");
    add->node().get<ui::Image>()->color = kit::kWhite;
    // The same operation as on the rows' pictures; kNewChild in place of an index marks the child
    // not added yet.
    add->onClickCall(*who, "ChangePicture", WhoIsPlaying::kNewChild);
    who->newPicture = kit::picture(e, &add->node(), "Picture", ui::fill(8), "");
    who->newPicture->preserveAspect = true;
    Node* box = ui::makeRect(e, card, "NameBox", ui::at(-130, -370, 620, 90));
    // The plate is only a background, so it is no target for presses meant for the box.
    ui::makeImage(e, box, "Plate", ui::fill(), "", kit::kWhite)->raycastTarget = false;
    auto* field = box->add<ui::TextField>();
    field->label = text(e, box, "Typed", ui::fill(12), "", 44, ui::TextAlign::Left);
    // The box stops at the same limit the progress code defines for a name.
    field->maxCharacters = int(progress::kMaxNameCharacters);
    who->nameField = field;
    kit::textButton(e, card, "AddButton", ui::at(390, -370, 240, 90), "Add", {.size = 44})
        ->onClickCall(*who, "Add");
    who->nameMessage = text(e, card, "NameMessage", ui::at(0, -440, 1200, 50), "", 34);

    // The question before a record is deleted.
    Node* ask = nullptr;
    // Made after the list panel, which it covers while the question is open.
    who->forgetPanel = overlay(e, canvas, "ForgetPanel", ui::at(0, 0, 1000, 460), ask);
    who->forgetQuestion = text(e, ask, "Question", ui::at(0, 80, 900, 200), "", 48);
    kit::textButton(e, ask, "YesButton", ui::at(-220, -130, 340, 120), "Delete", {.size = 48})
        ->onClickCall(*who, "ConfirmForget");
    kit::textButton(e, ask, "NoButton", ui::at(220, -130, 340, 120), "Keep", {.size = 48})
        ->onClickCall(*who, "CancelForget");

    // The app's own pictures, a grid of them.
    Node* choose = nullptr;
    const int count = int(pictures.size());
    // Half the pictures, rounded up, go in a row: 7 pictures give 4 columns. With 12 the half is
    // 6, which is cut to 5 and makes three rows. With no pictures the lower bound of 1 keeps the
    // next line from dividing by zero.
    const int columns = std::clamp((count + 1) / 2, 1, kMostPictureColumns);
    // Rounds up, so a part row counts: 7 pictures in 4 columns need (7 + 3) / 4 = 2 rows.
    const int gridRows = std::max(1, (count + columns - 1) / columns);
    const float gridH = float(gridRows) * kPictureH + float(gridRows - 1) * kPictureGap;
    // The card grows with the grid. Two rows are 390 high and make a card of 750; the extra 360
    // leaves room for the question above and Cancel below, each 110 beyond the grid's edge.
    who->picturePanel = overlay(e, canvas, "PicturePanel", ui::at(0, 0, 1400, gridH + 360), choose);
    who->pictureQuestion = text(e, choose, "Question", ui::at(0, gridH / 2 + 110, 1300, 80), "", 48,
                                ui::TextAlign::Centre, true);
    Node* grid = ui::makeRect(e, choose, "Pictures", ui::fill());
    // The grid holds these buttons and nothing else, in list order, because ChangePicture matches
    // the grid's child i with picture i.
    for (int i = 0; i < count; ++i) {
        // A last row that is not full is centred by its own count. Of 7 pictures in 4 columns the
        // second row has 3, at x -250, 0 and 250, while the full row above runs from -375 to 375.
        const int row = i / columns, inRow = std::min(columns, count - row * columns);
        const float x = (float(i % columns) - float(inRow - 1) / 2) * (kPictureW + kPictureGap);
        // Rows are placed by their centres from the top of the grid down: with two rows they lie
        // at 105 and -105.
        const float y = gridH / 2 - kPictureH / 2 - float(row) * (kPictureH + kPictureGap);
        pictureButton(e, grid, "Picture" + std::to_string(i), ui::at(x, y, kPictureW, kPictureH),
                      pictures[size_t(i)])
            ->onClickCall(*who, "PickPicture", i);
    }
    kit::textButton(e, choose, "CancelButton", ui::at(0, -gridH / 2 - 110, 300, 90), "Cancel", {.size = 44})
        ->onClickCall(*who, "CancelPicture");
}

}  // namespace hub
