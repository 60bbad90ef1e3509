// The release calendars of the shops and of the job vacancies.
#include "screen/calendars.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "career/find_work.h"
#include "engine/class.h"
#include "hardware/shop.h"
#include "platform/text.h"
#include "screen/play.h"
#include "software/gs.h"
#include "software/shop.h"

namespace {

using End = HardwareRelease::End;
Department* mb() { return mbshop; }
Department* mb2() { return mbshop2; }
Department* pr() { return prshop; }
Department* pr2() { return prshop2; }
Department* ram() { return rshop; }
Department* vid() { return vshop; }
Department* vid2() { return vshop2; }
Department* hdd() { return hshop; }
Department* mod() { return mdshop; }
Department* mon() { return mnshop; }
Department* os() { return osshop; }
Department* office() { return textshop; }
Department* compilers() { return kshop; }
Department* games() { return gameshop; }

}  // namespace

// Every line names the date of the entry after it: the disk of the second
// stretch comes on 15 May.
static_assert(std::tuple_size_v<decltype(Tmenu::hardwareReleased)> == std::tuple_size_v<decltype(kHardwareReleases)>,
              "one flag for each release");
const std::array<HardwareRelease, 18> kHardwareReleases{{
    {0, 15, "Декабрь", 2006, mb2, 2, "10 марта 2007 года привезут новый монитор.", End::none},
    {0, 10, "Март", 2007, mon, 2, "20 июня 2007 года привезут новый винчестер.", End::none},
    {0, 20, "Июнь", 2007, hdd, 3, "7 августа 2007 года привезут новый процессор.", End::none},
    {0, 7, "Август", 2007, pr2, 3, "30 ноября 2007 года привезут новый процессор.", End::none},
    {0, 30, "Ноябрь", 2007, pr, 3, "8 января 2008 года привезут новую видео карту.", End::none},
    {0, 8, "Январь", 2008, vid2, 3, "17 марта 2008 года привезут новый процессор.", End::hand_over},
    {1, 17, "Март", 2008, pr2, 4, "15 мая 2008 года привезут новый винчестер.", End::none},
    {1, 15, "Май", 2008, hdd, 4, "17 июля 2008 года привезут новую видео карту.", End::none},
    {1, 17, "Июль", 2008, vid, 3, "5 сентября 2008 года привезут новый модем.", End::none},
    {1, 5, "Сентябрь", 2008, mod, 2, "7 ноября 2008 года привезут новую оперативку.", End::none},
    {1, 7, "Ноябрь", 2008, ram, 4, "5 января 2009 года привезут новую материнку.", End::none},
    {1, 5, "Январь", 2009, mb2, 3, "30 января 2009 года привезут новую материнку.", End::hand_over},
    {2, 30, "Январь", 2009, mb, 3, "10 февраля 2009 года привезут новую видео карту.", End::none},
    {2, 10, "Февраль", 2009, vid, 4, "17 апреля 2009 года привезут новую видео карту.", End::none},
    {2, 17, "Апрель", 2009, vid2, 4, "5 мая 2009 года привезут новый процессор.", End::none},
    {2, 5, "Май", 2009, pr2, 4, "12 июля 2009 года привезут новый монитор.", End::none},
    {2, 12, "Июль", 2009, mon, 3, "25 августа 2009 года привезут новый процессор.", End::none},
    {2, 25, "Август", 2009, pr, 4, nullptr, End::finish},
}};

// Nothing new comes in mid-May 2007: that entry shows the Vista Ultimate slot
// again, and the Ultimate entry before it has no further arrival to post.
static_assert(std::tuple_size_v<decltype(Tmenu::softwareReleased)> == std::tuple_size_v<decltype(kSoftwareReleases)>,
              "one flag for each release");
const std::array<SoftwareRelease, 14> kSoftwareReleases{{
    {0, 12, "Ноябрь", 2006, office, 2, {"5 января 2007 года привезут игру GTA: San Andreas."}, End::none},
    {0,
     5,
     "Январь",
     2007,
     games,
     3,
     {"20 января 2007 года состоится релиз ОС Windows Vista.",
      "20 января 2007 года в продаже появится Windows Vista Basic."},
     End::none},
    {0, 20, "Январь", 2007, os, 3, {"6 марта 2007 года привезут игру Dark Messiah of M&M."}, End::none},
    {0, 6, "Март", 2007, games, 4, {"27 апреля 2007 года в продаже появится ОС Windows Vista Ultimate."}, End::none},
    {0, 27, "Апрель", 2007, os, 4, {}, End::none},
    {0, 15, "Май", 2007, os, 4, {"1 июля 2007 года привезут офисный пакет MS Office."}, End::none},
    {0, 1, "Июль", 2007, office, 3, {"13 августа 2007 года привезут игру Age of Empires III."}, End::hand_over},
    {1, 13, "Август", 2007, games, 5, {"14 октября 2007 года привезут компилятор MS Visual C++."}, End::none},
    {1, 14, "Октябрь", 2007, compilers, 4, {"27 декабря 2007 года привезут компилятор Borland Delphi."}, End::none},
    {1, 27, "Декабрь", 2007, compilers, 5, {"17 февраля 2008 года привезут игру F.E.A.R."}, End::none},
    {1, 17, "Февраль", 2008, games, 6, {"3 апреля 2008 года привезут игру FIFA."}, End::none},
    {1, 3, "Апрель", 2008, games, 7, {"12 июня 2008 года привезут компилятор РНР 5.0.0.0."}, End::none},
    {1, 12, "Июнь", 2008, compilers, 6, {"7 августа 2008 года привезут игру Need For Speed."}, End::none},
    {1, 7, "Август", 2008, games, 8, {"А как открыть еще одну игру думайте сами..."}, End::finish},
}};

