/*
 * Turns an error number into a Russian phrase with a single switch, which takes both errno values
 * and the program's own constants. Those constants are negative and errno values positive, so the
 * two cannot collide.
 */
#include "base/system_reason.h"

#include <cerrno>

std::string SystemReason(int error) {
  switch (error) {
    case kNotRegularFile:
      return "это не обычный файл";
    case kFolderNotWritable:
      return "нет прав на запись в папку файла";
    case kFolderTakesNoFiles:
      return "в папке файла нельзя создавать файлы";
    case ENOENT:
      return "нет такого файла или папки";
    case EACCES:
    // Errors that call for the same words share a return.
    case EPERM:
      return "нет прав доступа";
    case EROFS:
      return "файловая система только для чтения";
    case ENOSPC:
    case EDQUOT:
      return "нет места на диске";
    case EFBIG:
      return "превышен допустимый размер файла";
    case EISDIR:
      return "это папка";
    case ENOTDIR:
      return "часть пути не является папкой";
    case EXDEV:
      return "файл лежит в другой файловой системе";
    case ENAMETOOLONG:
      return "слишком длинное имя файла";
    case ELOOP:
      return "слишком много символических ссылок";
    case EBUSY:
    case ETXTBSY:
      return "файл занят";
    case EMFILE:
    case ENFILE:
      return "открыто слишком много файлов";
    case EIO:
      return "ошибка ввода-вывода";
    case ENOTEMPTY:
      return "папка не пуста";
    case EEXIST:
      return "файл уже существует";
    case ENXIO:
    case ENODEV:
      return "устройство недоступно";
    // On Linux this is the same number as EAGAIN, so a separate case for EAGAIN would not compile.
    case EWOULDBLOCK:
      return "файл недоступен без ожидания";
    default:
      // Keeps the number, so that an error without words of its own can still be identified.
      return "системная ошибка " + std::to_string(error);
  }
}
