// The app driven by a runner script against a service whose replies are very long: a profile
// with thousands of saved designs and a login refusal of megabytes. Every tap does what it
// should; the refusal shows its start.
#include "app/ScriptRunner.h"
#include "peer/LoopbackPeer.h"
#include "platform/ui/TextLabel.h"
#include "support/DemoApp.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

namespace peer = talvero::peer;

// A signed-in user in the form of a login reply. The profile test stores it as the user_data
// preference, so that scene opens with a user without going through the login form. The refusal
// test leaves the preference unset.
const char* kUser =
    R"({"status":true,"message":"ok","key":"k","userdetail":{"user_id":"1","user_name":"demo",)"
    R"("name":"Demo User","user_email":"demo@talvero.test"}})";

// Returns n JSON objects joined by commas but without the surrounding brackets, which the caller's
// format string supplies. The comma goes before every object except the first, and n = 0 gives an
// empty string, still valid between brackets. The day 1 + i % 28 stays within 01 to 28: i = 27
// gives 28 and i = 28 starts again at 01.
std::string designs(int n, const char* kind) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out +=
            fmt::format(R"({}{{"file_name":"{} {}","file_path":"","created_on":"2026-12-{:02}"}})",
                        i ? "," : "", kind, i, 1 + i % 28);
    return out;
}

// Repeats a 24-byte sentence until the text reaches 5 MiB: 218454 repeats make 5242896 bytes. The
// sentence has no quote or backslash, so the handler can paste it into a JSON string without
// escaping.
std::string refusal() {
    std::string words;
    while (words.size() < (5u << 20))
        words += "Your account is locked. ";
    return words;
}

class LongReplies : public ::testing::Test {
protected:
    void SetUp() override {
        // Doubled braces are literal braces to fmt; the two single pairs inside the square
        // brackets take the lists of windows and doors.
        profile_ = fmt::format(
            R"({{"status":true,"message":"ok","userdetail":{{"user_id":"1","user_name":"demo",)"
            R"("name":"Demo User","user_email":"demo@talvero.test","windows":[{}],"doors":[{}]}}}})",
            designs(3000, "Window"), designs(1000, "Door"));
        // The handler reads profile_ and message through this, when a request arrives. Both
        // members are declared before service, so they are destroyed after it. A path it doesn't
        // know gets no reply from here.
        service.setHandler([this](const peer::RecordedRequest& r) -> std::optional<peer::Reply> {
            if (r.path.ends_with("/services/user_profile"))
                return peer::Reply::json(profile_);
            if (r.path.ends_with("/services/login"))
                return peer::Reply::json(
                    fmt::format(R"({{"status":false,"message":"{}"}})", message));
            return std::nullopt;
        });
        ASSERT_TRUE(service.start());
        testing_support::useDemoService(world, service.baseUrl());
        world.prefs->setInt("HasPlayed", 1);
    }

    // Runs a script and returns its exit code, 0 when every expectation held. Normal output is
    // dropped, while errors go to the member so that a failing assertion can print them after the
    // call.
    int run(const std::string& script) {
        std::ostringstream out;
        const int code = talvero::app::runScriptText(*world, script, out, errors);
        return code;
    }

    const std::string message = refusal();
    std::string profile_;
    peer::LoopbackPeer service;
    testing_support::TestWorld world;
    std::ostringstream errors;
};

TEST_F(LongReplies, ProfileWithThousandsOfDesignsAnswersEveryTap) {
    world.prefs->setString("user_data", kUser);
    // The counts 3000 and 1000 are those given to designs(). Panel 0 shows Window 2999, the last
    // entry of the reply, so the list is expected in reverse order. The later taps open and close
    // the full view and the name popup, each checked in both states.
    EXPECT_EQ(run(R"(load MyProfile
wait 0.5
expect text myWindowText My Windows (3000)
expect text myDoorText My Doors (1000)
expect text "customizedWindowPanel 0/ProductText" Window 2999
tap customizedWindowPanel 0
wait 0.3
expect active _fullProductPanelView yes
tap onCloseFullViewProductPanel
expect active _fullProductPanelView no
tap onEditProfileClicked
expect active _ChangeNamepopuo yes
tap onCloseFromChangeName
expect active _ChangeNamepopuo no
expect scene MyProfile
)"),
              0)
        << errors.str();
}

TEST_F(LongReplies, RefusalOfMegabytesShowsItsStartAndTheFormStaysUsable) {
    EXPECT_EQ(run(R"(load Login-SignUp4
wait 0.5
type loginEmail demo@talvero.test
type loginPassword demo1234
tap onLoginClicked
wait 3
expect active loginerrorPanel yes
expect scene Login-SignUp4
tap onSignupcanClicked
expect active SignUpCanvas yes
tap BackLoginClicked
expect active LoginCanvas yes
)"),
              0)
        << errors.str();
    // The label is looked up and checked with ASSERT before use, since a null pointer here would
    // end the whole test program.
    auto* shown = world->findIncludingInactive("errormessage");
    ASSERT_NE(shown, nullptr);
    auto* label = shown->getComponent<platform::TextLabel>();
    ASSERT_NE(label, nullptr);
    std::string drawn;
    // The runs are joined because the text as shown is held in pieces; the checks below are on
    // that text, not on the megabytes the service sent.
    for (const auto& r : label->runs())
        drawn += r.text;
    EXPECT_TRUE(drawn.starts_with("Your account is locked. Your account"));
    EXPECT_TRUE(drawn.ends_with("\u2026"));
    // The ellipsis takes three bytes in UTF-8, hence the 3 added to the limit.
    EXPECT_LE(drawn.size(), platform::TextLabel::kMaxShownBytes + 3);
}

} // namespace
