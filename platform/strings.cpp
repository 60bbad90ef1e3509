/*
 * Holds a list of text lines. It reads a whole file into lines, converting from Windows-1251 or
 * keeping the bytes, and writes them back with CR LF endings. It also splits comma text and looks
 * up name=value lines, comparing names through lower. load_from_file settles the encoding once for
 * the whole file before splitting, so every line is read the same way.
 */
#include "platform/strings.h"

#include "platform/files.h"
#include "platform/text.h"

namespace platform {

void StringList::load_from_file(const std::string& path, Encoding encoding, int64_t max_bytes) {
  std::string bytes = read_file_bytes(path, max_bytes);
  if (encoding == Encoding::Utf8OrCp1251) {
    // A file that passes valid_utf8 is kept byte for byte; any other is converted as Windows-1251.
    encoding = valid_utf8(bytes) ? Encoding::Raw : Encoding::Cp1251;
    // The byte-order mark is dropped only in the UTF-8 case, so it never joins the first line's
    // name.
    if (encoding == Encoding::Raw && bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
  }
  lines.clear();
  split_lines(bytes, [&](std::string_view line) {
    lines.emplace_back(encoding == Encoding::Cp1251 ? cp1251_to_utf8(line) : std::string(line));
  });
}

void StringList::save_to_file(const std::string& path, Encoding encoding) const {
  std::string out = text();
  write_file_bytes(path, encoding == Encoding::Cp1251 ? utf8_to_cp1251(out) : out);
}

std::string StringList::text() const {
  std::string out;
  // Every line gets CR LF, the last one too: the lines "a" and "b" give "a\r\nb\r\n".
  for (const auto& line : lines) out += line + "\r\n";
  return out;
}

void StringList::set_text(const std::string& text) {
  lines.clear();
  split_lines(text, [&](std::string_view line) { lines.emplace_back(line); });
}

namespace {
// A NUL is not blank, so it stays inside an unquoted item.
bool blank(char ch) { return ch != '\0' && static_cast<unsigned char>(ch) <= ' '; }
}  // namespace

void StringList::set_comma_text(const std::string& text) {
  lines.clear();
  size_t i = 0;
  const size_t n = text.size();
  auto skip_blanks = [&] {
    while (i < n && blank(text[i])) ++i;
  };
  skip_blanks();
  while (i < n) {
    std::string item;
    // A quote left open takes the rest of the text. Text right after a closing quote starts a new
    // item: "a"b gives a and b.
    if (text[i] == '"') {
      for (++i; i < n; ++i) {
        if (text[i] != '"') {
          item += text[i];
        } else if (i + 1 < n && text[i + 1] == '"') {
          item += '"';
          ++i;
        } else {
          ++i;
          break;
        }
      }
    } else {
      const size_t start = i;
      while (i < n && !blank(text[i]) && text[i] != ',') ++i;
      item = text.substr(start, i - start);
    }
    lines.push_back(std::move(item));
    skip_blanks();
    if (i < n && text[i] == ',') {
      // A comma followed only by blanks adds no empty item, since i + 1 is then short of n.
      if (i + 1 == n) lines.emplace_back();  // a trailing comma ends with an empty item
      ++i;
      skip_blanks();
    }
  }
}

int StringList::index_of_name(const std::string& name) const {
  std::string wanted = lower(name);
  for (size_t i = 0; i < lines.size(); ++i) {
    size_t eq = lines[i].find('=');
    // Only the text before the first '=' is the name; a line without '=' never matches.
    if (eq != std::string::npos && lower(lines[i].substr(0, eq)) == wanted) return static_cast<int>(i);
  }
  return -1;
}

std::string StringList::value(const std::string& name) const {
  int i = index_of_name(name);
  // The value is everything after the first '=', so "a=b=c" gives "b=c".
  return i < 0 ? std::string() : lines[static_cast<size_t>(i)].substr(lines[static_cast<size_t>(i)].find('=') + 1);
}

int StringList::index_of(const std::string& line) const {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == line) return static_cast<int>(i);
  return -1;
}

std::string lower(const std::string& utf8) {
  if (!fits_cp1251(utf8)) {  // foreign text: fold ASCII letters only
    std::string out = utf8;
    for (char& ch : out)
      if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
    return out;
  }
  // Through Windows-1251, where the case pairs are simple byte offsets.
  std::string bytes = utf8_to_cp1251(utf8);
  for (char& ch : bytes) {
    auto b = static_cast<unsigned char>(ch);
    // In Windows-1251, 0xC0 to 0xDF are the capital Cyrillic letters, and adding 32 gives their
    // small forms. 0xA8 and 0xB8 are the capital and small Yo.
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDF))
      ch = static_cast<char>(b + 32);
    else if (b == 0xA8)
      ch = static_cast<char>(0xB8);
  }
  return cp1251_to_utf8(bytes);
}

}  // namespace platform
