#!/usr/bin/env bash
# The example host on an application database without message texts: its
# message step fails, so it must end with a failure and never say "Terminado.".
set -uo pipefail
host=$1
source "$(dirname "$0")/bases.sh" "$2"
sqlite3 -bail "$carpeta/aplicacion.mdb" "DELETE FROM Mensajes;" || exit 1
salida=$("$host" "$carpeta" 2>"$carpeta/errores")
estado=$?
printf '%s\n' "$salida"
cat "$carpeta/errores"
if [ "$estado" -eq 0 ]; then
  echo "the host ended with status 0" >&2
  exit 1
fi
if grep -q -e '^Terminado\.$' -e '^Mensaje ' <<<"$salida"; then
  echo "the host reported messages or success it did not have" >&2
  exit 1
fi
grep -qxF "qzhost: no se ha podido leer el mensaje 0GENERAL/00020 en CAS" "$carpeta/errores"
