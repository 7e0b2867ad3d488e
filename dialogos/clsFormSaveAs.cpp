#include "dialogos/clsFormSaveAs.h"

#include "dialogos/iDor.h"

#include "plataforma/Atrapar.h"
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
  plataforma::Ejecutar(
      "clsFormSaveAs", "Show",
      [&] {
        if (!Elegir() || !PuedeSustituir()) return;
        // The copy is written beside the target and renamed over it in one
        // step, at the very name chosen: a name that matches another file
        // only without regard to case is a new file.
        plataforma::ArchivoSustituto copia(destino_, true);
        copia.Escribir(plataforma::LeerBytes(origen_));
        copia.Cerrar();
        copia.Confirmar();
        guardado_ = true;
      },
      [&] { guardado_ = false; });
}

bool clsFormSaveAs::Elegir() {
  plataforma::formas::Escritorio::Dialogo dialogo{titulo_, dirInicial_, destino_, tipos_};
  const auto elegido = plataforma::formas::EscritorioActual().GuardarComo(dialogo);
  if (!elegido) return false;
  destino_ = *elegido;
  return true;
}

// The chosen name is a path of this machine, taken exactly as chosen. A
// folder or the source itself cannot take the copy, and the user is told
// why; an existing file is replaced only when the user agrees.
bool clsFormSaveAs::PuedeSustituir() const {
  const bool euskera = iDor::IdiomaMensajes() == "EUS";
  const plataforma::TipoRuta tipo = plataforma::TipoDeRuta(destino_, true);
  if (tipo == plataforma::TipoRuta::Ninguna) return true;
  if (tipo == plataforma::TipoRuta::Carpeta) {
    Avisar(euskera ? destino_ + " karpeta bat da.\r\nAukeratu fitxategi-izen bat."
                   : destino_ + " es una carpeta.\r\nElija un nombre de archivo.");
    return false;
  }
  if (plataforma::MismoFichero(origen_, destino_)) {
    Avisar(euskera ? "Ezin da " + destino_ + " bere gainean kopiatu.\r\nAukeratu beste izen bat."
                   : "No se puede copiar " + destino_ + " sobre sí mismo.\r\nElija otro nombre.");
    return false;
  }
  const int32_t respuesta = plataforma::MsgBox(
      euskera ? destino_ + " badago lehendik.\r\nOrdeztu nahi duzu?"
              : destino_ + " ya existe.\r\n¿Desea reemplazarlo?",
      plataforma::vbYesNo + plataforma::vbExclamation + plataforma::vbDefaultButton2, titulo_);
  return respuesta == plataforma::vbYes;
}

void clsFormSaveAs::Avisar(const std::string& p_strTexto) const {
  plataforma::MsgBox(p_strTexto, plataforma::vbOKOnly + plataforma::vbExclamation, titulo_);
}

}  // namespace QZDialogos
