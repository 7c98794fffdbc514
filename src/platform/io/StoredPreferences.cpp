/*
 * Keeps strings and ints in one map and hands the whole map, as JSON text, to persist after a
 * change. The base class holds the lookup and change logic; FilePreferences fills the map from its
 * file once, at construction, and rewrites that file in persist. Reads are answered from memory
 * and do not touch the file again.
 */
#include "platform/io/StoredPreferences.h"

#include "platform/core/Log.h"
#include "platform/io/Files.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace platform {

std::string StoredPreferences::getString(const std::string& key,
                                         const std::string& fallback) const {
    // A key holding an int gives the fallback, not the number as text; getInt mirrors this for
    // strings.
    auto it = values_.find(key);
    if (it == values_.end() || it->second.isInt)
        return fallback;
    return it->second.text;
}

int StoredPreferences::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->second.isInt)
        return fallback;
    return it->second.number;
}

bool StoredPreferences::setString(const std::string& key, const std::string& value) {
    auto it = values_.find(key);
    // The old value is copied out because the new one is put in place before its size is known.
    std::optional<Value> before;
    if (it != values_.end())
        before = it->second;
    values_[key] = Value{false, value, 0};
    // The limit applies to the JSON as written, so keys, quotes and escapes count too: "a" set to
    // "b" alone takes 9 bytes, {"a":"b"}. The same text is then persisted, which saves a second
    // serialisation.
    std::string serialised = serialise();
    if (serialised.size() > kMaxStoredBytes) {
        if (before)
            values_[key] = std::move(*before);
        else
            values_.erase(key);
        log::error("stored preferences: {} bytes for \"{}\" refused; the limit is {} in all",
                   value.size(), key, kMaxStoredBytes);
        return false;
    }
    persist(serialised);
    return true;
}

void StoredPreferences::setInt(const std::string& key, int value) {
    values_[key] = Value{true, {}, value};
    changed();
}

bool StoredPreferences::hasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void StoredPreferences::deleteKey(const std::string& key) {
    // Deleting an unknown key writes nothing.
    if (values_.erase(key))
        changed();
}

void StoredPreferences::deleteAll() {
    values_.clear();
    changed();
}

std::string StoredPreferences::serialise() const {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [k, v] : values_) {
        if (v.isInt)
            doc[k] = v.number;
        else
            doc[k] = v.text;
    }
    // Bytes that are not UTF-8 are replaced rather than thrown on.
    return doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

FilePreferences::FilePreferences(std::string path) : path_(std::move(path)) {
    files::removeStaleTemporaries(path_);
    auto text = files::readAll(path_, kMaxReadBytes);
    if (!text)
        return;
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    // Text that failed to parse is not an object either, so this one test covers both cases.
    if (!doc.is_object()) {
        log::warning("stored preferences in {} are damaged; starting empty", path_);
        return;
    }
    // Entries are put straight into values_, so loading does not trigger a write. Other JSON types
    // are passed over and are absent from the next write.
    for (auto& [k, v] : doc.items()) {
        if (v.is_number_integer())
            values_[k] = Value{true, {}, v.get<int>()};
        else if (v.is_string())
            values_[k] = Value{false, v.get<std::string>(), 0};
    }
}

void FilePreferences::persist(const std::string& serialised) {
    if (!files::writeAll(path_, serialised, 0600))
        log::error("stored preferences could not be written");
}

} // namespace platform
