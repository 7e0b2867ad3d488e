/*
 * Runs the pre-print dialogs for a host that sees only this object. booInicializar creates a
 * window by name, and the matching Mostrar method copies the stored inputs into it, shows it
 * modally and copies the results back into fields. Those fields are shared: aceptar_ holds the
 * answer of whichever window was shown last, so the host should read it before showing another.
 */
#include "dialogos/clsFormPreImpresion.h"

#include "dialogos/FormAvisoEuro.h"
#include "dialogos/FormIdentificativos.h"
#include "dialogos/FormJustificantes.h"
#include "dialogos/FormOpciones.h"
#include "dialogos/FormTributacion.h"
#include "dialogos/interno/Convenciones.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/MsgBox.h"

namespace QZDialogos {

using plataforma::PasoConAviso;
using plataforma::formas::vbModal;

clsFormPreImpresion::clsFormPreImpresion() : fechaLimite_(FechaLimitePlazoPorDefecto()) {}

clsFormPreImpresion::~clsFormPreImpresion() = default;

void clsFormPreImpresion::strMensajeValidacion(const std::string& s) {
  // No copy is kept here, so a window created later does not receive this text; it has to be sent
  // after booInicializar.
  if (identificativos_) identificativos_->strMensajeVal(s);
}

void clsFormPreImpresion::strMensajeSinImpresora(const std::string& s) {
  if (opciones_) opciones_->strMensajeSinImpresora(s);
}

bool clsFormPreImpresion::booInicializar(const std::string& p_strFormulario) {
  // False has two sources: an unknown name, reported with its own message, and an exception while
  // creating the window, reported by the last handler.
  return plataforma::Atrapar(
      "clsFormPreImpresion", "booInicializar", false,
      [&] {
        // " FormOpciones " is matched as "FORMOPCIONES", while the message below shows the name as
        // the host wrote it.
        if (Crear(plataforma::UCase(plataforma::Trim(p_strFormulario)))) return true;
        plataforma::MsgBox("Nombre de formulario Erroneo " + p_strFormulario,
                           plataforma::vbInformation, "Inicializar");
        return false;
      },
      [] { plataforma::MostrarDescripcionEnCurso("Inicializar"); });
}

// Expects the name already trimmed and in upper case. The new window is built before the pointer
// is replaced, so if its constructor raises, the earlier window stays in place.
bool clsFormPreImpresion::Crear(const std::string& nombre) {
  if (nombre == "FORMAVISOEURO") {
    avisoEuro_ = std::make_shared<FormAvisoEuro>();
  } else if (nombre == "FORMIDENTIFICATIVOS") {
    identificativos_ = std::make_shared<FormIdentificativos>();
  } else if (nombre == "FORMJUSTIFICANTES") {
    justificantes_ = std::make_shared<FormJustificantes>();
  } else if (nombre == "FORMOPCIONES") {
    opciones_ = std::make_shared<FormOpciones>();
  } else if (nombre == "FORMTRIBUTACION") {
    tributacion_ = std::make_shared<FormTributacion>();
  } else {
    return false;
  }
  return true;
}

void clsFormPreImpresion::MostrarFormJustificantes() {
  const std::string paso = "Mostrar Justificantes";
  PasoConAviso(paso, [&] { plataforma::Establecido(justificantes_).ColMensajes(colMensajes_); });
  PasoConAviso(paso, [&] { plataforma::Establecido(justificantes_).Show(vbModal); });
  // No answer is read from this window; showing it counts as accepted.
  aceptar_ = true;
}

void clsFormPreImpresion::MostrarFormAvisoEuro() {
  const std::string paso = "Mostrar Aviso Euro";
  PasoConAviso(paso, [&] { plataforma::Establecido(avisoEuro_).ColMensajes(colMensajes_); });
  PasoConAviso(paso, [&] { plataforma::Establecido(avisoEuro_).Show(vbModal); });
  PasoConAviso(paso, [&] { aceptar_ = plataforma::Establecido(avisoEuro_).booContinuar(); });
}

void clsFormPreImpresion::MostrarFormOpciones() {
  const std::string paso = "Mostrar Opciones";
  // Looked up anew inside each step, so a failure here is reported by that step instead of leaving
  // the method.
  auto ventana = [&]() -> FormOpciones& { return plataforma::Establecido(opciones_); };
  // Inputs go in before Show because it blocks until the window closes. Each transfer is a step of
  // its own, so one failure does not hold back the others.
  PasoConAviso(paso, [&] { ventana().ColMensajes(colMensajes_); });
  PasoConAviso(paso, [&] { ventana().booInternet(internet_); });
  PasoConAviso(paso, [&] { ventana().booPresEnPlazo(presEnPlazo_); });
  PasoConAviso(paso, [&] { ventana().dtmFechaLimitePlazo(fechaLimite_); });
  PasoConAviso(paso, [&] { ventana().strIdiomaPorDefecto(idiomaPorDefecto_); });
  PasoConAviso(paso, [&] { ventana().booIntervaloPaginas(intervaloPaginas_); });
  PasoConAviso(paso, [&] { ventana().strLocalidad(localidad_); });
  PasoConAviso(paso, [&] { ventana().Show(vbModal); });
  // Clears an answer left by another window; the outcome here is told by imprimir_ and
  // generarFichero_.
  aceptar_ = false;
  // When a read fails, its field keeps the value it had before.
  PasoConAviso(paso, [&] { imprimir_ = ventana().booImprimir(); });
  PasoConAviso(paso, [&] { generarFichero_ = ventana().booFichero(); });
  PasoConAviso(paso, [&] { idiomaImpresion_ = ventana().strIdiomaImpresion(); });
  PasoConAviso(paso, [&] { impresora_ = ventana().strImpresora(); });
  // The text result strPresEnPlazo_ is separate from presEnPlazo_, the flag sent in above.
  PasoConAviso(paso, [&] { strPresEnPlazo_ = ventana().strPresEnPlazo(); });
  PasoConAviso(paso, [&] { intervalo_ = ventana().strIntervaloPaginas(); });
  // Both input and result: the value read back replaces the host's and goes in at the next
  // showing.
  PasoConAviso(paso, [&] { localidad_ = ventana().strLocalidad(); });
  PasoConAviso(paso, [&] { fechaFirma_ = ventana().strFechaFirma(); });
}

void clsFormPreImpresion::MostrarFormIdentificativos() {
  const std::string paso = "Mostrar Identificativos";
  auto ventana = [&]() -> FormIdentificativos& {
    return plataforma::Establecido(identificativos_);
  };
  PasoConAviso(paso, [&] { ventana().ColMensajes(colMensajes_); });
  PasoConAviso(paso, [&] { ventana().booHabilitarConyuge(habilitarConyuge_); });
  PasoConAviso(paso, [&] { ventana().strValoresSeleccionados(valoresSeleccionados_); });
  PasoConAviso(paso, [&] { ventana().Show(vbModal); });
  PasoConAviso(paso, [&] { aceptar_ = ventana().booAceptar(); });
  // Read back whatever booAceptar answered, so the host has to check that before using the values.
  PasoConAviso(paso, [&] { valoresSeleccionados_ = ventana().strValoresSeleccionados(); });
}

void clsFormPreImpresion::MostrarFormTributacion() {
  const std::string paso = "Mostrar Tributacion";
  auto ventana = [&]() -> FormTributacion& { return plataforma::Establecido(tributacion_); };
  PasoConAviso(paso, [&] { ventana().ColMensajes(colMensajes_); });
  PasoConAviso(paso, [&] { ventana().Show(vbModal); });
  PasoConAviso(paso, [&] { aceptar_ = ventana().booAceptar(); });
  // The type is copied even after a cancel: on a new window, choosing joint and then cancelling
  // leaves aceptar_ False and tipoTributacion_ 2.
  PasoConAviso(paso, [&] { tipoTributacion_ = ventana().intTipoTrib(); });
}

}  // namespace QZDialogos
