/*
 * Shows what the child playing now has practised, and gives grown-ups an export of the record and
 * a way to the settings. The build functions at the end make the nodes once and hand references to
 * them to the corner component. After that refresh() does the work: it reads the store, has it
 * summarised, and passes the one summary to the day chart, the week chart and the question lists.
 * Page buttons and a change of child come back through refresh() too. The page numbers are the
 * state that lasts between two calls.
 */
#include "app/hub/grown_ups_corner.h"

#include <algorithm>
#include <cctype>

#include "app/hub/grown_ups_corner_children.h"
#include "app/hub/grown_ups_corner_parts.h"
#include "app/hub/settings_menu.h"
#include "platform/core/engine.h"
#include "platform/input/input_router.h"
#include "platform/kit/look.h"
#include "platform/kit/parts.h"
#include "platform/progress/child_name.h"
#include "platform/progress/csv_export.h"
#include "platform/progress/export_place.h"
#include "platform/progress/play_record.h"
#include "platform/progress/summary.h"
#include "platform/services/file_download.h"
#include "platform/ui/builders.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace hub {

namespace {

namespace kit = eng::kit;
namespace ui = eng::ui;
namespace progress = eng::progress;
using eng::Node;

// The day chart's plot, in its card: 28 bars over this width and up to this height.
constexpr float kPlotWidth = 800, kPlotHeight = 330, kPlotBottom = -190;
// The week chart: a column per week after the games' names.
constexpr float kNameWidth = 230, kWeekWidth = 160, kRowHeight = 72, kFirstRowY = 125;

progress::PlayRecord& record(eng::Engine& e) { return e.system<progress::PlayRecord>(); }

// One page of a question list, one question a line.
std::string listed(const std::vector<progress::QuestionTally>& tallies, int page, bool withCounts,
                   const char* none) {
    // An empty list gives the caller's own sentence, so a card says why it is blank.
    if (tallies.empty()) return none;
    std::string out;
    // Pages count from 0. With seven questions and three a page, page 2 starts at index 6 and
    // holds that one question. The page has to be in range already, which is why showQuestions
    // passes it through keptPage first.
    const size_t from = size_t(page) * GrownUpsCorner::kListed;
    for (size_t i = from; i < tallies.size() && i < from + GrownUpsCorner::kListed; ++i)
        out += (i > from ? "\n" : "") + (withCounts ? tallies[i].text() : tallies[i].question);
    return out;
}

}  // namespace

// The buttons below name their operation by text, as in onClickCall(corner, "Export"), so an
// operation renamed here must be renamed there as well.
void GrownUpsCorner::describe(eng::Describe<GrownUpsCorner>& d) {
    using C = GrownUpsCorner;
    d.name("GrownUpsCorner")
        .field("sentence", &C::sentence)
        .field("playing", &C::playing)
        .field("playingPicture", &C::playingPicture)
        .field("tricky", &C::tricky)
        .field("mastered", &C::mastered)
        .field("dayScale", &C::dayScale)
        .field("exported", &C::exported)
        .field("dayBars", &C::dayBars)
        .field("weekRows", &C::weekRows)
        .field("gamePages", &C::gamePages)
        .field("trickyPages", &C::trickyPages)
        .field("masteredPages", &C::masteredPages)
        .op("Back", &C::Back)
        .op("Export", &C::Export)
        .op("NextPage", &C::NextPage)
        .op("PreviousPage", &C::PreviousPage);
}

// A game without an entry in the titles shows under its folder name, so its answers still appear
// in the chart.
std::string GrownUpsCorner::chartTitle(const std::string& game) const {
    auto at = titles.find(game);
    return at == titles.end() ? game : at->second;
}

// Starts from the chart title and lowers its first letter, but only when the second letter is not
// a capital: "Place value" becomes "place value", while a title that starts with two capitals
// stays as it is. A title of one letter is left alone too. The casts are needed because the
// character functions are undefined for negative char values.
std::string GrownUpsCorner::title(const std::string& game) const {
    std::string t = chartTitle(game);
    // Within a sentence: "mostly place value".
    if (t.size() > 1 && std::isupper(static_cast<unsigned char>(t[0])) &&
        !std::isupper(static_cast<unsigned char>(t[1])))
        t[0] = char(std::tolower(static_cast<unsigned char>(t[0])));
    return t;
}

