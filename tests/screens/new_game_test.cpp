/*
 * Walks from the main menu Form1 into a running game: the registration form init, the instruction
 * screen inst, the main screen menu, and the exit question ques. inst types the text of
 * instruct.pf one character per 50 ms tick. The tests write that file in Windows-1251 before
 * clicking Next. The helpers first_chars and char_count count UTF-8 characters by skipping
 * continuation bytes, so typing progress can be compared character by character. Missing,
 * folder-shaped and oversized instruction files each give one error box per read and still leave
 * the way into the game open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/main.h"
#include "engine/class.h"
#include "platform/application.h"
#include "platform/files.h"
#include "platform/testing.h"
#include "platform/text.h"
#include "screen/instr.h"
#include "screen/play.h"
#include "screen/player.h"
#include "screen/qmes.h"
#include "tests/screens/screen_fixture.h"

namespace {

using namespace platform::testing;
using Names = std::vector<std::string>;
using screens::last_messages;

// The first `count` characters of a UTF-8 text.
std::string first_chars(const std::string& text, size_t count) {
  // end walks the bytes, skipping continuation bytes (10xxxxxx), and stops at the lead byte of
  // character number count. For "Да" with count 1 it stops at byte 2, so the result is "Д". When
  // count reaches the character total, end runs to the end of the text.
  size_t end = 0;
  for (size_t seen = 0; end < text.size(); ++end) {
    if ((static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) continue;
    if (seen++ == count) break;
  }
  return text.substr(0, end);
}

size_t char_count(const std::string& text) {
  size_t n = 0;
  // Counts the bytes that are not continuation bytes, which gives one per UTF-8 character.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// The start button counts as shown only if next and nextl are both visible, and as hidden only if
// neither is; a half-shown state fails both checks.
bool start_button_shown() { return inst->next->visible() && inst->nextl->visible(); }
bool start_button_hidden() { return !inst->next->visible() && !inst->nextl->visible(); }

class NewGameTest : public screens::ScreenTest {
 protected:
  NewGameTest() {
    config.set("OnGame", "1");  // the data file's flag decides the save button only at program start
    start_at_main_menu();
  }
};

TEST_F(NewGameTest, NewGameLeadsThroughRegistrationAndInstructionsIntoTheRunningGame) {
  EXPECT_EQ(Form1->gamel->caption(), "Начать новую игру");
  EXPECT_EQ(Form1->gamel->left(), 50);
  EXPECT_TRUE(Form1->save->enabled());

  click(*Form1->game);
  EXPECT_TRUE(init->visible());
  EXPECT_FALSE(Form1->visible());

  fill_registration("Иван", "Петров", "Ваня");
  click(*init->next);
  EXPECT_TRUE(inst->visible());
  EXPECT_FALSE(init->visible());

  // The third argument adds Alt: Alt+Enter shows the whole text at once, so Next can be clicked
  // without waiting.
  key_down(*inst, platform::kKeyReturn, true);
  click(*inst->next);
  EXPECT_TRUE(menu->visible());
  EXPECT_FALSE(inst->visible());
  EXPECT_TRUE(menu->ttime.enabled());
  EXPECT_EQ(tarv->player_name, "Иван");
  EXPECT_EQ(tarv->player_surname, "Петров");
  EXPECT_EQ(tarv->player_nick, "Ваня");
  EXPECT_EQ(Form1->gamel->caption(), "Продолжить игру");
  EXPECT_EQ(Form1->gamel->left(), 58);
  // The last four log lines are the surname, the name, the nick and a line of 39 dashes.
  EXPECT_EQ(last_messages(log_file_lines(), 4),
            (Names{"Фамилия игрока: Петров", "Имя игрока: Иван", "Ник-нейм игрока: Ваня", std::string(39, '-')}));
  EXPECT_TRUE(errors.empty());
}

TEST_F(NewGameTest, MainMenuStopsTheGameAndItsFirstButtonContinuesIt) {
  start_new_game();
  click(*menu->main);
  EXPECT_TRUE(Form1->visible());
  EXPECT_FALSE(menu->visible());
  EXPECT_FALSE(menu->ttime.enabled());
  // With a game under way, save and savel are disabled on the main menu.
  EXPECT_FALSE(Form1->save->enabled());
  EXPECT_FALSE(Form1->savel->enabled());

  click(*Form1->game);
  EXPECT_TRUE(menu->visible());
  EXPECT_FALSE(Form1->visible());
  EXPECT_FALSE(init->visible());
  EXPECT_TRUE(menu->ttime.enabled());
  EXPECT_EQ(Form1->gamel->caption(), "Продолжить игру");
}

class RegistrationTest : public screens::ScreenTest {
 protected:
  RegistrationTest() {
    start_at_main_menu();
    click(*Form1->game);
  }
};

TEST_F(RegistrationTest, NextWithAnEmptyFieldStaysSilently) {
  struct Case {
    const char* empty;
    const char *name, *surname, *nick;
  };
  const std::vector<Case> cases = {
      {"name", "", "Петров", "Ваня"}, {"surname", "Иван", "", "Ваня"}, {"nick", "Иван", "Петров", ""}};
  // Each case leaves one field empty. Neither Next nor Enter in the surname field may move on, and
  // no box or error may appear.
  for (const auto& c : cases) {
    fill_registration(c.name, c.surname, c.nick);
    click(*init->next);
    press_key(*init->sname, platform::kKeyReturn);
    EXPECT_TRUE(init->visible()) << c.empty;
    EXPECT_FALSE(inst->visible()) << c.empty;
  }
  EXPECT_TRUE(modal_windows.empty());
  EXPECT_TRUE(errors.empty());
}

TEST_F(RegistrationTest, BlanksOnlyCountAsFilled) {
  // Blanks alone count as filled, and Next moves on.
  fill_registration(" ", "  ", " ");
  click(*init->next);
  EXPECT_TRUE(inst->visible());
  EXPECT_FALSE(init->visible());
}

TEST_F(RegistrationTest, EnterInAnyFieldActsAsNext) {
  fill_registration("Иван", "Петров", "Ваня");
  for (platform::Edit* field : {init->name, init->sname, init->nick}) {
    const std::string typed = field->text();
    sound.played.clear();
    // Enter in each field acts as Next, plays click.wav once and leaves the field's text as it
    // was; Back then returns to init for the next field.
    press_key(*field, platform::kKeyReturn);
    EXPECT_TRUE(inst->visible()) << field->name();
    EXPECT_FALSE(init->visible()) << field->name();
    EXPECT_EQ(sound.played, Names{"click.wav"}) << field->name();
    EXPECT_EQ(field->text(), typed);
    click(*inst->back);
  }
}

// A name pasted from several lines keeps its words apart: a tab or a line
// break becomes one space, and a pasted Enter does not move on.
TEST_F(RegistrationTest, APastedTabOrLineBreakIsOneSpace) {
  // CR LF, LF, CR and tab each become a single space; CR LF does not become two.
  const char* const pasted[] = {"Иван\r\nПетров", "Иван\nПетров", "Иван\rПетров", "Иван\tПетров"};
  sound.played.clear();
  for (platform::Edit* field : {init->name, init->sname, init->nick}) {
    for (const char* text : pasted) {
      SCOPED_TRACE(field->name() + " " + text);
      field->set_text("");
      paste(*field, text);
      EXPECT_EQ(field->text(), "Иван Петров");
    }
  }
  EXPECT_TRUE(init->visible());
  EXPECT_FALSE(inst->visible());
  // No sound was played, so no pasted break was taken as Enter.
  EXPECT_TRUE(sound.played.empty());
}

TEST_F(RegistrationTest, BackReturnsToTheMainMenu) {
  click(*init->back);
  EXPECT_TRUE(Form1->visible());
  EXPECT_FALSE(init->visible());
  EXPECT_EQ(Form1->gamel->caption(), "Начать новую игру");
}

class InstructionsTest : public screens::ScreenTest {
 protected:
  // A short text of our own: two Cyrillic letters, an empty line, one more.
  const std::string full_text = "Да\r\n\r\nб";

  InstructionsTest() {
    start_at_main_menu();
    // Written in Windows-1251 with a closing CR LF that full_text lacks, because the final break
    // ends the file, not a line.
    platform::write_file_bytes(program_path("instruct.pf"), platform::utf8_to_cp1251("Да\r\n\r\nб\r\n"));
    click(*Form1->game);
    fill_registration("Иван", "Петров", "Ваня");
  }
};

TEST_F(InstructionsTest, TypesOneCharacterEveryFiftyMillisecondsThenShowsTheStartButton) {
  click(*init->next);
  EXPECT_EQ(inst->text->text(), "");
  const size_t length = char_count(full_text);
  ASSERT_EQ(length, 7u);  // a line break is CR LF: two characters, two ticks
  // Each 50 ms tick adds one character, and the button stays hidden through all seven.
  for (size_t ticks = 1; ticks <= length; ++ticks) {
    clock.advance(50);
    EXPECT_EQ(inst->text->text(), first_chars(full_text, ticks)) << ticks << " ticks";
    EXPECT_TRUE(start_button_hidden()) << ticks << " ticks";
  }
  // The button appears on the eighth tick, at 400 ms, not when the last character lands at 350 ms.
  clock.advance(49);
  EXPECT_TRUE(start_button_hidden());
  clock.advance(1);
  EXPECT_TRUE(start_button_shown());
  EXPECT_FALSE(inst->writer.enabled());
  EXPECT_EQ(inst->text->text(), full_text);
}

TEST_F(InstructionsTest, AltEnterShowsTheWholeTextAndTheStartButtonAtOnce) {
  click(*init->next);
  clock.advance(50);
  key_down(*inst, platform::kKeyReturn);  // without Alt: nothing
  EXPECT_EQ(inst->text->text(), "Д");
  EXPECT_TRUE(start_button_hidden());
  EXPECT_TRUE(inst->writer.enabled());

  key_down(*inst, platform::kKeyReturn, true);
  EXPECT_EQ(inst->text->text(), full_text);
  EXPECT_TRUE(start_button_shown());
  EXPECT_FALSE(inst->writer.enabled());
  // After Alt+Enter the writer timer is off, so further time adds nothing.
  clock.advance(500);
  EXPECT_EQ(inst->text->text(), full_text);
}

// A text far bigger than the game's is refused unread, as an unreadable one
// is: its box names the file, and nothing is typed or shown.
TEST_F(InstructionsTest, ATextOverItsCapIsOneBoxNamingTheFile) {
  const std::string path = program_path("instruct.pf");
  const std::string box = "Не удается открыть файл \"" + path + "\". Файл больше 256 КБ.";
  std::string at_the_cap;
  // Each line is 62 x's plus CR LF, 64 bytes, and 4096 lines make exactly 262144 bytes, the 256 KB
  // cap.
  for (int i = 0; i < 4096; ++i) at_the_cap += std::string(62, 'x') + "\r\n";  // lines lay out quickly
  ASSERT_EQ(at_the_cap.size(), 256u << 10);
  platform::write_file_bytes(path, at_the_cap);
  click(*init->next);
  // A file exactly at the cap is still read and typed.
  EXPECT_TRUE(errors.empty()) << "a text at the cap is read";
  clock.advance(50);
  EXPECT_EQ(inst->text->text(), "x");
  click(*inst->back);
  // One byte over the cap, made as a sparse file; it must be refused without being read.
  fixture::sparse_file(path, (int64_t{256} << 10) + 1);
  click(*init->next);
  EXPECT_EQ(errors, std::vector<std::string>{box});
  // The check is that the button is not hidden, so the game can still go on.
  EXPECT_FALSE(start_button_hidden()) << "the game can still start";
  const std::string shown = inst->text->text();
  clock.advance(500);
  EXPECT_EQ(inst->text->text(), shown) << "nothing typed";
  key_down(*inst, platform::kKeyReturn, true);
  // Alt+Enter may read the file again; any box it adds must be the same one, and the memo stays as
  // it was.
  for (const std::string& error : errors) EXPECT_EQ(error, box);
  EXPECT_EQ(inst->text->text(), shown);
}

TEST_F(InstructionsTest, BackThenNextRetypesFromTheBeginning) {
  click(*init->next);
  key_down(*inst, platform::kKeyReturn, true);
  click(*inst->back);
  EXPECT_TRUE(init->visible());
  EXPECT_FALSE(inst->visible());
  EXPECT_EQ(init->sname->text(), "Петров");
  clock.advance(500);  // nothing types while the instructions are away

  click(*init->next);
  // Next starts typing again from an empty memo: 100 ms is two ticks, two characters.
  EXPECT_EQ(inst->text->text(), "");
  EXPECT_TRUE(start_button_hidden());
  clock.advance(100);
  EXPECT_EQ(inst->text->text(), "Да");
  EXPECT_TRUE(start_button_hidden());
}

// While the text types, the memo is disabled and no typed key changes it; the
// second typing, after Back and Next, exactly as the first.
TEST_F(InstructionsTest, TheMemoTakesNoKeysWhileTheTextTypesEachTime) {
  for (const char* typing : {"first", "second"}) {
    SCOPED_TRACE(typing);
    click(*init->next);
    clock.advance(50);
    ASSERT_EQ(inst->text->text(), "Д");
    // The memo is disabled while the text types.
    EXPECT_FALSE(inst->text->enabled());
    // A key, typed text and Backspace sent to the disabled memo must leave its text unchanged.
    press_key(*inst->text, 'X');
    type_text(*inst->text, "юя");
    press_key(*inst->text, platform::kKeyBack);
    EXPECT_EQ(inst->text->text(), "Д");
    clock.advance(50);
    EXPECT_EQ(inst->text->text(), "Да");
    EXPECT_FALSE(inst->text->enabled());
    key_down(*inst, platform::kKeyReturn, true);
    EXPECT_TRUE(inst->text->enabled()) << "the whole text scrolls";
    click(*inst->back);
  }
}

// Once the text is whole, typed out or shown at once by Alt+Enter, it can be
// read again from the top: the view scrolls by wheel and bar, and takes no typing.
TEST_F(InstructionsTest, TheWholeTextScrollsByWheelAndBarAndTakesNoTyping) {
  std::string long_text;
  // Eighty lines, more than the view can show, so the memo has something to scroll.
  for (int line = 1; line <= 80; ++line) long_text += "Строка " + std::to_string(line) + "\r\n";
  platform::write_file_bytes(program_path("instruct.pf"), platform::utf8_to_cp1251(long_text));
  long_text.resize(long_text.size() - 2);  // the last line break ends the file, not a line
  struct Case {
    const char* what;
    std::function<void()> make_whole;
  };
  const Case cases[] = {
      {"Alt+Enter", [] { key_down(*inst, platform::kKeyReturn, true); }},
      {"typed out", [&] { clock.advance(50 * (char_count(long_text) + 1)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    click(*init->next);
    c.make_whole();
    ASSERT_TRUE(start_button_shown());
    ASSERT_EQ(inst->text->text(), long_text);
    // A whole text is shown scrolled to its end, so the position is above zero.
    const int end = scroll_position(*inst->text);
    ASSERT_GT(end, 0) << "longer than the view, and shown at its end";

    // A positive wheel turn moves toward the top. The up arrow moves one step further, and the
    // down arrow undoes exactly that step.
    turn_wheel(*inst->text, 3);
    const int wheeled = scroll_position(*inst->text);
    EXPECT_LT(wheeled, end);
    click_scroll_arrow(*inst->text, false);
    EXPECT_LT(scroll_position(*inst->text), wheeled);
    click_scroll_arrow(*inst->text, true);
    EXPECT_EQ(scroll_position(*inst->text), wheeled);
    // Forty single turns are enough to reach the top of the 80 lines.
    for (int turn = 0; turn < 40; ++turn) turn_wheel(*inst->text, 1);
    EXPECT_EQ(scroll_position(*inst->text), 0) << "the top of the text";

    // shown_text is compared before and after the keys to check what is on screen, and text() to
    // check the content.
    const std::string shown = shown_text(*inst->text);
    type_text(*inst->text, "абв ");
    press_key(*inst->text, platform::kKeyBack);
    press_key(*inst->text, platform::kKeyReturn);
    EXPECT_EQ(shown_text(*inst->text), shown);
    EXPECT_EQ(inst->text->text(), long_text);
    click(*inst->back);
  }
}

// A text file that can't be read is no dead end: after its box the way on is
// open, over an empty memo.
struct UnreadableCase {
  const char* name;
  void (*make)(const std::string& path);
  const char* why;  // the end of its box
};
// Lets gtest print a case by its name in failure messages.
void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

class UnreadableInstructionsTest : public InstructionsTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableInstructionsTest, GivesItsBoxThenTheStartButtonThatStartsTheGame) {
  const std::string path = program_path("instruct.pf");
  GetParam().make(path);
  click(*init->next);
  EXPECT_TRUE(inst->visible());
  EXPECT_FALSE(init->visible());
  ASSERT_EQ(errors.size(), 1u);
  // The box is the path passed through quote, followed by the reason for the case.
  EXPECT_EQ(errors[0], "Не удается открыть файл " + platform::quote(path) + ". " + GetParam().why + ".");
  // The start button shows at once, without the typing a readable file gets.
  EXPECT_TRUE(start_button_shown());
  clock.advance(1000);
  EXPECT_EQ(inst->text->text(), "");
  EXPECT_EQ(shown_text(*inst->text), "");

  // Alt+Enter reads the file again: its box again, and the way on stays open.
  key_down(*inst, platform::kKeyReturn, true);
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_TRUE(start_button_shown());
  EXPECT_EQ(inst->text->text(), "");

  click(*inst->next);
  EXPECT_TRUE(menu->visible());
  EXPECT_FALSE(inst->visible());
  EXPECT_TRUE(menu->ttime.enabled());
  EXPECT_EQ(tarv->player_name, "Иван");
  EXPECT_EQ(Form1->gamel->caption(), "Продолжить игру");
  EXPECT_EQ(errors.size(), 2u);
}

TEST_P(UnreadableInstructionsTest, GoneWhileTypingAltEnterGivesItsBoxThenTheStartButton) {
  click(*init->next);
  clock.advance(50);
  EXPECT_EQ(inst->text->text(), "Д");
  // The file is made unreadable only after typing has begun.
  GetParam().make(program_path("instruct.pf"));
  key_down(*inst, platform::kKeyReturn, true);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_TRUE(start_button_shown());
  clock.advance(500);
  // After the failed read the memo is empty, and the clock adds nothing to it.
  EXPECT_EQ(inst->text->text(), "");
}

// Two ways to make the file unreadable: remove it, or put a folder at its path. why is the end of
// the expected box text.
const UnreadableCase kUnreadable[] = {
    {"Missing", [](const std::string& path) { std::filesystem::remove(path); }, "Нет такого файла или папки"},
    {"AFolderInItsPlace",
     [](const std::string& path) {
       std::filesystem::remove(path);
       std::filesystem::create_directory(path);
     },
     "Это не обычный файл"},
};

// The generator names each instance after its case, such as Missing.
INSTANTIATE_TEST_SUITE_P(Instructions, UnreadableInstructionsTest, ::testing::ValuesIn(kUnreadable),
                         [](const auto& info) { return std::string(info.param.name); });

class ExitQuestionTest : public screens::ScreenTest {
 protected:
  ExitQuestionTest() { start_at_main_menu(); }
};

TEST_F(ExitQuestionTest, NoKeepsTheGameGoingWithTheClockStopped) {
  start_new_game();
  click(*menu->main);
  // No to the exit question keeps the program running, but the clock stopped by the main menu
  // stays stopped.
  answer_next_modal([](platform::Form& box) {
    EXPECT_EQ(&box, ques);
    click(*ques->no);
  });
  click(*Form1->close);
  EXPECT_FALSE(platform::app().terminated());
  EXPECT_TRUE(Form1->visible());
  EXPECT_FALSE(menu->ttime.enabled());
  // The question leaves exactly one log line.
  EXPECT_EQ(last_messages(log_file_lines(), 1), Names{"Подтверждение о выходе..."});
}

TEST_F(ExitQuestionTest, YesOnTheCrossEndsTheGameAndTheLogWithFiveLines) {
  answer_next_modal([](platform::Form& box) {
    EXPECT_EQ(&box, ques);
    click(*ques->yes);
  });
  // Here no game has been started; yes ends the program, and destroy_forms runs before the log is
  // read.
  click(*Form1->exit);
  EXPECT_TRUE(platform::app().terminated());
  platform::app().destroy_forms();
  // The five expected lines run from the game-end entry to a line of 28 equals signs.
  EXPECT_EQ(last_messages(log_file_lines(), 5),
            (Names{"Завершение игры, как terminate()", std::string(33, '/'), "Подтверждение о выходе...",
                   "Завершение...", std::string(28, '=')}));
}

}  // namespace
