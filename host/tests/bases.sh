# Sourced by the host's tests: a fresh work folder in $carpeta, deleted on
# exit, holding the default databases built from the scripts folder $1.
carpeta=$(mktemp -d)
trap 'rm -rf "$carpeta"' EXIT
for base in aplicacion trabajo envios; do
  sqlite3 -bail "$carpeta/$base.mdb" < "$1/$base.sql" || exit 1
done

# Fails unless each argument stands as a whole line of the text in $salida.
esperar_lineas() {
  local linea
  for linea in "$@"; do
    if ! grep -qxF "$linea" <<<"$salida"; then
      echo "missing line: $linea" >&2
      exit 1
    fi
  done
}
