#include "app/hub/grown_ups_corner.h"

#include <algorithm>
#include <cctype>

#include "app/hub/settings_menu.h"
#include "platform/core/engine.h"
#include "platform/kit/look.h"
#include "platform/kit/parts.h"
#include "platform/progress/child_name.h"
#include "platform/progress/csv_export.h"
#include "platform/progress/export_place.h"
#include "platform/progress/play_record.h"
#include "platform/progress/summary.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace hub {

namespace {

namespace kit = eng::kit;
namespace ui = eng::ui;
namespace progress = eng::progress;
using eng::Node;

// Room for the default child and this many more in the children's panel.
constexpr size_t kChildRows = 6;
constexpr size_t kListed = 3;  // questions in each list
constexpr size_t kGameRows = 5;

// The day chart's plot, in its card: 28 bars over this width and up to this height.
constexpr float kPlotWidth = 800, kPlotHeight = 330, kPlotBottom = -190;
// The week chart: a column per week after the games' names.
constexpr float kNameWidth = 230, kWeekWidth = 150, kRowHeight = 72, kFirstRowY = 125;

progress::PlayRecord& record(eng::Engine& e) { return e.system<progress::PlayRecord>(); }

ui::Image* bar(eng::Engine& e, Node* parent, const char* name, const ui::Place& place, eng::Color color) {
    ui::Image* image = ui::makeImage(e, parent, name, place, "", color);
    image->raycastTarget = false;
    return image;
}

ui::Label* text(eng::Engine& e, Node* parent, std::string name, const ui::Place& place, std::string words,
                float size, ui::TextAlign align = ui::TextAlign::Centre, bool bold = false) {
    ui::Label* label =
        kit::label(e, parent, std::move(name), place, std::move(words), {.size = size, .bold = bold});
    label->alignment = align;
    return label;
}

void clearChildren(eng::Engine& e, Node* node) {
    for (size_t i = 0; i < node->childCount(); ++i) e.destroy(node->child(i));
}

std::string listed(const std::vector<progress::QuestionTally>& tallies, bool withCounts, const char* none) {
    if (tallies.empty()) return none;
    std::string out;
    for (size_t i = 0; i < tallies.size() && i < kListed; ++i)
        out += (i ? "\n" : "") + (withCounts ? tallies[i].text() : tallies[i].question);
    return out;
}

}  // namespace

void GrownUpsCorner::describe(eng::Describe<GrownUpsCorner>& d) {
    using C = GrownUpsCorner;
    d.name("GrownUpsCorner")
        .field("sentence", &C::sentence)
        .field("playing", &C::playing)
        .field("tricky", &C::tricky)
        .field("mastered", &C::mastered)
        .field("dayScale", &C::dayScale)
        .field("exported", &C::exported)
        .field("dayBars", &C::dayBars)
        .field("weekRows", &C::weekRows)
        .field("childrenPanel", &C::childrenPanel)
        .field("childRows", &C::childRows)
        .field("forgetPanel", &C::forgetPanel)
        .field("nameMessage", &C::nameMessage)
        .field("forgetQuestion", &C::forgetQuestion)
        .field("nameField", &C::nameField)
        .op("Back", &C::Back)
        .op("Export", &C::Export)
        .op("ShowChildren", &C::ShowChildren)
        .op("HideChildren", &C::HideChildren)
        .op("ChooseChild", &C::ChooseChild)
        .op("ForgetChild", &C::ForgetChild)
        .op("ConfirmForget", &C::ConfirmForget)
        .op("CancelForget", &C::CancelForget)
        .op("AddChild", &C::AddChild);
}

std::string GrownUpsCorner::chartTitle(const std::string& game) const {
    auto at = titles.find(game);
    return at == titles.end() ? game : at->second;
}

std::string GrownUpsCorner::title(const std::string& game) const {
    std::string t = chartTitle(game);
    // Within a sentence: "mostly place value".
    if (t.size() > 1 && std::isupper(static_cast<unsigned char>(t[0])) &&
        !std::isupper(static_cast<unsigned char>(t[1])))
        t[0] = char(std::tolower(static_cast<unsigned char>(t[0])));
    return t;
}

