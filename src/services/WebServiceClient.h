/*
 * Pairs each request of the web service with a reply type: a public method takes plain values and
 * returns a shared ServiceCall for that reply. The private templates form and upload are generic
 * in Reply and take the path, the fields or file, and the key or headers. The HttpClient
 * reference, the form timeout and the boundary generator belong to the client as a whole, so the
 * two setters are settings of the client and not of one call.
 */
#pragma once

#include "platform/net/HttpClient.h"
#include "services/Multipart.h"
#include "services/Records.h"
#include "services/ServiceCall.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace talvero::services {

// Shared ownership: the call object lives as long as somebody holds a pointer to it.
template <class Reply> using Call = std::shared_ptr<ServiceCall<Reply>>;

// One call per request the app sends to the maker's web service. Each builds its form or
// upload, sends it and returns the call for a routine to await; no screen builds a form itself.
class WebServiceClient {
public:
    // Keeps a reference, not a copy, so `http` must outlive this client.
    explicit WebServiceClient(platform::net::HttpClient& http) : http_(http) {}

    // Form requests wait 30 s; tests shorten it.
    void setFormTimeout(std::chrono::milliseconds timeout) { formTimeout_ = timeout; }
    void setBoundarySeed(std::uint64_t seed) { boundaries_.reseed(seed); }
    // 60 s, twice the default form wait; setFormTimeout does not change it.
    static constexpr std::chrono::milliseconds designUploadTimeout{60000};

    Call<ResponseServer::ResponseAboutTalvero> getPage(int id);
    Call<ResponseServer::ResponseAwardsAccreditation> awardsAccreditation();
    // Waits at most designUploadTimeout; the reply's status tells a saved design.
    Call<ResponseServer::ResponseCustomizeData>
    uploadDesign(const std::string& filePath, const std::string& user_id,
                 const std::string& category_type, const std::string& file_name,
                 const FinalCustomizedData::CustomizedData& customised_data);
    Call<ResponseServer::ResponseInnovationsListing> innovations();
    Call<ResponseServer::ResponseWindowsListing> productListing(int product_type_id);
    Call<ResponseServer::ResponseTrivia> trivia();
    Call<ResponseServer::ResponseServiceInfrastructure> serviceInfrastructure();
    // Same reply type as serviceInfrastructure(), so the type alone does not tell which request a
    // reply answers.
    Call<ResponseServer::ResponseServiceInfrastructure> green();
    Call<ResponseServer::ResponseProductVideos> videos();
    // The three ids are all strings, so the compiler does not notice if they are swapped: state,
    // city, block.
    Call<ResponseServer::ResponseDealors> partnersShowroom(int location_type,
                                                           const std::string& state_id,
                                                           const std::string& city_id,
                                                           const std::string& block_id);
    Call<ResponseServer::ResponseStateCityLocality> partnersData();
    Call<ResponseServer::ResponseUserProfile> profile(const std::string& email);
    Call<ResponseServer::ResponseUpdateUserProfile> updateProfile(const std::string& email,
                                                                  const std::string& name);
    Call<ResponseServer::ResponseUpdateProfilePic> uploadProfilePicture(const std::string& filePath,
                                                                        const std::string& email);
    // The strings are told apart by position only. The default device_type is filled in at the
    // call site, so changing it here needs the callers rebuilt.
    Call<ResponseServer::ResponseLogin> login(const std::string& username,
                                              const std::string& password, const std::string& name,
                                              const std::string& type, const std::string& device_id,
                                              const std::string& device_type = "android");
    // "/services/generateotp" with type "registration" and with type "forgot_password".
    Call<ResponseServer::ResponseOTPVerification>
    generateOtpRegistration(const std::string& phone_no);
    // The reply type differs from generateOtpRegistration, which shares its type with verifyOtp;
    // code awaiting the two OTP requests cannot be exchanged.
    Call<ResponseServer::ResponseGenerateOTPServer>
    generateOtpForgotPassword(const std::string& phone_no);
    // The new password comes first, then the phone number.
    Call<ResponseServer::ResponseGeneratePassword> resetPassword(const std::string& new_pass,
                                                                 const std::string& phone_no);
    Call<ResponseServer::ResponseOTPVerification> verifyOtp(const std::string& otp);
    Call<ResponseServer::ResponseRegister>
    registerUser(const std::string& name, const std::string& username, const std::string& email,
                 const std::string& pass, const std::string& phone, const std::string& device_id,
                 const std::string& device_type = "android");
    // Success is a reply without a network or HTTP error.
    Call<NoReply> logout(const std::string& user_id);
    // whatsapp_checked is an int, so a bool passed here arrives as 0 or 1.
    Call<ResponseServer::ResponseSendQuery>
    sendQuery(const std::string& name, const std::string& email, const std::string& city,
              int whatsapp_checked, const std::string& phone, const std::string& message);
    Call<ResponseServer::ResponseDealors> getOffice(int location_type, const std::string& state_id,
                                                    const std::string& city_id,
                                                    const std::string& block_id);

private:
    // Private, so the choice of key stays inside the client and callers cannot pass one.
    enum class Key { None, Content, Catalogue };

    // Reply appears in no parameter, so each use must name it, as in
    // form<ResponseServer::ResponseLogin>(...). `key` has no default, which makes every use state
    // its choice.
    template <class Reply>
    Call<Reply> form(const std::string& path, const platform::net::Fields& fields, Key key);
    // Reply must be named here too. A `timeout` left out is zero milliseconds, not formTimeout_ or
    // designUploadTimeout.
    template <class Reply>
    Call<Reply> upload(const std::string& path, const std::string& section,
                       const std::string& filePath, const platform::net::Fields& headers,
                       std::chrono::milliseconds timeout = {});

    // A reference member cannot be rebound, so a client cannot be assigned to; a copied client
    // would use the same HttpClient.
    platform::net::HttpClient& http_;
    // Whole seconds convert without a cast: setFormTimeout(std::chrono::seconds{5}) stores 5000
    // here.
    std::chrono::milliseconds formTimeout_{30000};
    BoundaryGenerator boundaries_;
};

} // namespace talvero::services
