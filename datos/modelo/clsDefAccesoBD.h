#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "datos/Exporta.h"
#include "datos/modelo/clsDefAccesoBDItem.h"
#include "datos/modelo/iDefinicion.h"
#include "plataforma/Variant.h"

namespace QZDatos::interno {
class IndiceNombres;
}  // namespace QZDatos::interno

namespace QZDATOS_API QZDatos {

class clsAccesoBD;
class clsDefRegistro;

// A table access definition: the items that map record fields to the
// columns of one table, with numbered keys whose fields come first, and the
// definition of the key record of its query objects. Built once by the
// loader, then shared read-only by the cache and by the query objects made
// from it, whose number is its dependency count. Adding an item never
// raises; a name already present is ignored.
class clsDefAccesoBD : public iDefinicion, public std::enable_shared_from_this<clsDefAccesoBD> {
 public:
  using Items = std::vector<std::shared_ptr<clsDefAccesoBDItem>>;

  clsDefAccesoBD();
  ~clsDefAccesoBD() override;

  int32_t lngDependencias() const { return lngDependencias_; }
  void strNombre(const std::string& valor) { strNombre_ = valor; }
  const std::string& strNombre() const { return strNombre_; }
  void strTabla(const std::string& valor) { strTabla_ = valor; }
  const std::string& strTabla() const { return strTabla_; }
  int16_t intCount() const { return static_cast<int16_t>(items_.size()); }
  // The items in order (for-each over the definition).
  Items::const_iterator begin() const { return items_.begin(); }
  Items::const_iterator end() const { return items_.end(); }
  // Returns the item with that name (any case) or 1-based position; null
  // when there is none.
  std::shared_ptr<clsDefAccesoBDItem> objDefItem(const plataforma::Variant& p_varKeyIndex) const;
  // Appends an item, and a field of the key record when it belongs to a
  // key; any failure (a name already present) silently ends the operation.
  void AddDefItem(const std::shared_ptr<clsDefAccesoBDItem>& p_objDefItem);
  // The table as the engine reads it, quoted.
  std::string strSQLTabla() const;
  // Returns a new query object bound to this definition.
  std::shared_ptr<clsAccesoBD> objCrearAccesoBD();

  int32_t lngDependenciasActivas() const override { return lngDependencias_; }
  // Stores the count; a negative value stores 0.
  void lngDependenciasActivas(int32_t valor) override { lngDependencias_ = valor < 0 ? 0 : valor; }

  // Inside QZDatos only:
  // K, the number of key fields.
  int16_t intNumItemsClave() const;
  // The VALUES list of INSERT: marker + name + marker per item, joined by ",".
  std::string strSQLValores(const std::string& p_strMarca) const;
  // The SET list of UPDATE: "[column]=" marker + name + marker for every
  // item that is not a member of key p_intClave (every item for 0).
  std::string strSQLSet(int16_t p_intClave, const std::string& p_strMarca) const;
  const std::shared_ptr<clsDefRegistro>& objDefRegistroClave() const {
    return objDefRegistroClave_;
  }
  // The item named by the key, without taking a reference; null when none.
  const clsDefAccesoBDItem* Buscar(const plataforma::Variant& p_varKeyIndex) const;

 private:
  // The 1-based position of the item named by the key, or 0.
  int32_t Posicion(const plataforma::Variant& p_varKeyIndex) const;
  void AgregarItem(const std::shared_ptr<clsDefAccesoBDItem>& item);

  std::string strNombre_;
  std::string strTabla_;
  Items items_;
  std::unique_ptr<interno::IndiceNombres> indice_;
  std::shared_ptr<clsDefRegistro> objDefRegistroClave_;
  int32_t lngDependencias_ = 0;
};

}  // namespace QZDatos
