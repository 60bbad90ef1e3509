#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/main.h"
#include "platform/application.h"
#include "platform/testing.h"
#include "screen/play.h"
#include "tests/support/game_fixture.h"

namespace {

using PlacesTest = fixture::GameTest;

constexpr int kAny = -1;  // a measure the window leaves to its own layout

// Where a window's controls stand after start-up; an empty control name is
// the window's own client area.
struct Place {
  std::string window;
  std::string control;
  int left, top, width, height;
};

const std::vector<Place> kPlaces = {
    // The message boxes.
    {"mes", "", kAny, kAny, 429, 159},
    {"mes", "Image1", 0, 0, 429, 159},
    {"mes", "Image2", 8, 48, 32, 32},
    {"mes", "Label1", 112, 8, kAny, kAny},
    {"mes", "ok", 184, 120, 70, 30},
    {"mes", "okl", 208, 128, kAny, kAny},
    {"mes", "text", 48, 56, 369, 57},
    {"mess", "", kAny, kAny, 430, 159},
    {"mess", "Image1", 0, 0, 430, 159},
    {"mess", "Image2", 8, 48, 32, 32},
    {"mess", "Label1", 112, 8, kAny, kAny},
    {"mess", "ok", 184, 122, 70, 30},
    {"mess", "okl", 208, 130, kAny, kAny},
    {"mess", "text", 48, 48, 369, 73},
    {"ques", "", kAny, kAny, 430, 160},
    {"ques", "fon", 0, 0, 430, 160},
    {"ques", "Label1", 0, 8, 430, kAny},
    {"ques", "Label2", 16, 56, 401, kAny},
    {"ques", "Label3", 0, 88, 430, kAny},
    {"ques", "yes", 112, 120, 70, 30},
    {"ques", "no", 240, 120, 70, 30},
    {"ques", "yesl", 136, 126, kAny, kAny},
    {"ques", "nol", 262, 126, kAny, kAny},
    // The shell's windows.
    {"Form1", "", kAny, kAny, 253, 411},
    {"init", "", kAny, kAny, 328, 254},
    {"inst", "", kAny, kAny, 949, 643},
    {"menu", "", kAny, kAny, 756, 566},
    {"menu", "workl", 640, kAny, kAny, kAny},
    // The main screen's buttons: two rows of four, columns 192 px apart from 15.
    {"menu", "trav", 15, 484, 150, 30},
    {"menu", "computer", 207, 484, 150, 30},
    {"menu", "player", 399, 484, 150, 30},
    {"menu", "work", 591, 484, 150, 30},
    {"menu", "teach", 15, 524, 150, 30},
    {"menu", "dev", 207, 524, 150, 30},
    {"menu", "bill", 399, 524, 150, 30},
    {"menu", "main", 591, 524, 150, 30},
    {"person", "", kAny, kAny, 511, 163},
    {"infor", "", kAny, kAny, 329, 367},
    {"afisha", "", kAny, kAny, 513, 323},
    {"lines", "", kAny, kAny, 482, 181},
    // The skills window.
    {"skills", "", kAny, kAny, 439, 300},
    {"skills", "top", 0, 0, 439, 16},
    {"skills", "close", 424, 0, 10, kAny},
    {"skills", "ll", 16, 56, kAny, kAny},
    {"skills", "lll", 16, 120, kAny, kAny},
    {"skills", "llll", 16, 184, kAny, kAny},
    {"skills", "lllll", 16, 248, kAny, kAny},
    {"skills", "cpp", 324, 24, kAny, kAny},
    {"skills", "pas", 324, 88, kAny, kAny},
    {"skills", "php", 324, 152, kAny, kAny},
    {"skills", "um", 324, 216, kAny, kAny},
    {"skills", "onc", 408, 40, kAny, kAny},
    {"skills", "onpas", 408, 104, kAny, kAny},
    {"skills", "onp", 408, 168, kAny, kAny},
    {"skills", "onum", 408, 232, kAny, kAny},
    {"skills", "y", 24, 272, 19, 17},
    {"skills", "n", 48, 272, 19, 17},
    {"skills", "Button1", 32, 32, 75, 25},
    {"skills", "Button2", 32, 96, 75, 25},
    {"skills", "Button3", 32, 160, 75, 25},
    {"skills", "Button4", 32, 224, 75, 25},
    {"skills", "Button5", 112, 32, 25, 25},
    {"skills", "Button6", 112, 96, 25, 25},
    {"skills", "Button7", 112, 160, 25, 25},
    {"skills", "Button8", 112, 224, 25, 25},
    {"devSkill", "", kAny, kAny, 440, 525},
    // The city map.
    {"travel", "", kAny, kAny, 330, 479},
    // The city's places.
    {"avpath", "", kAny, kAny, 271, 154},
    {"canCar", "", kAny, kAny, 349, 161},
    {"cbuy", "", kAny, kAny, 343, 186},
    {"setka", "", kAny, kAny, 346, 174},
    {"inclub", "", kAny, kAny, 455, 305},
};

// The skills window's four bars of ten segments, 20 pixels apart.
std::vector<Place> skill_segments() {
  std::vector<Place> places;
  const struct {
    std::string stem;
    int top;
  } bars[] = {{"c", 56}, {"p", 120}, {"php", 184}, {"um", 248}};
  for (const auto& bar : bars)
    for (int i = 1; i <= 10; ++i)
      places.push_back({"skills", bar.stem + std::to_string(i), 232 + 20 * (i - 1), bar.top, 19, 17});
  return places;
}

platform::Form* window_named(const std::string& name) {
  for (auto* form : platform::app().forms())
    if (form->name() == name) return form;
  return nullptr;
}

void expect_place(const Place& p) {
  const platform::Form* form = window_named(p.window);
  ASSERT_NE(form, nullptr) << p.window;
  int left = kAny, top = kAny, width = form->width(), height = form->height();
  const std::string where = p.window + (p.control.empty() ? "" : "." + p.control);
  if (!p.control.empty()) {
    const platform::Control* c = form->find(p.control);
    ASSERT_NE(c, nullptr) << where;
    left = c->left(), top = c->top(), width = c->width(), height = c->height();
  }
  const auto expect = [&where](const char* measure, int shown, int given) {
    if (given != kAny) {
      EXPECT_EQ(shown, given) << where << " " << measure;
    }
  };
  expect("left", left, p.left);
  expect("top", top, p.top);
  expect("width", width, p.width);
  expect("height", height, p.height);
}

TEST_F(PlacesTest, ControlsStandWhereTheirWindowsPlaceThem) {
  start_game();
  for (const Place& p : kPlaces) expect_place(p);
  for (const Place& p : skill_segments()) expect_place(p);
}

// Every title bar runs along the top edge, 16 pixels high (the developer
// computer's, 13); every closing cross is a 10-pixel label as high as it.
TEST_F(PlacesTest, TitleBarsSpanTheTopEdgeAndCrossesStandInThem) {
  start_game();
  for (auto* form : platform::app().forms()) {
    const int bar = form->name() == "devkomp" ? 13 : 16;
    if (form->find("top")) {
      expect_place({form->name(), "top", 0, 0, form->width(), bar});
    }
    const char* cross = form->name() == "Form1" ? "exit" : "close";
    const platform::Control* c = form->find(cross);
    if (!c || !dynamic_cast<const platform::Label*>(c)) continue;
    expect_place({form->name(), cross, kAny, 0, 10, bar});
    EXPECT_GT(c->left(), form->width() / 2) << form->name();
    EXPECT_LE(c->left() + c->width(), form->width()) << form->name();
  }
}

// At a caption's rows a plate's flat face runs from x = 2 to width - 3 of its
// picture: 2 px at either end are room for the pointer-over glow. A caption
// keeps 2 px of air inside the face.
constexpr int kGlowRoom = 2;
constexpr int kAir = 2;

// The button picture under the middle of a caption, if any.
const platform::Image* plate_under(const platform::Form& form, const platform::Label& caption) {
  const int x = caption.left() + caption.width() / 2, y = caption.top() + caption.height() / 2;
  for (const auto& control : form.controls()) {
    const auto* image = dynamic_cast<const platform::Image*>(control.get());
    if (image && image->file().find("/data/buttons/") != std::string::npos && x >= image->left() &&
        x < image->left() + image->width() && y >= image->top() && y < image->top() + image->height())
      return image;
  }
  return nullptr;
}

// Each caption over a button picture, as its label paints it: whole, and on
// its plate's face with air to spare. Adds the names of those it looked at.
void expect_captions_clear(const platform::Form& form, std::vector<std::string>& walked) {
  for (const auto& control : form.controls()) {
    const auto* caption = dynamic_cast<const platform::Label*>(control.get());
    if (!caption) continue;
    const platform::Image* plate = plate_under(form, *caption);
    if (!plate) continue;
    const std::string where = form.name() + "." + caption->name() + " \"" + caption->caption() + "\"";
    walked.push_back(form.name() + "." + caption->name());
    EXPECT_LE(platform::testing::shown_text_width(*caption), caption->width()) << where << " cut";
    const platform::testing::Ink ink = platform::testing::shown_ink(*caption);
    int first = ink.width, last = -1, top = ink.height, bottom = -1;
    for (int y = 0; y < ink.height; ++y)
      for (int x = 0; x < ink.width; ++x)
        if (ink.cover[y * ink.width + x] > 0) {
          first = std::min(first, x), last = std::max(last, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    ASSERT_GE(last, 0) << where << " paints nothing";
    // In the picture's own columns.
    const int left = caption->left() + first - plate->left(), right = caption->left() + last - plate->left();
    EXPECT_GE(left, kGlowRoom + kAir) << where;
    EXPECT_LE(right, plate->width() - 1 - kGlowRoom - kAir) << where;
    // The air beside the text is the plate's face at every row the text paints,
    // clearly lighter than the picture's ground beyond it.
    const auto light = [](platform::Color c) { return (c & 0xFF) + (c >> 8 & 0xFF) + (c >> 16 & 0xFF); };
    for (int y = caption->top() + top - plate->top(); y <= caption->top() + bottom - plate->top(); ++y) {
      EXPECT_GT(light(plate->pixel(left - kAir, y)), light(plate->pixel(0, y)) + 60) << where << " row " << y;
      EXPECT_GT(light(plate->pixel(right + kAir, y)), light(plate->pixel(plate->width() - 1, y)) + 60)
          << where << " row " << y;
    }
  }
}

TEST_F(PlacesTest, EveryCaptionOverAButtonKeepsClearOfItsPlatesEnds) {
  start_game();
  std::vector<std::string> walked;
  int windows = 0;
  for (auto* form : platform::app().forms()) {
    form->show();  // some windows write their captions as they show
    expect_captions_clear(*form, walked);
    form->hide();
    ++windows;
  }
  EXPECT_EQ(windows, 58);
  // The captions that name a state, in their other state.
  menu->set_work_caption(Tmenu::kAtWork);
  Form1->set_game_caption(TForm1::kContinueGame);
  expect_captions_clear(*menu, walked);
  expect_captions_clear(*Form1, walked);
  for (const char* caption : {"osshop.basicl", "osshop.ultl", "comp.programl", "menu.workl", "Form1.gamel"})
    EXPECT_NE(std::find(walked.begin(), walked.end(), caption), walked.end()) << caption;
}

// Every caption over a button shows in its window's letter, save one whose
// text runs off its plate's face even centred.
TEST_F(PlacesTest, CaptionsOverButtonsKeepTheirWindowsLetter) {
  start_game();
  const std::map<std::string, int> smaller = {{"osshop.basicl", 12}};
  for (auto* form : platform::app().forms()) {
    form->show();
    for (const auto& control : form->controls()) {
      const auto* caption = dynamic_cast<const platform::Label*>(control.get());
      if (!caption || !plate_under(*form, *caption)) continue;
      const std::string name = form->name() + "." + caption->name();
      const auto known = smaller.find(name);
      EXPECT_EQ(caption->font().height, known == smaller.end() ? form->font().height : known->second) << name;
    }
    form->hide();
  }
}

// The captions that the computer, device, install, summary and games windows
// place themselves are bold, as every button caption is.
TEST_F(PlacesTest, PlacedButtonCaptionsAreBold) {
  start_game();
  const struct {
    const char* window;
    std::vector<std::string> captions;
  } windows[] = {
      {"comp", {"programl", "devicel", "softl"}},
      {"devset",
       {"pgetl", "pejectl", "rgetl", "rejectl", "mbgetl", "mbejectl", "vgetl", "vejectl", "hgetl", "hejectl", "mdgetl",
        "mdejectl", "mngetl", "mnejectl"}},
      {"softset", {"setupl", "dell"}},
      {"ssoft", {"gamel"}},
      {"games", {"playl"}},
  };
  for (const auto& w : windows) {
    const platform::Form* form = window_named(w.window);
    ASSERT_NE(form, nullptr) << w.window;
    for (const std::string& name : w.captions) {
      const auto* caption = dynamic_cast<const platform::Label*>(form->find(name));
      ASSERT_NE(caption, nullptr) << w.window << "." << name;
      EXPECT_TRUE(caption->font().bold) << w.window << "." << name;
    }
  }
}

}  // namespace
