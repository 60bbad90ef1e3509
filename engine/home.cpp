// The flat: its name on the main screen, the mood cap and the monthly rent.
#include "engine/home.h"

#include "engine/class.h"
#include "engine/live.h"
#include "screen/play.h"

// Indexed by Home from 0 to 3; show_home, set_max_fun, move_home and pay_rent read the caption,
// hint, moved message, price, mood cap and rent from it.
const std::array<Flat, 4> kFlats = {{
    {"Общежитие", "Общежитие (макс. настроение - 30)", "Переехать в общежитие",
     "Вы переехали в общежитие! Теперь Вы ежемесячно будете платить 800 руб. за проживание, но максимальное "
     "настроение у Вас теперь 30.",
     2000, 30, 800},
    {"Средний уровень", "Квартира среднего уровня (макс. настроение - 60)", "Квартира среднего уровня",
     "Вы переехали в среднюю квартиру! Теперь Вы ежемесячно будете платить 1200 руб. за проживание и максимальное "
     "настроение у Вас теперь 60.",
     4000, 60, 1200},
    {"Улучшенная планировка", "Квартира улучшенной планировки (макс. настроение - 80)",
     "Квартира улучшенной планировки",
     "Вы переехали в хорошую квартиру! Теперь Вы ежемесячно будете платить 2000 руб. за проживание и максимальное "
     "настроение у Вас теперь 80.",
     7000, 80, 2000},
    {"Евро квартира", "Квартира европейского уровня (макс. настроение - 100)", "Квартира европейского уровня",
     "Вы переехали в евро-квартиру! Теперь Вы ежемесячно будете платить 4000 руб. за проживание и Ваше настроение "
     "теперь может достигать 100.",
     10000, 100, 4000},
}};

// Any value outside 0 to 3, negatives included, gives nullptr, and every caller checks for that.
const Flat* flat_of(int32_t home) {
  return home >= 0 && static_cast<size_t>(home) < kFlats.size() ? &kFlats[static_cast<size_t>(home)] : nullptr;
}

// For the dormitory this gives "Цена: 2000 руб. Максимальное настроение: 30. Оплата: 800 р\месяц".
std::string offer_hint(const Flat& flat) {
  return "Цена: " + std::to_string(flat.price) + " руб. Максимальное настроение: " + std::to_string(flat.max_fun) +
         ". Оплата: " + std::to_string(flat.rent) + " р\\месяц";
}

void Ttarv::show_home() {
  // An out-of-range Home leaves the caption and hint as they were.
  if (const Flat* flat = flat_of(Home)) {
    menu->home->set_caption(flat->caption);
    menu->Label17->set_hint(flat->hint);
  }
}

void Ttarv::set_max_fun() {
  if (const Flat* flat = flat_of(Home)) MaxFun = flat->max_fun;
}

void Ttarv::move_home(int32_t k) {
  const Flat* flat = flat_of(k);
  // An unknown flat, or a price the money does not strictly exceed, changes nothing; pay has
  // already told the player.
  if (!flat || !pay(flat->price)) return;
  // The mood stays as it is: the main screen caps it when it is shown again.
  Home = k;
  show_home();
  set_max_fun();
  show_info(flat->moved);
}

void Ttarv::pay_rent() {
  // A flat type outside the four (only from a broken data file) pays the
  // dormitory's rent.
  const Flat* flat = flat_of(Home);
  const uint32_t rent = flat ? flat->rent : kFlats[0].rent;
  // HouseXN true means last month's rent was paid, so the single rent is due; a failure clears it
  // and the next month charges double.
  if (HouseXN) {
    if (rent < Money) {
      Money -= rent;
      live::write(*menu->money, Money);
      show_message("Оплата за квартиру прошла успешно!");
      add_fun(2);
      add_xp(5);
      write_log("Удалось оплатить счет за квартиру...");
    } else {
      show_message("Не удалось оплатить счет за квартиру! В следующем месяце придется платить по 2-ой ставке!");
      rem_fun(2);
      HouseXN = false;
      write_log("Не удалось оплатить счет за квартиру в первый раз...");
    }
    return;
  }
  // The double rate needs money strictly above twice the rent: with a rent of 800, money of 1700
  // pays 1600 and leaves 100. Either way HouseXN is set again, so the month after charges the
  // single rate.
  if (2 * rent < Money) {
    Money -= 2 * rent;
    live::write(*menu->money, Money);
    show_message("Оплата за квартиру прошла успешно!");
    add_xp(5);
    HouseXN = true;
    write_log("Удалось оплатить счет за квартиру...");
  } else {
    show_message("Не удалось оплатить счет за квартиру! У Вас заберут все деньги!");
    Money = 10;
    live::write(*menu->money, Money);
    rem_fun(2);
    HouseXN = true;
    write_log("Не удалось заплатить второй раз за квартиру...");
  }
}
