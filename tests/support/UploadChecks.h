#pragma once

#include "peer/LoopbackPeer.h"
#include "platform/io/Files.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// The one design upload the peer received: the six headers in their order with the values of a
// signed-in user 42, and the multipart body by the byte holding the saved picture.
inline void expectDesignUpload(const std::vector<talvero::peer::RecordedRequest>& requests,
                               const std::string& category, const std::string& name,
                               const std::string& record) {
    ASSERT_EQ(requests.size(), 1u);
    const auto& q = requests[0];
    EXPECT_EQ(q.method, "POST");
    EXPECT_EQ(q.path, "/apitalvero/services/user_file_submission");
    const auto names = q.headerNames();
    size_t at = 0;
    for (const char* h : {"Authorization", "X-API-KEY", "user_id", "category_type", "file_name",
                          "customised_data"}) {
        auto it = std::find(names.begin() + long(at), names.end(), h);
        ASSERT_NE(it, names.end()) << h;
        at = size_t(it - names.begin());
    }
    EXPECT_EQ(q.header("user_id"), "42");
    EXPECT_EQ(q.header("category_type"), category);
    EXPECT_EQ(q.header("file_name"), name);
    EXPECT_EQ(q.header("customised_data"), record);
    ASSERT_EQ(q.parts.size(), 1u);
    const std::string file = q.parts[0].fileName;
    const auto saved = platform::files::readAll(file);
    ASSERT_TRUE(saved.has_value()) << file;
    const std::string type = q.header("Content-Type");
    const std::string marker = "boundary=\"";
    const size_t from = type.find(marker);
    ASSERT_NE(from, std::string::npos) << type;
    const std::string boundary =
        type.substr(from + marker.size(), type.size() - from - marker.size() - 1);
    EXPECT_EQ(q.body, "\r\n--" + boundary +
                          "\r\nContent-Disposition: form-data; name=\"userfile\"; filename=\"" +
                          file + "\"\r\nContent-Type: image/png\r\n\r\n" + *saved + "\r\n--" +
                          boundary + "--\r\n");
}

// The analytics file of a walk: a level start, one event per step with its value, a level
// complete.
inline std::vector<std::string>
eventLines(const std::string& name, const std::vector<std::pair<const char*, const char*>>& steps) {
    const std::string n = fmt::format(R"("name":"{}")", name);
    std::vector<std::string> lines{R"({"kind":"level_start",)" + n + R"(,"values":{}})"};
    for (const auto& [key, value] : steps)
        lines.push_back(
            fmt::format(R"({{"kind":"custom",{},"values":{{"{}":"{}"}}}})", n, key, value));
    lines.push_back(R"({"kind":"level_complete",)" + n + R"(,"values":{}})");
    return lines;
}

} // namespace testing_support
