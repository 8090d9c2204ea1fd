# Sourced by the scripts that build and run the Windows build under Wine. windows_build [TARGET...]
# cross-builds build-win/ (everything when no target is named); wine_session prepares the build's
# own Wine prefix, in the Japanese locale of the program's users, and one Wine server for the run.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-win

windows_build() {
  local wx_prefix
  wx_prefix=$(bash "$root/scripts/windows-setup.sh") || return 1
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DQUOLSA_WX_PREFIX="$wx_prefix" \
    >/dev/null || { echo "windows: cmake failed" >&2; return 1; }
  local targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build "$build" -j "${QUOLSA_JOBS:-2}" "${targets[@]}" ||
    { echo "windows: the Windows build failed" >&2; return 1; }
}

# Needs DISPLAY (scripts/xvfb.sh). Japanese captions need a font that has their glyphs.
wine_session() {
  export WINEPREFIX=$build/wine WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
  if [ ! -f "$WINEPREFIX/.quolsa-ready" ]; then
    echo "windows: preparing the Wine prefix"
    rm -rf "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 &&
      wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'MS UI Gothic' /d 'IPAPGothic' /f \
        >/dev/null 2>&1 &&
      wineserver -w &&
      touch "$WINEPREFIX/.quolsa-ready" || { echo "windows: no Wine prefix" >&2; return 1; }
  fi
  wineserver -p 60 # one server for the whole run, gone a minute after the last program
  trap 'wineserver -k 2>/dev/null; kill $xvfb_pid 2>/dev/null' EXIT
}
