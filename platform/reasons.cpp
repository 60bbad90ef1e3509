/*
 * One switch turns an errno value into a fixed Russian phrase without a final full stop, returned
 * as a new string that the caller owns.
 */
#include "platform/reasons.h"

#include <cerrno>
#include <cstring>

namespace platform {

// The reasons that the manuals of open, read, write, stat, mkdir, rename,
// unlink, close and ftruncate list.
std::string system_reason(int error) {
  // The code is taken as given, with no check of its range; any value not listed here, 0 or
  // negative included, ends at the default.
  switch (error) {
    case ENOENT:
      return "Нет такого файла или папки";
    case EACCES:
    // Both permission errors read alike, as do the two open-file limits below, so the player sees
    // one text for either cause.
    case EPERM:
      return "Отказано в доступе";
    case ENOSPC:
      return "Нет места на устройстве";
    case EFBIG:
      return "Файл слишком велик";
    case EROFS:
      return "Файловая система доступна только для чтения";
    case EISDIR:
      return "Это папка";
    case ENOTDIR:
      return "Это не папка";
    case ELOOP:
      return "Слишком много уровней символьных ссылок";
    case EIO:
      return "Ошибка ввода-вывода";
    case EDQUOT:
      return "Превышена дисковая квота";
    case ENAMETOOLONG:
      return "Слишком длинное имя файла";
    case EMFILE:
    case ENFILE:
      return "Слишком много открытых файлов";
    case EEXIST:
      return "Файл уже существует";
    case EBUSY:
      return "Устройство или ресурс занято";
    case ENXIO:
      return "Нет такого устройства или адреса";
    case ENODEV:
      return "Нет такого устройства";
    case ENOTEMPTY:
      return "Папка не пуста";
    case EINTR:
      return "Вызов прерван";
    case EAGAIN:
      return "Ресурс временно недоступен";
    case EFAULT:
      return "Неверный адрес";
    case EINVAL:
      return "Недопустимый аргумент";
    case ETXTBSY:
      return "Файл занят выполняемой программой";
    case EXDEV:
      return "Файлы на разных устройствах";
    case EMLINK:
      return "Слишком много ссылок";
    case ENOMEM:
      return "Недостаточно памяти";
    case EOVERFLOW:
      return "Значение слишком велико для типа данных";
    case EBADF:
      return "Неверный дескриптор файла";
    case ESPIPE:
      return "Недопустимое перемещение по файлу";
    case EPIPE:
      return "Канал закрыт";
    case EOPNOTSUPP:
      return "Операция не поддерживается";
    case EDESTADDRREQ:
      return "Требуется адрес назначения";
    // Any other code gets the C library's own text, in the process locale rather than in Russian;
    // it is copied into the result at once, so a later strerror call cannot change what was
    // returned.
    default:
      return std::strerror(error);
  }
}

}  // namespace platform
