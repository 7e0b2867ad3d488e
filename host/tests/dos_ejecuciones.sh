#!/usr/bin/env bash
# Two runs of the example host on one fresh work folder: the first draws the
# first dossier number and stores its dossier under the office it saved, the
# second finds that dossier and draws the next number.
set -euo pipefail
host=$1
source "$(dirname "$0")/bases.sh" "$2"

comprobar() {
  local salida=$1 patron
  shift
  for patron in "$@"; do
    if ! grep -qE "$patron" <<<"$salida"; then
      echo "missing line: $patron" >&2
      exit 1
    fi
  done
}

primera=$("$host" "$carpeta")
printf '%s\n' "$primera"
comprobar "$primera" \
  '^  Expedientes guardados: +ninguno$' \
  '^  Número de expediente nuevo: +000000001$' \
  '^Expediente 001000001$' \
  '^  Operación: +T01 Compraventa de bienes inmuebles$' \
  '^  Transmitente 2: +87654321A Miren Agirre Zubiri \(50,00 %\)$' \
  '^  Base imponible +180\.000,00 EUR$' \
  '^  Cuota \(7,00 %\) +12\.600,00 EUR$' \
  '^  Total a ingresar +11\.340,00 EUR$' \
  '^Validación: 2 notas$' \
  '^  TRANSMITENTE 2 +NIF +El NIF no es correcto\.$' \
  '^  URBANA 1 +NUMFIJO +El número fijo de la finca no es correcto\.$' \
  '^  Expedientes guardados: +001000001$' \
  '^Terminado\.$'

segunda=$("$host" "$carpeta")
printf '%s\n' "$segunda"
comprobar "$segunda" \
  '^  Expedientes guardados: +001000001$' \
  '^  Número de expediente nuevo: +000000002$' \
  '^Expediente 001000002$' \
  '^  Expedientes guardados: +001000001, 001000002$' \
  '^Terminado\.$'
counter=$(sqlite3 "$carpeta/trabajo.mdb" "SELECT CODEXP FROM CONTROL")
if [ "$counter" != "2" ]; then
  echo "the counter holds $counter after two runs" >&2
  exit 1
fi
