#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::files {

std::string join(std::string_view a, std::string_view b);
bool exists(const std::string& path);
bool makeDirectories(const std::string& path);
// Whole-file read, refused above maxBytes.
std::optional<std::string> readAll(const std::string& path, size_t maxBytes = 64u << 20);
// Written to a temp file beside the target, synced and renamed into place.
bool writeAll(const std::string& path, std::string_view bytes, unsigned mode = 0644);
// Removes the temp files that writes of path by other (killed) processes left behind.
void removeStaleTemporaries(const std::string& path);

} // namespace platform::files
