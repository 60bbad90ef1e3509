/*
 * Disco window opened by the club entrance. Each showing picks a random track from the music
 * folder's club list and plays it. It then starts a poll for the end of the music, a count of time
 * spent, and the first of a chain of frame timers that light the lamps in turn. The visit ends
 * when the music stops by itself, which gives the at-end gain, or through the exit label, which
 * stops the music and gives the early gain. Either way, closeClick reports the gain and returns to
 * the travel screen.
 */
#include "city/dance.h"

#include <algorithm>
#include <limits>

#include "city/trav.h"
#include "engine/class.h"
#include "engine/live.h"
#include "platform/clock.h"
#include "platform/error.h"
#include "platform/services.h"
#include "platform/strings.h"
#include "platform/text.h"
#include "screen/play.h"

Tinclub* inclub = nullptr;

const std::array<Tinclub::GainBand, 6> Tinclub::kGain = {{
    {5, 10, 10},
    {10, 20, 20},
    {15, 40, 40},
    {20, 60, 60},
    {30, 80, 80},
    {std::numeric_limits<int32_t>::max(), kMaxFunGain, 100},
}};

namespace {

// Builds a lamp mask from 1-based lamp numbers: lamps({1, 5, 9}) sets bits 0, 4 and 8, giving 273.
constexpr uint16_t lamps(std::initializer_list<int> numbers) {
  uint16_t mask = 0;
  for (int n : numbers) mask = static_cast<uint16_t>(mask | (1u << (n - 1)));
  return mask;
}
// Every lamp bit set at once, for the frames that light the whole set.
constexpr uint16_t kAllLamps = (1u << Tinclub::kLamps) - 1;

constexpr uint32_t kFrameMs = 500;
constexpr int kLampSize = 56;
// Three rows, left to right; the fourth lamp of the top row hangs a little higher.
constexpr std::array<platform::Bounds, Tinclub::kLamps> kLampPlaces = {{
    {34, 30, kLampSize, kLampSize},
    {142, 30, kLampSize, kLampSize},
    {250, 30, kLampSize, kLampSize},
    {358, 22, kLampSize, kLampSize},
    {88, 92, kLampSize, kLampSize},
    {196, 92, kLampSize, kLampSize},
    {304, 92, kLampSize, kLampSize},
    {34, 154, kLampSize, kLampSize},
    {142, 154, kLampSize, kLampSize},
    {250, 154, kLampSize, kLampSize},
    {358, 154, kLampSize, kLampSize},
}};

platform::Label* add_line(platform::Form& form, const std::string& name, int top, const std::string& text) {
  auto* line = form.add<platform::Label>(name, platform::Bounds{6, top, form.width() - 12, 15}, text);
  line->set_font(platform::Font{"Verdana", 10, false, platform::clWhite});
  ui::make_drag_handle(*line);
  return line;
}

}  // namespace

// The frames light small groups of lamps in turn, with a frame that lights every lamp after each
// run of four.
const std::array<uint16_t, Tinclub::kFrames> Tinclub::kShow = {
    lamps({1, 5, 9}),  lamps({2, 6, 10}), lamps({3, 7, 11}), lamps({4, 8}),  kAllLamps,
    lamps({4, 7, 10}), lamps({3, 6, 9}),  lamps({2, 5, 8}),  lamps({1, 11}), kAllLamps,
};

Tinclub::Tinclub() : ui::Window("inclub", 455, 305) {
  set_double_buffered(false);
  fon = add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  ui::make_drag_handle(*fon);
  top = add_title("Дискотека");
  close = add_cross(ui::Cross::Latin, nullptr);
  // The finish plays the close sound itself, after its report.
  close->on_click = [this] { closeClick(); };

  for (size_t i = 0; i < kLamps; ++i) {
    f[i] = add<platform::Image>("f" + std::to_string(i + 1), kLampPlaces[i]);
    f[i]->set_visible(false);
    ui::make_drag_handle(*f[i]);
  }
  Label1 = add_line(*this, "Label1", 226, "Если прослушать музыку до конца, то настроение станет максимальным.");
  Label2 = add_line(*this, "Label2", 242, "Но можно закончить прослушивание в любое время и тогда настроение будет");
  Label3 = add_line(*this, "Label3", 258, "зависеть от того, сколько времени Вы провели в клубе.");

  exit = add<platform::Label>("exit", platform::Bounds{width() - 176, 282, 166, 18}, "Уйти с дискотеки...");
  exit->set_auto_size(false);
  exit->set_alignment(platform::Alignment::Right);
  exit->set_font(platform::Font{"Verdana", 13, true, platform::clRed});
  exit->set_hand_cursor(true);
  exit->on_mouse_down = [this](const platform::MouseEvent&) { exit->set_font_color(platform::clBlue); };
  exit->on_mouse_up = [this](const platform::MouseEvent&) { exit->set_font_color(platform::clRed); };
  exit->on_click = [this] { exitClick(); };

  on_show = [this] { FormShow(); };
  t_on_end.on_timer = [this] { t_on_endTimer(); };
  fun_timer.on_timer = [this] { fun_timerTimer(); };
  for (size_t i = 0; i < kFrames; ++i) {
    s[i].set_interval(kFrameMs);
    // Each timer knows its own frame index, so frame can hand on to the next timer; every frame
    // lasts 500 ms.
    s[i].on_timer = [this, i] { frame(i); };
  }
}

