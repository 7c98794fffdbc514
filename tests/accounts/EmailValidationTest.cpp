/*
 * Fixes which addresses validateEmail accepts, with a table of texts and expected verdicts and
 * separate tests for a null pointer and for length. Many rows come as near misses, where one
 * changed character turns the verdict, so a change to the rule shows up as the exact row it
 * breaks. The cases share no state and can run in any order.
 */
#include "accounts/EmailValidation.h"

#include <gtest/gtest.h>

#include <string>

using talvero::Validations::EmailValidation;

namespace {

// The text is a std::string, not a char pointer, so that a row can hold a zero byte: one row
// passes length 17, the 16 characters of the address plus the zero.
struct EmailCase {
    std::string email;
    bool valid;
};

// GoogleTest finds this by argument type and uses it to name the failing row; PrintToString
// escapes line breaks and raw bytes that would otherwise be hard to see.
void PrintTo(const EmailCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.email);
}

class EmailTable : public ::testing::TestWithParam<EmailCase> {};

TEST_P(EmailTable, Checks) {
    EXPECT_EQ(EmailValidation::validateEmail(GetParam().email), GetParam().valid);
}

// Taken together, the rows say that a local part of one character must be a letter, so "1" fails
// but "12" passes, and that dots may stand only between other characters. In a domain name the
// labels start with a letter and have at least two characters, which is why mail.b.in fails, and
// the top level has two to four letters: "info" passes, "comes" and "c" fail. An all-number domain
// needs exactly four parts, each from 0 to 255 and at most three digits long, so 0004 fails on its
// length alone.
INSTANTIATE_TEST_SUITE_P(
    Rules, EmailTable,
    ::testing::Values(
        // Local part
        EmailCase{"a@talvero.com", true},                                    // a single letter
        EmailCase{"Z@talvero.com", true}, EmailCase{"1@talvero.com", false}, // a single digit
        EmailCase{"_@talvero.com", false}, EmailCase{"-@talvero.com", false},
        EmailCase{"12@talvero.com", true}, EmailCase{"--@talvero.com", true},
        EmailCase{"john_doe-1@talvero.com", true}, EmailCase{"first.last@talvero.com", true},
        EmailCase{"a.b.c@talvero.com", true}, EmailCase{"first..last@talvero.com", false},
        EmailCase{".first@talvero.com", false}, EmailCase{"first.@talvero.com", false},
        EmailCase{"john+tag@talvero.com", false}, EmailCase{"jo hn@talvero.com", false},
        EmailCase{"@talvero.com", false},
        // Domain names
        EmailCase{"john@b.com", false}, // one-character label before the top level
        EmailCase{"john@bc.com", true},
        EmailCase{"john@talvero.comes", false}, // five-letter top level
        EmailCase{"john@talvero.info", true}, EmailCase{"john@talvero.c", false},
        EmailCase{"john@talvero.co.in", true}, EmailCase{"john@mail.b.in", false},
        EmailCase{"john@tal-vero.com", true}, EmailCase{"john@a1.com", true},
        EmailCase{"john@1a.com", false}, EmailCase{"john@-a.com", false},
        EmailCase{"john@talvero.c0m", false}, EmailCase{"john@talvero", false},
        EmailCase{"john@.com", false}, EmailCase{"john@talvero.com.", false},
        EmailCase{"JOHN@TALVERO.COM", true},
        // Dotted numbers
        EmailCase{"john@192.168.0.255", true}, EmailCase{"john@0.0.0.0", true},
        EmailCase{"john@010.001.09.00", true}, // leading zeros are allowed
        EmailCase{"john@256.1.1.1", false}, EmailCase{"john@1.1.1.300", false},
        EmailCase{"john@1.2.3", false}, EmailCase{"john@1.2.3.4.5", false},
        EmailCase{"john@1.2.3.0004", false},
        // Whole text
        EmailCase{"", false}, EmailCase{"john", false}, EmailCase{"john@@talvero.com", false},
        EmailCase{"john@talvero.com@talvero.com", false}, EmailCase{" john@talvero.com", false},
        EmailCase{"john@talvero.com ", false},
        EmailCase{"john@talvero.com\n", true}, // `$` matches before one final line break
        EmailCase{"john@192.168.0.1\n", true}, EmailCase{"john@talvero.com\n\n", false},
        EmailCase{"john@talvero.com\r\n", false}, EmailCase{"\njohn@talvero.com", false},
        EmailCase{std::string("john@talvero.com\0", 17), false},
        // Beyond ASCII: \w is any letter, non-spacing mark, digit or connector
        EmailCase{"jos\xc3\xa9@talvero.com", true},                      // josé
        EmailCase{"\xc3\xa9@talvero.com", false},                        // é alone is not [a-zA-Z]
        EmailCase{"e\xcc\x81@talvero.com", true},                        // e + combining acute
        EmailCase{"\xd0\xb8\xd0\xb2\xd0\xb0\xd0\xbd@talvero.com", true}, // иван
        EmailCase{"\xe5\xbc\xa0\xe4\xbc\x9f@talvero.com", true},         // 张伟
        EmailCase{"\xe0\xa4\x95\xe0\xa4\xae@talvero.com", true},         // Devanagari letters
        EmailCase{"\xe0\xa4\xb9\xe0\xa4\xbf@talvero.com", false},        // spacing vowel sign
        EmailCase{"a\xe2\x80\xbf"
                  "b@talvero.com",
                  true},                                                  // connector U+203F
        EmailCase{"ab\xc2\xb2@talvero.com", false},                       // superscript two
        EmailCase{"ab\xc3\x97@talvero.com", false},                       // multiplication sign
        EmailCase{"\xf0\x9d\x90\x80\xf0\x9d\x90\x81@talvero.com", false}, // beyond the BMP
        EmailCase{"john@t\xc3\xa4lvero.com", true},                       // word char after letter
        EmailCase{"john@\xc3\xa4lvero.com", false},                       // label must start a-z
        EmailCase{"john@talvero.c\xc3\xb3m", false},
        EmailCase{"jos\xc3@talvero.com", false},   // invalid UTF-8
        EmailCase{"jos\xe9@talvero.com", false})); // raw Latin-1 byte

// The null is typed as const char*, the type a literal decays to, so the call compiles as one for
// text and must return false, not read through the pointer.
TEST(EmailCheck, MissingTextIsRejected) {
    EXPECT_FALSE(EmailValidation::validateEmail(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(EmailValidation::validateEmail("a@talvero.com"));
}

TEST(EmailCheck, LengthIsBounded) {
    const std::string domain = "@talvero.com";
    // The domain takes 12 characters, so the local part gets MaxLength - 12 and the whole text is
    // exactly MaxLength long. That still passes, and one more letter fails: the limit is
    // inclusive.
    std::string atLimit = std::string(EmailValidation::MaxLength - domain.size(), 'a') + domain;
    EXPECT_TRUE(EmailValidation::validateEmail(atLimit));
    EXPECT_FALSE(EmailValidation::validateEmail("a" + atLimit));
    // Counted in characters, not bytes: 320 two-byte letters still pass.
    std::string wide;
    for (std::size_t i = 0; i < EmailValidation::MaxLength - domain.size(); ++i)
        wide += "\xc3\xa9";
    // This text has MaxLength characters but 2 * MaxLength - 12 bytes, so a check on the byte size
    // would wrongly refuse it.
    EXPECT_TRUE(EmailValidation::validateEmail(wide + domain));
    // Far past the limit the answer is still a plain rejection.
    EXPECT_FALSE(EmailValidation::validateEmail(std::string(1'000'000, 'a') + domain));
}

} // namespace
