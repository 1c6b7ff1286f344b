/*
 * Converts a table of texts with the default 10; no row spells out ten, so an expected 10 means
 * that the text was refused.
 */
#include <gtest/gtest.h>

#include "framework/str_to_int.h"

namespace vorl {
namespace {

struct Conversion { const char* text; std::int32_t expected; };

// Quoted so that an empty text or a lone space can be seen in a failure message.
void PrintTo(const Conversion& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class StrToIntDefCases : public testing::TestWithParam<Conversion> {};

TEST_P(StrToIntDefCases, ConvertsOrFallsBackTo10) {
  EXPECT_EQ(StrToIntDef(GetParam().text, 10), GetParam().expected) << '"' << GetParam().text << '"';
}

// Hexadecimal may use all 32 bits and wraps into the negatives, so $80000000 is INT32_MIN, while
// decimal 2147483648 is refused. Leading zeros do not count towards the width. A leading space is
// accepted before $ but not before 0x.
INSTANTIATE_TEST_SUITE_P(Examples, StrToIntDefCases, testing::Values(
    Conversion{"12", 12}, Conversion{"+12", 12}, Conversion{" 12", 12},
    Conversion{"-12", -12},
    Conversion{"0x1E", 30}, Conversion{"0X1e", 30}, Conversion{"$1E", 30}, Conversion{" $1E", 30},
    Conversion{"-$1E", -30},
    Conversion{"", 10}, Conversion{" ", 10}, Conversion{"12 ", 10}, Conversion{"\t12", 10},
    Conversion{"12s", 10}, Conversion{"+", 10}, Conversion{"-", 10}, Conversion{"0x", 10},
    Conversion{"$", 10}, Conversion{" 0x1E", 10}, Conversion{"1e3", 10}, Conversion{"yes", 10},
    Conversion{"2147483647", 2147483647}, Conversion{"$7FFFFFFF", 2147483647},
    Conversion{"2147483648", 10}, Conversion{"4294967295", 10},
    Conversion{"-2147483648", INT32_MIN}, Conversion{"$80000000", INT32_MIN},
    Conversion{"$FFFFFFFF", -1}, Conversion{"-1", -1},
    Conversion{"$100000000", 10},
    Conversion{"$0000000001", 1}, Conversion{"99999999999999999999", 10}));

}  // namespace
}  // namespace vorl
