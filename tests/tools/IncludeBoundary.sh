#!/usr/bin/env bash
# The build's boundary check: a game folder that includes a platform library must stop the build, and one that
# keeps to the standard library, glm and the engine must pass.
set -euo pipefail
check="$(cd "$(dirname "$0")/../.." && pwd)/cmake/CheckIncludes.cmake"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/carrom" "$root/engine"

printf '#include <vector>\n#include <glm/vec2.hpp>\n#include "engine/Object.h"\n' > "$root/carrom/Good.cpp"
printf '#include <nlohmann/json.hpp>\n' > "$root/engine/Json.cpp"
cmake -DROOT="$root" -DGAME=carrom -DENGINE=engine -P "$check"

for include in '<QQuickItem>' '<box2d/box2d.h>' '<curl/curl.h>' '"platform/Platform.h"' '<nlohmann/json.hpp>' '<AL/al.h>'; do
    printf '#include %s\n' "$include" > "$root/carrom/Bad.h"
    if cmake -DROOT="$root" -DGAME=carrom -DENGINE=engine -P "$check" >/dev/null 2>&1; then
        echo "the check let a game folder include $include" >&2
        exit 1
    fi
done
rm "$root/carrom/Bad.h"
printf '#include <QObject>\n' > "$root/engine/Bad.cpp"
if cmake -DROOT="$root" -DGAME=carrom -DENGINE=engine -P "$check" >/dev/null 2>&1; then
    echo "the check let the engine include Qt" >&2
    exit 1
fi
echo "the boundary holds"
