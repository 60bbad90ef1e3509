// The night club's entrance and the disco: the fee, the track list, the light
// show and the mood by the seconds spent.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "city/club.h"
#include "city/dance.h"
#include "city/trav.h"
#include "engine/class.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/testing.h"
#include "screen/play.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/planted_pipe.h"

namespace {

using platform::testing::click;

// A music player that plays what the test lets it and ends a track when told.
class RecordingMusic : public platform::MusicPlayer {
 public:
  void open(const std::string& path) override {
    opened.push_back(path);
    open_ = !unplayable.count(path.substr(path.rfind('/') + 1));
    playing_ = false;
  }
  void play() override { playing_ = open_; }
  void stop() override {
    ++stops;
    playing_ = false;
  }
  bool playing() const override { return playing_; }
  void finish() { playing_ = false; }

  std::vector<std::string> opened;
  std::set<std::string> unplayable;  // file names that do not open
  int stops = 0;

 private:
  bool open_ = false;
  bool playing_ = false;
};

class DiscoTest : public shell::ShellTest {
 protected:
  ~DiscoTest() override { platform::services().music = nullptr; }

  // On the main screen with this mood, then at the night club's door.
  void at_the_door(const std::string& mood = "50") {
    platform::services().music = &music;
    enter_main_screen();
    menu->funny->set_caption(mood);
    menu->hide();
    setka->show();
  }
  // Pays and enters; the disco starts its visit.
  void enter() { click(*setka->go); }
  void write_track_list(const std::string& bytes) {
    platform::write_file_bytes(tarv->music_dir + "clublist.txt", bytes);
  }
  std::string played() const { return music.opened.empty() ? "" : music.opened.back().substr(tarv->music_dir.size()); }

  // The visit is over: back on the map, every timer of the disco off, no lamp lit.
  void expect_visit_over() {
    EXPECT_FALSE(inclub->visible());
    EXPECT_TRUE(travel->visible());
    EXPECT_FALSE(inclub->t_on_end.enabled());
    EXPECT_FALSE(inclub->fun_timer.enabled());
    for (const platform::Timer& frame : inclub->s) EXPECT_FALSE(frame.enabled());
    for (const platform::Image* lamp : inclub->f) EXPECT_FALSE(lamp->visible()) << lamp->name();
    EXPECT_EQ(inclub->elapsed, 0);
    EXPECT_EQ(inclub->gain, 0);
  }
  void expect_gain(int gain) { expect_info("Ваше настроение повысилось на " + std::to_string(gain) + "%!"); }
  // A start that failed: the disco stays open with nothing running, however
  // long one waits, and its cross leads back with no mood gained.
  void expect_failed_start_left_by_the_cross() {
    EXPECT_TRUE(inclub->visible());
    EXPECT_TRUE(inclub->close->visible());
    EXPECT_FALSE(inclub->t_on_end.enabled());
    EXPECT_FALSE(inclub->fun_timer.enabled());
    EXPECT_FALSE(inclub->s[0].enabled());
    clock.advance(60000);
    EXPECT_TRUE(inclub->visible());
    EXPECT_EQ(menu->funny->caption(), "50");
    expect_gain(0);
    click(*inclub->close);
    EXPECT_EQ(menu->funny->caption(), "50");
    EXPECT_EQ(sound.played.back(), "close.wav");
    expect_visit_over();
  }
  // The game's own player in place of the recording one, on SDL's dummy driver.
  static void use_the_games_player() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    platform::services().music = nullptr;
  }

  RecordingMusic music;
};

struct FeeRow {
  const char* name;
  uint32_t money;
  bool enters;
  uint32_t left;
};

class FeeTest : public DiscoTest, public ::testing::WithParamInterface<FeeRow> {};

