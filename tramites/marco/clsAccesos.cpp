/*
 * Turns table definitions into parameterised SQL and moves values between the memory record and
 * the rows. booConectar must run first, since it fills the map that DefAcceso searches for the
 * other methods. The builders read field values through clsMemoria and leave a clsSentencia in the
 * caller's collection; nothing is executed here. The order of colItems ties it together: it fixes
 * the SELECT columns and is how CargarFila matches a row's items to fields.
 */
#include "tramites/marco/clsAccesos.h"

#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/dao/Database.h"
#include "plataforma/dao/NombreSQL.h"
#include "tramites/marco/clsConexion.h"
#include "tramites/marco/clsMemoria.h"
#include "tramites/marco/clsSentencia.h"

namespace QZTramites {

namespace {

constexpr const char* kOrigen = "clsAccesos";

using plataforma::TextoSinNulo;

using plataforma::dao::NombreSQL;

// The reference points into the record held by the memory collection, so it is good only while
// that collection keeps the record.
plataforma::Collection& Registro(plataforma::Collection& memoria, const std::string& entidad) {
  if (!memoria.Contiene(entidad)) {
    plataforma::Raise(plataforma::vbErrLlamadaNoValida, kOrigen,
                      "La memoria no tiene el registro " + entidad);
  }
  auto r = memoria.Item(plataforma::Variant(entidad)).Objeto_<plataforma::Collection>();
  if (!r) plataforma::Raise(plataforma::vbErrObjeto, kOrigen);
  return *r;
}

plataforma::Variant ValorCampo(const clsAccesos::Definicion& d, const clsAccesos::Item& i,
                               plataforma::Collection& memoria, const clsMemoria& m) {
  plataforma::Variant v;
  m.LeerCampo(d.strEntidad, i.strCampo, v, Registro(memoria, d.strEntidad));
  return v;
}

// " WHERE [k1] = ? AND [k2] = ?", with the key values appended to `valores`.
std::string Donde(const clsAccesos::Definicion& d, plataforma::Collection& memoria,
                  const clsMemoria& m, std::vector<plataforma::Variant>& valores) {
  // Markers are matched by position, so the values must be appended in the order of the question
  // marks, after any that the caller has already placed. Without key columns the text is empty and
  // the statement has no WHERE.
  std::string donde;
  for (const auto& i : d.colItems) {
    if (!i.booClave) continue;
    donde += (donde.empty() ? " WHERE " : " AND ") + NombreSQL(i.strColumna) + " = ?";
    valores.push_back(ValorCampo(d, i, memoria, m));
  }
  return donde;
}

void Poner(plataforma::Collection& sentencias, std::string sql,
           std::vector<plataforma::Variant> valores) {
  // The third argument is the item to insert before. It is given only when the collection already
  // has an item 1; with several calls the last statement built comes first.
  sentencias.Add(
      plataforma::Variant(std::make_shared<clsSentencia>(std::move(sql), std::move(valores))),
      plataforma::Variant(),
      sentencias.Count() > 0 ? plataforma::Variant(int32_t{1}) : plataforma::Variant());
}

}  // namespace

bool clsAccesos::booConectar(std::shared_ptr<clsConexion>& p_objConexion) {
  if (!p_objConexion) plataforma::Raise(plataforma::vbErrObjeto, kOrigen);
  // Emptied before the database is reached, so binding again starts afresh and a failure does not
  // leave the earlier definitions in use.
  definiciones_.clear();
  auto& db = p_objConexion->BaseDatos();
  auto rs = db.OpenRecordset("SELECT ACCESO, ENTIDAD, TABLA FROM DEF_ACCESOS");
  for (; !rs->Eof(); rs->MoveNext()) {
    Definicion d{TextoSinNulo(rs->Fields(0)->Value()),
                 TextoSinNulo(rs->Fields(1)->Value()),
                 TextoSinNulo(rs->Fields(2)->Value()),
                 {}};
    // The upper-cased key makes the search ignore case; of two names that differ only in case, the
    // later row replaces the earlier.
    definiciones_[plataforma::UCase(d.strNombre)] = d;
  }
  rs->Close();
  // Read after the definitions, because each column is attached to one already in the map. ORDEN
  // decides the column order of the statements and of the rows they return.
  auto items = db.OpenRecordset(
      "SELECT ACCESO, COLUMNA, CAMPO, ES_CLAVE FROM DEF_ACCESO_CAMPOS ORDER BY ACCESO, ORDEN");
  for (; !items->Eof(); items->MoveNext()) {
    auto d = definiciones_.find(plataforma::UCase(TextoSinNulo(items->Fields(0)->Value())));
    // Columns of an access that DEF_ACCESOS does not list are skipped.
    if (d == definiciones_.end()) continue;
    d->second.colItems.push_back(
        {TextoSinNulo(items->Fields(1)->Value()), TextoSinNulo(items->Fields(2)->Value()),
         plataforma::UCase(TextoSinNulo(items->Fields(3)->Value())) == "S"});
  }
  items->Close();
  return !definiciones_.empty();
}

// The reference is into the map and stops being valid when booConectar loads the definitions
// again.
const clsAccesos::Definicion& clsAccesos::DefAcceso(const std::string& p_strDefinicion) const {
  auto d = definiciones_.find(plataforma::UCase(plataforma::Trim(p_strDefinicion)));
  if (d == definiciones_.end()) {
    plataforma::Raise(plataforma::vbErrLlamadaNoValida, kOrigen,
                      "No existe el acceso " + p_strDefinicion);
  }
  return d->second;
}

bool clsAccesos::booSQLSelect(const std::string& p_strDefinicion,
                              plataforma::Collection& p_colMemoria, const clsMemoria& p_objMemoria,
                              plataforma::Collection& p_colSentencias) const {
  const Definicion& d = DefAcceso(p_strDefinicion);
  std::string columnas;
  for (const auto& i : d.colItems)
    columnas += (columnas.empty() ? "" : ", ") + NombreSQL(i.strColumna);
  std::vector<plataforma::Variant> valores;
  // Columns A (key) and B of table T give SELECT [A], [B] FROM [T] WHERE [A] = ?, with the value
  // of A as the single parameter.
  std::string sql = "SELECT " + columnas + " FROM " + NombreSQL(d.strTabla) +
                    Donde(d, p_colMemoria, p_objMemoria, valores);
  Poner(p_colSentencias, std::move(sql), std::move(valores));
  return true;
}

bool clsAccesos::booSQLInsert(const std::string& p_strDefinicion,
                              plataforma::Collection& p_colMemoria, const clsMemoria& p_objMemoria,
                              plataforma::Collection& p_colSentencias) const {
  const Definicion& d = DefAcceso(p_strDefinicion);
  std::string columnas, marcas;
  std::vector<plataforma::Variant> valores;
  // Name, marker and value are added in the same pass, so the three lists keep the same length and
  // order; key columns are included.
  for (const auto& i : d.colItems) {
    columnas += (columnas.empty() ? "" : ", ") + NombreSQL(i.strColumna);
    marcas += marcas.empty() ? "?" : ", ?";
    valores.push_back(ValorCampo(d, i, p_colMemoria, p_objMemoria));
  }
  Poner(p_colSentencias,
        "INSERT INTO " + NombreSQL(d.strTabla) + " (" + columnas + ") VALUES (" + marcas + ")",
        std::move(valores));
  return true;
}

bool clsAccesos::booSQLUpdate(const std::string& p_strDefinicion,
                              plataforma::Collection& p_colMemoria, const clsMemoria& p_objMemoria,
                              plataforma::Collection& p_colSentencias) const {
  const Definicion& d = DefAcceso(p_strDefinicion);
  std::string asignaciones;
  std::vector<plataforma::Variant> valores;
  for (const auto& i : d.colItems) {
    if (i.booClave) continue;
    asignaciones += (asignaciones.empty() ? "" : ", ") + NombreSQL(i.strColumna) + " = ?";
    valores.push_back(ValorCampo(d, i, p_colMemoria, p_objMemoria));
  }
  // With key columns alone the SET list would be empty and the SQL invalid, so it raises instead.
  if (asignaciones.empty()) {
    plataforma::Raise(plataforma::vbErrLlamadaNoValida, kOrigen,
                      "El acceso " + d.strNombre + " no tiene columnas que modificar");
  }
  // The SET values are already in the list and Donde adds the keys behind them. With key ID and
  // columns NOM and IMP, the values go NOM, IMP, ID, as the markers do.
  std::string sql = "UPDATE " + NombreSQL(d.strTabla) + " SET " + asignaciones +
                    Donde(d, p_colMemoria, p_objMemoria, valores);
  Poner(p_colSentencias, std::move(sql), std::move(valores));
  return true;
}

void clsAccesos::CargarFila(const std::string& p_strDefinicion,
                            const plataforma::Collection& p_colFila,
                            plataforma::Collection& p_colMemoria,
                            const clsMemoria& p_objMemoria) const {
  const Definicion& d = DefAcceso(p_strDefinicion);
  plataforma::Collection& registro = Registro(p_colMemoria, d.strEntidad);
  for (size_t n = 0; n < d.colItems.size(); ++n) {
    // Row items count from 1 and colItems from 0, hence n + 1. The row must keep the column order
    // of booSQLSelect, as those filled by clsConexion::booConsultar do.
    const plataforma::Variant& v = p_colFila.Item(plataforma::Variant(static_cast<int32_t>(n + 1)));
    p_objMemoria.EscribirCampo(d.strEntidad, d.colItems[n].strCampo, v, registro);
  }
}

}  // namespace QZTramites
