#include "cli/command_line.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "base/message_options.h"
#include "cli/batch.h"
#include "cli/compute_file.h"
#include "common/diagram_svg.h"
#include "common/message_sink.h"
#include "common/registry.h"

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

// The request of the arguments, or their refusal with its reason.
TComputeRequest Refused(std::string what) {
  TComputeRequest request;
  request.UsageError = std::move(what);
  return request;
}

}  // namespace

// One data file with at most a report path is the one-file form; several files, a folder or any
// option make a batch. A second name that is another data file of the complex makes a batch of
// two: as a report path it would be overwritten.
TComputeRequest ParseComputeArguments(const std::vector<std::string>& args) {
  TComputeRequest request;
  TBatchOptions& options = request.Options;
  std::vector<std::string> names;
  bool optionsEnd = false;
  std::string& svgPath = request.SvgPath;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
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
      if (!svgPath.empty()) return Refused("--svg указан дважды");
      if (arg == "--svg" && i + 1 < args.size()) svgPath = args[++i];
      if (arg != "--svg") svgPath = arg.substr(6);
      if (svgPath.empty()) return Refused("после --svg не указано имя");
      continue;
    }
    request.Batch = true;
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
    if (value == nullptr) return Refused("неизвестный параметр " + arg);
    if (equals != std::string::npos) {
      *value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      *value = args[++i];
    } else {
      return Refused("после " + name + " не указано имя");
    }
    if (value->empty()) return Refused("пустое имя после " + name);
  }
  if (names.empty()) return Refused("не указан файл данных");
  std::error_code ec;
  const auto isFolder = [&ec](const std::string& path) {
    return !path.empty() && std::filesystem::is_directory(path, ec);
  };
  const auto anotherDataFile = [&names]() {
    return IsDataFile(names[1]) && !SameFileOnDisk(names[0], names[1]);
  };
  if (!request.Batch && names.size() <= 2 && !isFolder(names[0]) &&
      (names.size() == 1 || (!isFolder(names[1]) && !anotherDataFile()))) {
    request.DataPath = names[0];
    if (request.DataPath.empty()) return Refused("пустое имя файла данных");
    request.ReportPath = names.size() == 2 ? names[1] : DefaultReportPath(request.DataPath);
    if (request.ReportPath.empty()) return Refused("пустое имя файла отчёта");
    if (!svgPath.empty() &&
        (SameFileOnDisk(svgPath, request.DataPath) || svgPath == request.ReportPath))
      return Refused("файл эпюр не может совпадать с файлом данных или отчёта");
    return request;
  }
  if (!svgPath.empty()) return Refused("--svg - только для расчёта одного файла");
  for (const std::string& name : names) {
    if (name.empty()) return Refused("пустое имя файла данных");
  }
  request.Batch = true;
  options.Inputs = names;
  return request;
}

int RunComputeCommand(const std::vector<std::string>& args) {
  TComputeRequest request = ParseComputeArguments(args);
  if (!request.UsageError.empty()) return UsageError(request.UsageError);
  if (!request.Batch) return Compute(request.DataPath, request.ReportPath, request.SvgPath);
  request.Options.Progress = isatty(STDERR_FILENO) != 0;
  return RunBatchCommand(request.Options, stdout, stderr);
}

int RunCommandLine(const std::vector<std::string>& args, const char* version) {
  if (args.at(0) == "--help") {
    PrintHelp();
    return kExitWritten;
  }
  if (args[0] == "--version") {
    std::printf("stroymeh %s\n", version);
    return kExitWritten;
  }
  if (args[0] == "compute") return RunComputeCommand({args.begin() + 1, args.end()});
  return UsageError("неизвестная команда");
}
