#pragma once

#include <memory>

namespace platform {

// Liveness shared by an object or component and every handle to it.
struct LifeToken {
    bool alive = true;
};

// A weak pointer to a scene object or component: reads empty once the target is destroyed.
// The only way a static field may refer to something in a scene.
template <typename T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { reset(target); }
    Handle& operator=(T* target) {
        reset(target);
        return *this;
    }
    void reset(T* target = nullptr) {
        ptr_ = target;
        token_ = target ? target->lifeToken() : nullptr;
    }
    T* get() const { return (token_ && token_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> token_;
};

} // namespace platform