void GrownUpsCorner::start() {
    if (childrenPanel) childrenPanel->setActive(false);
    if (forgetPanel) forgetPanel->setActive(false);
    refresh();
}

void GrownUpsCorner::refresh() {
    eng::Engine& e = engine();
    progress::PlayRecord& rec = record(e);
    progress::RecordStore& store = rec.store();
    const int64_t child = store.currentChild();
    std::string name = "Guest";
    for (const progress::ChildRow& c : store.children())
        if (c.id == child) name = progress::shownName(c.name);
    const progress::Summary s = progress::summarise(store.answers(child), store.plays(child), rec.clock(),
                                                    [this](const std::string& g) { return title(g); });
    if (playing) playing->text = "Playing now: " + name;
    if (sentence) sentence->text = s.sentence;
    if (tricky) tricky->text = listed(s.tricky, true, "Nothing tricky at the moment.");
    if (mastered)
        mastered->text = listed(s.mastered, false,
                                "None yet: a question counts once it was missed and then "
                                "answered right three times in a row.");

    if (dayBars) {
        clearChildren(e, dayBars);
        const double most = std::max(10.0, *std::max_element(s.minutesPerDay.begin(), s.minutesPerDay.end()));
        const float step = kPlotWidth / progress::kDays;
        for (int d = 0; d < progress::kDays; ++d) {
            const float h = float(s.minutesPerDay[size_t(d)] / most) * kPlotHeight;
            if (h <= 0) continue;
            const float x = -kPlotWidth / 2 + step * (float(d) + 0.5f);
            bar(e, dayBars, "Day", ui::at(x, kPlotBottom + h / 2, step * 0.72f, h),
                d == progress::kDays - 1 ? kit::kOrange : kit::kTeal);
        }
        if (dayScale) dayScale->text = std::to_string(long(most + 0.5)) + " min";
    }

    if (weekRows) {
        clearChildren(e, weekRows);
        int most = 1;
        for (const progress::GameWeeks& g : s.games)
            for (int w = 0; w < progress::kWeeks; ++w)
                most = std::max(most, g.right[size_t(w)] + g.wrong[size_t(w)]);
        if (s.games.empty())
            text(e, weekRows, "NoAnswers", ui::at(0, 0, 800, 200), "No answers in the last four weeks.", 40);
        for (size_t r = 0; r < s.games.size() && r < kGameRows; ++r) {
            const progress::GameWeeks& g = s.games[r];
            const float y = kFirstRowY - float(r) * kRowHeight;
            text(e, weekRows, "Game", ui::at(-440 + kNameWidth / 2, y, kNameWidth, kRowHeight),
                 chartTitle(g.game), 32, ui::TextAlign::Left);
            for (int w = 0; w < progress::kWeeks; ++w) {
                const int right = g.right[size_t(w)], wrong = g.wrong[size_t(w)];
                const float left = -440 + kNameWidth + kWeekWidth * float(w) + 6;
                const float full = kWeekWidth - 12;
                const float rw = full * float(right) / float(most), ww = full * float(wrong) / float(most);
                if (rw > 0) bar(e, weekRows, "Right", ui::at(left + rw / 2, y + 14, rw, 26), kit::kGrass);
                if (ww > 0)
                    bar(e, weekRows, "Wrong", ui::at(left + rw + ww / 2, y + 14, ww, 26), kit::kCoral);
                if (right + wrong > 0)
                    text(e, weekRows, "Count", ui::at(left + full / 2, y - 20, full, 40),
                         std::to_string(right) + " / " + std::to_string(wrong), 32);
            }
        }
    }
}

void GrownUpsCorner::Back() { scenes().load("HomeScreen"); }

