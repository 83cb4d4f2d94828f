/*
 * Checks which addresses Device agrees to open and what it leaves behind. openUrl accepts http and
 * https in upper or lower case, and refuses other schemes, a missing host, blanks and control
 * characters with one log line. An accepted address is recorded in openedUrls and, if an opener
 * was set, handed to it.
 */
#include "platform/services/device.h"

#include <gtest/gtest.h>

#include "platform/services/log.h"

namespace {

struct UrlCase {
    std::string url;
    bool accepted;
};

class DeviceTest : public testing::Test {
protected:
    DeviceTest() { log.setEcho(false); }

    eng::Log log;
    eng::Device device{log};
};

// The last row gives its length, 20 for the address, 1 for the nul and 3 after it, because a plain
// literal would end at the nul and lose the part being tested.
const std::vector<UrlCase> kUrlCases = {
    {"http://example.org", true},
    {"HTTPS://EXAMPLE.ORG/Maths?level=2#top", true},
    {"hTtP://example.org", true},
    {"https://example.org/ünïcødé", true},
    {"ftp://example.org", false},
    {"javascript:alert(1)", false},
    {"file:///etc/passwd", false},
    {"", false},
    {"http://", false},
    {"http:/x", false},
    {"httpx://example.org", false},
    {" https://example.org", false},
    {"https://example.org/a b", false},
    {"https://example.org/\nsecond line", false},
    {"https://example.org/\ttab", false},
    {"https://example.org/\x7f", false},
    {std::string("https://example.org/\0nul", 24), false},
};

TEST_F(DeviceTest, AcceptsOnlyPlainWebAddresses) {
    std::vector<std::string> handedOver;
    device.setOpener([&](const std::string& url) {
        handedOver.push_back(url);
        return true;
    });
    std::vector<std::string> expected;
    for (const auto& c : kUrlCases) {
        SCOPED_TRACE(testing::PrintToString(c.url));
        log.clear();
        EXPECT_EQ(device.openUrl(c.url), c.accepted);
        if (c.accepted) {
            expected.push_back(c.url);
            EXPECT_TRUE(log.lines().empty());
        } else {
            ASSERT_EQ(log.lines().size(), 1u);
            // The row with a line break must still give a single log line, so the address is
            // escaped in it.
            EXPECT_EQ(log.lines()[0].find('\n'), std::string::npos);
        }
    }
    EXPECT_EQ(device.openedUrls(), expected);
    EXPECT_EQ(handedOver, expected);
}

TEST_F(DeviceTest, RefusalNamesTheAddress) {
    EXPECT_FALSE(device.openUrl("javascript:alert(1)"));
    EXPECT_FALSE(device.openUrl("https://x.example/\nhi"));
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"device: refused to open \"javascript:alert(1)\"",
                                        "device: refused to open \"https://x.example/\\x0ahi\""}));
}

TEST_F(DeviceTest, HeadlessRecordsAndOpenerFailureIsReported) {
    EXPECT_TRUE(device.openUrl("https://example.org/a"));
    EXPECT_TRUE(log.lines().empty());

    device.setOpener([](const std::string&) { return false; });
    // A failing opener costs the return value and one log line, but the address is still recorded,
    // as the list below shows.
    EXPECT_FALSE(device.openUrl("https://example.org/b"));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(device.openedUrls(),
              (std::vector<std::string>{"https://example.org/a", "https://example.org/b"}));
}

}  // namespace
