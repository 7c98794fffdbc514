/*
 * Builds the value of the HTTP Basic Authorization header from the credentials in ServiceSettings.
 * The text goes through toLatin1 first and base64 second, so the encoded bytes are ISO-8859-1 and
 * not UTF-8. Nothing is cached: a change of settings shows in the next call.
 */
#include "services/Authorization.h"

#include "services/ServiceSettings.h"

#include <string_view>

namespace talvero::ServerAuth {

namespace {

// Code points above U+00FF, and bytes that are not UTF-8, become '?' as an ISO-8859-1 encoder
// writes them.
std::string toLatin1(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or
        // an impossible lead. Such a byte, or a sequence cut off by the end of the text, costs one
        // '?' and a single step forward, so decoding resumes at the next byte.
        int length = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        if (length == 0 || i + length > utf8.size()) {
            out += '?';
            ++i;
            continue;
        }
        // Keeps the payload bits of the lead byte, then adds six per continuation byte. For C3 A9,
        // C3 gives 3, and 3 << 6 | 0x29 is E9, one output byte. E2 82 AC gives 20AC, above FF, so
        // three bytes become one '?'.
        unsigned code = c & (0xFF >> (length + 1));
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        out += code <= 0xFF ? static_cast<char>(code) : '?';
        i += length;
    }
    return out;
}

std::string base64(std::string_view bytes) {
    static constexpr char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts to unsigned char keep bytes from 0x80 up from being sign-extended over their
        // neighbours.
        unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) |
                     (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                     static_cast<unsigned char>(bytes[i + 2]);
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += alphabet[(v >> 6) & 63];
        out += alphabet[v & 63];
    }
    // One or two bytes are left over and are padded to four characters: "M" becomes "TQ==" and
    // "Ma" becomes "TWE=". An empty input gives an empty string.
    if (std::size_t rest = bytes.size() - i; rest > 0) {
        unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        if (rest == 2)
            v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += alphabet[(v >> 18) & 63];
        out += alphabet[(v >> 12) & 63];
        out += rest == 2 ? alphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

} // namespace

std::string Authorization::authenticate() {
    return "Basic " + base64(toLatin1(services::ServiceSettings::get().service_credentials));
}

} // namespace talvero::ServerAuth
