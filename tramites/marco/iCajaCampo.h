#pragma once

#include <cstdint>
#include <string>

#include "plataforma/formas/TextBox.h"
#include "tramites/Exporta.h"

namespace QZTRAMITES_API QZTramites {

// What the screen agent sets on the box of a bound field: its entry format
// and limits when a screen is prepared, its selection and tip when a field
// is fixed. The procedures' validated text box (ctlTextBox) is one; the
// agent leaves controls of any other kind alone.
class iCajaCampo {
 public:
  virtual ~iCajaCampo() = default;
  // One of "TEXTO", "NUMERO", "IMPORTE" (and the others the box knows).
  virtual void strFormato(const std::string& v) = 0;
  virtual void lngNumeroMaximoDigitos(int32_t v) = 0;
  virtual void lngDecimales(int32_t v) = 0;
  virtual void lngMaxLength(int32_t n) = 0;
  virtual void strToolTipText(const std::string& v) = 0;
  virtual std::string Text() const = 0;
  // The inner edit box, whose caret and selection the agent sets.
  virtual plataforma::formas::TextBox& CajaTexto() = 0;
};

}  // namespace QZTramites
