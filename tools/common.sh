# shellcheck shell=bash
# What ./play and ./check share: the package list, the build, and a display for programs that need one.
# Sourced, not run. The caller sets `set -euo pipefail` and PROGRAM, the name its messages start with.

# Everything from here on runs at the root of the checkout, where the presets are.
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$ROOT" || exit

say() { printf '%s: %s\n' "$PROGRAM" "$*"; }
fail() {
    printf '%s: %s\n' "$PROGRAM" "$*" >&2
    exit 1
}

# The core count, capped at $1.
cores_up_to() {
    local cores
    cores=$(nproc 2>/dev/null || echo 1)
    echo $((cores < $1 ? cores : $1))
}

# Four compilers keep a desktop usable while it builds; CI has its machine to itself. VANTORO_JOBS overrides both.
if [[ -n ${CI:-} ]]; then
    BUILD_JOBS=${VANTORO_JOBS:-$(cores_up_to 8)}
else
    BUILD_JOBS=${VANTORO_JOBS:-$(cores_up_to 4)}
fi

wanted_packages() { sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' packages.txt | sort -u; }

# Every installed package, and every name one of them provides: a list may name a virtual package.
installed_packages() {
    dpkg-query -W -f='${db:Status-Abbrev} ${Package}, ${Provides}\n' | awk '
        substr($1, 2, 1) == "i" {
            $1 = ""
            gsub(/\([^)]*\)|:any|,/, " ")
            for (i = 1; i <= NF; i++) print $i
        }' | sort -u
}

# Installs what packages.txt names and this machine lacks. Elsewhere than Debian it prints the list and stops, since
# the names are Debian's; VANTORO_NO_INSTALL=1 skips the step for whoever has installed their equivalents.
install_packages() {
    [[ -n ${VANTORO_NO_INSTALL:-} ]] && return
    if [[ ! -r /etc/debian_version ]] || ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        say "this is not Debian: install these packages (or your system's equivalents), then set VANTORO_NO_INSTALL=1:"
        wanted_packages | sed 's/^/    /'
        exit 1
    fi

    local missing
    missing=$(comm -23 <(wanted_packages) <(installed_packages) | paste -sd ' ')
    [[ -z $missing ]] && return

    local root=()
    if [[ $(id -u) -ne 0 ]]; then
        command -v sudo >/dev/null || fail "installing needs root, and there is no sudo: as root, apt install $missing"
        root=(sudo)
    fi
    say "installing with apt-get: $missing"
    local apt=("${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
    "${apt[@]}" update
    # shellcheck disable=SC2086 # one package a word
    "${apt[@]}" install -y $missing
    PACKAGES_ADDED=1
}

# The npm packages that some tests talk to (tools/node-packages.sh).
install_test_packages() {
    bash tools/node-packages.sh
}

# Configures the preset ($1) into its folder ($2) when there is none yet, or when the presets or the packages have
# changed since; otherwise the build itself notices a changed CMakeLists.txt.
build_preset() {
    local preset=$1 dir=$2
    if [[ ! -f $dir/build.ninja || CMakePresets.json -nt $dir/CMakeCache.txt || -n ${PACKAGES_ADDED:-} ]]; then
        say "configuring the $preset preset into $dir/"
        cmake --preset "$preset"
    fi
    say "building $dir/ with $BUILD_JOBS jobs"
    cmake --build "$dir" -j "$BUILD_JOBS"
}

# Runs a command on the display the caller has, or on a virtual one when there is none. QT_QPA_PLATFORM is left as
# the caller set it, so the tests can be sent offscreen from outside.
with_display() {
    if [[ -n ${DISPLAY:-} ]]; then
        "$@"
    else
        xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
    fi
}
