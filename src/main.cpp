// Program entry: the interactive complex, or `compute`.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/message_options.h"
#include "cli/batch.h"
#include "cli/compute_file.h"
#include "common/diagram_svg.h"
#include "common/errors.h"
#include "common/message_sink.h"
#include "common/registry.h"
#include "shell/complex_app.h"
#include "shell/shell_programs.h"
#include "shell/terminal_start.h"

#ifndef STROYMEH_VERSION
#define STROYMEH_VERSION "unknown"
#endif

namespace {

constexpr int kExitWritten = 0;
constexpr int kExitNotWritten = 1;
constexpr int kExitUsage = 2;

void PrintUsage(std::FILE* out) {
  std::fputs(
      "Использование:\n"
      "  stroymeh                           учебный комплекс по строительной механике\n"
      "  stroymeh compute ЗАДАЧА.dat [ОТЧЁТ.txt] [--svg ЭПЮРЫ.svg]\n"
      "                                     расчёт сохранённой задачи без экрана; отчёт по\n"
      "                                     умолчанию - ЗАДАЧА.txt в папке файла данных;\n"
      "                                     --svg записывает и эпюры (арка, устойчивость)\n"
      "  stroymeh compute [ПАРАМЕТРЫ] ЗАДАЧА.dat|ПАПКА ...\n"
      "                                     расчёт пачки задач: нескольких файлов данных\n"
      "                                     или всех файлов *.dat папки; отчёт каждой -\n"
      "                                     как у одной задачи, затем сводка: файл,\n"
      "                                     группа, фамилия, программа, состояние и\n"
      "                                     основные результаты\n"
      "    --out ПАПКА                      отчёты в эту папку, а не рядом с файлами\n"
      "    --summary СВОДКА.csv             сводка ещё и в файл CSV (UTF-8)\n"
      "    --utf8                           каждый отчёт ещё и в UTF-8: ЗАДАЧА.utf8.txt\n"
      "  stroymeh --help                    эта справка\n"
      "  stroymeh --version                 версия программы\n"
      "Коды завершения compute: 0 - отчёт записан (у пачки - все отчёты), 1 - отчёт не\n"
      "записан (у пачки - хотя бы один), 2 - ошибка в командной строке.\n",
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
  for (const TProgramDescriptor* p : programs) std::printf("  %s  %s\n", p->Signature, p->Title);
}

// Writes the diagrams of `compute --svg`, or says why there are none; the exit status.
int WriteSvg(const TComputeOutcome& outcome, const TDiagramSet& diagrams,
             const std::string& svgPath) {
  constexpr uint16_t kErrorOptions = mfError | mfOKButton;
  if (!outcome.Program->ComputeWithDiagrams) {
    ShowMessage(std::string{kNewLine, kCentre} + "Для задач этой программы эпюры не строятся",
                kErrorOptions);
    return kExitWritten;
  }
  if (diagrams.Empty()) {
    ShowMessage(std::string{kNewLine, kCentre} + "Эпюры не построены: в отчете нет таблицы",
                kErrorOptions);
    return kExitWritten;
  }
  std::string reason;
  if (!WriteDiagramSvg(svgPath, diagrams, reason)) {
    ShowMessage(kDiagramsWriteFailedMessage, kErrorOptions, {svgPath, reason});
    return kExitNotWritten;
  }
  return kExitWritten;
}

// The one-file form, exactly as it always was: messages on standard error as they are. With an
// SVG path the diagrams of the same solution follow the report, which stays as without them.
int Compute(const std::string& dataPath, const std::string& reportPath,
            const std::string& svgPath = {}) {
  TStderrSink sink;
  TScopedSink scoped(&sink);
  TKeyResults results;
  TDiagramSet diagrams;
  const TComputeOutcome outcome =
      ComputeDataFile(dataPath, reportPath, results, svgPath.empty() ? nullptr : &diagrams);
  switch (outcome.Status) {
    case TComputeStatus::Computed:
      return svgPath.empty() ? kExitWritten : WriteSvg(outcome, diagrams, svgPath);
    case TComputeStatus::ReportOnData:
      return kExitUsage;
    default:
      return kExitNotWritten;
  }
}

int UsageError(const std::string& what) {
  std::fprintf(stderr, "stroymeh: %s\n", what.c_str());
  PrintUsage(stderr);
  return kExitUsage;
}

// `compute` and its arguments. One data file with at most a report path is the one-file form;
// several files, a folder or any option make a batch. A second name that is another data file of
// the complex makes a batch of two: as a report path it would be overwritten.
int ComputeCommand(int argc, char** argv) {
  TBatchOptions options;
  std::vector<std::string> names;
  bool batch = false;
  bool optionsEnd = false;
  std::string svgPath;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (optionsEnd || arg.rfind("--", 0) != 0) {
      names.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnd = true;
      continue;
    }
    // The diagrams of one task: the one-file form stays.
    if (arg == "--svg" || arg.rfind("--svg=", 0) == 0) {
      if (!svgPath.empty()) return UsageError("--svg указан дважды");
      if (arg == "--svg" && i + 1 < argc) svgPath = argv[++i];
      if (arg != "--svg") svgPath = arg.substr(6);
      if (svgPath.empty()) return UsageError("после --svg не указано имя");
      continue;
    }
    batch = true;
    if (arg == "--utf8") {
      options.Utf8 = true;
      continue;
    }
    std::string* value = nullptr;
    std::string name = arg;
    const size_t equals = arg.find('=');
    if (equals != std::string::npos) name = arg.substr(0, equals);
    if (name == "--out") value = &options.OutDir;
    if (name == "--summary") value = &options.SummaryPath;
    if (value == nullptr) return UsageError("неизвестный параметр " + arg);
    if (equals != std::string::npos) {
      *value = arg.substr(equals + 1);
    } else if (i + 1 < argc) {
      *value = argv[++i];
    } else {
      return UsageError("после " + name + " не указано имя");
    }
    if (value->empty()) return UsageError("пустое имя после " + name);
  }
  if (names.empty()) return UsageError("не указан файл данных");
  std::error_code ec;
  const auto isFolder = [&ec](const std::string& path) {
    return !path.empty() && std::filesystem::is_directory(path, ec);
  };
  const auto anotherDataFile = [&names]() {
    return IsDataFile(names[1]) && !SameFileOnDisk(names[0], names[1]);
  };
  if (!batch && names.size() <= 2 && !isFolder(names[0]) &&
      (names.size() == 1 || (!isFolder(names[1]) && !anotherDataFile()))) {
    const std::string& dataPath = names[0];
    if (dataPath.empty()) return UsageError("пустое имя файла данных");
    const std::string reportPath = names.size() == 2 ? names[1] : DefaultReportPath(dataPath);
    if (reportPath.empty()) return UsageError("пустое имя файла отчёта");
    if (!svgPath.empty() && (SameFileOnDisk(svgPath, dataPath) || svgPath == reportPath))
      return UsageError("файл эпюр не может совпадать с файлом данных или отчёта");
    return Compute(dataPath, reportPath, svgPath);
  }
  if (!svgPath.empty()) return UsageError("--svg - только для расчёта одного файла");
  for (const std::string& name : names) {
    if (name.empty()) return UsageError("пустое имя файла данных");
  }
  options.Inputs = names;
  options.Progress = isatty(STDERR_FILENO) != 0;
  return RunBatchCommand(options, stdout, stderr);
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

  RegisterComplexPrograms();
  if (argc >= 2 && std::strcmp(argv[1], "--help") == 0) {
    PrintHelp();
    return 0;
  }
  if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("stroymeh %s\n", STROYMEH_VERSION);
    return 0;
  }
  if (argc >= 2 && std::strcmp(argv[1], "compute") == 0) return ComputeCommand(argc, argv);
  if (argc >= 2) return UsageError("неизвестная команда");

  return RunInteractive();
}
