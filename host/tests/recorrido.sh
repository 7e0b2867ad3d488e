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
  "Mensaje 0GENERAL/00020 en CAS: Falta un dato obligatorio." \
  "Mensaje 0GENERAL/00020 en EUS: Derrigorrezko datu bat falta da." \
  "Expediente 001000001" \
  "Contestación a un requerimiento" \
  "Terminado."
# Every line is Spanish: none of the English words the host once printed.
if grep -nE '\b(Record|office|Message|Done|Hub|Procedure|Answer|accepted|Document|Box)\b' <<<"$salida"; then
  echo "a line is not in Spanish" >&2
  exit 1
fi
