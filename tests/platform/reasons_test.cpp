// The system's reason for a failed file call, as the player reads it: the
// common ones in Russian whatever the locale, the system's own text for the rest.

#include "platform/reasons.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

TEST(SystemReasonTest, CommonReasonsAreRussian) {
  const struct {
    int error;
    const char* text;
  } cases[] = {
      {ENOENT, "Нет такого файла или папки"},
      {EACCES, "Отказано в доступе"},
      {EPERM, "Отказано в доступе"},
      {ENOSPC, "Нет места на устройстве"},
      {EFBIG, "Файл слишком велик"},
      {EROFS, "Файловая система доступна только для чтения"},
      {EISDIR, "Это папка"},
      {ENOTDIR, "Это не папка"},
      {ELOOP, "Слишком много уровней символьных ссылок"},
      {EIO, "Ошибка ввода-вывода"},
      {EDQUOT, "Превышена дисковая квота"},
      {ENAMETOOLONG, "Слишком длинное имя файла"},
      {EMFILE, "Слишком много открытых файлов"},
      {ENFILE, "Слишком много открытых файлов"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::system_reason(c.error), c.text) << "errno " << c.error;
}

TEST(SystemReasonTest, AnyOtherReasonIsTheSystemsOwn) {
  EXPECT_EQ(platform::system_reason(ETXTBSY), std::strerror(ETXTBSY));
}

}  // namespace
