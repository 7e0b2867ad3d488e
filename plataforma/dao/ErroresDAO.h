#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include "plataforma/Exporta.h"

namespace PLATAFORMA_API plataforma {
namespace dao {

// The engine's error numbers. Every failure of the engine is raised as
// plataforma::ErrorVB with one of these numbers and a Spanish description
// (followed by SQLite's own message where SQLite reported the failure).
enum ErrorDAO : int32_t {
  daoErrReservado = 3000,       // SQLite failure without a closer number
  daoErrNoHayRegistro = 3021,   // move or read with no current record
  daoErrClaveDuplicada = 3022,  // primary key, unique or rowid constraint
  daoErrArchivoNoEncontrado = 3024,
  daoErrDiscoLleno = 3026,
  daoErrSoloLectura = 3027,
  daoErrPermisos = 3033,
  daoErrSinTransaccion = 3034,  // CommitTrans or Rollback without BeginTrans
  daoErrRecursos = 3035,
  daoErrDisco = 3043,             // input or output error
  daoErrRutaNoValida = 3044,      // not an absolute path
  daoErrArchivoEnUso = 3045,      // held exclusively, or busy beyond the wait
  daoErrNoEsBaseDatos = 3049,     // a file that is not a database at all
  daoErrNoSePuedeAbrir = 3051,    // no permission to open as asked
  daoErrPocosParametros = 3061,   // a statement's ? marks and its values differ in number
  daoErrEsSeleccion = 3065,       // Execute given a SELECT
  daoErrSintaxis = 3075,          // a malformed date literal
  daoErrCampoDesconocido = 3127,  // a copy between files to a table lacking a column
  daoErrSQLNoValida = 3129,       // blank statement, or SQLite's syntax errors
  daoErrTextoTrasFin = 3142,      // text after the end of the statement
  daoErrCampoPequeno = 3163,
  daoErrRegistroEliminado = 3167,  // never from SQLite; only through the fault seam
  daoErrRegistroRelacionado = 3201,
  daoErrBaseDatosExiste = 3204,
  daoErrTablaEnUso = 3211,         // the schema changed under a statement
  daoErrOperacionNoValida = 3219,  // backward move on a forward-only set, action
                                   // statement as a record set, ...
  daoErrNoAdmitida = 3251,
  daoErrElementoNoEncontrado = 3265,
  daoErrCampoNulo = 3314,
  daoErrReglaValidacion = 3317,
  daoErrDesbordamientoCampo = 3349,  // a number beyond the range of its column
  daoErrBaseDatosDanada = 3343,      // damaged file (SQLite's SQLITE_CORRUPT)
  daoErrObjetoNoValido = 3420,       // use of a closed object
  daoErrConversion = 3421,
  daoErrTiposCriterio = 3464,
  daoErrTablaBloqueada = 3008,  // a table held by this same connection
};

// Translates a SQLite result code (extended codes included) to the engine's
// error number. SQLITE_BUSY is "file in use" (3045) after the bounded wait,
// never a damaged file; SQLITE_CORRUPT is 3343; SQLITE_NOTADB is 3049.
int32_t NumeroErrorDeSQLite(int codigoSQLite);

// Returns the Spanish description of an engine number; `detalle` takes the
// place of "|" in the texts that name a file or an object.
std::string DescripcionErrorDAO(int32_t numero, std::string_view detalle = "");

}  // namespace dao
}  // namespace plataforma
