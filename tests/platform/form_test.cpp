/*
 * Exercises platform::Form and its controls: show and hide handlers, centring, modal display,
 * termination, mouse and keyboard delivery, list selection, edit filtering and pasting, captions
 * and progress bar clamping. FormTest creates two windows for each test and destroys them all
 * afterwards. Most modal tests answer show_modal with the scripted responder set by
 * answer_next_modal. The rest clear services().modal_responder to run the real loops, queueing
 * work with post_to_loop before calling run or show_modal.
 */
#include "platform/form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/services.h"
#include "platform/testing.h"
#include "tests/support/game_fixture.h"

namespace {

using platform::testing::shown_on_screen;
using Events = std::vector<std::string>;

// A window that records its show and hide handlers.
class Probe : public platform::Form {
 public:
  Probe() : Probe(200, 120) {}
  Events events;

 protected:
  // Protected so WideProbe can choose another size; the handlers log "show" and "hide" into
  // events, so tests can compare exactly which changes ran them.
  Probe(int width, int height) : Form("probe", width, height) {
    on_show = [this] { events.push_back("show"); };
    on_hide = [this] { events.push_back("hide"); };
  }
};

class WideProbe : public Probe {
 public:
  // Twice the default size each way, so the centring test compares windows that differ.
  WideProbe() : Probe(400, 300) {}
};

class FormTest : public fixture::GameTest {
 protected:
  // create_form is handed each pointer member, and the tests then use it as the live window. Order
  // matters: closing main terminates the application, while closing other only hides it.
  FormTest() {
    platform::app().create_form(main);  // the first window created is the main window
    platform::app().create_form(other);
  }
  // Also clears an earlier terminate, so each test starts with loops that can run.
  ~FormTest() override { platform::app().destroy_forms(); }

