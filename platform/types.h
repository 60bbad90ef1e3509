#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Colour values as the game's layouts give them: 0x00BBGGRR.
using Color = uint32_t;
inline constexpr Color clBlack = 0x000000;
inline constexpr Color clWhite = 0xFFFFFF;
inline constexpr Color clNavy = 0x800000;
inline constexpr Color clRed = 0x0000FF;
inline constexpr Color clBlue = 0xFF0000;
inline constexpr Color clLime = 0x00FF00;
inline constexpr Color clGreen = 0x008000;
inline constexpr Color clBtnFace = 0xF0F0F0;
inline constexpr Color clWindowText = 0x000000;

struct Font {
  std::string name = "Verdana";
  int height = 13;  // pixels
  bool bold = false;
  Color color = clWhite;
};

enum class MouseButton { Left, Right, Middle };

struct MouseEvent {
  MouseButton button = MouseButton::Left;
  int x = 0;  // in the control
  int y = 0;
  int screen_x = 0;
  int screen_y = 0;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// Keys are matched by physical position: letters are their Latin capitals
// whatever the keyboard layout, Enter 13, Space 32, Escape 27, Backspace 8.
inline constexpr uint16_t kKeyBack = 8;
inline constexpr uint16_t kKeyTab = 9;
inline constexpr uint16_t kKeyReturn = 13;
inline constexpr uint16_t kKeyEscape = 27;
inline constexpr uint16_t kKeySpace = 32;

struct KeyEvent {
  uint16_t key = 0;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

}  // namespace platform
