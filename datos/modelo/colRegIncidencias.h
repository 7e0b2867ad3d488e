#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "datos/Exporta.h"
#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace QZDATOS_API QZDatos {

class clsRegIncidencia;

// The incidents of a validation, in the order added, each with or without a
// text key (compared without regard to case); held by reference. Callers
// may create it. The keyed collection's errors reach the caller: 457 for a
// key already present, 5 for a missing key, 9 for a position out of range.
class colRegIncidencias : public plataforma::Objeto {
 public:
  // Adds the incident under the key, or without a key when it is empty.
  void Add(const std::shared_ptr<clsRegIncidencia>& p_objIncidencia, const std::string& p_strKey);
  // Creates an incident with these values and adds it without a key.
  void AddIncidencia(const std::string& p_strEntidad, int16_t p_intRegistro,
                     const std::string& p_strCampo, const std::string& p_strCodigo);
  // Returns the incident at a 1-based position (number) or under a key (text).
  std::shared_ptr<clsRegIncidencia> Item(const plataforma::Variant& p_varIndexKey) const;
  int16_t intCount() const;
  // Removes the incident at a position or under a key; later ones move up.
  void Remove(const plataforma::Variant& p_varIndexKey);
  // Returns the incidents in order, for a for-each walk.
  std::vector<std::shared_ptr<clsRegIncidencia>> NewEnum() const;

 private:
  plataforma::Collection colIncidencias_;
};

}  // namespace QZDatos