TEST_P(FeeTest, TheEntryNeedsMoreThanTheFeeAndLeavesTheRest) {
  const FeeRow& row = GetParam();
  config.set("Money", std::to_string(row.money));
  at_the_door();
  const size_t sounds_before = sound.played.size();
  auto sounds_of_the_entry = [&] {
    return std::vector<std::string>(sound.played.begin() + static_cast<long>(sounds_before), sound.played.end());
  };
  if (!row.enters) {
    expect_info("У Вас недостаточно денег для входа в клуб!", [&] {
      EXPECT_EQ(sounds_of_the_entry(), std::vector<std::string>{"mes.wav"}) << "the entry plays no click";
    });
  }
  enter();
  if (row.enters) {
    EXPECT_TRUE(sounds_of_the_entry().empty()) << "the entry plays no click";
  }
  EXPECT_EQ(menu->money->caption(), std::to_string(row.left));
  EXPECT_EQ(tarv->Money, row.left);
  EXPECT_EQ(inclub->visible(), row.enters);
  EXPECT_EQ(setka->visible(), !row.enters);
  EXPECT_TRUE(errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Fee, FeeTest,
                         ::testing::Values(FeeRow{"Exactly350IsRefused", 350, false, 350},
                                           FeeRow{"At351OneRoubleIsLeft", 351, true, 1},
                                           FeeRow{"AFullPurse", 5000, true, 4650}),
                         [](const ::testing::TestParamInfo<FeeRow>& info) { return std::string(info.param.name); });

struct ListRow {
  const char* name;
  std::string bytes;  // the file as it lies on disk
  uint32_t roll;
  std::string track;
};

class TrackListTest : public DiscoTest, public ::testing::WithParamInterface<ListRow> {};

TEST_P(TrackListTest, TheRandomTrackIsTakenFromTheListByCommaText) {
  at_the_door();
  write_track_list(GetParam().bytes);
  script_roll(GetParam().roll);
  enter();
  EXPECT_TRUE(errors.empty()) << errors.front();
  EXPECT_EQ(played(), GetParam().track);
  EXPECT_FALSE(inclub->close->visible());
  EXPECT_TRUE(inclub->t_on_end.enabled());
  clock.advance(2000);
  expect_gain(10);
  click(*inclub->exit);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, TrackListTest,
    ::testing::Values(
        ListRow{"BlankLinesAreNoTracks", "\r\n\r\none.wav\r\n\r\n\r\ntwo.wav\r\n\r\n", 3, "two.wav"},
        ListRow{"CommasSplitALine", "one.wav,two.wav, three.wav\r\n", 2, "three.wav"},
        ListRow{"QuotesKeepASpace", "\"night drive.wav\",x.wav", 0, "night drive.wav"},
        ListRow{"ASpaceSplitsWithoutQuotes", "night drive.wav", 1, "drive.wav"},
        ListRow{"Windows1251Names", "one.wav\r\n\xD2\xE0\xED\xE3\xEE.wav\r\n", 1, "Танго.wav"},
        ListRow{"CyrillicOnlyNames", "\xD2\xE0\xED\xE3\xEE,\xC2\xE0\xEB\xFC\xF1,one.wav", 4, "Вальс"},
        ListRow{"EmptyAndBlankNamesAreNoTracks", ",, \" \",one.wav,\"\",\"\t\",two.wav,", 1, "two.wav"},
        // The same names as an editor saves them, in UTF-8 or Windows-1251.
        ListRow{"Utf8List", "Танго.wav,\"Ночной вальс.wav\"\n", 1, "Ночной вальс.wav"},
        ListRow{"Utf8ListWithAByteOrderMark", "\xEF\xBB\xBFТанго.wav,\"Ночной вальс.wav\"\n", 0, "Танго.wav"},
        ListRow{"Windows1251List", "\xD2\xE0\xED\xE3\xEE.wav,\"\xCD\xEE\xF7\xED\xEE\xE9 \xE2\xE0\xEB\xFC\xF1.wav\"\r\n",
                1, "Ночной вальс.wav"},
        // Names whose Windows-1251 bytes fail as UTF-8 only by what follows a lead byte.
        ListRow{"Windows1251Waltz", "\xC2\xE0\xEB\xFC\xF1.wav\r\n", 0, "Вальс.wav"},
        ListRow{"Windows1251We", "\xCC\xFB.mp3\r\n", 0, "Мы.mp3"}),
    [](const ::testing::TestParamInfo<ListRow>& info) { return std::string(info.param.name); });

TEST_F(DiscoTest, AMissingOrEmptyListOrATrackThatDoesNotPlayLeavesTheCrossAsTheWayBack) {
  struct Row {
    const char* name;
    bool list_exists;
    std::string bytes;
  };
  at_the_door();
  for (const Row& row :
       {Row{"missing", false, ""}, Row{"blank", true, " \r\n\r\n"}, Row{"unplayable", true, "bad.wav"}}) {
    SCOPED_TRACE(row.name);
    setka->show();
    music.unplayable = {"bad.wav"};
    if (row.list_exists)
      write_track_list(row.bytes);
    else
      std::filesystem::remove(tarv->music_dir + "clublist.txt");
    errors.clear();
    enter();
    EXPECT_EQ(errors.size(), 1u) << "the start's error is reported";
    expect_failed_start_left_by_the_cross();
  }
}

// A list of nothing but empty and blank names is an empty list, not a track
// named by the music folder itself.
TEST_F(DiscoTest, AListOfEmptyAndBlankNamesOnlyIsAnEmptyList) {
  at_the_door();
  for (const std::string bytes : {",,,", " , ,\t", ",\r\n,\r\n", "\"\",\" \",\"\t \""}) {
    SCOPED_TRACE(bytes);
    setka->show();
    write_track_list(bytes);
    errors.clear();
    enter();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors.front().starts_with("Список композиций пуст: ")) << errors.front();
    EXPECT_TRUE(music.opened.empty());
    expect_failed_start_left_by_the_cross();
  }
}

