/*
 * Turns SQLite result codes into the engine's error numbers, and those numbers into Spanish
 * messages. A SQLite failure passes first through NumeroErrorDeSQLite, which chooses the number,
 * and that number can then go to DescripcionErrorDAO, which takes a template from TextoError and
 * fills in the file or object name. The two steps are independent, so numbers that no SQLite code
 * maps to, such as 3021, get their text in the same way. No state is kept between calls.
 */
#include "plataforma/dao/ErroresDAO.h"

#include <sqlite3.h>

namespace plataforma::dao {

// Looks the code up twice: first whole, for the constraint kinds that have a number of their own,
// then by its low byte alone. SQLITE_CONSTRAINT_UNIQUE (2067) is found in the first pass and gives
// 3022, while SQLITE_CONSTRAINT_CHECK (275) falls through, is masked to 19 and gives 3317.
int32_t NumeroErrorDeSQLite(int codigoSQLite) {
  // This pass must come before the masking: the low byte of all these codes is 19, so afterwards a
  // duplicate key, a null and a missing related row would all be 3317. It also needs the extended
  // code from the caller, since a plain SQLITE_CONSTRAINT carries no detail and ends as 3317.
  switch (codigoSQLite) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_ROWID:
      return daoErrClaveDuplicada;
    case SQLITE_CONSTRAINT_NOTNULL:
      return daoErrCampoNulo;
    case SQLITE_CONSTRAINT_FOREIGNKEY:
      return daoErrRegistroRelacionado;
    default:
      break;
  }
  // SQLite keeps the primary code in the low byte of an extended one, so one case covers a whole
  // family: SQLITE_IOERR_READ is 266, and 266 & 0xff is 10, SQLITE_IOERR.
  switch (codigoSQLite & 0xff) {
    case SQLITE_CONSTRAINT:
      return daoErrReglaValidacion;
    case SQLITE_CORRUPT:
      return daoErrBaseDatosDanada;
    case SQLITE_NOTADB:
      return daoErrNoEsBaseDatos;
    case SQLITE_BUSY:
    case SQLITE_PROTOCOL:
      return daoErrArchivoEnUso;
    // Kept apart from SQLITE_BUSY because the conflict lies within the connection itself, where
    // waiting for another holder of the file would not help.
    case SQLITE_LOCKED:
      return daoErrTablaBloqueada;
    case SQLITE_READONLY:
      return daoErrSoloLectura;
    case SQLITE_CANTOPEN:
      return daoErrNoSePuedeAbrir;
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return daoErrPermisos;
    case SQLITE_FULL:
      return daoErrDiscoLleno;
    case SQLITE_IOERR:
    case SQLITE_NOLFS:
      return daoErrDisco;
    case SQLITE_NOMEM:
      return daoErrRecursos;
    case SQLITE_ERROR:
      return daoErrSQLNoValida;
    case SQLITE_MISMATCH:
      return daoErrTiposCriterio;
    case SQLITE_TOOBIG:
      return daoErrCampoPequeno;
    case SQLITE_RANGE:
      return daoErrConversion;
    case SQLITE_SCHEMA:
      return daoErrTablaEnUso;
    // Success is not told apart here: SQLITE_OK would also come out as 3000, so the function is
    // meant to be called only with the code of a failure.
    default:
      return daoErrReservado;
  }
}

