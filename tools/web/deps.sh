#!/usr/bin/env bash
# Builds the web build's libraries (SDL2, SDL2_image, SDL2_ttf, SDL2_mixer, FreeType, nettle) for
# WebAssembly from Debian's own source packages, into a folder outside the clone keyed by their
# versions, and prints that folder. emscripten's ports would download them from elsewhere, and
# Debian ships none built for it. A second run with the same versions only prints the folder.
#   tools/web/deps.sh [CACHE_ROOT]   (default ~/.cache/diner-web)
set -euo pipefail
root=${1:-${XDG_CACHE_HOME:-$HOME/.cache}/diner-web}
sources=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype nettle)

# A private apt folder with a deb-src entry for the Debian archive: the system's own sources
# list stays as it is.
apt_dir=$root/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial"
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
echo "deb-src http://deb.debian.org/debian $codename main" > "$apt_dir/sources.list"
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=-"
             -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache::Archives=$apt_dir/archives"
             -o "APT::Sandbox::User=root")
version_of() {
  apt-cache "${apt_options[@]}" showsrc "$1" 2>/dev/null | awk '/^Version:/ { print $2; exit }'
}
if [ -z "$(version_of libsdl2)" ]; then
  apt-get "${apt_options[@]}" update -qq >&2
fi
key=""
for s in "${sources[@]}"; do
  v=$(version_of "$s")
  [ -n "$v" ] || { echo "deps.sh: no source package $s in Debian's archive" >&2; exit 1; }
  key+="$s-$v;"
done
key+="emscripten-$(dpkg-query -W -f='${Version}' emscripten)"
prefix=$root/$(echo "$key" | sha1sum | cut -c1-16)
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

# A build that stopped half-way goes on from the last library it finished.
work=$root/work-${prefix##*/}
mkdir -p "$work" "$prefix"
cd "$work"
echo "Building the web libraries into $prefix (a few minutes, once)" >&2
if [ ! -f sources.done ]; then
  rm -rf ./*
  apt-get "${apt_options[@]}" source -qq "${sources[@]}" > source.log 2>&1 ||
    { cat source.log >&2; exit 1; }
  touch sources.done
fi
folder() { find . -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }
export NODE_PATH=/usr/share/nodejs EM_PKG_CONFIG_PATH=$prefix/lib/pkgconfig
jobs=$(nproc)
step() {  # step NAME COMMAND...: runs a build step with its output in NAME.log
  local name=$1
  shift
  echo "  $name" >&2
  "$@" > "$work/$name.log" 2>&1 || { tail -40 "$work/$name.log" >&2; exit 1; }
}
cmake_build() {  # cmake_build FOLDER OPTION...
  local src=$1
  shift
  [ -f "$src/web/.installed" ] && return 0
  rm -rf "$src/web"
  step "$(basename "$src")-configure" emcmake cmake -S "$src" -B "$src/web" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@"
  step "$(basename "$src")-build" cmake --build "$src/web" --parallel "$jobs"
  step "$(basename "$src")-install" cmake --install "$src/web"
  touch "$src/web/.installed"
}
configure_build() {  # configure_build FOLDER OPTION...
  local src=$1
  shift
  [ -f "$src/.installed" ] && return 0
  (cd "$src" && step "$(basename "$src")-configure" emconfigure ./configure --prefix="$prefix" \
    --host=wasm32-unknown-emscripten --disable-shared --enable-static "$@")
  (cd "$src" && step "$(basename "$src")-build" emmake make -j"$jobs")
  (cd "$src" && step "$(basename "$src")-install" emmake make install)
  touch "$src/.installed"
}

# Debian's patches leave nettle's configure inputs newer than their outputs, and make would
# run autoheader, which the machine need not have.
(cd "$(folder nettle)" && touch aclocal.m4 config.h.in configure stamp-h.in)
configure_build "$(folder nettle)" --disable-assembler --disable-public-key --disable-documentation \
  --disable-openssl CC_FOR_BUILD=gcc
cmake_build "$(folder freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON
cmake_build "$(folder libsdl2)" -DSDL_TEST=OFF -DSDL_SHARED=OFF -DSDL_STATIC=ON
sdl_dir=(-DSDL2_DIR="$prefix/lib/cmake/SDL2" -DCMAKE_PREFIX_PATH="$prefix")
# Pictures through stb_image (PNG only; no libpng), sounds as WAV and Ogg Vorbis (stb_vorbis).
image_formats=()
for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
  image_formats+=(-DSDL2IMAGE_$f=OFF)
done
cmake_build "$(folder libsdl2-image)" "${sdl_dir[@]}" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF "${image_formats[@]}"
# emscripten's CMake looks for libraries in its own folder only: FreeType is named.
cmake_build "$(folder libsdl2-ttf)" "${sdl_dir[@]}" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
  -DFREETYPE_INCLUDE_DIR_ft2build="$prefix/include/freetype2" \
  -DFREETYPE_INCLUDE_DIR_freetype2="$prefix/include/freetype2" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2TTF_SAMPLES=OFF
cmake_build "$(folder libsdl2-mixer)" "${sdl_dir[@]}" -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
echo "$key" > "$prefix/versions"
touch "$prefix/.complete"
cd "$root"
rm -rf "$work"
echo "$prefix"
