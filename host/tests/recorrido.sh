#!/usr/bin/env bash
# End to end: the example host on fresh default databases walks its whole road.
set -euo pipefail
host=$1
source "$(dirname "$0")/bases.sh" "$2"
salida=$("$host" "$carpeta")
printf '%s\n' "$salida"
esperar_lineas \
  "Application server open: language CAS, currency EUR" \
  "Loaded office 001: Notaría de ejemplo" \
  "Office window on 001: Notaría de ejemplo" \
  "Message 0GENERAL/00020 in CAS: Falta un dato obligatorio." \
  "Message 0GENERAL/00020 in EUS: Derrigorrezko datu bat falta da." \
  "Done."
# The office window saved the edited name and the street it picked.
grep -qE '^Office window saved 001: Notaría de ejemplo II \(street PS\)$' <<<"$salida" || {
  echo "missing line: Office window saved 001: Notaría de ejemplo II (street PS)" >&2
  exit 1
}
