#!/usr/bin/env bash
# tools/run --help answers with its usage at once, without building.
set -euo pipefail
salida=$("$1/tools/run" --help)
grep -q '^usage: tools/run \[WORK_FOLDER\]$' <<<"$salida"
if "$1/tools/run" --no-such-option >/dev/null 2>&1; then
  echo "an unknown option was taken as a work folder" >&2
  exit 1
fi
