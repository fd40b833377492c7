// Program entry: the interactive complex, or `compute`.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <string>

#include "arch/arch_program.h"
#include "arch/dialogs/arch_entries.h"
#include "base/message_options.h"
#include "common/errors.h"
#include "common/message_sink.h"
#include "common/registry.h"
#include "common/stream.h"
#include "displacements/dialogs/displacements_entries.h"
#include "displacements/displacements_program.h"
#include "forces/dialogs/forces_entries.h"
#include "forces/forces_program.h"
#include "shell/complex_app.h"
#include "shell/terminal_start.h"
#include "stability/stability_program.h"

#ifndef STROYMEH_VERSION
#define STROYMEH_VERSION "unknown"
#endif

namespace {

constexpr int kExitWritten = 0;
constexpr int kExitNotWritten = 1;
constexpr int kExitUsage = 2;
constexpr uint16_t kErrorOptions = mfError | mfOKButton;

// The calculation programs, one line each: the `compute` half under the signature of its data
// files, and the two task-run entries of its dialogs half under its program key (a program
// without a screen yet has none, and the shell leaves its commands disabled).
struct TProgramRegistration {
  void (*Program)();
  void (*Entries)();
};
constexpr TProgramRegistration kPrograms[] = {
    {RegisterArchProgram, RegisterArchEntries},
    {RegisterForcesProgram, RegisterForcesEntries},
    {RegisterDisplacementProgram, RegisterDisplacementEntries},
    {RegisterStabilityProgram, nullptr},
};

void RegisterPrograms() {
  for (const TProgramRegistration& program : kPrograms) program.Program();
}

void RegisterEntries() {
  for (const TProgramRegistration& program : kPrograms)
    if (program.Entries) program.Entries();
}

void PrintUsage(std::FILE* out) {
  std::fputs(
      "Использование:\n"
      "  stroymeh                           учебный комплекс по строительной механике\n"
      "  stroymeh compute ЗАДАЧА.dat [ОТЧЁТ.txt]\n"
      "                                     расчёт сохранённой задачи без экрана; отчёт по\n"
      "                                     умолчанию - ЗАДАЧА.txt в папке файла данных\n"
      "  stroymeh --help                    эта справка\n"
      "  stroymeh --version                 версия программы\n"
      "Коды завершения compute: 0 - отчёт записан, 1 - отчёт не записан, 2 - ошибка в\n"
      "командной строке.\n",
      out);
}

void PrintHelp() {
  PrintUsage(stdout);
  const auto& programs = RegisteredPrograms();
  if (programs.empty()) {
    std::puts("Программы, чьи файлы данных считает compute: пока ни одной.");
    return;
  }
  std::puts("Программы, чьи файлы данных считает compute:");
  for (const TProgramEntry& p : programs) {
    std::printf("  %s  %s\n", p.Signature.c_str(), p.Title.c_str());
  }
}

// The data file's name part with ".txt", in the data file's folder.
std::string DefaultReportPath(const std::string& dataPath) {
  std::filesystem::path p(dataPath);
  p.replace_extension(".txt");
  return p.string();
}

// True when both names lead to one file (by device and inode, so that another spelling, a link
// or a hard link of the data file is caught too).
bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa;
  struct stat sb;
  if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

int Compute(const std::string& dataPath, const std::string& reportPath) {
  TStderrSink sink;
  TScopedSink scoped(&sink);
  std::string signature;
  {
    // Read only; the data file is never renamed or rewritten by `compute`.
    TFileStream stream(dataPath, TFileStream::stOpenRead);
    if (!stream.Ok()) {
      ShowMessage(std::string{kNewLine, kCentre} + "Не удалось открыть файл данных" + kNewLine +
                      kCentre + "%s" + kNewLine + kCentre + "(%s)",
                  kErrorOptions, {dataPath, stream.ErrorReason()});
      return kExitNotWritten;
    }
    if (SameFile(dataPath, reportPath)) {
      ShowMessage(std::string{kNewLine, kCentre} +
                      "Отчёт нельзя записать на место файла данных:" + kNewLine + kCentre + "%s" +
                      kNewLine + kCentre + "(укажите другой файл отчёта)",
                  kErrorOptions, {reportPath});
      return kExitUsage;
    }
    signature = ReadSignature(stream);
  }
  const TProgramEntry* program = FindProgram(signature);
  if (program == nullptr) {
    ShowMessage(std::string{kNewLine, kCentre} +
                    "Файл не является файлом данных комплекса:" + kNewLine + kCentre + "%s",
                kErrorOptions, {dataPath});
    return kExitNotWritten;
  }
  try {
    return program->Compute(dataPath, reportPath) ? kExitWritten : kExitNotWritten;
  } catch (const TApplicationEnd&) {
    // Its message has been shown; the report stays as far as it got.
    return kExitNotWritten;
  } catch (const TComputationError& e) {
    ShowMessage(e.what(), kErrorOptions);
    return kExitNotWritten;
  } catch (const std::bad_alloc&) {
    ShowMessage(std::string{kNewLine, kCentre} + "Для расчёта не хватает памяти", kErrorOptions);
    return kExitNotWritten;
  }
}

int UsageError(const char* what) {
  std::fprintf(stderr, "stroymeh: %s\n", what);
  PrintUsage(stderr);
  return kExitUsage;
}

// The interactive complex on the controlling terminal.
int RunInteractive() {
  std::string failure;
  std::unique_ptr<TTerminal> terminal = OpenComplexTerminal(failure);
  if (!terminal) {
    // Nothing has been drawn: one line, and a failed start is no success.
    std::puts(failure.c_str());
    return 1;
  }
  RegisterPrograms();
  RegisterEntries();
  try {
    TComplexApp app(terminal.get());
    app.Run();
  } catch (const TApplicationEnd&) {
    // Its message has been shown; the application is gone, the terminal is given back below.
  } catch (const std::exception& e) {
    terminal.reset();
    std::fprintf(stderr, "stroymeh: %s\n", e.what());
    return 1;
  }
  terminal.reset();
  return 0;
}

// A program started with standard input, output or error closed (`stroymeh 2>&-`) would be given
// that number for the next file it opens: the terminal, a data file or a report would then
// receive what is meant for standard error. /dev/null takes the free numbers first.
void OpenStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lower numbers are open by now, so the lowest free one is fd.
    if (open("/dev/null", O_RDWR) < 0) _exit(kExitNotWritten);
  }
}

}  // namespace

int main(int argc, char** argv) {
  OpenStandardDescriptors();
  // A file-size limit makes a write fail (and be reported) instead of killing the program.
  std::signal(SIGXFSZ, SIG_IGN);

  if (argc >= 2 && std::strcmp(argv[1], "--help") == 0) {
    RegisterPrograms();
    PrintHelp();
    return 0;
  }
  if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("stroymeh %s\n", STROYMEH_VERSION);
    return 0;
  }
  if (argc >= 2 && std::strcmp(argv[1], "compute") == 0) {
    if (argc < 3) return UsageError("не указан файл данных");
    if (argc > 4) return UsageError("лишние аргументы");
    const std::string dataPath = argv[2];
    if (dataPath.empty()) return UsageError("пустое имя файла данных");
    const std::string reportPath = argc == 4 ? argv[3] : DefaultReportPath(dataPath);
    if (reportPath.empty()) return UsageError("пустое имя файла отчёта");
    RegisterPrograms();
    return Compute(dataPath, reportPath);
  }
  if (argc >= 2) return UsageError("неизвестная команда");

  return RunInteractive();
}
