#pragma once
// A worded text with %1 to %9 for what is filled in, as translators keep them.
#include <initializer_list>
#include <string>
#include <string_view>

namespace vorl {

// Each %N replaced by the Nth value in one pass: what is filled in is never
// read again, so a value may hold "%2". A %N with no value is left as written.
std::string FilledIn(std::string_view wording, std::initializer_list<std::string_view> values);

// Each %n replaced by `count`, as Qt fills in a text with plural forms.
std::string WithCount(std::string_view wording, int count);

}  // namespace vorl
