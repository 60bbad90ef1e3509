#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Text rules of the framework. Inside the program every text is UTF-8;
// files on disk are Windows-1251, converted at the boundary with our own table.
namespace platform {

std::string cp1251_to_utf8(std::string_view bytes);
// Characters outside Windows-1251 become '?'.
std::string utf8_to_cp1251(std::string_view utf8);
// True when every character of the UTF-8 text has a Windows-1251 byte.
bool fits_cp1251(std::string_view utf8);
// True when the bytes are well-formed UTF-8: every character whole, in its
// shortest form, no surrogate and none past U+10FFFF. Cyrillic text in
// Windows-1251 is not.
bool valid_utf8(std::string_view bytes);

// Strict signed 32-bit decimal: optional sign and digits, nothing else.
int32_t str_to_int(std::string_view text);
// A decimal number (point or comma, optional exponent) truncated toward zero.
int64_t str_to_float_trunc(std::string_view text);
// A number (true when not zero) or the words true/false in any letter case.
bool str_to_bool(std::string_view text);

std::string uint_to_str(uint32_t value);
std::string int_to_str(int32_t value);

// A value quoted for a message, in double quotes. A long one is cut after
// kQuoteChars characters, never inside one, and ends in "…": a huge value
// from a file still makes a short box.
inline constexpr size_t kQuoteChars = 100;
std::string quote(std::string_view value);

// Bytes in the UTF-8 character that starts with this byte.
size_t utf8_char_length(char lead);

// Splits at CR, LF and CRLF; a final line break does not add an empty line.
void split_lines(std::string_view text, const std::function<void(std::string_view)>& each);

}  // namespace platform