TEST_F(DiscoTest, TheExitAfterAFailedStartGivesItsMoodOnceHoweverOftenItIsClicked) {
  at_the_door();
  music.unplayable = {"bad.wav"};
  write_track_list("bad.wav");
  enter();
  ASSERT_EQ(errors.size(), 1u);
  expect_gain(10);
  for (int i = 0; i < 3; ++i) click(*inclub->exit);
  EXPECT_EQ(menu->funny->caption(), "60");
  EXPECT_EQ(tarv->Fun, 60u);
  expect_visit_over();
}

TEST_F(DiscoTest, AFailedStartAfterAGoodVisitStillShowsTheCross) {
  at_the_door();
  enter();
  EXPECT_FALSE(inclub->close->visible());
  expect_gain(10);
  click(*inclub->exit);
  music.unplayable = {"bad.wav"};
  write_track_list("bad.wav");
  setka->show();
  enter();
  EXPECT_TRUE(inclub->close->visible());
}

// The game's own player with a name in the list that leads to no regular file. Each of these would leave the mixer
// waiting or reading without end were it handed the path; the unchecked ones fail here quickly instead (the pipe gets a
// writer, the devices give nothing), so a missing check shows as a failure, never as a hang.
TEST_F(DiscoTest, ATrackThatIsNotARegularFileIsOneErrorOfTheStartAndTheCrossLeadsBack) {
  at_the_door();
  use_the_games_player();
  std::string up_to_root;
  for (auto n = std::count(tarv->music_dir.begin(), tarv->music_dir.end(), '/'); n > 0; --n) up_to_root += "../";
  struct Row {
    const char* name;
    std::string track;
    std::function<void(const std::string& path)> plant;
  };
  std::optional<fixture::PlantedPipe> pipe;
  for (const Row& row : {
           Row{"pipe", "pipe.wav", [&](const std::string& path) { pipe.emplace(path); }},
           Row{"link to a device", "null.wav",
               [](const std::string& path) { std::filesystem::create_symlink("/dev/null", path); }},
           Row{"\"../\" to a device", up_to_root + "dev/null", nullptr},
           Row{"folder", "folder.wav", [](const std::string& path) { std::filesystem::create_directory(path); }},
       }) {
    SCOPED_TRACE(row.name);
    if (row.plant) row.plant(tarv->music_dir + row.track);
    write_track_list(row.track);
    setka->show();
    errors.clear();
    enter();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Не удается открыть файл \"" + tarv->music_dir + row.track + "\". Это не обычный файл.");
    expect_failed_start_left_by_the_cross();
  }
  ASSERT_TRUE(pipe);
  EXPECT_TRUE(pipe->untouched()) << "the pipe was opened";
}

