// Form posts and picture uploads: any names, values and file names stay inside their fields.
// The input is split at NUL bytes into name, value, name, value, ...; the last piece is also
// the file name of a multipart body.
#include "platform/net/HttpRequest.h"
#include "services/Multipart.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> pieces;
    for (size_t at = 0;;) {
        const size_t end = text.find('\0', at);
        pieces.push_back(text.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos)
            break;
        at = end + 1;
    }
    platform::net::Fields fields;
    for (size_t i = 0; i + 1 < pieces.size(); i += 2)
        fields.emplace_back(std::string(pieces[i]), std::string(pieces[i + 1]));
    const std::string form = platform::net::encodeForm(fields);
    size_t separators = 0;
    for (char c : form) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') ||
                          std::string_view("*-._+%").find(c) != std::string_view::npos;
        if (c == '=' || c == '&')
            ++separators;
        else if (!safe)
            std::abort();
    }
    if (separators != (fields.empty() ? 0 : fields.size() * 2 - 1))
        std::abort();

    const std::string boundary(40, 'B');
    const auto body = talvero::services::buildMultipart("file", pieces.back(), "bytes", boundary);
    // The disposition line ends where it should: the file name cannot add a line or a quote.
    const size_t start = body.body.find("Content-Disposition:");
    const size_t end = body.body.find("\r\n", start);
    const std::string_view line = std::string_view(body.body).substr(start, end - start);
    size_t quotes = 0;
    for (char c : line)
        quotes += c == '"';
    if (quotes != 4)
        std::abort();
    return 0;
}