void GrownUpsCorner::start() { refresh(); }

// One press undoes one layer. closeTop() closes the topmost open panel and returns true; only when
// it finds nothing open does the press leave the corner.
void GrownUpsCorner::update(float) {
    if (!eng::input(engine()).keyPressed(eng::Key::Back)) return;
    auto* who = node().get<WhoIsPlaying>();
    if (!who || !who->closeTop()) Back();
}

// The page may step out of range here, below 0 or past the end. That is harmless because refresh()
// leads to the show methods, which put it through keptPage before they use it. A list name other
// than these three moves no page.
void GrownUpsCorner::turn(const std::string& list, int by) {
    if (list == "games") gamesPage_ += by;
    if (list == "tricky") trickyPage_ += by;
    if (list == "mastered") masteredPage_ += by;
    refresh();
}

// Safe to call repeatedly: labels are overwritten and chart nodes are cleared before new ones are
// made. Each label or picture is tested first, so a scene that lacks one still shows the rest.
void GrownUpsCorner::refresh() {
    eng::Engine& e = engine();
    progress::PlayRecord& rec = record(e);
    progress::RecordStore& store = rec.store();
    const int64_t child = store.currentChild();
    // Compare with the child shown last before that id is overwritten on the next line. Otherwise
    // a new child's lists would open at the page the previous child was left on.
    if (child != shownChild_) gamesPage_ = trickyPage_ = masteredPage_ = 0;
    shownChild_ = child;
    // If the list holds no row for this id, the row keeps its default name and picture, and
    // shownName() decides what to show for that name.
    progress::ChildRow shown{.id = child};
    for (const progress::ChildRow& c : store.children())
        if (c.id == child) shown = c;
    if (playing) playing->text = "Playing now: " + progress::shownName(shown.name);
    if (playingPicture) {
        // A child without a picture hides the node, and a later child with one brings it back.
        playingPicture->node().setActive(!shown.picture.empty());
        playingPicture->picture = shown.picture;
    }
    // The summary is made once and shared by all the charts, so they agree on the moment they
    // describe. The names go in through title(), in the form that suits the middle of a sentence.
    const progress::Summary s = progress::summarise(store.answers(child), store.plays(child), rec.clock(),
                                                    [this](const std::string& g) { return title(g); });
    if (sentence) sentence->text = s.sentence;
    showDays(s);
    showWeeks(s);
    showQuestions(s);
}

// Draws a bar for each day with play, scaled to the busiest day.
void GrownUpsCorner::showDays(const progress::Summary& s) {
    if (!dayBars) return;
    eng::Engine& e = engine();
    clearChildren(e, dayBars);
    // The scale does not go below ten minutes, so a little play looks little: if the longest day
    // had 3 minutes, its bar is 3 / 10 of 330, or 99 high, instead of filling the plot. The floor
    // also keeps the division below away from zero.
    const double most = std::max(10.0, *std::max_element(s.minutesPerDay.begin(), s.minutesPerDay.end()));
    const float step = kPlotWidth / progress::kDays;
    for (int d = 0; d < progress::kDays; ++d) {
        const float h = float(s.minutesPerDay[size_t(d)] / most) * kPlotHeight;
        // A day without play gets no node at all.
        if (h <= 0) continue;
        // The half step puts the bar in the middle of its day's slot. With 28 days a slot is about
        // 28.6 wide, so the first bar is centred near -385.7 and the last near 385.7.
        const float x = -kPlotWidth / 2 + step * (float(d) + 0.5f);
        // The position is the bar's centre, so half the height is added to keep its foot on the
        // axis. The bar takes 72 percent of the slot and leaves the rest as a gap. The last day,
        // today, is orange.
        bar(e, dayBars, "Day", ui::at(x, kPlotBottom + h / 2, step * 0.72f, h),
            d == progress::kDays - 1 ? kit::kOrange : kit::kTeal);
    }
    // Adding a half before the cut rounds to the nearest minute: 12.6 shows as "13 min".
    if (dayScale) dayScale->text = std::to_string(long(most + 0.5)) + " min";
}

