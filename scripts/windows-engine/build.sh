#!/usr/bin/env bash
# Builds the PDF engine for 64-bit Windows (pdfium.dll) from Debian's source packages with MinGW-w64,
# and puts it, compressed, with its checksum, the versions it came from and the licence notices,
# into packaging/engine/. The result is committed; the Windows build only unpacks it
# (cmake/UnpackEngine.cmake). Run this again to rebuild it, for example after a new engine version:
# change the pinned versions below and the sums in sources.sha256.
#
# Takes about 20 minutes on two cores and 1.5 GB of disk in the work folder (the browser source
# tarball that carries the engine is 941 MB). Run as root on Debian 12.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=${QUOLSA_ENGINE_WORK:-/var/cache/quolsa/windows-engine-build}
out=${QUOLSA_ENGINE_OUT:-$root/packaging/engine}
jobs=${QUOLSA_JOBS:-$(nproc)}

say() { printf 'windows-engine: %s\n' "$*" >&2; }
die() { printf 'windows-engine: ERROR: %s\n' "$*" >&2; exit 1; }

# Source packages, and the sha256 of each upstream tarball as the archive had it.
chromium_ver=150.0.7871.100-1~deb12u1
chromium_tar=chromium_150.0.7871.100.orig.tar.xz
freetype_ver=2.12.1+dfsg-5+deb12u4
jpeg_ver=1:2.1.5-2
openjpeg_ver=2.5.0-2+deb12u3
harfbuzz_ver=6.0.0+dfsg-3

packages=(g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 libz-mingw-w64-dev cmake ninja-build
  python3 xz-utils dpkg-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  say "installing: ${missing[*]}"
  apt-get update -qq >&2 && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
    --no-install-recommends "${missing[@]}" >&2 || die "could not install: ${missing[*]}"
fi

cc=x86_64-w64-mingw32-gcc-posix
cxx=x86_64-w64-mingw32-g++-posix
started=$SECONDS
mkdir -p "$work/apt/lists/partial" "$work/apt/parts" "$work/apt/archives/partial" "$work/src"

# --- Sources, through a private deb-src list; the system's apt configuration stays untouched. ---
uri=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
[ -n "$uri" ] || uri=http://deb.debian.org/debian
security=${uri%/debian}/debian-security
cat >"$work/apt/parts/src.sources" <<EOF
Types: deb-src
URIs: $uri
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: $security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
apt=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/apt/parts"
  -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache::archives=$work/apt/archives"
  -o APT::Sandbox::User=root)
if [ ! -f "$work/src/.fetched" ]; then
  say "fetching the source packages"
  apt-get "${apt[@]}" update -qq >&2 || die "apt-get update of the source lists failed"
  (cd "$work/src" && apt-get "${apt[@]}" source --download-only -qq "chromium=$chromium_ver" \
    "freetype=$freetype_ver" "libjpeg-turbo=$jpeg_ver" "openjpeg2=$openjpeg_ver" \
    "harfbuzz=$harfbuzz_ver" >&2) ||
    die "could not fetch the pinned source packages (has the archive replaced a version?)"
  touch "$work/src/.fetched"
fi
(cd "$work/src" && sha256sum -c --quiet "$here/sources.sha256") ||
  die "a source tarball does not match scripts/windows-engine/sources.sha256"

# --- Unpacking: only the folders of the browser's source that the engine needs. ---
chromium=$work/chromium-${chromium_ver%%-*}
if [ ! -f "$chromium/.unpacked" ]; then
  say "unpacking the engine from $chromium_tar (about 80 s)"
  rm -rf "$chromium"
  top=chromium-${chromium_ver%%-*}
  tar -xJf "$work/src/$chromium_tar" -C "$work" "$top/third_party/pdfium" \
    "$top/third_party/abseil-cpp" "$top/third_party/fast_float" \
    "$top/third_party/icu/source/common" "$top/third_party/icu/LICENSE" "$top/build"
  touch "$chromium/.unpacked"
