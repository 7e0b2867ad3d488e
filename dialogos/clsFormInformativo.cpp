/*
 * Decides from an INI setting whether to show the informative window, shows it modally and records
 * the user's wish not to see it again. The host has to name the INI file first, as the same file
 * is read before the window and written after it.
 */
#include "dialogos/clsFormInformativo.h"

#include "base/General.h"
#include "dialogos/FormInformativo.h"
#include "dialogos/interno/Convenciones.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"

namespace QZDialogos {

using plataforma::PasoConAviso;

namespace {

constexpr const char* kSeccion = "Preferencias";
constexpr const char* kEntrada = "VentanaInicial";

// Built on the first call and shared by all instances.
const QZBase::General& objGeneral() {
  static const QZBase::General general;
  return general;
}

}  // namespace

clsFormInformativo::clsFormInformativo() : ventana_(std::make_shared<FormInformativo>()) {}

clsFormInformativo::~clsFormInformativo() = default;

std::string clsFormInformativo::strValorMostrarVentana() const {
  return plataforma::Atrapar("clsFormInformativo", "strValorMostrarVentana", std::string(), [&] {
    // An absent entry reads as "S", and " s " counts as "S" too.
    return plataforma::UCase(
        plataforma::Trim(objGeneral().INI_strLeerString(ficheroIni_, kSeccion, kEntrada, "S")));
  });
}

void clsFormInformativo::MostrarFormInformativo() {
  const std::string paso = "Mostrar Informativo";
  if (strValorMostrarVentana() != "S") return;
  PasoConAviso(paso, [&] { ventana_->ColMensajes(colMensajes_); });
  PasoConAviso(paso, [&] { ventana_->Show(plataforma::formas::vbModal); });
  PasoConAviso(paso, [&] {
    // Read after the modal Show, when the user has finished with the window.
    if (!ventana_->booChek()) return;
    // The INI functions answer 0 instead of raising; a setting not written
    // is told as the file error it is.
    if (objGeneral().INI_intEscribirString(ficheroIni_, kSeccion, kEntrada, "N") == 0) {
      plataforma::Raise(plataforma::vbErrAccesoRuta);
    }
  });
}

}  // namespace QZDialogos
