/*
 * Turns the state of a query object into SQL templates whose values are named markers, not data.
 * Binding to a definition fixes the number of key fields and creates the key record; the per-key
 * operators and active flags are then sized to match. The active key must be chosen first, because
 * changing it wipes values, operators, flags and order. The setters then fill that state, and the
 * strSQL methods walk the definition's items in order to build the text without changing anything.
 */
#include "datos/modelo/clsAccesoBD.h"

#include "base/FuncionesBasicas.h"
#include "datos/modelo/clsDefAccesoBD.h"
#include "datos/modelo/clsDefAccesoBDItem.h"
#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsRegistro.h"
#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"

namespace QZDatos {

using plataforma::Variant;

namespace {

const char kOrigen[] = "[AccesoBD]";
const char kFueraDeClave[] = "El campo no pertenece a la clave activa.";
const char kClaveNoActiva[] = "El campo clave no esta activo";

// The texts carry their own spaces because strSQLPreWhere joins column, operator and marker
// directly.
const char* TextoOperador(sqlWhereOperador operador) {
  switch (operador) {
    case SQLWhereDistinto:
      return " <> ";
    case SQLWhereMayor:
      return " > ";
    case SQLWhereMenor:
      return " < ";
    case SQLWhereMayorOIgual:
      return " >= ";
    case SQLWhereMenorOIgual:
      return " <= ";
    case SQLWhereLike:
      return " LIKE ";
    default:
      return " = ";
  }
}

}  // namespace

// Gives back the dependency taken in AsignarDefinicion; cuenta_ is null in an object that was
// never bound.
clsAccesoBD::~clsAccesoBD() {
  if (cuenta_) cuenta_->lngDependenciasActivas(cuenta_->lngDependenciasActivas() - 1);
}

// The order matters: the dependency is counted as soon as cuenta_ is set, so the destructor
// balances it even if a later step raises. Clear comes last because it sizes the operators and
// flags from numClave_ and clears the key record created here.
void clsAccesoBD::AsignarDefinicion(std::shared_ptr<clsDefAccesoBD> definicion) {
  if (!definicion) plataforma::Raise(plataforma::vbErrObjeto);
  objDefinicion_ = std::move(definicion);
  cuenta_ = objDefinicion_;
  cuenta_->lngDependenciasActivas(cuenta_->lngDependenciasActivas() + 1);
  numClave_ = objDefinicion_->intNumItemsClave();
  if (numClave_ > 0) registroClave_ = objDefinicion_->objDefRegistroClave()->objCrearRegistro();
  orden_.Dimensionar(objDefinicion_->intCount());
  Clear();
}

// Setting the current key again keeps all settings, so only a real change costs the caller its key
// values and order.
void clsAccesoBD::intClaveActiva(int16_t valor) {
  if (valor == intClaveActiva_) return;
  intClaveActiva_ = valor;
  Clear();
}

void clsAccesoBD::Clear() {
  ClearValorClaves();
  ClearOrderBy();
  ClearOperadores();
  activos_.assign(static_cast<size_t>(numClave_), true);
}

// The key record exists only when the definition has key fields.
void clsAccesoBD::ClearValorClaves() {
  if (registroClave_) registroClave_->Clear();
}

void clsAccesoBD::ClearOrderBy() { orden_.Clear(); }

// An empty text means that no operator was chosen, which lets Operador fall back to the
// definition.
void clsAccesoBD::ClearOperadores() {
  operadores_.assign(static_cast<size_t>(numClave_), std::string());
}

// The reference points into the definition, which this object keeps alive through objDefinicion_.
const clsDefAccesoBDItem& clsAccesoBD::Item(const Variant& p_varKeyIndex) const {
  if (!objDefinicion_) plataforma::Raise(plataforma::vbErrObjeto);
  const clsDefAccesoBDItem* item = objDefinicion_->Buscar(p_varKeyIndex);
  if (!item) plataforma::Raise(plataforma::vbErrObjeto);
  return *item;
}

// The place of a key field among the key fields is its position in the
// key-record definition.
size_t clsAccesoBD::LugarClave(const clsDefAccesoBDItem& item) const {
  const clsDefRegistroItem* campo =
      objDefinicion_->objDefRegistroClave()->Buscar(Variant(item.strNombre()));
  // Both per-key vectors have numClave_ entries, so this check covers either one. The second field
  // of the key record has intIndice 2 and gives place 1; a field absent from that record raises 9.
  if (!campo || campo->intIndice() < 1 || static_cast<size_t>(campo->intIndice()) > activos_.size())
    plataforma::Raise(plataforma::vbErrSubindice);
  return static_cast<size_t>(campo->intIndice() - 1);
}

// Membership is tested before the flag, so a field outside the active key gives false here without
// reaching LugarClave, which could raise.
bool clsAccesoBD::EnClaveActiva(const clsDefAccesoBDItem& item) const {
  if (intClaveActiva_ <= 0 || !item.booEsClave(intClaveActiva_)) return false;
  return activos_[LugarClave(item)];
}

// Without an active key the answer is false before the lookup, so even an unknown name does not
// raise.
bool clsAccesoBD::booItemEnClaveActiva(const Variant& p_varKeyIndex) const {
  if (intClaveActiva_ <= 0) return false;
  return EnClaveActiva(Item(p_varKeyIndex));
}

// Counts the key fields of the whole definition, not those of the active key: with numClave_ 2,
// positions 2, 3 and beyond give true.
bool clsAccesoBD::booUltimoItemClave(const Variant& p_varKeyIndex) const {
  return Item(p_varKeyIndex).intIndice() >= numClave_;
}

// The operator set through SQLOperador wins, then the one in the definition, then equality.
// Choosing equality explicitly stores " = ", which is not blank, so it also overrides the
// definition's operator.
std::string clsAccesoBD::Operador(const clsDefAccesoBDItem& item) const {
  const std::string& elegido = operadores_[LugarClave(item)];
  if (!QZBase::FuncionesBasicas::booStrVacio(elegido)) return elegido;
  if (!item.strOperador().empty()) return item.strOperador();
  return " = ";
}

std::string clsAccesoBD::strSQLTabla() const {
  if (!objDefinicion_) plataforma::Raise(plataforma::vbErrObjeto);
  return objDefinicion_->strSQLTabla();
}

// The walk stops at position K: key fields stand first, and a key field
// placed after them never enters the clause.
std::string clsAccesoBD::strSQLPreWhere(const std::string& p_strMarcaClave) const {
  if (intClaveActiva_ == 0 || numClave_ == 0) return "";
  std::string texto;
  bool alguno = false;
  for (const auto& item : *objDefinicion_) {
    if (EnClaveActiva(*item)) {
      if (alguno) texto += " AND ";
      alguno = true;
      texto += item->strSQLField() + Operador(*item) + p_strMarcaClave + item->strNombre() +
               p_strMarcaClave;
    }
    // Tested after the item is handled, so the field at position K itself still takes part.
    if (item->intIndice() >= numClave_) break;
  }
  return QZBase::FuncionesBasicas::booStrVacio(texto) ? "" : " WHERE " + texto;
}

// Fields come out in definition order, not in the order they were flagged: flagging position 3
// descending and then position 1 sorts by 1 first, then by 3 DESC. The walk can stop at the
// highest flagged position.
std::string clsAccesoBD::strSQLOrderBy() const {
  const int16_t ultimo = orden_.intUltimo();
  std::string texto;
  bool alguno = false;
  for (const auto& item : *objDefinicion_) {
    const int16_t posicion = item->intIndice();
    if (posicion > ultimo) break;
    if (!orden_.booOrderBy(posicion)) continue;
    if (alguno) texto += ",";
    alguno = true;
    texto += item->strSQLField();
    if (orden_.booOrderDesc(posicion)) texto += " DESC";
  }
  return QZBase::FuncionesBasicas::booStrVacio(texto) ? "" : " ORDER BY " + texto;
}

std::string clsAccesoBD::Columnas() const {
  std::string texto;
  bool alguno = false;
  for (const auto& item : *objDefinicion_) {
    if (alguno) texto += ",";
    alguno = true;
    texto += item->strSQLField();
  }
  return texto;
}

std::string clsAccesoBD::strSQLPreSelect(const std::string& p_strMarcaClave,
                                         bool p_booIncluirOrderBy) const {
  std::string texto =
      "SELECT " + Columnas() + " FROM " + strSQLTabla() + strSQLPreWhere(p_strMarcaClave);
  if (p_booIncluirOrderBy) texto += strSQLOrderBy();
  return texto;
}

// Columnas and strSQLValores walk the same items in the same order, which is what pairs each
// column with its marker.
std::string clsAccesoBD::strSQLPreInsert(const std::string& p_strMarcaValor) const {
  return "INSERT INTO " + strSQLTabla() + " (" + Columnas() + ") VALUES (" +
         objDefinicion_->strSQLValores(p_strMarcaValor) + ")";
}

// SET leaves out every field of the active key, even those switched off, while WHERE uses only
// those switched on. With active key 0 all columns are set and there is no WHERE clause.
std::string clsAccesoBD::strSQLPreUpdate(const std::string& p_strMarcaValor,
                                         const std::string& p_strMarcaClave) const {
  return "UPDATE " + strSQLTabla() + " SET " +
         objDefinicion_->strSQLSet(intClaveActiva_, p_strMarcaValor) +
         strSQLPreWhere(p_strMarcaClave);
}

std::string clsAccesoBD::strSQLPreDelete(const std::string& p_strMarcaClave) const {
  std::string texto = "DELETE FROM " + strSQLTabla();
  plataforma::Ignorar([&] { texto += strSQLPreWhere(p_strMarcaClave); });
  return texto;
}

// The operator is stored by key place as finished text; switching the field off later does not
// erase it.
void clsAccesoBD::SQLOperador(const std::string& p_strNombre, sqlWhereOperador valor) {
  const Variant nombre(p_strNombre);
  if (!booItemEnClaveActiva(nombre)) plataforma::Raise(plataforma::vbErrTipos, "", kClaveNoActiva);
  operadores_[LugarClave(Item(nombre))] = TextoOperador(valor);
}

clsRegistro& clsAccesoBD::RegistroClave() const {
  if (!registroClave_) plataforma::Raise(plataforma::vbErrObjeto);
  return *registroClave_;
}

// Guards the typed setters only. The typed getters and the stored-form setter go straight to the
// key record.
void clsAccesoBD::ComprobarClaveActiva(const Variant& p_varKeyIndex) const {
  if (!booItemEnClaveActiva(p_varKeyIndex))
    plataforma::Raise(plataforma::vbErrTipos, kOrigen, kFueraDeClave);
}

// Only this getter falls back to the fixed value; the typed getters read the key record alone.
std::string clsAccesoBD::strXValorClave(const Variant& p_varKeyIndex) const {
  std::string valor = RegistroClave().strXValor(p_varKeyIndex);
  if (!QZBase::FuncionesBasicas::booStrVacio(valor)) return valor;
  const clsDefAccesoBDItem* item = objDefinicion_->Buscar(p_varKeyIndex);
  return (item && item->booTieneValorFijo()) ? item->strValorFijo() : valor;
}

void clsAccesoBD::strXValorClave(const Variant& p_varKeyIndex, const std::string& valor) {
  RegistroClave().strXValor(p_varKeyIndex, valor);
}

// Asks the key record alone, so a fixed value in the definition is not considered.
bool clsAccesoBD::booItemClaveVacio(const Variant& p_varKeyIndex) const {
  return RegistroClave().booVacio(p_varKeyIndex);
}

void clsAccesoBD::strValorClave(const Variant& k, const std::string& valor) {
  ComprobarClaveActiva(k);
  RegistroClave().strValor(k, valor);
}
std::string clsAccesoBD::strValorClave(const Variant& k) const {
  return RegistroClave().strValor(k);
}

void clsAccesoBD::lngValorClave(const Variant& k, int32_t valor) {
  ComprobarClaveActiva(k);
  RegistroClave().lngValor(k, valor);
}
int32_t clsAccesoBD::lngValorClave(const Variant& k) const { return RegistroClave().lngValor(k); }

void clsAccesoBD::curValorClave(const Variant& k, plataforma::Currency valor) {
  ComprobarClaveActiva(k);
  RegistroClave().curValor(k, valor);
}
plataforma::Currency clsAccesoBD::curValorClave(const Variant& k) const {
  return RegistroClave().curValor(k);
}

void clsAccesoBD::booValorClave(const Variant& k, bool valor) {
  ComprobarClaveActiva(k);
  RegistroClave().booValor(k, valor);
}
bool clsAccesoBD::booValorClave(const Variant& k) const { return RegistroClave().booValor(k); }

void clsAccesoBD::datValorClave(const Variant& k, plataforma::Fecha valor) {
  ComprobarClaveActiva(k);
  RegistroClave().datValor(k, valor);
}
plataforma::Fecha clsAccesoBD::datValorClave(const Variant& k) const {
  return RegistroClave().datValor(k);
}

void clsAccesoBD::booOrderBy(const std::string& p_strNombre, bool valor) {
  plataforma::Ejecutar("clsAccesoBD", "booOrderBy",
                       [&] { orden_.booOrderBy(Item(Variant(p_strNombre)).intIndice(), valor); });
}

// The flag alone does not add the field to the clause; strSQLOrderBy reads it only for fields
// flagged with booOrderBy. Unlike that setter, this one lets an unknown name raise.
void clsAccesoBD::booOrderDesc(const std::string& p_strNombre, bool valor) {
  orden_.booOrderDesc(Item(Variant(p_strNombre)).intIndice(), valor);
}

// Switching a field off removes its condition from WHERE and makes its typed setters raise, but
// its stored value and operator remain for when it is switched on again.
void clsAccesoBD::booItemClaveActivo(const std::string& p_strNombre, bool valor) {
  if (intClaveActiva_ <= 0) return;
  const clsDefAccesoBDItem& item = Item(Variant(p_strNombre));
  if (!item.booEsClave(intClaveActiva_))
    plataforma::Raise(plataforma::vbErrTipos, kOrigen, kFueraDeClave);
  activos_[LugarClave(item)] = valor;
}

}  // namespace QZDatos