fi
unpack_dsc() { # package name: dpkg-source applies Debian's patches
  local dsc
  dsc=$(ls "$work/src/$1"_*.dsc)
  local dir=$work/$1
  if [ ! -f "$dir/.unpacked" ]; then
    rm -rf "$dir"
    dpkg-source --no-check -x "$dsc" "$dir" >/dev/null
    touch "$dir/.unpacked"
  fi
}
for p in freetype libjpeg-turbo openjpeg2 harfbuzz; do unpack_dsc $p; done
engine=$chromium/third_party/pdfium

# --- The engine's source, with the three changes MinGW needs. ---
# Aligned allocation: MinGW has no posix_memalign; it has the Windows C runtime's functions.
# (Changed only once: a file rewritten again would make everything that includes it build again.)
for f in "$engine/core/fxcrt/fx_memory.cpp" "$engine/core/fxcrt/fx_memory.h"; do
  grep -q '^#if defined(COMPILER_MSVC)$' "$f" &&
    sed -i 's/^#if defined(COMPILER_MSVC)$/#if defined(COMPILER_MSVC) || defined(_WIN32)/' "$f"
  grep -q 'defined(COMPILER_MSVC) || defined(_WIN32)' "$f" || die "$f has changed: look at the patch"
done

# --- Static libraries: libjpeg-turbo and openjpeg2. ---
prefix=$work/prefix
toolchain=$work/mingw.cmake
cat >"$toolchain" <<EOF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER $cc)
set(CMAKE_CXX_COMPILER $cxx)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 $prefix)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
EOF
static_lib() { # name, source dir, cmake options...
  local name=$1 src=$2
  shift 2
  [ -f "$prefix/.$name" ] && return
  say "building $name"
  cmake -S "$src" -B "$work/build-$name" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >"$work/$name.log" 2>&1 &&
    cmake --build "$work/build-$name" -j "$jobs" >>"$work/$name.log" 2>&1 &&
    cmake --install "$work/build-$name" >>"$work/$name.log" 2>&1 ||
    { tail -n 30 "$work/$name.log" >&2; die "$name failed"; }
  touch "$prefix/.$name"
}
static_lib libjpeg-turbo "$work/libjpeg-turbo" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
  -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DWITH_JPEG8=OFF
static_lib openjpeg2 "$work/openjpeg2" -DBUILD_SHARED_LIBS=OFF -DBUILD_STATIC_LIBS=ON \
  -DBUILD_CODEC=OFF -DBUILD_TESTING=OFF
openjpeg_include=$(dirname "$(find "$prefix/include" -name openjpeg.h | head -n1)")

# --- The engine itself: a ninja file over the source lists of its BUILD.gn files. ---
gn_files=(constants/BUILD.gn core/fdrm/BUILD.gn core/fpdfapi/cmaps/BUILD.gn
  core/fpdfapi/edit/BUILD.gn core/fpdfapi/font/BUILD.gn core/fpdfapi/page/BUILD.gn
  core/fpdfapi/parser/BUILD.gn core/fpdfapi/render/BUILD.gn core/fpdfdoc/BUILD.gn
  core/fpdftext/BUILD.gn core/fxcodec/BUILD.gn core/fxcrt/BUILD.gn core/fxge/BUILD.gn
  fpdfsdk/BUILD.gn fpdfsdk/formfiller/BUILD.gn fpdfsdk/pwl/BUILD.gn fxjs/BUILD.gn
  third_party/BUILD.gn:fx_agg,fx_lcms2,fx_freetype)
obj=$work/obj
mkdir -p "$obj"
python3 "$here/gn_sources.py" "$engine" "$chromium" "${gn_files[@]}" |
  sed "s|^$chromium/third_party/freetype/src/|$work/freetype/|" >"$obj/sources.txt"
