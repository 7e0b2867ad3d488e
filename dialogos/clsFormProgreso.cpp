#include "dialogos/clsFormProgreso.h"

#include "dialogos/FormProgreso.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Numeros.h"

namespace QZDialogos {

namespace {

// A text holding a number as the user would type it, as that number; any
// other value as it is.
plataforma::Variant NumeroDe(const plataforma::Variant& v) {
  if (!v.EsTexto()) return v;
  const auto numero = plataforma::LeerNumeroTecleado(v.Texto());
  if (!numero) plataforma::Raise(plataforma::vbErrTipos, "clsFormProgreso");
  return plataforma::Variant(numero->curValor());
}

}  // namespace

clsFormProgreso::clsFormProgreso() : ventana_(std::make_shared<FormProgreso>()) {}

clsFormProgreso::~clsFormProgreso() {
  plataforma::Ignorar([&] {
    if (ventana_->Loaded()) ventana_->Unload();
  });
}

void clsFormProgreso::strMensaje(const std::string& s) { ventana_->strMensaje(s); }
void clsFormProgreso::strTitulo(const std::string& s) { ventana_->strTitulo(s); }
void clsFormProgreso::intProgreso(int16_t n) { ventana_->intProgreso(n); }

void clsFormProgreso::Show() { ventana_->Show(plataforma::formas::vbModeless); }

void clsFormProgreso::Refrescar() { ventana_->Refrescar(); }

// A text is read as a typed number ("42.5" is 42, never 425); a position
// the bar refuses leaves the window and the position as they were.
void clsFormProgreso::obsUpdate(plataforma::Variant& p_varDatos) {
  if (p_varDatos.IsEmpty()) return;
  const int16_t anterior = ventana_->intProgreso();
  ventana_->intProgreso(plataforma::CInt(NumeroDe(p_varDatos)));
  plataforma::DeshacerSiFalla([&] { ventana_->Refrescar(); },
                              [&] { ventana_->intProgreso(anterior); });
}

}  // namespace QZDialogos
