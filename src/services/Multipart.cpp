/*
 * Builds the body and content type of a one-file multipart/form-data upload. A BoundaryGenerator
 * supplies the separator, pictureType the section's type, and buildMultipart joins them with the
 * file bytes, which are copied unchanged.
 */
#include "services/Multipart.h"

#include <limits>

namespace talvero::services {

namespace {
constexpr std::string_view alphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

std::string escapeQuoted(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == '"')
            out += "%22";
        else if (c == '\r')
            out += "%0D";
        else if (c == '\n')
            out += "%0A";
        else
            out += c;
    }
    return out;
}
} // namespace

BoundaryGenerator::BoundaryGenerator() {
    std::random_device device;
    // Two draws fill the upper and lower 32 bits of the seed.
    engine_.seed((static_cast<std::uint64_t>(device()) << 32) ^ device());
}

std::string BoundaryGenerator::next() {
    // Rejection keeps every character equally likely, and unlike the standard distributions
    // gives the same characters on every library for one seed.
    constexpr std::uint64_t n = alphabet.size();
    // The largest multiple of 62 that fits, so only the sixteen highest 64-bit values are drawn
    // again. A kept value such as 75 gives 75 % 62 = 13, the letter D.
    constexpr std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() / n * n;
    std::string out;
    out.reserve(40);
    while (out.size() < 40) {
        std::uint64_t v = engine_();
        if (v >= limit)
            continue;
        out += alphabet[v % n];
    }
    return out;
}

MultipartBody buildMultipart(std::string_view sectionName, std::string_view fileName,
                             std::string_view bytes, std::string boundary,
                             std::string_view fileType) {
    MultipartBody result;
    std::string& b = result.body;
    // The extra 200 bytes leave room for the fixed header text and two 40-character boundaries;
    // longer input only costs a reallocation.
    b.reserve(bytes.size() + fileName.size() + sectionName.size() + 200);
    b += "\r\n--";
    b += boundary;
    b += "\r\nContent-Disposition: form-data; name=\"";
    b += escapeQuoted(sectionName);
    b += "\"; filename=\"";
    b += escapeQuoted(fileName);
    b += "\"\r\nContent-Type: ";
    b += fileType;
    b += "\r\n\r\n";
    b.append(bytes);
    b += "\r\n--";
    b += boundary;
    b += "--\r\n";
    // Has to come before the move below, which empties boundary.
    result.contentType = "multipart/form-data; boundary=\"" + boundary + "\"";
    result.boundary = std::move(boundary);
    return result;
}

std::string_view pictureType(std::string_view bytes) {
    // Looks at the first three bytes, not at a file name; shorter input, even empty, is reported
    // as PNG.
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xD8 &&
        static_cast<unsigned char>(bytes[2]) == 0xFF)
        return "image/jpeg";
    return "image/png";
}

} // namespace talvero::services
