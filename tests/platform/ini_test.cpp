/*
 * Tests IniFile and StringList. Test files are written from UTF-8 text as Windows-1251 bytes, then
 * read back by section and key. Names match regardless of letter case, Cyrillic included, and the
 * first of a repeated name wins. StringList is also saved and loaded both as Windows-1251 and as
 * raw bytes.
 */
#include "platform/ini.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/text.h"
#include "tests/support/game_fixture.h"

namespace {

class IniTest : public ::testing::Test {
 protected:
  // Writes the UTF-8 text as the Windows-1251 file the game reads.
  platform::IniFile ini(const std::string& text) {
    // Each call rewrites the same test.ini, so a test works on one file at a time.
    platform::write_file_bytes(path_, platform::utf8_to_cp1251(text));
    return platform::IniFile(path_);
  }

 private:
  fixture::TempDir dir_;
  // Declared after dir_, whose path it uses.
  std::string path_ = dir_.path() + "/test.ini";
};

TEST_F(IniTest, ReadsASectionByThePlatformsRules) {
  const std::string text =
      "Name=before any section\r\n"
      "[Other]\r\n"
      "Name=other section\r\n"
      "  [ game ]  \r\n"
      "; Name=a comment\r\n"
      "  Name  =  Тарвен  \r\n"
      "NAME=second of two\r\n"
      "Quoted=\"в кавычках\"\r\n"
      "Single='одинарные'\r\n"
      "Formula=a=b=c\r\n"
      "line without equals sign\r\n"
      "Empty=\r\n"
      "[Other]\r\n"
      "Late=other section again\r\n";
  // "  [ game ]  " matches "GAME" once spaces and case are ignored. Inside it the first Name wins
  // over NAME, and quotes of either kind are stripped. Values are split at the first '=', and
  // comment lines and lines without '=' are skipped. Keys before any section or under [Other],
  // even its second block, are not taken, which leaves five.
  const platform::StringList values = ini(text).read_section_values("GAME");
  EXPECT_EQ(values.value("name"), "Тарвен");
  EXPECT_EQ(values.value("quoted"), "в кавычках");
  EXPECT_EQ(values.value("Single"), "одинарные");
  EXPECT_EQ(values.value("Formula"), "a=b=c");
  EXPECT_EQ(values.value("Empty"), "");
  EXPECT_EQ(values.value("Missing"), "");
  EXPECT_EQ(values.value("Late"), "");
  EXPECT_EQ(values.count(), 5u);  // Name, Quoted, Single, Formula, Empty
}

TEST_F(IniTest, CyrillicSectionAndKeyNamesIgnoreLetterCase) {
  platform::IniFile file = ini("[Игра]\nДеньги=100\nЁлка=1\n");
  // The third argument is returned when the key is missing.
  EXPECT_EQ(file.read_string("иГРА", "деньги", "нет"), "100");
  EXPECT_EQ(file.read_string("игра", "ёЛКА", "нет"), "1");
  EXPECT_EQ(file.read_string("игра", "Другое", "нет"), "нет");
}

TEST_F(IniTest, MissingFileOrSectionGivesAnEmptyList) {
  // Unlike StringList's load, a missing file gives an empty result instead of raising.
  EXPECT_EQ(platform::IniFile("/nonexistent/file.ini").read_section_values("Game").count(), 0u);
  EXPECT_EQ(ini("[Game]\nA=1\n").read_section_values("Absent").count(), 0u);
}

TEST(StringList, ValueLookupIgnoresCaseAndTheFirstNameWins) {
  platform::StringList list;
  // The second цена is ignored for lookup but still takes a line, so Level is at index 2.
  list.set_text("Цена=1\r\nцена=2\r\nLevel=7\r\nnot a pair\r\n");
  EXPECT_EQ(list.value("ЦЕНА"), "1");
  EXPECT_EQ(list.value("level"), "7");
  EXPECT_EQ(list.value("not a pair"), "");
  EXPECT_EQ(list.index_of_name("LEVEL"), 2);
}

TEST(StringList, Cp1251FileRoundTrip) {
  fixture::TempDir dir;
  const std::string path = dir.path() + "/list.txt";
  platform::StringList list;
  list.lines = {"Имя=Ёжик «№1»", "", "plain"};
  // Every line, the empty one and the last included, ends with CR LF.
  list.save_to_file(path);
  EXPECT_EQ(platform::read_file_bytes(path),
            "\xC8\xEC\xFF=\xA8\xE6\xE8\xEA \xAB\xB9"
            "1\xBB\r\n\r\nplain\r\n");

  platform::StringList loaded;
  loaded.load_from_file(path);
  EXPECT_EQ(loaded.lines, list.lines);
  EXPECT_EQ(loaded.value("ИМЯ"), "Ёжик «№1»");
}

TEST(StringList, RawFileKeepsEveryByte) {
  fixture::TempDir dir;
  const std::string path = dir.path() + "/raw.bin";
  std::string high;
  // All 128 bytes from 0x80 to 0xFF; Raw must write and read them unchanged, along with \x01 and
  // \x7F.
  for (int b = 0x80; b <= 0xFF; ++b) high += static_cast<char>(b);
  platform::StringList list;
  list.lines = {high, "ascii=\x01\x7F"};
  list.save_to_file(path, platform::Encoding::Raw);
  EXPECT_EQ(platform::read_file_bytes(path), high + "\r\nascii=\x01\x7F\r\n");

  platform::StringList loaded;
  loaded.load_from_file(path, platform::Encoding::Raw);
  EXPECT_EQ(loaded.lines, list.lines);
}

TEST(StringList, LoadingAMissingFileRaises) {
  platform::StringList list;
  EXPECT_THROW(list.load_from_file("/nonexistent/list.txt"), platform::Error);
}

}  // namespace
