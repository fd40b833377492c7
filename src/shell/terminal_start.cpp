/*
 * Tests each thing the screen needs before curses starts: the controlling terminal, TERM, its
 * terminfo entry and a UTF-8 locale. The first test that fails fills in the message and returns
 * nullptr. The locale must be set before the terminal object is made, because ncurses takes the
 * character encoding from it.
 */
#include "shell/terminal_start.h"

#include <fcntl.h>
#include <langinfo.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "base/system_reason.h"
#include "framework/terminal/ncurses_terminal.h"

// Last: the terminfo header defines macros with short names.
#include <curses.h>
#include <term.h>

namespace {

const std::string kCannotOpen = "Невозможно открыть терминал ";

bool Utf8Codeset() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset && std::strcmp(codeset, "UTF-8") == 0;
}

// The locale of the environment when it is UTF-8, otherwise one of the usual UTF-8 locales for
// the characters (the rest stays as the environment says).
bool TakeUtf8Locale() {
  // A program starts in the "C" locale, so the environment's choice has to be taken before the
  // codeset is queried.
  std::setlocale(LC_ALL, "");
  if (Utf8Codeset()) return true;
  for (const char* name : {"C.UTF-8", "en_US.UTF-8"}) {
    // A name the system lacks makes setlocale return null and leaves the locale unchanged, so the
    // next one can be tried.
    if (std::setlocale(LC_CTYPE, name) && Utf8Codeset()) return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<TTerminal> OpenComplexTerminal(std::string& failure) {
  const int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty < 0) {
    failure = kCannotOpen +
              "/dev/tty: " + (errno == ENXIO ? "нет управляющего терминала" : SystemReason(errno));
    return nullptr;
  }
  const char* term = std::getenv("TERM");
  if (!term || !*term) {
    close(tty);
    failure = kCannotOpen + "/dev/tty: переменная TERM не задана";
    return nullptr;
  }
  if (std::strcmp(term, "dumb") == 0) {
    close(tty);
    failure = kCannotOpen + "/dev/tty: TERM=dumb не позволяет рисовать окна";
    return nullptr;
  }
  int status = 0;
  // With a status pointer setupterm returns an error for an unknown type; without one it would
  // print a message and end the program.
  const bool known = setupterm(term, tty, &status) == OK;
  // The entry was loaded only as a test, so it is freed before ncurses loads its own.
  if (known) del_curterm(cur_term);
  close(tty);
  if (!known) {
    failure = kCannotOpen + "/dev/tty: тип терминала TERM=" + term + " неизвестен";
    return nullptr;
  }
  if (!TakeUtf8Locale()) {
    failure = kCannotOpen + "/dev/tty: нет локали UTF-8 (LANG, C.UTF-8, en_US.UTF-8)";
    return nullptr;
  }
  try {
    return std::make_unique<TNcursesTerminal>();
  } catch (const std::exception& e) {
    failure = kCannotOpen + "/dev/tty: " + e.what();
    return nullptr;
  }
}