// Files far bigger than any real list or track are refused unread (the list
// over 256 KB, a track over 64 MB); junk up to the track's cap is read and
// refused by the mixer quickly. Each is one error of the start.
TEST_F(DiscoTest, AListOrTrackOverItsCapIsOneErrorOfTheStart) {
  at_the_door();
  use_the_games_player();
  struct Row {
    const char* name;
    std::string track;  // empty: the list itself is over its cap
    int64_t size;
    std::string box;  // "%s": the path of the file
  };
  for (const Row& row : {
           Row{"list over the cap", "", (int64_t{256} << 10) + 1,
               "Не удается открыть файл \"%s\". Файл больше 256 КБ."},
           Row{"track over the cap", "big.wav", (int64_t{64} << 20) + 1,
               "Не удается открыть файл \"%s\". Файл больше 64 МБ."},
           Row{"huge track", "huge.wav", int64_t{64} << 30, "Не удается открыть файл \"%s\". Файл больше 64 МБ."},
           Row{"zeros at the track's cap", "zeros.wav", int64_t{64} << 20, "Не удалось воспроизвести \"%s\""},
       }) {
    SCOPED_TRACE(row.name);
    const std::string path = tarv->music_dir + (row.track.empty() ? "clublist.txt" : row.track);
    if (!row.track.empty()) write_track_list(row.track);
    fixture::sparse_file(path, row.size);
    setka->show();
    errors.clear();
    const std::clock_t start = std::clock();
    enter();
    EXPECT_LT(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC, 5.0);
    std::string box = row.box;
    box.replace(box.find("%s"), 2, path);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], box);
    expect_failed_start_left_by_the_cross();
    std::filesystem::remove(path);
  }
}

