/*
 * Hands the host's contact texts to a window created with the object, then shows it modally. Most
 * texts are plain assignments to the window's public fields, while the language goes through a
 * setter. The e-mail and web texts sit in arrays and pass through Elemento, which checks the index
 * first.
 */
#include "dialogos/clsFormAtencion.h"

#include "dialogos/FormAtencion.h"
#include "plataforma/ErrorVB.h"

namespace QZDialogos {

namespace {

// N is taken from the array itself, so the limit follows its size: with three e-mail texts, 2 is
// accepted and 3 raises. The sign is tested before the cast because -1 as size_t would be a huge
// number.
template <size_t N>
std::string& Elemento(std::array<std::string, N>& textos, int16_t indice) {
  if (indice < 0 || static_cast<size_t>(indice) >= N) {
    plataforma::Raise(plataforma::vbErrSubindice, "clsFormAtencion");
  }
  return textos[static_cast<size_t>(indice)];
}

}  // namespace

clsFormAtencion::clsFormAtencion() : ventana_(std::make_shared<FormAtencion>()) {}

clsFormAtencion::~clsFormAtencion() = default;

void clsFormAtencion::strVigencia(const std::string& s) { ventana_->strVigencia = s; }
void clsFormAtencion::strIMPHorario(const std::string& s) { ventana_->strIMPHorario = s; }
void clsFormAtencion::strIMPTelefono(const std::string& s) { ventana_->strIMPTelefono = s; }
void clsFormAtencion::strIMPEmail(int16_t p_intIndex, const std::string& s) {
  Elemento(ventana_->strIMPEmail, p_intIndex) = s;
}
void clsFormAtencion::strFUNHorario(const std::string& s) { ventana_->strFUNHorario = s; }
void clsFormAtencion::strFUNTelefono(const std::string& s) { ventana_->strFUNTelefono = s; }
void clsFormAtencion::strFUNEmail(int16_t p_intIndex, const std::string& s) {
  Elemento(ventana_->strFUNEmail, p_intIndex) = s;
}
void clsFormAtencion::strWeb(int16_t p_intIndex, const std::string& s) {
  Elemento(ventana_->strWeb, p_intIndex) = s;
}
void clsFormAtencion::strIdioma(const std::string& s) { ventana_->strIdioma(s); }
void clsFormAtencion::strCaptionForm(const std::string& s) { ventana_->strCaptionForm = s; }
void clsFormAtencion::strConsulta(const std::string& s) { ventana_->strConsulta = s; }
void clsFormAtencion::strCosto(const std::string& s) { ventana_->strCosto = s; }
void clsFormAtencion::strImpuesto(const std::string& s) { ventana_->strImpuesto = s; }
void clsFormAtencion::strFuncionamiento(const std::string& s) { ventana_->strFuncionamiento = s; }

// Blocks until the window closes, so the texts have to be set beforehand.
void clsFormAtencion::Show() { ventana_->Show(plataforma::formas::vbModal); }

}  // namespace QZDialogos
