#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

// A list of handlers called in the order they were added. Copied with its handlers, so a
// cloned list row keeps the template's bindings until the builder rebinds them.
template <typename... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;
    void add(Handler h) {
        if (h)
            handlers_.push_back(std::move(h));
    }
    Event& operator+=(Handler h) {
        add(std::move(h));
        return *this;
    }
    void clear() { handlers_.clear(); }
    size_t size() const { return handlers_.size(); }
    bool empty() const { return handlers_.empty(); }
    // A snapshot is called, so a handler may add or clear handlers safely.
    void operator()(Args... args) const {
        auto copy = handlers_;
        for (auto& h : copy)
            h(args...);
    }

private:
    std::vector<Handler> handlers_;
};

} // namespace platform
