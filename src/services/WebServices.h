/*
 * Holds the path of each web service request as a string constant. Every path starts with a slash
 * and has none at the end, so the base it is appended to should not end in one: otherwise the
 * address would hold two in a row. The constants are inline, so all source files that include this
 * share one object for each.
 */
#pragma once

#include <string>

namespace talvero::Constant {

// Service paths, appended as they are to Constants::base_url.
struct WebServices {
    // The text is what goes into the request, so a constant can be renamed with its uses, but a
    // changed character in its text asks for another address.
    static inline const std::string uriAboutTalvero = "/services/get_page";
    static inline const std::string uriAwardsAccreditation = "/services/awards_accreditions";
    static inline const std::string uriCustomizeData = "/services/user_file_submission";
    // Differs from uriCustomizeData only by the ending "_list"; the two are easy to mix up.
    static inline const std::string uriSaveCustomizeData = "/services/user_file_submission_list";
    static inline const std::string uriInnovations = "/services/innovation";
    static inline const std::string uriProductListing = "/services/product_type";
    static inline const std::string uriTrivia = "/services/trivia";
    static inline const std::string uriService = "/services/service";
    static inline const std::string uriGreen = "/services/green";
    static inline const std::string uriVideosListing = "/services/video";
    static inline const std::string uriGetPartnersShowroom = "/services/dealer_block";
    static inline const std::string uriGetPartnersData = "/services/state_city_block";
    static inline const std::string uriProfile = "/services/user_profile";
    static inline const std::string uriUpdateProfile = "/services/user_profile_update";
    static inline const std::string uriImageUpload = "/services/image_update";
    static inline const std::string accessUri = "/services/login";
    // One path for more than one purpose: the request's type field tells registration from a
    // forgotten password.
    static inline const std::string accessUriOtp = "/services/generateotp";
    static inline const std::string accessUriPassword = "/services/reset_password";
    static inline const std::string accessUriOtpVerify = "/services/verifyotp";
    static inline const std::string accessUriRegister = "/services/register";
    static inline const std::string accessUriLogOut = "/services/logout";
    static inline const std::string accessUriContactUs = "/services/query";
    static inline const std::string accessUriGetOffice = "/services/get_office";
};

} // namespace talvero::Constant