// A WAV track whose format says it has no channels: the mixer's music reader
// would divide by them. In a child, so that a crash fails the test.
TEST_F(DiscoTest, ATrackWithNoChannelsIsOneErrorOfTheStart) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  at_the_door();
  use_the_games_player();
  auto le = [](uint32_t value, int size) {
    std::string out;
    for (int i = 0; i < size; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
  };
  const std::string samples(2000, '\x40');
  const std::string format = le(1, 2) + le(0, 2) + le(11025, 4) + le(22050, 4) + le(2, 2) + le(16, 2);
  const std::string chunks = "fmt " + le(16, 4) + format + "data" + le(2000, 4) + samples;
  const std::string path = tarv->music_dir + "silent.wav";
  platform::write_file_bytes(path, "RIFF" + le(static_cast<uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks);
  write_track_list("silent.wav");
  EXPECT_EXIT(
      {
        enter();
        EXPECT_EQ(errors, std::vector<std::string>{"Не удалось воспроизвести \"" + path + "\""});
        expect_failed_start_left_by_the_cross();
        fixture::end_child(HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}

// A track name that fills the list up to its cap: its box quotes the first
// hundred characters of the path, and the start stays cheap.
TEST_F(DiscoTest, AHugeTrackNameMakesAShortBox) {
  at_the_door();
  use_the_games_player();
  const std::string name = std::string((256 << 10) - 4, 't') + ".wav";
  write_track_list(name);
  const std::clock_t start = std::clock();
  enter();
  const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  ASSERT_EQ(errors.size(), 1u);
  const std::string path = tarv->music_dir + name;
  const std::string quoted = "Не удается открыть файл \"" + path.substr(0, 100) + "…\". ";
  EXPECT_EQ(errors[0].substr(0, quoted.size()), quoted);
  EXPECT_LT(errors[0].size(), 300u);
  EXPECT_TRUE(inclub->close->visible());
  EXPECT_FALSE(inclub->t_on_end.enabled());
  EXPECT_LT(seconds, 5.0);
  struct rusage usage {};
  ASSERT_EQ(::getrusage(RUSAGE_SELF, &usage), 0);
  EXPECT_LT(usage.ru_maxrss, 1024 * 1024) << "kilobytes at the peak, with room for the sanitizers";
}

// The costliest lists at the cap, every comma a name until the empty ones
// are dropped, are read in a child held to 150 MB more than it has, within
// two seconds of its own time; a list of 32 MB of commas took two gigabytes.
TEST(TrackListDeathTest, TheCostliestListsAtTheCapAreReadWithinMemoryAndTime) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Row {
    const char* name;
    std::string item;
    size_t names;
  };
  constexpr size_t kCap = size_t{256} << 10;
  for (const Row& row : {Row{"commas", ",", 0}, Row{"one letter each", "a,", kCap / 2}}) {
    SCOPED_TRACE(row.name);
    fixture::TempDir dir;
    const std::string path = dir.path() + "/clublist.txt";
    std::string list;
    while (list.size() < kCap) list += row.item;
    platform::write_file_bytes(path, list);
    auto read_in_a_child = [&] {
      fixture::limit_address_space(int64_t{150} << 20);
      const std::clock_t start = std::clock();
      size_t names = 0;
      try {
        names = Tinclub::read_track_list(path).size();
      } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
      }
      const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
      std::fprintf(stderr, "%zu names in %.2f s\n", names, seconds);
      fixture::end_child(names == row.names && seconds < 2.0 ? 0 : 1);
    };
    EXPECT_EXIT(read_in_a_child(), ::testing::ExitedWithCode(0), "");
  }
}

struct BandRow {
  const char* name;
  int seconds;
  bool to_the_end;  // else leaving early
  int gain;         // -1: the flat's mood cap
};

class GainBandTest : public DiscoTest, public ::testing::WithParamInterface<BandRow> {};

// The track ends, or the player leaves, after so many whole seconds in the disco.
TEST_P(GainBandTest, TheGainFollowsTheSecondsSpent) {
  const BandRow& row = GetParam();
  config.set("MaxFun", "60");
  at_the_door("50");
  enter();
  ASSERT_TRUE(errors.empty());
  clock.advance(row.seconds * 1000);
  const int gain = row.gain < 0 ? static_cast<int>(tarv->MaxFun) : row.gain;
  expect_gain(gain);
  if (row.to_the_end) {
    music.finish();
    clock.advance(1000);
  } else {
    click(*inclub->exit);
    EXPECT_FALSE(music.playing());
  }
  EXPECT_EQ(menu->funny->caption(), std::to_string(50 + gain));
  EXPECT_EQ(tarv->Fun, static_cast<uint32_t>(50 + gain));
  expect_visit_over();
}

INSTANTIATE_TEST_SUITE_P(Bands, GainBandTest,
                         ::testing::Values(BandRow{"End0", 0, true, 10}, BandRow{"End5", 5, true, 10},
                                           BandRow{"End6", 6, true, 20}, BandRow{"End10", 10, true, 20},
                                           BandRow{"End11", 11, true, 40}, BandRow{"End15", 15, true, 40},
                                           BandRow{"End16", 16, true, 60}, BandRow{"End20", 20, true, 60},
                                           BandRow{"End21", 21, true, 80}, BandRow{"End30", 30, true, 80},
                                           BandRow{"End31", 31, true, 100}, BandRow{"End90", 90, true, 100},
                                           BandRow{"Early3", 3, false, 10}, BandRow{"Early6", 6, false, 20},
                                           BandRow{"Early12", 12, false, 40}, BandRow{"Early20", 20, false, 60},
                                           BandRow{"Early30", 30, false, 80}, BandRow{"Early31", 31, false, -1},
                                           BandRow{"Early33", 33, false, -1}),
                         [](const ::testing::TestParamInfo<BandRow>& info) { return std::string(info.param.name); });

class CappedMoodTest : public DiscoTest, public ::testing::WithParamInterface<bool> {};

// The main screen capped the mood caption; the field still holds the old mood.
TEST_P(CappedMoodTest, TheGainIsAddedToTheMoodOnTheMainScreen) {
  at_the_door("30");
  tarv->Fun = 500;
  enter();
  clock.advance(3000);
  expect_gain(10);
  if (GetParam()) {
    music.finish();
    clock.advance(1000);
  } else {
    click(*inclub->exit);
  }
  EXPECT_EQ(menu->funny->caption(), "40");
  EXPECT_EQ(tarv->Fun, 40u);
}

INSTANTIATE_TEST_SUITE_P(Ends, CappedMoodTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "TrackEnd" : "LeavingEarly");
                         });

TEST_F(DiscoTest, EveryVisitCountsFromZeroWithANewTrack) {
  at_the_door();
  script_roll(0);
  enter();
  const std::string first = played();
  clock.advance(12000);
  expect_gain(40);
  click(*inclub->exit);
  setka->show();
  script_roll(1);
  enter();
  EXPECT_NE(played(), first);
  clock.advance(3000);
  expect_gain(10);
  click(*inclub->exit);
  EXPECT_EQ(menu->funny->caption(), "100");
}

