/*
 * Keeps the ordered fields of a record layout and makes the records and lists bound to it. Number
 * and text keys both end in Posicion, whose 1-based result the lookups turn into a slot of items_.
 * AddDefItem keeps that vector and the name index in step. The factories pass on
 * shared_from_this(), so a shared_ptr must already own the definition.
 */
#include "datos/modelo/clsDefRegistro.h"

#include "datos/modelo/clsListaRegistros.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/modelo/interno/IndiceNombres.h"
#include "datos/modelo/interno/LlaveDefiniciones.h"
#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"

namespace QZDatos {

clsDefRegistro::clsDefRegistro() : indice_(std::make_unique<interno::IndiceNombres>()) {}

// Defined here because the unique_ptr needs the complete IndiceNombres, which the header only
// declares.
clsDefRegistro::~clsDefRegistro() = default;

int32_t clsDefRegistro::Posicion(const plataforma::Variant& p_varClave) const {
  int64_t posicion = 0;
  if (p_varClave.EsTexto()) {
    posicion = indice_->Buscar(p_varClave.Texto());
  } else if (!interno::PosicionDeClave(p_varClave, posicion)) {
    return 0;
  }
  // The range is checked in 64 bits, before narrowing: with 3 fields, keys 0 and 4 give 0 and key
  // 3 passes.
  if (posicion < 1 || posicion > static_cast<int64_t>(items_.size())) return 0;
  return static_cast<int32_t>(posicion);
}

const clsDefRegistroItem* clsDefRegistro::Buscar(const plataforma::Variant& p_varClave) const {
  const int32_t posicion = Posicion(p_varClave);
  return posicion ? items_[static_cast<size_t>(posicion - 1)].get() : nullptr;
}

std::shared_ptr<clsDefRegistroItem> clsDefRegistro::objDefItem(
    const plataforma::Variant& p_varClave) const {
  const int32_t posicion = Posicion(p_varClave);
  return posicion ? items_[static_cast<size_t>(posicion - 1)] : nullptr;
}

void clsDefRegistro::AddDefItem(const std::shared_ptr<clsDefRegistroItem>& p_objDefItem) {
  if (!p_objDefItem) plataforma::Raise(plataforma::vbErrObjeto);
  // The position must fit the int16_t of intIndice, so field 32768 is refused.
  if (items_.size() >= static_cast<size_t>(INT16_MAX))
    plataforma::Raise(plataforma::vbErrDesbordamiento);
  const auto posicion = static_cast<int32_t>(items_.size() + 1);
  // The index decides first: a refused name leaves items_ and the item's own position untouched.
  if (!indice_->Agregar(p_objDefItem->strNombre(), posicion)) return;
  items_.push_back(p_objDefItem);
  p_objDefItem->intIndice(static_cast<int16_t>(posicion), interno::LlaveDefiniciones());
}

std::shared_ptr<clsListaRegistros> clsDefRegistro::objCrearListaRegistros() {
  return plataforma::Atrapar("clsDefRegistro", "objCrearListaRegistros",
                             std::shared_ptr<clsListaRegistros>(), [&] {
                               auto lista = std::make_shared<clsListaRegistros>();
                               lista->objDefinicion(shared_from_this());
                               return lista;
                             });
}

std::shared_ptr<clsRegistro> clsDefRegistro::objCrearRegistro() {
  auto registro = std::make_shared<clsRegistro>();
  registro->objDefinicion(shared_from_this());
  return registro;
}

}  // namespace QZDatos
