/*
 * Puts numbered values or a count into a wording while copying it from left to right.
 */
#include "text/filled_in.h"

namespace vorl {

std::string FilledIn(std::string_view wording, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(wording.size());
  for (std::size_t i = 0; i < wording.size(); ++i) {
    const char next = i + 1 < wording.size() ? wording[i + 1] : '\0';
    // Without a digit from 1 to 9, n is values.size() and the '%' is copied like other text.
    const std::size_t n = next >= '1' && next <= '9' ? static_cast<std::size_t>(next - '1') : values.size();
    if (wording[i] == '%' && n < values.size()) {
      out += values.begin()[n];
      ++i;
    } else {
      out += wording[i];
    }
  }
  return out;
}

std::string WithCount(std::string_view wording, int count) {
  std::string out;
  for (std::size_t at = 0;;) {
    const std::size_t n = wording.find("%n", at);
    // When no %n is left, substr() clips the length and takes the rest.
    out += wording.substr(at, n - at);
    if (n == std::string_view::npos) return out;
    out += std::to_string(count);
    at = n + 2;
  }
}

}  // namespace vorl
