// The release calendars of the shops and of the job vacancies. The shops'
// schedules arrive with the shops.
#include <cstddef>
#include <cstdint>

#include "career/find_work.h"
#include "engine/class.h"
#include "platform/text.h"
#include "screen/play.h"

void Tmenu::devt1Timer() {}
void Tmenu::devt2Timer() {}
void Tmenu::devt3Timer() {}
void Tmenu::soft1Timer() {}
void Tmenu::soft2Timer() {}
namespace {

// A vacancy and the two days it may open on: a hire lets a day pass unseen, so
// the second day catches what the first missed.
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
  for (const Vacancy& v : kVacancies) {
    if ((today != v.days[0] && today != v.days[1]) || this_year != v.year || month->caption() != v.month) continue;
    fwork->release(v.offer);
    tarv->add_to_afisha(v.next_news);
    if (v.last) {
      twork.set_enabled(false);
      tworkOn = false;
    }
  }
}
