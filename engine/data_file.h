#pragma once

#include <string>
#include <unordered_map>

// A scrambled data file of the program folder (config.pc, skill.pc) made
// readable: unscrambled into a private plain copy in the system folder and
// one section of that copy read into a map. The copy stays until remove(), so
// that a load stopped by a bad key leaves it behind.
class DataFile {
 public:
  // Raises Error when the file cannot be read or the copy cannot be written.
  DataFile(const std::string& scrambled_path, const std::string& copy_path, const std::string& section);

  // The value of a key, its name in any case; "" when the key is missing.
  std::string value(const std::string& key) const;
  void remove() const;

 private:
  std::string copy_path_;
  std::unordered_map<std::string, std::string> values_;  // by lower-case name
};
