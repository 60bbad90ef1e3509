#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/windows.h"
#include "career/devskills.h"
#include "engine/class.h"
#include "engine/data_file.h"
#include "engine/scramble.h"
#include "platform/application.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/text.h"
#include "tests/support/game_fixture.h"

namespace {

const std::vector<std::string> kClosingLines = {"Движок полностью инициализирован!",
                                                "---------------------------------------"};

class LoaderTest : public fixture::GameTest {
 protected:
  LoaderTest() {
    // Skills that no load stopped early could give.
    skill_config.set("win32lev", "3");
    skill_config.set("basa", "2");
  }
  // The whole start-up with no config.pc beside the program.
  void start_without_data_file() {
    write_program_folder();
    std::filesystem::remove(program_path("config.pc"));
    create_game_windows();
  }
  // start_without_data_file builds the windows behind the fixture's back.
  void TearDown() override { platform::app().destroy_forms(); }

  bool plain_copy_left() const { return platform::file_exists(system_dir() + "/config.pc"); }
  // What the game holds that differs from its data files: money, mood and
  // health of config.pc, two skills of skill.pc. Empty when it started from them.
  std::string differences_from_the_files() const {
    std::string out;
    auto compare = [&](const char* key, int64_t held, const fixture::ConfigMap& file) {
      if (std::to_string(held) != file.get(key)) out += std::string(key) + " " + std::to_string(held) + "; ";
    };
    compare("Money", tarv->Money, config);
    compare("Fun", tarv->Fun, config);
    compare("Health", tarv->Health, config);
    compare("win32lev", devSkill->level[0], skill_config);
    compare("basa", devSkill->ex[11], skill_config);
    return out;
  }
  // The names in the system folder, in order.
  std::vector<std::string> system_files() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(system_dir()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Writes the program folder, lets `change` alter it, then builds the windows.
  void start_after(const std::function<void()>& change) {
    write_program_folder();
    change();
    create_game_windows();
  }
  // The loader's lines in the log in memory: after the seven header lines,
  // up to the first timed event (device management's first refresh).
  std::vector<std::string> lines_after_header() const {
    const auto& lines = tarv->log_lines.lines;
    if (lines.size() < 7) return lines;
    auto end = std::find_if(lines.begin() + 7, lines.end(),
                            [](const std::string& line) { return line.find("  -  ") != std::string::npos; });
    return std::vector<std::string>(lines.begin() + 7, end);
  }
};

std::string flag(bool on) { return on ? "1" : "0"; }

// The whole mode, special bits too; lstat, so that a link is seen as a link.
mode_t mode_of(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

// A sample from every group of fields, written the way the data file writes them.
std::vector<std::pair<std::string, std::string>> sample_of(const Ttarv& t) {
  return {
      {"Bmax1", std::to_string(t.Bmax1)},
      {"Money", std::to_string(t.Money)},
      {"Home", std::to_string(t.Home)},
      {"Fun", std::to_string(t.Fun)},
      {"MaxFun", std::to_string(t.MaxFun)},
      {"Health", std::to_string(t.Health)},
      {"Mark", t.Mark},
      {"Status", t.Status},
      {"Mday", std::to_string(t.Mday)},
      {"Car", flag(t.Car)},
      {"CanCarPrice", std::to_string(t.CanCarPrice)},
      {"Mboard", t.Mboard},
      {"Mb1i", t.Mb1i},
      {"Pr1i", t.Pr1i},
      {"G9", t.G9},
      {"Mb1ic", std::to_string(t.Mb1ic)},
      {"Os1c", std::to_string(t.Os1c)},
      {"HouseXN", flag(t.HouseXN)},
      {"UmAddMax", std::to_string(t.UmAddMax)},
      {"Student", flag(t.Student)},
      {"Studing", flag(t.Studing)},
  };
}

TEST_F(LoaderTest, GamesOwnDataLoadsIntoEveryGroupOfFields) {
  ASSERT_GT(static_cast<unsigned char>(config.get("Status")[0]), 0x7F) << "the sample needs a Cyrillic text";
  start_game();
  EXPECT_TRUE(errors.empty()) << errors.front();
  for (const auto& [key, value] : sample_of(*tarv)) EXPECT_EQ(value, config.get(key)) << key;
  // The names are emptied during the load, not read from the file.
  EXPECT_EQ(tarv->player_nick, "");
  EXPECT_EQ(tarv->player_surname, "");
  EXPECT_EQ(tarv->player_name, "");
  EXPECT_EQ(lines_after_header(), kClosingLines);
}

TEST_F(LoaderTest, FoldersPointIntoTheProgramAndSystemFolders) {
  start_game();
  EXPECT_TRUE(tarv->buttons_dir.starts_with(program_path(""))) << tarv->buttons_dir;
  EXPECT_TRUE(tarv->buttons_dir.ends_with("data/buttons/")) << tarv->buttons_dir;
  EXPECT_TRUE(std::filesystem::is_directory(tarv->buttons_dir));
  EXPECT_TRUE(std::filesystem::is_directory(tarv->images_dir));
  EXPECT_TRUE(std::filesystem::is_directory(tarv->sounds_dir));
  EXPECT_EQ(tarv->system_dir, system_dir());
  EXPECT_EQ(tarv->log_path, system_dir() + "/TarvenLog.log");
}

TEST_F(LoaderTest, PlainCopyIsDeletedAfterASuccessfulLoad) {
  start_game();
  EXPECT_FALSE(plain_copy_left());
}

struct FailureCase {
  const char* name;
  std::function<void(fixture::ConfigMap&)> change;  // empty: no data file at all
  size_t error_boxes;
  bool closing_lines;
  bool copy_left;
  std::function<void(const Ttarv&, const fixture::ConfigMap&)> check;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class LoaderFailureTest : public LoaderTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LoaderFailureTest, StopsAtTheFailingKeyAndKeepsWhatWasLoaded) {
  const FailureCase& c = GetParam();
  if (c.change) {
    c.change(config);
    start_game();
  } else {
    start_without_data_file();
  }
  EXPECT_EQ(platform::app().forms().size(), 58u);
  EXPECT_EQ(errors.size(), c.error_boxes);
  EXPECT_EQ(lines_after_header(), c.closing_lines ? kClosingLines : std::vector<std::string>{});
  EXPECT_EQ(plain_copy_left(), c.copy_left);
  if (c.copy_left) {
    EXPECT_EQ(mode_of(system_dir() + "/config.pc") & 0777, 0600u) << "the copy is the player's alone";
  }
  c.check(*tarv, config);
}

const FailureCase kFailures[] = {
    {"NoDataFile", nullptr, 1, false, false,
     [](const Ttarv& t, const fixture::ConfigMap&) {
       EXPECT_EQ(t.Money, 0u);
       EXPECT_EQ(t.Fun, 0u);
       EXPECT_EQ(t.Health, 0u);
       for (const std::string* name : {&t.Mb1i, &t.Pr1a, &t.Ram1, &t.Vid1g, &t.Mon3, &t.Os1, &t.G9})
         EXPECT_EQ(*name, "");
       EXPECT_EQ(t.log_path, t.system_dir + "/TarvenLog.log");  // the log still works
     }},
    {"StudingMissing", [](fixture::ConfigMap& m) { m.remove("Studing"); }, 1, true, true,
     [](const Ttarv& t, const fixture::ConfigMap& m) {
       for (const auto& [key, value] : sample_of(t))
         if (key != "Studing") {
           EXPECT_EQ(value, m.get(key)) << key;
         }
       EXPECT_FALSE(t.Studing);
     }},
    {"MoneyNotANumber",
     [](fixture::ConfigMap& m) {
       int n = 1;
       for (const char* key :
            {"Cppbar", "Pasbar", "Phpbar", "Umbar", "Cpplev", "Paslev", "Phplev", "Umlev", "Bmax1", "Bmax2"})
         m.set(key, std::to_string(n++));
       m.set("Money", "abc");
     },
     1, false, true,
     [](const Ttarv& t, const fixture::ConfigMap&) {
       const std::vector<int64_t> before = {t.Cppbar, t.Pasbar, t.Phpbar, t.Umbar, t.Cpplev,
                                            t.Paslev, t.Phplev, t.Umlev,  t.Bmax1, t.Bmax2};
       EXPECT_EQ(before, (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
       EXPECT_EQ(t.Money, 0u);
       EXPECT_EQ(t.Home, 0);
       EXPECT_EQ(t.Fun, 0u);
       EXPECT_EQ(t.Status, "");
       EXPECT_EQ(t.Mb1i, "");
       EXPECT_EQ(t.UmAddMax, 0u);
     }},
    {"NegativeMoney", [](fixture::ConfigMap& m) { m.set("Money", "-1"); }, 0, true, false,
     [](const Ttarv& t, const fixture::ConfigMap&) { EXPECT_EQ(t.Money, 4294967295u); }},
    {"TextKeyMissing", [](fixture::ConfigMap& m) { m.remove("Status"); }, 0, true, false,
     [](const Ttarv& t, const fixture::ConfigMap& m) {
       EXPECT_EQ(t.Status, "");
       EXPECT_EQ(t.Mb1i, m.get("Mb1i"));  // the keys after it still load
     }},
};

INSTANTIATE_TEST_SUITE_P(Loader, LoaderFailureTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

struct Conversion {
  const char* key;
  const char* value;
  bool Ttarv::*field;
  bool fails;
  bool stored;
};

void PrintTo(const Conversion& c, std::ostream* os) { *os << c.key << "=" << c.value; }

class LoaderConversionTest : public LoaderTest, public ::testing::WithParamInterface<Conversion> {};

TEST_P(LoaderConversionTest, FlagKeysAcceptOnlyTheirOwnSpellings) {
  const Conversion& c = GetParam();
  config.set(c.key, c.value);
  start_game();
  EXPECT_EQ(errors.size(), c.fails ? 1u : 0u);
  EXPECT_EQ(tarv->*c.field, c.stored);
}

// CanCar and Studing are numbers meaning a flag; the plain flags also take the words.
const Conversion kConversions[] = {
    {"CanCar", "5", &Ttarv::CanCar, false, true},    {"CanCar", "0", &Ttarv::CanCar, false, false},
    {"CanCar", "true", &Ttarv::CanCar, true, false}, {"Studing", "5", &Ttarv::Studing, false, true},
    {"Studing", "0", &Ttarv::Studing, false, false}, {"Studing", "true", &Ttarv::Studing, true, false},
    {"Car", "TRUE", &Ttarv::Car, false, true},       {"Car", "false", &Ttarv::Car, false, false},
    {"Car", "1", &Ttarv::Car, false, true},          {"Car", "0", &Ttarv::Car, false, false},
    {"Car", "yes", &Ttarv::Car, true, false},
};

INSTANTIATE_TEST_SUITE_P(Loader, LoaderConversionTest, ::testing::ValuesIn(kConversions),
                         [](const auto& info) { return std::string(info.param.key) + "_" + info.param.value; });

TEST_F(LoaderTest, ADataFileOfManyKeysLoadsInLinearTime) {
  // Each key once compared with every earlier one took seconds here; in one
  // pass it takes a small fraction of the bound. Short lines keep the file
  // under its cap.
  std::string plain = config.plain_text();
  for (int i = 0; i < 20000; ++i) plain += "X" + std::to_string(i) + "=1\n";
  const std::clock_t start = std::clock();
  start_after([&] { platform::write_file_bytes(program_path("config.pc"), fixture::scrambled_file(plain)); });
  const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(tarv->Money, static_cast<uint32_t>(std::stol(config.get("Money"))));
  EXPECT_LT(seconds, 3.0);
}

// A value that fills a data file up to its cap, bad from its second
// character. The one box quotes a hundred characters of it, and the load
// stays cheap.
struct HugeValueCase {
  const char* name;
  bool skill_pc;  // else config.pc
  const char* key;
};

void PrintTo(const HugeValueCase& c, std::ostream* os) { *os << c.name; }

class LoaderHugeValueTest : public LoaderTest, public ::testing::WithParamInterface<HugeValueCase> {};

TEST_P(LoaderHugeValueTest, TheBoxQuotesAHundredCharactersOfIt) {
  const HugeValueCase& c = GetParam();
  std::string value = "1";
  for (int i = 0; i < 250'000; ++i) value += "Ж";  // one byte in the file, two in UTF-8
  (c.skill_pc ? skill_config : config).set(c.key, value);
  write_program_folder();
  value.clear();
  value.shrink_to_fit();
  const std::clock_t start = std::clock();
  create_game_windows();
  const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;

  std::string quoted = "1";
  for (int i = 0; i < 99; ++i) quoted += "Ж";
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "\"" + quoted + "…\" не является целым числом.\nФайл \"" +
                           program_path(c.skill_pc ? "skill.pc" : "config.pc") + "\", ключ " + c.key + ".");
  EXPECT_LT(seconds, 5.0);
  struct rusage usage {};
  ASSERT_EQ(::getrusage(RUSAGE_SELF, &usage), 0);
  EXPECT_LT(usage.ru_maxrss, 1024 * 1024) << "kilobytes at the peak, with room for the sanitizers";
}

const HugeValueCase kHugeValues[] = {
    {"ConfigPc", false, "Money"},
    {"SkillPc", true, "win32c"},
};

INSTANTIATE_TEST_SUITE_P(Loader, LoaderHugeValueTest, ::testing::ValuesIn(kHugeValues),
                         [](const auto& info) { return std::string(info.param.name); });

// A data file emptied or cut short: each box says which file and which key,
// after the conversion's own text.
struct BadKeyCase {
  const char* name;
  std::function<std::string(const std::string& plain)> config_pc;  // the plain text as written; null: as it is
  std::function<std::string(const std::string& plain)> skill_pc;
  std::vector<std::string> boxes;  // "%s": the program folder
};

void PrintTo(const BadKeyCase& c, std::ostream* os) { *os << c.name; }

class LoaderBadKeyTest : public LoaderTest, public ::testing::WithParamInterface<BadKeyCase> {};

std::string nothing(const std::string&) { return ""; }
// Cut off right after the '=' of the key's line.
std::function<std::string(const std::string&)> cut_after(const std::string& key) {
  return [key](const std::string& plain) {
    const size_t at = plain.find("\n" + key + "=");
    EXPECT_NE(at, std::string::npos) << key;
    return plain.substr(0, at + key.size() + 2);
  };
}

TEST_P(LoaderBadKeyTest, TheBoxNamesTheFileAndTheKey) {
  const BadKeyCase& c = GetParam();
  start_after([&] {
    if (c.config_pc)
      platform::write_file_bytes(program_path("config.pc"), fixture::scrambled_file(c.config_pc(config.plain_text())));
    if (c.skill_pc)
      platform::write_file_bytes(program_path("skill.pc"),
                                 fixture::scrambled_file(c.skill_pc(skill_config.plain_text())));
  });
  std::vector<std::string> wanted;
  for (std::string box : c.boxes) wanted.push_back(box.replace(box.find("%s"), 2, program_path("")));
  EXPECT_EQ(errors, wanted);
}

const BadKeyCase kBadKeys[] = {
    {"EmptyConfigPc", nothing, nullptr, {"\"\" не является целым числом.\nФайл \"%sconfig.pc\", ключ Cppbar."}},
    {"ConfigPcCutAfterMoney",
     cut_after("Money"),
     nullptr,
     {"\"\" не является целым числом.\nФайл \"%sconfig.pc\", ключ Money."}},
    {"ConfigPcCutAfterCar",
     cut_after("Car"),
     nullptr,
     {"\"\" не является логическим значением.\nФайл \"%sconfig.pc\", ключ Car."}},
    {"EmptySkillPc", nullptr, nothing, {"\"\" не является целым числом.\nФайл \"%sskill.pc\", ключ win32c."}},
    {"SkillPcCutAfterFilec",
     nullptr,
     cut_after("filec"),
     {"\"\" не является целым числом.\nФайл \"%sskill.pc\", ключ filec."}},
    {"BothEmpty",
     nothing,
     nothing,
     {"\"\" не является целым числом.\nФайл \"%sconfig.pc\", ключ Cppbar.",
      "\"\" не является целым числом.\nФайл \"%sskill.pc\", ключ win32c."}},
};

INSTANTIATE_TEST_SUITE_P(Loader, LoaderBadKeyTest, ::testing::ValuesIn(kBadKeys),
                         [](const auto& info) { return std::string(info.param.name); });

// A data file far bigger than any real one is refused before it is read, as
// an unreadable one is: one box naming it, and no plain copy. One of 256 KB
// is still read (here zeros: no section, so the first key is missing).
struct SizeCapCase {
  const char* name;
  const char* file;
  int64_t size;
  const char* box;  // "%s": the file's path
};

void PrintTo(const SizeCapCase& c, std::ostream* os) { *os << c.name; }

class LoaderSizeCapTest : public LoaderTest, public ::testing::WithParamInterface<SizeCapCase> {};

TEST_P(LoaderSizeCapTest, AFileOverTheCapIsOneBoxAndLeavesNoCopy) {
  const SizeCapCase& c = GetParam();
  const std::string path = program_path(c.file);
  start_after([&] { fixture::sparse_file(path, c.size); });
  std::string box = c.box;
  box.replace(box.find("%s"), 2, path);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], box);
  const bool config_pc = std::string(c.file) == "config.pc";
  EXPECT_EQ(tarv->Money, config_pc ? 0u : static_cast<uint32_t>(std::stol(config.get("Money"))));
  EXPECT_EQ(lines_after_header(), config_pc ? std::vector<std::string>{} : kClosingLines);
  const bool read = c.size <= int64_t{256} << 10;
  EXPECT_EQ(platform::file_exists(system_dir() + "/" + c.file), read) << "a plain copy only of a file read";
}

const SizeCapCase kSizeCaps[] = {
    {"ConfigPcOverTheCap", "config.pc", (int64_t{256} << 10) + 1,
     "Не удается открыть файл \"%s\". Файл больше 256 КБ."},
    {"SkillPcOverTheCap", "skill.pc", (int64_t{256} << 10) + 1, "Не удается открыть файл \"%s\". Файл больше 256 КБ."},
    {"HugeConfigPc", "config.pc", int64_t{64} << 30, "Не удается открыть файл \"%s\". Файл больше 256 КБ."},
    {"ConfigPcAtTheCap", "config.pc", int64_t{256} << 10, "\"\" не является целым числом.\nФайл \"%s\", ключ Cppbar."},
    {"SkillPcAtTheCap", "skill.pc", int64_t{256} << 10, "\"\" не является целым числом.\nФайл \"%s\", ключ win32c."},
};

INSTANTIATE_TEST_SUITE_P(Loader, LoaderSizeCapTest, ::testing::ValuesIn(kSizeCaps),
                         [](const auto& info) { return std::string(info.param.name); });

// The costliest data file of a size: as many keys as fit, each short and a
// name of its own, then "_end=7"; line breaks make up the size exactly.
std::string short_keys_file(const std::string& section, size_t size) {
  const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789";
  auto line = [](const std::string& plain) { return xor_scramble(plain, kDataKey) + "\n"; };
  std::string out = line("[" + section + "]");
  const std::string end = line("_end=7");
  for (size_t i = 0;; ++i) {
    std::string key;
    for (size_t n = i + 1; n > 0; n = (n - 1) / letters.size())
      key.insert(key.begin(), letters[(n - 1) % letters.size()]);
    const std::string next = line(key + "=");
    if (out.size() + next.size() + end.size() > size) break;
    out += next;
  }
  out += end;
  out.resize(size, '\n');
  return out;
}

struct CostlyCase {
  const char* file;
  const char* section;
};

void PrintTo(const CostlyCase& c, std::ostream* os) { *os << c.file; }

class DataFileDeathTest : public ::testing::TestWithParam<CostlyCase> {};

// Read whole in a child held to 150 MB more than it has, within two seconds
// of its own time; one of 16 MB took seconds and hundreds of megabytes.
TEST_P(DataFileDeathTest, TheCostliestFileAtTheCapIsReadWithinMemoryAndTime) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const CostlyCase& c = GetParam();
  fixture::TempDir dir;
  const std::string path = dir.path() + "/" + c.file;
  platform::write_file_bytes(path, short_keys_file(c.section, size_t{256} << 10));
  auto read_in_a_child = [&] {
    fixture::limit_address_space(int64_t{150} << 20);
    const std::clock_t start = std::clock();
    std::string end;
    try {
      const DataFile data(path, dir.path() + "/copy", c.section);
      end = data.value("_end");
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
    }
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    std::fprintf(stderr, "_end=%s in %.2f s\n", end.c_str(), seconds);
    fixture::end_child(end == "7" && seconds < 2.0 ? 0 : 1);
  };
  EXPECT_EXIT(read_in_a_child(), ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Loader, DataFileDeathTest,
                         ::testing::Values(CostlyCase{"config.pc", "Game"}, CostlyCase{"skill.pc", "Skills"}),
                         [](const auto& info) { return std::string(info.param.section); });

// Builds the game while no file may grow past `bytes`: a disk that takes no
// more.
void create_game_windows_with_files_up_to(uint64_t bytes) {
  const fixture::FileSizeLimit limit(bytes);
  create_game_windows();
}

// A disk that takes no more: the box gives the system's reason. The file size
// limit stands in for a full disk; the copy of config.pc is over it, the log
// and everything else under it.
TEST_F(LoaderTest, AFailedWriteOfTheCopySaysWhy) {
  write_program_folder();
  create_game_windows_with_files_up_to(1000);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Ошибка записи в файл \"" + system_dir() + "/config.pc\". Файл слишком велик.");
  EXPECT_EQ(differences_from_the_files(), "");
}

// A full disk: neither plain copy can be written, and the game says so once
// and starts from the values. Nothing is left behind: no copy, no file a copy
// was written into, no empty log. A file size limit of nothing stands in for it.
TEST_F(LoaderTest, OnAFullDiskOneBoxAndTheGameStartsFromTheFiles) {
  write_program_folder();
  {
    const fixture::FileSizeLimit full(0);
    create_game_windows();
    tarv->write_log("x");
  }
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Ошибка записи в файл \"" + system_dir() + "/config.pc\". Файл слишком велик.");
  EXPECT_EQ(differences_from_the_files(), "");
  EXPECT_EQ(system_files(), std::vector<std::string>{});
}

// Two games started at once from one account write their copies into one
// folder. Between each step of this game's copy of a file, another game loads
// the same file whole: both get the file's values with no box, and neither
// leaves a copy behind.
struct InterleaveCase {
  const char* name;
  const char* step;  // of this game's copy
  int nth;           // the copy: config.pc is written first, then skill.pc
  const char* file;
  const char* section;
  const char* key;
};

void PrintTo(const InterleaveCase& c, std::ostream* os) { *os << c.name; }

class LoaderInterleaveTest : public LoaderTest, public ::testing::WithParamInterface<InterleaveCase> {};

TEST_P(LoaderInterleaveTest, BothGamesStartFromTheirValues) {
  const InterleaveCase& c = GetParam();
  const fixture::ConfigMap& file = std::string(c.file) == "config.pc" ? config : skill_config;
  int seen = 0;
  bool other_loaded = false;
  platform::services().between_copy_steps = [&](const std::string& step) {
    if (step != c.step || ++seen != c.nth) return;
    const DataFile other(program_path(c.file), system_dir() + "/" + c.file, c.section);
    EXPECT_EQ(other.copy_error(), "");
    EXPECT_EQ(other.value(c.key), file.get(c.key));
    other.remove();
    other_loaded = true;
  };
  start_game();
  EXPECT_TRUE(other_loaded);
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(differences_from_the_files(), "");
  tarv->write_log("x");
  EXPECT_EQ(system_files(), std::vector<std::string>{"TarvenLog.log"});
}

const InterleaveCase kInterleaves[] = {
    {"ConfigPcMade", "made", 1, "config.pc", "Game", "Money"},
    {"ConfigPcWritten", "written", 1, "config.pc", "Game", "Money"},
    {"ConfigPcInPlace", "in place", 1, "config.pc", "Game", "Money"},
    {"SkillPcMade", "made", 2, "skill.pc", "Skills", "win32lev"},
    {"SkillPcWritten", "written", 2, "skill.pc", "Skills", "win32lev"},
    {"SkillPcInPlace", "in place", 2, "skill.pc", "Skills", "win32lev"},
};

INSTANTIATE_TEST_SUITE_P(Loader, LoaderInterleaveTest, ::testing::ValuesIn(kInterleaves),
                         [](const auto& info) { return std::string(info.param.name); });

// What another user, or an accident, may leave where the game reads and writes.
struct PlantCase {
  const char* name;
  const char* where;  // "program" or "system"
  const char* file;
  std::function<void(const std::string& path, const std::string& victim)> plant;
  bool box;                 // one error box names the file
  bool values;              // the game starts from the data files all the same
  const char* why;          // the end of the box, up to its full stop
  bool needs_root = false;  // to give a file to another user
};

void PrintTo(const PlantCase& c, std::ostream* os) { *os << c.name; }

class LoaderPlantTest : public LoaderTest, public ::testing::WithParamInterface<PlantCase> {
 protected:
  fixture::TempDir outside;
  const std::string victim = outside.path() + "/own.txt";
};

TEST_P(LoaderPlantTest, NeitherReadsNorWritesThroughWhatStandsAtTheName) {
  const PlantCase& c = GetParam();
  if (c.needs_root && ::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  const bool in_system = std::string(c.where) == "system";
  const std::string path = (in_system ? system_dir() + "/" : program_path("")) + c.file;
  const std::string own = "the player's own file\n";
  platform::write_file_bytes(victim, own);
  start_after([&] {
    std::filesystem::remove(path);
    c.plant(path, victim);
  });
  tarv->write_log("x");

  EXPECT_EQ(platform::read_file_bytes(victim), own);
  EXPECT_EQ(platform::app().forms().size(), 58u);
  if (c.box) {
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path), std::string::npos) << "a file error, not a conversion: " << errors[0];
    EXPECT_TRUE(errors[0].ends_with(". " + std::string(c.why) + ".")) << errors[0];
  } else {
    EXPECT_TRUE(errors.empty()) << errors.front();
  }
  if (c.values) {
    EXPECT_EQ(differences_from_the_files(), "");
  } else {
    EXPECT_EQ(tarv->Money, 0u);
  }
  // No copy and no file a copy was written into stays; what was planted and
  // refused does.
  std::vector<std::string> wanted = {"TarvenLog.log"};
  if (in_system && c.box) wanted.push_back(c.file);
  std::sort(wanted.begin(), wanted.end());
  EXPECT_EQ(system_files(), wanted);
}

auto link_to_victim = [](const std::string& path, const std::string& victim) {
  ASSERT_EQ(::symlink(victim.c_str(), path.c_str()), 0);
};
auto pipe_at = [](const std::string& path, const std::string&) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); };
auto folder_at = [](const std::string& path, const std::string&) { ASSERT_EQ(::mkdir(path.c_str(), 0700), 0); };
auto stale_copy_at = [](const std::string& path, const std::string&) {
  platform::write_file_bytes(path, "[Game]\r\nMoney=1\r\n");
};
auto others_file_at = [](const std::string& path, const std::string&) {
  platform::write_file_bytes(path, "[Game]\r\nMoney=1\r\n");
  ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);  // nobody
};

