#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Exporta.h"
#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace QZBASE_API QZBase {

// A reader over one row of named values (a metadata row keyed by column
// name, or the properties of a presentation type). It shares the row with
// whoever built it and never changes it. The typed getters give a fixed
// default when a name is missing or holds nothing; a value that does not
// convert raises the runtime's error (13, 6) to the caller, and Propiedad
// raises the collection's failure for a missing name (5) or no row (91).
class clsColPropiedades : public plataforma::Objeto {
 public:
  // Binds the row to read, replacing the one bound before.
  void colPropiedades(std::shared_ptr<plataforma::Collection> p_col);

  plataforma::Variant Propiedad(const plataforma::Variant& p_varClave) const;
  std::string strPropiedad(const plataforma::Variant& p_varClave) const;
  int32_t lngPropiedad(const plataforma::Variant& p_varClave) const;
  int16_t intPropiedad(const plataforma::Variant& p_varClave) const;
  plataforma::Currency curPropiedad(const plataforma::Variant& p_varClave) const;
  double dblPropiedad(const plataforma::Variant& p_varClave) const;

  // True when the name exists, whatever it holds; copies the value into
  // p_varValor when given.
  bool booExiste(const plataforma::Variant& p_varClave,
                 plataforma::Variant* p_varValor = nullptr) const;
  // True when the name exists and holds neither empty nor null; only then is
  // the value copied into p_varValor.
  bool booTieneValor(const plataforma::Variant& p_varClave,
                     plataforma::Variant* p_varValor = nullptr) const;

 private:
  const plataforma::Variant* Buscar(const plataforma::Variant& p_varClave) const;

  std::shared_ptr<plataforma::Collection> col_;
};

}  // namespace QZBase
