#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "datos/Exporta.h"
#include "plataforma/Objeto.h"

namespace QZDATOS_API QZDatos {

// One failed validation: the entity (the message block), the record number
// within it, the field concerned and the message code. A plain container;
// callers may create it. Never fails.
class clsRegIncidencia : public plataforma::Objeto {
 public:
  void strCampo(std::string p_strCampo) { strCampo_ = std::move(p_strCampo); }
  const std::string& strCampo() const { return strCampo_; }
  void strCodigo(std::string p_strCodigo) { strCodigo_ = std::move(p_strCodigo); }
  const std::string& strCodigo() const { return strCodigo_; }
  void strEntidad(std::string p_strEntidad) { strEntidad_ = std::move(p_strEntidad); }
  const std::string& strEntidad() const { return strEntidad_; }
  void intRegistro(int16_t p_intRegistro) { intRegistro_ = p_intRegistro; }
  int16_t intRegistro() const { return intRegistro_; }

 private:
  std::string strCampo_;
  std::string strCodigo_;
  std::string strEntidad_;
  int16_t intRegistro_ = 0;
};

}  // namespace QZDatos
