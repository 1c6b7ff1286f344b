#pragma once
#include <string>
#include <string_view>

namespace vorl {

inline constexpr std::size_t kMaxText = 255;

// The first `limit` bytes of `text`, backed off so that no UTF-8 sequence is split.
std::string CutText(std::string_view text, std::size_t limit = kMaxText);

}  // namespace vorl
