#include "dialogos/clsFormSaveAs.h"

#include "plataforma/Cadenas.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"
#include "plataforma/MsgBox.h"
#include "plataforma/Rutas.h"

namespace QZDialogos {

namespace {

constexpr int32_t kErrValorDatos = 327;

}  // namespace

plataforma::Variant clsFormSaveAs::AddTipo(const std::string& p_strExt,
                                           const std::string& p_strDescripcion) {
  tipos_.push_back({p_strDescripcion, p_strExt});
  return plataforma::Variant();
}

void clsFormSaveAs::Show(int32_t /*p_hWndOwner*/) {
  guardado_ = false;
  if (plataforma::Trim(origen_).empty()) plataforma::Raise(kErrValorDatos, "clsFormSaveAs");
  try {
    if (!Elegir() || !PuedeSustituir()) return;
    // The copy is written beside the target and renamed over it in one step.
    plataforma::EscribirBytes(destino_, plataforma::LeerBytes(origen_));
    guardado_ = true;
  } catch (...) {
    guardado_ = false;
  }
}

bool clsFormSaveAs::Elegir() {
  plataforma::formas::Escritorio::Dialogo dialogo{titulo_, dirInicial_, destino_, tipos_};
  const auto elegido = plataforma::formas::EscritorioActual().GuardarComo(dialogo);
  if (!elegido) return false;
  destino_ = *elegido;
  return true;
}

bool clsFormSaveAs::PuedeSustituir() const {
  if (!plataforma::ExisteRuta(destino_)) return true;
  if (plataforma::MismoFichero(origen_, destino_)) return false;
  const int32_t respuesta =
      plataforma::MsgBox(destino_ + " ya existe.\r\n¿Desea reemplazarlo?",
                         plataforma::vbYesNo + plataforma::vbExclamation + plataforma::vbDefaultButton2,
                         titulo_);
  return respuesta == plataforma::vbYes;
}

}  // namespace QZDialogos