namespace {

void post(const HardwareRelease& r) {
  if (r.next_news) tarv->add_to_afisha(r.next_news);
}
void post(const SoftwareRelease& r) {
  for (const char* line : r.news)
    if (line) tarv->add_to_afisha(line);
}

// An entry comes on every tick of its date. A date the clock never showed
// (a hire lets a day pass while the clock stands, a sanatorium stay a month)
// comes on the first tick after it, once, so no release and no hand-over is
// lost for the rest of the game.
template <class Release, size_t N, size_t S>
void release_tick(Tmenu& m, size_t stretch, const std::array<Release, N>& table, std::array<bool, N>& released,
                  const std::array<ReleaseStretch, S>& stretches) {
  const int64_t today = Tmenu::date_order(platform::str_to_int(m.year->caption()), m.month->caption(),
                                          platform::str_to_int(m.day->caption()));
  for (size_t i = 0; i < N; ++i) {
    const Release& r = table[i];
    if (r.stretch != stretch) continue;
    const int64_t due = Tmenu::date_order(r.year, r.month, r.day);
    const bool its_day = due == today;
    const bool missed = today >= 0 && due < today && !released[i];
    if (!its_day && !missed) continue;
    released[i] = true;
    r.department()->reveal(r.slot);
    if (r.end != End::none) {
      const ReleaseStretch& here = stretches[stretch];
      (m.*here.timer).set_enabled(false);
      m.*here.on = false;
    }
    if (r.end == End::hand_over) {
      const ReleaseStretch& next = stretches[stretch + 1];
      (m.*next.timer).set_enabled(true);
      m.*next.on = true;
    }
    post(r);
    return;  // one entry a tick; a stretch's dates all differ
  }
}

void hardware_release_tick(Tmenu& m, size_t stretch) {
  release_tick(m, stretch, kHardwareReleases, m.hardwareReleased, kReleaseStretches);
}
void software_release_tick(Tmenu& m, size_t stretch) {
  release_tick(m, stretch, kSoftwareReleases, m.softwareReleased, kSoftwareStretches);
}

}  // namespace

void Tmenu::devt1Timer() { hardware_release_tick(*this, 0); }
void Tmenu::devt2Timer() { hardware_release_tick(*this, 1); }
void Tmenu::devt3Timer() { hardware_release_tick(*this, 2); }
void Tmenu::soft1Timer() { software_release_tick(*this, 0); }
void Tmenu::soft2Timer() { software_release_tick(*this, 1); }
namespace {

// A vacancy and the two days it may open on: a hire lets a day pass unseen, so
// the second day catches what the first missed; a sanatorium stay that jumps
// over both opens it on the first tick after them.
struct Vacancy {
  int32_t days[2];
  int32_t year;
  const char* month;
  size_t offer;  // its row in the job search
  const char* next_news;
  bool last;
};
constexpr Vacancy kVacancies[] = {
    {{20, 22}, 2007, "Февраль", 1, "19 января 2008 года откроется новая вакансия.", false},
    {{19, 21}, 2008, "Январь", 2, "На ближайшее время все вакансии закончены.", true},
};

}  // namespace

void Tmenu::tworkTimer() {
  const int32_t today = platform::str_to_int(day->caption());
  const int32_t this_year = platform::str_to_int(year->caption());
  const int64_t now = date_order(this_year, month->caption(), today);
  for (const Vacancy& v : kVacancies) {
    const bool its_day =
        (today == v.days[0] || today == v.days[1]) && this_year == v.year && month->caption() == v.month;
    const bool missed = now > date_order(v.year, v.month, v.days[1]) && !fwork->released(v.offer);
    if (!its_day && !missed) continue;
    fwork->release(v.offer);
    tarv->add_to_afisha(v.next_news);
    if (v.last) {
      twork.set_enabled(false);
      tworkOn = false;
    }
  }
}