  Probe* main = nullptr;
  WideProbe* other = nullptr;
};

TEST_F(FormTest, ShowAndHideRunTheirHandlersOnlyOnARealChange) {
  // Hiding a hidden window or showing a shown one must run no handler, so these six calls are
  // expected to log only two events.
  main->hide();
  main->show();
  main->show();
  EXPECT_TRUE(main->visible());
  // visible() is the window's own flag and shown_on_screen the toolkit's view; both are checked so
  // the two agree.
  EXPECT_TRUE(shown_on_screen(*main));
  main->hide();
  main->hide();
  EXPECT_FALSE(main->visible());
  EXPECT_FALSE(shown_on_screen(*main));
  EXPECT_EQ(main->events, (Events{"show", "hide"}));
}

TEST_F(FormTest, MinimisingRunsNoHideHandler) {
  main->show();
  // Minimising the application is not a hide: visible() stays true and only the earlier show is
  // logged.
  platform::app().minimize();
  EXPECT_TRUE(main->visible());
  EXPECT_EQ(main->events, Events{"show"});
}

TEST_F(FormTest, WindowsAreFramelessAndCentredOnTheScreen) {
  main->show();
  other->show();
  EXPECT_TRUE(platform::testing::frameless(*main));
  EXPECT_TRUE(platform::testing::frameless(*other));
  // Different sizes, one centre: the screen's.
  EXPECT_NEAR(main->window_left() + main->width() / 2, other->window_left() + other->width() / 2, 1);
  EXPECT_NEAR(main->window_top() + main->height() / 2, other->window_top() + other->height() / 2, 1);
  // The larger window must not be pushed past the screen's top-left corner.
  EXPECT_GE(other->window_left(), 0);
  EXPECT_GE(other->window_top(), 0);
}

TEST_F(FormTest, ModalShowIsAnsweredByTheResponderAndHidesAfterwards) {
  bool seen_visible = false;
  bool seen_modal = false;
  // The checks run inside the responder because that is the only moment the window is shown
  // modally; close() is what ends the modal show.
  answer_next_modal([&](platform::Form& form) {
    EXPECT_EQ(&form, other);
    seen_visible = form.visible() && shown_on_screen(form);
    seen_modal = form.modal();
    form.close();
  });
  other->show_modal();
  EXPECT_TRUE(seen_visible);
  EXPECT_TRUE(seen_modal);
  // other is a WideProbe, but its form name comes from Probe's constructor, so it is recorded as
  // "probe".
  EXPECT_EQ(modal_windows, Events{"probe"});
  EXPECT_FALSE(other->visible());
  EXPECT_FALSE(other->modal());
  EXPECT_FALSE(shown_on_screen(*other));
  EXPECT_EQ(other->events, (Events{"show", "hide"}));
}

TEST_F(FormTest, AModalWindowTheResponderLeavesOpenIsClosedAfterIt) {
  // The responder returns without closing the window, and show_modal is still expected to hide it
  // and clear its modal state.
  answer_next_modal([](platform::Form&) {});
  other->show_modal();
  EXPECT_FALSE(other->visible());
  EXPECT_FALSE(other->modal());
}

TEST_F(FormTest, AfterTerminateAModalShowReturnsAtOnce) {
  platform::app().terminate();
  // After terminate, show_modal returns before showing anything: nothing is logged, no show
  // handler runs and the window stays hidden.
  other->show_modal();  // an unscripted responder call would fail the test
  EXPECT_TRUE(modal_windows.empty());
  EXPECT_FALSE(other->visible());
  EXPECT_TRUE(other->events.empty());
}

// The real loops, not the test responder: terminate from inside a modal
// window ends the modal loop and then the main loop, even while a window
// refuses to close.
TEST_F(FormTest, TerminateEndsTheModalLoopAndTheMainLoop) {
  platform::services().modal_responder = nullptr;
  // The main window refuses to close, so ending the loops must not depend on closing windows.
  main->on_close_query = [] { return false; };
  bool modal_returned = false;
  // The outer task runs in the main loop and opens the modal window. The inner task, queued before
  // show_modal, runs inside the modal loop and terminates. show_modal must then return and set
  // modal_returned, and run must return too.
  platform::testing::post_to_loop([&] {
    platform::testing::post_to_loop([] { platform::app().terminate(); });
    other->show_modal();
    modal_returned = true;
  });
  platform::app().run();
  EXPECT_TRUE(modal_returned);
  EXPECT_TRUE(platform::app().terminated());
  EXPECT_FALSE(other->visible());
}

TEST_F(FormTest, AfterAGameHasEndedTheNextGamesLoopsRunAgain) {
  platform::services().modal_responder = nullptr;
  platform::testing::post_to_loop([] { platform::app().terminate(); });
  platform::app().run();
  // Otherwise the terminate above would make the next show_modal return at once, as in the
  // terminated-modal test, and the posted close would never run.
  platform::app().destroy_forms();  // forgets terminate
  // The window is created again, since destroy_forms took the old one.
  platform::app().create_form(other);
  bool closed_by_the_loop = false;
  platform::testing::post_to_loop([&] {
    closed_by_the_loop = true;
    other->close();
  });
  other->show_modal();
  EXPECT_TRUE(closed_by_the_loop) << "the modal loop must wait for its window";
}

TEST_F(FormTest, AWindowAlreadyModalIsNotShownModallyAgain) {
  platform::services().modal_responder = [this](platform::Form& form) {
    modal_windows.push_back(form.name());
    // Calling show_modal again on the window that is already modal is expected to return 0 without
    // calling the responder a second time, which this responder would log.
    EXPECT_EQ(form.show_modal(), 0);
    form.close();
  };
  other->show_modal();
  EXPECT_EQ(modal_windows.size(), 1u);
  EXPECT_FALSE(other->visible());
}

TEST_F(FormTest, ClosingTheMainWindowTerminatesClosingAnotherHidesIt) {
  main->show();
  other->show();
  // Closing a window that is not the main one only hides it.
  other->close();
  EXPECT_FALSE(other->visible());
  EXPECT_FALSE(platform::app().terminated());
  main->close();
  EXPECT_TRUE(platform::app().terminated());
}

TEST_F(FormTest, TheWindowManagersCloseAsksTheCloseQuery) {
  other->show();
  bool allow = false;
  other->on_close_query = [&] { return allow; };
  // request_close imitates the window manager's close, which goes through on_close_query; a false
  // answer keeps the window open.
  platform::testing::request_close(*other);
  EXPECT_TRUE(other->visible());
  allow = true;
  platform::testing::request_close(*other);
  EXPECT_FALSE(other->visible());
}

class MouseTest : public FormTest {
 protected:
  // The label sits on the main window, which is shown before any mouse event is simulated.
  MouseTest() {
    main->show();
    label->on_mouse_down = [this](const platform::MouseEvent& e) { record("down", e); };
    label->on_mouse_up = [this](const platform::MouseEvent& e) { record("up", e); };
    label->on_click = [this] { events.push_back("click"); };
  }
  void record(const char* what, const platform::MouseEvent& e) {
    // Any button other than left or right is logged as middle.
    const char* button = e.button == platform::MouseButton::Left    ? " left"
                         : e.button == platform::MouseButton::Right ? " right"
                                                                    : " middle";
    events.push_back(std::string(what) + button);
  }

