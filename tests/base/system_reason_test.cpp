#include "base/system_reason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

// The reasons a student meets are in Russian; any other one still names its number, never an
// English text of the system.
TEST(SystemReasonTest, CommonReasonsAreInRussian) {
  const struct {
    int Error;
    std::string Reason;
  } cases[] = {
      {ENOENT, "нет такого файла или папки"},
      {EACCES, "нет прав доступа"},
      {EPERM, "нет прав доступа"},
      {EROFS, "файловая система только для чтения"},
      {ENOSPC, "нет места на диске"},
      {EFBIG, "превышен допустимый размер файла"},
      {EISDIR, "это папка"},
      {kNotRegularFile, "это не обычный файл"},
      {EXDEV, "файл лежит в другой файловой системе"},
      {EPROTO, "системная ошибка " + std::to_string(EPROTO)},
  };
  for (const auto& c : cases) EXPECT_EQ(SystemReason(c.Error), c.Reason) << c.Error;
}

}  // namespace
