#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <concepts>
#include <ostream>
#include <string>
#include <string_view>

// Rows of a TEST_P table are named by a `label` member: failures print the label in place of
// the row's bytes, and `byLabel` names the instantiated tests after it. A test file brings the
// printer in with `using testing_support::PrintTo;` in the namespace that holds its rows.
namespace testing_support {

template <class Row>
concept LabelledRow = requires(const Row& r) {
    { r.label } -> std::convertible_to<std::string_view>;
};

template <LabelledRow Row> void PrintTo(const Row& row, std::ostream* os) {
    *os << std::string_view(row.label);
}

// A test name from the row's label: letters, digits and underscores only.
struct ByLabel {
    template <LabelledRow Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        std::string name;
        for (char c : std::string_view(info.param.label))
            name += (std::isalnum(static_cast<unsigned char>(c)) || c == '_') ? c : '_';
        return name.empty() ? std::to_string(info.index) : name;
    }
};
inline constexpr ByLabel byLabel{};

} // namespace testing_support
