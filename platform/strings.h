#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"

namespace platform {

enum class Encoding { Cp1251, Raw, Utf8OrCp1251 };

// A list of text lines, with name=value lookup and whole-file load and save.
// Cp1251 files are converted to and from UTF-8; Raw keeps the bytes as they are.
// Utf8OrCp1251 reads a file that is valid UTF-8 as it is, without a byte-order
// mark at its start, and any other as Cp1251: a list a player may have saved
// from an editor of either kind.
class StringList {
 public:
  std::vector<std::string> lines;

  // A file of more than max_bytes is refused unread (read_file_bytes).
  void load_from_file(const std::string& path, Encoding encoding = Encoding::Cp1251, int64_t max_bytes = kAnySize);
  void save_to_file(const std::string& path, Encoding encoding = Encoding::Cp1251) const;

  // The lines joined, each followed by CR LF, as the framework gives a list's text.
  std::string text() const;
  void set_text(const std::string& text);
  // The framework's comma text: items split at commas and at white space
  // (line breaks too); an item in double quotes keeps its spaces and commas,
  // and "" inside it stands for one quote.
  void set_comma_text(const std::string& text);

  // name=value lookup: names compare without letter case; the first match wins;
  // a missing name gives "".
  std::string value(const std::string& name) const;
  int index_of_name(const std::string& name) const;
  int index_of(const std::string& line) const;  // exact, with case
  size_t count() const { return lines.size(); }
  void add(std::string line) { lines.push_back(std::move(line)); }
  void clear() { lines.clear(); }
};

// Letter-case folding of Latin and Cyrillic letters in UTF-8 text.
std::string lower(const std::string& utf8);

}  // namespace platform
