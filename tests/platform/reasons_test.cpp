// The system's reason for a failed file call, as the player reads it: every
// one the game's file calls can meet in Russian whatever the locale, the
// system's own text for the rest.

#include "platform/reasons.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

// What the manuals of open, read, write, stat, mkdir, rename, unlink, close
// and ftruncate list.
TEST(SystemReasonTest, EveryReasonOfTheFileCallsIsRussian) {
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
      {EEXIST, "Файл уже существует"},
      {EBUSY, "Устройство или ресурс занято"},
      {ENXIO, "Нет такого устройства или адреса"},
      {ENODEV, "Нет такого устройства"},
      {ENOTEMPTY, "Папка не пуста"},
      {EINTR, "Вызов прерван"},
      {EAGAIN, "Ресурс временно недоступен"},
      {EWOULDBLOCK, "Ресурс временно недоступен"},
      {EFAULT, "Неверный адрес"},
      {EINVAL, "Недопустимый аргумент"},
      {ETXTBSY, "Файл занят выполняемой программой"},
      {EXDEV, "Файлы на разных устройствах"},
      {EMLINK, "Слишком много ссылок"},
      {ENOMEM, "Недостаточно памяти"},
      {EOVERFLOW, "Значение слишком велико для типа данных"},
      {EBADF, "Неверный дескриптор файла"},
      {ESPIPE, "Недопустимое перемещение по файлу"},
      {EPIPE, "Канал закрыт"},
      {EOPNOTSUPP, "Операция не поддерживается"},
      {ENOTSUP, "Операция не поддерживается"},
      {EDESTADDRREQ, "Требуется адрес назначения"},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::system_reason(c.error), c.text) << "errno " << c.error;
}

TEST(SystemReasonTest, AnyOtherReasonIsTheSystemsOwn) {
  EXPECT_EQ(platform::system_reason(ECONNREFUSED), std::strerror(ECONNREFUSED));
}

}  // namespace
