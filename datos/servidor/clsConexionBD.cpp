/*
 * Turns query objects and records into SQL, runs it through a wrapper around the DAO database, and
 * takes application locks through a separate locker. A statement starts as a template with marked
 * places, which are then filled with literals made by each item's storage type. Loads copy the
 * resulting rows into records; saves run the statements, inside a transaction where several must
 * stand together. Most members show a failure in a box and answer a default, so callers compare
 * the count of shown errors before and after a step to tell a failure from a statement that
 * touched no row.
 */
#include "datos/servidor/clsConexionBD.h"

#include <algorithm>

#include "base/FuncionesBasicas.h"
#include "datos/modelo/clsAccesoBD.h"
#include "datos/modelo/clsDefAccesoBD.h"
#include "datos/modelo/clsDefAccesoBDItem.h"
#include "datos/modelo/clsListaRegistros.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/modelo/clsTipoPrivado.h"
#include "datos/servidor/clsRegistroSet.h"
#include "datos/servidor/interno/CopiaDeFila.h"
#include "datos/servidor/interno/RellenoSQL.h"
#include "datos/servidor/interno/clsBaseDatos.h"
#include "datos/servidor/interno/clsBloqueadorBD.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Reloj.h"
#include "plataforma/dao/Database.h"
#include "plataforma/dao/ErroresDAO.h"
#include "plataforma/dao/Field.h"
#include "plataforma/dao/NombreSQL.h"
#include "plataforma/dao/Recordset.h"

namespace QZDatos {

using QZBase::FuncionesBasicas::booStrVacio;

namespace pf = plataforma;
using pf::Variant;

namespace {

// Prefixes of the places in a template: one for key values in the condition, one for the values
// written. SELECT and DELETE use only the first, INSERT only the second, and UPDATE both.
const char kMarcaClave[] = "~C^";
const char kMarcaValor[] = "~V^";
const char kOrigen[] = "[ConexionBD]";
const char kSinCondicion[] = "La sentencia no tiene condición WHERE.";

// The storage type decides how a value is written in SQL; for an amount, "12,5" becomes "12.5". An
// item without a type raises, so that no raw text gets into a statement.
std::string Literal(const clsDefAccesoBDItem& item, const std::string& valor) {
  if (!item.objTipo()) pf::Raise(pf::vbErrObjeto);
  return item.objTipo()->strXtoSQLValor(valor);
}

const clsDefAccesoBD& Definicion(const clsAccesoBD& q) {
  if (!q.objDefinicion()) pf::Raise(pf::vbErrObjeto);
  return *q.objDefinicion();
}

// The value that INSERT and UPDATE write for an item: its fixed value, else
// for an active key item its key value (the record's field when the key
// value is empty), else the record's field.
std::string ValorAGuardar(const clsAccesoBD& q, const clsRegistro& r,
                          const clsDefAccesoBDItem& item) {
  if (item.booTieneValorFijo()) return item.strValorFijo();
  const Variant nombre(item.strNombre());
  if (q.booItemEnClaveActiva(nombre)) {
    // With a key value of "A" and a record field of "B", "A" is written; the field only counts
    // when the key value is empty.
    return q.booItemClaveVacio(nombre) ? r.strXValor(nombre) : q.strXValorClave(nombre);
  }
  return r.strXValor(nombre);
}

// Fills the key places of the active key, from the key values or, when one
// is blank and a record is given, from the record; the walk ends after the
// last key item.
std::string RellenarClave(const clsAccesoBD& q, const clsRegistro* r,
                          const std::string& plantilla) {
  interno::RellenoSQL relleno(plantilla);
  for (const auto& item : Definicion(q)) {
    const Variant nombre(item->strNombre());
    if (q.booItemEnClaveActiva(nombre)) {
      std::string valor = q.strXValorClave(nombre);
      // Without a record a blank key value stays blank and is still turned into a literal, so its
      // place never remains unfilled.
      if (booStrVacio(valor) && r) valor = r->strXValor(nombre);
      relleno.Poner(kMarcaClave, item->strNombre(), Literal(*item, valor));
    }
    if (q.booUltimoItemClave(nombre)) break;
  }
  return relleno.Resultado();
}

// Both parts are needed: an active key of 0 means that none is chosen, and a chosen key may still
// give an empty condition. Updates and deletes depend on this check to avoid touching the whole
// table.
bool TieneCondicion(const clsAccesoBD& q) {
  return q.intClaveActiva() > 0 && !booStrVacio(q.strSQLPreWhere(kMarcaClave));
}

[[noreturn]] void RaiseSinCondicion() {
  pf::Raise(pf::vbErrLlamadaNoValida, kOrigen, kSinCondicion);
}

// True when the statement has a WHERE keyword, outside texts, bracketed
// names and comments as the engine reads them, followed by a condition.
bool TieneWhere(const std::string& sql) {
  // The position is the one just after the keyword: "DELETE FROM T WHERE" leaves nothing behind it
  // and answers false, while "DELETE FROM T WHERE A=1" leaves the condition and answers true.
  const size_t fin = pf::dao::FinPalabraClave(sql, "WHERE");
  return fin != std::string_view::npos && !booStrVacio(sql.substr(fin));
}

// Raises the failure of the wrapper's last transaction member.
[[noreturn]] void RaiseTransaccion(const interno::clsBaseDatos& base) {
  // The stored error is thrown again so that its own number and text reach the box; the general
  // one is used only when none was stored.
  if (base.errTransaccion()) throw *base.errTransaccion();
  pf::Raise(pf::vbErrLlamadaNoValida, kOrigen);
}

// The connection's transaction (a savepoint inside another one), rolled
// back when it ends without Confirmar. A begin or a commit that fails
// raises the engine's error, so that the save shows it.
class Transaccion {
 public:
  explicit Transaccion(interno::clsBaseDatos& base) : base_(base) {
    if (!base_.booBeginTrans()) RaiseTransaccion(base_);
    // Set only once the begin has succeeded. When the constructor throws, the destructor does not
    // run, so nothing is rolled back that was never begun.
    abierta_ = true;
  }
  ~Transaccion() {
    // This covers the early returns of the saves as well as errors: leaving the scope is enough to
    // undo the work.
    if (abierta_) base_.booRollBack();
  }
  Transaccion(const Transaccion&) = delete;
  Transaccion& operator=(const Transaccion&) = delete;
  // A commit that fails undoes the transaction itself.
  void Confirmar() {
    // Cleared before the commit, or the destructor would roll back a second time after a commit
    // that failed.
    abierta_ = false;
    if (!base_.booCommitTrans()) RaiseTransaccion(base_);
  }

