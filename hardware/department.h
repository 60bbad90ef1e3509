#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/class.h"
#include "platform/types.h"
#include "ui/buttons.h"
#include "ui/window.h"

// A shop department: image buttons, each selling one catalogue entry of the
// game state. Every department of the computer shop and of the software shop
// is this class fed by its own table.
class Department : public ui::Window {
 public:
  struct Slot {
    std::string Ttarv::*name;  // the catalogue entry's name ...
    uint32_t Ttarv::*price;    // ... and its price, which a device costs
    bool hidden;               // until the release calendar brings it
    // A program's caption price only shows: the click charges its own
    // constants, and records it under the name every other window knows.
    int32_t Ttarv::*shown_price = nullptr;
    const char* control = nullptr;  // the button's name when not "<prefix>k"
    const char* program = nullptr;
    uint32_t charge = 0;
    // Said when an owned program is bought again; without it the purchase
    // goes to buy_program every time.
    const char* again = nullptr;
    int left = 0, top = 0;  // where the table's column does not place it
    // The caption's own left edge and width; without them it spans its button.
    int caption_left = 0, caption_width = 0;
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
    // What its slots sell: devices of a kind to the computer's inventory, or
    // programs of a kind (the software shop's, which lead back to their own
    // chooser).
    std::variant<DeviceKind, ProgramKind> goods;
    std::vector<Slot> slots;
    int first_top = 40;
    int button_width = 275;
    platform::Form* (*back)() = nullptr;
    int close_left = 0;     // the cross's own place; without it, the frame's
    int caption_drop = 10;  // from a button's top down to its caption's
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
  void buy(size_t index);
  void write_captions();
  std::string caption_of(const Slot& slot) const;

  const Table& table_;
  ui::ButtonSet buttons_{ui::Switching::WholeRow};
};
