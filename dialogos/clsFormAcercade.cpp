/*
 * Wraps one about window, created with the object, and passes the host's texts and calls straight
 * to it.
 */
#include "dialogos/clsFormAcercade.h"

#include "dialogos/FormAcercade.h"
#include "plataforma/Atrapar.h"

namespace QZDialogos {

clsFormAcercade::clsFormAcercade() : ventana_(std::make_shared<FormAcercade>()) {}

clsFormAcercade::~clsFormAcercade() {
  // An exception leaving a destructor would end the program, so a failing unload is swallowed.
  plataforma::Ignorar([&] {
    if (ventana_->Loaded()) ventana_->Unload();
  });
}

void clsFormAcercade::strCASTitulo(const std::string& s) { ventana_->strCASTitulo(s); }
void clsFormAcercade::strEUSTitulo(const std::string& s) { ventana_->strEUSTitulo(s); }
void clsFormAcercade::strPieDcho(const std::string& s) { ventana_->strPieDcho(s); }
void clsFormAcercade::strPieIzqdo(const std::string& s) { ventana_->strPieIzqdo(s); }
void clsFormAcercade::strIdioma(const std::string& s) { ventana_->strIdioma(s); }

void clsFormAcercade::Show() {
  // Must come before Show, which does not return until the modal window closes.
  ventana_->booBtnAceptar(true);
  ventana_->Show(plataforma::formas::vbModal);
}

void clsFormAcercade::Refrescar() { ventana_->Refrescar(); }

}  // namespace QZDialogos
