/*
 * Runs the analytics and permission services as game code would, looked up from a world, once with
 * the desktop implementations and once with recording doubles. installDesktopDevices has to come
 * before the lookup, because it puts the desktop versions into the world. The desktop analytics
 * are judged by the exact bytes in a temporary folder, the doubles by the events and requests they
 * keep in memory.
 */
#include "platform/device/Analytics.h"
#include "platform/device/DesktopDevices.h"
#include "platform/device/Permissions.h"
#include "platform/io/Files.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::AnalyticsKind;

TEST(AnalyticsTest, DesktopAppendsOneCompactObjectPerLineInKeyOrder) {
    testing_support::TempFolder folder;
    testing_support::TestWorld world;
    platform::installDesktopDevices(*world, folder.path());
    auto& a = platform::analytics(*world);
    a.levelStart("Customized_Window_Bedroom");
    // WindowType is given before Alpha and must come out first, so the values keep the caller's
    // order and are not sorted. The é must pass through as its two UTF-8 bytes C3 A9, while the
    // quotes gain a backslash.
    a.customEvent("Customized_Window_Bedroom", {{"WindowType", "Casement"}, {"Alpha", "é \"q\""}});
    a.levelComplete("Customized_Window_Bedroom");

    // The world is still alive here, so the lines must have reached the disk without waiting for
    // the writer to be destroyed.
    auto text = platform::files::readAll(folder.file("analytics.jsonl"));
    ASSERT_TRUE(text);
    EXPECT_EQ(*text,
              "{\"kind\":\"level_start\",\"name\":\"Customized_Window_Bedroom\",\"values\":{}}\n"
              "{\"kind\":\"custom\",\"name\":\"Customized_Window_Bedroom\",\"values\":"
              "{\"WindowType\":\"Casement\",\"Alpha\":\"\xc3\xa9 \\\"q\\\"\"}}\n"
              "{\"kind\":\"level_complete\",\"name\":\"Customized_Window_Bedroom\",\"values\":{}}"
              "\n");
}

TEST(AnalyticsTest, DesktopKeepsEarlierLinesAcrossRuns) {
    testing_support::TempFolder folder;
    const std::string path = folder.file("analytics.jsonl");
    // Each temporary is gone at the end of its statement, so the second one opens a file that
    // already holds a line. Opening with truncation would lose "first".
    platform::DesktopAnalytics(path).levelStart("first");
    platform::DesktopAnalytics(path).levelComplete("second");
    auto text = platform::files::readAll(path);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "{\"kind\":\"level_start\",\"name\":\"first\",\"values\":{}}\n"
                     "{\"kind\":\"level_complete\",\"name\":\"second\",\"values\":{}}\n");
}

TEST(AnalyticsTest, AnUnwritableFileLogsAndGoesOn) {
    testing_support::TempFolder folder;
    testing_support::TestWorld world;
    // The folder "missing" is not created, so the file in it cannot be opened; the event is lost,
    // with a log line and no exception.
    platform::DesktopAnalytics a(folder.file("missing/analytics.jsonl"));
    a.levelStart("x");
    EXPECT_TRUE(world.log.contains("analytics: cannot open"));
}

TEST(AnalyticsTest, RecordingDoubleKeepsEventsAndTheirLines) {
    testing_support::TestWorld world;
    auto& a = platform::analytics(*world);
    a.customEvent("e", {{"k", "v"}});
    a.levelComplete("e");
    ASSERT_EQ(world.analytics->events.size(), 2u);
    EXPECT_EQ(world.analytics->events[0],
              (platform::RecordingAnalytics::Event{AnalyticsKind::Custom, "e", {{"k", "v"}}}));
    // The double's lines have the same compact form as the file, but without the newline at the
    // end.
    EXPECT_EQ(world.analytics->lines()[1],
              "{\"kind\":\"level_complete\",\"name\":\"e\",\"values\":{}}");
}

TEST(PermissionsTest, DesktopGrantsAndTheDoubleCanRefuse) {
    testing_support::TempFolder folder;
    testing_support::TestWorld world;
    platform::installDesktopDevices(*world, folder.path());
    // Starts as false, so only the callback can make it true. It is read without a world step, so
    // the desktop answer has to come before request() returns.
    bool answer = false;
    platform::permissions(*world).request("android.permission.CAMERA",
                                          [&](bool granted) { answer = granted; });
    EXPECT_TRUE(answer);
    EXPECT_TRUE(platform::permissions(*world).isGranted("android.permission.CAMERA"));

    auto refusing = std::make_shared<platform::RecordingPermissions>();
    refusing->refused.insert("android.permission.CAMERA");
    // Replaces the desktop permissions for later lookups. The answer is still true from the first
    // request, so the false below also proves that the callback ran again.
    world->services().set<platform::Permissions>(refusing);
    platform::permissions(*world).request("android.permission.CAMERA",
                                          [&](bool granted) { answer = granted; });
    EXPECT_FALSE(answer);
    // Only names in the refused set are denied. This query must also leave no trace in requests,
    // which holds just the one request() made.
    EXPECT_TRUE(
        platform::permissions(*world).isGranted("android.permission.WRITE_EXTERNAL_STORAGE"));
    EXPECT_EQ(refusing->requests, std::vector<std::string>{"android.permission.CAMERA"});
}

} // namespace
