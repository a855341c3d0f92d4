# What every script shares. Sourcing it moves to the root of the project.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# Where the tests note one statement of each shape that the library sends.
statement_log=$PWD/build/statements.log

fail() {
  echo "$0: $*" >&2
  exit 1
}

# Runs a command and shows what it printed only when it fails.
quietly() {
  local output
  output=$("$@" 2>&1) || { echo "$output" >&2 && return 1; }
}

on_debian() { grep -qsE '^ID(_LIKE)?=.*debian' /etc/os-release; }

has_package() { [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$1" 2>/dev/null) == installed* ]]; }

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# Installs those of the Debian packages that are missing. On another system it can only name them.
need_packages() {
  if ! on_debian; then
    echo "This needs the equivalents of these Debian packages: $*" >&2
    return
  fi
  local package missing=()
  for package; do has_package "$package" || missing+=("$package"); done
  ((${#missing[@]} > 0)) || return 0
  ((EUID == 0)) || command -v sudo >/dev/null || fail "install as root: ${missing[*]}"

  echo "Installing ${missing[*]}"
  # A source that cannot be reached does no harm as long as another has the packages.
  quietly as_root apt-get update || true
  quietly as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes \
    --no-install-recommends -o DPkg::Lock::Timeout=300 "${missing[@]}"
}

need_build_packages() {
  need_packages g++ cmake ninja-build libfmt-dev libsqlite3-dev unixodbc-dev "$@"
}

need_test_packages() {
  need_build_packages libgtest-dev libgmock-dev libexpat1-dev libsqliteodbc locales sqlite3 strace "$@"
}

need_sanitizer_packages() { need_test_packages clang-16 libclang-rt-16-dev llvm-16 "$@"; }

# configure <preset> [cmake options]. In CI a warning is an error.
configure() {
  local options=(${CI:+-DVEXA_WERROR=ON})
  # CMake refuses to change the generator of a folder that a plain `cmake -B build` has made.
  [[ $1 != default || ! -e build/Makefile ]] || options+=(-G "Unix Makefiles")
  quietly cmake --preset "$@" "${options[@]}"
}

# Builds all but the tests in build/.
build_without_tests() {
  need_build_packages
  configure default -DVEXA_BUILD_TESTS=OFF
  cmake --build build
}

# run_tour <output folder> <command>: runs the example host on the sample databases.
run_tour() {
  rm -rf "$1"
  mkdir -p "$1"
  "${@:2}" build/sample "$1"
}
