/*
 * Passes the texts in both languages to a window created with the object and shows it modally.
 * They have to be set before Show, since the window takes them as it loads.
 */
#include "dialogos/clsFormPresentacion.h"

#include "dialogos/FormPresentacion.h"
#include "plataforma/Atrapar.h"

namespace QZDialogos {

clsFormPresentacion::clsFormPresentacion() : ventana_(std::make_shared<FormPresentacion>()) {}

clsFormPresentacion::~clsFormPresentacion() = default;

void clsFormPresentacion::strTituloCas(const std::string& s) { ventana_->strTituloCas(s); }
void clsFormPresentacion::strMsgCas1(const std::string& s) { ventana_->strMsgCas1(s); }
void clsFormPresentacion::strMsgCas2(const std::string& s) { ventana_->strMsgCas2(s); }
void clsFormPresentacion::strTituloEus(const std::string& s) { ventana_->strTituloEus(s); }
void clsFormPresentacion::strMsgEus1(const std::string& s) { ventana_->strMsgEus1(s); }
void clsFormPresentacion::strMsgEus2(const std::string& s) { ventana_->strMsgEus2(s); }

void clsFormPresentacion::Show() {
  // Show returns nothing, so a window that fails to open leaves the host running with no sign of
  // it.
  plataforma::Ignorar([&] { ventana_->Show(plataforma::formas::vbModal); });
}

}  // namespace QZDialogos
