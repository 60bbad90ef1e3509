/*
 * Converts text between UTF-8 and Windows-1251, checks that bytes are well-formed UTF-8, parses
 * integers, decimals and booleans, and quotes values for messages. Decoding and encoding share
 * kHigh for the bytes 0x80..0xBF, while ASCII passes through and 0xC0..0xFF follow from
 * arithmetic. The parsers throw Error with the text wrapped by quote, so a long bad value still
 * gives a short message. split_lines hands each line to the callback as a view into the caller's
 * buffer.
 */
#include "platform/text.h"

#include <array>
#include <charconv>
#include <cmath>

#include "platform/error.h"

namespace platform {
namespace {

// Windows-1251, bytes 0x80..0xFF. 0x98 has no character; it maps to U+0098.
constexpr std::array<char32_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

// ASCII maps to itself, and 0xC0..0xFF run in order from U+0410 (0xC5 gives U+0415), so only the
// 0x80..0xBF range needs the table.
char32_t byte_to_char(unsigned char b) {
  if (b < 0x80) return b;
  if (b >= 0xC0) return 0x0410 + (b - 0xC0);
  return kHigh[b - 0x80];
}

// Returns -1 when the character has no Windows-1251 byte.
int char_to_byte(char32_t c) {
  // Mirrors byte_to_char: U+0430 gives 0xC0 + 0x20 = 0xE0. Any other character above ASCII is
  // searched linearly in kHigh, and its index is added to 0x80.
  if (c < 0x80) return static_cast<int>(c);
  if (c >= 0x0410 && c <= 0x044F) return static_cast<int>(0xC0 + (c - 0x0410));
  for (size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == c) return static_cast<int>(0x80 + i);
  return -1;
}

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 character at pos; malformed bytes read as U+FFFD.
char32_t next_char(std::string_view s, size_t& pos) {
  auto b = static_cast<unsigned char>(s[pos++]);
  if (b < 0x80) return b;
  // The lead byte gives the count of continuation bytes; a continuation byte (0x80..0xBF) in lead
  // position is one bad character and consumes only itself.
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  // Keeps the lead's payload bits: 0x1F for a two-byte sequence, 0x0F for a three-byte one, 0x07
  // for a four-byte one.
  char32_t c = b & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    // A short or broken sequence leaves pos on the offending byte, so the next call reads it
    // afresh instead of swallowing it.
    if (pos >= s.size() || (static_cast<unsigned char>(s[pos]) & 0xC0) != 0x80) return 0xFFFD;
    c = (c << 6) | (static_cast<unsigned char>(s[pos++]) & 0x3F);
  }
  return c;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool parse_float(std::string_view text, double& value) {
  size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  // Only spaces are trimmed; working on a copy lets a decimal comma be rewritten as a point for
  // from_chars.
  std::string s(text.substr(b, e - b));
  if (s.empty()) return false;
  size_t i = 0;
  if (s[i] == '+' || s[i] == '-') ++i;
  size_t digits = 0;
  while (i < s.size() && is_digit(s[i])) ++i, ++digits;
  if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
    s[i] = '.';
    ++i;
    while (i < s.size() && is_digit(s[i])) ++i, ++digits;
  }
  // Digits on both sides of the separator count together: "5." and ",5" pass, but a lone "." or a
  // bare sign does not.
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exp_digits = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++exp_digits;
    if (exp_digits == 0) return false;
  }
  // Anything left after the optional exponent rejects the whole text, so "1.5x" fails instead of
  // reading as 1.5.
  if (i != s.size()) return false;
  // from_chars reads a point whatever the C locale, which the toolkit sets
  // from the desktop's: under ru_RU strtod would stop at the point.
  const size_t from = s[0] == '+' ? 1 : 0;
  // from_chars refuses a leading '+', hence the skip. The end check and isfinite then reject a
  // partial read or an out-of-range result.
  const auto [end, error] = std::from_chars(s.data() + from, s.data() + s.size(), value);
  return error == std::errc{} && end == s.data() + s.size() && std::isfinite(value);
}

}  // namespace

std::string cp1251_to_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char b : bytes) append_utf8(out, byte_to_char(static_cast<unsigned char>(b)));
  return out;
}

