#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace talvero::services {

// Boundaries of 40 characters from the 62 ASCII digits and letters, each equally likely.
// A fixed seed gives a fixed sequence (tests); the default seed comes from the system.
class BoundaryGenerator {
public:
    BoundaryGenerator();
    explicit BoundaryGenerator(std::uint64_t seed) : engine_(seed) {}
    void reseed(std::uint64_t seed) { engine_.seed(seed); }
    std::string next();

private:
    std::mt19937_64 engine_;
};

struct MultipartBody {
    std::string boundary;
    std::string contentType; // the boundary in double quotes
    std::string body;
};

// One file section: CRLF, the boundary line, its disposition and type lines, a blank line, the
// bytes, CRLF and the closing boundary line. In the file name '"', CR and LF are written as
// %22, %0D and %0A so a name cannot break out of its quotes.
MultipartBody buildMultipart(std::string_view sectionName, std::string_view fileName,
                             std::string_view bytes, std::string boundary,
                             std::string_view fileType = "image/png");

// "image/jpeg" for JPEG bytes, else "image/png" (captures are PNG; pictures may be either).
std::string_view pictureType(std::string_view bytes);

} // namespace talvero::services
