/*
 * Checks the video list and the full view it opens, with a fake peer serving the list, a thumbnail
 * and clip files. Pressing play on a card puts its address into a shared static and changes scene;
 * the full view then plays the clip, hands a web page to the browser or shows a note. Tests of the
 * full view alone set that static themselves before opening the scene. When a clip ends, or on
 * back, control returns to the list, which fetches its rows again.
 */
#include "content/ProductVideos.h"
#include "content/EnquiryFixture.h"
#include "content/FullVideoView.h"
#include "peer/TinyPng.h"
#include "platform/device/VideoPlayer.h"
#include "platform/ui/PictureView.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <fstream>
#include <iterator>

namespace talvero::test {
namespace {

using Json = nlohmann::json;
const std::string kPath = "/services/video";

std::string clipPath() {
    return std::string(TALVERO_SOURCE_DIR) + "/tests/content/data/one-second.mp4";
}

// Reads in binary mode so that no bytes are translated. A file that cannot be opened gives an
// empty string, because the stream is at its end from the start.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class VideosTest : public EnquiryTest {
protected:
    void SetUp() override {
        EnquiryTest::SetUp();
        // Answers the picture and clip paths. Other paths get nullopt, which leaves the list
        // service to the reply set by videos().
        peer.setHandler([](const peer::RecordedRequest& r) -> std::optional<peer::Reply> {
            if (r.path == "/files/thumb.png")
                return peer::Reply::bytes(peer::solidPng(40, 20, 200, 10, 10), "image/png");
            if (r.path == "/media/clip.mp4")
                return peer::Reply::bytes(fileBytes(clipPath()), "video/mp4");
            // Sent with status and type of a good clip, so the failure has to come from the
            // content and not from the request.
            if (r.path == "/media/broken.mp4")
                return peer::Reply::bytes("not a video at all", "video/mp4");
            return std::nullopt;
        });
        // The peer's port is known at run time, so full addresses are put together here and not
        // held as constants.
        host = "http://127.0.0.1:" + std::to_string(peer.port());
    }
    void videos(const Json& data) {
        // The list key is "Data" with a capital D here, unlike the lower-case "data" in the
        // locator replies.
        peer.setReply(kPath, peer::Reply::json(Json{{"status", true}, {"Data", data}}.dump()));
    }
    void openList(const std::string& scene = "ProductVideos") {
        open(scene);
        ASSERT_TRUE(waitForRequests(kPath, 1));
        settle();
    }
    // Counts panels from 0 up to the first number not found.
    int cardCount() {
        int n = 0;
        while (world->find("videosPanel " + std::to_string(n)))
            ++n;
        return n;
    }
    platform::PictureView* thumbnail(int card) {
        // Looks among inactive objects too, so a thumbnail can be inspected even while it is
        // hidden. Gives null when the object or its picture is missing.
        auto* o = world->findIncludingInactive("videosPanel " + std::to_string(card) +
                                               "/VideoThumbImage/thumbnail");
        return o ? o->getComponent<platform::PictureView>() : nullptr;
    }
    // Frames until the scene is no longer the full view; the player's last played time.
    double playUntilItLeaves(int maxFrames = 900) {
        double played = 0;
        // The frame limit ends the loop if the view never leaves; the caller's check of the scene
        // then fails.
        for (int i = 0; i < maxFrames && scene() == "Demo-FullVideoView"; ++i) {
            // The view is looked up again in each frame and read before the step, because the step
            // that ends the clip can take the view away with it.
            if (auto* view = world->findComponent<FullVideoView>(true); view && view->videoPlayer)
                played = view->videoPlayer->time();
            world.step();
        }
        return played;
    }
    std::string host;
};

TEST_F(VideosTest, EmptyListShowsTheEmptyLabel) {
    videos(Json::array());
    openList();
    EXPECT_EQ(cardCount(), 0);
    EXPECT_TRUE(shown("_noDataFoundText"));
    EXPECT_FALSE(shown("_loadingViewPanel"));
    auto q = requestsTo(kPath).front();
    EXPECT_EQ(q.body, "");
    EXPECT_EQ(q.header("Authorization"), testing_support::dummyAuthorization);
    EXPECT_EQ(q.header("X-API-KEY"), testing_support::dummyCatalogueKey);
}

// As in the locator tests, a status of 0 means a refusal in the body.
class VideoListFailure : public VideosTest, public ::testing::WithParamInterface<int> {};

TEST_P(VideoListFailure, LeavesTheListEmptyWithoutTheEmptyLabel) {
    peer.setReply(kPath, GetParam() ? peer::Reply::httpError(GetParam())
                                    : peer::Reply::refusal("nothing"));
    openList();
    EXPECT_EQ(cardCount(), 0);
    // The empty label is kept for a successful reply without rows, so a failed load must not show
    // it.
    EXPECT_FALSE(shown("_noDataFoundText"));
    EXPECT_FALSE(shown("_loadingViewPanel"));
}

INSTANTIATE_TEST_SUITE_P(Replies, VideoListFailure, ::testing::Values(500, 0));

TEST_F(VideosTest, CardsShowTitlesAndThumbnailsAndPlayTheirOwnVideo) {
    // The first card has an empty picture address and the second a served one, to cover both
    // thumbnail cases in one list.
    videos(Json::array({{{"image_path", ""},
                         {"video_url", "https://video.example/watch?v=1"},
                         {"video_text", "Sliding windows"}},
                        {{"image_path", host + "/files/thumb.png"},
                         {"video_url", "https://video.example/watch?v=2"},
                         {"video_text", "Casement doors"}}}));
    openList();
    ASSERT_EQ(cardCount(), 2);
    EXPECT_EQ(text("videosPanel 0/VideoText"), "Sliding windows");
    EXPECT_EQ(text("videosPanel 1/VideoText"), "Casement doors");
    // The spinner going away marks the end of the picture load; reading the texture earlier could
    // find it still missing.
    ASSERT_TRUE(world.runUntil([&] {
        return !shown("videosPanel 1/VideoThumbImage/" + std::string(ProductVideos::kSpinnerName));
    }));
    ASSERT_NE(thumbnail(1), nullptr);
    ASSERT_TRUE(thumbnail(1)->texture);
    // 40 is the width given to solidPng in SetUp, so this is the served picture and not the
    // template's.
    EXPECT_EQ(thumbnail(1)->texture->width(), 40);
    // No picture address: the template's empty thumbnail, and play still works.
    EXPECT_FALSE(thumbnail(0)->texture);

    tap("videosPanel 1/PlayButton/playButton");
    world.step();
    EXPECT_EQ(scene(), "Demo-FullVideoView");
    // The second card's button must pass on v=2, its own address, and not that of the first or
    // last card built.
    EXPECT_EQ(Constant::Constants::video_url, "https://video.example/watch?v=2");
    world.step(2);
    // A video site's page goes to the browser; the view says so and keeps its back button.
    EXPECT_EQ(world.app->openedUrls, std::vector<std::string>{"https://video.example/watch?v=2"});
    EXPECT_EQ(text("_videoNote"), FullVideoView::kInBrowser);
    tap("onBackPressed");
    world.step();
    EXPECT_EQ(scene(), "ProductVideos");
    ASSERT_TRUE(waitForRequests(kPath, 2)); // the list is fetched anew

    // The cards have to be rebuilt from the second fetch before one can be tapped.
    settle();
    tap("videosPanel 0/PlayButton/playButton");
    world.step(3);
    EXPECT_EQ(world.app->openedUrls.back(), "https://video.example/watch?v=1");
}

TEST_F(VideosTest, OlderVidsSceneIsTheVideoList) {
    // This row has no image_path key at all, unlike the empty one in the test above, and must
    // still give a card.
    videos(Json::array(
        {{{"video_url", "https://video.example/watch?v=1"}, {"video_text", "Sliding windows"}}}));
    openList("Vids");
    EXPECT_EQ(cardCount(), 1);
    EXPECT_EQ(text("videosPanel 0/VideoText"), "Sliding windows");
}

// The label becomes the test's name, and overHttp picks between the peer's copy and the file on
// disk.
struct Clip {
    const char* label;
    bool overHttp;
};

class FullViewPlays : public VideosTest, public ::testing::WithParamInterface<Clip> {};

TEST_P(FullViewPlays, OneSecondClipEndsBackInTheList) {
    // Set before opening, as the view takes its address from here. A file address set this way
    // plays, while the same address arriving through the list is refused, as LocalVideoAddress
    // checks.
    Constant::Constants::video_url =
        GetParam().overHttp ? host + "/media/clip.mp4" : "file://" + clipPath();
    open("Demo-FullVideoView");
    auto* view = world->findComponent<FullVideoView>(true);
    ASSERT_NE(view, nullptr);
    auto* picture = view->videoPlayer->screen;
    // Waits for the first decoded frame, since the picture has no texture before that.
    ASSERT_TRUE(world.runUntil([&] { return picture->texture != nullptr; }, 300));
    EXPECT_EQ(picture->texture->width(), 64);
    EXPECT_EQ(picture->texture->height(), 36);
    EXPECT_EQ(text("_videoNote"), "");
    EXPECT_TRUE(world.app->openedUrls.empty());

    const double played = playUntilItLeaves();
    EXPECT_EQ(scene(), "ProductVideos");
    // The last reading is taken before the step that leaves the scene, so it can fall a little
    // short of the full second; 0.95 allows for that.
    EXPECT_GE(played, 0.95); // the whole clip, on the frame clock
}

INSTANTIATE_TEST_SUITE_P(Sources, FullViewPlays,
                         ::testing::Values(Clip{"file", false}, Clip{"http", true}),
                         testing_support::byLabel);

TEST_F(VideosTest, UnplayableVideoSaysSoAndKeepsTheBackButton) {
    Constant::Constants::video_url = host + "/media/broken.mp4";
    open("Demo-FullVideoView");
    ASSERT_TRUE(
        world.runUntil([&] { return text("_videoNote") == FullVideoView::kNotPlayable; }, 600));
    // An ended clip goes back to the list by itself, but a broken one must stay so that the note
    // can be read.
    EXPECT_EQ(scene(), "Demo-FullVideoView");
    tap("onBackPressed");
    world.step();
    EXPECT_EQ(scene(), "ProductVideos");
}

class LocalVideoAddress : public VideosTest, public ::testing::WithParamInterface<std::string> {};

// A video address from the service that names a local file plays nothing and says so.
TEST_P(LocalVideoAddress, IsNeverPlayed) {
    // "clip" stands for the real test clip, whose path depends on the source directory. Because
    // that file does play in FullViewPlays, a refusal here must come from its address and not its
    // content.
    const std::string address = GetParam() == "clip" ? "file://" + clipPath() : GetParam();
    videos(Json::array({{{"video_url", address}, {"video_text", "Local"}}}));
    openList();
    tap("videosPanel 0/PlayButton/playButton");
    world.step();
    EXPECT_EQ(scene(), "Demo-FullVideoView");
    ASSERT_TRUE(
        world.runUntil([&] { return text("_videoNote") == FullVideoView::kNotPlayable; }, 60));
    // Extra frames after the note, so that playback starting late would still be caught by the
    // checks below.
    world.step(30);
    auto* view = world->findComponent<FullVideoView>(true);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->videoPlayer->screen->texture);
    // A refused address must not be passed to the browser either.
    EXPECT_TRUE(world.app->openedUrls.empty());
    EXPECT_TRUE(world.log.contains("not a web address"));
    tap("onBackPressed");
    world.step();
    EXPECT_EQ(scene(), "ProductVideos");
}

INSTANTIATE_TEST_SUITE_P(Addresses, LocalVideoAddress,
                         ::testing::Values("clip", "file:///dev/zero", "/etc/hostname",
                                           "FILE:///etc/hostname"),
                         [](const auto& info) {
                             std::string n;
                             // The cast to unsigned char is needed because isalnum is undefined
                             // for negative char values.
                             for (char c : info.param)
                                 n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });

// Each pair is the scene to open and the scene expected after the back key.
class VideoBackKey : public VideosTest,
                     public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(VideoBackKey, LeadsOneStepBack) {
    // Set for both cases: the first opens the list and the second ends in it, so a list reply has
    // to be ready.
    videos(Json::array());
    Constant::Constants::video_url = "https://video.example/watch?v=1";
    open(GetParam().first);
    world->input().pressKey("back");
    world.step(2);
    EXPECT_EQ(scene(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Screens, VideoBackKey,
                         ::testing::Values(std::pair{"ProductVideos", "Menu 1"},
                                           std::pair{"Demo-FullVideoView", "ProductVideos"}));

} // namespace
} // namespace talvero::test
