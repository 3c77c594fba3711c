#!/usr/bin/env bash
# The build's boundary check: a game folder that includes a platform library, or a layer above its own, must stop
# the build, and one that keeps to the standard library, glm, the engine and the layers below it must pass.
set -euo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/cmake/CheckIncludes.cmake"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/carrom" "$root/core" "$root/engine" "$root/pool/table" "$root/pool/kit" "$root/scenes"
game=carrom,core,pool,scenes

run_check() {
    cmake -DROOT="$root" -DGAME=$game -DENGINE=engine -P "$check" >"$root/out" 2>&1
}

printf '#include <vector>\n#include <glm/vec2.hpp>\n#include "engine/Object.h"\n#include "core/Constants.h"\n' \
    >"$root/carrom/Good.cpp"
printf '#include "pool/table/CueController.h"\n' >"$root/pool/kit/Good.cpp"
printf '#include "carrom/CarromBoard.h"\n#include "pool/kit/Menu.h"\n' >"$root/scenes/Good.cpp"
printf '#include <nlohmann/json.hpp>\n' >"$root/engine/Json.cpp"
run_check || {
    cat "$root/out" >&2
    echo "the check refused includes that point down" >&2
    exit 1
}

refuses() {
    local file=$1 include=$2
    printf '#include %s\n' "$include" >"$root/$file"
    if run_check; then
        echo "the check let $file include $include" >&2
        exit 1
    fi
    rm "$root/$file"
}

for include in '<QQuickItem>' '<box2d/box2d.h>' '<curl/curl.h>' '"platform/Platform.h"' '<nlohmann/json.hpp>' '<AL/al.h>'; do
    refuses carrom/Bad.h "$include"
done
refuses engine/Bad.cpp '<QObject>'
# Climbing: the board to the screens, the core to the hub, the table to the kit.
refuses carrom/Bad.h '"screens/UiManager.h"'
refuses core/Bad.cpp '"match/GameManager.h"'
refuses pool/table/Bad.cpp '"pool/kit/Menu.h"'
grep -q 'pool/table/Bad.cpp (pool/table) includes pool/kit/Menu.h (pool/kit)' "$root/out" || {
    cat "$root/out" >&2
    echo "the check did not name the climbing include" >&2
    exit 1
}
echo "the boundary holds"
