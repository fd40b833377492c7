/*
 * Turns the words of the command line into one action and one exit status. RunCommandLine picks
 * the action by the first word; for compute, ParseComputeArguments fills a TComputeRequest that
 * carries a refusal, a wish for help, the paths of one file or the options of a batch, and
 * RunComputeCommand tests them in that order. The parser writes nothing, but it looks at the disk:
 * whether a word is a folder or a data file decides which form is meant. One file is then computed
 * here by Compute, with its messages going through a sink on standard error, while a batch is
 * handed to RunBatchCommand.
 */
#include "cli/command_line.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "base/message_options.h"
#include "base/message_text.h"
#include "cli/batch.h"
#include "cli/compute_file.h"
#include "common/diagram_svg.h"
#include "common/message_sink.h"
#include "common/registry.h"

namespace {

// RunBatchCommand returns its own 0, 1 and 2, which RunComputeCommand passes on as they are, so
// these three values must keep the same meaning as there.
constexpr int kExitWritten = 0;
constexpr int kExitNotWritten = 1;
constexpr int kExitUsage = 2;

// The largest count --jobs accepts, itself included; it also keeps the cast from long to unsigned
// lossless.
constexpr long kMostJobs = 1024;

// Both hints start with "; " because they are printed straight after the text of an error, with
// nothing put between.
constexpr const char* kHelpHint = "; stroymeh --help — справка";
constexpr const char* kComputeHint = "; stroymeh compute --help — справка";

// The part of the help that is about compute: `stroymeh compute --help` prints it alone.
void PrintComputeUsage(std::FILE* out) {
  // Written with fputs, not printf: the text holds a bare per cent sign, which a format string
  // would take for a conversion. The 0.5 it gives for --tol repeats the initial value of
  // TBatchOptions::TolerancePercent, so the two change together.
  std::fputs(
      "  stroymeh compute ЗАДАЧА.dat [ОТЧЁТ.txt] [--svg ЭПЮРЫ.svg] [--verbose]\n"
      "                                     расчёт сохранённой задачи без экрана; отчёт по\n"
      "                                     умолчанию - ЗАДАЧА.txt в папке файла данных;\n"
      "                                     --svg записывает и эпюры (арка, устойчивость);\n"
      "                                     --verbose выводит и сообщения о ходе решения\n"
      "  stroymeh compute [ПАРАМЕТРЫ] ЗАДАЧА.dat|ПАПКА ...\n"
      "                                     расчёт пачки задач: нескольких файлов данных\n"
      "                                     или всех файлов *.dat папки; отчёт каждой -\n"
      "                                     как у одной задачи, затем сводка: файл,\n"
      "                                     группа, фамилия, программа, состояние и\n"
      "                                     основные результаты\n"
      "    --out ПАПКА                      отчёты в эту папку, а не рядом с файлами\n"
      "    --summary СВОДКА.csv             сводка ещё и в файл CSV (UTF-8)\n"
      "    --utf8                           каждый отчёт ещё и в UTF-8: ЗАДАЧА.utf8.txt\n"
      "    --svg                            эпюры каждой задачи арки и устойчивости в\n"
      "                                     ЗАДАЧА.svg рядом с отчётом\n"
      "    --key КЛЮЧ.dat|ПАПКА             сверка с ключом: с одной задачей или с файлом\n"
      "                                     ключа того же имени (иначе той же группы и\n"
      "                                     фамилии); столбцы \"Сверка\" и \"Расхождение\n"
      "                                     данных\"\n"
      "    --tol П                          допуск сверки, % от значения ключа (0.5); для\n"
      "                                     значений около нуля - единица последнего\n"
      "                                     печатаемого знака\n"
      "    --csv ru                         CSV для русской таблицы: \";\" и десятичная\n"
      "                                     запятая (по умолчанию \",\" и точка)\n"
      "    --jobs N                         считать N задач одновременно (по умолчанию -\n"
      "                                     по числу ядер); отчёты и сводка те же\n"
      "  stroymeh compute --help            справка о compute\n"
      "Коды завершения compute: 0 - отчёт записан (у пачки - все отчёты), 1 - отчёт не\n"
      "записан (у пачки - хотя бы один), 2 - ошибка в командной строке.\n"
      "Со сверкой код 0 тоже значит \"все рассчитаны\"; все совпали с ключом, если\n"
      "последняя строка сводки - \"Совпадают с ключом: N из N.\" с равными N.\n",
      out);
}

void PrintPrograms() {
  const auto& programs = RegisteredPrograms();
  if (programs.empty()) {
    std::puts("Программы, чьи файлы данных считает compute: пока ни одной.");
    return;
  }
  std::puts("Программы, чьи файлы данных считает compute:");
  for (const TProgramDescriptor* p : programs) std::printf("  %s  %s\n", p->Signature, p->Title);
}

void PrintHelp() {
  std::fputs(
      "Использование:\n"
      "  stroymeh                           учебный комплекс по строительной механике\n",
      stdout);
  PrintComputeUsage(stdout);
  std::fputs(
      "  stroymeh --help, -h                эта справка\n"
      "  stroymeh --version                 версия программы\n",
      stdout);
  PrintPrograms();
}

void PrintComputeHelp() {
  std::fputs("Использование:\n", stdout);
  PrintComputeUsage(stdout);
  PrintPrograms();
}

// The sink of the one-file form: errors and questions on standard error, as the complex would
// show them; the notes that need no answer only when asked for.
class TComputeSink : public TStderrSink {
 public:
  explicit TComputeSink(bool verbose) : verbose_(verbose) {}
  uint16_t Message(const std::string& templ, const std::vector<std::string>& args,
                   uint16_t options) override {
    // A question passes even when it is not of the error kind, because its caller waits for an
    // answer. A dropped note is answered cmOK, the same answer TBatchSink gives to notes.
    if (!verbose_ && (options & kMessageKindMask) != mfError && !IsQuestion(options)) return cmOK;
    return TStderrSink::Message(templ, args, options);
  }

