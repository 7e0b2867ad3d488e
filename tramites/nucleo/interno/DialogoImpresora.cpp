/*
 * Adapts the print-options window to the interface the procedures use: each call goes straight to
 * one F_IMPRESORA, which is created with the adapter and holds all the state.
 */
#include "tramites/nucleo/interno/DialogoImpresora.h"

#include "plataforma/formas/Constantes.h"
#include "tramites/nucleo/F_IMPRESORA.h"

namespace QZTramites::interno {

DialogoImpresora::DialogoImpresora() : formulario_(std::make_shared<F_IMPRESORA>()) {}

DialogoImpresora::~DialogoImpresora() = default;

void DialogoImpresora::strIdioma(const std::string& p_strIdioma) {
  formulario_->strIdioma = p_strIdioma;
}

void DialogoImpresora::booAdministracion(bool p_booAdministracion) {
  formulario_->booAdministracion = p_booAdministracion;
}

// Language and administration flag go in before this call, and the answers are read after it.
void DialogoImpresora::MostrarModal() { formulario_->Show(plataforma::formas::vbModal); }

bool DialogoImpresora::booAceptarPulsado() const { return formulario_->booAceptarPulsado; }

std::string DialogoImpresora::strValorParametro(const std::string& p_strParametro) const {
  return formulario_->strValorParametro(p_strParametro);
}

}  // namespace QZTramites::interno
