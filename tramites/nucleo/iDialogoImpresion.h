#pragma once

#include <string>

#include "tramites/Exporta.h"

namespace QZTRAMITES_API QZTramites {

// What the procedures use of the print-options dialog: its language and
// administration flag, its modal show, whether it was accepted and the
// values it gives ("LOC", "FEC", "IMP", "INT", "ADM").
class iDialogoImpresion {
 public:
  virtual ~iDialogoImpresion() = default;
  virtual void strIdioma(const std::string& p_strIdioma) = 0;
  virtual void booAdministracion(bool p_booAdministracion) = 0;
  virtual void MostrarModal() = 0;
  virtual bool booAceptarPulsado() const = 0;
  virtual std::string strValorParametro(const std::string& p_strParametro) const = 0;
};

}  // namespace QZTramites
