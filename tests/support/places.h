#pragma once

// Where a window's controls stand: a table of places written in the test,
// each checked on the game's own window and control of that name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/form.h"

namespace places {

constexpr int kAny = -1;  // a size the layout leaves to the picture or the text

// A control's left, top and, where the layout fixes them, width and height.
// An empty control name stands for the window's client area.
struct Place {
  std::string window;
  std::string control;
  int left = 0, top = 0;
  int width = kAny, height = kAny;
};

inline platform::Form* window(const std::string& name) {
  for (platform::Form* form : platform::app().forms())
    if (form->name() == name) return form;
  return nullptr;
}

inline void expect_places(const std::vector<Place>& places) {
  for (const Place& place : places) {
    SCOPED_TRACE(place.window + "." + place.control);
    platform::Form* form = window(place.window);
    ASSERT_NE(form, nullptr);
    if (place.control.empty()) {
      EXPECT_EQ(form->width(), place.width);
      EXPECT_EQ(form->height(), place.height);
      continue;
    }
    const platform::Control* control = form->find(place.control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->left(), place.left);
    EXPECT_EQ(control->top(), place.top);
    if (place.width != kAny) {
      EXPECT_EQ(control->width(), place.width);
    }
    if (place.height != kAny) {
      EXPECT_EQ(control->height(), place.height);
    }
  }
}

}  // namespace places
