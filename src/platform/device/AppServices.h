#pragma once

#include <string>
#include <vector>

namespace platform {

class AppServices {
public:
    virtual ~AppServices() = default;
    virtual void quit() = 0;
    // Only http(s) addresses are opened; anything else is refused with a log line.
    virtual void openUrl(const std::string& url) = 0;
    virtual void setKeepScreenAwake(bool awake) = 0;
    virtual std::string platformName() const = 0;
    // App-scoped random id, made once and kept in the data folder.
    virtual std::string deviceId() = 0;
};

bool isWebUrl(const std::string& url);

// Desktop: the system opener by argv (never a shell), the id in <data>/device-id.
class DesktopAppServices : public AppServices {
public:
    explicit DesktopAppServices(std::string dataDir);
    void quit() override { quitRequested_ = true; }
    void openUrl(const std::string& url) override;
    void setKeepScreenAwake(bool awake) override { keepAwake_ = awake; }
    std::string platformName() const override { return "Linux"; }
    std::string deviceId() override;
    bool quitRequested() const { return quitRequested_; }
    bool keepScreenAwake() const { return keepAwake_; }

private:
    std::string dataDir_;
    std::string id_;
    bool quitRequested_ = false;
    bool keepAwake_ = false;
};

// Records what the app asked for.
class RecordingAppServices : public AppServices {
public:
    void quit() override { ++quitCount; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void setKeepScreenAwake(bool awake) override { keepAwake = awake; }
    std::string platformName() const override { return "Test"; }
    std::string deviceId() override { return id; }

    int quitCount = 0;
    std::vector<std::string> openedUrls;
    bool keepAwake = false;
    std::string id = "test-device-id";
};

// Runs a program by argv without a shell and without waiting for it.
bool spawnDetached(const std::vector<std::string>& argv);

} // namespace platform
