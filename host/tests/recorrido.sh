#!/usr/bin/env bash
# End to end: the example host on fresh default databases walks its whole road.
set -euo pipefail
host=$1
source "$(dirname "$0")/bases.sh" "$2"
salida=$("$host" "$carpeta")
printf '%s\n' "$salida"
esperar_lineas \
  "Servidor de aplicación abierto: idioma CAS, moneda EUR" \
  "Base de datos de trabajo abierta (código de usuario 0001)" \
  "Definición de registro NOTARIA: 12 campos; definición de acceso sobre la tabla NOTARIAS" \
  "Notaría 001 guardada (1 fila)" \
  "Notaría 001 leída: Notaría de ejemplo" \
  "Ventana de la notaría sobre 001: Notaría de ejemplo" \
  "Mensaje 0GENERAL/00020 en CAS: Falta un dato obligatorio." \
  "Mensaje 0GENERAL/00020 en EUS: Derrigorrezko datu bat falta da." \
  "Expediente 001000001" \
  "Contestación a un requerimiento" \
  "Terminado."
# The office window saved the edited name and the street it picked.
grep -qE '^Ventana de la notaría: 001 guardada como Notaría de ejemplo II \(siglas de la calle PS\)$' <<<"$salida" || {
  echo "missing line: Ventana de la notaría: 001 guardada como Notaría de ejemplo II (siglas de la calle PS)" >&2
  exit 1
}
# Every line is Spanish: none of the English words the host once printed.
if grep -nE '\b(Record|office|Message|Done|Hub|Procedure|Answer|accepted|Document|Box|window|street)\b' <<<"$salida"; then
  echo "a line is not in Spanish" >&2
  exit 1
fi
