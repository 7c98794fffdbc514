#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace platform {

// Persistent strings and ints by key. All of them together stay within kMaxStoredBytes as
// written, well inside what a file store reads back (kMaxReadBytes).
class StoredPreferences {
public:
    static constexpr std::size_t kMaxStoredBytes = 1u << 20;
    static constexpr std::size_t kMaxReadBytes = 16u << 20;

    virtual ~StoredPreferences() = default;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    int getInt(const std::string& key, int fallback = 0) const;
    // False, with one log line and nothing changed, when the value would take the stored
    // preferences past kMaxStoredBytes.
    bool setString(const std::string& key, const std::string& value);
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
    // Called after every change with the serialised preferences.
    virtual void persist(const std::string& /*serialised*/) {}

private:
    std::string serialise() const;
    void changed() { persist(serialise()); }
};

class MemoryPreferences : public StoredPreferences {};

// One JSON file, rewritten at every change by temp file, fsync, rename and directory fsync
// (mode 0600), so a crash leaves the old or the new file whole; the temp files of writes a
// crash cut short are removed when the file is next opened.
class FilePreferences : public StoredPreferences {
public:
    explicit FilePreferences(std::string path);
    const std::string& path() const { return path_; }

protected:
    void persist(const std::string& serialised) override;

private:
    std::string path_;
};

} // namespace platform
