/*
 * Checks the platform text helpers: conversion between UTF-8 and the Windows-1251 code page, the
 * UTF-8 well-formedness check, line splitting, the strict string-to-number and string-to-bool
 * parsers, and the length-capped quote their error messages use. Each test calls the functions
 * directly with fixed inputs. Only the locale test changes global state: it compiles a Russian
 * locale into a temporary folder, switches LC_NUMERIC to it and restores the earlier setting at
 * its end. The last test links the parsers to quote by checking the exact error text for an
 * oversized value.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/error.h"
#include "tests/support/game_fixture.h"

namespace {

using platform::cp1251_to_utf8;
using platform::utf8_to_cp1251;

// Byte values taken from Python's cp1251 codec.
TEST(Cp1251, KnownCharactersHaveTheCodecsBytes) {
  // Each case pairs a UTF-8 text with the code page bytes it must give, and the loop checks both
  // directions, so for these characters the mapping has to work both ways.
  struct Case {
    const char* utf8;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {"Ёё", "\xA8\xB8"}, {"№", "\xB9"}, {"«»", "\xAB\xBB"},
      {"А", "\xC0"},      {"я", "\xFF"}, {"Привет", "\xCF\xF0\xE8\xE2\xE5\xF2"},
      {"€", "\x88"},      {"—", "\x97"}, {"plain ASCII 123", "plain ASCII 123"},
  };
  for (const auto& c : cases) {
    // The text itself is streamed as the failure message, so a failing case names its characters.
    EXPECT_EQ(utf8_to_cp1251(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(cp1251_to_utf8(c.bytes), c.utf8) << c.utf8;
  }
}

TEST(Cp1251, EveryCyrillicLetterRoundTrips) {
  // 33 capital and 33 small letters, Ё and ё among them, plus three symbols; the expected size of
  // 69 bytes rests on that count.
  const std::string letters = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя№«»";
  const std::string bytes = utf8_to_cp1251(letters);
  EXPECT_EQ(bytes.size(), 66u + 3u);  // one byte per character
  // A question mark here would mean some letter had no code page byte, since unmappable characters
  // become '?'.
  EXPECT_EQ(bytes.find('?'), std::string::npos);
  EXPECT_EQ(cp1251_to_utf8(bytes), letters);
  // fits_cp1251 must agree with the conversion: nothing in this text is replaced.
  EXPECT_TRUE(platform::fits_cp1251(letters));
}

TEST(Cp1251, EveryByteAbove0x7FRoundTrips) {
  std::string bytes;
  // All 128 high bytes in order; each must come back unchanged after the trip to UTF-8 and back,
  // whatever character it becomes on the way.
  for (int b = 0x80; b <= 0xFF; ++b) bytes += static_cast<char>(b);
  EXPECT_EQ(utf8_to_cp1251(cp1251_to_utf8(bytes)), bytes);
}

TEST(Cp1251, CharacterOutsideTheCodePageBecomesQuestionMark) {
  // Substitution is per character, not per byte: the multi-byte character becomes a single '?' and
  // the ASCII around it is kept.
  EXPECT_EQ(utf8_to_cp1251("a中b"), "a?b");
  EXPECT_EQ(utf8_to_cp1251("Ω"), "?");
  // The same character that converts to '?' makes fits_cp1251 report false.
  EXPECT_FALSE(platform::fits_cp1251("Ω"));
}

// A list saved by an editor is read as UTF-8 only when it is well-formed;
// Cyrillic in Windows-1251 never is.
TEST(Utf8, OnlyWellFormedTextIsUtf8) {
  // The name goes to SCOPED_TRACE, because most of these byte strings do not print readably.
  struct Row {
    const char* name;
    std::string bytes;
    bool valid;
  };
  for (const Row& row : {
           Row{"ASCII", "one.wav, two.wav", true},
           Row{"Cyrillic", "Танго.wav", true},
           Row{"four bytes, up to U+10FFFF", "\xF0\x9F\x8E\xB5 \xF4\x8F\xBF\xBF", true},
           Row{"Cyrillic in Windows-1251", "\xD2\xE0\xED\xE3\xEE.wav", false},
           Row{"«Вальс» in Windows-1251", "\xC2\xE0\xEB\xFC\xF1.wav", false},
           Row{"«Мы» in Windows-1251", "\xCC\xFB.mp3", false},
           Row{"a continuation byte alone", "a\x80", false},
           Row{"a character cut at the end", "\xD0", false},
           Row{"an overlong slash", "\xC0\xAF", false},
           Row{"an overlong slash in three bytes", "\xE0\x80\xAF", false},
           Row{"a surrogate", "\xED\xA0\x80", false},
           Row{"past U+10FFFF", "\xF4\x90\x80\x80", false},
       }) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(platform::valid_utf8(row.bytes), row.valid);
  }
}

// Copies each line that split_lines passes to the callback into an owned string, because the
// callback receives views into the text.
std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> out;
  platform::split_lines(text, [&](std::string_view line) { out.emplace_back(line); });
  return out;
}

TEST(SplitLines, BreaksAtCrLfAndCrLfWithoutAddingAFinalEmptyLine) {
  using Lines = std::vector<std::string>;
  // CR, LF and CR LF each end one line, and CR LF counts as a single break, not two.
  EXPECT_EQ(lines_of("a\rb\nc\r\nd"), (Lines{"a", "b", "c", "d"}));
  // A break at the very end closes the last line and opens no empty one.
  EXPECT_EQ(lines_of("a\r\n"), (Lines{"a"}));
  // Two breaks in a row give one empty line between them; the trailing LF again adds nothing.
  EXPECT_EQ(lines_of("a\n\nb\n"), (Lines{"a", "", "b"}));
  EXPECT_EQ(lines_of("a\n\r\nb"), (Lines{"a", "", "b"}));  // LF then CRLF: two breaks
  // Empty text yields no lines at all, not one empty line.
  EXPECT_EQ(lines_of(""), Lines{});
}

TEST(StrToInt, AcceptsTheWholeSigned32BitRange) {
  EXPECT_EQ(platform::str_to_int("0"), 0);
  // Both ends of the 32-bit range are accepted exactly.
  EXPECT_EQ(platform::str_to_int("-2147483648"), INT32_MIN);
  EXPECT_EQ(platform::str_to_int("2147483647"), INT32_MAX);
  EXPECT_EQ(platform::str_to_int("-17"), -17);
  // Leading zeros are allowed: "007" reads as 7.
  EXPECT_EQ(platform::str_to_int("007"), 7);
}

TEST(StrToInt, RejectsAnythingButASignAndDigits) {
  // Values one past either limit, a twenty-digit number, empty text, blanks on either side, a
  // fraction, letters, a lone sign, and the hex and exponent forms must all throw platform::Error.
  for (const char* text :
       {"2147483648", "-2147483649", "99999999999999999999", "", " 1", "1 ", "1.5", "abc", "+", "-", "0x10", "1e3"}) {
    // The text is printed in quotes so that the empty case and the blank cases can be told apart
    // in a failure.
    EXPECT_THROW(platform::str_to_int(text), platform::Error) << '"' << text << '"';
  }
}

TEST(StrToFloatTrunc, TruncatesTowardZero) {
  struct Case {
    const char* text;
    int64_t value;
  };
  // The fraction is dropped toward zero, so -12.9 gives -12 and -0.5 gives 0. A decimal comma
  // works like the point, and exponents are read, so "1e3" gives 1000.
  for (const auto& c : std::vector<Case>{
           {"12.9", 12}, {"-12.9", -12}, {"3,7", 3}, {"1e3", 1000}, {"0.99", 0}, {"-0.5", 0}, {"42", 42}}) {
    EXPECT_EQ(platform::str_to_float_trunc(c.text), c.value) << c.text;
  }
}

TEST(StrToFloatTrunc, RejectsText) {
  // Letters, empty text, two points and an exponent with no digits before it all throw.
  for (const char* text : {"abc", "", "1.2.3", "e5"}) {
    EXPECT_THROW(platform::str_to_float_trunc(text), platform::Error) << '"' << text << '"';
  }
}

TEST(StrToBool, ReadsNumbersAndTheWordsInAnyCase) {
  struct Case {
    const char* text;
    bool value;
  };
  // Any number other than zero reads as true, including negatives and fractions such as 0.5; the
  // words true and false match in any letter case.
  for (const auto& c : std::vector<Case>{{"0", false},
                                         {"1", true},
                                         {"2", true},
                                         {"-1", true},
                                         {"0.5", true},
                                         {"true", true},
                                         {"TRUE", true},
                                         {"False", false}}) {
    EXPECT_EQ(platform::str_to_bool(c.text), c.value) << c.text;
  }
}

// The toolkit sets the C library's locale from the desktop's, and a Russian
// desktop writes a decimal comma; the data files and fields read the same.
TEST(StrToFloatTrunc, ReadsThePointAndTheCommaUnderARussianLocale) {
  // The locale is built in a temporary folder and found through LOCPATH, so the machine needs
  // localedef but no installed ru_RU locale.
  fixture::TempDir locales;
  const std::string compile = "localedef -i ru_RU -f UTF-8 '" + locales.path() + "/ru_RU.UTF-8'";
  ASSERT_EQ(std::system(compile.c_str()), 0) << compile;
  setenv("LOCPATH", locales.path().c_str(), 1);
  // The current name is copied into a string because the pointer setlocale returns may be
  // overwritten by its next call.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  ASSERT_NE(std::setlocale(LC_NUMERIC, "ru_RU.UTF-8"), nullptr);
  // Confirms that the locale really uses a comma; otherwise the cases below would prove nothing.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");

  struct Case {
    const char* text;
    int64_t value;
  };
  // Under a comma locale both separators still parse, along with exponents and a leading plus:
  // "-2,5E1" is -25 and "+0.99" truncates to 0.
  for (const auto& c : std::vector<Case>{{"12.9", 12}, {"3,7", 3}, {"1.5e3", 1500}, {"-2,5E1", -25}, {"+0.99", 0}}) {
    EXPECT_EQ(platform::str_to_float_trunc(c.text), c.value) << c.text;
  }
  EXPECT_TRUE(platform::str_to_bool("0.5"));
  EXPECT_TRUE(platform::str_to_bool("0,5"));
  // "0.0" is zero and therefore false, even though it is written with a point under this locale.
  EXPECT_FALSE(platform::str_to_bool("0.0"));

  // Puts the locale and the environment back so that later tests parse under the original
  // settings.
  std::setlocale(LC_NUMERIC, before.c_str());
  unsetenv("LOCPATH");
}

TEST(StrToBool, RejectsOtherWords) {
  for (const char* text : {"yes", "", "on", "truth"}) {
    EXPECT_THROW(platform::str_to_bool(text), platform::Error) << '"' << text << '"';
  }
}

std::string times(const std::string& text, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out += text;
  return out;
}

// A hundred characters are quoted whole; from the 101st on the quote stops
// after the hundredth and says so. Characters, not bytes: Cyrillic takes two,
// the euro sign three and a musical note four.
TEST(Quote, CutsAfterAHundredCharactersNeverInsideOne) {
  struct Case {
    std::string value;
    std::string quoted;
  };
  const std::string a100 = times("a", 100);
  // Ж takes two bytes, so zh100 is 200 bytes long but only 100 characters.
  const std::string zh100 = times("Ж", 100);
  // The cases with 99 'a's followed by two multi-byte characters show where the cut falls: the
  // hundredth character is kept whole, then the ellipsis follows, whether that character takes
  // three bytes or four.
  for (const Case& c : std::vector<Case>{
           {"", "\"\""},
           {"abc", "\"abc\""},
           {a100, "\"" + a100 + "\""},
           {a100 + "b", "\"" + a100 + "…\""},
           {zh100, "\"" + zh100 + "\""},
           {zh100 + "Ж", "\"" + zh100 + "…\""},
           {times("a", 99) + "€€", "\"" + times("a", 99) + "€…\""},
           {times("a", 99) + "𝄞𝄞", "\"" + times("a", 99) + "𝄞…\""},
           {times("Ж", 5000000), "\"" + zh100 + "…\""},
       }) {
    // Only the first 300 bytes go into a failure message, which keeps the five-million-character
    // case readable.
    EXPECT_EQ(platform::quote(c.value), c.quoted) << c.value.substr(0, 300);
  }
}

TEST(Quote, ConversionErrorsQuoteAHugeValueShort) {
  const std::string huge = "1" + times("Ж", 1000000);
  // The '1' and 99 Ж make up the hundred characters the quote keeps from the million-character
  // value.
  const std::string cut = "\"1" + times("Ж", 99) + "…\"";
  struct Case {
    std::function<void()> convert;
    std::string message;
  };
  for (const Case& c : std::vector<Case>{
           {[&] { platform::str_to_int(huge); }, cut + " не является целым числом"},
           {[&] { platform::str_to_float_trunc(huge); }, cut + " не является числом"},
           {[&] { platform::str_to_bool(huge); }, cut + " не является логическим значением"},
       }) {
    // Each conversion must throw; reaching ADD_FAILURE means it returned a value instead.
    try {
      c.convert();
      ADD_FAILURE() << "converted";
    } catch (const platform::Error& e) {
      // The message is the shortened quote followed by a fixed phrase that differs for each
      // parser.
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
