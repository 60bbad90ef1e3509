#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/class.h"
#include "platform/types.h"
#include "ui/buttons.h"
#include "ui/window.h"

// A shop department: a column of image buttons, each selling one catalogue
// entry of the game state for its price. Every department of the computer
// shop is this class fed by its own table.
class Department : public ui::Window {
 public:
  struct Slot {
    std::string Ttarv::*name;  // the catalogue entry's name ...
    uint32_t Ttarv::*price;    // ... and its price
    bool hidden;               // until the release calendar brings it
  };
  struct Table {
    const char* name;
    const char* title;
    const char* title_name;  // the title label's own name
    int width, height;
    int image_left;
    const char* prefix;  // slot k is "<prefix>k", its caption "<prefix>kl"
    const char* stem;    // button pictures
    platform::Color caption_color;
    DeviceKind kind;
    std::vector<Slot> slots;
  };

  explicit Department(const Table& table);
  void FormCreate() override;

  const Table& table() const { return table_; }
  // The release calendar brings a slot, numbered from 1 as its controls are;
  // once shown, it stays.
  void reveal(size_t slot);
  // "<name> - <price>p.": the price as the signed number it is read as.
  static std::string slot_caption(const std::string& name, uint32_t price);

  struct Row {
    platform::Image* image;
    platform::Label* label;
  };
  std::vector<Row> rows;
  platform::Image* fon;  // the shop floor under the buttons
  platform::Label* top;
  platform::Label* close;

 private:
  void write_captions();
  void buy(size_t index);

  const Table& table_;
  ui::ButtonSet buttons_{ui::Switching::WholeRow};
};
