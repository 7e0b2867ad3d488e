#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "declaracion/Exporta.h"
#include "plataforma/Objeto.h"

namespace QZDECLARACION_API QZDeclaracion {

// One finding of a validation: the record kind and the field at fault, the
// position of the record in its list and the block and code of the message
// that explains it, with a free tag for the host. A plain value; the report
// makes the notes (clsValidacionInforme::AddNota). Never fails.
class clsValidacionNota : public plataforma::Objeto {
 public:
  void strCampo(std::string p_strCampo) { strCampo_ = std::move(p_strCampo); }
  const std::string& strCampo() const { return strCampo_; }
  void strCodigo(std::string p_strCodigo) { strCodigo_ = std::move(p_strCodigo); }
  const std::string& strCodigo() const { return strCodigo_; }
  void strEntidad(std::string p_strEntidad) { strEntidad_ = std::move(p_strEntidad); }
  const std::string& strEntidad() const { return strEntidad_; }
  void intRegistro(int16_t p_intRegistro) { intRegistro_ = p_intRegistro; }
  int16_t intRegistro() const { return intRegistro_; }
  void strBloque(std::string p_strBloque) { strBloque_ = std::move(p_strBloque); }
  const std::string& strBloque() const { return strBloque_; }
  void strTag(std::string p_strTag) { strTag_ = std::move(p_strTag); }
  const std::string& strTag() const { return strTag_; }

 private:
  std::string strCampo_;
  std::string strCodigo_;
  std::string strEntidad_;
  int16_t intRegistro_ = 0;
  std::string strBloque_;
  std::string strTag_;
};

}  // namespace QZDeclaracion
