// The play scene: the timer and its time points, lives and hearts, submit, the result and pause screens,
// the Back key, and what becomes of a dropped piece.

#include <gtest/gtest.h>

#include <climits>

#include "platform/core/time.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "tests/games/tessellation/tess_app.h"

namespace tessellation::test {
namespace {

constexpr int kFlower = 9;  // seven hexagons
constexpr int kPyramid = 4;

float alpha(TessApp& app, const char* heart) { return app.node(heart)->get<eng::ui::Image>()->color.a; }
std::string hearts(TessApp& app) {
    std::string s;
    for (const char* h : {"H1", "H2", "H3"}) s += alpha(app, h) > 0.5f ? "full " : "dim ";
    return s;
}
float scale(TessApp& app) { return app.engine().time().scale(); }

// Lays pieces of the level's placement on the first `count` places.
void fill(TessApp& app, size_t count) {
    auto placement = app.placement();
    ASSERT_GE(placement.size(), count);
    for (size_t n = 0; n < count; ++n) ASSERT_TRUE(app.putOn(placement[n].second, placement[n].first));
}

TEST(TessPlay, ALevelStartsWithThreePointsFullHeartsAndAFullBar) {
    TessApp app;
    app.prefs().setInt("Tess2LevelExclusion", -1);
    ASSERT_TRUE(app.play(kFlower));
    Tess2LevelManager* m = app.manager();
    EXPECT_EQ(app.text("TimePoints"), "+ 3");
    EXPECT_EQ(hearts(app), "full full full ");
    EXPECT_NEAR(m->TimerBar->fillAmount, 1, 0.01);
    EXPECT_EQ(scale(app), 1);
    EXPECT_EQ(m->temp, kFlower);
    EXPECT_EQ(m->numberOfPlaces, 7);
    EXPECT_EQ(app.prefs().getInt("Tess2LevelExclusion", 0), kFlower);
    for (const char* screen : {"PauseScreen", "CorrectScreen", "IncorrectScreen"})
        EXPECT_FALSE(app.active(screen));
    // Half the bar is gone after half its time.
    app.wait(32.5);
    EXPECT_NEAR(m->TimerBar->fillAmount, 0.5, 0.01);
    EXPECT_EQ(app.text("TimePoints"), "+ 3");
}

TEST(TessPlay, EachRunOutCostsAPointAndALifeAndTheThirdEndsTheGame) {
    TessApp app;
    ASSERT_TRUE(app.play(kFlower));
    app.soundsStarted();
    app.wait(65.1);
    EXPECT_EQ(app.text("TimePoints"), "+ 2");
    EXPECT_EQ(hearts(app), "dim full full ");
    EXPECT_EQ(app.prefs().getInt("Tess2Life", -9), 2);
    EXPECT_EQ(app.soundsStarted(), std::vector<std::string>{"time_up"});
    EXPECT_GT(app.manager()->TimerBar->fillAmount, 0.99);
    app.wait(65);
    EXPECT_EQ(app.text("TimePoints"), "+ 1");
    EXPECT_EQ(hearts(app), "dim dim full ");
    app.wait(65);
    EXPECT_TRUE(app.active("IncorrectScreen"));
    EXPECT_TRUE(app.active("RestartButton"));
    EXPECT_FALSE(app.active("TryAgainButton"));
    EXPECT_EQ(hearts(app), "dim dim dim ");
    EXPECT_EQ(scale(app), 0);
    // The end comes once: the lives stay at 0 however long the screen shows.
    EXPECT_EQ(app.prefs().getInt("Tess2Life", -9), 0);
    app.wait(2);
    EXPECT_EQ(app.prefs().getInt("Tess2Life", -9), 0);
    // Restart gives three lives and a new level.
    ASSERT_TRUE(app.tap("RestartButton"));
    EXPECT_EQ(app.prefs().getInt("Tess2Life", -9), 3);
    EXPECT_EQ(hearts(app), "full full full ");
    EXPECT_EQ(app.text("TimePoints"), "+ 3");
    EXPECT_EQ(scale(app), 1);
}

// A hand-edited store: lives read as 0 to 3 (none: the game is lost at once), and a run-out never wraps them.
TEST(TessPlay, StoredLivesOutsideZeroToThreeAreKeptInRange) {
    struct Case {
        int stored;
        const char* hearts;
        bool lost;
    };
    for (const Case& c : {Case{INT_MIN, "dim dim dim ", true}, Case{-1, "dim dim dim ", true},
                          Case{1000, "full full full ", false}, Case{INT_MAX, "full full full ", false}}) {
        SCOPED_TRACE(c.stored);
        TessApp app;
        ASSERT_TRUE(app.play(kFlower, c.stored));
        EXPECT_EQ(hearts(app), c.hearts);
        EXPECT_EQ(app.active("RestartButton"), c.lost);
        if (c.lost) continue;
        app.wait(65.1);
        EXPECT_EQ(app.prefs().getInt("Tess2Life", -9), 2);
        EXPECT_EQ(hearts(app), "dim full full ");
    }
}

TEST(TessPlay, SubmitWithPlacesEmptyCostsALifeAndTryAgainGoesOnWithTheSameLevel) {
    TessApp app;
    app.prefs().setInt("Tess2Score", 4);
    app.prefs().setInt("Tess2Highscore", 9);
    ASSERT_TRUE(app.play(kFlower));
    fill(app, 3);
    app.wait(10);
    const float left = app.manager()->TimeLeft;
    ASSERT_TRUE(app.submit());
    EXPECT_TRUE(app.active("IncorrectScreen"));
    EXPECT_TRUE(app.active("TryAgainButton"));
    EXPECT_FALSE(app.active("RestartButton"));
    EXPECT_EQ(app.text("IncorrectScreen/Panel/Score"), "Your Score: 4");
    EXPECT_EQ(app.text("IncorrectScreen/Panel/Highscore"), "Highscore: 9");
    EXPECT_EQ(app.prefs().getInt("Tess2Life", -9), 2);
    EXPECT_EQ(hearts(app), "dim full full ");
    EXPECT_EQ(scale(app), 0);
    app.wait(1);  // time stands still behind the screen
    ASSERT_TRUE(app.tap("TryAgainButton"));
    EXPECT_FALSE(app.active("IncorrectScreen"));
    EXPECT_EQ(scale(app), 1);
    EXPECT_NEAR(app.manager()->TimeLeft, left, 0.1);
    EXPECT_EQ(app.manager()->timePoint, 3);
    EXPECT_EQ(app.engine().findAllWithTag("atPlace").size(), 3u);
    // The rest of the picture, and the level is won.
    auto placement = app.placement();
    for (size_t n = 3; n < placement.size(); ++n)
        ASSERT_TRUE(app.putOn(placement[n].second, placement[n].first));
    ASSERT_TRUE(app.submit());
    EXPECT_TRUE(app.active("CorrectScreen"));
}

TEST(TessPlay, AWinAddsTheTimePointsLeftAndAnEqualScoreIsTheNewBest) {
    struct Case {
        int score, best, runOuts;
        int newScore, newBest;
    };
    for (const Case& c :
         {Case{0, 0, 0, 3, 3}, Case{5, 7, 1, 7, 7}, Case{5, 20, 1, 7, 20}, Case{1, 2, 2, 2, 2},
          // A hand-edited store: the score stops at the top instead of wrapping, and below 0 reads as 0.
          Case{INT_MAX, INT_MAX, 0, INT_MAX, INT_MAX}, Case{INT_MAX - 1, 4, 0, INT_MAX, INT_MAX},
          Case{-5, -9, 0, 3, 3}}) {
        SCOPED_TRACE(std::to_string(c.score) + " " + std::to_string(c.best) + " " +
                     std::to_string(c.runOuts));
        TessApp app;
        app.prefs().setInt("Tess2Score", c.score);
        app.prefs().setInt("Tess2Highscore", c.best);
        ASSERT_TRUE(app.play(kPyramid));
        app.wait(65.05f * float(c.runOuts));
        fill(app, 9);
        ASSERT_TRUE(app.submit());
        EXPECT_TRUE(app.active("CorrectScreen"));
        EXPECT_EQ(app.prefs().getInt("Tess2Score", -1), c.newScore);
        EXPECT_EQ(app.prefs().getInt("Tess2Highscore", -1), c.newBest);
        EXPECT_EQ(app.text("CorrectScreen/Panel/Score"), "Your Score: " + std::to_string(c.newScore));
        EXPECT_EQ(app.text("CorrectScreen/Panel/Highscore"), "Highscore: " + std::to_string(c.newBest));
        EXPECT_EQ(scale(app), 0);
        // Next: a new level, lives and score carried over.
        const int lives = app.prefs().getInt("Tess2Life", 0);
        ASSERT_TRUE(app.tap("NextButton"));
        EXPECT_FALSE(app.active("CorrectScreen"));
        EXPECT_EQ(app.prefs().getInt("Tess2Life", 0), lives);
        EXPECT_EQ(app.text("TimePoints"), "+ 3");
        EXPECT_EQ(scale(app), 1);
    }
}

// The bar runs out in one frame and its cost comes in the next: a Submit or a pause pressed in between stops
// the game before it. A won level costs no life (its Next would open a level lost at once), and a paused
// one loses its life only once it goes on.
TEST(TessPlay, APressInTheFrameTheBarRunsOutComesFirst) {
    {
        SCOPED_TRACE("a win");
        TessApp app;
        ASSERT_TRUE(app.play(kFlower, 1));
        fill(app, 7);
        app.soundsStarted();
        ASSERT_TRUE(app.press("SubmitButton"));
        app.manager()->TimeLeft = -0.01f;  // ran out in the frame of the press
        app.release();
        EXPECT_TRUE(app.active("CorrectScreen"));
        EXPECT_FALSE(app.active("IncorrectScreen"));
        EXPECT_EQ(app.prefs().getInt("Tess2Life", -9), 1);
        EXPECT_EQ(hearts(app), "dim dim full ");
        EXPECT_EQ(app.prefs().getInt("Tess2Score", -9), 3);
        app.wait(1);
        EXPECT_TRUE(app.soundsStarted().empty());
        ASSERT_TRUE(app.tap("NextButton"));
        app.wait(1);
        EXPECT_FALSE(app.active("IncorrectScreen"));
        EXPECT_EQ(app.prefs().getInt("Tess2Life", -9), 1);
    }
    {
        SCOPED_TRACE("a pause");
        TessApp app;
        ASSERT_TRUE(app.play(kFlower, 1));
        ASSERT_TRUE(app.press("PauseButton"));
        app.manager()->TimeLeft = -0.01f;
        app.release();
        app.wait(1);
        EXPECT_TRUE(app.active("PauseScreen"));
        EXPECT_FALSE(app.active("IncorrectScreen"));
        EXPECT_EQ(app.prefs().getInt("Tess2Life", -9), 1);
        app.key(eng::Key::Back);
        EXPECT_FALSE(app.active("PauseScreen"));
        EXPECT_TRUE(app.active("IncorrectScreen"));
        EXPECT_TRUE(app.active("RestartButton"));
        EXPECT_EQ(app.prefs().getInt("Tess2Life", -9), 0);
        EXPECT_EQ(scale(app), 0);
    }
}

TEST(TessPlay, AWrongSubmitOnTheLastLifeShowsRestartOnlyAndTheScoreCarriesOn) {
    TessApp app;
    app.prefs().setInt("Tess2Score", 6);
    ASSERT_TRUE(app.play(kFlower, 1));
    EXPECT_EQ(hearts(app), "dim dim full ");
    ASSERT_TRUE(app.submit());
    EXPECT_EQ(hearts(app), "dim dim dim ");
    EXPECT_TRUE(app.active("RestartButton"));
    EXPECT_FALSE(app.active("TryAgainButton"));
    EXPECT_EQ(app.prefs().getInt("Tess2Life", -9), 0);
    // Presses behind the screen reach nothing.
    const auto first = app.placement().front();
    ASSERT_TRUE(app.dropAt(first.second, app.shapeCentre(app.place(first.first))));
    EXPECT_TRUE(app.engine().findAllWithTag("atPlace").empty());
    app.key(eng::Key::Back);
    EXPECT_FALSE(app.active("PauseScreen"));
    app.engine().random().rig({double(kFlower)});
    ASSERT_TRUE(app.tap("RestartButton"));
    fill(app, 7);
    ASSERT_TRUE(app.submit());
    EXPECT_EQ(app.prefs().getInt("Tess2Score", -1), 9);
    EXPECT_EQ(app.text("CorrectScreen/Panel/Score"), "Your Score: 9");
}

TEST(TessPlay, BackPausesAndResumesAndIsIgnoredOnResultScreens) {
    TessApp app;
    ASSERT_TRUE(app.play(kFlower));
    app.key(eng::Key::Back);
    EXPECT_TRUE(app.active("PauseScreen"));
    EXPECT_EQ(scale(app), 0);
    const float left = app.manager()->TimeLeft;
    app.wait(3);
    EXPECT_FLOAT_EQ(app.manager()->TimeLeft, left);
    // Submit does nothing while paused.
    app.manager()->submit();
    EXPECT_FALSE(app.active("IncorrectScreen"));
    app.key(eng::Key::Back);
    EXPECT_FALSE(app.active("PauseScreen"));
    EXPECT_EQ(scale(app), 1);
    // The pause button and the resume button.
    ASSERT_TRUE(app.tap("PauseButton"));
    EXPECT_TRUE(app.active("PauseScreen"));
    ASSERT_TRUE(app.tap("ResumeButton"));
    EXPECT_FALSE(app.active("PauseScreen"));

    ASSERT_TRUE(app.submit());
    ASSERT_TRUE(app.active("IncorrectScreen"));
    app.key(eng::Key::Back);
    EXPECT_FALSE(app.active("PauseScreen"));
    app.manager()->Pause();
    EXPECT_FALSE(app.active("PauseScreen"));
    const int lives = app.prefs().getInt("Tess2Life", 0);
    app.manager()->submit();  // a second submit behind the screen takes no second life
    EXPECT_EQ(app.prefs().getInt("Tess2Life", 0), lives);
    ASSERT_TRUE(app.tap("TryAgainButton"));
    fill(app, 7);
    ASSERT_TRUE(app.submit());
    ASSERT_TRUE(app.active("CorrectScreen"));
    app.key(eng::Key::Back);
    EXPECT_FALSE(app.active("PauseScreen"));
    const int score = app.prefs().getInt("Tess2Score", 0);
    app.manager()->submit();
    EXPECT_EQ(app.prefs().getInt("Tess2Score", 0), score);
}

TEST(TessPlay, APieceThatNoPlaceKeepsGoesHome) {
    TessApp app;
    ASSERT_TRUE(app.play(kPyramid));
    auto placement = app.placement();
    size_t stranger = 0;
    std::vector<bool> used(app.pieceCount());
    for (auto [i, k] : placement) used[k] = true;
    while (used[stranger]) ++stranger;
    const size_t up = placement[0].second, down = placement[3].second;  // places 0 and 3: up and upside down

    // On a place that does not list it: home at once, in the frame of the drop.
    ASSERT_TRUE(app.dropAt(stranger, app.shapeCentre(app.place(0))));
    EXPECT_TRUE(app.atHome(stranger));
    ASSERT_TRUE(app.dropAt(up, app.shapeCentre(app.place(3))));
    EXPECT_TRUE(app.atHome(up));
    // Over the palette: home at once.
    ASSERT_TRUE(app.dropAt(up, {960, 300}));
    EXPECT_TRUE(app.atHome(up));
    // Over empty picture: home a moment later.
    ASSERT_TRUE(app.dropAt(down, {500, 700}));
    EXPECT_FALSE(app.atHome(down));
    app.frames(1);
    EXPECT_TRUE(app.atHome(down));
    // Outside the middle band of the view: home at once.
    ASSERT_TRUE(app.dropAt(down, {100, 700}));
    EXPECT_TRUE(app.atHome(down));
    EXPECT_TRUE(app.engine().findAllWithTag("atPlace").empty());

    // A kept piece sits on its place and cannot be picked up again.
    ASSERT_TRUE(app.putOn(down, 3));
    EXPECT_EQ(app.piece(down)->tag(), "atPlace");
    const eng::Vec2 at = app.piece(down)->get<eng::ui::Rect>()->anchoredPosition;
    ASSERT_TRUE(app.pressAt(app.shapeCentre(app.piece(down))));
    ASSERT_TRUE(app.moveAt({960, 300}));
    app.release();
    app.wait(0.1);
    EXPECT_EQ(app.piece(down)->tag(), "atPlace");
    EXPECT_EQ(app.piece(down)->get<eng::ui::Rect>()->anchoredPosition.x, at.x);
    EXPECT_EQ(app.piece(down)->get<eng::ui::Rect>()->anchoredPosition.y, at.y);
}

TEST(TessPlay, ADraggedPieceFollowsThePointerSeeThroughOverTheBoard) {
    TessApp app;
    ASSERT_TRUE(app.play(kPyramid));
    const size_t k = app.placement()[0].second;
    eng::Node* p = app.piece(k);
    auto* drag = p->get<Tess2DragDrop>();
    ASSERT_TRUE(app.showInPalette(p));
    const eng::Vec2 from = app.shapeCentre(p);
    ASSERT_TRUE(app.pressAt(from));
    ASSERT_TRUE(app.moveAt(from + eng::Vec2{-150, 330}));
    // Over everything, at the same spot under the pointer, a little see-through and letting the drop
    // through to the place beneath.
    EXPECT_EQ(p->parent(), drag->onShadow.get());
    const eng::Vec2 now = app.shapeCentre(p);
    EXPECT_NEAR(now.x, from.x - 150, 1);
    EXPECT_NEAR(now.y, from.y + 330, 1);
    EXPECT_FLOAT_EQ(drag->canvasGroup->alpha, 0.6f);
    EXPECT_FALSE(drag->canvasGroup->blocksRaycasts);
    app.release();
    EXPECT_FLOAT_EQ(drag->canvasGroup->alpha, 1);
    EXPECT_TRUE(drag->canvasGroup->blocksRaycasts);
}

// A triangle or a hexagon is hit in its shape, not its rectangle: a drop near a corner of a place, where a
// later neighbour's rectangle lies on top, still lands on the place the child sees under the pointer.
TEST(TessPlay, ADropLandsOnTheShapeUnderThePointerWhereRectanglesOverlap) {
    struct Case {
        int level;
        size_t place, neighbour;
        eng::Vec2 at;  // in fractions of the place's rectangle
    };
    for (const Case& c : {Case{kPyramid, 1, 4, {0.62f, 0.2f}}, Case{kFlower, 0, 3, {0.8f, 0.8f}}}) {
        SCOPED_TRACE(c.level);
        TessApp app;
        ASSERT_TRUE(app.play(c.level));
        size_t piece = 0;
        for (auto [i, k] : app.placement())
            if (i == c.place) piece = k;
        const eng::ui::Bounds box = app.place(c.place)->get<eng::ui::Rect>()->screenRect();
        const eng::Vec2 at{box.min.x + c.at.x * box.width(), box.min.y + c.at.y * box.height()};
        ASSERT_TRUE(app.place(c.neighbour)->get<eng::ui::Rect>()->screenRect().hits(at));
        ASSERT_GT(app.place(c.neighbour)->order(), app.place(c.place)->order());
        ASSERT_TRUE(app.dropAt(piece, at));
        EXPECT_EQ(app.piece(piece)->tag(), "atPlace");
        EXPECT_EQ(app.place(c.place)->get<Tess2ItemSlot>()->holding.get(), app.piece(piece));
    }
}

TEST(TessPlay, APlaceThatHoldsAPieceTakesNoOther) {
    TessApp app;
    ASSERT_TRUE(app.play(kFlower));
    auto placement = app.placement();
    ASSERT_TRUE(app.putOn(placement[0].second, 0));
    // Another hexagon on the same place goes home, so stacking never fills a picture.
    for (size_t n = 1; n < placement.size(); ++n) {
        ASSERT_TRUE(app.putOn(placement[n].second, 0));
        EXPECT_TRUE(app.atHome(placement[n].second));
    }
    EXPECT_EQ(app.engine().findAllWithTag("atPlace").size(), 1u);
    ASSERT_TRUE(app.submit());
    EXPECT_TRUE(app.active("IncorrectScreen"));
}

TEST(TessPlay, ADropOfSomethingThatIsNotAPieceDoesNothing) {
    TessApp app;
    ASSERT_TRUE(app.play(kFlower));
    eng::Node* palette = app.node("Palette");
    eng::Node* parent = palette->parent();
    // Drag the empty end of the palette onto a place: the palette scrolls and stays where it is.
    ASSERT_TRUE(app.pressAt({1700, 300}));
    ASSERT_TRUE(app.moveAt(app.shapeCentre(app.place(0))));
    app.release();
    app.wait(0.1);
    EXPECT_EQ(palette->parent(), parent);
    EXPECT_EQ(palette->tag(), "Panel");
    EXPECT_TRUE(app.engine().findAllWithTag("atPlace").empty());
    // A place handed a drop of the picture by hand does nothing either.
    eng::PointerEvent ev;
    ev.dragged = app.node("Picture");
    app.place(0)->get<Tess2ItemSlot>()->onDrop(ev);
    EXPECT_EQ(app.node("Picture")->parent(), parent);
    EXPECT_FALSE(app.place(0)->get<Tess2ItemSlot>()->canDrop);
}

TEST(TessPlay, TheSameTemplateMayComeTwiceAndNoTemplatesBuildNothing) {
    TessApp app;
    ASSERT_TRUE(app.play(3));
    EXPECT_EQ(app.prefs().getInt("Tess2LevelExclusion", -1), 3);  // written, but it steers nothing
    app.engine().random().rig({3.0});
    app.manager()->Next();
    app.frames(1);
    EXPECT_EQ(app.manager()->temp, 3);
    EXPECT_EQ(app.placeCount(), 11u);

    Tess2LevelManager* m = app.manager();
    m->Levels.clear();
    const size_t nodes = app.engine().findAllWithTag("onShadow").size();
    m->spawnLevel();
    app.frames(1);
    EXPECT_EQ(app.engine().findAllWithTag("onShadow").size(), nodes);
    EXPECT_EQ(m->numberOfPlaces, 11);
}

}  // namespace
}  // namespace tessellation::test