void GrownUpsCorner::Export() {
    progress::PlayRecord& rec = record(engine());
    const std::filesystem::path file = rec.exportFolder / progress::exportFileName(rec.clock());
    std::string why;
    if (progress::exportRecord(rec.store(), file, why)) {
        if (exported) exported->text = "Saved as " + file.string();
    } else {
        log("progress: the export was not written: " + why);
        if (exported) exported->text = "Could not save the file: " + why;
    }
}

void GrownUpsCorner::ShowChildren() {
    if (!childrenPanel) return;
    childrenPanel->setActive(true);
    if (nameMessage) nameMessage->text = "";
    showChildren();
}

void GrownUpsCorner::HideChildren() {
    if (childrenPanel) childrenPanel->setActive(false);
    refresh();
}

void GrownUpsCorner::showChildren() {
    if (!childRows) return;
    eng::Engine& e = engine();
    clearChildren(e, childRows);
    progress::RecordStore& store = record(e).store();
    const int64_t current = store.currentChild();
    const auto children = store.children();
    for (size_t r = 0; r < children.size() && r < kChildRows; ++r) {
        const progress::ChildRow& c = children[r];
        const float y = 250 - float(r) * 95;
        Node* row = ui::makeRect(e, childRows, "Child" + std::to_string(r), ui::at(0, y, 1100, 90));
        if (!c.picture.empty()) kit::picture(e, row, "Picture", ui::at(-480, 0, 90, 80), c.picture);
        kit::textButton(e, row, "Name", ui::at(-170, 0, 480, 84), progress::shownName(c.name), {.size = 40})
            ->onClickCall(*this, "ChooseChild", int(r));
        if (c.id == current) text(e, row, "Now", ui::at(210, 0, 240, 84), "playing now", 36);
        kit::textButton(e, row, "Forget", ui::at(440, 0, 220, 84), "Forget", {.size = 36})
            ->onClickCall(*this, "ForgetChild", int(r));
    }
}

void GrownUpsCorner::ChooseChild(int row) {
    progress::RecordStore& store = record(engine()).store();
    const auto children = store.children();
    if (row < 0 || size_t(row) >= children.size()) return;
    store.setCurrentChild(children[size_t(row)].id);
    showChildren();
}

void GrownUpsCorner::ForgetChild(int row) {
    const auto children = record(engine()).store().children();
    if (row < 0 || size_t(row) >= children.size() || !forgetPanel) return;
    forgetting_ = children[size_t(row)].id;
    const std::string name = progress::shownName(children[size_t(row)].name);
    if (forgetQuestion)
        forgetQuestion->text =
            forgetting_ == progress::kDefaultChild
                ? "Delete everything " + name + " played?\nThis cannot be undone."
                : "Delete " + name + " and everything " + name + " played?\nThis cannot be undone.";
    forgetPanel->setActive(true);
}

void GrownUpsCorner::ConfirmForget() {
    if (forgetting_) record(engine()).store().forgetChild(forgetting_);
    forgetting_ = 0;
    if (forgetPanel) forgetPanel->setActive(false);
    showChildren();
}

void GrownUpsCorner::CancelForget() {
    forgetting_ = 0;
    if (forgetPanel) forgetPanel->setActive(false);
}

void GrownUpsCorner::AddChild() {
    if (!nameField) return;
    progress::RecordStore& store = record(engine()).store();
    const std::string name = progress::trimmedName(nameField->value);
    std::string problem;
    if (auto p = progress::nameProblem(name)) {
        problem = *p;
    } else if (store.children().size() >= kChildRows) {
        problem = "The list is full: forget a child to add another.";
    } else {
        const size_t count = store.children().size();
        const std::string picture = pictures.empty() ? "" : pictures[count % pictures.size()];
        if (auto id = store.addChild(name, picture)) {
            store.setCurrentChild(*id);
            nameField->clear();
        } else {
            problem = progress::kNameTaken;
        }
    }
    if (nameMessage) nameMessage->text = problem;
    showChildren();
}

// ---- the scene ---------------------------------------------------------------------------------------

