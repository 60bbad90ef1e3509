#include <gtest/gtest.h>

#include "app/main.h"
#include "engine/class.h"
#include "platform/application.h"
#include "platform/testing.h"
#include "tests/support/game_fixture.h"

namespace {

using StartupTest = fixture::GameTest;

TEST_F(StartupTest, CreatesEveryWindowHiddenWithTheMainMenuFirst) {
  start_game();
  auto forms = platform::app().forms();
  ASSERT_EQ(forms.size(), 58u);
  EXPECT_EQ(platform::app().main_form(), Form1);
  EXPECT_EQ(forms[1], tarv);
  for (auto* form : forms) EXPECT_FALSE(form->visible()) << form->name();
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
