#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Engine;

// System scene name → builder.
class SceneRegistry {
public:
    using Builder = std::function<void(Engine&)>;
    void add(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
    const Builder* find(const std::string& name) const {
        auto it = builders_.find(name);
        return it == builders_.end() ? nullptr : &it->second;
    }
    bool contains(const std::string& name) const { return builders_.count(name) != 0; }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& [n, b] : builders_)
            out.push_back(n);
        return out;
    }

private:
    std::map<std::string, Builder> builders_;
};

// A scene loading in the background. Progress is 0 on its first frame and exactly 0.9f from the
// next while activation is held; once activation is allowed at 0.9f the scene switches at the
// end of that frame and progress becomes 1.
class SceneLoading {
public:
    static constexpr float kHeldProgress = 0.9f;
    float progress() const { return progress_; }
    bool allowActivation = false;
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    const std::string& sceneName() const { return name_; }

private:
    friend class Engine;
    std::string name_;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    unsigned long long startFrame_ = 0;
};

} // namespace platform
