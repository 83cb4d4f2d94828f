/*
 * Checks exportProgress(), which turns the record of play kept beside the preferences file into a
 * CSV file and returns an exit status. The options carry both paths, and the record's place is
 * worked out from the preferences path. Success is told on the first stream, failure on the
 * second.
 */
#include "platform/runtime/export_progress.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/progress/record_store.h"
#include "platform/services/log.h"
#include "tests/services/temp_dir.h"

namespace {

TEST(ExportProgress, WritesTheRecordBesideThePreferencesAndSaysHowMuch) {
    eng::test::TempDir dir;
    eng::AppOptions options;
    options.prefs = dir / "prefs";
    options.exportProgress = dir / "out.csv";
    std::ostringstream out, err;
    ASSERT_EQ(eng::exportProgress(options, out, err), 0) << err.str();
    // With no record yet, the export is the heading row alone, and that still counts as success.
    EXPECT_EQ(eng::test::readText(dir / "out.csv"),
              "child,game,level,question,answer,right,seconds,time\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "progress.sqlite")) << "no record is made to export one";
    {
        // The store lives only in this block, so it is closed before the export reads its file.
        eng::Log log;
        eng::progress::RecordStore store(log);
        store.open(eng::progress::RecordStore::besidePreferences(*options.prefs));
        store.addAnswer(
            {.game = "length", .question = "between 5 and 10 cm", .answer = "7 cm", .right = true});
    }
    // Drops the first export's message, so the comparison below sees only the second.
    out.str("");
    ASSERT_EQ(eng::exportProgress(options, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "wrote 1 answer to " + (dir / "out.csv").string() + "\n");
    EXPECT_NE(eng::test::readText(dir / "out.csv").find("between 5 and 10 cm,7 cm,yes"), std::string::npos);

    // The missing folder is not made for the export, so writing fails with status 1.
    options.exportProgress = dir / "no such folder" / "out.csv";
    EXPECT_EQ(eng::exportProgress(options, out, err), 1);
    EXPECT_NE(err.str().find("mathgames: --export-progress: cannot write"), std::string::npos) << err.str();
}

// A record that cannot be read is not exported as an empty one, and nothing is written over the last export.
TEST(ExportProgress, DamagedRecordFailsWithoutWriting) {
    eng::test::TempDir dir;
    eng::AppOptions options;
    options.prefs = dir / "prefs";
    options.exportProgress = dir / "out.csv";
    {
        // The words go exactly where the record belongs, and the block's end closes the file so
        // that they are on disk before the export.
        std::ofstream damaged(eng::progress::RecordStore::besidePreferences(*options.prefs));
        damaged << "this is not a database, only words where a database should be";
    }
    std::ostringstream out, err;
    EXPECT_EQ(eng::exportProgress(options, out, err), 1);
    EXPECT_NE(err.str().find("mathgames: --export-progress: cannot read the record of play"),
              std::string::npos)
        << err.str();
    EXPECT_FALSE(std::filesystem::exists(dir / "out.csv"));
}

}  // namespace
