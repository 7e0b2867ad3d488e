#pragma once

#include <memory>
#include <string>

#include "tramites/nucleo/iDialogoImpresion.h"

namespace QZTramites {
class F_IMPRESORA;
}

namespace QZTramites::interno {

// The print-options window F_IMPRESORA as the procedures' routines see it.
// Owns its window, which it creates.
class DialogoImpresora : public iDialogoImpresion {
 public:
  DialogoImpresora();
  ~DialogoImpresora() override;
  void strIdioma(const std::string& p_strIdioma) override;
  void booAdministracion(bool p_booAdministracion) override;
  void MostrarModal() override;
  bool booAceptarPulsado() const override;
  std::string strValorParametro(const std::string& p_strParametro) const override;

 private:
  std::shared_ptr<F_IMPRESORA> formulario_;
};

}  // namespace QZTramites::interno
