#pragma once
// The texts' rules: every text the program reads or builds is at most 255
// bytes, and a box's caption at most 63.
#include <cstddef>
#include <string>
#include <string_view>

namespace vorl {

inline constexpr std::size_t kMaxText = 255;
inline constexpr std::size_t kMaxCaption = 63;

// The first `limit` bytes of `text`, backed off so that no UTF-8 sequence is split.
std::string CutText(std::string_view text, std::size_t limit = kMaxText);

}  // namespace vorl
