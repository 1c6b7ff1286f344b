/*
 * Checks SplitCommand against a table of command texts and the exact argument lists they must
 * give.
 */
#include <gtest/gtest.h>

#include "platform/shell/split_command.h"

namespace vorl {
namespace {

using Args = std::vector<std::string>;

TEST(SplitCommand, BlanksSeparateQuotesGroupNothingElseIsSpecial) {
  // Quotes may open inside a word, so `x"y z"w` is the single argument `xy zw`; an empty quoted
  // pair gives no argument, so `a "" b` yields two.
  const std::pair<const char*, Args> cases[] = {
      {"", {}},
      {"  a   b\tc ", {"a", "b", "c"}},
      {R"("b c" d)", {"b c", "d"}},
      {R"(x"y z"w)", {"xy zw"}},
      {R"("""q""")", {"\"q\""}},
      {R"(a "" b)", {"a", "b"}},
      {R"(C:\dir\file.txt back\\slash)", {R"(C:\dir\file.txt)", R"(back\\slash)"}},
      {"; $(rm -rf x) * `id` $HOME | && >out", {";", "$(rm", "-rf", "x)", "*", "`id`", "$HOME", "|", "&&", ">out"}},
      {R"("unclosed quote)", {"unclosed quote"}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(SplitCommand(text), expected) << text;
}

}  // namespace
}  // namespace vorl
