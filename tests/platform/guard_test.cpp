/*
 * Tests how errors reach the player. error_box_text decides whether a message gets a closing full
 * stop. platform::guarded runs a handler, stops it at its first exception and shows the message in
 * the error box instead of letting it escape. Shown messages are compared through the errors list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/error.h"
#include "tests/support/game_fixture.h"

namespace {

TEST(ErrorBoxText, AddsAFullStopUnlessTheLastCharacterIsAFullStopOrBelow) {
  struct Case {
    const char* message;
    const char* shown;
  };
  // A full stop is added only when the last character sorts above '.'. '/' is one above, so "a/"
  // gets one, while '!', '-' and '"' sort below and are left alone. An empty message stays empty.
  for (const auto& c : std::vector<Case>{{"Ошибка", "Ошибка."},
                                         {"Готово!", "Готово!"},
                                         {"Конец.", "Конец."},
                                         {"", ""},
                                         {"JPEG error #55", "JPEG error #55."},
                                         {"a-", "a-"},           // '-' is below '.'
                                         {"a/", "a/."},          // '/' is just above
                                         {"\"x\"", "\"x\""}}) {  // closing quote is below
    EXPECT_EQ(platform::error_box_text(c.message), c.shown) << c.message;
  }
}

using GuardTest = fixture::GameTest;

TEST_F(GuardTest, ErrorsStopTheHandlerAndShowInTheErrorBoxWithoutEscaping) {
  struct Case {
    const char* kind;
    std::function<void()> raise;
    const char* shown;
  };
  // bad_alloc is shown with the game's own out-of-memory message, not its what() text.
  const std::vector<Case> cases = {
      {"platform::Error", [] { throw platform::Error("Файл не найден"); }, "Файл не найден."},
      {"std::exception", [] { throw std::runtime_error("bad thing"); }, "bad thing."},
      {"std::bad_alloc", [] { throw std::bad_alloc(); }, "Недостаточно памяти."},
  };
  for (const auto& c : cases) {
    // Cleared for each case so each expects exactly its one message.
    errors.clear();
    bool went_on = false;
    EXPECT_NO_THROW(platform::guarded([&] {
      c.raise();
      went_on = true;
    })) << c.kind;
    // The assignment after the throw never runs: the handler is stopped, not resumed.
    EXPECT_FALSE(went_on) << c.kind;
    EXPECT_EQ(errors, std::vector<std::string>{c.shown}) << c.kind;
  }
}

TEST_F(GuardTest, AHandlerThatSucceedsShowsNoBox) {
  bool ran = false;
  platform::guarded([&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
