#include "dialogos/clsFormPreImpresion.h"

#include "dialogos/FormAvisoEuro.h"
#include "dialogos/FormIdentificativos.h"
#include "dialogos/FormJustificantes.h"
#include "dialogos/FormOpciones.h"
#include "dialogos/FormTributacion.h"
#include "dialogos/interno/Convenciones.h"
#include "plataforma/Cadenas.h"
#include "plataforma/MsgBox.h"

namespace QZDialogos {

using interno::PasoConCaja;
using plataforma::formas::vbModal;

clsFormPreImpresion::clsFormPreImpresion() : fechaLimite_(FechaLimitePlazoPorDefecto()) {}

clsFormPreImpresion::~clsFormPreImpresion() = default;

void clsFormPreImpresion::strMensajeValidacion(const std::string& s) {
  if (identificativos_) identificativos_->strMensajeVal(s);
}

void clsFormPreImpresion::strMensajeSinImpresora(const std::string& s) {
  if (opciones_) opciones_->strMensajeSinImpresora(s);
}

bool clsFormPreImpresion::booInicializar(const std::string& p_strFormulario) {
  try {
    if (Crear(plataforma::UCase(plataforma::Trim(p_strFormulario)))) return true;
    plataforma::MsgBox("Nombre de formulario Erroneo " + p_strFormulario,
                       plataforma::vbInformation, "Inicializar");
  } catch (...) {
    interno::CajaError("Inicializar");
  }
  return false;
}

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
  PasoConCaja(paso, [&] { plataforma::Establecido(justificantes_).ColMensajes(colMensajes_); });
  PasoConCaja(paso, [&] { plataforma::Establecido(justificantes_).Show(vbModal); });
  aceptar_ = true;
}

void clsFormPreImpresion::MostrarFormAvisoEuro() {
  const std::string paso = "Mostrar Aviso Euro";
  PasoConCaja(paso, [&] { plataforma::Establecido(avisoEuro_).ColMensajes(colMensajes_); });
  PasoConCaja(paso, [&] { plataforma::Establecido(avisoEuro_).Show(vbModal); });
  PasoConCaja(paso, [&] { aceptar_ = plataforma::Establecido(avisoEuro_).booContinuar(); });
}

void clsFormPreImpresion::MostrarFormOpciones() {
  const std::string paso = "Mostrar Opciones";
  auto ventana = [&]() -> FormOpciones& { return plataforma::Establecido(opciones_); };
  PasoConCaja(paso, [&] { ventana().ColMensajes(colMensajes_); });
  PasoConCaja(paso, [&] { ventana().booInternet(internet_); });
  PasoConCaja(paso, [&] { ventana().booPresEnPlazo(presEnPlazo_); });
  PasoConCaja(paso, [&] { ventana().dtmFechaLimitePlazo(fechaLimite_); });
  PasoConCaja(paso, [&] { ventana().strIdiomaPorDefecto(idiomaPorDefecto_); });
  PasoConCaja(paso, [&] { ventana().booIntervaloPaginas(intervaloPaginas_); });
  PasoConCaja(paso, [&] { ventana().strLocalidad(localidad_); });
  PasoConCaja(paso, [&] { ventana().Show(vbModal); });
  aceptar_ = false;
  PasoConCaja(paso, [&] { imprimir_ = ventana().booImprimir(); });
  PasoConCaja(paso, [&] { generarFichero_ = ventana().booFichero(); });
  PasoConCaja(paso, [&] { idiomaImpresion_ = ventana().strIdiomaImpresion(); });
  PasoConCaja(paso, [&] { impresora_ = ventana().strImpresora(); });
  PasoConCaja(paso, [&] { strPresEnPlazo_ = ventana().strPresEnPlazo(); });
  PasoConCaja(paso, [&] { intervalo_ = ventana().strIntervaloPaginas(); });
  PasoConCaja(paso, [&] { localidad_ = ventana().strLocalidad(); });
  PasoConCaja(paso, [&] { fechaFirma_ = ventana().strFechaFirma(); });
}

void clsFormPreImpresion::MostrarFormIdentificativos() {
  const std::string paso = "Mostrar Identificativos";
  auto ventana = [&]() -> FormIdentificativos& { return plataforma::Establecido(identificativos_); };
  PasoConCaja(paso, [&] { ventana().ColMensajes(colMensajes_); });
  PasoConCaja(paso, [&] { ventana().booHabilitarConyuge(habilitarConyuge_); });
  PasoConCaja(paso, [&] { ventana().strValoresSeleccionados(valoresSeleccionados_); });
  PasoConCaja(paso, [&] { ventana().Show(vbModal); });
  PasoConCaja(paso, [&] { aceptar_ = ventana().booAceptar(); });
  PasoConCaja(paso, [&] { valoresSeleccionados_ = ventana().strValoresSeleccionados(); });
}

void clsFormPreImpresion::MostrarFormTributacion() {
  const std::string paso = "Mostrar Tributacion";
  auto ventana = [&]() -> FormTributacion& { return plataforma::Establecido(tributacion_); };
  PasoConCaja(paso, [&] { ventana().ColMensajes(colMensajes_); });
  PasoConCaja(paso, [&] { ventana().Show(vbModal); });
  PasoConCaja(paso, [&] { aceptar_ = ventana().booAceptar(); });
  PasoConCaja(paso, [&] { tipoTributacion_ = ventana().intTipoTrib(); });
}

}  // namespace QZDialogos
