#pragma once

#include <string>

#include "platform/strings.h"

namespace platform {

// INI reading by the platform's rules: section and key names ignore letter
// case, blanks around names and values are dropped, a value in matching
// quotes loses them, the first of two equal keys wins, lines starting with ';'
// and lines without '=' are skipped. The file is Windows-1251.
class IniFile {
 public:
  explicit IniFile(std::string path) : path_(std::move(path)) {}

  // Every key of the section as name=value, in file order, first key wins.
  // A missing file or section gives an empty list.
  StringList read_section_values(const std::string& section) const;
  std::string read_string(const std::string& section, const std::string& key, const std::string& fallback) const;

 private:
  std::string path_;
};

// The same reading of INI text held in memory.
StringList ini_section_values(const std::string& bytes, const std::string& section);

}  // namespace platform