  // Default member initialisers run after FormTest's constructor, so main already exists here.
  platform::Label* label = main->add<platform::Label>("label", platform::Bounds{10, 10, 60, 20}, "Нажми");
  Events events;
};

TEST_F(MouseTest, ADoubleClickRunsTheClickOnce) {
  int double_clicks = 0;
  label->on_dbl_click = [&] { ++double_clicks; };
  // A double click is expected to fire on_click once and on_dbl_click once, not two clicks.
  platform::testing::double_click(*label);
  EXPECT_EQ(std::count(events.begin(), events.end(), "click"), 1);
  EXPECT_EQ(double_clicks, 1);
}

TEST_F(MouseTest, AClickInAListChoosesTheLine) {
  auto* list = main->add<platform::ListBox>("list", platform::Bounds{10, 40, 120, 80});
  list->add("первая");
  list->add("вторая");
  // A click with no line given picks the first line, index 0.
  platform::testing::click(*list);
  EXPECT_EQ(list->item_index(), 0);
}

// "For each selected line" must not reach the next line once the selected
// one is gone; a line removed elsewhere leaves the same line selected.
TEST_F(MouseTest, RemovingTheSelectedLineLeavesNoneSelected) {
  struct Case {
    const char* what;
    int removed;
    int selected_after;  // index after the removal, -1 for none
    const char* selected_text;
  };
  // The list is первая, вторая, третья, четвёртая with index 2 selected. Removing 2 leaves none
  // selected, and removing 0 moves третья to index 1. Removing 3 leaves it at 2, and index 4 is
  // past the four lines, so nothing is removed and it stays at 2.
  const Case cases[] = {
      {"the selected line", 2, -1, ""},
      {"a line before it", 0, 1, "третья"},
      {"a line after it", 3, 2, "третья"},
      {"no line (out of range)", 4, 2, "третья"},
  };
  auto* list = main->add<platform::ListBox>("list", platform::Bounds{10, 40, 120, 80});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Refilled for every case because the previous removal shortened the list.
    list->clear();
    for (const char* line : {"первая", "вторая", "третья", "четвёртая"}) list->add(line);
    platform::testing::click_line(*list, 2);
    ASSERT_EQ(list->item_index(), 2);
    list->remove(c.removed);
    // The view makes a line current when the focus comes back; that chooses none.
    platform::testing::focus_in(*list);
    EXPECT_EQ(list->item_index(), c.selected_after);
    if (c.selected_after >= 0) {
      EXPECT_EQ(list->items()[c.selected_after], c.selected_text);
      // The view must highlight exactly the selected line, not just report its index.
      EXPECT_EQ(platform::testing::shown_selection(*list), std::vector<int>{c.selected_after});
    } else {
      EXPECT_TRUE(platform::testing::shown_selection(*list).empty());
    }
  }
}

// A closed box gives the keyboard back to the field that had it, whichever
// box it was: the game's own modal window or one of the toolkit's. Each box is
// closed from its own loop once it has taken the focus.
TEST_F(MouseTest, AClosedBoxGivesTheFocusBackToTheField) {
  using platform::testing::post_to_loop;
  struct Box {
    const char* what;
    std::function<void()> open;
  };
  // The first task runs only once the box's loop is going and then queues the close, so the close
  // runs on a later pass of that same loop.
  auto close_later = [](std::function<void()> close) { post_to_loop([close] { post_to_loop(close); }); };
  const Box boxes[] = {
      {"a modal window",
       [&] {
         platform::services().modal_responder = nullptr;  // its real loop
         close_later([this] { other->close(); });
         other->show_modal();
       }},
      {"the error box",
       [&] {
         // Clearing the hook lets the toolkit's own box open; the question case does the same for
         // its box.
         platform::services().error_box = nullptr;
         close_later([] { platform::testing::close_toolkit_boxes(); });
         platform::app().show_error("Ошибка");
       }},
      {"the question box",
       [&] {
         platform::services().question_box = nullptr;
         close_later([] { platform::testing::close_toolkit_boxes(); });
         platform::ask_yes_no("Вопрос", "Да?");
       }},
  };
  auto* field = main->add<platform::Edit>("field", platform::Bounds{10, 40, 120, 20});
  for (const Box& box : boxes) {
    SCOPED_TRACE(box.what);
    // The player's click gives the field the focus. "12" afterwards shows that the typed "2"
    // reached the same field once the box had closed.
    platform::testing::player_click(*field);
    field->set_text("1");
    box.open();
    platform::testing::type_at_focus("2");
    EXPECT_EQ(field->text(), "12");
  }
}

