/*
 * Builds a table definition item by item and produces the SQL parts that depend only on it. Each
 * item enters the list and the name index under the same position, and a key item also adds a
 * field to the key-record definition. Query objects take their key places from that second list,
 * so items must be complete before they are added.
 */
#include "datos/modelo/clsDefAccesoBD.h"

#include "datos/modelo/clsAccesoBD.h"
#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsDefRegistroItem.h"
#include "datos/modelo/interno/IndiceNombres.h"
#include "datos/modelo/interno/LiteralSQL.h"
#include "datos/modelo/interno/LlaveDefiniciones.h"
#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"

namespace QZDatos {

clsDefAccesoBD::clsDefAccesoBD()
    : indice_(std::make_unique<interno::IndiceNombres>()),
      objDefRegistroClave_(std::make_shared<clsDefRegistro>()) {}

clsDefAccesoBD::~clsDefAccesoBD() = default;

// Works in 64 bits so that a large numeric key is compared with the range before it is narrowed; a
// result of 0 means not found.
int32_t clsDefAccesoBD::Posicion(const plataforma::Variant& p_varKeyIndex) const {
  int64_t posicion = 0;
  if (p_varKeyIndex.EsTexto()) {
    posicion = indice_->Buscar(p_varKeyIndex.Texto());
  } else if (!interno::PosicionDeClave(p_varKeyIndex, posicion)) {
    return 0;
  }
  if (posicion < 1 || posicion > static_cast<int64_t>(items_.size())) return 0;
  return static_cast<int32_t>(posicion);
}

const clsDefAccesoBDItem* clsDefAccesoBD::Buscar(const plataforma::Variant& p_varKeyIndex) const {
  const int32_t posicion = Posicion(p_varKeyIndex);
  return posicion ? items_[static_cast<size_t>(posicion - 1)].get() : nullptr;
}

std::shared_ptr<clsDefAccesoBDItem> clsDefAccesoBD::objDefItem(
    const plataforma::Variant& p_varKeyIndex) const {
  const int32_t posicion = Posicion(p_varKeyIndex);
  return posicion ? items_[static_cast<size_t>(posicion - 1)] : nullptr;
}

void clsDefAccesoBD::AddDefItem(const std::shared_ptr<clsDefAccesoBDItem>& p_objDefItem) {
  plataforma::Ejecutar("clsDefAccesoBD", "AddDefItem", [&] { AgregarItem(p_objDefItem); });
}

void clsDefAccesoBD::AgregarItem(const std::shared_ptr<clsDefAccesoBDItem>& item) {
  if (!item) plataforma::Raise(plataforma::vbErrObjeto);
  // Positions are 16-bit, so the list stops at INT16_MAX items.
  if (items_.size() >= static_cast<size_t>(INT16_MAX))
    plataforma::Raise(plataforma::vbErrDesbordamiento);
  const auto posicion = static_cast<int32_t>(items_.size() + 1);
  // The index refuses a repeated name before the list or the item is touched.
  if (!indice_->Agregar(item->strNombre(), posicion))
    plataforma::Raise(plataforma::vbErrClaveRepetida);
  items_.push_back(item);
  const interno::LlaveDefiniciones llave;
  item->intIndice(static_cast<int16_t>(posicion), llave);
  // Key membership is read only here; marking an item as key after adding it would not create its
  // key-record field.
  if (!item->booEsClave(0)) return;
  auto campo = std::make_shared<clsDefRegistroItem>();
  campo->strNombre(item->strNombre(), llave);
  campo->objTipo(item->objTipo(), llave);
  objDefRegistroClave_->AddDefItem(campo);
}

int16_t clsDefAccesoBD::intNumItemsClave() const { return objDefRegistroClave_->intCount(); }

std::string clsDefAccesoBD::strSQLTabla() const { return interno::NombreSQL(strTabla_); }

std::string clsDefAccesoBD::strSQLValores(const std::string& p_strMarca) const {
  std::string texto;
  for (const auto& item : items_) {
    if (item != items_.front()) texto += ",";
    texto += p_strMarca + item->strNombre() + p_strMarca;
  }
  return texto;
}

// For items A, B and C with A in key 1 and marker "#", key 1 gives the form "[B]=#B#,[C]=#C#",
// while key 0 also includes A.
std::string clsDefAccesoBD::strSQLSet(int16_t p_intClave, const std::string& p_strMarca) const {
  std::string texto;
  bool primero = true;
  for (const auto& item : items_) {
    if (p_intClave != 0 && item->booEsClave(p_intClave)) continue;
    if (!primero) texto += ",";
    primero = false;
    texto += item->strSQLField() + "=" + p_strMarca + item->strNombre() + p_strMarca;
  }
  return texto;
}

// The definition must already be owned by a shared_ptr, or shared_from_this throws.
std::shared_ptr<clsAccesoBD> clsDefAccesoBD::objCrearAccesoBD() {
  auto acceso = std::make_shared<clsAccesoBD>();
  acceso->AsignarDefinicion(shared_from_this());
  return acceso;
}

}  // namespace QZDatos
