/*
 * Parses a JSON text into a tree of Json values by recursive descent. Reader holds the text and
 * one position that only moves forward; Value looks at the next character and passes on to the
 * method for that kind, and arrays and objects call Value again for what they hold. A failure
 * anywhere comes back as an empty optional through every caller, so a partial tree is never handed
 * out. Numbers stay as text until Integer is asked for one.
 */
#include "platform/sway/json.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "text/utf8.h"

namespace vorl::sway {
namespace {

// Each nesting level uses stack, so depth is capped: values at depths 0 to 63 are read, and one at
// depth 64 fails the whole document.
constexpr int kDeepest = 64;

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::optional<Json> Document() {
    auto value = Value(0);
    Blanks();
    // Anything but blanks after the value, as in "1 2", refuses the text.
    if (!value || at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  void Blanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
      ++at_;
    }
  }
  bool Take(char c) {
    Blanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool Word(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  std::optional<Json> Value(int depth) {
    if (depth >= kDeepest) return std::nullopt;
    Blanks();
    if (at_ >= text_.size()) return std::nullopt;
    Json json;
    const char c = text_[at_];
    if (c == '{') return Object(depth);
    if (c == '[') return Array(depth);
    if (c == '"') {
      auto s = String();
      if (!s) return std::nullopt;
      json.kind = Json::Kind::String;
      json.text = std::move(*s);
      return json;
    }
    // Word matches a prefix only; for "truex" the x is left over and the caller fails on it.
    if (Word("true") || Word("false")) {
      json.kind = Json::Kind::Bool;
      json.boolean = c == 't';
      return json;
    }
    // A Json as first made stands for null.
    if (Word("null")) return json;
    return Number();
  }

  std::optional<Json> Number() {
    const std::size_t start = at_;
    auto digits = [&] {
      const std::size_t from = at_;
      while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
      return at_ > from;
    };
    if (at_ < text_.size() && text_[at_] == '-') ++at_;
    // A leading 0 stands alone: "012" ends after the 0, and the leftover 12 makes the caller fail.
    if (at_ < text_.size() && text_[at_] == '0') {
      ++at_;
    } else if (!digits()) {
      return std::nullopt;
    }
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      if (!digits()) return std::nullopt;
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      if (!digits()) return std::nullopt;
    }
    Json json;
    json.kind = Json::Kind::Number;
    json.text = std::string(text_.substr(start, at_ - start));
    return json;
  }

  std::optional<unsigned long> Hex4() {
    // Checked once here, as the loop below reads four characters without looking for the end.
    if (at_ + 4 > text_.size()) return std::nullopt;
    unsigned long code = 0;
    for (int i = 0; i < 4; ++i) {
      const char h = text_[at_++];
      code <<= 4;
      if (h >= '0' && h <= '9') code |= static_cast<unsigned long>(h - '0');
      else if (h >= 'a' && h <= 'f') code |= static_cast<unsigned long>(h - 'a' + 10);
      else if (h >= 'A' && h <= 'F') code |= static_cast<unsigned long>(h - 'A' + 10);
      else return std::nullopt;
    }
    return code;
  }

  std::optional<std::string> String() {
    ++at_;  // the opening quote
    std::string out;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return out;
      // The cast matters where char is signed: bytes of UTF-8 text from 0x80 up would be negative
      // and be refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= text_.size()) return std::nullopt;
      switch (text_[at_++]) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          auto code = Hex4();
          if (!code) return std::nullopt;
          // A pair of surrogates is one character; one alone is none.
          if (*code >= 0xD800 && *code < 0xDC00) {
            if (!Word("\\u")) return std::nullopt;
            auto low = Hex4();
            if (!low || *low < 0xDC00 || *low >= 0xE000) return std::nullopt;
            *code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
          } else if (*code >= 0xDC00 && *code < 0xE000) {
            return std::nullopt;
          }
          AppendUtf8(out, static_cast<std::uint32_t>(*code));
          break;
        }
        default: return std::nullopt;
      }
    }
    return std::nullopt;
  }

  std::optional<Json> Array(int depth) {
    ++at_;
    Json json;
    json.kind = Json::Kind::Array;
    if (Take(']')) return json;
    do {
      // After a comma a value must follow, so "[1,]" is refused.
      auto item = Value(depth + 1);
      if (!item) return std::nullopt;
      json.items.push_back(std::move(*item));
    } while (Take(','));
    if (!Take(']')) return std::nullopt;
    return json;
  }

  std::optional<Json> Object(int depth) {
    ++at_;
    Json json;
    json.kind = Json::Kind::Object;
    if (Take('}')) return json;
    do {
      Blanks();
      if (at_ >= text_.size() || text_[at_] != '"') return std::nullopt;
      auto name = String();
      if (!name || !Take(':')) return std::nullopt;
      auto value = Value(depth + 1);
      if (!value) return std::nullopt;
      // A repeated name is kept twice, and Member finds the first.
      json.members.push_back({std::move(*name), std::move(*value)});
    } while (Take(','));
    if (!Take('}')) return std::nullopt;
    return json;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

// The pointer leads into this object's own members, so it lasts only as long as they stay
// unchanged.
const Json* Json::Member(std::string_view name) const {
  if (kind != Kind::Object) return nullptr;
  for (const JsonMember& member : members) {
    if (member.name == name) return &member.value;
  }
  return nullptr;
}

std::optional<long long> Json::Integer() const {
  // 1.0 and 1e3 give none even though they are whole.
  if (kind != Kind::Number || text.find_first_of(".eE") != std::string::npos) return std::nullopt;
  // strtoll sets errno on overflow but does not clear it, so an old ERANGE would spoil a good
  // number.
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (errno == ERANGE || *end) return std::nullopt;
  return value;
}

std::optional<Json> ParseJson(std::string_view text) { return Reader(text).Document(); }

}  // namespace vorl::sway
