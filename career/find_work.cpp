/*
 * Builds the job-search window and decides who gets hired. Each entry of kOffers becomes a row: an
 * image with its caption and hint, wired as one button. The first row starts visible, while the
 * other rows stay hidden until release shows them. A click runs apply, which compares
 * skills->umAdded with the offer's required count. It then either shows the refusal or hires
 * through tarv->take_job and disables every row.
 */
#include "career/find_work.h"

#include <string>

#include "career/skill.h"
#include "engine/class.h"
#include "screen/play.h"

Tfwork* fwork = nullptr;

// Rows are built, hooked and checked in this order. The third field is a threshold compared with
// umAdded: with a required count of 11, a value of 11 or more passes and 10 is refused.
const std::array<Tfwork::Offer, 3> Tfwork::kOffers = {{
    {"Расфасовщик CD-дисков", 1500, 1,
     "У Вас недостаточный уровень! Нужно иметь хотя бы одну заполненную ячейку в 'Образовании'.",
     "Необходимо иметь хотя бы одну заполненную ячейку в образовании."},
    {"Сборщик компьютеров", 2000, 11,
     "У Вас недостаточный уровень! Нужно иметь хотя бы первый уровень в 'Образовании'.",
     "Необходимо иметь хотя бы 1 уровень образования."},
    {"Наладчик компьютеров", 2500, 26,
     "У Вас недостаточный уровень! Нужно иметь хотя бы два с половиной уровня в 'Образовании'.",
     "Необходимо иметь хотя бы 2.5 уровня образования."},
}};

namespace {
constexpr int kOfferLeft = 40;
constexpr int kOfferTop = 36;
constexpr int kOfferPitch = 48;
constexpr platform::Bounds kOfferSize{0, 0, 220, 37};
}  // namespace

Tfwork::Tfwork() : ui::Window("fwork", 300, 240) {
  fon = add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  ui::make_drag_handle(*fon);
  top = add_title("Поиск работы");
  close = add_cross(ui::Cross::Latin, back_to([] { return menu; }));
  for (size_t i = 0; i < kOffers.size(); ++i) {
    const std::string stem = "w" + std::to_string(i + 1);
    // The row top is 36 + 48 * i, which gives 36, 84 and 132 for the three rows.
    const platform::Bounds place{kOfferLeft, kOfferTop + kOfferPitch * static_cast<int>(i), kOfferSize.width,
                                 kOfferSize.height};
    images_[i] = add<platform::Image>(stem, place);
    captions_[i] = ui::add_caption(*this, stem + "l", *images_[i], kOffers[i].title);
    for (platform::Control* c : std::initializer_list<platform::Control*>{images_[i], captions_[i]}) {
      c->set_hint(kOffers[i].hint);
      c->set_visible(i == 0);  // the later ones wait for the vacancy calendar
    }
    // The image and its caption act as one button, and the lambda captures the row index so that
    // apply knows which offer was clicked.
    buttons_.add(images_[i], "menu", {captions_[i]}, [this, i] { apply(i); });
  }
  // These names point at the same controls as images_ and captions_, so a change through either
  // reaches the same row.
  w1 = images_[0];
  w1l = captions_[0];
  w2 = images_[1];
  w2l = captions_[1];
  w3 = images_[2];
  w3l = captions_[2];
  for (platform::Control* c : std::initializer_list<platform::Control*>{fon, top}) buttons_.idle_on_move(*c);
  buttons_.idle_on_move(*this);
}

void Tfwork::FormCreate() {
  fon->load(tarv->images_dir + "fwork_fon.jpg");
  buttons_.reset();
}

void Tfwork::apply(size_t offer) {
  const Offer& o = kOffers[offer];
  // The check uses "<", so meeting the count exactly is enough; an umAdded of 25 is refused only
  // by the third offer.
  if (skills->umAdded < o.required) {
    tarv->show_info(o.refusal);
    return;
  }
  tarv->take_job(o.title, o.salary);
  enable_offers(false);  // one job at a time; a quit opens them again
}

// Only the enabled state changes, so hidden offers stay hidden and released ones stay shown.
void Tfwork::enable_offers(bool enabled) {
  for (size_t i = 0; i < kOffers.size(); ++i) {
    images_[i]->set_enabled(enabled);
    captions_[i]->set_enabled(enabled);
  }
}

void Tfwork::release(size_t offer) {
  images_[offer]->set_visible(true);
  captions_[offer]->set_visible(true);
}

// An offer's image visibility is the only record of its release, so showing or hiding that image
// by any other path changes this answer.
bool Tfwork::released(size_t offer) const { return images_[offer]->visible(); }
