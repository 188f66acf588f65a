#!/usr/bin/env bash
# Installs the Debian packages the project builds and runs with; skips what is there.
#   install-deps.sh        what make test and make test-asan need
#   install-deps.sh fuzz   that plus clang and its libFuzzer runtime (make fuzz)
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libsqlite3-dev libpcre2-dev
  libcurl4-openssl-dev libcpp-httplib-dev libssl-dev zlib1g-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev fonts-quicksand
)
# The fuzz targets link clang's libFuzzer, which ships in the compiler
# runtime of the same version; only make fuzz needs them.
fuzz_packages=(clang-14 libclang-rt-14-dev)

case "${1:-}" in
  "") ;;
  fuzz) packages+=("${fuzz_packages[@]}") ;;
  *) echo "install-deps: unknown set '$1' (none, or fuzz)" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
