// One game year on the virtual clock: 366 day steps with every timer of the
// clock firing at its interval, message boxes answered at once.
#include "platform/clock.h"

#include <benchmark/benchmark.h>

#include "app/windows.h"
#include "bench/support.h"
#include "city/ccar.h"
#include "engine/class.h"
#include "engine/live.h"
#include "platform/application.h"
#include "platform/services.h"
#include "screen/play.h"

namespace {

void BM_OneGameYear(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    platform::VirtualClock clock(1157184000000LL);
    bench::use_build_folder(clock);
    platform::Services& s = platform::services();
    s.modal_responder = [](platform::Form& box) { box.close(); };
    create_game_windows();
    tarv->player_name = "Тест";
    // The six paid courses run side by side and end within the year.
    for (const Tmenu::Course& course : Tmenu::kCourses) menu->*course.on = true;
    // The driving course runs to its end; the car's accident is rolled daily.
    canCar->pos->set_visible(true);
    canCar->pos->set_progress(1);
    canCar->learning = 1;
    tarv->Car = true;
    menu->show();
    // Mood, health and money that last the whole year, so the game never ends.
    tarv->Fun = tarv->Health = 1000000;
    tarv->Money = 100000000;
    live::write(*menu->funny, tarv->Fun);
    live::write(*menu->hp, tarv->Health);
    live::write(*menu->money, tarv->Money);
    state.ResumeTiming();

    for (int step = 0; step < 366; ++step) {
      clock.advance(1500);
      // The rent's mood bonus brings the mood down to the flat's cap; keep it up.
      menu->funny->set_caption("1000");
    }

    state.PauseTiming();
    const bool ended = platform::app().terminated();
    const bool licensed = tarv->CanCar;
    platform::app().destroy_forms();
    s = platform::Services{};
    if (ended) {
      state.SkipWithError("the game ended during the year");
      break;
    }
    if (!licensed) {
      state.SkipWithError("the driving course did not end");
      break;
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OneGameYear)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::run(argc, argv); }