absl=$chromium/third_party/abseil-cpp/absl
icu=$chromium/third_party/icu/source/common
cat >>"$obj/sources.txt" <<EOF
$absl/base/internal/raw_logging.cc
$absl/container/internal/raw_hash_set.cc
$absl/hash/internal/city.cc
$absl/hash/internal/hash.cc
$icu/uchar.cpp
$icu/ucase.cpp
$icu/utrie2.cpp
$icu/cmemory.cpp
$icu/utf_impl.cpp
$icu/ucptrie.cpp
$work/harfbuzz/src/harfbuzz-subset.cc
$here/link_stubs.cpp
EOF

defines="-DNDEBUG -DPDF_USE_AGG -DFPDF_IMPLEMENTATION -DWIN32_LEAN_AND_MEAN -DNOMINMAX -DUNICODE \
-D_UNICODE -D_WIN32_WINNT=0x0A00 -DU_STATIC_IMPLEMENTATION -DU_USING_ICU_NAMESPACE=0 \
-DU_COMMON_IMPLEMENTATION -DUSE_SYSTEM_LIBJPEG -DUSE_SYSTEM_LIBOPENJPEG2 -DUSE_SYSTEM_ZLIB \
-DOPJ_STATIC -DFT2_BUILD_LIBRARY -DHAVE_CONFIG_H=0 \
-DFT_CONFIG_MODULES_H='\"freetype-custom-config/ftmodule.h\"' \
-DFT_CONFIG_OPTIONS_H='\"freetype-custom-config/ftoption.h\"'"
includes="-I$engine -I$chromium -I$engine/third_party/freetype/include -I$work/freetype/include \
-I$chromium/third_party/abseil-cpp -I$icu -I$work/harfbuzz/src -I$prefix/include \
-I$openjpeg_include -I$engine/third_party/agg23"
common="-O2 -fno-exceptions -ffunction-sections -fdata-sections -w $defines $includes"
{
  echo "rule cc"
  echo "  command = $cc $common -std=gnu11 -MMD -MF \$out.d -c \$in -o \$out"
  echo "  depfile = \$out.d"
  echo "rule cxx"
  echo "  command = $cxx $common -std=c++20 -MMD -MF \$out.d -c \$in -o \$out"
  echo "  depfile = \$out.d"
  echo "rule cxx17"
  echo "  command = $cxx $common -UHAVE_CONFIG_H -std=c++17 -fno-rtti -MMD -MF \$out.d -c \$in -o \$out"
  echo "  depfile = \$out.d"
  objects=()
  while read -r src; do
    o=$obj/$(printf '%s' "${src#"$work"/}" | tr '/' '_').o
    case $src in
    *.c) rule=cc ;;
    */harfbuzz-subset.cc) rule=cxx17 ;;
    *) rule=cxx ;;
    esac
    echo "build $o: $rule $src"
    objects+=("$o")
  done <"$obj/sources.txt"
  echo "rule link"
  echo "  command = $cxx -shared -o \$out \$in $obj/pdfium.def -Wl,--gc-sections -static" \
    "-static-libgcc -static-libstdc++ -L$prefix/lib -lopenjp2 -ljpeg -lz -lgdi32 -luser32" \
    "-ladvapi32 -Wl,--out-implib,$obj/libpdfium.dll.a"
  echo "build $obj/pdfium.dll: link ${objects[*]} | $obj/pdfium.def"
} >"$obj/build.ninja"

# The exports: every function the public headers declare with FPDF_EXPORT, except those that exist
# only with V8, XFA or Skia.
python3 - "$engine/public" >"$obj/pdfium.def" <<'EOF2'
import glob, re, sys
OFF = re.compile(r"#\s*(ifdef\s+(PDF_ENABLE_XFA|PDF_ENABLE_V8|PDF_USE_SKIA)\b|if\s+defined\(PDF_USE_SKIA\))")
names = set()
for header in glob.glob(sys.argv[1] + "/*.h"):
    kept, stack = [], []  # stack: for each open #if, whether it is one of ours (then its branch)
    for line in open(header, encoding="utf-8"):
        t = line.strip()
        if t.startswith("#if"):
            stack.append("off" if OFF.match(t) else "other")
        elif t.startswith("#else") and stack and stack[-1] in ("off", "on"):
            stack[-1] = "on" if stack[-1] == "off" else "off"
        elif t.startswith("#endif") and stack:
            stack.pop()
        elif "off" not in stack:
            kept.append(line)
    text = "".join(kept)
    for m in re.finditer(r"FPDF_EXPORT\b[^;{]*?\bFPDF_CALLCONV\s+(\w+)\s*\(", text):
        names.add(m.group(1))
