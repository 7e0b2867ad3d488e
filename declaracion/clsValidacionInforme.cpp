/*
 * Collects validation notes in one keyed collection and hands them back by position, by key or as
 * a list. Notes built from loose values take the same path as notes supplied by the caller,
 * through Add.
 */
#include "declaracion/clsValidacionInforme.h"

#include "declaracion/clsValidacionNota.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"

namespace QZDeclaracion {

using plataforma::Variant;

void clsValidacionInforme::Add(const std::shared_ptr<clsValidacionNota>& p_objNota,
                               const std::string& p_strKey) {
  // An empty key must not reach the collection as a key, or the second note without one would
  // collide with the first.
  if (p_strKey.empty()) {
    colNotas_.Add(Variant(p_objNota));
  } else {
    colNotas_.Add(Variant(p_objNota), Variant(p_strKey));
  }
}

void clsValidacionInforme::AddNota(const std::string& p_strEntidad, int16_t p_intRegistro,
                                   const std::string& p_strCampo, const std::string& p_strBloque,
                                   const std::string& p_strCodigo, const std::string& p_strTag) {
  auto nota = std::make_shared<clsValidacionNota>();
  nota->strEntidad(p_strEntidad);
  nota->intRegistro(p_intRegistro);
  nota->strCampo(p_strCampo);
  nota->strCodigo(p_strCodigo);
  nota->strBloque(p_strBloque);
  if (!plataforma::Trim(p_strTag).empty()) nota->strTag(p_strTag);
  Add(nota, "");
}

std::shared_ptr<clsValidacionNota> clsValidacionInforme::Item(const Variant& p_varIndexKey) const {
  return colNotas_.Item(p_varIndexKey).Objeto_<clsValidacionNota>();
}

int16_t clsValidacionInforme::intCount() const {
  // Narrows the count to 16 bits, whose largest value is 32767.
  return plataforma::CInt(Variant(colNotas_.Count()));
}

void clsValidacionInforme::Remove(const Variant& p_varIndexKey) { colNotas_.Remove(p_varIndexKey); }

std::vector<std::shared_ptr<clsValidacionNota>> clsValidacionInforme::NewEnum() const {
  // The vector holds its own references, so adding or removing notes during the walk does not
  // disturb it; such changes show in the next call.
  std::vector<std::shared_ptr<clsValidacionNota>> notas;
  notas.reserve(static_cast<size_t>(colNotas_.Count()));
  for (const auto& e : colNotas_) notas.push_back(e.valor.Objeto_<clsValidacionNota>());
  return notas;
}

}  // namespace QZDeclaracion
