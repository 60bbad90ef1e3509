#include "engine/data_file.h"

#include "engine/scramble.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/services.h"
#include "platform/strings.h"
#include "platform/text.h"

DataFile::DataFile(const std::string& scrambled_path, const std::string& copy_path, const std::string& section)
    : scrambled_path_(scrambled_path), copy_path_(copy_path) {
  platform::StringList scratch;
  scratch.load_from_file(scrambled_path, platform::Encoding::Raw, kMaxBytes);
  for (auto& line : scratch.lines) line = xor_scramble(line, kDataKey);
  const std::string plain = scratch.text();
  scratch.clear();
  if (!copy_path_.empty()) {
    try {
      copy_ = platform::create_private_file(copy_path_, plain, platform::services().between_copy_steps);
      copied_ = true;
    } catch (const platform::Error& e) {
      copy_error_ = e.what();
    }
  }
  // Read from the text in memory: a copy that could not be written, or that
  // another game started at once replaces or removes, changes no value. One
  // pass over the section (the first of a name wins); each key is then found
  // at once.
  for (const std::string& line : platform::ini_section_values(plain, section).lines) {
    const size_t eq = line.find('=');
    values_.emplace(platform::lower(line.substr(0, eq)), line.substr(eq + 1));
  }
}

std::string DataFile::value(const std::string& key) const {
  const auto found = values_.find(platform::lower(key));
  return found == values_.end() ? std::string() : found->second;
}

template <class Conversion>
auto DataFile::converted(const std::string& key, Conversion conversion) const {
  try {
    return conversion(value(key));
  } catch (const platform::Error& e) {
    // Both data files give the same conversion text; the second line says where.
    throw platform::Error(std::string(e.what()) + ".\nФайл " + platform::quote(scrambled_path_) + ", ключ " + key);
  }
}

int32_t DataFile::int_value(const std::string& key) const {
  return converted(key, [](const std::string& text) { return platform::str_to_int(text); });
}

bool DataFile::bool_value(const std::string& key) const {
  return converted(key, [](const std::string& text) { return platform::str_to_bool(text); });
}

void DataFile::remove() const {
  if (copied_) platform::delete_own_file(copy_path_, copy_);
}
