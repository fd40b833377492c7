# Sourced by run.sh and test.sh: makes sure the Debian packages the build needs are installed.
# As root it installs what is missing; otherwise it prints the exact command and fails.
stroymeh_packages="cmake g++ make libgtest-dev libgmock-dev libbenchmark-dev libncurses-dev tmux clang clang-format libclang-rt-14-dev locales dpkg-dev man-db file lintian"

stroymeh_missing_packages() {
  local p missing=""
  for p in $stroymeh_packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing="$missing $p"
    fi
  done
  echo "${missing# }"
}

# The package test reads the Russian manual page as a Russian user would, in ru_RU.UTF-8
# (test.sh needs it; the program itself does not).
stroymeh_ensure_locale() {
  locale -a 2>/dev/null | grep -qix 'ru_RU.utf8' && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Generating the locale ru_RU.UTF-8"
    localedef -i ru_RU -f UTF-8 ru_RU.UTF-8 || return 1
  else
    echo "The locale ru_RU.UTF-8 is missing. Make it as root with:"
    echo "  sudo localedef -i ru_RU -f UTF-8 ru_RU.UTF-8"
    return 1
  fi
}

stroymeh_ensure_packages() {
  local missing
  missing=$(stroymeh_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing packages: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q && apt-get install -y -q $missing || return 1
  else
    echo "These Debian packages are missing: $missing"
    echo "Install them as root with:"
    echo "  sudo apt-get install -y $missing"
    return 1
  fi
}

# The web page (tools/web.sh) and its test in a browser (tests/web): Debian's Emscripten, with its
# acorn for the JavaScript optimizer, and Debian's Chromium, driven through the DevTools protocol
# by puppeteer-core from the npm registry (it downloads no browser). As root what is missing is
# installed; otherwise the reason is printed and the caller skips the web page.
stroymeh_web_packages="emscripten node-acorn chromium nodejs fonts-dejavu-core"

stroymeh_ensure_web() {
  local p missing=""
  for p in $stroymeh_web_packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
      missing="$missing $p"
  done
  command -v npm >/dev/null || missing="$missing npm"
  missing=${missing# }
  if [ -n "$missing" ]; then
    if [ "$(id -u)" -ne 0 ]; then
      echo "the web page needs these Debian packages: $missing"
      echo "  sudo apt-get install -y $missing"
      return 1
    fi
    echo "Installing the web page's packages: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q && apt-get install -y -q $missing || return 1
  fi
  [ -d tests/web/node_modules/puppeteer-core ] && return 0
  echo "Installing puppeteer-core for the browser test (npm ci in tests/web)"
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error) || {
    echo "npm could not install tests/web's packages"
    return 1
  }
}

stroymeh_jobs() {
  nproc 2>/dev/null || echo 2
}
