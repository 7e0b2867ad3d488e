/*
 * Wraps a keyed collection so that callers work with typed incidents instead of Variants; it
 * catches nothing, so the collection's errors pass straight through.
 */
#include "datos/modelo/colRegIncidencias.h"

#include "datos/modelo/clsRegIncidencia.h"
#include "plataforma/Conversiones.h"

namespace QZDatos {

using plataforma::Variant;

void colRegIncidencias::Add(const std::shared_ptr<clsRegIncidencia>& p_objIncidencia,
                            const std::string& p_strKey) {
  // An empty key has to mean no key at all: stored as a real key, "" would make the second
  // incident added without one collide with the first.
  if (p_strKey.empty()) {
    colIncidencias_.Add(Variant(p_objIncidencia));
  } else {
    colIncidencias_.Add(Variant(p_objIncidencia), Variant(p_strKey));
  }
}

void colRegIncidencias::AddIncidencia(const std::string& p_strEntidad, int16_t p_intRegistro,
                                      const std::string& p_strCampo,
                                      const std::string& p_strCodigo) {
  auto incidencia = std::make_shared<clsRegIncidencia>();
  incidencia->strEntidad(p_strEntidad);
  incidencia->intRegistro(p_intRegistro);
  incidencia->strCampo(p_strCampo);
  incidencia->strCodigo(p_strCodigo);
  // Without a key, the incident can be reached only by its position or through NewEnum.
  Add(incidencia, "");
}

std::shared_ptr<clsRegIncidencia> colRegIncidencias::Item(const Variant& p_varIndexKey) const {
  return colIncidencias_.Item(p_varIndexKey).Objeto_<clsRegIncidencia>();
}

// The result is 16 bits wide, so it can express at most 32767 incidents.
int16_t colRegIncidencias::intCount() const {
  return plataforma::CInt(Variant(colIncidencias_.Count()));
}

void colRegIncidencias::Remove(const Variant& p_varIndexKey) {
  colIncidencias_.Remove(p_varIndexKey);
}

// The vector is a snapshot: adding or removing incidents during the walk does not disturb it, and
// its pointers keep removed incidents alive.
std::vector<std::shared_ptr<clsRegIncidencia>> colRegIncidencias::NewEnum() const {
  std::vector<std::shared_ptr<clsRegIncidencia>> incidencias;
  incidencias.reserve(static_cast<size_t>(colIncidencias_.Count()));
  for (const auto& e : colIncidencias_) incidencias.push_back(e.valor.Objeto_<clsRegIncidencia>());
  return incidencias;
}

}  // namespace QZDatos