print("EXPORTS")
for n in sorted(names):
    print("  " + n)
EOF2

say "compiling the engine ($(wc -l <"$obj/sources.txt") files)"
ninja -C "$obj" -j "$jobs" >"$work/engine.log" 2>&1 ||
  { grep -m 20 -B2 -A8 'error' "$work/engine.log" >&2 || tail -n 40 "$work/engine.log" >&2; die "the engine build failed; log: $work/engine.log"; }

# --- The result. ---
mkdir -p "$out"
x86_64-w64-mingw32-strip -o "$work/pdfium.dll" "$obj/pdfium.dll"
tar -C "$work" --owner=0 --group=0 --numeric-owner --mtime=@0 -cf - pdfium.dll |
  xz -9 >"$out/pdfium-x64.tar.xz"
(cd "$work" && sha256sum pdfium.dll) >"$out/pdfium.dll.sha256"
{
  echo "pdfium.dll for 64-bit Windows (x64), built by scripts/windows-engine/build.sh"
  echo "with $("$cxx" --version | head -n1)"
  echo
  echo "Debian source packages:"
  echo "  chromium $chromium_ver (the engine, third_party/pdfium, with its lcms, agg23;"
  echo "           abseil-cpp, fast_float and ICU's common part from the same source)"
  echo "  freetype $freetype_ver"
  echo "  libjpeg-turbo $jpeg_ver"
  echo "  openjpeg2 $openjpeg_ver"
  echo "  harfbuzz $harfbuzz_ver (its subsetter)"
  echo "  zlib: $(dpkg-query -W -f='${Package} ${Version}' libz-mingw-w64-dev)"
  echo
  echo "Upstream tarballs (sha256):"
  sed 's/^/  /' "$here/sources.sha256"
} >"$out/SOURCES.txt"

# The licence notices of the engine and of everything linked into it, for the package.
notices=$out/LICENSES.txt
notice() { # title, file
  [ -f "$2" ] || die "no licence file $2"
  printf '%s\n%s\n\n' "==== $1 ====" "$(cat "$2")" >>"$notices"
}
: >"$notices"
notice "PDFium" "$engine/LICENSE"
notice "FreeType (used under the FreeType License)" "$work/freetype/docs/FTL.TXT"
notice "libjpeg-turbo" "$work/libjpeg-turbo/LICENSE.md"
notice "libjpeg-turbo: the Independent JPEG Group's notice" "$work/libjpeg-turbo/README.ijg"
notice "OpenJPEG" "$work/openjpeg2/LICENSE"
notice "Little CMS" "$engine/third_party/lcms/LICENSE"
# AGG carries its notice in its headers' opening comment.
sed -n '2,9p' "$engine/third_party/agg23/agg_basics.h" | sed 's|^// \{0,1\}||' >"$work/agg-notice.txt"
notice "Anti-Grain Geometry 2.3" "$work/agg-notice.txt"
notice "Abseil" "$chromium/third_party/abseil-cpp/LICENSE"
notice "fast_float" "$chromium/third_party/fast_float/src/LICENSE-MIT"
notice "ICU" "$chromium/third_party/icu/LICENSE"
notice "HarfBuzz" "$work/harfbuzz/COPYING"
zlib_notice=$(sed -n '/Copyright (C)/,/\*\//p' /usr/x86_64-w64-mingw32/include/zlib.h)
printf '%s\n%s\n\n' "==== zlib ====" "$zlib_notice" >>"$notices"

say "done in $((SECONDS - started)) s: $out/pdfium-x64.tar.xz ($(stat -c %s "$work/pdfium.dll") bytes unpacked)"
