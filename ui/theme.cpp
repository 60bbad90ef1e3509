/*
 * One function-local static Theme, which set_theme overwrites and theme() returns.
 */
#include "ui/theme.h"

namespace ui {
namespace {

Theme& current() {
  static Theme instance;
  return instance;
}

}  // namespace

void set_theme(Theme theme) { current() = std::move(theme); }

const Theme& theme() { return current(); }

}  // namespace ui