TEST_F(MouseTest, TypedAndPastedTextPassTheKeyFilter) {
  auto* amount = main->add<platform::Edit>("amount", platform::Bounds{10, 40, 120, 20});
  // Only digits pass; setting reject drops the key.
  amount->on_key_press = [](platform::KeyPress& key) { key.reject = key.ch < '0' || key.ch > '9'; };
  // ж and the space are rejected, leaving "45".
  platform::testing::type_text(*amount, "4ж 5");
  EXPECT_EQ(amount->text(), "45");
  platform::testing::paste(*amount, "12аб3");  // one rejected character refuses the whole paste
  EXPECT_EQ(amount->text(), "45");
  platform::testing::paste(*amount, "123");
  EXPECT_EQ(amount->text(), "45123");
}

// A one-line edit takes a pasted tab or line break as one space each, so the
// words on either side stay apart; other control characters are dropped.
TEST_F(MouseTest, APastedTabOrLineBreakIsOneSpace) {
  struct Case {
    const char* pasted;
    const char* text;
  };
  // A CR LF pair is one break and gives one space, while two LFs give two spaces. Breaks at either
  // end also become spaces, and \x01 and \x7f vanish.
  const Case cases[] = {{"а\r\nб", "а б"},  {"а\nб", "а б"},    {"а\rб", "а б"},     {"а\tб", "а б"},
                        {"а\n\nб", "а  б"}, {"\r\nа\r", " а "}, {"а\x01\x7fб", "аб"}};
  auto* field = main->add<platform::Edit>("field", platform::Bounds{10, 40, 120, 20});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pasted);
    // Cleared for each case so each paste is checked on its own.
    field->set_text("");
    platform::testing::paste(*field, c.pasted);
    EXPECT_EQ(field->text(), c.text);
  }
}

TEST_F(MouseTest, AClickIsMouseDownClickMouseUp) {
  platform::testing::click(*label);
  // The click arrives between the press and the release, not after the release.
  EXPECT_EQ(events, (Events{"down left", "click", "up left"}));
}

TEST_F(MouseTest, OnlyALeftReleaseInsideTheControlClicks) {
  using platform::MouseButton;
  using namespace platform::testing;
  mouse_down(*label, MouseButton::Right);
  mouse_up(*label, MouseButton::Right);
  mouse_down(*label, MouseButton::Middle);
  mouse_up(*label, MouseButton::Middle);
  mouse_down(*label);
  // The up event still arrives, but a release outside the label gives no click.
  mouse_up(*label, MouseButton::Left, -5, -5);  // released outside
  EXPECT_EQ(events, (Events{"down right", "up right", "down middle", "up middle", "down left", "up left"}));
  events.clear();
  // A press at (2, 2) and a release at (3, 3) are both inside the label, so a small move still
  // clicks.
  mouse_down(*label, MouseButton::Left, 2, 2);
  mouse_up(*label, MouseButton::Left, 3, 3);
  EXPECT_EQ(events, (Events{"down left", "click", "up left"}));
}

TEST_F(MouseTest, AnErrorInTheClickShowsTheBoxAndTheMouseUpStillArrives) {
  label->on_click = [] { throw std::runtime_error("Сбой"); };
  platform::testing::click(*label);
  // The message gets its full stop from the error box text. No "click" is logged because the
  // replaced on_click throws, yet "up left" still follows.
  EXPECT_EQ(errors, Events{"Сбой."});
  EXPECT_EQ(events, (Events{"down left", "up left"}));
}

TEST_F(MouseTest, CaptionsShowMarkupAsPlainText) {
  auto* panel = main->add<platform::Panel>("panel", platform::Bounds{10, 40, 120, 30}, "");
  // Tags, entities, asterisks and underscores must show literally on both a label and a panel, and
  // caption() returns the text unchanged.
  for (const char* caption : {"<b>x</b>", "a &amp; <i>b</i>", "**x** _y_", "Нажми"}) {
    label->set_caption(caption);
    panel->set_caption(caption);
    EXPECT_EQ(label->caption(), caption);
    EXPECT_EQ(platform::testing::shown_text(*label), caption);
    EXPECT_EQ(platform::testing::shown_text(*panel), caption);
  }
}

