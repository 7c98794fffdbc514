#pragma once

#include <map>
#include <optional>
#include <string>

namespace platform {

// Persistent strings and ints by key.
class StoredPreferences {
public:
    virtual ~StoredPreferences() = default;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    int getInt(const std::string& key, int fallback = 0) const;
    void setString(const std::string& key, const std::string& value);
    void setInt(const std::string& key, int value);
    bool hasKey(const std::string& key) const;
    void deleteKey(const std::string& key);
    void deleteAll();

protected:
    struct Value {
        bool isInt = false;
        std::string text;
        int number = 0;
    };
    std::map<std::string, Value> values_;
    // Called after every change.
    virtual void persist() {}
};

class MemoryPreferences : public StoredPreferences {};

// One JSON file, rewritten at every change by temp file, fsync, rename and directory fsync
// (mode 0600), so a crash leaves the old or the new file whole.
class FilePreferences : public StoredPreferences {
public:
    explicit FilePreferences(std::string path);
    const std::string& path() const { return path_; }

protected:
    void persist() override;

private:
    std::string path_;
};

} // namespace platform
