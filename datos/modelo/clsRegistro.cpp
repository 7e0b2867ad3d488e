/*
 * Keeps one value per definition field in valores_, matched by position, and converts values on
 * the way in and out. A typed access resolves its key with Item, checks the storage class with
 * ItemDeClase, reaches the slot with Valor and, when writing, stores through Guardar, which sets
 * booChanged_. Stored text and INI output go through the field's clsTipoPrivado instead, and
 * database columns enter through CargarValorBD. A definition has to be bound with objDefinicion
 * first: without one Item raises, while varValor answers an empty value. objRegistro, objCopia and
 * Clear replace valores_ whole and do not touch booChanged_.
 */
#include "datos/modelo/clsRegistro.h"

#include "base/FuncionesBasicas.h"
#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsDefRegistroItem.h"
#include "datos/modelo/clsListaRegistros.h"
#include "datos/modelo/clsTipoPrivado.h"
#include "datos/modelo/interno/Dependencias.h"
#include "datos/modelo/interno/FormaX.h"
#include "datos/modelo/interno/ValorIni.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Numeros.h"

namespace QZDatos {

using plataforma::Variant;
using Clase = clsTipoPrivado::Clase;

namespace {

// One bit per storage class, so that a set of classes fits in an int and ItemDeClase can test
// membership with a single AND.
constexpr int Bit(Clase c) { return 1 << static_cast<int>(c); }
constexpr int kNumericos = Bit(Clase::NE) | Bit(Clase::ND) | Bit(Clase::NB) | Bit(Clase::IM);

// A stored amount keeps the decimals of its currency, a half going towards
// plus infinity.
plataforma::Currency RedondearMoneda(plataforma::Currency valor, int decimales) {
  // With two decimals 0.285 becomes 0.29 but -0.285 becomes -0.28, because the half goes up on
  // both sides of zero.
  return plataforma::RedondearImporte(valor, decimales, plataforma::Mitad::HaciaArriba);
}

// varValor returns a reference, so its empty answer needs an object that outlives the call.
const Variant kVacio;

// An item without a type raises the object error here, before anything dereferences the null
// pointer.
const clsTipoPrivado& Tipo(const clsDefRegistroItem& item) {
  if (!item.objTipo()) plataforma::Raise(plataforma::vbErrObjeto);
  return *item.objTipo();
}

}  // namespace

// The values go first, while the dependency on the definition is still held. Without the clear
// they would be destroyed after this body, when the dependency has already been released.
clsRegistro::~clsRegistro() {
  valores_.clear();
  interno::SoltarDependencia(cuenta_);
}

void clsRegistro::objDefinicion(std::shared_ptr<clsDefRegistro> definicion) {
  // Slots added here start empty, and values already held keep their positions. A null definition
  // leaves the array alone, but Item then raises for any key.
  if (definicion) valores_.resize(static_cast<size_t>(definicion->intCount()));
  // This has to come before the move below, which leaves definicion null.
  interno::AtarDependencia(cuenta_, definicion);
  objDefinicion_ = std::move(definicion);
}

const clsDefRegistroItem& clsRegistro::Item(const Variant& p_varClave) const {
  if (!objDefinicion_) plataforma::Raise(plataforma::vbErrObjeto);
  const clsDefRegistroItem* item = objDefinicion_->Buscar(p_varClave);
  if (!item) plataforma::Raise(plataforma::vbErrObjeto);
  return *item;
}

const clsDefRegistroItem& clsRegistro::ItemDeClase(const Variant& p_varClave, int clases) const {
  const clsDefRegistroItem& item = Item(p_varClave);
  // The test looks at the class declared in the definition, not at the Variant held, so a field
  // that was never filled passes it too.
  if ((Bit(Tipo(item).clase()) & clases) == 0) plataforma::Raise(plataforma::vbErrTipos);
  return item;
}

// A field added to the definition after the record was bound has no value
// slot; that is a subscript out of range, never a read past the array.
const Variant& clsRegistro::Valor(const clsDefRegistroItem& item) const {
  const int16_t indice = item.intIndice();
  // Positions start at 1, so position 1 is valores_[0]. The lower test is needed for 0, which the
  // size comparison alone would let through to index -1.
  if (indice < 1 || static_cast<size_t>(indice) > valores_.size())
    plataforma::Raise(plataforma::vbErrSubindice);
  return valores_[static_cast<size_t>(indice - 1)];
}

Variant& clsRegistro::Valor(const clsDefRegistroItem& item) {
  // The cast is sound because this overload runs only on a non-const record, and it keeps the
  // range check in one place.
  return const_cast<Variant&>(static_cast<const clsRegistro*>(this)->Valor(item));
}

void clsRegistro::Guardar(const clsDefRegistroItem& item, Variant valor) {
  // Valor raises for a field without a slot before the flag is touched, so a failed store does not
  // mark the record as changed. Storing an equal value does mark it.
  Valor(item) = std::move(valor);
  booChanged_ = true;
}

void clsRegistro::Copiar(const clsDefRegistroItem& item, const Variant& valor) {
  Valor(item) = valor;
  booChanged_ = true;
}

int16_t clsRegistro::intDefIndice(const Variant& p_varClave) const {
  return Item(p_varClave).intIndice();
}

void clsRegistro::strValor(const Variant& p_varClave, const std::string& valor) {
  Guardar(ItemDeClase(p_varClave, Bit(Clase::TX)), Variant(valor));
}

std::string clsRegistro::strValor(const Variant& p_varClave) const {
  return plataforma::CStr(Valor(ItemDeClase(p_varClave, Bit(Clase::TX))));
}

void clsRegistro::lngValor(const Variant& p_varClave, int32_t valor) {
  // The Variant keeps the kind given here, whatever the numeric class of the field: an ND field
  // can hold a long. The getters therefore convert on each read.
  Guardar(ItemDeClase(p_varClave, kNumericos), Variant(valor));
}

int32_t clsRegistro::lngValor(const Variant& p_varClave) const {
  return plataforma::CLng(Valor(ItemDeClase(p_varClave, kNumericos)));
}

void clsRegistro::curValor(const Variant& p_varClave, plataforma::Currency valor) {
  // No rounding takes place, even for an IM field; only impValor applies the currency's decimals.
  Guardar(ItemDeClase(p_varClave, kNumericos), Variant(valor));
}

plataforma::Currency clsRegistro::curValor(const Variant& p_varClave) const {
  return plataforma::CCur(Valor(ItemDeClase(p_varClave, kNumericos)));
}

void clsRegistro::dblValor(const Variant& p_varClave, double valor) {
  Guardar(ItemDeClase(p_varClave, kNumericos), Variant(valor));
}

double clsRegistro::dblValor(const Variant& p_varClave) const {
  return plataforma::CDbl(Valor(ItemDeClase(p_varClave, kNumericos)));
}

// The amount is rounded on its exact fixed-point value: through a double,
// 0.285 would round to 0.28.
void clsRegistro::impValor(const Variant& p_varClave, plataforma::Currency valor) {
  const clsDefRegistroItem& item = ItemDeClase(p_varClave, Bit(Clase::IM));
  Guardar(item, Variant(RedondearMoneda(valor, Tipo(item).bytDecimalesImporte())));
}

plataforma::Currency clsRegistro::impValor(const Variant& p_varClave) const {
  const clsDefRegistroItem& item = ItemDeClase(p_varClave, Bit(Clase::IM));
  // Rounds again on reading, because curValor, dblValor, strXValor and CargarValorBD can leave
  // more decimals in the field. A 12.345 stored with curValor reads as 12.35 here when the
  // currency has two decimals, and still as 12.345 through curValor.
  return RedondearMoneda(plataforma::CCur(Valor(item)), Tipo(item).bytDecimalesImporte());
}

void clsRegistro::datValor(const Variant& p_varClave, plataforma::Fecha valor) {
  Guardar(ItemDeClase(p_varClave, Bit(Clase::FE)), Variant(valor));
}

plataforma::Fecha clsRegistro::datValor(const Variant& p_varClave) const {
  return plataforma::CDate(Valor(ItemDeClase(p_varClave, Bit(Clase::FE))));
}

void clsRegistro::booValor(const Variant& p_varClave, bool valor) {
  Guardar(ItemDeClase(p_varClave, Bit(Clase::BO)), Variant(valor));
}

bool clsRegistro::booValor(const Variant& p_varClave) const {
  return plataforma::CBool(Valor(ItemDeClase(p_varClave, Bit(Clase::BO))));
}

std::shared_ptr<plataforma::Objeto> clsRegistro::objValor(const Variant& p_varClave) const {
  const Variant& valor = Valor(ItemDeClase(p_varClave, Bit(Clase::OBJ)));
  // A field never assigned holds an empty Variant, not an object, so the kind is tested before the
  // object is taken.
  return valor.IsObject() ? valor.Object() : nullptr;
}

void clsRegistro::objValor(const Variant& p_varClave, std::shared_ptr<plataforma::Objeto> valor) {
  Guardar(ItemDeClase(p_varClave, Bit(Clase::OBJ)), Variant(std::move(valor)));
}

std::shared_ptr<clsListaRegistros> clsRegistro::objSubLista(const Variant& p_varClave) const {
  // The list is shared, not copied: changes made through the returned pointer show in this record
  // but do not pass through Guardar.
  return Valor(ItemDeClase(p_varClave, Bit(Clase::LREG))).Objeto_<clsListaRegistros>();
}

void clsRegistro::objSubLista(const Variant& p_varClave, std::shared_ptr<clsListaRegistros> valor) {
  Guardar(ItemDeClase(p_varClave, Bit(Clase::LREG)), Variant(std::move(valor)));
}

std::shared_ptr<clsRegistro> clsRegistro::objSubRegistro(const Variant& p_varClave) const {
  return Valor(ItemDeClase(p_varClave, Bit(Clase::REG))).Objeto_<clsRegistro>();
}

void clsRegistro::objSubRegistro(const Variant& p_varClave, std::shared_ptr<clsRegistro> valor) {
  Guardar(ItemDeClase(p_varClave, Bit(Clase::REG)), Variant(std::move(valor)));
}

std::string clsRegistro::strXValor(const Variant& p_varClave) const {
  const clsDefRegistroItem& item = Item(p_varClave);
  // An absent stored form and a blank one both come out as "" here; EntradasIni calls strToXValor
  // directly because it has to tell them apart.
  return Tipo(item).strToXValor(Valor(item)).value_or("");
}

void clsRegistro::strXValor(const Variant& p_varClave, const std::string& valor) {
  const clsDefRegistroItem& item = Item(p_varClave);
  // Classes without a stored form (OBJ, LREG, REG) convert to an empty Variant, so this call
  // empties such a field whatever the text.
  Guardar(item, Tipo(item).varXValorTo(valor));
}

void clsRegistro::objRegistro(const std::shared_ptr<clsRegistro>& p_objRegistro) {
  if (!p_objRegistro) return;
  if (!objDefinicion_ || !p_objRegistro->objDefinicion_) plataforma::Raise(plataforma::vbErrObjeto);
  // Definitions are compared by name, so two separate definition objects with the same name are
  // accepted.
  if (objDefinicion_->strNombre() != p_objRegistro->objDefinicion_->strNombre())
    plataforma::Raise(plataforma::vbErrTipos);
  // The array is taken over whole, including its length, and objects, lists and records in it
  // become shared by both records.
  valores_ = p_objRegistro->valores_;
}

void clsRegistro::Clear() {
  // Sized from the definition's present count, so fields added since the record was bound get
  // their slot here.
  valores_.assign(objDefinicion_ ? static_cast<size_t>(objDefinicion_->intCount()) : 1, Variant());
}

std::shared_ptr<clsRegistro> clsRegistro::objCopia(bool /*p_booRecursivo*/) const {
  auto copia = std::make_shared<clsRegistro>();
  // Binding through objDefinicion gives the copy its own dependency on the definition, which its
  // destructor later releases. The copy starts with booChanged_ false.
  copia->objDefinicion(objDefinicion_);
  copia->valores_ = valores_;
  return copia;
}

bool clsRegistro::booNulo(const Variant& p_varClave) const {
  const clsDefRegistroItem& item = Item(p_varClave);
  const Variant& valor = Valor(item);
  switch (Tipo(item).clase()) {
    case Clase::OBJ:
      return !valor.IsObject() || !valor.Object();
    case Clase::LREG:
      return valor.Objeto_<clsListaRegistros>() == nullptr;
    case Clase::REG:
      return valor.Objeto_<clsRegistro>() == nullptr;
    default:
      return valor.IsNull() || valor.IsEmpty();
  }
}

bool clsRegistro::booVacio(const Variant& p_varClave) const {
  // Settles the null cases first, so the conversions below receive a real value and the LREG case
  // can dereference its list.
  if (booNulo(p_varClave)) return true;
  const clsDefRegistroItem& item = Item(p_varClave);
  const Variant& valor = Valor(item);
  switch (Tipo(item).clase()) {
    case Clase::TX:
      return QZBase::FuncionesBasicas::booStrVacio(plataforma::CStr(valor));
    case Clase::NE:
      return plataforma::CLng(valor) == 0;
    case Clase::ND:
    case Clase::IM:
      return plataforma::CCur(valor).valor == 0;
    case Clase::NB:
      return plataforma::CDbl(valor) == 0;
    case Clase::FE:
      // The zero date counts as empty; it is what clsTipoPrivado yields for a blank or unreadable
      // stored date.
      return plataforma::CDate(valor).serial == 0;
    case Clase::BO:
      // False counts as empty, so a mandatory BO field satisfies booValObligatorios only when it
      // is true.
      return !plataforma::CBool(valor);
    case Clase::LREG:
      return valor.Objeto_<clsListaRegistros>()->intCount() == 0;
    case Clase::REG:
      // A record that is held is never empty, even if all its own fields are.
      return false;
    default:
      plataforma::Raise(plataforma::vbErrTipos);
  }
}

bool clsRegistro::booValObligatorios(const std::shared_ptr<plataforma::Collection>& p_colCampos,
                                     bool p_booValTodos) {
  // Atrapar turns a raise into false. Names added before the failure stay in the collection, so
  // false can also come with no names.
  return plataforma::Atrapar("clsRegistro", "booValObligatorios", false, [&] {
    if (!objDefinicion_) plataforma::Raise(plataforma::vbErrObjeto);
    bool correcto = true;
    for (const auto& item : *objDefinicion_) {
      // Optional fields are skipped before booVacio, so their values are not converted. The
      // position goes in as a number, which makes the lookup go by index instead of by name.
      if (!item->booObligatorio() || !booVacio(Variant(static_cast<int32_t>(item->intIndice()))))
        continue;
      correcto = false;
      if (p_colCampos) p_colCampos->Add(Variant(item->strNombre()));
      if (!p_booValTodos) break;
    }
    return correcto;
  });
}

void clsRegistro::SaveToFile(const std::string& p_strFile, const std::string& p_strRegNombre,
                             regSaveModo p_Modo) const {
  // Any other mode returns without writing a file or raising.
  if (p_Modo != regSaveINI) return;
  std::vector<plataforma::EntradaIni> entradas;
  // All entries are gathered before the file is touched, so a value that cannot be converted
  // raises with the file still as it was.
  EntradasIni(p_strRegNombre, entradas);
  interno::EscribirIni(entradas, p_strFile);
}

void clsRegistro::EntradasIni(const std::string& p_strSeccion,
                              std::vector<plataforma::EntradaIni>& p_entradas) const {
  if (!objDefinicion_) plataforma::Raise(plataforma::vbErrObjeto);
  for (const auto& item : *objDefinicion_) {
    const std::optional<std::string> valor = Tipo(*item).strToXValor(Valor(*item));
    // An absent value still adds an entry, since that entry is what removes the key. Entries are
    // appended, so the caller's earlier ones remain.
    p_entradas.push_back({p_strSeccion, item->strNombre(), interno::ValorIniEnUnaLinea(valor)});
  }
}

void clsRegistro::CargarValorBD(const Variant& p_varClave, const Variant& valor) {
  // Tested before the lookup, so an empty column does not raise even when its name is not in the
  // definition.
  if (valor.IsEmpty() || valor.IsNull()) return;
  CargarValorBD(Item(p_varClave), valor);
}

// A column's value that already has the field's kind is copied into the
// field as it is, without a converted copy in between; every other one goes
// through the conversion.
void clsRegistro::CargarValorBD(const clsDefRegistroItem& p_objItem, const Variant& valor) {
  if (valor.IsEmpty() || valor.IsNull()) return;
  using plataforma::VbVarType;
  switch (Tipo(p_objItem).clase()) {
    case Clase::TX:
      // An absent text is not copied as it is; CStr turns it into an ordinary text first.
      if (valor.EsTexto() && !valor.EsTextoAusente()) {
        Copiar(p_objItem, valor);
      } else {
        Guardar(p_objItem, Variant(plataforma::CStr(valor)));
      }
      break;
    case Clase::NE:
      if (valor.VarType() == VbVarType::vbLong) {
        Copiar(p_objItem, valor);
      } else {
        Guardar(p_objItem, Variant(plataforma::CLng(valor)));
      }
      break;
    case Clase::ND:
    case Clase::IM:
      if (valor.VarType() == VbVarType::vbCurrency) {
        // The amount keeps all its decimals, also for IM; impValor rounds when it is read.
        Copiar(p_objItem, valor);
      } else {
        Guardar(p_objItem, Variant(plataforma::CCur(valor)));
      }
      break;
    case Clase::NB:
      if (valor.VarType() == VbVarType::vbDouble) {
        Copiar(p_objItem, valor);
      } else {
        Guardar(p_objItem, Variant(plataforma::CDbl(valor)));
      }
      break;
    case Clase::FE: {
      const std::string texto = plataforma::CStr(valor);
      // A blank date leaves the field and the flag as they were. An unreadable one raises from
      // here, unlike strXValor, which stores the zero date.
      if (!QZBase::FuncionesBasicas::booStrVacio(texto))
        Guardar(p_objItem, Variant(interno::FechaDePartes(texto)));
      break;
    }
    case Clase::BO:
      // Only the text "1" gives true, the same rule as the stored form; any other value stores
      // false.
      Guardar(p_objItem, Variant(plataforma::CStr(valor) == "1"));
      break;
    default:
      break;
  }
}

// A text for a text field, the one kind whose copy costs, is moved in.
void clsRegistro::CargarValorBD(const clsDefRegistroItem& p_objItem, Variant&& valor) {
  if (valor.EsTexto() && !valor.EsTextoAusente() && Tipo(p_objItem).clase() == Clase::TX) {
    Valor(p_objItem) = std::move(valor);
    booChanged_ = true;
    return;
  }
  // The branch above returns once it has moved the value, so valor is still intact here. The const
  // overload also covers empty and null values.
  CargarValorBD(p_objItem, static_cast<const Variant&>(valor));
}

const Variant& clsRegistro::varValor(const Variant& p_varClave) const {
  if (!objDefinicion_) return kVacio;
  const clsDefRegistroItem* item = objDefinicion_->Buscar(p_varClave);
  // The same range rule as Valor, but answered with an empty value instead of an error. The
  // reference points into valores_, so it must not be kept across Clear, a new binding or the end
  // of the record.
  if (!item || item->intIndice() < 1 || static_cast<size_t>(item->intIndice()) > valores_.size())
    return kVacio;
  return valores_[static_cast<size_t>(item->intIndice() - 1)];
}

}  // namespace QZDatos