// A label given a width to elide within shows what fits with "…"; its caption
// keeps the whole text, and so does its hint while the text is cut.
TEST_F(MouseTest, ALongCaptionIsCutToItsWidthAndWholeInTheHint) {
  using platform::testing::shown_text;
  using platform::testing::shown_text_width;
  const std::string long_text = "Hynix 256Mb DDR2-533 и ещё очень длинное название";
  struct Case {
    const char* what;
    bool fixed_width;
  };
  for (const Case c : {Case{"sized to its text", false}, Case{"of a fixed width", true}}) {
    SCOPED_TRACE(c.what);
    // Each pass adds a fresh 60-pixel label: once sizing itself to its text, once with auto size
    // turned off.
    auto* value = main->add<platform::Label>("value", platform::Bounds{10, 40, 60, 16}, "нет");
    if (c.fixed_width) value->set_auto_size(false);
    value->set_elide_width(60);
    // A short caption fits, so nothing is cut and no hint is set.
    EXPECT_EQ(shown_text(*value), "нет");
    EXPECT_EQ(value->hint(), "");

    value->set_caption(long_text);
    EXPECT_EQ(value->caption(), long_text);
    EXPECT_EQ(value->hint(), long_text);
    const std::string shown = shown_text(*value);
    // Sizes are in bytes, so the ellipsis is measured as a std::string rather than counted as one
    // character.
    ASSERT_GT(shown.size(), std::string("…").size());
    EXPECT_EQ(shown.substr(shown.size() - std::string("…").size()), "…");
    // Everything before the ellipsis must be the start of the long text.
    EXPECT_EQ(
        long_text.compare(0, shown.size() - std::string("…").size(), shown, 0, shown.size() - std::string("…").size()),
        0)
        << shown;
    // Both the drawn text and the label itself must fit within 60 pixels.
    EXPECT_LE(shown_text_width(*value), 60);
    EXPECT_LE(value->width(), 60);

    value->set_caption("Hynix");
    EXPECT_EQ(shown_text(*value), "Hynix");
    // Once the text fits again, the hint is cleared.
    EXPECT_EQ(value->hint(), "");
    // An elide width of 0 turns cutting off, so the whole long text shows.
    value->set_elide_width(0);
    value->set_caption(long_text);
    EXPECT_EQ(shown_text(*value), long_text);
    value->set_visible(false);
  }
}

TEST_F(FormTest, AProgressBarKeepsItsPositionWithinItsRange) {
  auto* bar = main->add<platform::ProgressBar>("bar", platform::Bounds{10, 10, 100, 20}, 10, 300);
  struct Case {
    int set, kept;
  };
  // The range is 10 to 300. Values above or below it clamp to the nearer end, INT_MAX and INT_MIN
  // included, and both ends are kept as given.
  const Case cases[] = {{150, 150}, {301, 300}, {9, 10}, {INT_MAX, 300}, {INT_MIN, 10}, {300, 300}, {10, 10}};
  for (const Case& c : cases) {
    bar->set_position(c.set);
    EXPECT_EQ(bar->position(), c.kept) << c.set;
    // The drawn bar must agree with position().
    EXPECT_EQ(platform::testing::shown_position(*bar), c.kept) << c.set;
  }
}

TEST_F(FormTest, KeysArriveByPhysicalKeyWithTheirModifiers) {
  std::vector<platform::KeyEvent> keys;
  main->on_key_down = [&](const platform::KeyEvent& e) { keys.push_back(e); };
  main->show();
  struct Case {
    const char* what;
    std::function<void()> press;
    uint16_t key;
    bool alt;
  };
  using namespace platform::testing;
  // Keys are reported by physical key, so a Cyrillic letter gives the Latin code of the same key:
  // л gives 'K' and й gives 'Q'. Enter gives 13, and Alt is carried through.
  const std::vector<Case> cases = {
      {"Alt+K", [&] { key_down(*main, 'K', true); }, 'K', true},
      {"Alt+л on a Russian layout", [&] { key_down_cyrillic(*main, u'л', true); }, 'K', true},
      {"й on a Russian layout", [&] { key_down_cyrillic(*main, u'й'); }, 'Q', false},
      {"Enter", [&] { key_down(*main, platform::kKeyReturn); }, 13, false},
  };
  for (const auto& c : cases) {
    keys.clear();
    c.press();
    ASSERT_EQ(keys.size(), 1u) << c.what;
    EXPECT_EQ(keys[0].key, c.key) << c.what;
    EXPECT_EQ(keys[0].alt, c.alt) << c.what;
    // None of the presses holds Ctrl.
    EXPECT_FALSE(keys[0].ctrl) << c.what;
  }
}

}  // namespace