const PlantCase kPlants[] = {
    {"FolderAsTheDataFile", "program", "config.pc", folder_at, true, false, "Это не обычный файл"},
    {"PipeAsTheDataFile", "program", "config.pc", pipe_at, true, false, "Это не обычный файл"},
    {"LinkAtThePlainCopy", "system", "config.pc", link_to_victim, false, true, ""},
    {"PipeAtThePlainCopy", "system", "config.pc", pipe_at, true, true, "Файл уже существует"},
    {"FolderAtThePlainCopy", "system", "skill.pc", folder_at, true, true, "Файл уже существует"},
    {"AnotherUsersFileAtThePlainCopy", "system", "config.pc", others_file_at, true, true, "Файл уже существует", true},
    {"StaleCopyOfOurs", "system", "config.pc", stale_copy_at, false, true, ""},
    {"LinkAtTheLog", "system", "TarvenLog.log", link_to_victim, false, true, ""},
    {"PipeAtTheLog", "system", "TarvenLog.log", pipe_at, false, true, ""},
};

INSTANTIATE_TEST_SUITE_P(Loader, LoaderPlantTest, ::testing::ValuesIn(kPlants),
                         [](const auto& info) { return std::string(info.param.name); });

// A system folder the game must not use: it says so, leaves it as it is and
// starts from the data files all the same.
struct RefusedCase {
  const char* name;
  bool needs_root;                                              // to give a folder to another user
  std::function<std::string(const std::string& outside)> make;  // the path for TARVEN_SYSTEM_DIR
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class LoaderRefusedFolderTest : public LoaderTest, public ::testing::WithParamInterface<RefusedCase> {
 protected:
  fixture::TempDir outside;
};

std::string folder_with_mode(const std::string& path, mode_t mode) {
  EXPECT_EQ(::mkdir(path.c_str(), 0700), 0);
  EXPECT_EQ(::chmod(path.c_str(), mode), 0);
  return path;
}

TEST_P(LoaderRefusedFolderTest, ShowsTheFileErrorWritesNothingThereAndStartsFromTheFiles) {
  const RefusedCase& c = GetParam();
  if (c.needs_root && ::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
  const std::string dir = c.make(outside.path());
  struct stat before {};
  ASSERT_EQ(::stat(dir.c_str(), &before), 0);
  const bool folder = S_ISDIR(before.st_mode);
  const std::string contents = folder ? "" : platform::read_file_bytes(dir);
  setenv("TARVEN_SYSTEM_DIR", dir.c_str(), 1);

  start_after([] {});
  tarv->write_log("x");

  // config.pc's load says so once, skill.pc's meets it in silence; both load.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].find("Не удается использовать папку " + platform::quote(dir) + ". "), 0u) << errors[0];
  EXPECT_EQ(differences_from_the_files(), "");
  struct stat after {};
  ASSERT_EQ(::stat(dir.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode, before.st_mode) << "the mode of what the game did not create stays";
  EXPECT_EQ(after.st_uid, before.st_uid);
  if (folder) {
    EXPECT_TRUE(std::filesystem::is_empty(dir)) << "no copy and no log";
  } else {
    EXPECT_EQ(platform::read_file_bytes(dir), contents);
  }
}

const RefusedCase kRefused[] = {
    {"AnotherUsersFolder", true,
     [](const std::string& outside) {
       const std::string dir = folder_with_mode(outside + "/theirs", 0700);
       EXPECT_EQ(::chown(dir.c_str(), 65534, 65534), 0);  // nobody
       return dir;
     }},
    {"FolderEveryoneWrites", false,
     [](const std::string& outside) { return folder_with_mode(outside + "/open", 0777); }},
    {"SharedStickyFolder", false,
     [](const std::string& outside) { return folder_with_mode(outside + "/shared", 01777); }},
    {"FolderTheGroupWrites", false,
     [](const std::string& outside) { return folder_with_mode(outside + "/group", 0770); }},
    {"LinkToAnOpenFolder", false,
     [](const std::string& outside) {
       folder_with_mode(outside + "/open", 0777);
       EXPECT_EQ(::symlink((outside + "/open").c_str(), (outside + "/link").c_str()), 0);
       return outside + "/link";
     }},
    {"RegularFile", false,
     [](const std::string& outside) {
       const std::string file = outside + "/file";
       platform::write_file_bytes(file, "not a folder\n");
       EXPECT_EQ(::chmod(file.c_str(), 0644), 0);
       return file;
     }},
};

INSTANTIATE_TEST_SUITE_P(Loader, LoaderRefusedFolderTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

// A system folder the game cannot even reach: its box ends in the system's
// reason, in Russian like the rest of it.
struct UnreachableCase {
  const char* name;
  bool stops_root;                                              // permission bits do not stop root
  std::function<std::string(const std::string& outside)> make;  // the path for TARVEN_SYSTEM_DIR
  const char* why;
};

void PrintTo(const UnreachableCase& c, std::ostream* os) { *os << c.name; }

class LoaderUnreachableFolderTest : public LoaderTest, public ::testing::WithParamInterface<UnreachableCase> {
 protected:
  fixture::TempDir outside;
};

TEST_P(LoaderUnreachableFolderTest, ShowsTheSystemsReasonInRussianAndStartsFromTheFiles) {
  const UnreachableCase& c = GetParam();
  if (!c.stops_root && ::geteuid() == 0) GTEST_SKIP() << "permission bits do not stop root";
  const std::string dir = c.make(outside.path());
  setenv("TARVEN_SYSTEM_DIR", dir.c_str(), 1);

  start_after([] {});

  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Не удается использовать папку " + platform::quote(dir) + ". " + c.why + ".");
  EXPECT_EQ(differences_from_the_files(), "");
}

const UnreachableCase kUnreachable[] = {
    // Listed but never entered: the test's own folder can still be removed.
    {"InAFolderClosedToThePlayer", false,
     [](const std::string& outside) { return folder_with_mode(outside + "/closed", 0600) + "/tarven2"; },
     "Отказано в доступе"},
    {"UnderARegularFile", true,
     [](const std::string& outside) {
       platform::write_file_bytes(outside + "/file", "not a folder\n");
       return outside + "/file/tarven2";
     },
     "Это не папка"},
    {"ThroughALinkToItself", true,
     [](const std::string& outside) {
       EXPECT_EQ(::symlink("loop", (outside + "/loop").c_str()), 0);
       return outside + "/loop/tarven2";
     },
     "Слишком много уровней символьных ссылок"},
    {"NameTooLong", true, [](const std::string& outside) { return outside + "/" + std::string(300, 'a'); },
     "Слишком длинное имя файла"},
};

INSTANTIATE_TEST_SUITE_P(Loader, LoaderUnreachableFolderTest, ::testing::ValuesIn(kUnreachable),
                         [](const auto& info) { return std::string(info.param.name); });

// Hands the tree to nobody and becomes nobody: the permission bits stop an
// ordinary user, never root. Root stays the saved id, for the child to take
// back when it removes its folders.
void give_up_root(const std::string& tree) {
  constexpr uid_t kNobody = 65534;
  if (::lchown(tree.c_str(), kNobody, kNobody) != 0) fixture::end_child(2);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(tree))
    if (::lchown(entry.path().c_str(), kNobody, kNobody) != 0) fixture::end_child(2);
  if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
      ::setresuid(kNobody, kNobody, 0) != 0)
    fixture::end_child(2);
}

using LoaderDeathTest = LoaderTest;

// A folder the game may not write is refused at the state's load, and the
// skills' load meets it in silence: one box for the whole run, nothing
// written into it, and the game starts from its files. Run in a child that
// is not root.
TEST_F(LoaderDeathTest, AFolderTheGameMayNotWriteIsOneBoxForTheWholeRunAndTheFilesLoad) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The program and the folder, where that user can reach them: the temporary
  // folder may be closed to other users, /tmp never is.
  fixture::TempDir outside("/tmp");
  const std::string dir = outside.path() + "/read-only";
  ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
  write_program_folder();
  std::filesystem::copy(program_path(""), outside.path() + "/program", std::filesystem::copy_options::recursive);
  platform::services().program_dir = outside.path() + "/program";
  auto start_in_a_child = [&] {
    const bool root = ::geteuid() == 0;
    if (root) give_up_root(outside.path());
    if (::chmod(dir.c_str(), 0500) != 0) fixture::end_child(2);
    setenv("TARVEN_SYSTEM_DIR", dir.c_str(), 1);
    create_game_windows();
    tarv->write_log("x");
    for (const std::string& box : errors) std::fprintf(stderr, "box: %s\n", box.c_str());
    const bool one_box =
        errors.size() == 1 && errors[0].rfind("Не удается использовать папку " + platform::quote(dir) + ". ", 0) == 0;
    const bool nothing_written = std::filesystem::is_empty(dir);
    const std::string differences = differences_from_the_files();
    std::fprintf(stderr, "differences from the files: %s\n", differences.c_str());
    ::chmod(dir.c_str(), 0700);
    if (root && ::setresuid(0, 0, 0) != 0) fixture::end_child(2);
    fixture::end_child(one_box && nothing_written && differences.empty() ? 0 : 1);
  };
  EXPECT_EXIT(start_in_a_child(), ::testing::ExitedWithCode(0), "box: ");
}

}  // namespace
