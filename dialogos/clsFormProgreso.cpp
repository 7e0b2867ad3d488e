#include "dialogos/clsFormProgreso.h"

#include "dialogos/FormProgreso.h"
#include "dialogos/interno/Paso.h"
#include "plataforma/Conversiones.h"

namespace QZDialogos {

clsFormProgreso::clsFormProgreso() : ventana_(std::make_shared<FormProgreso>()) {}

clsFormProgreso::~clsFormProgreso() {
  interno::Paso([&] {
    if (ventana_->Loaded()) ventana_->Unload();
  });
}

void clsFormProgreso::strMensaje(const std::string& s) { ventana_->strMensaje(s); }
void clsFormProgreso::strTitulo(const std::string& s) { ventana_->strTitulo(s); }
void clsFormProgreso::intProgreso(int16_t n) { ventana_->intProgreso(n); }

void clsFormProgreso::Show() { ventana_->Show(plataforma::formas::vbModeless); }

void clsFormProgreso::Refrescar() { ventana_->Refrescar(); }

void clsFormProgreso::obsUpdate(plataforma::Variant& p_varDatos) {
  if (p_varDatos.IsEmpty()) return;
  ventana_->intProgreso(plataforma::CInt(p_varDatos));
  ventana_->Refrescar();
}

}  // namespace QZDialogos