// Lays out one page of games, one row each, with a stacked right and wrong bar per week and the
// two counts under it.
void GrownUpsCorner::showWeeks(const progress::Summary& s) {
    if (!weekRows) return;
    eng::Engine& e = engine();
    clearChildren(e, weekRows);
    // The page is settled first, since both the page turner and the rows below depend on it.
    gamesPage_ = keptPage(gamesPage_, s.games.size(), kGameRows);
    showPage(gamePages, gamesPage_, pageCount(s.games.size(), kGameRows));
    // One scale for every page, so a bar on one page compares with a bar on another.
    int most = 1;
    // The scale is the largest number of answers any game had in one week. It starts at 1, so
    // weeks without answers do not divide by zero.
    for (const progress::GameWeeks& g : s.games)
        for (int w = 0; w < progress::kWeeks; ++w)
            most = std::max(most, g.right[size_t(w)] + g.wrong[size_t(w)]);
    if (s.games.empty())
        text(e, weekRows, "NoAnswers", ui::at(0, 0, 800, 200), "No answers in the last four weeks.", 40);
    const size_t from = size_t(gamesPage_) * kGameRows;
    for (size_t r = from; r < s.games.size() && r < from + kGameRows; ++r) {
        const progress::GameWeeks& g = s.games[r];
        // Rows go down by 72 from 125, so the five rows of a page sit at 125, 53, -19, -91 and
        // -163.
        const float y = kFirstRowY - float(r - from) * kRowHeight;
        // The content starts at -440, ten inside the left edge of the 900 wide card. The column
        // headings in buildWeeksChart count from the same -440, so the two must change together.
        text(e, weekRows, "Game", ui::at(-440 + kNameWidth / 2, y, kNameWidth, kRowHeight),
             chartTitle(g.game), 32, ui::TextAlign::Left);
        for (int w = 0; w < progress::kWeeks; ++w) {
            const int right = g.right[size_t(w)], wrong = g.wrong[size_t(w)];
            // Each column keeps 6 free on both sides, which leaves 148 for the bars. The first
            // column's bars start at -204.
            const float left = -440 + kNameWidth + kWeekWidth * float(w) + 6;
            const float full = kWeekWidth - 12;
            // With a scale of 20, a week of 10 right and 5 wrong gives 74 of green and then 37 of
            // coral. The second bar starts where the first ends, so their joint length shows the
            // total.
            const float rw = full * float(right) / float(most), ww = full * float(wrong) / float(most);
            if (rw > 0) bar(e, weekRows, "Right", ui::at(left + rw / 2, y + 14, rw, 26), kit::kGrass);
            if (ww > 0) bar(e, weekRows, "Wrong", ui::at(left + rw + ww / 2, y + 14, ww, 26), kit::kCoral);
            // A week without answers stays blank instead of reading "0 / 0".
            if (right + wrong > 0)
                text(e, weekRows, "Count", ui::at(left + full / 2, y - 20, full, 40),
                     std::to_string(right) + " / " + std::to_string(wrong), 32);
        }
    }
}

// Both pages are settled before their turners and texts are set. The tricky list shows each
// question with its counts, the mastered list the question alone.
void GrownUpsCorner::showQuestions(const progress::Summary& s) {
    trickyPage_ = keptPage(trickyPage_, s.tricky.size(), kListed);
    masteredPage_ = keptPage(masteredPage_, s.mastered.size(), kListed);
    showPage(trickyPages, trickyPage_, pageCount(s.tricky.size(), kListed));
    showPage(masteredPages, masteredPage_, pageCount(s.mastered.size(), kListed));
    if (tricky) tricky->text = listed(s.tricky, trickyPage_, true, "Nothing tricky at the moment.");
    if (mastered)
        mastered->text = listed(s.mastered, masteredPage_, false,
                                "None yet: a question counts once it was missed and then "
                                "answered right three times in a row.");
}

void GrownUpsCorner::Back() { scenes().load("HomeScreen"); }

