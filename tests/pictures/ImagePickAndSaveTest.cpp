/*
 * Checks how ImagePickAndSave names, clips, captures and saves pictures, and how it passes plugin
 * answers on to its listeners. The fixture gives it a recording plugin that works in a temporary
 * folder, a frame capture with a known pattern and a fixed clock, so file names and pixels can be
 * foretold. A screen capture is only asked for by the call and is carried out in the next world
 * step, while camera captures and direct saves finish inside the call. Tests subscribe to the
 * events first, act, step where needed, and then compare events, files and recorded requests.
 */
#include "pictures/ImagePickAndSave.h"

#include "platform/render/Camera.h"
#include "platform/render/ImageDecode.h"
#include "support/RecordingDevices.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <regex>

namespace {

using talvero::ImagePickAndSave;
using testing_support::PatternFrameCapture;
using testing_support::RecordingPicturePlugin;
namespace render = platform::render;

// Builds a time point from local calendar values. The tm fields count years from 1900 and months
// from 0, so 2024 and 3 are stored as 124 and 2.
std::chrono::system_clock::time_point localTime(int y, int mo, int d, int h, int mi, int s) {
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // A negative value makes mktime work out itself whether daylight saving applies on that date;
    // a fixed 0 or 1 could shift the hour.
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

class PictureComponentTest : public ::testing::Test {
protected:
    // A small screen keeps the PNGs small; the rules do not depend on the size.
    static constexpr int W = 108, H = 192;

    // Services and clock are set before the component is created, and the closing step lets it
    // start up with them in place.
    void SetUp() override {
        plugin = std::make_shared<RecordingPicturePlugin>(*world, folder.path());
        capture = std::make_shared<PatternFrameCapture>(*world);
        world->services().set<platform::PicturePlugin>(plugin);
        world->services().set<talvero::pictures::FrameCapture>(capture);
        ImagePickAndSave::setWallClock(&clock);
        auto& o = world->createObject("ImagePickAndSave");
        component = &o.addComponent<ImagePickAndSave>();
        world.step();
    }
    // The clock is set on the class, not on one object. Left in place, the pointer would outlive
    // the fixture member it points to and reach into later tests.
    void TearDown() override { ImagePickAndSave::setWallClock(nullptr); }

    std::string gallery() const { return folder.file(ImagePickAndSave::kGalleryFolder); }

    // Declared before the world and so destroyed after it: the folder is there for as long as the
    // world lives.
    testing_support::TempFolder folder;
    testing_support::TestWorld world{W, H};
    // Month, day, hour, minute and second all have one digit, so the stamp 20240302090503 also
    // proves the padding with zeros.
    platform::text::FixedWallClock clock{localTime(2024, 3, 2, 9, 5, 3)};
    std::shared_ptr<RecordingPicturePlugin> plugin;
    std::shared_ptr<PatternFrameCapture> capture;
    ImagePickAndSave* component = nullptr;
};

struct NameCase {
    const char* base;
    const char* expected;
};
class CaptureNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(CaptureNameTest, ExtensionGoesBeforeTheStamp) {
    platform::text::FixedWallClock clock{localTime(2024, 3, 2, 9, 5, 3)};
    // The result carries no file extension of its own; the saved file in the capture test below
    // ends in .png after the stamp.
    EXPECT_EQ(ImagePickAndSave::stampedName(GetParam().base, clock), GetParam().expected);
}

// The endings .png, .jpeg and .jpg are cut off, in lower case only. Any other ending counts as
// part of the name, so shot.gif becomes shot.gif_20240302090503, and shot.PNG keeps its ending
// too.
INSTANTIATE_TEST_SUITE_P(Names, CaptureNameTest,
                         ::testing::Values(NameCase{"screenShot.png", "screenShot_20240302090503"},
                                           NameCase{"shot.jpeg", "shot_20240302090503"},
                                           NameCase{"shot.jpg", "shot_20240302090503"},
                                           NameCase{"shot", "shot_20240302090503"},
                                           NameCase{"shot.gif", "shot.gif_20240302090503"},
                                           NameCase{"shot.PNG", "shot.PNG_20240302090503"}));

// The out rectangle is compared only for accepted rows; rejected ones leave it empty.
struct RectCase {
    render::Rect in;
    bool accepted;
    render::Rect out;
};
class CaptureRectTest : public ::testing::TestWithParam<RectCase> {};

TEST_P(CaptureRectTest, BoundsTestAndClipping) {
    platform::log::Capture log;
    render::Rect r = GetParam().in;
    // Clips the rectangle in place, so r holds the result afterwards. The bounds are the width and
    // height in pixels.
    bool ok = ImagePickAndSave::clipCaptureRect(r, 1080, 1920);
    ASSERT_EQ(ok, GetParam().accepted);
    if (!ok) {
        EXPECT_TRUE(log.contains("Error: the capture rect is out of the bounds ,please check it "));
        return;
    }
    EXPECT_FLOAT_EQ(r.x, GetParam().out.x);
    EXPECT_FLOAT_EQ(r.y, GetParam().out.y);
    EXPECT_FLOAT_EQ(r.w, GetParam().out.w);
    EXPECT_FLOAT_EQ(r.h, GetParam().out.h);
}

// Signs are dropped first: -10, -20 becomes 10, 20, and a negative size turns positive. The size
// is then cut at the edge, so x 1000 with width 200 leaves 80 of 1080, and y 1800 with height 300
// leaves 120 of 1920. A start equal to the screen size is refused, while 1079 still leaves one
// column. Since signs go first, -1080 is refused as well.
INSTANTIATE_TEST_SUITE_P(
    Rects, CaptureRectTest,
    ::testing::Values(RectCase{{0, 0, 1080, 1920}, true, {0, 0, 1080, 1920}},
                      RectCase{{-10, -20, 100, 200}, true, {10, 20, 100, 200}},
                      RectCase{{10, 20, -100, -200}, true, {10, 20, 100, 200}},
                      RectCase{{1000, 1800, 200, 300}, true, {1000, 1800, 80, 120}},
                      RectCase{{1079, 0, 5, 5}, true, {1079, 0, 1, 5}},
                      RectCase{{1080, 0, 5, 5}, false, {}}, RectCase{{0, 1920, 5, 5}, false, {}},
                      RectCase{{-1080, 0, 5, 5}, false, {}}));

TEST_F(PictureComponentTest, CaptureSavesOnceInTheCaptureFrame) {
    std::vector<std::pair<std::string, unsigned long long>> saved;
    // Notes the frame number with each path, so the save can be matched to the frame in which the
    // screen was read.
    component->SaveCompleted.add(
        [&](const std::string& p) { saved.emplace_back(p, world->frameCount()); });

    component->CaptureScreen();
    EXPECT_TRUE(saved.empty()) << "a capture waits for the end of the frame";
    world.step();
    ASSERT_EQ(saved.size(), 1u);
    ASSERT_EQ(capture->screenReads.size(), 1u);
    EXPECT_EQ(saved[0].second, capture->screenReads[0].frame);
    EXPECT_EQ(capture->screenReads[0].rect, (render::IRect{0, 0, W, H}));

    std::string name = std::filesystem::path(saved[0].first).filename().string();
    EXPECT_EQ(name, "screenShot_20240302090503.png");
    EXPECT_TRUE(std::regex_match(name, std::regex("screenShot_[0-9]{14}\\.png")));
    EXPECT_EQ(std::filesystem::path(saved[0].first).parent_path().string(), gallery());
    // The plugin is asked to scan exactly the file that was reported, and only once.
    EXPECT_EQ(plugin->scanned, std::vector<std::string>{saved[0].first});
    EXPECT_EQ(plugin->folderRequests.front(), "ImagePickerAndSaver");

    auto decoded = render::decodeImageFile(saved[0].first);
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    EXPECT_EQ(decoded.image.width, W);
    EXPECT_EQ(decoded.image.height, H);
    // Further frames must not repeat the capture: one request gives one save.
    world.step(3);
    EXPECT_EQ(saved.size(), 1u);
}

TEST_F(PictureComponentTest, RectangleCaptureReadsTheClippedWholePixels) {
    std::string path;
    component->SaveCompleted.add([&](const std::string& p) { path = p; });
    // The sign goes first, giving x 10.7. The width is cut to 108 - 10.7 = 97.3, and only then are
    // fractions dropped, which gives 10, 20, 97, 30. Dropping them before the cut would give a
    // width of 98.
    component->CaptureScreen({-10.7f, 20.2f, 500.9f, 30.5f});
    world.step();
    ASSERT_EQ(capture->screenReads.size(), 1u);
    EXPECT_EQ(capture->screenReads[0].rect, (render::IRect{10, 20, 97, 30}));
    auto decoded = render::decodeImageFile(path);
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.image.width, 97);
    EXPECT_EQ(decoded.image.height, 30);
    // Bottom-left pixel of the picture is the rectangle's origin.
    const uint8_t* p = &decoded.image.pixels[size_t(29) * 97 * 4];
    // Decoded rows run from the top, so row 29 of 30 is the lowest, at 97 pixels of 4 bytes a row.
    // The pattern puts the screen x and y in the first two bytes, here 10 and 20.
    EXPECT_EQ(p[0], 10);
    EXPECT_EQ(p[1], 20);
}

TEST_F(PictureComponentTest, OutOfBoundsCaptureRaisesNothing) {
    int saves = 0;
    component->SaveCompleted.add([&](const std::string&) { ++saves; });
    // An x equal to the width is the first column outside the screen, so the request is refused
    // before any pixels are read.
    component->CaptureScreen({float(W), 0, 10, 10});
    world.step(2);
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(capture->screenReads.empty());
    EXPECT_TRUE(world.log.contains("out of the bounds"));
}

TEST_F(PictureComponentTest, TwoCapturesInOneSecondKeepBothFiles) {
    std::vector<std::string> saved;
    component->SaveCompleted.add([&](const std::string& p) { saved.push_back(p); });
    component->CaptureScreen();
    world.step();
    // The clock stands still, so both captures get the same stamp. The second file takes the
    // suffix _1 instead of overwriting the first.
    component->CaptureScreen();
    world.step();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_NE(saved[0], saved[1]);
    EXPECT_TRUE(std::filesystem::exists(saved[0]));
    EXPECT_TRUE(std::filesystem::exists(saved[1]));
    EXPECT_EQ(std::filesystem::path(saved[1]).filename(), "screenShot_20240302090503_1.png");
}

TEST_F(PictureComponentTest, NumberedNamesTakeTheFirstFreeNumber) {
    std::vector<std::string> saved;
    component->SaveCompleted.add([&](const std::string& p) { saved.push_back(p); });
    // These bytes are no valid picture; saving writes them as they are and does not decode them.
    std::vector<uint8_t> bytes{1, 2, 3};
    // The {0} is replaced by the first number, counted from 1, whose file does not exist yet. The
    // first save creates shot1.png, so the same call then gives shot2.png. A name without {0},
    // such as plain.png, is used as it stands.
    component->SaveToGallery(bytes, "Shots", "shot{0}.png");
    component->SaveToGallery(bytes, "Shots", "shot{0}.png");
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(std::filesystem::path(saved[0]).filename(), "shot1.png");
    EXPECT_EQ(std::filesystem::path(saved[1]).filename(), "shot2.png");
    EXPECT_EQ(component->GetLocalPath("Shots", "plain.png"), folder.file("Shots/plain.png"));
}

TEST_F(PictureComponentTest, EmptyBytesFailedScanOrNoFolderRaiseNothing) {
    int saves = 0;
    // One counter serves all the failing cases below and is checked once at the end, so a save in
    // any of them fails the test.
    component->SaveCompleted.add([&](const std::string&) { ++saves; });
    component->SaveToGallery(std::vector<uint8_t>{}, "Shots", "a.png");
    EXPECT_TRUE(world.log.contains("image bytes in SaveToGallery Func is null or empty!"));
    component->SaveToGallery(render::RgbaView{}, "Shots", "a.png");
    EXPECT_TRUE(world.log.contains("Texture2d image in SaveToGallery Func is null or empty!"));
    plugin->failScans = true;
    component->SaveToGallery(std::vector<uint8_t>{1}, "Shots", "a.png");
    // Scans work again before the folder failure is switched on, so the capture that follows meets
    // only that one.
    plugin->failScans = false;
    plugin->failFolders = true;
    component->CaptureScreen();
    world.step();
    EXPECT_EQ(saves, 0);
}

TEST_F(PictureComponentTest, CameraCaptureHappensAtOnce) {
    platform::Camera& cam = world->createObject("Cam").addComponent<platform::Camera>();
    int saves = 0;
    component->SaveCompleted.add([&](const std::string&) { ++saves; });
    component->CaptureScreenWithNoUI(cam, {0, 0, 50, 500});
    // No step lies between the call and this check: unlike a screen capture, this one is complete
    // on return. Its rectangle is clipped all the same, from height 500 to 192.
    EXPECT_EQ(saves, 1);
    ASSERT_EQ(capture->cameraRenders.size(), 1u);
    EXPECT_EQ(capture->cameraRenders[0].rect, (render::IRect{0, 0, 50, H}));
    EXPECT_TRUE(capture->screenReads.empty());
}

TEST_F(PictureComponentTest, BrowseAndCameraGoToThePlugin) {
    component->Browse();
    component->OpenCamera();
    ASSERT_EQ(plugin->browses.size(), 1u);
    EXPECT_EQ(plugin->browses[0].title, "Select");
    EXPECT_EQ(plugin->browses[0].outputFileName, "");
    EXPECT_EQ(plugin->browses[0].maxSize, 1024);
    EXPECT_EQ(plugin->cameraOpens, 1);
    // The receiver is the name of the object that SetUp created for the component, the address for
    // the plugin's answers.
    EXPECT_EQ(plugin->receiver, "ImagePickAndSave");
}

TEST_F(PictureComponentTest, PluginAnswersAreRoutedByName) {
    std::vector<std::string> events;
    component->PickCompleted.add([&](const std::string& p) { events.push_back("pick " + p); });
    component->SaveCompleted.add([&](const std::string& p) { events.push_back("save " + p); });
    component->Failed.add([&](const std::string& m) { events.push_back("fail " + m); });
    // The token returned by add() is the handle for removing this one listener later.
    int token = component->PickCompleted.add(
        [&](const std::string& p) { events.push_back("second " + p); });

    plugin->answer("OnPickComplete", "/tmp/a.jpg");
    EXPECT_TRUE(events.empty()) << "answers arrive on the frame loop";
    world.step();
    // Listeners run in the order in which they were added.
    EXPECT_EQ(events, (std::vector<std::string>{"pick /tmp/a.jpg", "second /tmp/a.jpg"}));

    // From here on a pick reaches only the first listener, so c.jpg appears once in the list
    // below.
    component->PickCompleted.remove(token);
    plugin->answer("OnSaveComplete", "/tmp/b.png");
    plugin->answer("OnFailure", "cancelled");
    plugin->answer("OnPickComplete", "/tmp/c.jpg");
    // A name the component does not know raises no event and is only logged.
    plugin->answer("OnSomethingElse", "x");
    world.step();
    EXPECT_EQ(events,
              (std::vector<std::string>{"pick /tmp/a.jpg", "second /tmp/a.jpg", "save /tmp/b.png",
                                        "fail cancelled", "pick /tmp/c.jpg"}));
    EXPECT_TRUE(world.log.contains("OnSomethingElse"));
}

TEST_F(PictureComponentTest, FailureWithoutHandlersDoesNothing) {
    plugin->answer("OnFailure", "nobody listens");
    world.step();
    // The name is a known one, so an empty listener list is passed over without a log line about
    // it.
    EXPECT_FALSE(world.log.contains("ignored"));
}

// Uses a world of its own, in which no plugin or frame capture is set. The calls must return
// quietly, and the two steps give the waiting capture time to run.
TEST(PictureComponentNoPlugin, BrowseAndCaptureWithoutPluginDoNothing) {
    testing_support::TestWorld world{16, 16};
    auto& c = world->createObject("ImagePickAndSave").addComponent<ImagePickAndSave>();
    world.step();
    int events = 0;
    c.SaveCompleted.add([&](const std::string&) { ++events; });
    c.Browse();
    c.OpenCamera();
    c.CaptureScreen();
    world.step(2);
    EXPECT_EQ(events, 0);
}

} // namespace
