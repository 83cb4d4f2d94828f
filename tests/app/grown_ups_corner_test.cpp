// The corner's export button writes the whole record, as the command line's export does, and says where;
// lists longer than their room are paged, so a grown-up reaches every game, question and child; a child's
// picture is chosen from the app's own art when the child is added, and changed later.

#include <gtest/gtest.h>

#include "app/hub/grown_ups_corner_children.h"
#include "platform/core/node.h"
#include "platform/progress/export_place.h"
#include "platform/progress/play_record.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "tests/harness/harness.h"
#include "tests/services/temp_dir.h"

namespace {

using eng::test::TestApp;
constexpr int64_t kNow = 1'800'000'000;

eng::progress::PlayRecord& record(TestApp& app) { return app.engine().system<eng::progress::PlayRecord>(); }

std::vector<std::string> pictures(TestApp& app) {
    return app.node("Canvas")->get<hub::WhoIsPlaying>()->pictures;
}

std::string pictureOf(TestApp& app, const std::string& name) {
    for (const auto& c : record(app).store().children())
        if (c.name == name) return c.picture;
    return "(no such child)";
}

TEST(GrownUpsCorner, ExportWritesTheRecordIntoTheExportFolderAndSaysWhere) {
    eng::test::TempDir dir;
    TestApp app;
    auto& rec = record(app);
    rec.exportFolder = dir.path();
    rec.clock = [] { return kNow; };
    rec.store().addAnswer({.game = "turtle", .question = "Box Turtle", .answer = "=1+1", .at = kNow});
    ASSERT_TRUE(app.load("GrownUpsCorner"));
    app.tap("ExportButton");
    const auto file = dir / eng::progress::exportFileName(kNow);
    EXPECT_EQ(eng::test::readText(file),
              "child,game,level,question,answer,right,seconds,time\r\n"
              "Guest,turtle,0,Box Turtle,'=1+1,no,0.0,2027-01-15T08:00:00Z\r\n");
    EXPECT_EQ(app.text("Exported"), "Saved as " + file.string());

    rec.exportFolder = dir / "gone";
    app.tap("ExportButton");
    EXPECT_EQ(app.text("Exported").rfind("Could not save the file: ", 0), 0u) << app.text("Exported");
}

void type(TestApp& app, const char* text) {
    app.engine().inputQueue().text(text);
    app.frames(1);
}

// Eight games (the chart has rooms for five), eight tricky questions and five mastered ones (three a card).
// Game i has question Ti missed 8 - i times, and for the first five games Mi missed once and then right
// three times; so the games come most answers first, a to h, and the tricky ones T0, T1, ...
void addLongRecord(eng::progress::RecordStore& store) {
    for (int i = 0; i < 8; ++i) {
        const std::string game = std::string("game ") + char('a' + i), n = std::to_string(i);
        for (int k = 0; k < 8 - i; ++k) store.addAnswer({.game = game, .question = "T" + n, .at = kNow});
        if (i < 5)
            for (int k = 0; k < 4; ++k)
                store.addAnswer({.game = game, .question = "M" + n, .right = k > 0, .at = kNow});
    }
}

// The names in the week chart's rows, top to bottom.
std::vector<std::string> chartedGames(TestApp& app) {
    std::vector<std::string> names;
    eng::Node* rows = app.node("WeeksChart/Rows");
    for (size_t i = 0; rows && i < rows->childCount(); ++i)
        if (rows->child(i)->name() == "Game") names.push_back(rows->child(i)->get<eng::ui::Label>()->text);
    return names;
}

TEST(GrownUpsCorner, ListsLongerThanTheirRoomArePagedSoEveryGameAndQuestionIsReached) {
    TestApp app;
    record(app).clock = [] { return kNow; };
    addLongRecord(record(app).store());
    ASSERT_TRUE(app.load("GrownUpsCorner"));

    using Names = std::vector<std::string>;
    EXPECT_EQ(chartedGames(app), (Names{"game a", "game b", "game c", "game d", "game e"}));
    EXPECT_EQ(app.text("GamePages/Page"), "1 / 2");
    EXPECT_FALSE(app.active("GamePages/Previous")) << "nothing before the first page";
    app.tap("GamePages/Next");
    EXPECT_EQ(chartedGames(app), (Names{"game f", "game g", "game h"}));
    EXPECT_FALSE(app.active("GamePages/Next")) << "nothing after the last page";
    app.tap("GamePages/Previous");
    EXPECT_EQ(chartedGames(app).front(), "game a");

    EXPECT_EQ(app.text("TrickyCard/List"), "T0: 8 wrong of 8\nT1: 7 wrong of 7\nT2: 6 wrong of 6");
    EXPECT_EQ(app.text("TrickyCard/Pages/Page"), "1 / 3");
    app.tap("TrickyCard/Pages/Next");
    app.tap("TrickyCard/Pages/Next");
    EXPECT_EQ(app.text("TrickyCard/List"), "T6: 2 wrong of 2\nT7: 1 wrong of 1");
    EXPECT_EQ(app.text("MasteredCard/List"), "M0\nM1\nM2");
    app.tap("MasteredCard/Pages/Next");
    EXPECT_EQ(app.text("MasteredCard/List"), "M3\nM4");

    // A child with a short record starts at its first pages, and needs no turner.
    record(app).store().setCurrentChild(*record(app).store().addChild("Mia", ""));
    app.tap("ChildrenButton");
    app.tap("DoneButton");
    EXPECT_FALSE(app.active("GamePages"));
    EXPECT_FALSE(app.active("TrickyCard/Pages"));
    EXPECT_EQ(app.text("TrickyCard/List"), "Nothing tricky at the moment.");
}

TEST(GrownUpsCorner, EveryChildIsReachedAcrossPagesAndShownWithTheirPicture) {
    TestApp app;
    auto& store = record(app).store();
    for (int i = 1; i <= 8; ++i) store.addChild("Child " + std::to_string(i), "");
    ASSERT_TRUE(app.load("GrownUpsCorner"));
    app.tap("ChildrenButton");
    EXPECT_EQ(app.text("ChildrenPanel/Card/Pages/Page"), "1 / 2");
    EXPECT_EQ(app.text("Rows/Child5/Name"), "Child 5");
    EXPECT_FALSE(app.active("Rows/Child6"));
    app.tap("ChildrenPanel/Card/Pages/Next");
    EXPECT_FALSE(app.active("Rows/Child5"));
    app.tap("Rows/Child8/Name");
    EXPECT_EQ(app.text("Rows/Child8/Now"), "playing now");

    // Nine children is no limit; the one added is shown at once, with the picture next in turn.
    const auto art = pictures(app);
    ASSERT_GE(art.size(), 4u);
    type(app, "Zed");
    app.tap("AddButton");
    EXPECT_EQ(app.text("NameMessage"), "");
    EXPECT_EQ(app.text("Rows/Child9/Name"), "Zed");
    EXPECT_EQ(pictureOf(app, "Zed"), art[9 % art.size()]);

    // Another picture for the new child, chosen before adding; and one changed later.
    app.tap("NewPicture");
    EXPECT_EQ(app.text("PicturePanel/Card/Question"), "Choose a picture for the new child");
    app.tap("PicturePanel/Card/Pictures/Picture3");
    EXPECT_FALSE(app.active("PicturePanel"));
    EXPECT_EQ(app.node("NewPicture/Picture")->get<eng::ui::Image>()->picture, art[3]);
    type(app, "Ann");
    app.tap("AddButton");
    EXPECT_EQ(pictureOf(app, "Ann"), art[3]);

    app.tap("Rows/Child9/Picture");
    EXPECT_EQ(app.text("PicturePanel/Card/Question"), "Choose a picture for Zed");
    app.tap("PicturePanel/Card/Pictures/Picture1");
    EXPECT_EQ(pictureOf(app, "Zed"), art[1]);
    EXPECT_EQ(app.node("Rows/Child9/Picture/Picture")->get<eng::ui::Image>()->picture, art[1]);
    app.tap("Rows/Child9/Picture");
    app.tap("PicturePanel/Card/CancelButton");
    EXPECT_EQ(pictureOf(app, "Zed"), art[1]) << "cancel keeps the picture";

    // A question over the list takes no typing: the name box underneath stays empty.
    app.tap("Rows/Child9/Forget");
    type(app, "xy");
    app.tap("ForgetPanel/Card/NoButton");
    app.tap("Rows/Child9/Picture");
    type(app, "z");
    app.tap("PicturePanel/Card/CancelButton");
    EXPECT_EQ(app.text("NameBox/Typed"), "|");
    type(app, "Bo");
    EXPECT_EQ(app.text("NameBox/Typed"), "Bo|") << "the name box takes typing again once the question goes";

    // Who plays now is shown with their picture on the corner itself.
    app.tap("Rows/Child9/Name");
    app.tap("DoneButton");
    EXPECT_EQ(app.text("Playing"), "Playing now: Zed");
    EXPECT_EQ(app.node("PlayingPicture")->get<eng::ui::Image>()->picture, art[1]);
}

// Escape (the Back key) steps out as the screens' own buttons do: the question first, then the list, then
// the corner; from the settings, back to the corner.
TEST(GrownUpsCorner, TheBackKeyClosesWhatIsOpenThenLeaves) {
    TestApp app;
    record(app).store().addChild("Mia", "");
    ASSERT_TRUE(app.load("GrownUpsCorner"));
    app.tap("ChildrenButton");
    app.tap("Rows/Child1/Forget");
    for (const char* panel : {"ForgetPanel", "ChildrenPanel"}) {
        ASSERT_TRUE(app.active(panel));
        app.key(eng::Key::Back);
        app.frames(1);
        EXPECT_FALSE(app.active(panel)) << panel;
        EXPECT_EQ(app.scene(), "GrownUpsCorner");
    }
    EXPECT_EQ(pictureOf(app, "Mia"), "") << "Back keeps the child, as Keep does";
    app.tap("SettingsButton");
    app.frames(1);
    ASSERT_EQ(app.scene(), "SettingsScreen");
    app.key(eng::Key::Back);
    app.frames(2);
    EXPECT_EQ(app.scene(), "GrownUpsCorner");
    app.key(eng::Key::Back);
    app.frames(2);
    EXPECT_EQ(app.scene(), "HomeScreen");
}

}  // namespace
