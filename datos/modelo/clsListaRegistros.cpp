/*
 * Holds records of one definition in order and reaches their fields by 1-based position. Field
 * access goes through Registro, which checks the position and hands the call to the record; field
 * lookups go through the definition. Additions all pass through intAddRegistro, so a definition
 * must be bound before the first one. Adding, removing and sorting with an actual move set
 * booChanged_, while Clear and the field setters leave it alone.
 */
#include "datos/modelo/clsListaRegistros.h"

#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/modelo/clsTipoPrivado.h"
#include "datos/modelo/interno/Dependencias.h"
#include "datos/modelo/interno/ValorIni.h"
#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"

namespace QZDatos {

using plataforma::Variant;

clsListaRegistros::~clsListaRegistros() {
  // The records go first, while the list still counts on its definition; only then is that count
  // given up.
  registros_.clear();
  interno::SoltarDependencia(cuenta_);
}

void clsListaRegistros::objDefinicion(std::shared_ptr<clsDefRegistro> definicion) {
  // This has to come before the move below, which leaves the parameter empty.
  interno::AtarDependencia(cuenta_, definicion);
  objDefinicion_ = std::move(definicion);
}

std::shared_ptr<clsRegistro> clsListaRegistros::objRegistro(int16_t p_intIndex) const {
  if (p_intIndex < 1 || p_intIndex > intCount()) return nullptr;
  return registros_[static_cast<size_t>(p_intIndex - 1)];
}

void clsListaRegistros::Clear() { registros_.clear(); }

// Shared gate of the field accessors. Unlike objRegistro, which answers null, it raises 91 outside
// the list: with 2 records, positions 0 and 3 both raise. The list being const does not make the
// record const, so getters and setters can both use it.
clsRegistro& clsListaRegistros::Registro(int16_t p_intRegistro) const {
  if (p_intRegistro < 1 || p_intRegistro > intCount()) plataforma::Raise(plataforma::vbErrObjeto);
  return *registros_[static_cast<size_t>(p_intRegistro - 1)];
}

// Like the other field setters below, this changes the shared record itself, so whoever else holds
// that record sees the new value. The list's booChanged_ is not set.
void clsListaRegistros::strXValor(int16_t r, const Variant& c, const std::string& valor) {
  Registro(r).strXValor(c, valor);
}
std::string clsListaRegistros::strXValor(int16_t r, const Variant& c) const {
  return Registro(r).strXValor(c);
}
std::shared_ptr<clsListaRegistros> clsListaRegistros::objSubLista(int16_t r,
                                                                  const Variant& c) const {
  return Registro(r).objSubLista(c);
}
void clsListaRegistros::objSubLista(int16_t r, const Variant& c,
                                    std::shared_ptr<clsListaRegistros> valor) {
  Registro(r).objSubLista(c, std::move(valor));
}
std::shared_ptr<clsRegistro> clsListaRegistros::objSubRegistro(int16_t r, const Variant& c) const {
  return Registro(r).objSubRegistro(c);
}
void clsListaRegistros::objSubRegistro(int16_t r, const Variant& c,
                                       std::shared_ptr<clsRegistro> valor) {
  Registro(r).objSubRegistro(c, std::move(valor));
}
void clsListaRegistros::strValor(int16_t r, const Variant& c, const std::string& valor) {
  Registro(r).strValor(c, valor);
}
std::string clsListaRegistros::strValor(int16_t r, const Variant& c) const {
  return Registro(r).strValor(c);
}
void clsListaRegistros::lngValor(int16_t r, const Variant& c, int32_t valor) {
  Registro(r).lngValor(c, valor);
}
int32_t clsListaRegistros::lngValor(int16_t r, const Variant& c) const {
  return Registro(r).lngValor(c);
}
std::shared_ptr<plataforma::Objeto> clsListaRegistros::objObjeto(int16_t r,
                                                                 const Variant& c) const {
  return Registro(r).objValor(c);
}
void clsListaRegistros::objObjeto(int16_t r, const Variant& c,
                                  std::shared_ptr<plataforma::Objeto> valor) {
  Registro(r).objValor(c, std::move(valor));
}
void clsListaRegistros::curValor(int16_t r, const Variant& c, plataforma::Currency valor) {
  Registro(r).curValor(c, valor);
}
plataforma::Currency clsListaRegistros::curValor(int16_t r, const Variant& c) const {
  return Registro(r).curValor(c);
}
void clsListaRegistros::dblValor(int16_t r, const Variant& c, double valor) {
  Registro(r).dblValor(c, valor);
}
double clsListaRegistros::dblValor(int16_t r, const Variant& c) const {
  return Registro(r).dblValor(c);
}
void clsListaRegistros::impValor(int16_t r, const Variant& c, plataforma::Currency valor) {
  Registro(r).impValor(c, valor);
}
plataforma::Currency clsListaRegistros::impValor(int16_t r, const Variant& c) const {
  return Registro(r).impValor(c);
}
void clsListaRegistros::datValor(int16_t r, const Variant& c, plataforma::Fecha valor) {
  Registro(r).datValor(c, valor);
}
plataforma::Fecha clsListaRegistros::datValor(int16_t r, const Variant& c) const {
  return Registro(r).datValor(c);
}
void clsListaRegistros::booValor(int16_t r, const Variant& c, bool valor) {
  Registro(r).booValor(c, valor);
}
bool clsListaRegistros::booValor(int16_t r, const Variant& c) const {
  return Registro(r).booValor(c);
}
bool clsListaRegistros::booVacio(int16_t r, const Variant& c) const {
  return Registro(r).booVacio(c);
}

// The result is a reference into the definition's item, not a new share; a caller that needs the
// type for longer than the definition lives must copy the pointer.
const std::shared_ptr<clsTipoPrivado>& clsListaRegistros::objTipo(const Variant& p_varClave) const {
  if (!objDefinicion_) plataforma::Raise(plataforma::vbErrObjeto);
  const clsDefRegistroItem* item = objDefinicion_->Buscar(p_varClave);
  if (!item) plataforma::Raise(plataforma::vbErrObjeto);
  return item->objTipo();
}

int16_t clsListaRegistros::intDefIndice(const Variant& p_varClave) const {
  if (!objDefinicion_) plataforma::Raise(plataforma::vbErrObjeto);
  const clsDefRegistroItem* item = objDefinicion_->Buscar(p_varClave);
  if (!item) plataforma::Raise(plataforma::vbErrObjeto);
  return item->intIndice();
}

std::shared_ptr<clsListaRegistros> clsListaRegistros::objCopia(bool p_booRecursivo) const {
  return plataforma::Atrapar(
      "clsListaRegistros", "objCopia", std::shared_ptr<clsListaRegistros>(),
      [&] {
        auto copia = std::make_shared<clsListaRegistros>();
        // The copy is bound before it is filled, because intAddRegistro raises 91 on a list
        // without a definition.
        copia->objDefinicion(objDefinicion_);
        // Index 0 appends, so the copies keep the order of the originals. p_booRecursivo is handed
        // on to each record's own objCopia.
        for (const auto& registro : registros_)
          copia->intAddRegistro(0, registro->objCopia(p_booRecursivo));
        // Each addition above set the flag, so it can only be reset after the loop.
        copia->booChanged(false);
        return copia;
      },
      [&] { plataforma::MostrarErrorEnCurso("[ListaRegistros]objCopia"); });
}

// All checks come before the insertion, so a call that raises leaves the list as it was. A record
// passed in is shared, not copied.
int16_t clsListaRegistros::intAddRegistro(int16_t p_intIndice,
                                          const std::shared_ptr<clsRegistro>& p_objRegistro) {
  if (!objDefinicion_) plataforma::Raise(plataforma::vbErrObjeto);
  std::shared_ptr<clsRegistro> registro = p_objRegistro;
  if (!registro) {
    registro = objDefinicion_->objCrearRegistro();
  } else {
    if (!registro->objDefinicion()) plataforma::Raise(plataforma::vbErrObjeto);
    // Definitions are compared by name, not by identity: a record bound to another definition
    // object of the same name is accepted.
    if (registro->objDefinicion()->strNombre() != objDefinicion_->strNombre())
      plataforma::Raise(plataforma::vbErrTipos);
  }
  if (p_intIndice < 0) plataforma::Raise(plataforma::vbErrSubindice);
  const int32_t n = intCount();
  // Positions are int16_t, so the list stops at 32767 records.
  if (n >= INT16_MAX) plataforma::Raise(plataforma::vbErrDesbordamiento);
  int16_t posicion = p_intIndice;
  // With 3 records, index 0 or 9 appends and returns 4; index 2 puts the record before the old
  // second one and returns 2.
  if (p_intIndice == 0 || p_intIndice > n) {
    registros_.push_back(std::move(registro));
    posicion = static_cast<int16_t>(n + 1);
  } else {
    registros_.insert(registros_.begin() + (p_intIndice - 1), std::move(registro));
  }
  booChanged_ = true;
  return posicion;
}

std::shared_ptr<clsRegistro> clsListaRegistros::objAddRegistro(int16_t p_intIndice) {
  return objRegistro(intAddRegistro(p_intIndice, nullptr));
}

int16_t clsListaRegistros::intRemove(int16_t p_intIndice) {
  // The order of the two checks matters on an empty list: position 1 is past the end and returns
  // 0, while position 0 falls through and raises 9.
  if (p_intIndice > intCount()) return 0;
  if (p_intIndice < 1) plataforma::Raise(plataforma::vbErrSubindice);
  registros_.erase(registros_.begin() + (p_intIndice - 1));
  booChanged_ = true;
  return p_intIndice;
}

// Scans from the front, so with duplicates the lowest position wins. On an empty list the key is
// not looked at, and 0 comes back even for an unknown field.
int16_t clsListaRegistros::intBuscar(const Variant& p_varClave, const Variant& p_varValor) const {
  for (size_t i = 0; i < registros_.size(); ++i)
    if (registros_[i]->varValor(p_varClave) == p_varValor) return static_cast<int16_t>(i + 1);
  return 0;
}

// An insertion sort, stable: a record moves in front of another only when
// its value is strictly before it. The values are read once, before any
// record moves.
void clsListaRegistros::Ordenar(const Variant& p_strClave, bool p_booDescendente) {
  // Returns before the field lookup, so an unknown field raises 91 only when the list has records.
  if (registros_.empty()) return;
  const std::shared_ptr<clsTipoPrivado>& tipo = objTipo(p_strClave);
  if (!tipo) plataforma::Raise(plataforma::vbErrObjeto);
  // Fields holding objects, lists or records have no order to sort by; the list stays as it is,
  // without an error.
  if (tipo->booObjeto() || tipo->booListaRegistros() || tipo->booRegistro()) return;
  std::vector<Variant> valores;
  valores.reserve(registros_.size());
  for (const auto& registro : registros_) valores.push_back(registro->varValor(p_strClave));
  // Comparar may give no result; that counts as "not before", so such a pair is not swapped. Equal
  // values give false in both directions, which keeps the sort stable.
  const auto antes = [p_booDescendente](const Variant& a, const Variant& b) {
    const std::optional<int> c = plataforma::Comparar(a, b);
    return c && (p_booDescendente ? *c > 0 : *c < 0);
  };
  bool movido = false;
  // Values and records shift together, so index j means the same record in both vectors. Ascending
  // 3, 1, 2 becomes 1, 3, 2 at i = 1 and 1, 2, 3 at i = 2.
  for (size_t i = 1; i < valores.size(); ++i) {
    // Value and record are lifted out first, since the shifting below overwrites slot i.
    Variant valor = std::move(valores[i]);
    std::shared_ptr<clsRegistro> registro = std::move(registros_[i]);
    size_t j = i;
    for (; j > 0 && antes(valor, valores[j - 1]); --j) {
      valores[j] = std::move(valores[j - 1]);
      registros_[j] = std::move(registros_[j - 1]);
      movido = true;
    }
    valores[j] = std::move(valor);
    registros_[j] = std::move(registro);
  }
  // Sorting a list already in order leaves the flag as it was.
  if (movido) booChanged_ = true;
}

void clsListaRegistros::SaveToFile(const std::string& p_strFile, regSaveModo p_Modo) const {
  // Any other mode returns silently, before the definition is even checked.
  if (p_Modo != regSaveINI) return;
  if (!objDefinicion_) plataforma::Raise(plataforma::vbErrObjeto);
  // One batch, so that the file is read and replaced once however long the
  // list is.
  std::vector<plataforma::EntradaIni> entradas = {
      {objDefinicion_->strNombre(), "NUMREGISTROS", std::to_string(registros_.size())}};
  // Each record appends its entries to the same vector; section numbers start at 1, matching the
  // list positions.
  for (size_t i = 0; i < registros_.size(); ++i)
    registros_[i]->EntradasIni("Registro " + std::to_string(i + 1), entradas);
  interno::EscribirIni(entradas, p_strFile);
}

// Only capacity changes, not intCount. The number must not be negative, as the cast would turn it
// into a huge size.
void clsListaRegistros::Reservar(int32_t p_lngRegistros) {
  registros_.reserve(static_cast<size_t>(p_lngRegistros));
}

// The reference stays good while the list grows, because the vector moves only pointers; it ends
// when the last holder lets the record go.
clsRegistro& clsListaRegistros::AnadirRegistro() {
  return *registros_[static_cast<size_t>(intAddRegistro(0, nullptr) - 1)];
}

}  // namespace QZDatos
