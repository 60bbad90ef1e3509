/*
 * Reads one section of Windows-1251 INI text as name=value pairs. read_section_values loads the
 * file and passes its bytes to ini_section_values, which converts them to UTF-8, tracks line by
 * line whether the latest header names the wanted section in any letter case, and keeps each key's
 * first occurrence. read_string looks one key up in that list.
 */
#include "platform/ini.h"

#include <unordered_set>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"

namespace platform {
namespace {

std::string_view trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

std::string_view unquote(std::string_view v) {
  // Both ends must be the same quote: "'a" or "a' stay as they are.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    return v.substr(1, v.size() - 2);
  return v;
}

}  // namespace

StringList IniFile::read_section_values(const std::string& section) const {
  std::string bytes;
  try {
    bytes = read_file_bytes(path_);
  } catch (const Error&) {
    // A missing or unreadable file reads as an empty section, so read_string gives its fallback.
    return {};
  }
  return ini_section_values(bytes, section);
}

StringList ini_section_values(const std::string& bytes, const std::string& section) {
  StringList result;
  const std::string wanted = lower(section);
  bool inside = false;
  std::unordered_set<std::string> seen;  // folded names, for "the first key wins"
  split_lines(cp1251_to_utf8(bytes), [&](std::string_view raw) {
    std::string_view line = trim(raw);
    if (line.empty() || line.front() == ';') return;
    if (line.front() == '[') {
      size_t close = line.find(']');
      // A header without ']' leaves every section, and blanks inside the brackets are ignored: "[
      // Main ]" matches "main".
      inside = close != std::string_view::npos && lower(std::string(trim(line.substr(1, close - 1)))) == wanted;
      return;
    }
    if (!inside) return;
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return;
    std::string key(trim(line.substr(0, eq)));
    // Keys are compared folded, so "Name" after "name" is dropped.
    if (key.empty() || !seen.insert(lower(key)).second) return;
    result.add(key + "=" + std::string(unquote(trim(line.substr(eq + 1)))));
  });
  return result;
}

std::string IniFile::read_string(const std::string& section, const std::string& key,
                                 const std::string& fallback) const {
  StringList values = read_section_values(section);
  return values.index_of_name(key) >= 0 ? values.value(key) : fallback;
}

}  // namespace platform
