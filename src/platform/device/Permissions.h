#pragma once

// Runtime permissions by the phone's name ("android.permission.CAMERA"). A request returns at
// once; its answer, when a caller wants it, comes on the frame loop.

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace platform {

class Engine;

class Permissions {
public:
    virtual ~Permissions() = default;
    virtual bool isGranted(const std::string& permission) = 0;
    virtual void request(const std::string& permission,
                         std::function<void(bool granted)> answer = {}) = 0;
};

// The desktop has no runtime permissions: everything is granted.
class DesktopPermissions : public Permissions {
public:
    bool isGranted(const std::string&) override { return true; }
    void request(const std::string&, std::function<void(bool)> answer) override {
        if (answer)
            answer(true);
    }
};

// Grants by default; a test names what it refuses. Answers come at once.
class RecordingPermissions : public Permissions {
public:
    bool isGranted(const std::string& permission) override {
        queries.push_back(permission);
        return granted(permission);
    }
    void request(const std::string& permission, std::function<void(bool)> answer) override {
        requests.push_back(permission);
        if (answer)
            answer(granted(permission));
    }
    bool granted(const std::string& permission) const { return !refused.count(permission); }

    std::set<std::string> refused;
    std::vector<std::string> queries, requests;
};

// The installed permissions; the desktop's when none is installed.
Permissions& permissions(Engine& engine);

} // namespace platform
