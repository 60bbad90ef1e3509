#pragma once

#include <array>
#include <cstdint>
#include <string>

// The four flat types, indexed by `Home`: what the main screen shows, the
// agency's offer, the price of moving in, the mood cap and the monthly rent.
struct Flat {
  const char* caption;  // the main screen's `home`
  const char* hint;     // the main screen's `Label17`
  const char* offer;    // the agency's button
  const char* moved;    // told after the move
  uint32_t price;
  uint32_t max_fun;
  uint32_t rent;
};

extern const std::array<Flat, 4> kFlats;

// The flat of this `Home`, or none for a value outside the four.
const Flat* flat_of(int32_t home);

// The agency's hint for the flat: its price, cap and rent.
std::string offer_hint(const Flat& flat);
