/*
 * XORs each character with a cycling key character, and checks whether a line stays one stored
 * line after scrambling.
 */
#include "engine/scramble.h"

#include "platform/error.h"

std::string xor_scramble(std::string_view text, std::string_view key) {
  if (key.empty()) throw platform::Error("Пустой ключ шифрования");
  std::string out(text);
  // Character i (from 1) takes key character (i mod n) + 1.
  for (size_t i = 1; i <= out.size(); ++i) out[i - 1] = static_cast<char>(out[i - 1] ^ key[i % key.size()]);
  return out;
}

std::string scramble_problem(std::string_view line, std::string_view key) {
  std::string scrambled = xor_scramble(line, key);
  for (size_t i = 0; i < scrambled.size(); ++i) {
    char c = scrambled[i];
    // The check runs on the scrambled text, but the message names the original byte, with its
    // column counted from 1.
    if (c == '\n' || c == '\r' || c == '\0')
      return "byte " + std::to_string(static_cast<unsigned char>(line[i])) + " at column " + std::to_string(i + 1) +
             " would become a line break or a zero";
  }
  return {};
}
