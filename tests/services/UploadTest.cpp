/*
 * Checks how a picture is packed into a multipart body and how the service calls send it. The
 * first cases call the boundary generator and the body builder directly. The UploadTest cases
 * write a small picture to disk, start an upload, wait for it and compare what the peer recorded
 * with the input. SetUp seeds the service with 7, so its boundary is the constant the direct cases
 * use and whole bodies can be compared. Uploads that are refused must leave the peer's request
 * list empty.
 */
#include "ServiceFixture.h"
#include "services/Multipart.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>

using talvero::services::BoundaryGenerator;
using talvero::services::buildMultipart;
using talvero::services::CallOutcome;

namespace {

using namespace talvero::test;

// The first string drawn from seed 7. Whole-body comparisons rest on it, so a change to the
// generator's sequence needs a new value here.
const std::string seed7Boundary = "9i2ObQRkdoEBlAkb3LDs1UwNFWJmRUtq5NKIB9LO";

TEST(Boundary, FortyAlphanumericCharactersFixedBySeed) {
    BoundaryGenerator a(7), b(7), c(8);
    std::string first = a.next();
    EXPECT_EQ(first, seed7Boundary);
    EXPECT_EQ(first.size(), 40u);
    // Equal seeds give equal strings, while another seed or a second draw from the same generator
    // gives a different one.
    EXPECT_EQ(first, b.next());
    EXPECT_NE(first, c.next());
    EXPECT_NE(first, a.next());
    BoundaryGenerator fromSystem;
    for (char ch : fromSystem.next())
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch)));
}

TEST(Multipart, BodyIsByteExact) {
    // The explicit length of 10 keeps the NUL and the byte after it; built from the literal alone,
    // the string would stop after 8 bytes.
    std::string bytes("\x89PNG\r\n\x1a\n\0\xff", 10);
    auto m = buildMultipart("userfile", "/home/u/Pictures/ImagePickerAndSaver/screenShot_1.png",
                            bytes, seed7Boundary);
    std::string expected = "\r\n--" + seed7Boundary +
                           "\r\nContent-Disposition: form-data; name=\"userfile\"; "
                           "filename=\"/home/u/Pictures/ImagePickerAndSaver/screenShot_1.png\"\r\n"
                           "Content-Type: image/png\r\n\r\n" +
                           bytes + "\r\n--" + seed7Boundary + "--\r\n";
    EXPECT_EQ(m.body, expected);
    EXPECT_EQ(m.contentType, "multipart/form-data; boundary=\"" + seed7Boundary + "\"");
}

TEST(Multipart, FileNameCannotLeaveItsQuotes) {
    // A quote would end the quoted name and CR LF would end the header line, so they must come out
    // as %22, %0D and %0A.
    auto m = buildMultipart("userfile", "a\"b\r\nc.png", "x", seed7Boundary);
    EXPECT_NE(m.body.find("filename=\"a%22b%0D%0Ac.png\"\r\n"), std::string::npos);
}

class UploadTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        // A folder of its own: the cases of this fixture run side by side in CI.
        file = std::filesystem::path(folder.path()) / "talvero upload \"test\".png";
        // The temporary stream closes at the end of this statement, so the 16 bytes are on disk
        // before a test uploads them.
        std::ofstream(file, std::ios::binary) << png;
        service.setBoundarySeed(7);
    }
    // The path as the peer reads it from the part header. The first replace removes the opening
    // quote, so rfind then lands on the closing one; this needs exactly two quotes in the whole
    // path, temp folder included.
    std::string escapedPath() const {
        std::string p = file.string();
        return p.replace(p.find('"'), 1, "%22").replace(p.rfind('"'), 1, "%22");
    }
    testing_support::TempFolder folder;
    std::filesystem::path file;
    std::string png{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
};

