# Runs 32-bit Windows programs. Where the system has no 32-bit Wine, or its kernel runs no 32-bit
# code, Wine is unpacked into the cache and runs under qemu. Needs downloads.sh.

export WINEARCH=win32 WINEDEBUG=${WINEDEBUG--all} WINEDLLOVERRIDES='mscoree,mshtml='

unpack_wine() {
  local package root=$PWD/root
  use_archive deb bookworm i386
  own_apt install --yes --download-only --no-install-recommends wine32 libodbc2 libsqliteodbc
  for package in apt/archives/*.deb; do dpkg-deb --extract "$package" root; done

  # The qemu of Debian 12 itself takes some 40 seconds to start each process.
  use_archive deb bookworm-backports
  own_apt download qemu-user
  dpkg-deb --fsys-tarfile qemu-user_*.deb | tar --extract --directory root ./usr/bin/qemu-i386
  rm qemu-user_*.deb

  # Wine loads zlib only with the mark of a built-in library, which installing would have added.
  local zlib=root/usr/lib/i386-linux-gnu/wine/i386-windows/zlib1.dll
  cp --remove-destination root/usr/i686-w64-mingw32/lib/zlib1.dll "$zlib"
  { printf 'Wine builtin DLL' && head -c 16 /dev/zero; } | dd of="$zlib" bs=1 seek=64 conv=notrunc

  # Wine starts every process through its preloader, so the emulator takes that place.
  cat >root/usr/lib/wine/wine-preloader <<END
#!/bin/sh
exec "$root/usr/bin/qemu-i386" -L "$root" \\
  -E "LD_LIBRARY_PATH=$root/usr/lib/i386-linux-gnu:$root/lib/i386-linux-gnu" "\$@"
END
  chmod +x root/usr/lib/wine/wine-preloader
}

# Makes `wine32` ready, and sets wine_libraries to the folder of the 32-bit Linux libraries.
set_up_wine() {
  local root=
  if /usr/lib/wine/wine --version &>/dev/null; then
    wine_command=(wine)
    export WINESERVER=wineserver WINEPREFIX=$cache/system-wine-prefix
  else
    need_packages wine wine64
    cached "$cache/wine32" unpack_wine
    root=$cache/wine32/root
    export WINELOADER=$root/usr/lib/wine/wine WINESERVER=/usr/lib/wine/wineserver64
    wine_command=("$root/usr/lib/wine/wine-preloader" "$WINELOADER")
    export WINEPREFIX=$cache/wine32/prefix
  fi
  wine_libraries=$root/usr/lib/i386-linux-gnu
  cached "$WINEPREFIX" make_wine_prefix
  keep_one_server
}

# A program that finds no server starts one, which ends soon after the program, and Wine's services
# with it. Each program would then start the services anew, or start while the last program's
# server ends. One server, kept until the script ends, serves them all; a server still ending
# after the prefix was made is waited for first.
keep_one_server() {
  "$WINESERVER" --wait
  "$WINESERVER" --persistent
  trap '"$WINESERVER" --kill' EXIT
}

make_wine_prefix() { wine32 wineboot --init; }

# The locale decides Wine's ANSI code page: this one gives Windows-1252 and file names in UTF-8.
# A program still running after 300 seconds is stopped, and the Wine processes then running are
# listed, so that what it waited on shows.
wine32() {
  local status=0
  LC_ALL=C.UTF-8 timeout 300 "${wine_command[@]}" "$@" || status=$?
  ((status != 124)) || ps -eo pid,etime,args | grep -e '[w]ine' -e '[.]exe' >&2
  return $status
}
