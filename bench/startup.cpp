// Start-up cost: every window built with its pictures and the main menu shown;
// the cost of one image-button picture change under the pointer, and of one
// pointer move over a department of nine image buttons.
#include <benchmark/benchmark.h>

#include "app/main.h"
#include "app/windows.h"
#include "bench/support.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "platform/testing.h"
#include "screen/play.h"
#include "software/gs.h"

namespace {

void BM_CreateAllWindowsAndShowMenu(benchmark::State& state) {
  platform::VirtualClock clock(0);
  bench::use_build_folder(clock);
  for (auto _ : state) {
    create_game_windows();
    Form1->show();
    state.PauseTiming();
    platform::app().destroy_forms();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CreateAllWindowsAndShowMenu)->Unit(benchmark::kMillisecond);

void BM_ButtonPictureOnPointerMove(benchmark::State& state) {
  platform::VirtualClock clock(0);
  bench::use_build_folder(clock);
  create_game_windows();
  menu->show();
  platform::Image* button = menu->add<platform::Image>("bench", platform::Bounds{0, 0, 150, 30});
  const std::string files[] = {std::string(TARVEN_BUILD_DIR) + "/data/buttons/main_2.jpg",
                               std::string(TARVEN_BUILD_DIR) + "/data/buttons/main_1.jpg"};
  size_t i = 0;
  for (auto _ : state) button->load(files[i++ & 1]);
  platform::app().destroy_forms();
}
BENCHMARK(BM_ButtonPictureOnPointerMove)->Unit(benchmark::kMicrosecond);

// The pointer over one slot of the games department with all nine slots out:
// the slot under it takes its pointer-over picture, the eight others their
// idle one. Alternating between two slots makes every move a real change.
void BM_PointerMoveOverNineSlotDepartment(benchmark::State& state) {
  platform::VirtualClock clock(0);
  bench::use_build_folder(clock);
  create_game_windows();
  for (size_t slot = 1; slot <= gameshop->rows.size(); ++slot) gameshop->reveal(slot);
  gameshop->show();
  platform::Image* under[] = {gameshop->rows[0].image, gameshop->rows[1].image};
  size_t i = 0;
  for (auto _ : state) platform::testing::mouse_move(*under[i++ & 1]);
  state.counters["slots"] = static_cast<double>(gameshop->rows.size());
  platform::app().destroy_forms();
}
BENCHMARK(BM_PointerMoveOverNineSlotDepartment)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::run(argc, argv); }
