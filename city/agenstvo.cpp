/*
 * Builds the estate agency window: one offer row per entry of kFlats, each an image with its
 * caption and a hint from offer_hint. A click moves the player through tarv->move_home with the
 * row index and then runs refresh_offers. refresh_offers disables the row that matches tarv->Home
 * and enables the others, and it also runs on every show.
 */
#include "city/agenstvo.h"

#include <string>

#include "city/trav.h"
#include "engine/class.h"
#include "engine/home.h"

Thome* home = nullptr;

namespace {
constexpr int kOfferLeft = 42;
constexpr int kOfferTop = 40;
constexpr int kOfferPitch = 50;
}  // namespace

Thome::Thome() : ui::Window("home", 360, 300) {
  fon = add<platform::Image>("fon", platform::Bounds{0, 0, width(), height()});
  top = add_title("Агенство недвижимости");
  close = add_cross(ui::Cross::Latin, back_to([] { return travel; }));
  for (size_t i = 0; i < kFlats.size(); ++i) {
    const std::string stem = "h" + std::to_string(i + 1);
    // Offer tops are 40 + 50 * i, which gives 40, 90, 140 and 190.
    const platform::Bounds place{kOfferLeft, kOfferTop + kOfferPitch * static_cast<int>(i), 275, 37};
    offers[i] = add<platform::Image>(stem, place);
    offer_captions[i] = ui::add_caption(*this, stem + "l", *offers[i], kFlats[i].offer);
    for (platform::Control* c : std::initializer_list<platform::Control*>{offers[i], offer_captions[i]})
      c->set_hint(offer_hint(kFlats[i]));
    // The refresh right after the move disables the new home's offer at once, without waiting for
    // the next show.
    buttons_.add(offers[i], "farm", {offer_captions[i]}, [this, i] {
      tarv->move_home(static_cast<int32_t>(i));
      refresh_offers();
    });
  }
  h1 = offers[0];
  h1l = offer_captions[0];
  h2 = offers[1];
  h2l = offer_captions[1];
  h3 = offers[2];
  h3l = offer_captions[2];
  h4 = offers[3];
  h4l = offer_captions[3];
  ui::make_drag_handle(*fon);
  for (platform::Control* c : std::initializer_list<platform::Control*>{fon, top}) buttons_.idle_on_move(*c);
  buttons_.idle_on_move(*this);
  on_show = [this] { refresh_offers(); };
}

void Thome::FormCreate() {
  set_double_buffered(true);
  fon->load(tarv->images_dir + "home_fon.jpg");
  buttons_.reset();
}

void Thome::refresh_offers() {
  // When flat_of gives nothing for the current Home, the loop is skipped and every offer keeps its
  // last state.
  if (!flat_of(tarv->Home)) return;
  for (size_t i = 0; i < kFlats.size(); ++i) {
    // With Home = 2, offers 0, 1 and 3 are enabled and offer 2 is disabled.
    const bool open = static_cast<int32_t>(i) != tarv->Home;
    offers[i]->set_enabled(open);
    offer_captions[i]->set_enabled(open);
  }
}
