/*
 * Compiles the help source in two stages. ParseHelpSource and ParseRequiredContexts check their
 * own texts line by line; CompileHelp then checks the topics against each other and against the
 * required list, and has THelpFile::Encode build the image. Faults go to one shared list and the
 * work continues after them, so a single run can report many. TopicLines and RefLines run parallel
 * to Topics: RefLines[i][r] is the source line of cross-reference r of topic i, and they must grow
 * together.
 */
#include "help_source.h"

#include <algorithm>
#include <map>
#include <optional>

#include "base/cp866.h"

namespace {

std::string Where(const THelpSourceText& file, int line) {
  return file.Name + ":" + std::to_string(line) + ": ";
}

// The views point into text, which must outlive them. A line feed ends a line and doesn't open
// one: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

std::string_view TrimRight(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Strips blanks only. A tab stays, so that CheckShownText can still refuse it.
std::string_view Trim(std::string_view s) {
  s = TrimRight(s);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return s;
}

// A whole decimal number 0..65535 and nothing else.
std::optional<uint16_t> ParseContext(std::string_view s) {
  // Five digits at most keep the value within 99999, so the sum can't overflow before the range
  // test: "65536" passes the loop and is refused after it. Leading zeros count as digits, so
  // "00007" is 7 but "000007" is refused.
  if (s.empty() || s.size() > 5) return std::nullopt;
  unsigned value = 0;
  for (const char ch : s) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + static_cast<unsigned>(ch - '0');
  }
  if (value > 0xFFFF) return std::nullopt;
  return static_cast<uint16_t>(value);
}

// Checks what a line of shown text may hold; returns the message or "".
std::string CheckShownText(std::string_view text) {
  // A tab is also below 0x20; testing it first gives it the message that tells the writer what to
  // use instead.
  if (text.find('\t') != std::string_view::npos) return "a tab (write blanks)";
  for (const char32_t c : Utf8ToU32(text)) {
    if (c < 0x20 || c == 0x7F) return "a control character";
    if (!HasCp866(c))
      return "the character \"" + U32ToUtf8(std::u32string(1, c)) + "\", which CP866 cannot hold";
  }
  if (Utf8Length(text) > static_cast<size_t>(THelpFile::kTextWidth)) {
    return "a line wider than " + std::to_string(THelpFile::kTextWidth) + " characters";
  }
  return "";
}

// Takes the markup out of one text line: appends the shown text to *shown and the spans to
// *refs (with the line index given). Returns the message of a markup fault or "".
std::string ParseMarkup(std::string_view line, int lineIndex, std::string* shown,
                        std::vector<THelpCrossRef>* refs) {
  // Working byte by byte is enough: braces are ASCII and never occur inside a multi-byte UTF-8
  // sequence, so other characters are copied whole.
  size_t i = 0;
  while (i < line.size()) {
    const char ch = line[i];
    // Doubled braces must be tried before single ones. "{{{a:5}}}" gives a literal "{", then the
    // reference "a" to 5, then a literal "}", shown as "{a}".
    if (ch == '{' && i + 1 < line.size() && line[i + 1] == '{') {
      *shown += '{';
      i += 2;
    } else if (ch == '}' && i + 1 < line.size() && line[i + 1] == '}') {
      *shown += '}';
      i += 2;
    } else if (ch == '}') {
      return "a \"}\" without its \"{\" (write }} for the brace itself)";
    } else if (ch == '{') {
      // The first "}" closes the reference, doubled or not, so its text can hold neither brace.
      const size_t close = line.find('}', i + 1);
      if (close == std::string_view::npos) return "a cross-reference without its closing \"}\"";
      const std::string_view inner = line.substr(i + 1, close - i - 1);
      if (inner.find('{') != std::string_view::npos) return "a \"{\" inside a cross-reference";
      // The last colon divides text from context, so the text may hold colons: "{a:b:5}" shows
      // "a:b" and leads to 5.
      const size_t colon = inner.rfind(':');
      if (colon == std::string_view::npos) {
        return "a cross-reference without \":context\" ({text:1052})";
      }
      const std::string_view label = inner.substr(0, colon);
      const std::optional<uint16_t> target = ParseContext(inner.substr(colon + 1));
      if (!target) return "a cross-reference whose context is not a number 0..65535";
      if (label.empty()) return "a cross-reference without text";
      if (Trim(label) != label) return "blanks at the edge of a cross-reference's text";
      THelpCrossRef ref;
      ref.Line = lineIndex;
      // Taken before the label is appended, so it is the 0-based column of the label's first
      // character. Both figures are in characters of the shown text: "См. {опоры:12}" gives column
      // 4 and length 5.
      ref.Column = static_cast<int>(Utf8Length(*shown));
      ref.Length = static_cast<int>(Utf8Length(label));
      ref.Target = *target;
      refs->push_back(ref);
      *shown += label;
      i = close + 1;
    } else {
      *shown += ch;
      ++i;
    }
  }
  return "";
}

}  // namespace