namespace {

// Gives the template for a number, or null when it has none; among the ErrorDAO values only
// daoErrReservado is without one. The pointers are to string literals, so they stay valid for the
// whole run. A template holds at most one "|", because the caller replaces just the first.
const char* TextoError(int32_t numero) {
  switch (numero) {
    case daoErrTablaBloqueada:
      return "Una tabla de '|' ya está en uso por esta misma conexión.";
    case daoErrNoHayRegistro:
      return "No hay ningún registro activo.";
    case daoErrClaveDuplicada:
      return "Los cambios solicitados en la tabla no se realizaron correctamente porque "
             "crearían valores duplicados en el índice, la clave principal o la relación.";
    case daoErrArchivoNoEncontrado:
      return "No se encuentra el archivo '|'.";
    case daoErrDiscoLleno:
      return "No hay espacio suficiente en el disco.";
    case daoErrSoloLectura:
      return "No se puede actualizar. La base de datos o el objeto es de sólo lectura.";
    case daoErrPermisos:
      return "No tiene los permisos necesarios para usar el objeto '|'.";
    case daoErrSinTransaccion:
      return "Ha intentado confirmar o deshacer una transacción sin haberla iniciado.";
    case daoErrRecursos:
      return "Se han agotado los recursos del sistema.";
    case daoErrDisco:
      return "Error de disco o de red.";
    case daoErrRutaNoValida:
      return "'|' no es una ruta válida.";
    case daoErrArchivoEnUso:
      return "No se puede usar '|'; el archivo ya está en uso.";
    case daoErrNoEsBaseDatos:
      return "No se puede abrir '|': el archivo no es una base de datos.";
    case daoErrNoSePuedeAbrir:
      return "El motor de base de datos no puede abrir el archivo '|'. Necesita permiso "
             "para abrirlo de este modo.";
    case daoErrPocosParametros:
      return "Pocos parámetros.";
    case daoErrEsSeleccion:
      return "No se puede ejecutar una consulta de selección.";
    case daoErrSintaxis:
      return "Error de sintaxis en la expresión de consulta '|'.";
    case daoErrCampoDesconocido:
      return "La instrucción INSERT INTO contiene el siguiente nombre de campo desconocido: '|'.";
    case daoErrSQLNoValida:
      return "Instrucción SQL no válida; se esperaba 'DELETE', 'INSERT', 'PROCEDURE', "
             "'SELECT' o 'UPDATE'.";
    case daoErrTextoTrasFin:
      return "Se encontraron caracteres después del final de la instrucción SQL.";
    case daoErrCampoPequeno:
      return "El campo es demasiado pequeño para aceptar la cantidad de datos que "
             "intentó agregar.";
    case daoErrRegistroEliminado:
      return "El registro se ha eliminado.";
    case daoErrRegistroRelacionado:
      return "No se puede agregar o cambiar el registro porque se necesita un registro "
             "relacionado.";
    case daoErrBaseDatosExiste:
      return "La base de datos '|' ya existe.";
    case daoErrTablaEnUso:
      return "El motor de base de datos no pudo bloquear la tabla porque ya está en uso.";
    case daoErrOperacionNoValida:
      return "Operación no válida.";
    case daoErrNoAdmitida:
      return "Operación no admitida para este tipo de objeto.";
    case daoErrElementoNoEncontrado:
      return "Elemento no encontrado en esta colección.";
    case daoErrCampoNulo:
      return "El campo no puede contener un valor nulo.";
    case daoErrReglaValidacion:
      return "Una regla de validación impide el cambio.";
    case daoErrDesbordamientoCampo:
      return "Desbordamiento del campo numérico.";
    case daoErrBaseDatosDanada:
      return "No se reconoce el formato de la base de datos '|': el archivo está dañado.";
    case daoErrObjetoNoValido:
      return "El objeto no es válido o ya no está establecido.";
    case daoErrConversion:
      return "Error de conversión de tipo de datos.";
    case daoErrTiposCriterio:
      return "No coinciden los tipos de datos en la expresión de criterios.";
    default:
      return nullptr;
  }
}

}  // namespace

std::string DescripcionErrorDAO(int32_t numero, std::string_view detalle) {
  // The null test has to come before the std::string is built, since constructing one from a null
  // pointer is undefined.
  const char* texto = TextoError(numero);
  if (texto == nullptr) {
    return "Error reservado (" + std::to_string(numero) + "); no hay mensaje para este error.";
  }
  std::string resultado(texto);
  // For 3024 with the detail "datos.mdb" the result is "No se encuentra el archivo 'datos.mdb'." A
  // template without the mark ignores the detail, and an empty detail leaves the quotes with
  // nothing between them. A "|" inside the detail itself is kept, as the search is not repeated.
  if (auto p = resultado.find('|'); p != std::string::npos) {
    resultado.replace(p, 1, detalle);
  }
  return resultado;
}

}  // namespace plataforma::dao