 private:
  bool verbose_;
};

// Writes the diagrams of `compute --svg`, or says why there are none; the exit status.
int WriteSvg(const TDiagramSet& diagrams, const std::string& svgPath) {
  // Reached after the report has been computed, so having nothing to draw is told to the user but
  // leaves the exit status at 0. A drawing that exists and cannot be written gives 1, although the
  // report itself stands.
  if (diagrams.Empty()) {
    ShowMessage(CentredLine("Эпюры не построены: в отчете нет таблицы"), kErrorOptions);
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
int Compute(const TComputeRequest& request) {
  const std::string& svgPath = request.SvgPath;
  TComputeSink sink(request.Verbose);
  // Installed before the data file is first looked at, so that what the calls below say through
  // ShowMessage, WriteSvg's messages included, goes to this sink. The sink is declared first and
  // so outlives the scope that refers to it.
  TScopedSink scoped(&sink);
  // Diagrams asked of a program that draws none: refused before any report is written.
  if (!svgPath.empty()) {
    const TProgramDescriptor* program = ProgramOfDataFile(request.DataPath);
    // A null program is let through: ComputeDataFile then settles what is wrong with the file, and
    // its status gives the exit status.
    if (program != nullptr && program->ComputeWithDiagrams == nullptr) {
      std::fprintf(stderr,
                   "stroymeh: для задач программы «%s» эпюры не строятся, --svg не к месту%s\n",
                   program->Title, kComputeHint);
      return kExitUsage;
    }
  }
  TKeyResults results;
  TDiagramSet diagrams;
  // The null pointer is how a solution without diagrams is asked for; RunBatch's rows do the same.
  const TComputeOutcome outcome = ComputeDataFile(request.DataPath, request.ReportPath, results,
                                                  svgPath.empty() ? nullptr : &diagrams);
  switch (outcome.Status) {
    case TComputeStatus::Computed:
      return svgPath.empty() ? kExitWritten : WriteSvg(diagrams, svgPath);
    // A report that would fall on the data file is a mistake in the arguments, hence 2 like other
    // usage errors; the remaining statuses mean that no complete report was made and give 1.
    case TComputeStatus::ReportOnData:
      return kExitUsage;
    default:
      return kExitNotWritten;
  }
}

// A usage error is one line: what is wrong, and where the help is.
int UsageError(const std::string& what, const char* hint) {
  std::fprintf(stderr, "stroymeh: %s%s\n", what.c_str(), hint);
  return kExitUsage;
}

std::string Quoted(const std::string& word) { return "«" + word + "»"; }

// Decides whether the word after a bare --svg is its value. In "--svg e.svg a.dat" it is; in
// "--svg --utf8 a.dat" the next word is an option and stays for the main loop. The error_code
// overload keeps a name that is not on disk from throwing. The form --svg=NAME does not come here,
// so it can name what this test would turn down.
bool NamesAnSvg(const std::string& next) {
  std::error_code ec;
  return next.rfind("--", 0) != 0 && !std::filesystem::is_directory(next, ec) && !IsDataFile(next);
}

// The request of the arguments, or their refusal with its reason.
TComputeRequest Refused(std::string what) {
  // Starts from a fresh request, so nothing parsed before the refusal reaches the caller. A
  // non-empty UsageError is the mark of a refusal, which is why the reason must not be empty.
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
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    request.Help = true;
    return request;
  }
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // After a lone "--" each word is a name, so a file called "--a.dat" or "-h" can still be
    // given. Before it, a word with a single dash is also taken as a name, except -h.
    if (optionsEnd || arg.rfind("--", 0) != 0) {
      if (!optionsEnd && arg == "-h") return Refused("--help, -h - без других аргументов");
      names.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnd = true;
      continue;
    }
    if (arg == "--help") return Refused("--help, -h - без других аргументов");
    // Only the one-file form has notes to show; a batch leaves them out in any case.
    if (arg == "--verbose") {
      // Leaves Batch alone, unlike the options below: "--verbose a.dat" is still the one-file
      // form.
      request.Verbose = true;
      continue;
    }
    // The diagrams of one task (--svg NAME, the one-file form stays), or of every report of a
    // batch (--svg last, or before an option, a folder or a data file of the complex).
    if (arg == "--svg" || arg.rfind("--svg=", 0) == 0) {
      // An earlier --svg left its trace either in svgPath or in options.Svg, depending on its
      // form, so both are tested to catch a repeat.
      if (!svgPath.empty() || options.Svg) return Refused("--svg указан дважды");
      if (arg == "--svg" && i + 1 < args.size() && NamesAnSvg(args[i + 1])) svgPath = args[++i];
      // 6 is the length of "--svg=".
      if (arg != "--svg") svgPath = arg.substr(6);
      if (arg != "--svg" && svgPath.empty()) return Refused("после --svg= не указано имя");
      if (arg == "--svg" && svgPath.empty()) options.Svg = request.Batch = true;
      continue;
    }
    // From here on any accepted option makes a batch, even of a single file: "--utf8 a.dat" prints
    // a summary of one row.
    request.Batch = true;
    if (arg == "--utf8") {
      options.Utf8 = true;
      continue;
    }
    // Points to where the option's text goes: straight into the options for paths, into a local
    // string for values that must be checked first. Left null, it means the name is unknown.
    std::string* value = nullptr;
    std::string name = arg;
    std::string tolerance;
    std::string csv;
    std::string jobs;
    // The split is at the first "=", so the value may hold more of them: "--out=a=b" gives the
    // folder "a=b".
    const size_t equals = arg.find('=');
    if (equals != std::string::npos) name = arg.substr(0, equals);
    if (name == "--out") value = &options.OutDir;
    if (name == "--summary") value = &options.SummaryPath;
    if (name == "--key") value = &options.KeyPath;
    if (name == "--tol") value = &tolerance;
    if (name == "--csv") value = &csv;
    if (name == "--jobs") value = &jobs;
    // An option without a value that is given one, such as "--utf8=1", ends here too, since the
    // test above wants the bare word.
    if (value == nullptr) return Refused("неизвестный параметр " + Quoted(arg));
    if (equals != std::string::npos) {
      *value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      *value = args[++i];
    } else {
      return Refused("после " + name + " не указано имя");
    }
    // Catches both "--out=" and an empty next word. In TBatchOptions an empty path means that the
    // option was not given, so letting it through would silently drop the user's request.
    if (value->empty()) return Refused("пустое имя после " + name);
    if (name == "--tol") {
      char* end = nullptr;
      const double percent = std::strtod(tolerance.c_str(), &end);
      // No number at all leaves end at the start, and a tail as in "5%" leaves it before the
      // terminator. The negated comparison also refuses "nan", which strtod accepts and for which
      // a plain percent < 0 would be false; "inf" fails the upper bound.
      if (end == tolerance.c_str() || *end != '\0' || !(percent >= 0) || percent > 100)
        return Refused("допуск --tol - число процентов от 0 до 100, а не " + Quoted(tolerance));
      options.TolerancePercent = percent;
    }
    if (name == "--jobs") {
      char* end = nullptr;
      const long count = std::strtol(jobs.c_str(), &end, 10);
      // A number too big for long comes back from strtol as LONG_MAX and fails the upper bound. 0
      // is refused because in Jobs it stands for one job a core, which is had by leaving the
      // option out.
      if (end == jobs.c_str() || *end != '\0' || count < 1 || count > kMostJobs)
        return Refused("--jobs - число от 1 до " + std::to_string(kMostJobs) + ", а не " +
                       Quoted(jobs));
      options.Jobs = static_cast<unsigned>(count);
    }
    if (name == "--csv") {
      if (csv != "ru" && csv != "en") return Refused("--csv ru или --csv en, а не " + Quoted(csv));
      // Assigned for "en" as well, so the last of several --csv options wins.
      options.RussianCsv = csv == "ru";
    }
  }
  if (names.empty()) return Refused("не указан файл данных");
  std::error_code ec;
  const auto isFolder = [&ec](const std::string& path) {
    return !path.empty() && std::filesystem::is_directory(path, ec);
  };
  // Reads names[1], so it may be called only when there are two names. The same file named twice
  // is not another one: it stays in the one-file form as a report path that falls on the data.
  const auto anotherDataFile = [&names]() {
    return IsDataFile(names[1]) && !SameFileOnDisk(names[0], names[1]);
  };
  // The order of the tests matters: the count is checked before names[1] is touched. "a.dat" and
  // "a.dat r.txt" pass; a folder, three names, or "a.dat b.dat" with both data files go on to the
  // batch below.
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
  // One named drawing cannot serve several reports. This also refuses "--svg e.svg --utf8 a.dat",
  // where another option has made a batch of the single file.
  if (!svgPath.empty()) return Refused("--svg ИМЯ.svg - только для расчёта одного файла");
  for (const std::string& name : names) {
    if (name.empty()) return Refused("пустое имя файла данных");
  }
  // May still be false here: several names or a folder make a batch without any option.
  request.Batch = true;
  options.Inputs = names;
  return request;
}

int RunComputeCommand(const std::vector<std::string>& args) {
  TComputeRequest request = ParseComputeArguments(args);
  if (!request.UsageError.empty()) return UsageError(request.UsageError, kComputeHint);
  if (request.Help) {
    PrintComputeHelp();
    return kExitWritten;
  }
  if (!request.Batch) return Compute(request);
  // Set here and not by the parser, because it depends on the stream and not on the arguments.
  // Standard error is the one tested, as the progress line is written there; the summary can be
  // redirected without losing it.
  request.Options.Progress = isatty(STDERR_FILENO) != 0;
  return RunBatchCommand(request.Options, stdout, stderr);
}

int RunCommandLine(const std::vector<std::string>& args, const char* version) {
  // The caller passes at least one word, the program's own name not among them; at throws
  // std::out_of_range on an empty list.
  const std::string& first = args.at(0);
  if (first == "compute") return RunComputeCommand({args.begin() + 1, args.end()});
  if (first == "--help" || first == "-h" || first == "--version") {
    if (args.size() > 1) return UsageError("лишний аргумент " + Quoted(args[1]), kHelpHint);
    if (first == "--version") {
      std::printf("stroymeh %s\n", version);
    } else {
      PrintHelp();
    }
    return kExitWritten;
  }
  if (first.rfind("-", 0) == 0)
    return UsageError("неизвестный параметр " + Quoted(first), kHelpHint);
  return UsageError("неизвестная команда " + Quoted(first), kHelpHint);
}
