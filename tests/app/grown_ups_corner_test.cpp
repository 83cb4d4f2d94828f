// The corner's export button writes the whole record, as the command line's export does, and says where.

#include <gtest/gtest.h>

#include "platform/progress/export_place.h"
#include "platform/progress/play_record.h"
#include "tests/harness/harness.h"
#include "tests/services/temp_dir.h"

namespace {

TEST(GrownUpsCorner, ExportWritesTheRecordIntoTheExportFolderAndSaysWhere) {
    eng::test::TempDir dir;
    eng::test::TestApp app;
    auto& record = app.engine().system<eng::progress::PlayRecord>();
    record.exportFolder = dir.path();
    record.clock = [] { return int64_t(1'800'000'000); };
    record.store().addAnswer(
        {.game = "turtle", .question = "Box Turtle", .answer = "=1+1", .at = 1'800'000'000});
    ASSERT_TRUE(app.load("GrownUpsCorner"));
    app.tap("ExportButton");
    const auto file = dir / eng::progress::exportFileName(1'800'000'000);
    EXPECT_EQ(eng::test::readText(file),
              "child,game,level,question,answer,right,seconds,time\r\n"
              "Guest,turtle,0,Box Turtle,'=1+1,no,0.0,2027-01-15T08:00:00Z\r\n");
    EXPECT_EQ(app.text("Exported"), "Saved as " + file.string());

    record.exportFolder = dir / "gone";
    app.tap("ExportButton");
    EXPECT_EQ(app.text("Exported").rfind("Could not save the file: ", 0), 0u) << app.text("Exported");
}

}  // namespace
