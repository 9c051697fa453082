#!/usr/bin/env bash
# Installs the Debian packages a command needs, only those missing:
#   deps.sh play   building and running the game
#   deps.sh test   that, and what the tests, benchmarks, fuzzing and the
#                  virtual screen need (the default)
# Needs root or sudo only when something is missing; otherwise it says what to
# run instead.
set -euo pipefail
play=(cmake ninja-build pkg-config g++ libsdl2-dev libstb-dev libmpg123-dev)
test=(libgtest-dev libbenchmark-dev clang-14 libclang-rt-14-dev sox lame mpg123
      xvfb x11-utils xauth)
case "${1:-test}" in
  play) want=("${play[@]}") ;;
  test) want=("${play[@]}" "${test[@]}") ;;
  *) echo "usage: $0 [play|test]" >&2; exit 2 ;;
esac
missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "This user is not root and sudo is not installed. As root, run:" >&2
  echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
  echo "then run this command again." >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
