#!/usr/bin/env bash
# Two runs of the example host at the same time on one work folder: each
# prints its own procedure to a PDF named after it and checks that one,
# whatever the other run printed meanwhile.
set -euo pipefail
host=$1
source "$(dirname "$0")/bases.sh" "$2"
unset QZ_CARPETA_TRAMITES QZ_PDFDIR QZ_WINDIR
# The procedure data is copied into the work folder by the first run.
"$host" "$carpeta" >/dev/null
"$host" "$carpeta" >"$carpeta/a.txt" 2>&1 &
a=$!
"$host" "$carpeta" >"$carpeta/b.txt" 2>&1 &
b=$!
fallo=0
wait "$a" || { echo "the first run failed:" >&2; cat "$carpeta/a.txt" >&2; fallo=1; }
wait "$b" || { echo "the second run failed:" >&2; cat "$carpeta/b.txt" >&2; fallo=1; }
[ "$fallo" = 0 ] || exit 1
pdf_a=$(sed -n 's/^Documento impreso: //p' "$carpeta/a.txt")
pdf_b=$(sed -n 's/^Documento impreso: //p' "$carpeta/b.txt")
[ -s "$pdf_a" ] && [ -s "$pdf_b" ] || { echo "a run printed no PDF" >&2; exit 1; }
[ "$pdf_a" != "$pdf_b" ] || { echo "both runs claim $pdf_a" >&2; exit 1; }
for pdf in "$pdf_a" "$pdf_b"; do
  case "$(basename "$pdf")" in
    "Contestación a Requerimiento "[0-9]*.pdf) ;;
    *) echo "the PDF is not named after its procedure: $pdf" >&2; exit 1 ;;
  esac
done
