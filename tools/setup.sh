#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds, then either starts the program or runs the tests.
#   tools/setup.sh run [page]   Release build, then start the program
#   tools/setup.sh test         sanitizer build, then every test headless
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-}
shift || true

packages=(build-essential cmake ninja-build pkg-config libgtest-dev libgmock-dev libgumbo-dev
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins fonts-dejavu-core fonts-dejavu-extra
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
  gstreamer1.0-libav timgm6mb-soundfont)
if [ "$mode" = test ]; then
  packages+=(xvfb xauth x11-apps imagemagick poppler-utils pulseaudio pulseaudio-utils)
fi

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

jobs=$(nproc)
case "$mode" in
  run)
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
    cmake --build build/release -j "$jobs"
    exec build/release/velorin "$@"
    ;;
  test)
    # The benchmarks are built too (not run), so that a change that breaks one shows here.
    cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVELORIN_TESTS=ON -DVELORIN_SANITIZE=ON -DVELORIN_WERROR=ON -DVELORIN_SHARED_CORE=ON \
      -DVELORIN_BENCH=ON
    cmake --build build/test -j "$jobs"
    # Sound plays through a PulseAudio null sink in a private runtime folder.
    export XDG_RUNTIME_DIR
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    if command -v pulseaudio >/dev/null; then
      pulseaudio -n --daemonize=yes --exit-idle-time=-1 -L module-native-protocol-unix \
        -L "module-null-sink sink_name=null" >/dev/null 2>&1 || true
    fi
    export QT_QPA_PLATFORM=offscreen
    status=0
    # The include graph: the folders and the layers form no circle.
    tools/includes.sh || status=$?
    ctest --test-dir build/test --output-on-failure -j "$jobs" || status=$?
    command -v pulseaudio >/dev/null && pulseaudio --kill >/dev/null 2>&1 || true
    exit $status
    ;;
  *)
    echo "usage: tools/setup.sh run [page] | tools/setup.sh test" >&2
    exit 2
    ;;
esac
