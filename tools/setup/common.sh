# Shared by run.sh, test.sh and the scripts under tools/: install what is missing, then configure
# and build.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libcairo2-dev libfontconfig-dev fonts-noto-cjk nettle-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  libsystemd-dev libpng-dev
  git ccache python3 clang libclang-rt-dev clang-format
  libcurl4-openssl-dev
)

# The web build's (tools/web/build.sh): emscripten, the tools that make its sounds and fonts,
# the source packages' tools, and the browser that tests it.
WEB_PACKAGES=(emscripten dpkg-dev vorbis-tools fonttools zopfli pngquant chromium)

# Root runs the command itself; anyone else goes through sudo, which resets the environment, so
# variables are passed on the command line.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    env "$@"
  elif command -v sudo > /dev/null; then
    sudo env "$@"
  else
    echo "Installing needs root: run this as root, or install sudo." >&2
    return 1
  fi
}

install_missing_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

# configure_and_build DIR [SOURCE [CMAKE_OPTION...]]: configures DIR from SOURCE (the repository
# by default) with the options given, then builds it. Configuring again takes a fraction of a
# second and keeps the options what the caller says.
configure_and_build() {
  local dir=$1 source=${2:-.}
  cmake -S "$source" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${@:3}" > /dev/null
  cmake --build "$dir" --parallel
}

# Warnings are errors under CI (which sets CI=true), not in a player's build, where a newer
# compiler may warn about something new.
werror_option() {
  if [ "${CI:-}" = true ]; then echo -DDINER_WERROR=ON; else echo -DDINER_WERROR=OFF; fi
}
