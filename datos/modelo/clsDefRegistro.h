#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "datos/Exporta.h"
#include "datos/modelo/clsDefRegistroItem.h"
#include "datos/modelo/iDefinicion.h"
#include "plataforma/Variant.h"

namespace QZDatos::interno {
class IndiceNombres;
}  // namespace QZDatos::interno

namespace QZDATOS_API QZDatos {

class clsRegistro;
class clsListaRegistros;

// A record definition: named, ordered, typed fields and the factory of the
// records and lists of that layout. Shared by the cache and by every record
// and list bound to it, whose number is its dependency count. Fields are
// found by name (without regard to case) through an index built as they are
// added. Complete it before its first record is made.
class clsDefRegistro : public iDefinicion, public std::enable_shared_from_this<clsDefRegistro> {
 public:
  using Items = std::vector<std::shared_ptr<clsDefRegistroItem>>;

  clsDefRegistro();
  ~clsDefRegistro() override;

  void strNombre(const std::string& valor) { strNombre_ = valor; }
  const std::string& strNombre() const { return strNombre_; }
  int16_t intCount() const { return static_cast<int16_t>(items_.size()); }
  // Returns the field named by a text (any case) or at a 1-based position
  // given as a number; null when there is none or the key is of another kind.
  std::shared_ptr<clsDefRegistroItem> objDefItem(const plataforma::Variant& p_varClave) const;
  // Appends a field and sets its position; a name already present (in any
  // case) is silently not added. Raises 91 for a null item.
  void AddDefItem(const std::shared_ptr<clsDefRegistroItem>& p_objDefItem);
  // The fields in position order (for-each over the definition).
  Items::const_iterator begin() const { return items_.begin(); }
  Items::const_iterator end() const { return items_.end(); }
  // Returns a new empty list bound to this definition; null on any failure.
  std::shared_ptr<clsListaRegistros> objCrearListaRegistros();
  // Returns a new record bound to this definition, every value empty.
  std::shared_ptr<clsRegistro> objCrearRegistro();

  int32_t lngDependenciasActivas() const override { return dependencias_; }
  // Stores the count; a negative value stores 0.
  void lngDependenciasActivas(int32_t valor) override { dependencias_ = valor < 0 ? 0 : valor; }

  // Inside QZDatos only:
  bool booExisteDefItem(const plataforma::Variant& p_varClave) const {
    return Buscar(p_varClave) != nullptr;
  }
  // The field named by the key, without taking a reference; null when none.
  const clsDefRegistroItem* Buscar(const plataforma::Variant& p_varClave) const;

 private:
  // The 1-based position of the field named by the key, or 0.
  int32_t Posicion(const plataforma::Variant& p_varClave) const;

  std::string strNombre_;
  Items items_;
  std::unique_ptr<interno::IndiceNombres> indice_;
  int32_t dependencias_ = 0;
};

}  // namespace QZDatos
