# shellcheck shell=bash
# Shared by the scripts beside it. Sourcing it moves to the project's root.

set -euo pipefail
cd -P "$(dirname "${BASH_SOURCE[0]}")/.."

say() { printf '==> %s\n' "$*"; }

fail() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# Runs a command and shows its output only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || fail "$* failed:"$'\n'"$output"
}

build_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix)

# Looks for what a Debian package provides, so that the answer holds on other systems too.
have_package() {
    case $1 in
        ninja-build) command -v ninja ;;
        g++-mingw-w64-x86-64-posix) command -v x86_64-w64-mingw32-g++-posix ;;
        wine64) [[ -x /usr/lib/wine/wine64 ]] || command -v wine64 ;;
        googletest) [[ -f /usr/src/googletest/CMakeLists.txt ]] ;;
        libclang-rt-dev) [[ -f $(clang -print-file-name=libclang_rt.asan-x86_64.a) ]] ;;
        llvm) command -v llvm-symbolizer ;;
        *) command -v "$1" ;;
    esac &>/dev/null
}

on_debian_12() {
    grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release
}

need_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        have_package "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    on_debian_12 || fail "this is not Debian 12; install your system's equivalents of: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "there is no sudo; have root install: ${missing[*]}"
        as_root=(sudo)
    fi
    say "Installing missing Debian packages${as_root[*]:+ through sudo}: ${missing[*]}"
    "${as_root[@]}" apt-get update -q || fail "could not read Debian's package lists"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -q -y --no-install-recommends "${missing[@]}" ||
        fail "could not install: ${missing[*]}"
}