std::string utf8_to_cp1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();) {
    int b = char_to_byte(next_char(utf8, pos));
    out += b < 0 ? '?' : static_cast<char>(b);
  }
  return out;
}

bool fits_cp1251(std::string_view utf8) {
  for (size_t pos = 0; pos < utf8.size();)
    if (char_to_byte(next_char(utf8, pos)) < 0) return false;
  return true;
}

bool valid_utf8(std::string_view bytes) {
  for (size_t pos = 0; pos < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[pos]);
    // A lead of 0xC0, 0xC1 or 0xF5 and above, or a continuation byte in lead position, gets length
    // 0 and fails.
    const size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xF4 ? utf8_char_length(bytes[pos]) : 0;
    // Checking against the remaining size first rejects a sequence cut off by the end of the text
    // without reading past it.
    if (length == 0 || length > bytes.size() - pos) return false;
    for (size_t i = 1; i < length; ++i)
      if ((static_cast<unsigned char>(bytes[pos + i]) & 0xC0) != 0x80) return false;
    // The second byte rules out what the lead alone does not: overlong forms,
    // surrogates and code points past U+10FFFF.
    const auto second = length > 1 ? static_cast<unsigned char>(bytes[pos + 1]) : 0x80;
    // For example, ED A0 80 would be U+D800 and E0 80 80 an overlong zero; both fail here.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second >= 0x90))
      return false;
    pos += length;
  }
  return true;
}

int32_t str_to_int(std::string_view text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  if (i == text.size()) throw Error(quote(text) + " не является целым числом");
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (!is_digit(text[i])) throw Error(quote(text) + " не является целым числом");
    value = value * 10 + (text[i] - '0');
    // Accumulating in 64 bits and stopping above 2^31 bounds the value for any number of digits
    // while still admitting -2147483648. The check after the sign then rejects +2147483648.
    if (value > 2147483648LL) throw Error(quote(text) + " не является целым числом");
  }
  if (negative) value = -value;
  if (value > 2147483647LL) throw Error(quote(text) + " не является целым числом");
  return static_cast<int32_t>(value);
}

int64_t str_to_float_trunc(std::string_view text) {
  double value = 0;
  // The 9.2e18 bound keeps the truncated value inside int64_t before the cast; "-2,7" gives -2.
  if (!parse_float(text, value) || std::fabs(value) >= 9.2e18) throw Error(quote(text) + " не является числом");
  return static_cast<int64_t>(std::trunc(value));
}

bool str_to_bool(std::string_view text) {
  double value = 0;
  // Numbers are tried first, so " 0,0 " is false. The words are matched ASCII case-insensitively,
  // with no trimming.
  if (parse_float(text, value)) return value != 0;
  auto equals = [&](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
      char c = text[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != word[i]) return false;
    }
    return true;
  };
  if (equals("true")) return true;
  if (equals("false")) return false;
  throw Error(quote(text) + " не является логическим значением");
}

std::string uint_to_str(uint32_t value) { return std::to_string(value); }
std::string int_to_str(int32_t value) { return std::to_string(value); }

std::string quote(std::string_view value) {
  size_t chars = 0;
  for (size_t i = 0; i < value.size(); ++i) {
    // Every byte but a continuation byte starts a character.
    if ((static_cast<unsigned char>(value[i]) & 0xC0) == 0x80) continue;
    // chars counts character starts seen so far. With 101 characters the cut falls just before the
    // 101st, keeping exactly kQuoteChars.
    if (chars++ == kQuoteChars) return "\"" + std::string(value.substr(0, i)) + "…\"";
  }
  return "\"" + std::string(value) + "\"";
}

size_t utf8_char_length(char lead) {
  const auto b = static_cast<unsigned char>(lead);
  return b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
}

void split_lines(std::string_view text, const std::function<void(std::string_view)>& each) {
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    each(text.substr(start, i - start));
    // A CR followed by LF ends one line, not two, while a lone CR or LF each end a line:
    // "a\r\n\nb" gives a, an empty line, then b.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // After a final break start equals the size, so no empty line is reported; empty text reports
  // nothing.
  if (start < text.size()) each(text.substr(start));
}

}  // namespace platform
