/*
 * Defines the plain records that JSON replies are parsed into and that the app turns back into
 * JSON. Each request in WebServiceClient names one Response record as its reply type; ServiceCall
 * parses the reply text into it and reads its status to tell success from refusal. The data
 * records sit in the replies by value or in vectors, so inner records are declared before those
 * that hold them. After each struct, a TALVERO_JSON_RECORD line registers its members for that
 * conversion.
 */
#pragma once

// Every reply record of the web service, the data records they carry, and the records the app
// builds itself. Field names are the JSON member names.

#include "platform/net/Json.h"

#include <string>
#include <vector>

namespace talvero {

namespace CustomizationData {
struct UserCustomizedWindows {
    std::string window_id, file_name, file_path, created_on;
};
// The list names the struct's members again, in the same order. Keep the two in step when a member
// is added, renamed or removed, since the JSON conversion works from this registration.
TALVERO_JSON_RECORD(UserCustomizedWindows, window_id, file_name, file_path, created_on)
struct UserCustomizedDoors {
    std::string door_id, file_name, file_path, created_on;
};
TALVERO_JSON_RECORD(UserCustomizedDoors, door_id, file_name, file_path, created_on)
} // namespace CustomizationData

namespace UserData {
// Shared by the login, profile and profile-update replies, so a change here affects all three, as
// well as the login text that userDataFromLogin writes for storage.
struct User {
    std::string user_id, user_name, name, user_email, user_phone, file_path;
    // Windows and doors need separate lists because their entries differ in the id member,
    // window_id against door_id.
    std::vector<CustomizationData::UserCustomizedWindows> windows;
    std::vector<CustomizationData::UserCustomizedDoors> doors;
};
TALVERO_JSON_RECORD(User, user_id, user_name, name, user_email, user_phone, file_path, windows,
                    doors)
} // namespace UserData

namespace AboutUsData {
struct AboutUs {
    std::string title, file_name, file_path, content;
};
TALVERO_JSON_RECORD(AboutUs, title, file_name, file_path, content)
struct PrivacyPolicyData {
    // Has the same members as AboutUs but is a type of its own, so a change to one does not reach
    // the other.
    std::string title, file_name, file_path, content;
};
TALVERO_JSON_RECORD(PrivacyPolicyData, title, file_name, file_path, content)
} // namespace AboutUsData

namespace AwardsAccreditationData {
struct Awards {
    std::string file_name, file_path, description;
};
TALVERO_JSON_RECORD(Awards, file_name, file_path, description)
struct Accreditation {
    std::string file_name, file_path, description;
};
TALVERO_JSON_RECORD(Accreditation, file_name, file_path, description)
} // namespace AwardsAccreditationData

namespace InnovationData {
struct Innovation {
    std::string title, description;
};
TALVERO_JSON_RECORD(Innovation, title, description)
} // namespace InnovationData

namespace TriviaData {
struct TriviaFAQ {
    std::string question, answer;
};
TALVERO_JSON_RECORD(TriviaFAQ, question, answer)
} // namespace TriviaData

namespace ServiceInfrastructureData {
struct ServiceInfrastructuresArray {
    std::string title, description;
};
TALVERO_JSON_RECORD(ServiceInfrastructuresArray, title, description)
struct ServiceInfrastructures {
    // Describes one page, with its titled paragraphs in details. The serviceInfrastructure and
    // green requests both return it.
    std::string page_title, file_name, short_desc;
    std::vector<ServiceInfrastructuresArray> details;
};
TALVERO_JSON_RECORD(ServiceInfrastructures, page_title, file_name, short_desc, details)
} // namespace ServiceInfrastructureData

namespace VideosData {
struct Videos {
    std::string image_path, video_url, video_text;
};
TALVERO_JSON_RECORD(Videos, image_path, video_url, video_text)
} // namespace VideosData

namespace WindowsData {
struct Windows {
    std::string category_type_id, category_type_name, cat_image, file_path, about, feature,
        recommended, available_in;
    // A real bool here, whereas Dealor keeps its own status as text.
    bool status = false;
};
TALVERO_JSON_RECORD(Windows, category_type_id, category_type_name, cat_image, file_path, about,
                    feature, recommended, available_in, status)
} // namespace WindowsData

namespace DealorData {
struct Dealor {
    // Every member is text, also where it holds a number: latitude and longitude need converting
    // before any arithmetic, and location_type comes back as a string although the request methods
    // take it as an int.
    std::string id, location_type, title, cont_person, email, phone, file_name, address, country,
        state_id, city_id, block_id, state_name, city_name, block_name, latitude, longitude, status,
        location_name;
};
TALVERO_JSON_RECORD(Dealor, id, location_type, title, cont_person, email, phone, file_name, address,
                    country, state_id, city_id, block_id, state_name, city_name, block_name,
                    latitude, longitude, status, location_name)
} // namespace DealorData

namespace LocalityData {
// Innermost level of the place tree. Localities, cities and states are declared from the inside
// out because each outer record holds a vector of the next inner one.
struct LocalityMappingData {
    std::string block_id, block_name;
};
TALVERO_JSON_RECORD(LocalityMappingData, block_id, block_name)
} // namespace LocalityData

namespace CityData {
struct CityMappingData {
    std::string city_id, city_name;
    std::vector<LocalityData::LocalityMappingData> localities;
};
TALVERO_JSON_RECORD(CityMappingData, city_id, city_name, localities)
} // namespace CityData

namespace StatesData {
struct StatesMappingData {
    std::string state_id, state_name;
    // Each state carries its cities and each city its localities, so a locality's state and city
    // are known only from its position in the tree; the record itself has no parent id.
    std::vector<CityData::CityMappingData> cities;
};
TALVERO_JSON_RECORD(StatesMappingData, state_id, state_name, cities)
struct States {
    // A flat pair of name and code that takes no part in the tree above.
    std::string state_name, state_code;
};
TALVERO_JSON_RECORD(States, state_name, state_code)
} // namespace StatesData

namespace CountryData {
struct Country {
    std::string country_name, country_code;
};
TALVERO_JSON_RECORD(Country, country_name, country_code)
} // namespace CountryData

namespace FinalCustomizedData {
struct CustomizedData {
    // uploadDesign writes this record as JSON into the customised_data request header, so the
    // values must be fit to travel in a header.
    std::string environment, window, texture, handle, trims, glass, mesh, bars;
};
TALVERO_JSON_RECORD(CustomizedData, environment, window, texture, handle, trims, glass, mesh, bars)
} // namespace FinalCustomizedData

struct SocialLoginUserData {
    std::string id, name, email;
};
TALVERO_JSON_RECORD(SocialLoginUserData, id, name, email)

namespace ResponseServer {
struct ResponseLogin {
    // Starts as false, so a record whose status was never filled in counts as a refusal in
    // ServiceCall::succeeded(). The other replies keep the same default, and a new reply record
    // needs a status member for that method to compile.
    bool status = false;
    std::string message;
    std::string key;
    // Held by value, so it is present even when the login was refused; check status before using
    // it.
    UserData::User userdetail;
};
TALVERO_JSON_RECORD(ResponseLogin, status, message, key, userdetail)

struct ResponseGenerateOTPServer {
    // The answer to a forgotten-password code request. The registration request uses the next
    // record instead, although both go to the same path.
    bool status = false;
    std::string message;
};
TALVERO_JSON_RECORD(ResponseGenerateOTPServer, status, message)

struct ResponseOTPVerification {
    bool status = false;
    // otp_from is what sets this record apart from the previous one. Both generateOtpRegistration
    // and verifyOtp return it.
    std::string message, otp_from;
};
TALVERO_JSON_RECORD(ResponseOTPVerification, status, message, otp_from)

struct ResponseRegister {
    bool status = false;
    std::string message;
};
TALVERO_JSON_RECORD(ResponseRegister, status, message)

struct ResponseGeneratePassword {
    bool status = false;
    // A plain string, not a User record; this reply has no message member.
    std::string userdata;
};
TALVERO_JSON_RECORD(ResponseGeneratePassword, status, userdata)

struct ResponseUserProfile {
    bool status = false;
    // There is no message here either, so a refusal comes without a text to show.
    UserData::User userdetail;
};
TALVERO_JSON_RECORD(ResponseUserProfile, status, userdetail)

struct ResponseUpdateUserProfile {
    bool status = false;
    std::string message;
    // Has the same type as in the profile reply, so the same code can handle both.
    UserData::User userdetail;
};
TALVERO_JSON_RECORD(ResponseUpdateUserProfile, status, message, userdetail)

struct ResponseUpdateProfilePic {
    bool status = false;
    std::string message;
};
TALVERO_JSON_RECORD(ResponseUpdateProfilePic, status, message)

// The design upload's reply: only its status and message are read.
struct ResponseCustomizeData {
    bool status = false;
    std::string message;
};
TALVERO_JSON_RECORD(ResponseCustomizeData, status, message)

struct ResponseSendQuery {
    bool status = false;
    std::string message;
};
TALVERO_JSON_RECORD(ResponseSendQuery, status, message)

struct ResponseAboutTalvero {
    bool status = false;
    std::string message;
    // The capital D matters because it is part of the JSON name. Some replies use Data and others
    // data, and making them uniform would stop one group from matching.
    AboutUsData::AboutUs Data;
};
TALVERO_JSON_RECORD(ResponseAboutTalvero, status, message, Data)

struct ResponsePrivacyPolicy {
    bool status = false;
    std::string message;
    AboutUsData::PrivacyPolicyData Data;
};
TALVERO_JSON_RECORD(ResponsePrivacyPolicy, status, message, Data)

struct ResponseAwardsAccreditation {
    bool status = false;
    std::string message;
    std::vector<AwardsAccreditationData::Awards> awards;
    // This spelling is the name looked up in the JSON, so a changed spelling would no longer find
    // the list.
    std::vector<AwardsAccreditationData::Accreditation> accereditions;
};
TALVERO_JSON_RECORD(ResponseAwardsAccreditation, status, message, awards, accereditions)

struct ResponseInnovationsListing {
    bool status = false;
    std::string message;
    std::vector<InnovationData::Innovation> innovation;
};
TALVERO_JSON_RECORD(ResponseInnovationsListing, status, message, innovation)

struct ResponseTrivia {
    bool status = false;
    std::string message;
    std::vector<TriviaData::TriviaFAQ> Data;
};
TALVERO_JSON_RECORD(ResponseTrivia, status, message, Data)

struct ResponseServiceInfrastructure {
    bool status = false;
    std::string message;
    // A single page, not a list as in the trivia and video replies.
    ServiceInfrastructureData::ServiceInfrastructures Data;
};
TALVERO_JSON_RECORD(ResponseServiceInfrastructure, status, message, Data)

struct ResponseProductVideos {
    bool status = false;
    std::string message;
    std::vector<VideosData::Videos> Data;
};
TALVERO_JSON_RECORD(ResponseProductVideos, status, message, Data)

struct ResponseWindowsListing {
    bool status = false;
    // productListing returns this for whatever product_type_id it sends, so the entries are not
    // limited to windows despite the type's name.
    std::vector<WindowsData::Windows> data;
};
TALVERO_JSON_RECORD(ResponseWindowsListing, status, data)

struct ResponseDealors {
    bool status = false;
    // Used for both the showroom and the office search, which send the same place filter.
    std::vector<DealorData::Dealor> data;
};
TALVERO_JSON_RECORD(ResponseDealors, status, data)

struct ResponseStateCityLocality {
    bool status = false;
    // The complete tree comes in one reply. Its state_id, city_id and block_id have the same names
    // as the fields of the place filter those two searches send.
    std::vector<StatesData::StatesMappingData> data;
};
TALVERO_JSON_RECORD(ResponseStateCityLocality, status, data)
} // namespace ResponseServer

} // namespace talvero
