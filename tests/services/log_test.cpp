/*
 * Checks that Log keeps each line in order, echoes it to stderr with a newline unless echo is off,
 * and finds lines by their whole text.
 */
#include "platform/services/log.h"

#include <gtest/gtest.h>

namespace {

TEST(Log, EchoesExactTextAndKeepsIt) {
    eng::Log log;
    testing::internal::CaptureStderr();
    log.line("score: 7 of 10");
    log.line("");
    // The empty line is a line too: it echoes as a bare newline and is kept as an empty string.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "score: 7 of 10\n\n");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"score: 7 of 10", ""}));
}

TEST(Log, EchoOffStillCaptures) {
    eng::Log log;
    log.setEcho(false);
    testing::internal::CaptureStderr();
    log.line("quiet");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(log.contains("quiet"));
}

TEST(Log, ContainsMatchesWholeLinesOnly) {
    eng::Log log;
    log.setEcho(false);
    log.line("level 3 done");
    EXPECT_TRUE(log.contains("level 3 done"));
    EXPECT_FALSE(log.contains("level 3"));
    EXPECT_FALSE(log.contains("level 3 done "));
    log.clear();
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(log.contains("level 3 done"));
}

}  // namespace
