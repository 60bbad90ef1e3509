#include "platform/reasons.h"

#include <cerrno>
#include <cstring>

namespace platform {

std::string system_reason(int error) {
  switch (error) {
    case ENOENT:
      return "Нет такого файла или папки";
    case EACCES:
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
    default:
      return std::strerror(error);
  }
}

}  // namespace platform
