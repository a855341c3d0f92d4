# Debian packages that are unpacked in place of being installed. They are kept outside the clone,
# and fetching them changes nothing on the system.

cache=${XDG_CACHE_HOME:-$HOME/.cache}/vexalibs

# cached <folder> <function>: runs the function in a new folder, unless it once succeeded there.
cached() {
  mkdir -p "$cache"
  (
    flock 9
    [[ ! -e $1/complete ]] || exit 0
    on_debian || fail "only Debian can fetch what belongs in $1"
    echo "Preparing $1 (once)"
    rm -rf "$1"
    mkdir "$1"
    cd "$1"
    trap '[[ -e complete ]] || tail -n 30 log >&2' EXIT
    "$2" >log 2>&1 9>&-
    rm -rf apt
    touch complete
  ) 9>"$1.lock"
}

# apt-get with its state in ./apt, where nothing counts as installed.
own_apt() {
  mkdir -p apt/lists/partial apt/archives/partial
  touch apt/status
  apt-get -o "Dir::State::status=$PWD/apt/status" -o "Dir::State::lists=$PWD/apt/lists" \
    -o "Dir::Cache=$PWD/apt" -o "APT::Sandbox::User=$(id -un)" "${apt_options[@]}" "$@"
}

# use_archive <deb or deb-src> <suite> [architecture]: points own_apt at one part of the Debian
# archive, on the mirror that this system uses.
use_archive() {
  if [[ -z ${mirror-} ]]; then
    apt_options=()
    own_apt update || true
    mirror=$(own_apt indextargets --format '$(REPO_URI)' 'Origin: Debian' 'Codename: bookworm' |
      sed -n 1p)
    [[ $mirror ]] || fail "the package sources name no mirror of Debian 12"
  fi
  echo "$1 [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $2 main" >apt/own.list
  apt_options=(-o "Dir::Etc::sourcelist=$PWD/apt/own.list" -o Dir::Etc::sourceparts=-)
  [[ -z ${3-} ]] || apt_options+=(-o "APT::Architecture=$3" -o "APT::Architectures=$3")
  own_apt update
}

# Debian has no SQLite for MinGW, so the amalgamation is made from its source package.
make_sqlite_amalgamation() {
  use_archive deb-src bookworm
  own_apt source sqlite3
  (cd sqlite3-*/ && ./configure && make sqlite3.c && mv sqlite3.c sqlite3.h ..)
  rm -rf sqlite3[-_]*
}
