#!/usr/bin/env bash
# End to end without a display: the example host walks an answer to a
# requirement through its windows and prints its document to a PDF file in
# the work folder, where pdftotext finds the taxpayer's NIF.
set -euo pipefail
host=$1
source "$(dirname "$0")/bases.sh" "$2"
unset QZ_CARPETA_TRAMITES QZ_PDFDIR QZ_WINDIR
salida=$(QT_QPA_PLATFORM=offscreen "$host" "$carpeta")
printf '%s\n' "$salida"
esperar_lineas \
  "Paso de los datos del requerimiento aceptado" \
  "Paso del contribuyente y el representante aceptado" \
  "Paso Alegaciones aceptado" \
  "Paso Documentación aceptado" \
  "Opciones de impresión aceptadas: BILBAO, Archivo PDF" \
  "Terminado."
grep -qE '^Trámite [0-9]+ abierto de nuevo desde la lista de 11111111H$' <<<"$salida" || {
  echo "the procedure was not reopened from the list" >&2
  exit 1
}
pdf=$(sed -n 's/^Documento impreso: //p' <<<"$salida")
[ -s "$pdf" ] || { echo "no PDF printed" >&2; exit 1; }
case "$pdf" in "$carpeta"/*) ;; *) echo "the PDF is not in the work folder: $pdf" >&2; exit 1 ;; esac
texto=$(pdftotext -layout "$pdf" -)
grep -qF 11111111H <<<"$texto" || { echo "the taxpayer's NIF is not in the PDF" >&2; exit 1; }
# The allegation does not fit on the form: an additional sheet follows it.
paginas=$(grep -c $'\f' <<<"$texto" || true)
[ "$paginas" -ge 2 ] || { echo "no additional sheet was printed" >&2; exit 1; }