namespace {

// Who plays: the list to choose from and forget, a name to type and add, and the question before a record
// is deleted.
void buildChildrenPanel(eng::Engine& e, Node* canvas, GrownUpsCorner& corner) {
    Node* panel = ui::makeRect(e, canvas, "ChildrenPanel", ui::fill());
    ui::makeImage(e, panel, "Shade", ui::fill(), "", kit::kShade);  // takes every press
    Node* card = ui::makeRect(e, panel, "Card", ui::at(0, 0, 1300, 1000));
    ui::makeImage(e, card, "Plate", ui::fill(), "", kit::kCream);
    text(e, card, "Heading", ui::at(0, 440, 1200, 90), "Who is playing?", 56, ui::TextAlign::Centre, true);
    corner.childRows = ui::makeRect(e, card, "Rows", ui::fill());

    text(e, card, "NameHint", ui::at(-330, -300, 500, 60), "A first name or a nickname:", 34,
         ui::TextAlign::Left);
    Node* box = ui::makeRect(e, card, "NameBox", ui::at(-130, -370, 740, 90));
    ui::makeImage(e, box, "Plate", ui::fill(), "", kit::kWhite)->raycastTarget = false;
    auto* field = box->add<ui::TextField>();
    field->label = text(e, box, "Typed", ui::fill(12), "", 44, ui::TextAlign::Left);
    field->maxCharacters = int(progress::kMaxNameCharacters);
    corner.nameField = field;
    kit::textButton(e, card, "AddButton", ui::at(390, -370, 240, 90), "Add", {.size = 44})
        ->onClickCall(corner, "AddChild");
    corner.nameMessage = text(e, card, "NameMessage", ui::at(0, -435, 1200, 50), "", 34);
    kit::textButton(e, card, "DoneButton", ui::at(530, 440, 200, 80), "Done", {.size = 40})
        ->onClickCall(corner, "HideChildren");
    corner.childrenPanel = panel;

    Node* forget = ui::makeRect(e, canvas, "ForgetPanel", ui::fill());
    ui::makeImage(e, forget, "Shade", ui::fill(), "", kit::kShade);
    Node* ask = ui::makeRect(e, forget, "Card", ui::at(0, 0, 1000, 460));
    ui::makeImage(e, ask, "Plate", ui::fill(), "", kit::kCream);
    corner.forgetQuestion = text(e, ask, "Question", ui::at(0, 80, 900, 200), "", 48);
    kit::textButton(e, ask, "YesButton", ui::at(-220, -130, 340, 120), "Delete", {.size = 48})
        ->onClickCall(corner, "ConfirmForget");
    kit::textButton(e, ask, "NoButton", ui::at(220, -130, 340, 120), "Keep", {.size = 48})
        ->onClickCall(corner, "CancelForget");
    corner.forgetPanel = forget;
}

}  // namespace