// Writes the whole store, not just the child shown, into the folder set on the record, or into the
// documents folder when none is set. The outcome goes to the line under the sentence.
void GrownUpsCorner::Export() {
    progress::PlayRecord& rec = record(engine());
    const std::filesystem::path folder =
        rec.exportFolder.empty() ? progress::documentsFolder() : rec.exportFolder;
    const std::filesystem::path file = folder / progress::exportFileName(rec.clock());
    std::string why;
    // On failure the reason comes back in `why`, which both the log and the label use.
    if (progress::exportRecord(rec.store(), file, why)) {
        // In a page the file goes to the browser's downloads, where a grown-up finds it by its name.
        const bool downloaded = eng::offerDownload(file);
        // After a download only the file name helps the reader; for a file saved on disk the full
        // path tells where it is.
        if (exported)
            exported->text =
                downloaded ? "Downloaded as " + file.filename().string() : "Saved as " + file.string();
    } else {
        log("progress: the export was not written: " + why);
        if (exported) exported->text = "Could not save the file: " + why;
    }
}

// ---- the scene ---------------------------------------------------------------------------------------

namespace {

// A card of the corner: a white plate and a bold heading.
Node* card(eng::Engine& e, Node* canvas, const char* name, const ui::Place& place) {
    // The plate goes in first; callers add their heading and content to the returned node.
    Node* c = ui::makeRect(e, canvas, name, place);
    bar(e, c, "Card", ui::fill(), kit::kWhite);
    return c;
}

// The top row: the way back, the title, who plays now and the grown-ups' buttons.
void buildTopRow(eng::Engine& e, Node* canvas, GrownUpsCorner& corner, WhoIsPlaying& who) {
    kit::roundButton(e, canvas, "BackButton", ui::anchoredAt({0, 1}, {30, -30}, {130, 130}), {.icon = "back"})
        ->onClickCall(corner, "Back");
    text(e, canvas, "Title", ui::at(-450, 470, 700, 100), "Grown-ups' corner", 54, ui::TextAlign::Left, true);
    corner.playingPicture = kit::picture(e, canvas, "PlayingPicture", ui::at(-250, 470, 80, 72), "");
    corner.playingPicture->preserveAspect = true;
    // The name's label runs from -200 to 214, just between the picture, which ends at -210, and
    // the Children button, which starts at 215. Widening one of them means moving its neighbours.
    corner.playing = text(e, canvas, "Playing", ui::at(7, 470, 414, 100), "", 34, ui::TextAlign::Left);
    kit::textButton(e, canvas, "ChildrenButton", ui::at(340, 470, 250, 100), "Children", {.size = 40})
        ->onClickCall(who, "Show");
    // How the child plays (touch, keyboard, switches) and the sound are set here too.
    Node* settings =
        &kit::textButton(e, canvas, "SettingsButton", ui::at(600, 470, 250, 100), "Settings", {.size = 40})
             ->node();
    // The link component sits on the button's own node, so it lives as long as the button that
    // calls it.
    settings->get<ui::Button>()->onClickCall(*settings->add<SettingsLink>(), "Open");
    kit::textButton(e, canvas, "ExportButton", ui::at(830, 470, 190, 100), "Export", {.size = 40})
        ->onClickCall(corner, "Export");
    corner.sentence = text(e, canvas, "Sentence", ui::at(0, 360, 1800, 100), "", 42);
    // Stays empty until the first export, as refresh() does not touch it.
    corner.exported = text(e, canvas, "Exported", ui::at(0, 292, 1800, 40), "", 30);
}

void buildDaysChart(eng::Engine& e, Node* canvas, GrownUpsCorner& corner) {
    Node* days = card(e, canvas, "DaysChart", ui::at(-470, -20, 900, 560));
    text(e, days, "Heading", ui::at(0, 235, 860, 70), "Minutes played each day", 42, ui::TextAlign::Centre,
         true);
    // The plot's top is at -190 + 330 = 140, and this label sits just above it, because it names
    // the value of a full-height bar.
    corner.dayScale = text(e, days, "Scale", ui::at(-340, 160, 200, 50), "", 32, ui::TextAlign::Left);
    // The bars have a node of their own, so clearing them leaves the heading, the axis and the
    // labels in place. It fills the card, so bar positions are card positions.
    corner.dayBars = ui::makeRect(e, days, "Bars", ui::fill());
    bar(e, days, "Axis", ui::at(0, kPlotBottom - 2, kPlotWidth + 20, 4), kit::kNavy);
    text(e, days, "From", ui::at(-300, -230, 260, 50), "4 weeks ago", 32, ui::TextAlign::Left);
    text(e, days, "To", ui::at(330, -230, 200, 50), "today", 32, ui::TextAlign::Right);
}

void buildWeeksChart(eng::Engine& e, Node* canvas, GrownUpsCorner& corner) {
    Node* weeks = card(e, canvas, "WeeksChart", ui::at(470, -20, 900, 560));
    text(e, weeks, "Heading", ui::at(0, 235, 860, 70), "Right / wrong answers each week", 42,
         ui::TextAlign::Centre, true);
    // Oldest week first, the same order as the counts showWeeks reads. A larger kWeeks would leave
    // null names at the end, so the list must grow with it.
    const char* names[progress::kWeeks] = {"3 weeks ago", "2 weeks ago", "last week", "this week"};
    for (int w = 0; w < progress::kWeeks; ++w)
        text(e, weeks, "Week",
             ui::at(-440 + kNameWidth + kWeekWidth * (float(w) + 0.5f), 180, kWeekWidth, 50), names[w], 26)
            ->wrap = false;
    // Holds only what showWeeks makes and clears; headings and colour key stay outside it.
    corner.weekRows = ui::makeRect(e, weeks, "Rows", ui::fill());
    bar(e, weeks, "RightKey", ui::at(-330, -245, 30, 30), kit::kGrass);
    text(e, weeks, "RightWord", ui::at(-230, -245, 160, 50), "right", 32, ui::TextAlign::Left);
    bar(e, weeks, "WrongKey", ui::at(-90, -245, 30, 30), kit::kCoral);
    text(e, weeks, "WrongWord", ui::at(10, -245, 160, 50), "wrong", 32, ui::TextAlign::Left);
    // The word "games" is what turn() compares with to pick the page to move.
    corner.gamePages = makePageTurner(e, weeks, "GamePages", ui::at(300, -240, 260, 64), corner, "games");
}

// "Still tricky" and "Now mastered": a heading, its page turner under it, and a page of questions.
Node* buildQuestionCard(eng::Engine& e, Node* canvas, GrownUpsCorner& corner, const char* name, float x,
                        const char* heading, const char* list, eng::Ref<eng::ui::Label>& shown) {
    // Gives back two things: the list's label through `shown`, and the page turner as the result.
    // The caller stores both on the corner so that showQuestions can fill them.
    Node* c = card(e, canvas, name, ui::at(x, -420, 900, 190));
    text(e, c, "Heading", ui::at(-280, 25, 320, 100), heading, 40, ui::TextAlign::Left, true);
    shown = text(e, c, "List", ui::at(160, 0, 560, 180), "", 36, ui::TextAlign::Left);
    return makePageTurner(e, c, "Pages", ui::at(-330, -55, 220, 64), corner, list);
}

}  // namespace

void buildGrownUpsCorner(eng::Engine& e, const std::map<std::string, std::string>& titles,
                         const std::vector<std::string>& pictures) {
    // Both components are added before the parts are built, because the buttons are bound to them
    // as they are made.
    Node* canvas = ui::makeCanvas(e, "Canvas");
    auto* corner = canvas->add<GrownUpsCorner>();
    auto* who = canvas->add<WhoIsPlaying>();
    corner->titles = titles;
    bar(e, canvas, "Background", ui::fill(), kit::kCream);

    buildTopRow(e, canvas, *corner, *who);
    buildDaysChart(e, canvas, *corner);
    buildWeeksChart(e, canvas, *corner);
    corner->trickyPages =
        buildQuestionCard(e, canvas, *corner, "TrickyCard", -470, "Still tricky", "tricky", corner->tricky);
    corner->masteredPages = buildQuestionCard(e, canvas, *corner, "MasteredCard", 470, "Now mastered",
                                              "mastered", corner->mastered);

    // Comes last, after everything its panels cover. It finds the WhoIsPlaying added above and
    // uses that one.
    buildWhoIsPlaying(e, canvas, *corner, pictures);
}

}  // namespace hub