 private:
  interno::clsBaseDatos& base_;
  bool abierta_ = false;
};

}  // namespace

clsConexionBD::clsConexionBD() = default;

// Defined in this file because deleting the wrapper held by the unique_ptr needs its complete
// type, which is included above.
clsConexionBD::~clsConexionBD() = default;

// Created at first use, so that members such as strRutaBackup also work before booAbrir.
interno::clsBaseDatos& clsConexionBD::objBaseDatos() {
  if (!objBaseDatos_) objBaseDatos_ = std::make_unique<interno::clsBaseDatos>();
  return *objBaseDatos_;
}

// Every box shown through here is counted, because the saves and booBloquear read the count to
// learn that a step failed.
void clsConexionBD::MostrarError(const std::string& p_strOperacion) const {
  plataforma::MostrarErrorEnCurso(kOrigen + p_strOperacion);
  ++lngErroresMostrados_;
}

int32_t clsConexionBD::lngErroresMostrados() const {
  // Adds the boxes shown by the wrapper to those shown here. Neither count is reset in this class,
  // so only the difference between two readings has a meaning.
  return lngErroresMostrados_ + (objBaseDatos_ ? objBaseDatos_->lngErroresMostrados() : 0);
}

void clsConexionBD::CerrarBloqueador() {
  if (!objBloqueador_) return;
  // The member is emptied first, so that the connection no longer holds this locker even if one of
  // the next calls fails. The locks are deleted before the locker is closed.
  auto bloqueador = std::move(objBloqueador_);
  bloqueador->intBorrarBloqueos("");
  bloqueador->Cerrar();
}

plataforma::Variant clsConexionBD::booAbrir() {
  // A connection opened again lets go of the locks and the user code of its
  // former opening first, so that none of them outlives it.
  CerrarBloqueador();
  booAbierta_ =
      objBaseDatos().booAbrirBD(strNombre_, strOrigenDatos_, booEnExclusivo_, booSoloLectura_,
                                strIDUsuario_, strPassWord_, strDAOSystemDB_, true);
  if (booAbierta_ && !booSoloLectura_) {
    auto bloqueador = std::make_shared<interno::clsBloqueadorBD>();
    // shared_from_this requires the connection to be owned by a shared_ptr. A connection opened
    // read-only never gets here: it has no locker, so booBloquear answers false and the unlocking
    // members answer 0.
    bloqueador->objBD(shared_from_this());
    bloqueador->strPath(strPathDeTrabajo_);
    bloqueador->strPrefijo(strNombre_);
    bloqueador->Abrir();
    // Stored only after Abrir has returned, so that a locker that failed to open is not kept.
    objBloqueador_ = bloqueador;
    bloqueador->intBorrarBloqueos("");
  }
  if (booAbierta_ && !booStrVacio(strLogSQLFile_)) objBaseDatos().strLogSQLFile(strLogSQLFile_);
  return Variant(booAbierta_);
}

bool clsConexionBD::booCerrar() {
  return plataforma::Atrapar("clsConexionBD", "booCerrar", false, [&] {
    // The locker works through this connection, so its locks have to go while the database is
    // still open.
    CerrarBloqueador();
    // An Empty answer from the wrapper means that it did not close; the connection counts as
    // closed from here on either way.
    const bool cerrada = !objBaseDatos().booCerrarBD().IsEmpty();
    booAbierta_ = false;
    return cerrada;
  });
}

bool clsConexionBD::booBloquear(const std::string& p_strEntidad, const std::string& p_strClave,
                                const std::string& p_strProceso, int16_t p_intTimeOutSeconds) {
  if (!objBloqueador_) return false;
  if (booStrVacio(p_strEntidad) || booStrVacio(p_strClave)) return false;
  // Without a user code no attempt can take a lock: none is waited for.
  if (!objBloqueador_->booConCodigo()) return false;
  // One try at once and one more per second of waiting: a timeout of 3 gives 4 tries with 3
  // pauses, and 0 or less gives a single try.
  const int32_t intentos = p_intTimeOutSeconds <= 0 ? 1 : p_intTimeOutSeconds + 1;
  for (int32_t intento = 1;; ++intento) {
    // Read again before each try, so that only a box shown by this try ends the wait.
    const int32_t mostrados = lngErroresMostrados();
    if (objBloqueador_->booAbrirBloqueo(p_strEntidad, p_strClave, p_strProceso)) return true;
    // A failure that the attempt has shown would come back at every try:
    // it is shown once, and the lock is not waited for.
    if (intento >= intentos || !objBloqueador_ || lngErroresMostrados() != mostrados) return false;
    // The calling thread is held during the pause.
    pf::Sleep(1000);
  }
}

int16_t clsConexionBD::intDesBloquear(const std::string& p_strEntidad,
                                      const std::string& p_strClave) {
  if (!objBloqueador_ || booStrVacio(p_strEntidad) || booStrVacio(p_strClave)) return 0;
  return objBloqueador_->intCerrarBloqueo(p_strEntidad, p_strClave);
}

int16_t clsConexionBD::intDesBloquearProceso(const std::string& p_strProceso) {
  if (!objBloqueador_ || booStrVacio(p_strProceso)) return 0;
  return objBloqueador_->intCerrarBloqueosProceso(p_strProceso);
}

std::string clsConexionBD::strUsuarioBloqueo() const {
  if (!objBloqueador_) return "";
  const Variant codigo = objBloqueador_->strCodigo();
  // The code may be something other than text while no user code is held; that answers as blank.
  return codigo.EsTexto() ? codigo.Texto() : "";
}

std::string clsConexionBD::strBloqueoCodigoError() const {
  return objBloqueador_ ? objBloqueador_->strError() : "";
}

// The result can be null when the statement fails, so callers check it before reading.
std::shared_ptr<pf::dao::Recordset> clsConexionBD::rstSQLRecordSet(const std::string& p_strSQL,
                                                                   bdRstTipoLectura p_Tipo) {
  return objBaseDatos().rcsSQLCrearVista(p_strSQL, p_Tipo);
}

// A failure answers 0, the same as a statement that changed no row. Callers that must tell them
// apart compare lngErroresMostrados before and after.
int16_t clsConexionBD::intSQLEjecutar(const std::string& p_strSQL) {
  return plataforma::Atrapar("clsConexionBD", "intSQLEjecutar", int16_t{0},
                             [&] { return objBaseDatos().intSQLExecute(p_strSQL); });
}

std::shared_ptr<clsRegistroSet> clsConexionBD::objCrearRegistroSet(
    const std::shared_ptr<clsRegistro>& p_objRegistro,
    const std::shared_ptr<clsAccesoBD>& p_objAccesoBD,
    const std::shared_ptr<clsAccesoBD>& p_objAccesoWhere, bdRstTipoLectura p_Tipo) {
  auto cursor = std::make_shared<clsRegistroSet>();
  cursor->objConexionBD(shared_from_this());
  if (p_objAccesoWhere) {
    if (!p_objAccesoBD) pf::Raise(pf::vbErrObjeto);
    // The statement is built here only when a second query supplies the condition. In the other
    // branch the cursor gets no prepared statement and always reads forward only, whatever kind
    // was asked for.
    cursor->AbrirCursor(p_objRegistro, p_objAccesoBD,
                        strSQLSelectExt(*p_objAccesoBD, *p_objAccesoWhere), p_Tipo);
  } else {
    cursor->AbrirCursor(p_objRegistro, p_objAccesoBD, "", bdRstUniDireccional);
  }
  return cursor;
}

std::shared_ptr<pf::Collection> clsConexionBD::colSQLCrearVista(const std::string& p_strSQL) {
  auto vista = rstSQLRecordSet(p_strSQL, bdRstUniDireccional);
  if (!vista) pf::Raise(pf::vbErrObjeto);
  auto filas = std::make_shared<pf::Collection>();
  const int32_t columnas = vista->FieldsCount();
  for (; !vista->Eof(); vista->MoveNext()) {
    // Each row becomes a collection with the column names as keys, the same shape that the type
    // catalogue loads.
    auto fila = std::make_shared<pf::Collection>();
    for (int32_t c = 0; c < columnas; ++c) {
      const auto& campo = vista->Fields(c);
      fila->Add(campo->Value(), Variant(campo->Name()));
    }
    filas->Add(Variant(fila));
  }
  vista->Close();
  return filas;
}

// These three answer false on failure instead of raising; the saves use Transaccion, which turns
// that answer into an error.
bool clsConexionBD::booBeginTrans() { return objBaseDatos().booBeginTrans(); }
bool clsConexionBD::booCommitTrans() { return objBaseDatos().booCommitTrans(); }
bool clsConexionBD::booRollBack() { return objBaseDatos().booRollBack(); }

// A file that another instance is writing is waited for again, as the
// statements do (clsBaseDatos).
bool clsConexionBD::booReservarEscritura() {
  constexpr int kIntentos = 6;
  for (int intento = 1; intento <= kIntentos; ++intento) {
    // Cleared for each try, so that an earlier busy file cannot cause a retry after a different
    // error.
    bool ocupada = false;
    const bool reservada = plataforma::Atrapar(
        "clsConexionBD", "booReservarEscritura", false,
        [&] {
          const auto& base = objBaseDatos().objDatabase();
          if (!base) return false;
          base->ReservarEscritura();
          return true;
        },
        [&] { ocupada = pf::ErrorEnCurso().Number() == pf::dao::daoErrArchivoEnUso; });
    // Only a busy file leads to another try, six in all. Any other error, or a database that is
    // not open, ends the loop at the first one.
    if (reservada || !ocupada) return reservada;
  }
  return false;
}

bool clsConexionBD::booVaciarTablas() { return objBaseDatos().booVaciarTablasBD(); }

bool clsConexionBD::booConvertirBD(const std::string& p_strBDMaestra) {
  if (booStrVacio(strOrigenDatos_)) return false;
  return plataforma::Atrapar("clsConexionBD", "booConvertirBD", false, [&] {
    // The rebuild works on the file by its path, so the connection lets go of it first. It is not
    // opened again here: the caller has to call booAbrir.
    if (booAbierta_) booCerrar();
    return objBaseDatos().booReconstruirBD(strOrigenDatos_, p_strBDMaestra);
  });
}

bool clsConexionBD::booCompactarRepararBaseDatos(const std::string& p_strBDMaestra) {
  if (booStrVacio(strOrigenDatos_)) return false;
  return plataforma::Atrapar("clsConexionBD", "booCompactarRepararBaseDatos", false, [&] {
    if (booAbierta_) booCerrar();
    // The wrapper answers Empty when it fails, which becomes false here. As in booConvertirBD, the
    // connection stays closed afterwards.
    return !objBaseDatos().booCompactarRepararBD(strOrigenDatos_, p_strBDMaestra).IsEmpty();
  });
}

void clsConexionBD::strRutaBackup(const std::string& valor) { objBaseDatos().strRutaBackup(valor); }

std::string clsConexionBD::strSQLSelect(const clsAccesoBD& p_objAccesoBD,
                                        const clsRegistro* p_objRegistro,
                                        const std::string& p_strPlantilla) {
  return plataforma::Atrapar(
      "clsConexionBD", "strSQLSelect", std::string(),
      [&]() -> std::string {
        const std::string plantilla = booStrVacio(p_strPlantilla)
                                          ? p_objAccesoBD.strSQLPreSelect(kMarcaClave, true)
                                          : p_strPlantilla;
        // Without an active key there are no key places to fill, so the template already is the
        // statement.
        if (p_objAccesoBD.intClaveActiva() <= 0) return plantilla;
        return RellenarClave(p_objAccesoBD, p_objRegistro, plantilla);
      },
      [&] { MostrarError("strSQLSelect"); });
}

std::string clsConexionBD::strSQLDelete(const std::shared_ptr<clsAccesoBD>& p_objAccesoBD,
                                        const std::string& p_strSQLPreDelete) {
  return plataforma::Atrapar(
      "clsConexionBD", "strSQLDelete", std::string(),
      [&]() -> std::string {
        if (!p_objAccesoBD) pf::Raise(pf::vbErrObjeto);
        const clsAccesoBD& q = *p_objAccesoBD;
        const std::string plantilla =
            booStrVacio(p_strSQLPreDelete) ? q.strSQLPreDelete(kMarcaClave) : p_strSQLPreDelete;
        // A DELETE without a condition would empty the table: none is handed
        // out, also from a caller's template that has lost its WHERE.
        if (!TieneCondicion(q)) return "";
        if (!TieneWhere(plantilla)) RaiseSinCondicion();
        // No record is passed, so blank key values are not completed from one, unlike in a SELECT
        // for a record.
        return RellenarClave(q, nullptr, plantilla);
      },
      [&] { MostrarError("strSQLDelete"); });
}

std::string clsConexionBD::strSQLInsert(const clsAccesoBD& p_objAccesoBD,
                                        const clsRegistro& p_objRegistro,
                                        const std::string& p_strPlantilla) {
  return plataforma::Atrapar(
      "clsConexionBD", "strSQLInsert", std::string(),
      [&] {
        interno::RellenoSQL relleno(booStrVacio(p_strPlantilla)
                                        ? p_objAccesoBD.strSQLPreInsert(kMarcaValor)
                                        : p_strPlantilla);
        // Every item of the definition is offered to the template, key items included, since a new
        // row needs its key columns too.
        for (const auto& item : Definicion(p_objAccesoBD)) {
          relleno.Poner(kMarcaValor, item->strNombre(),
                        Literal(*item, ValorAGuardar(p_objAccesoBD, p_objRegistro, *item)));
        }
        return relleno.Resultado();
      },
      [&] { MostrarError("strSQLInsert"); });
}

std::string clsConexionBD::strSQLUpdate(const clsAccesoBD& p_objAccesoBD,
                                        const clsRegistro& p_objRegistro,
                                        const std::string& p_strPlantilla) {
  return plataforma::Atrapar(
      "clsConexionBD", "strSQLUpdate", std::string(),
      [&] {
        interno::RellenoSQL relleno(booStrVacio(p_strPlantilla)
                                        ? p_objAccesoBD.strSQLPreUpdate(kMarcaValor, kMarcaClave)
                                        : p_strPlantilla);
        for (const auto& item : Definicion(p_objAccesoBD)) {
          // An item of the active key goes to the condition and any other to the assignments. With
          // NIF as the key and NOMBRE outside it, NIF fills a key place and NOMBRE a value place.
          const bool enClave = p_objAccesoBD.booItemEnClaveActiva(Variant(item->strNombre()));
          relleno.Poner(enClave ? kMarcaClave : kMarcaValor, item->strNombre(),
                        Literal(*item, ValorAGuardar(p_objAccesoBD, p_objRegistro, *item)));
        }
        return relleno.Resultado();
      },
      [&] { MostrarError("strSQLUpdate"); });
}

std::string clsConexionBD::strSQLSelectExt(clsAccesoBD& p_objAccesoBD,
                                           const clsAccesoBD& p_objAccesoWhere) {
  return plataforma::Atrapar(
      "clsConexionBD", "strSQLSelectExt", std::string(),
      [&] {
        // This changes the caller's query, which is why it is not const: its active key stays at 0
        // after the call. Its own condition is thereby left out in favour of the second query's.
        p_objAccesoBD.intClaveActiva(0);
        const std::string plantilla = p_objAccesoBD.strSQLPreSelect(kMarcaClave, false) +
                                      p_objAccesoWhere.strSQLPreWhere(kMarcaClave) +
                                      p_objAccesoBD.strSQLOrderBy();
        // The places came from the second query's condition, so that query must also supply the
        // key values; columns and order belong to the first.
        return strSQLSelect(p_objAccesoWhere, nullptr, plantilla);
      },
      [&] { MostrarError("strSQLSelectExt"); });
}

// Makes a copier for a single row. intLoadListaRegistros does not go through here, since it makes
// one copier and uses it for all its rows.
void clsConexionBD::LLenarRegistro(clsRegistro& p_objRegistro, const clsAccesoBD& p_objAccesoBD,
                                   const pf::dao::Recordset& p_rcsRecordSet) {
  plataforma::Ejecutar(
      "clsConexionBD", "LLenarRegistro",
      [&] {
        interno::CopiaDeFila(p_objRegistro.objDefinicion().get(), p_objAccesoBD, p_rcsRecordSet)
            .Copiar(p_objRegistro);
      },
      [&] { MostrarError("LLenarRegistro"); });
}

int16_t clsConexionBD::intLoadRegistro(const std::shared_ptr<clsRegistro>& p_objRegistro,
                                       const std::shared_ptr<clsAccesoBD>& p_objAccesoBD) {
  return plataforma::Atrapar(
      "clsConexionBD", "intLoadRegistro", int16_t{0},
      [&]() -> int16_t {
        if (!p_objRegistro || !p_objAccesoBD) pf::Raise(pf::vbErrObjeto);
        const std::string sql = strSQLSelect(*p_objAccesoBD, p_objRegistro.get(), "");
        auto filas = rstSQLRecordSet(sql, bdRstUniDireccional);
        if (!filas || filas->Eof()) return 0;
        // The record is cleared only now for two reasons: its fields may have completed the key in
        // the SELECT above, and a load that finds no row must leave it as it was.
        p_objRegistro->Clear();
        LLenarRegistro(*p_objRegistro, *p_objAccesoBD, *filas);
        filas->Close();
        return 1;
      },
      [&] { MostrarError("intLoadRegistro"); });
}

int16_t clsConexionBD::intLoadListaRegistros(const std::shared_ptr<clsListaRegistros>& p_objLista,
                                             const std::shared_ptr<clsAccesoBD>& p_objAccesoBD,
                                             const std::shared_ptr<clsAccesoBD>& p_objAccesoWhere) {
  // There is no trap around this load, so errors such as this one reach the caller, unlike in
  // intLoadRegistro.
  if (!p_objLista || !p_objAccesoBD) pf::Raise(pf::vbErrObjeto);
  // The old rows go before the query runs, so a failed query leaves an empty list.
  p_objLista->Clear();
  const std::string sql = p_objAccesoWhere ? strSQLSelectExt(*p_objAccesoBD, *p_objAccesoWhere)
                                           : strSQLSelect(*p_objAccesoBD, nullptr, "");
  auto filas = rstSQLRecordSet(sql, bdRstUniDireccional);
  if (!filas) return 0;
  const interno::CopiaDeFila copia(p_objLista->objDefinicion().get(), *p_objAccesoBD, *filas);
  // Only the space is taken from the record count, capped at 32767; the loop counts the rows
  // itself.
  p_objLista->Reservar(std::min<int32_t>(filas->RecordCount(), INT16_MAX));
  int16_t cuenta = 0;
  for (; !filas->Eof(); filas->MoveNext()) {
    // The count is 16-bit: the row after the 32767th is an overflow.
    if (cuenta == INT16_MAX) pf::Raise(pf::vbErrDesbordamiento);
    // The record is added first and filled in place, so the list already owns it while its values
    // are moved in.
    clsRegistro& registro = p_objLista->AnadirRegistro();
    plataforma::Ejecutar(
        "clsConexionBD", "LLenarRegistro", [&] { copia.Trasladar(registro); },
        [&] { MostrarError("LLenarRegistro"); });
    ++cuenta;
  }
  filas->Close();
  return cuenta;
}

// One record's statements in the given mode, with prepared templates (blank
// ones are built from the query object). True when the record was written.
bool clsConexionBD::booGuardar(const clsAccesoBD& p_objAccesoBD, const clsRegistro& p_objRegistro,
                               accbdModoSave p_Modo, const std::string& p_strInsert,
                               const std::string& p_strUpdate) {
  switch (p_Modo) {
    case accbdUpdate:
      // Checked before the statement is built: an UPDATE without a condition would write this
      // record over every row.
      if (!TieneCondicion(p_objAccesoBD)) RaiseSinCondicion();
      // An UPDATE that matches no row counts as not saved.
      return intSQLEjecutar(strSQLUpdate(p_objAccesoBD, p_objRegistro, p_strUpdate)) > 0;
    case accbdInsertSinoUpdate: {
      // A key that exists already makes the INSERT a skipped duplicate (no
      // row, no box), and the UPDATE follows. An INSERT that failed
      // otherwise has shown its box, and the save fails there: an UPDATE
      // that got through afterwards would make a failed save look done.
      const int32_t mostrados = lngErroresMostrados();
      if (intSQLEjecutar(strSQLInsert(p_objAccesoBD, p_objRegistro, p_strInsert)) > 0) return true;
      if (lngErroresMostrados() != mostrados) return false;
      if (!TieneCondicion(p_objAccesoBD)) RaiseSinCondicion();
      return intSQLEjecutar(strSQLUpdate(p_objAccesoBD, p_objRegistro, p_strUpdate)) > 0;
    }
    case accbdInsert:
    // In this mode the caller has already run the DELETE, so only the INSERT is left.
    case accbdDeleteInsert:
      return intSQLEjecutar(strSQLInsert(p_objAccesoBD, p_objRegistro, p_strInsert)) > 0;
    default:
      return true;
  }
}

int16_t clsConexionBD::intSaveRegistro(const std::shared_ptr<clsRegistro>& p_objRegistro,
                                       const std::shared_ptr<clsAccesoBD>& p_objAccesoBD,
                                       accbdModoSave p_Modo) {
  return plataforma::Atrapar(
      "clsConexionBD", "intSaveRegistro", int16_t{0},
      [&]() -> int16_t {
        if (!p_objRegistro || !p_objAccesoBD) pf::Raise(pf::vbErrObjeto);
        // The other modes do without a transaction here: at most one of their statements writes
        // the record.
        if (p_Modo != accbdDeleteInsert)
          return booGuardar(*p_objAccesoBD, *p_objRegistro, p_Modo, "", "") ? 1 : 0;
        // Delete and insert stand or fall together: a failed insert leaves the
        // old row in place.
        const std::string borrado = strSQLDelete(p_objAccesoBD);
        if (booStrVacio(borrado)) RaiseSinCondicion();
        // Opened only after the DELETE has been accepted, so a refusal leaves no transaction
        // behind. Each return before Confirmar rolls back.
        Transaccion transaccion(objBaseDatos());
        const int32_t mostrados = lngErroresMostrados();
        // The number of deleted rows does not matter, since a new record has none to replace; a
        // failure is noticed by the error count.
        intSQLEjecutar(borrado);
        if (lngErroresMostrados() != mostrados) return 0;
        if (!booGuardar(*p_objAccesoBD, *p_objRegistro, p_Modo, "", "")) return 0;
        transaccion.Confirmar();
        return 1;
      },
      [&] { MostrarError("intSaveRegistro"); });
}

int16_t clsConexionBD::intSaveListaRegistros(const std::shared_ptr<clsListaRegistros>& p_objLista,
                                             const std::shared_ptr<clsAccesoBD>& p_objAccesoBD,
                                             accbdModoSave p_Modo) {
  return plataforma::Atrapar(
      "clsConexionBD", "intSaveListaRegistros", int16_t{0},
      [&]() -> int16_t {
        if (!p_objLista || !p_objAccesoBD) pf::Raise(pf::vbErrObjeto);
        const clsAccesoBD& q = *p_objAccesoBD;
        // The whole list shares one transaction, so the first record that fails undoes those
        // written before it.
        Transaccion transaccion(objBaseDatos());
        if (p_Modo == accbdDeleteInsert) {
          // The DELETE runs once, before any record is written: a list of three gives one DELETE
          // and three INSERTs. Inside the loop it would remove the records just inserted under the
          // same condition.
          const std::string borrado = strSQLDelete(p_objAccesoBD);
          if (booStrVacio(borrado)) RaiseSinCondicion();
          const int32_t mostrados = lngErroresMostrados();
          intSQLEjecutar(borrado);
          if (lngErroresMostrados() != mostrados) return 0;
        }
        // The templates are the same for all records, so they are built once here and only filled
        // in the loop.
        std::string insercion, actualizacion;
        if (p_Modo == accbdInsert || p_Modo == accbdInsertSinoUpdate || p_Modo == accbdDeleteInsert)
          insercion = q.strSQLPreInsert(kMarcaValor);
        if (p_Modo == accbdUpdate || p_Modo == accbdInsertSinoUpdate)
          actualizacion = q.strSQLPreUpdate(kMarcaValor, kMarcaClave);
        for (const auto& registro : *p_objLista) {
          if (!booGuardar(q, *registro, p_Modo, insercion, actualizacion)) return 0;
        }
        // An empty list gets here too: in delete and insert mode its DELETE is committed and the
        // answer is 0, the same as for a failure.
        transaccion.Confirmar();
        // The count is 16-bit: a longer list is written but answers 0.
        return p_objLista->intCount() > INT16_MAX ? 0
                                                  : static_cast<int16_t>(p_objLista->intCount());
      },
      [&] { MostrarError("intSaveListaRegistros"); });
}

plataforma::Variant clsConexionBD::intDeleteRegistros(
    const std::shared_ptr<clsAccesoBD>& p_objAccesoBD) {
  // Kept outside the trap because the raise below makes Atrapar answer its Empty default; the flag
  // then turns that into a numeric 0, meaning that no row was deleted.
  bool sinCondicion = false;
  const Variant borrados = plataforma::Atrapar(
      "clsConexionBD", "intDeleteRegistros", Variant(),
      [&] {
        const std::string borrado = strSQLDelete(p_objAccesoBD);
        if (!booStrVacio(borrado)) return Variant(intSQLEjecutar(borrado));
        // Without a condition nothing is run: the box says why, no row goes.
        sinCondicion = true;
        RaiseSinCondicion();
      },
      [&] { MostrarError("intDeleteRegistros"); });
  return sinCondicion ? Variant(static_cast<int16_t>(0)) : borrados;
}

}  // namespace QZDatos