// Text lines go to the topic opened last. A faulty line is reported and left out, and parsing
// carries on with the next.
TParsedHelp ParseHelpSource(const THelpSourceText& source, std::vector<std::string>* errors) {
  TParsedHelp parsed;
  std::vector<THelpTopic>& topics = parsed.Topics;
  std::vector<int>& lines = parsed.TopicLines;
  const std::vector<std::string_view> text = SplitLines(source.Text);
  // Closes the current topic; runs at the next ".topic" and once after the loop, and does nothing
  // while no topic is open.
  auto finish = [&]() {
    if (topics.empty()) return;
    THelpTopic& topic = topics.back();
    while (!topic.Lines.empty() && topic.Lines.back().empty()) topic.Lines.pop_back();
    size_t lead = 0;
    while (lead < topic.Lines.size() && topic.Lines[lead].empty()) ++lead;
    if (lead > 0) {
      topic.Lines.erase(topic.Lines.begin(), topic.Lines.begin() + static_cast<long>(lead));
      // The references hold indexes into Lines and must move with them: after two leading empty
      // lines are erased, index 2 becomes 0. None turns negative, since a line with a reference is
      // never empty.
      for (THelpCrossRef& ref : topic.CrossRefs) ref.Line -= static_cast<int>(lead);
    }
    if (topic.Lines.empty()) {
      errors->push_back(Where(source, lines.back()) + "the topic " + std::to_string(topic.Context) +
                        " has no text");
    }
  };
  for (size_t n = 0; n < text.size(); ++n) {
    const int lineNo = static_cast<int>(n) + 1;
    const std::string_view line = TrimRight(text[n]);
    // Skipped before anything is stored, so a comment between two text lines leaves no gap in the
    // topic.
    if (!line.empty() && line.front() == '#') continue;
    // The name must end there or be followed by a blank; ".topics" is an ordinary text line.
    if (line.substr(0, 6) == ".topic" && (line.size() == 6 || line[6] == ' ')) {
      finish();
      std::string_view rest = Trim(line.substr(6));
      const size_t blank = rest.find(' ');
      const std::string_view number = rest.substr(0, blank);
      const std::string_view title =
          blank == std::string_view::npos ? std::string_view{} : Trim(rest.substr(blank));
      THelpTopic topic;
      const std::optional<uint16_t> context = ParseContext(number);
      if (!context) {
        errors->push_back(Where(source, lineNo) + "\".topic\" needs a context 0..65535");
      } else {
        topic.Context = *context;
      }
      if (title.empty()) errors->push_back(Where(source, lineNo) + "the topic has no title");
      const std::string fault = CheckShownText(title);
      if (!fault.empty()) errors->push_back(Where(source, lineNo) + "the title holds " + fault);
      topic.Title = std::string(title);
      // The topic is opened even when its heading was faulty, so that the lines below aren't added
      // to the topic before it. All three vectors grow here together.
      topics.push_back(std::move(topic));
      lines.push_back(lineNo);
      parsed.RefLines.emplace_back();
      continue;
    }
    if (topics.empty()) {
      if (!Trim(line).empty()) {
        errors->push_back(Where(source, lineNo) + "text before the first \".topic\"");
      }
      continue;
    }
    THelpTopic& topic = topics.back();
    std::string shown;
    // Gathered apart from the topic, so that a line refused by either check leaves no references
    // behind.
    std::vector<THelpCrossRef> refs;
    // The current count of Lines is the index this line will get, so the call must come before the
    // push_back.
    std::string fault = ParseMarkup(line, static_cast<int>(topic.Lines.size()), &shown, &refs);
    if (fault.empty()) {
      fault = CheckShownText(shown);
      if (!fault.empty()) fault = "the line holds " + fault;
    }
    if (!fault.empty()) {
      errors->push_back(Where(source, lineNo) + fault);
      continue;
    }
    topic.Lines.push_back(std::string(TrimRight(shown)));
    topic.CrossRefs.insert(topic.CrossRefs.end(), refs.begin(), refs.end());
    // One entry for each reference of this line, in the same order as the insertion into
    // CrossRefs.
    parsed.RefLines.back().insert(parsed.RefLines.back().end(), refs.size(), lineNo);
  }
  // No ".topic" follows the last topic, so it is closed here.
  finish();
  return parsed;
}

