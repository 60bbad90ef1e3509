#pragma once

#include <string>
#include <string_view>

// Line scrambling of the data files. The routine is its own inverse.
std::string xor_scramble(std::string_view text, std::string_view key);

// The one-character key of config.pc and skill.pc (a Windows-1251 byte).
inline constexpr char kDataKey[] = "\x9B";

// Why a Windows-1251 line cannot be stored with the key: it holds the key
// itself or a character that the key turns into a line break. Empty when fine.
std::string scramble_problem(std::string_view line, std::string_view key);
