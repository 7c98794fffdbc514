#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

// A list of handlers called in the order they were added; the token that `add` returns takes
// one out again. Copied with its handlers, so a cloned list row keeps the template's bindings
// until the builder rebinds them.
template <typename... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    // 0 (and nothing added) for an empty handler.
    Token add(Handler h) {
        if (!h)
            return 0;
        handlers_.emplace_back(++last_, std::move(h));
        return last_;
    }
    Event& operator+=(Handler h) {
        add(std::move(h));
        return *this;
    }
    void remove(Token token) {
        std::erase_if(handlers_, [token](const auto& e) { return e.first == token; });
    }
    void clear() { handlers_.clear(); }
    size_t size() const { return handlers_.size(); }
    bool empty() const { return handlers_.empty(); }
    // A snapshot is called, so a handler may add or remove handlers safely.
    void operator()(Args... args) const {
        auto copy = handlers_;
        for (auto& [token, h] : copy)
            h(args...);
    }

private:
    std::vector<std::pair<Token, Handler>> handlers_;
    Token last_ = 0;
};

} // namespace platform