void Tinclub::FormCreate() {
  // Seeds the generator with the current second, so the track choice differs between runs.
  platform::random().seed(static_cast<uint32_t>(platform::clock().now_ms() / 1000));
  maxSeconds = 35;
  gain = 0;
  elapsed = 0;
  fon->load(tarv->images_dir + "inclub_fon.jpg");
  for (size_t i = 0; i < kLamps; ++i) f[i]->load(tarv->images_dir + "inclub_f" + std::to_string(i + 1) + ".jpg");
}

std::vector<std::string> Tinclub::read_track_list(const std::string& path) {
  platform::StringList list;
  // The file is read with a byte cap, and its whole text is then parsed again as a comma list.
  list.load_from_file(path, platform::Encoding::Utf8OrCp1251, kMaxListBytes);
  list.set_comma_text(list.text());
  // An empty or blank name is no track: it would name the music folder itself.
  std::erase_if(list.lines, [](const std::string& name) {
    return std::ranges::all_of(name, [](char ch) { return static_cast<unsigned char>(ch) <= ' '; });
  });
  return list.lines;
}

int32_t Tinclub::gain_for(bool at_end) const {
  for (const GainBand& band : kGain) {
    // With elapsed at 12, the bands up to 5 and 10 are passed and the band up to 15 is used, which
    // gives 40 at the end or on leaving.
    if (elapsed > band.up_to) continue;
    if (at_end) return band.at_end;
    // kMaxFunGain in the early column stands for the player's MaxFun, so leaving early after a
    // long stay gives the full mood.
    return band.early == kMaxFunGain ? static_cast<int32_t>(tarv->MaxFun) : band.early;
  }
  return 0;  // not reached: the last band takes every count
}

void Tinclub::FormShow() {
  visit_open_ = true;
  close->set_visible(true);  // the way back while the start has not got through
  const std::string list_path = tarv->music_dir + "clublist.txt";
  const std::vector<std::string> names = read_track_list(list_path);
  // An empty list stops the showing with an error before any music starts, and the cross stays
  // visible as the way back.
  if (names.empty()) throw platform::Error("Список композиций пуст: " + platform::quote(list_path));
  const std::string track = tarv->music_dir + names[platform::random().below(static_cast<uint32_t>(names.size()))];
  platform::MusicPlayer& player = platform::music();
  player.open(track);
  player.play();
  // A track that does not play would look finished at the first check.
  if (!player.playing()) throw platform::Error("Не удалось воспроизвести " + platform::quote(track));
  // From here the cross is hidden, so the exit label or the end of the music closes the visit.
  close->set_visible(false);
  t_on_end.set_enabled(true);
  s[0].set_enabled(true);
  fun_timer.set_enabled(true);
}

void Tinclub::fun_timerTimer() {
  // The count stops one step past maxSeconds: with 35 it reaches 36, and the timer then turns
  // itself off.
  if (elapsed > maxSeconds)
    fun_timer.set_enabled(false);
  else
    ++elapsed;
}

void Tinclub::frame(size_t index) {
  // Bit n of the frame's mask shows lamp n + 1.
  for (size_t n = 0; n < kLamps; ++n) f[n]->set_visible(((kShow[index] >> n) & 1u) != 0);
  s[index].set_enabled(false);
  // The modulo wraps the last frame back to the first, so the show loops until stop_show.
  s[(index + 1) % kFrames].set_enabled(true);
}

void Tinclub::stop_show() {
  for (platform::Timer& frame_timer : s) frame_timer.set_enabled(false);
  for (platform::Image* lamp : f) lamp->set_visible(false);
}

// The mood caption counts: a mood the main screen capped is read back first.
void Tinclub::add_gain() {
  tarv->Fun = live::read_int(*menu->funny);
  tarv->Fun += static_cast<uint32_t>(gain);
  live::write(*menu->funny, tarv->Fun);
}

void Tinclub::t_on_endTimer() {
  if (platform::music().playing()) return;
  t_on_end.set_enabled(false);
  // The gain is set before closeClick, which reports it, and cleared after, so the next visit
  // starts from zero.
  gain = gain_for(true);
  add_gain();
  stop_show();
  closeClick();
  elapsed = 0;
  gain = 0;
  fun_timer.set_enabled(false);
}

void Tinclub::exitClick() {
  if (!visit_open_) return;  // its mood is given already
  gain = gain_for(false);
  add_gain();
  platform::music().stop();
  t_on_end.set_enabled(false);
  stop_show();
  closeClick();
  gain = 0;
  elapsed = 0;
  fun_timer.set_enabled(false);
}

void Tinclub::closeClick() {
  visit_open_ = false;
  // The report uses the current gain, so a close by the cross before the music starts reads 0%.
  tarv->show_info("Ваше настроение повысилось на " + std::to_string(gain) + "%!");
  tarv->play_close();
  hide();
  travel->show();
}
