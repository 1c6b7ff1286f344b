// sway's JSON, read by its grammar: what it holds, and texts that are not JSON.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sway/json.h"

namespace vorl::sway {
namespace {

// The raw string hands the escapes to the parser untouched, so the parser, not C++, must decode
// them.
TEST(Json, ValuesAsTheyAreWritten) {
  auto json = ParseJson(R"( {"a": [1, -2.5e3, true, false, null], "s": "q\"\\\/\n\u00e9\ud83d\ude00",
                            "o": {"pid": 4711, "big": 41111111111111111111}, "e": {}, "l": []} )");
  // Stops the test before the lines below dereference `a` or index past the five items.
  ASSERT_TRUE(json);
  const Json* a = json->Member("a");
  ASSERT_TRUE(a && a->kind == Json::Kind::Array && a->items.size() == 5);
  EXPECT_EQ(a->items[0].Integer(), 1);
  EXPECT_EQ(a->items[1].Integer(), std::nullopt);  // not a whole number
  EXPECT_EQ(a->items[1].text, "-2.5e3");
  EXPECT_TRUE(a->items[2].IsTrue());
  EXPECT_EQ(a->items[3].kind, Json::Kind::Bool);
  EXPECT_FALSE(a->items[3].IsTrue());
  EXPECT_EQ(a->items[4].kind, Json::Kind::Null);
  EXPECT_EQ(json->Member("s")->text, "q\"\\/\n\xC3\xA9\xF0\x9F\x98\x80");
  EXPECT_EQ(json->Member("o")->Member("pid")->Integer(), 4711);
  EXPECT_EQ(json->Member("o")->Member("big")->Integer(), std::nullopt);  // beyond any integer
  EXPECT_EQ(json->Member("o")->Member("none"), nullptr);
  EXPECT_EQ(json->Member("e")->kind, Json::Kind::Object);
  EXPECT_EQ(a->Member("x"), nullptr);  // an array has no members
}

TEST(Json, WhatIsNotJsonIsNothing) {
  // Besides broken grammar, the list holds a high surrogate alone, a low surrogate alone and a raw
  // line break inside a string. Its last text nests 65 arrays.
  for (const std::string& text : std::vector<std::string>{"", " ", "[1,]", "{\"a\":1,}", "{a:1}", "01", "1.", "-", "tru", "[1] [2]",
                                 "\"unended", "\"\\x\"", "\"\\ud800\"", "\"\\udc00\"", "\"a\nb\"", "{\"a\" 1}",
                                 std::string(65, '[') + std::string(65, ']')}) {
    EXPECT_FALSE(ParseJson(text).has_value()) << text;
  }
  // Balanced brackets alone are fine: 64 levels parse and 65 above do not, which pins the depth
  // limit from both sides.
  EXPECT_TRUE(ParseJson(std::string(64, '[') + std::string(64, ']')));
}

}  // namespace
}  // namespace vorl::sway
