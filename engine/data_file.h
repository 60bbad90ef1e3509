#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/files.h"

// A scrambled data file of the program folder (config.pc, skill.pc) made
// readable: unscrambled in memory and one section of it read into a map. A
// private plain copy goes into the system folder as well and stays until
// remove(), so that a load stopped by a bad key leaves it behind; the values
// never come back from it.
class DataFile {
 public:
  // A hundred times the game's own config.pc (under 3 KB), and small enough
  // that the costliest file of this size, a mass of short keys, is read in a
  // fraction of a second and some tens of megabytes.
  static constexpr int64_t kMaxBytes = int64_t{256} << 10;

  // Raises Error when the file cannot be read or is larger than kMaxBytes;
  // a file refused leaves no copy. No copy is written when copy_path is
  // empty. A copy that cannot be written stops nothing: copy_error() says why.
  DataFile(const std::string& scrambled_path, const std::string& copy_path, const std::string& section);

  // Empty when the copy was written or none was asked for.
  const std::string& copy_error() const { return copy_error_; }

  // The value of a key, its name in any case; "" when the key is missing.
  std::string value(const std::string& key) const;
  // The value converted by the platform's rules. A value that does not
  // convert raises the conversion's error, followed by a line naming this
  // file and the key.
  int32_t int_value(const std::string& key) const;
  bool bool_value(const std::string& key) const;
  // The copy, while it is still the one this load made.
  void remove() const;

 private:
  template <class Conversion>
  auto converted(const std::string& key, Conversion conversion) const;

  std::string scrambled_path_;
  std::string copy_path_;
  std::string copy_error_;
  bool copied_ = false;
  platform::FileVersion copy_;
  std::unordered_map<std::string, std::string> values_;  // by lower-case name
};
