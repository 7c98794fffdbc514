#include "platform/ui/PointerMap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Keys close together in memory (as objects of a list are), through many growths, each found
// with its last value; keys never set are not found.
TEST(PointerMap, FindsEveryKeyWithItsLastValueThroughGrowth) {
    std::vector<int> keys(20000);
    platform::PointerMap<int, int> map;
    EXPECT_EQ(map.find(&keys[0]), nullptr);
    for (size_t i = 0; i < keys.size(); i += 2)
        map.set(&keys[i], int(i));
    for (size_t i = 0; i < keys.size(); i += 4)
        map.set(&keys[i], -int(i));
    EXPECT_EQ(map.size(), keys.size() / 2);
    for (size_t i = 0; i < keys.size(); ++i) {
        const int* found = map.find(&keys[i]);
        if (i % 2) {
            EXPECT_EQ(found, nullptr) << i;
        } else {
            ASSERT_NE(found, nullptr) << i;
            EXPECT_EQ(*found, i % 4 ? int(i) : -int(i));
        }
    }
}

} // namespace
