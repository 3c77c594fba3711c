#!/usr/bin/env bash
# Installs the npm packages that the tests talk to, from their committed lock files, when they are missing or the
# lock file is newer: tests/server/socketio/ holds the real socket.io client that the services' socket tests drive,
# and tests/platform/socketio/ the real socket.io server that the game's socket client is tested against.
# Nothing the game or the services run needs them. ./check runs this; run it by hand before a bare ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

FOLDERS=(tests/server/socketio tests/platform/socketio)

command -v npm >/dev/null || {
    echo "node-packages: npm is missing: install the nodejs and npm packages (./check does)" >&2
    exit 1
}
for folder in "${FOLDERS[@]}"; do
    # npm ci leaves its own copy of the lock file here once it has installed everything.
    installed=$folder/node_modules/.package-lock.json
    if [[ ! -f $installed || $folder/package-lock.json -nt $installed ]]; then
        echo "node-packages: installing $folder/ with npm ci"
        (cd "$folder" && npm ci --no-audit --no-fund --loglevel=error)
    fi
done
