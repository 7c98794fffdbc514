#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace platform {

// Outside services by interface type (app services, picture plugin, share sheet, HTTP...).
// Front-ends install desktop implementations, the harness installs doubles.
class Services {
public:
    template <typename T> void set(std::shared_ptr<T> service) {
        map_[std::type_index(typeid(T))] = std::move(service);
    }
    template <typename T> T* get() const {
        auto it = map_.find(std::type_index(typeid(T)));
        return it == map_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    void clear() { map_.clear(); }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> map_;
};

} // namespace platform