std::vector<TRequiredContext> ParseRequiredContexts(const THelpSourceText& list,
                                                    std::vector<std::string>* errors) {
  std::vector<TRequiredContext> required;
  std::map<uint16_t, int> seen;
  const std::vector<std::string_view> text = SplitLines(list.Text);
  for (size_t n = 0; n < text.size(); ++n) {
    const int lineNo = static_cast<int>(n) + 1;
    std::string_view line = text[n];
    // Without a "#", find gives npos and the whole line is kept; "1052  # menu" leaves "1052".
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const std::optional<uint16_t> context = ParseContext(line);
    if (!context) {
      errors->push_back(Where(list, lineNo) + "expected one help context (0..65535) a line");
      continue;
    }
    // On a repeat emplace keeps the old entry, so the message names the first line. The repeat
    // isn't added to the result, and a missing topic is therefore reported once.
    const auto [it, fresh] = seen.emplace(*context, lineNo);
    if (!fresh) {
      errors->push_back(Where(list, lineNo) + "the context " + std::to_string(*context) +
                        " is listed already on line " + std::to_string(it->second));
      continue;
    }
    required.push_back({*context, lineNo});
  }
  return required;
}

std::vector<uint8_t> CompileHelp(const THelpSourceText& source, const THelpSourceText& required,
                                 std::vector<std::string>* errors) {
  const size_t errorsBefore = errors->size();
  const TParsedHelp parsed = ParseHelpSource(source, errors);
  const std::vector<THelpTopic>& topics = parsed.Topics;
  const std::vector<int>& topicLines = parsed.TopicLines;
  const std::vector<TRequiredContext> list = ParseRequiredContexts(required, errors);

  // Must be filled from all topics before the references are checked, since a reference may lead
  // to a topic further down.
  std::map<uint16_t, int> lineOf;
  for (size_t i = 0; i < topics.size(); ++i) {
    const auto [it, fresh] = lineOf.emplace(topics[i].Context, topicLines[i]);
    if (!fresh) {
      errors->push_back(Where(source, topicLines[i]) + "the context " +
                        std::to_string(topics[i].Context) + " has a topic already on line " +
                        std::to_string(it->second));
    }
  }
  for (size_t i = 0; i < topics.size(); ++i) {
    for (size_t r = 0; r < topics[i].CrossRefs.size(); ++r) {
      const uint16_t target = topics[i].CrossRefs[r].Target;
      if (!lineOf.count(target)) {
        errors->push_back(Where(source, parsed.RefLines[i][r]) + "a cross-reference leads to " +
                          std::to_string(target) + ", which has no topic");
      }
    }
  }
  for (const TRequiredContext& r : list) {
    if (!lineOf.count(r.Context)) {
      errors->push_back(Where(required, r.Line) + "the help context " + std::to_string(r.Context) +
                        " is used by the program but has no topic in " + source.Name);
    }
  }
  // Encode sees only topics that passed the checks above; messages the caller had put in the list
  // earlier don't count.
  if (errors->size() != errorsBefore) return {};
  std::string why;
  std::vector<uint8_t> image = THelpFile::Encode(topics, &why);
  // An empty image means Encode refused the topics. The reason has to reach errors, because
  // help_compiler judges success by that list.
  if (image.empty()) errors->push_back(source.Name + ": " + why);
  return image;
}