void buildGrownUpsCorner(eng::Engine& e, const std::map<std::string, std::string>& titles,
                         const std::vector<std::string>& pictures) {
    Node* canvas = ui::makeCanvas(e, "Canvas");
    auto* corner = canvas->add<GrownUpsCorner>();
    corner->titles = titles;
    corner->pictures = pictures;
    bar(e, canvas, "Background", ui::fill(), kit::kCream);

    kit::roundButton(e, canvas, "BackButton", ui::anchoredAt({0, 1}, {30, -30}, {130, 130}), {.icon = "back"})
        ->onClickCall(*corner, "Back");
    text(e, canvas, "Title", ui::at(-450, 470, 700, 100), "Grown-ups' corner", 60, ui::TextAlign::Left, true);
    corner->playing = text(e, canvas, "Playing", ui::at(20, 470, 400, 100), "", 40, ui::TextAlign::Right);
    kit::textButton(e, canvas, "ChildrenButton", ui::at(360, 470, 250, 100), "Children", {.size = 40})
        ->onClickCall(*corner, "ShowChildren");
    // How the child plays (touch, keyboard, switches) and the sound are set here too.
    Node* settings =
        &kit::textButton(e, canvas, "SettingsButton", ui::at(620, 470, 250, 100), "Settings", {.size = 40})
             ->node();
    settings->get<ui::Button>()->onClickCall(*settings->add<SettingsLink>(), "Open");
    kit::textButton(e, canvas, "ExportButton", ui::at(850, 470, 190, 100), "Export", {.size = 40})
        ->onClickCall(*corner, "Export");
    corner->sentence = text(e, canvas, "Sentence", ui::at(0, 360, 1800, 100), "", 42);
    corner->exported = text(e, canvas, "Exported", ui::at(0, 292, 1800, 40), "", 28);

    // Minutes each day.
    Node* dayCard = ui::makeRect(e, canvas, "DaysChart", ui::at(-470, -20, 900, 560));
    bar(e, dayCard, "Card", ui::fill(), kit::kWhite);
    text(e, dayCard, "Heading", ui::at(0, 235, 860, 70), "Minutes played each day", 42, ui::TextAlign::Centre,
         true);
    corner->dayScale = text(e, dayCard, "Scale", ui::at(-340, 160, 200, 50), "", 32, ui::TextAlign::Left);
    corner->dayBars = ui::makeRect(e, dayCard, "Bars", ui::fill());
    bar(e, dayCard, "Axis", ui::at(0, kPlotBottom - 2, kPlotWidth + 20, 4), kit::kNavy);
    text(e, dayCard, "From", ui::at(-300, -230, 260, 50), "4 weeks ago", 32, ui::TextAlign::Left);
    text(e, dayCard, "To", ui::at(330, -230, 200, 50), "today", 32, ui::TextAlign::Right);

    // Right and wrong answers each week.
    Node* weekCard = ui::makeRect(e, canvas, "WeeksChart", ui::at(470, -20, 900, 560));
    bar(e, weekCard, "Card", ui::fill(), kit::kWhite);
    text(e, weekCard, "Heading", ui::at(0, 235, 860, 70), "Right / wrong answers each week", 42,
         ui::TextAlign::Centre, true);
    const char* weeks[progress::kWeeks] = {"3 weeks ago", "2 weeks ago", "last week", "this week"};
    for (int w = 0; w < progress::kWeeks; ++w)
        text(e, weekCard, "Week",
             ui::at(-440 + kNameWidth + kWeekWidth * (float(w) + 0.5f), 180, kWeekWidth, 50), weeks[w], 22)
            ->wrap = false;
    corner->weekRows = ui::makeRect(e, weekCard, "Rows", ui::fill());
    bar(e, weekCard, "RightKey", ui::at(-250, -245, 30, 30), kit::kGrass);
    text(e, weekCard, "RightWord", ui::at(-150, -245, 160, 50), "right", 32, ui::TextAlign::Left);
    bar(e, weekCard, "WrongKey", ui::at(30, -245, 30, 30), kit::kCoral);
    text(e, weekCard, "WrongWord", ui::at(130, -245, 160, 50), "wrong", 32, ui::TextAlign::Left);

    // The questions.
    Node* trickyCard = ui::makeRect(e, canvas, "TrickyCard", ui::at(-470, -420, 900, 190));
    bar(e, trickyCard, "Card", ui::fill(), kit::kWhite);
    text(e, trickyCard, "Heading", ui::at(-300, 0, 260, 170), "Still tricky", 40, ui::TextAlign::Left, true);
    corner->tricky = text(e, trickyCard, "List", ui::at(130, 0, 600, 180), "", 36, ui::TextAlign::Left);
    Node* masteredCard = ui::makeRect(e, canvas, "MasteredCard", ui::at(470, -420, 900, 190));
    bar(e, masteredCard, "Card", ui::fill(), kit::kWhite);
    text(e, masteredCard, "Heading", ui::at(-300, 0, 260, 170), "Now mastered", 40, ui::TextAlign::Left,
         true);
    corner->mastered = text(e, masteredCard, "List", ui::at(130, 0, 600, 180), "", 36, ui::TextAlign::Left);

    buildChildrenPanel(e, canvas, *corner);
}

}  // namespace hub
