/*
 * Holds one open database and runs statements on it, given as plain SQL text or as a clsSentencia
 * with its values. Opening, querying and executing trap their failures: they answer false and
 * leave number and description in the last-error fields, which the next success clears. Calls made
 * with no database open raise instead, because BaseDatos is reached outside the trap.
 */
#include "tramites/marco/clsConexion.h"

#include <vector>

#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/dao/DBEngine.h"
#include "plataforma/dao/Database.h"
#include "plataforma/dao/Workspace.h"
#include "tramites/marco/clsSentencia.h"

namespace QZTramites {

namespace {

constexpr const char* kOrigen = "clsConexion";

struct Sentencia {
  std::string sql;
  std::vector<plataforma::Variant> valores;
};

// A text is a statement without values; anything else must be a clsSentencia.
Sentencia LeerSentencia(const plataforma::Variant& v) {
  if (v.EsTexto()) return {v.Texto(), {}};
  auto s = v.IsObject() ? std::dynamic_pointer_cast<clsSentencia>(v.Object()) : nullptr;
  if (!s) plataforma::Raise(plataforma::vbErrTipos, kOrigen);
  return {s->strSQL(), s->colValores()};
}

// Null becomes an empty text, so readers of the rows do not meet Null.
plataforma::Variant ValorDeColumna(const plataforma::Variant& v) {
  return v.IsNull() ? plataforma::Variant(std::string()) : v;
}

}  // namespace

clsConexion::~clsConexion() {
  // An exception leaving a destructor would end the program, so a failed close is ignored.
  plataforma::Ignorar([&] {
    if (db_) db_->Close();
  });
}

bool clsConexion::booAbrirBaseDatos(const std::string& p_strRuta, int32_t, int32_t) {
  return plataforma::Atrapar(
      kOrigen, "booAbrirBaseDatos", false,
      [&] {
        if (db_) db_->Close();
        // Dropped before the new open, so if that fails BaseDatos raises rather than handing out
        // the closed database.
        db_.reset();
        db_ = plataforma::dao::DBEngine::Instancia()->Workspaces(0)->OpenDatabase(p_strRuta);
        AnotarExito();
        return true;
      },
      [&] { AnotarFallo(); });
}

plataforma::dao::Database& clsConexion::BaseDatos() const {
  if (!db_) plataforma::Raise(plataforma::vbErrObjeto, kOrigen);
  return *db_;
}

bool clsConexion::booConsultar(const plataforma::Variant& p_varSentencia,
                               plataforma::Collection& p_colFilas, int16_t) {
  plataforma::dao::Database& db = BaseDatos();
  return plataforma::Atrapar(
      kOrigen, "booConsultar", false,
      [&] {
        Sentencia s = LeerSentencia(p_varSentencia);
        auto rs = db.OpenRecordset(s.sql, s.valores);
        for (; !rs->Eof(); rs->MoveNext()) {
          auto fila = std::make_shared<plataforma::Collection>();
          for (int32_t c = 0; c < rs->FieldsCount(); ++c)
            fila->Add(ValorDeColumna(rs->Fields(c)->Value()));
          // Rows are added to what the collection already holds, and those read before a failure
          // stay in it; the caller has to look at the answer before using them.
          p_colFilas.Add(plataforma::Variant(fila));
        }
        rs->Close();
        AnotarExito();
        return true;
      },
      [&] { AnotarFallo(); });
}

bool clsConexion::booEjecutar(const plataforma::Variant& p_varSentencia, bool, int16_t) {
  plataforma::dao::Database& db = BaseDatos();
  lngRegistrosAfectados_ = 0;
  return plataforma::Atrapar(
      kOrigen, "booEjecutar", false,
      [&] {
        Sentencia s = LeerSentencia(p_varSentencia);
        db.Execute(s.sql, s.valores);
        AnotarExito();
        // Read right after Execute, while the count still belongs to this statement.
        lngRegistrosAfectados_ = db.RecordsAffected();
        return true;
      },
      [&] {
        // A refused statement (a duplicate key among them) wrote nothing.
        AnotarFallo();
        lngRegistrosAfectados_ = 0;
      });
}

void clsConexion::IniciarTransaccion() {
  // Called just for its check: without an open database it raises before a transaction begins.
  BaseDatos();
  // Workspace 0 is also where booAbrirBaseDatos opens the database, so the transaction covers its
  // statements. Failures here and in the two methods below go to the caller and are not noted as
  // the last error.
  plataforma::dao::DBEngine::Instancia()->Workspaces(0)->BeginTrans();
}

void clsConexion::ConfirmarTransaccion() {
  plataforma::dao::DBEngine::Instancia()->Workspaces(0)->CommitTrans();
}

void clsConexion::DeshacerTransaccion() {
  plataforma::dao::DBEngine::Instancia()->Workspaces(0)->Rollback();
}

// Must run inside a failure handler, since it reads the error being handled.
void clsConexion::AnotarFallo() {
  plataforma::ErrorVB e = plataforma::ErrorEnCurso();
  booHayError_ = true;
  lngErrorUltimo_ = e.Number();
  strErrorUltimo_ = e.Description();
}

void clsConexion::AnotarExito() {
  booHayError_ = false;
  lngErrorUltimo_ = 0;
  strErrorUltimo_.clear();
}

}  // namespace QZTramites
