#include "platform/io/StoredPreferences.h"

#include "platform/core/Log.h"
#include "platform/io/Files.h"

#include <nlohmann/json.hpp>

namespace platform {

std::string StoredPreferences::getString(const std::string& key,
                                         const std::string& fallback) const {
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

void StoredPreferences::setString(const std::string& key, const std::string& value) {
    values_[key] = Value{false, value, 0};
    persist();
}

void StoredPreferences::setInt(const std::string& key, int value) {
    values_[key] = Value{true, {}, value};
    persist();
}

bool StoredPreferences::hasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void StoredPreferences::deleteKey(const std::string& key) {
    if (values_.erase(key))
        persist();
}

void StoredPreferences::deleteAll() {
    values_.clear();
    persist();
}

FilePreferences::FilePreferences(std::string path) : path_(std::move(path)) {
    auto text = files::readAll(path_, 16u << 20);
    if (!text)
        return;
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object()) {
        log::warning("stored preferences in {} are damaged; starting empty", path_);
        return;
    }
    for (auto& [k, v] : doc.items()) {
        if (v.is_number_integer())
            values_[k] = Value{true, {}, v.get<int>()};
        else if (v.is_string())
            values_[k] = Value{false, v.get<std::string>(), 0};
    }
}

void FilePreferences::persist() {
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [k, v] : values_) {
        if (v.isInt)
            doc[k] = v.number;
        else
            doc[k] = v.text;
    }
    if (!files::writeAll(path_, doc.dump(), 0600))
        log::error("stored preferences could not be written");
}

} // namespace platform