TEST_F(UploadTest, DesignUploadSendsTheSectionAndHeadersInOrder) {
    talvero::FinalCustomizedData::CustomizedData design;
    design.environment = "Bedroom";
    design.window = "Casement";
    auto call = service.uploadDesign(file.string(), "42", "0", "My design", design);
    await(call);
    EXPECT_EQ(call->outcome(), CallOutcome::Replied);
    EXPECT_TRUE(call->succeeded());
    EXPECT_EQ(call->request().timeout(), std::chrono::milliseconds(60000));

    auto q = peer.lastRequest();
    ASSERT_TRUE(q);
    EXPECT_EQ(q->path, "/apitalvero/services/user_file_submission");
    EXPECT_EQ(q->header("Content-Type"), "multipart/form-data; boundary=\"" + seed7Boundary + "\"");
    // The builder is given the raw path, so equal bodies also mean that the service leaves the
    // escaping to it or does the same.
    EXPECT_EQ(q->body, buildMultipart("userfile", file.string(), png, seed7Boundary).body);
    ASSERT_EQ(q->parts.size(), 1u);
    EXPECT_EQ(q->parts[0].name, "userfile");
    EXPECT_EQ(q->parts[0].fileName, escapedPath());
    EXPECT_EQ(q->parts[0].contentType, "image/png");
    EXPECT_EQ(q->parts[0].body, png);
    EXPECT_FALSE(q->chunked);

    std::vector<std::string> own;
    // Picks out these six names in the order received, so headers added by the transport don't
    // disturb the comparison.
    for (const auto& n : q->headerNames())
        if (n == "Authorization" || n == "X-API-KEY" || n == "user_id" || n == "category_type" ||
            n == "file_name" || n == "customised_data")
            own.push_back(n);
    EXPECT_EQ(own, (std::vector<std::string>{"Authorization", "X-API-KEY", "user_id",
                                             "category_type", "file_name", "customised_data"}));
    EXPECT_EQ(q->header("Authorization"), dummyAuthorization);
    EXPECT_EQ(q->header("X-API-KEY"), dummyCatalogueKey);
    EXPECT_EQ(q->header("user_id"), "42");
    EXPECT_EQ(q->header("category_type"), "0");
    EXPECT_EQ(q->header("file_name"), "My design");
    // Fields that were not set still appear, as empty strings, and the key order is fixed.
    EXPECT_EQ(q->header("customised_data"),
              R"({"environment":"Bedroom","window":"Casement","texture":"","handle":"",)"
              R"("trims":"","glass":"","mesh":"","bars":""})");
}

TEST_F(UploadTest, DesignNameWithALineBreakIsRefused) {
    // Written out as it is, this name would start a header line of its own, so the call ends as a
    // network error before anything is sent.
    auto call = service.uploadDesign(file.string(), "42", "1", "name\r\nX-Evil: 1", {});
    await(call);
    EXPECT_TRUE(call->isNetworkError());
    EXPECT_TRUE(peer.requests().empty());
}

TEST_F(UploadTest, DesignReplyWithStatusFalseIsNotASavedDesign) {
    peer.setReply("/services/user_file_submission", talvero::peer::Reply::refusal("Quota full"));
    auto call = service.uploadDesign(file.string(), "42", "0", "My design", {});
    await(call);
    // A reply did arrive, so the outcome is Replied; succeeded() is false because the reply itself
    // reports a refusal.
    EXPECT_EQ(call->outcome(), CallOutcome::Replied);
    EXPECT_FALSE(call->succeeded());
    ASSERT_NE(call->reply(), nullptr);
    EXPECT_EQ(call->reply()->message, "Quota full");
}

TEST_F(UploadTest, EmptyCaptureIsNotSent) {
    // Cuts the picture SetUp wrote down to zero bytes, so the file exists and can be opened but
    // holds nothing.
    std::ofstream(file, std::ios::binary | std::ios::trunc).close();
    auto call = service.uploadDesign(file.string(), "42", "0", "My design", {});
    await(call);
    EXPECT_TRUE(call->isNetworkError());
    EXPECT_TRUE(peer.requests().empty());
}

TEST_F(UploadTest, ProfilePictureUploadParsesItsReply) {
    peer.setReply("/services/image_update",
                  talvero::peer::Reply::success(R"("message":"http://x/p.png")"));
    auto call = service.uploadProfilePicture(file.string(), "asha@example.com");
    await(call);
    ASSERT_TRUE(call->succeeded());
    EXPECT_EQ(call->reply()->message, "http://x/p.png");
    auto q = peer.lastRequest();
    ASSERT_TRUE(q);
    ASSERT_EQ(q->parts.size(), 1u);
    EXPECT_EQ(q->parts[0].name, "user_image");
    EXPECT_EQ(q->header("email"), "asha@example.com");
    auto names = q->headerNames();
    // An absent name gives end(), which is before nothing, so a missing Authorization or X-API-KEY
    // also fails the order checks.
    auto at = [&](const char* n) { return std::find(names.begin(), names.end(), n); };
    EXPECT_LT(at("Authorization"), at("X-API-KEY"));
    EXPECT_LT(at("X-API-KEY"), at("email"));
}

TEST_F(UploadTest, UnreadableFileFailsWithoutSending) {
    auto call = service.uploadProfilePicture("/nonexistent/picture.png", "a@example.com");
    await(call);
    EXPECT_TRUE(call->isNetworkError());
    EXPECT_TRUE(peer.requests().empty());
}

} // namespace
