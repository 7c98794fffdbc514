/*
 * Sends the app's web-service requests and returns each one as a ServiceCall that the caller polls
 * until it is done. The public methods only choose a path, the fields, a key and a reply record;
 * the work is in two templates, form for ordinary posts and upload for a picture file. Both build
 * the address from Constants::base_url at the moment of the call, so ServiceSettings::set has to
 * run before the first request. Failures are not thrown from here but show up as the call's
 * outcome.
 */
#include "services/WebServiceClient.h"

#include "platform/core/Log.h"
#include "services/Authorization.h"
#include "services/Constants.h"
#include "services/ServiceSettings.h"
#include "services/WebServices.h"

#include <fstream>
#include <iterator>

namespace talvero::services {

namespace net = platform::net;
namespace RS = ResponseServer;
using Paths = Constant::WebServices;

namespace {
// The place filter the showroom and office searches both send.
net::Fields locationFields(int location_type, const std::string& state_id,
                           const std::string& city_id, const std::string& block_id) {
    // All four fields are listed even when an id is empty. The type goes out as decimal text, so 3
    // is sent as "3".
    return {{"location_type", std::to_string(location_type)},
            {"state_id", state_id},
            {"city_id", city_id},
            {"block_id", block_id}};
}
} // namespace

// Posts the fields as a form and returns at once with a call that is usually still pending. Key
// decides the headers: None sends neither credentials nor an API key, while Content and Catalogue
// send the same credentials with different keys. The Reply type has no effect on what is sent; it
// only fixes how ServiceCall reads the answer, so a wrong type shows up as NotParsed or as empty
// members.
template <class Reply>
Call<Reply> WebServiceClient::form(const std::string& path, const net::Fields& fields, Key key) {
    std::string url = Constant::Constants::base_url + path;
    auto request = net::HttpRequest::postForm(url, fields);
    request->setTimeout(formTimeout_);
    request->setChunkedTransfer(false);
    // The two headers go together: a request has both or neither.
    if (key != Key::None) {
        const auto& settings = ServiceSettings::get();
        request->addHeader("Authorization", ServerAuth::Authorization::authenticate());
        request->addHeader("X-API-KEY", key == Key::Content ? settings.content_api_key
                                                            : settings.catalogue_api_key);
    }
    // Logs the address only, because the fields can hold passwords and one-time codes.
    platform::log::debug("POST {}", url);
    // Timeout and headers are set before this point, so they are in place when the client gets the
    // request.
    http_.send(request);
    // The call shares ownership of the request, which stays alive for as long as the caller keeps
    // the call.
    return std::make_shared<ServiceCall<Reply>>(std::move(request));
}

// Posts one file as a multipart body, with the credentials and the catalogue key on every upload.
// The file is read whole into memory before anything is sent, so the call blocks for the read but
// not for the transfer. Values that go with the picture travel as request headers, since the body
// has room for the file section alone.
template <class Reply>
Call<Reply> WebServiceClient::upload(const std::string& path, const std::string& section,
                                     const std::string& filePath, const net::Fields& headers,
                                     std::chrono::milliseconds timeout) {
    std::string url = Constant::Constants::base_url + path;
    std::string authorization = ServerAuth::Authorization::authenticate();
    std::ifstream in(filePath, std::ios::binary);
    std::string bytes;
    // Reading through the stream buffer leaves the stream's state flags alone. In the test below a
    // file that did not open is caught by the stream state, and an empty one by bytes.empty().
    if (in)
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file is a failed capture, not a picture: nothing is sent for it.
    if ((!in && !in.eof()) || bytes.empty()) {
        platform::log::error("Upload: cannot read {}", filePath);
        // A request that is finished on the spot and never handed to http_. The caller gets an
        // ordinary call that is already done with NetworkError, and needs no separate path for an
        // unreadable file.
        auto failed = net::HttpRequest::postRaw(url, {}, {});
        failed->finish(net::Outcome::NetworkError, 0, {}, "cannot read " + filePath);
        return std::make_shared<ServiceCall<Reply>>(std::move(failed));
    }
    // The section's type comes from the file's first bytes, so a JPEG with a .png name is still
    // sent as image/jpeg. Each upload draws a new boundary.
    auto body = buildMultipart(section, filePath, bytes, boundaries_.next(), pictureType(bytes));
    // The body is moved to avoid a second copy of the picture. contentType is a separate member
    // and stays valid; it has to name the same boundary as the body.
    auto request = net::HttpRequest::postRaw(url, std::move(body.body), body.contentType);
    request->setTimeout(timeout);
    // Uploads set their own limit on the reply size; form leaves the request's limit as it is.
    request->setMaxReplyBytes(net::ReplyLimit::uploadReply);
    request->addHeader("Authorization", authorization);
    request->addHeader("X-API-KEY", ServiceSettings::get().catalogue_api_key);
    // Added after the two fixed headers. A value that cannot be sent as a header ends the call as
    // a NetworkError.
    for (const auto& [name, value] : headers)
        request->addHeader(name, value);
    platform::log::debug("POST {} (upload)", url);
    http_.send(request);
    return std::make_shared<ServiceCall<Reply>>(std::move(request));
}

Call<RS::ResponseAboutTalvero> WebServiceClient::getPage(int id) {
    // The id selects the page, and the request carries the content key where the other keyed
    // requests here use the catalogue key.
    return form<RS::ResponseAboutTalvero>(Paths::uriAboutTalvero, {{"id", std::to_string(id)}},
                                          Key::Content);
}

Call<RS::ResponseAwardsAccreditation> WebServiceClient::awardsAccreditation() {
    return form<RS::ResponseAwardsAccreditation>(Paths::uriAwardsAccreditation, {}, Key::Catalogue);
}

Call<RS::ResponseCustomizeData>
WebServiceClient::uploadDesign(const std::string& filePath, const std::string& user_id,
                               const std::string& category_type, const std::string& file_name,
                               const FinalCustomizedData::CustomizedData& customised_data) {
    // "userfile" is the section name for the picture. The design itself goes along as JSON text in
    // the customised_data header, and file_name is sent separately from the path the file is read
    // from.
    return upload<RS::ResponseCustomizeData>(
        Paths::uriCustomizeData, "userfile", filePath,
        {{"user_id", user_id},
         {"category_type", category_type},
         {"file_name", file_name},
         {"customised_data", platform::json::toJson(customised_data)}},
        designUploadTimeout);
}

Call<RS::ResponseInnovationsListing> WebServiceClient::innovations() {
    return form<RS::ResponseInnovationsListing>(Paths::uriInnovations, {}, Key::Catalogue);
}

Call<RS::ResponseWindowsListing> WebServiceClient::productListing(int product_type_id) {
    // One path serves all products; the number sent picks the kind, for example 2 for doors in the
    // numbering of Constants::product_type.
    return form<RS::ResponseWindowsListing>(Paths::uriProductListing,
                                            {{"product_type_id", std::to_string(product_type_id)}},
                                            Key::Catalogue);
}

Call<RS::ResponseTrivia> WebServiceClient::trivia() {
    return form<RS::ResponseTrivia>(Paths::uriTrivia, {}, Key::Catalogue);
}

Call<RS::ResponseServiceInfrastructure> WebServiceClient::serviceInfrastructure() {
    return form<RS::ResponseServiceInfrastructure>(Paths::uriService, {}, Key::Catalogue);
}

Call<RS::ResponseServiceInfrastructure> WebServiceClient::green() {
    // Differs from serviceInfrastructure only in the path, so one screen routine can show either
    // reply.
    return form<RS::ResponseServiceInfrastructure>(Paths::uriGreen, {}, Key::Catalogue);
}

Call<RS::ResponseProductVideos> WebServiceClient::videos() {
    return form<RS::ResponseProductVideos>(Paths::uriVideosListing, {}, Key::Catalogue);
}

Call<RS::ResponseDealors> WebServiceClient::partnersShowroom(int location_type,
                                                             const std::string& state_id,
                                                             const std::string& city_id,
                                                             const std::string& block_id) {
    // Sends the same filter and reads the same reply as getOffice; the path alone differs.
    return form<RS::ResponseDealors>(Paths::uriGetPartnersShowroom,
                                     locationFields(location_type, state_id, city_id, block_id),
                                     Key::Catalogue);
}

Call<RS::ResponseStateCityLocality> WebServiceClient::partnersData() {
    return form<RS::ResponseStateCityLocality>(Paths::uriGetPartnersData, {}, Key::Catalogue);
}

Call<RS::ResponseUserProfile> WebServiceClient::profile(const std::string& email) {
    return form<RS::ResponseUserProfile>(Paths::uriProfile, {{"email", email}}, Key::Catalogue);
}

Call<RS::ResponseUpdateUserProfile> WebServiceClient::updateProfile(const std::string& email,
                                                                    const std::string& name) {
    // The email tells the service whose profile is meant, and the name is the new value.
    return form<RS::ResponseUpdateUserProfile>(Paths::uriUpdateProfile,
                                               {{"email", email}, {"name", name}}, Key::Catalogue);
}

Call<RS::ResponseUpdateProfilePic>
WebServiceClient::uploadProfilePicture(const std::string& filePath, const std::string& email) {
    // No timeout is given, so the default from the declaration applies, unlike the design upload.
    // The email header says whose picture it is.
    return upload<RS::ResponseUpdateProfilePic>(Paths::uriImageUpload, "user_image", filePath,
                                                {{"email", email}});
}

Call<RS::ResponseLogin> WebServiceClient::login(const std::string& username,
                                                const std::string& password,
                                                const std::string& name, const std::string& type,
                                                const std::string& device_id,
                                                const std::string& device_type) {
    // Sent without credentials or API key. On success the reply is the record that
    // userDataFromLogin turns into the stored user.
    return form<RS::ResponseLogin>(Paths::accessUri,
                                   {{"username", username},
                                    {"password", password},
                                    {"name", name},
                                    {"type", type},
                                    {"device_id", device_id},
                                    {"device_type", device_type}},
                                   Key::None);
}

Call<RS::ResponseOTPVerification>
WebServiceClient::generateOtpRegistration(const std::string& phone_no) {
    // Registration and forgotten password share one path, and the type field tells them apart. The
    // replies are read into different records, of which only this one has otp_from.
    return form<RS::ResponseOTPVerification>(
        Paths::accessUriOtp, {{"phone_no", phone_no}, {"type", "registration"}}, Key::None);
}

Call<RS::ResponseGenerateOTPServer>
WebServiceClient::generateOtpForgotPassword(const std::string& phone_no) {
    return form<RS::ResponseGenerateOTPServer>(
        Paths::accessUriOtp, {{"phone_no", phone_no}, {"type", "forgot_password"}}, Key::None);
}

Call<RS::ResponseGeneratePassword> WebServiceClient::resetPassword(const std::string& new_pass,
                                                                   const std::string& phone_no) {
    // Sends the credentials and the catalogue key, unlike the code requests around it. Only the
    // new password and the phone number are passed; the one-time code is checked by a separate
    // verifyOtp request.
    return form<RS::ResponseGeneratePassword>(
        Paths::accessUriPassword, {{"new_pass", new_pass}, {"phone_no", phone_no}}, Key::Catalogue);
}

Call<RS::ResponseOTPVerification> WebServiceClient::verifyOtp(const std::string& otp) {
    // Sends the code alone, without the phone number it was issued for.
    return form<RS::ResponseOTPVerification>(Paths::accessUriOtpVerify, {{"otp", otp}}, Key::None);
}

Call<RS::ResponseRegister>
WebServiceClient::registerUser(const std::string& name, const std::string& username,
                               const std::string& email, const std::string& pass,
                               const std::string& phone, const std::string& device_id,
                               const std::string& device_type) {
    // The password field is named pass here but password in login; each name has to match its own
    // request.
    return form<RS::ResponseRegister>(Paths::accessUriRegister,
                                      {{"name", name},
                                       {"username", username},
                                       {"email", email},
                                       {"pass", pass},
                                       {"phone", phone},
                                       {"device_id", device_id},
                                       {"device_type", device_type}},
                                      Key::None);
}

Call<NoReply> WebServiceClient::logout(const std::string& user_id) {
    // With NoReply the text is never parsed: the call counts as succeeded once the request itself
    // does, whatever the body says.
    return form<NoReply>(Paths::accessUriLogOut, {{"user_id", user_id}}, Key::Catalogue);
}

Call<RS::ResponseSendQuery>
WebServiceClient::sendQuery(const std::string& name, const std::string& email,
                            const std::string& city, int whatsapp_checked, const std::string& phone,
                            const std::string& message) {
    // The number is sent as text, so 1 becomes "1". No key is attached, so the query can be sent
    // by someone who is not signed in.
    return form<RS::ResponseSendQuery>(Paths::accessUriContactUs,
                                       {{"name", name},
                                        {"email", email},
                                        {"city", city},
                                        {"whatsapp_checked", std::to_string(whatsapp_checked)},
                                        {"phone", phone},
                                        {"message", message}},
                                       Key::None);
}

Call<RS::ResponseDealors> WebServiceClient::getOffice(int location_type,
                                                      const std::string& state_id,
                                                      const std::string& city_id,
                                                      const std::string& block_id) {
    return form<RS::ResponseDealors>(Paths::accessUriGetOffice,
                                     locationFields(location_type, state_id, city_id, block_id),
                                     Key::Catalogue);
}

} // namespace talvero::services
