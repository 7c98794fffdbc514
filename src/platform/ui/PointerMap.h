#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Small values by pointer, for the length of one pass over the UI: open addressing, so a
// look-up is a multiply and a probe or two, and nothing is allocated per entry.
template <typename Key, typename Value> class PointerMap {
public:
    const Value* find(const Key* key) const {
        if (slots_.empty())
            return nullptr;
        for (size_t i = indexOf(key);; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.key == key)
                return &s.value;
            if (!s.key)
                return nullptr;
        }
    }
    void set(const Key* key, const Value& value) {
        if ((count_ + 1) * 2 > slots_.size())
            grow();
        for (size_t i = indexOf(key);; i = (i + 1) & mask_) {
            Slot& s = slots_[i];
            if (s.key == key) {
                s.value = value;
                return;
            }
            if (!s.key) {
                s.key = key;
                s.value = value;
                ++count_;
                return;
            }
        }
    }
    size_t size() const { return count_; }

private:
    struct Slot {
        const Key* key = nullptr;
        Value value{};
    };
    size_t indexOf(const Key* key) const {
        // Fibonacci hashing: the high bits of the product are well mixed.
        const uint64_t h = uint64_t(reinterpret_cast<uintptr_t>(key)) * 0x9E3779B97F4A7C15ull;
        return size_t(h >> shift_);
    }
    void grow() {
        std::vector<Slot> old = std::move(slots_);
        const size_t n = old.empty() ? 256 : old.size() * 2;
        slots_.assign(n, Slot{});
        mask_ = n - 1;
        shift_ = 64 - std::countr_zero(n);
        count_ = 0;
        for (const Slot& s : old)
            if (s.key)
                set(s.key, s.value);
    }

    std::vector<Slot> slots_;
    size_t mask_ = 0;
    int shift_ = 64;
    size_t count_ = 0;
};

} // namespace platform