TEST_F(DiscoTest, TheLightsRunTenFramesOfHalfASecondFromHalfASecondAfterEntry) {
  const std::vector<std::set<int>> frames = {
      {1, 5, 9},  {2, 6, 10}, {3, 7, 11}, {4, 8},  {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
      {4, 7, 10}, {3, 6, 9},  {2, 5, 8},  {1, 11}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}};
  at_the_door();
  enter();
  auto lit = [] {
    std::set<int> on;
    for (size_t i = 0; i < inclub->f.size(); ++i)
      if (inclub->f[i]->visible()) on.insert(static_cast<int>(i) + 1);
    return on;
  };
  clock.advance(499);
  EXPECT_TRUE(lit().empty());
  for (size_t step = 0; step < 2 * frames.size(); ++step) {
    clock.advance(step == 0 ? 1 : 500);
    EXPECT_EQ(lit(), frames[step % frames.size()]) << "frame " << step;
  }
  expect_gain(20);
  click(*inclub->exit);
  EXPECT_TRUE(lit().empty());
}

// The game's own tracks: every one plays, and their lengths reach every band
// of the end-of-track gain.
TEST_F(DiscoTest, TheGamesTracksReachEveryBandByTheirLength) {
  start_game();
  std::set<int> gains;
  for (const std::string& name : Tinclub::read_track_list(tarv->music_dir + "clublist.txt")) {
    const std::string wav = platform::read_file_bytes(tarv->music_dir + name);
    ASSERT_GT(wav.size(), 44u) << name;
    auto word = [&](size_t at) {
      return static_cast<uint32_t>(static_cast<unsigned char>(wav[at]) | static_cast<unsigned char>(wav[at + 1]) << 8 |
                                   static_cast<unsigned char>(wav[at + 2]) << 16 |
                                   static_cast<unsigned char>(wav[at + 3]) << 24);
    };
    ASSERT_EQ(wav.substr(0, 4), "RIFF") << name;
    const uint32_t bytes_per_second = word(28);
    const uint32_t data = word(40);
    // Whole seconds, as the counter has them when the end is noticed.
    inclub->elapsed = static_cast<int32_t>(data / bytes_per_second);
    gains.insert(inclub->gain_for(true));
    inclub->elapsed = 0;
  }
  EXPECT_EQ(gains, (std::set<int>{10, 20, 40, 60, 80, 100}));
}

// What a player keeps in the build's music folder beside the game's tracks
// stays out of a test's program folder, and stays as it was.
TEST(GameData, APlayersMusicInTheBuildIsNeitherCopiedNorChanged) {
  namespace fs = std::filesystem;
  fixture::TempDir build, program, elsewhere;
  const fs::path data = fs::path(build.path()) / "data";
  fs::create_directories(data / "images");
  fs::create_directories(data / "music" / "Альбом");
  platform::write_file_bytes((data / ".art-files").string(), "images/a.jpg\n");
  platform::write_file_bytes((data / ".sound-files").string(), "music/game.wav\n");
  platform::write_file_bytes((data / "images" / "a.jpg").string(), "picture");
  platform::write_file_bytes((data / "music" / "game.wav").string(), "track");
  // The player's: a track, a folder of tracks, a link to a folder elsewhere,
  // a link to a disk no longer mounted, and their own list naming them.
  platform::write_file_bytes((data / "music" / "Моя.mp3").string(), "mine");
  platform::write_file_bytes((data / "music" / "Альбом" / "1.flac").string(), "mine too");
  platform::write_file_bytes(elsewhere.path() + "/2.ogg", "linked");
  fs::create_directory_symlink(elsewhere.path(), data / "music" / "linked");
  fs::create_symlink("/media/gone/3.wav", data / "music" / "gone.wav");
  const std::string list = "game.wav\r\n\xCC\xEE\xFF.mp3\r\n\"linked/2.ogg\"\r\ngone.wav\r\n";
  platform::write_file_bytes((data / "music" / "clublist.txt").string(), list);

  auto contents = [](const fs::path& root) {
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const std::string name = fs::relative(entry.path(), root).string();
      if (entry.is_symlink())
        found[name] = "-> " + fs::read_symlink(entry.path()).string();
      else if (entry.is_directory())
        found[name] = "folder";
      else
        found[name] = platform::read_file_bytes(entry.path().string());
    }
    return found;
  };
  const auto before = contents(data);
  ASSERT_NO_THROW(fixture::copy_game_data(build.path(), program.path()));

  EXPECT_EQ(contents(fs::path(program.path()) / "data"),
            (std::map<std::string, std::string>{{"images", "folder"},
                                                {"images/a.jpg", "picture"},
                                                {"music", "folder"},
                                                {"music/game.wav", "track"},
                                                {"music/clublist.txt", "game.wav\r\n"}}));
  EXPECT_EQ(contents(data), before);
}

}  // namespace
