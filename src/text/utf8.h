#pragma once
// UTF-8 as the texts are held: one code point appended as its bytes.
#include <cstdint>
#include <string>

namespace vorl {

// `code` below 0x110000 and no surrogate; the caller has checked it.
void AppendUtf8(std::string& out, std::uint32_t code);

}  // namespace vorl
