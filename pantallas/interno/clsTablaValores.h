#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace QZDatos {
class clsAccesoBD;
class clsRegistro;
class clsServApp;
}  // namespace QZDatos

namespace QZPantallas::interno {

// The value-table picker: shows the rows of a code table in the value-table
// window and keeps the row accepted last (empty after a showing without
// acceptance).
class clsTablaValores {
 public:
  // True when a row with a non-blank code was accepted; p_intRow gets its
  // grid row (0 when none). Shows no box: a failure gives False.
  bool booShow(const std::string& p_strDefAccesoBD, const std::string& p_strTitulo,
               const std::shared_ptr<QZDatos::clsServApp>& p_objSApp,
               const std::shared_ptr<QZDatos::clsRegistro>& p_objRegistroDatos,
               const std::string& p_strValor, bool p_booAsignarADescripcion,
               const std::shared_ptr<QZDatos::clsAccesoBD>& p_objAccesoWhere,
               int16_t& p_intRow) noexcept;
  const std::string& strCodigo() const { return strCodigo_; }
  const std::string& strDescripcion() const { return strDescripcion_; }

 private:
  std::string strCodigo_;
  std::string strDescripcion_;
};

}  // namespace QZPantallas::interno
