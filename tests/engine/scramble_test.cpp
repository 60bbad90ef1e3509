/*
 * Checks the two scramble routines. xor_scramble combines each byte with a key character, starting
 * at the key's second character and wrapping around, so applying it twice gives the input back.
 * scramble_problem reports the first byte whose scrambled form would be a zero byte or a line
 * break, which would break a stored line. The last test runs every line of the shipped config.ini
 * through that check.
 */
#include "engine/scramble.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "platform/strings.h"
#include "platform/text.h"

namespace {

TEST(XorScramble, CyrillicLineComesBackWithTheGamesKey) {
  const std::string plain = platform::utf8_to_cp1251("Status=Новичок");
  // The line is converted to CP1251 first, so each Cyrillic letter is a single byte and the size
  // check below compares byte for byte.
  const std::string stored = xor_scramble(plain, kDataKey);
  ASSERT_EQ(stored.size(), plain.size());
  // One-character key: every character uses it.
  for (size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(stored[i], static_cast<char>(plain[i] ^ kDataKey[0])) << i;
  // XOR with the same key undoes itself, so scrambling the stored bytes again must give the plain
  // line.
  EXPECT_EQ(xor_scramble(stored, kDataKey), plain);
}

TEST(XorScramble, EmptyLineStaysEmpty) { EXPECT_EQ(xor_scramble("", kDataKey), ""); }

TEST(XorScramble, LongerKeyStartsAtItsSecondCharacter) {
  // Zero bytes show which key character each position takes: 2, 3, 1, 2.
  EXPECT_EQ(xor_scramble(std::string(4, '\0'), "\x01\x02\x04"), "\x02\x04\x01\x02");
}

TEST(ScrambleProblem, FlagsTheCharactersThatWouldBreakAStoredLine) {
  const char key = kDataKey[0];
  // Scrambling these three bytes gives a zero byte (the key itself), a carriage return and a line
  // feed. Each one is placed third in the line, so the report must name column 3, counted from 1.
  for (char bad : {key, static_cast<char>(key ^ '\r'), static_cast<char>(key ^ '\n')}) {
    const std::string line = std::string("ab") + bad;
    EXPECT_NE(scramble_problem(line, kDataKey).find("column 3"), std::string::npos)
        << static_cast<int>(static_cast<unsigned char>(bad));
  }
  EXPECT_EQ(scramble_problem(platform::utf8_to_cp1251("Mark=Студент"), kDataKey), "");
}

TEST(ScrambleProblem, EveryLineOfTheGamesDataCanBeStored) {
  platform::StringList lines;
  // The file is read as raw bytes. Each line must fit CP1251 before it is converted and checked.
  lines.set_text(platform::read_file_bytes(std::string(TARVEN_SOURCE_DIR) + "/assets/config.ini"));
  ASSERT_FALSE(lines.lines.empty());
  for (const auto& line : lines.lines) {
    ASSERT_TRUE(platform::fits_cp1251(line)) << line;
    EXPECT_EQ(scramble_problem(platform::utf8_to_cp1251(line), kDataKey), "") << line;
  }
}

}  // namespace
