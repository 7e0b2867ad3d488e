#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dialogos/Exporta.h"
#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace QZDIALOGOS_API QZDialogos {

class FormAvisoEuro;
class FormIdentificativos;
class FormJustificantes;
class FormOpciones;
class FormTributacion;

// The host's entry to the pre-print windows: booInicializar creates the named
// window, the host sets its inputs, a Mostrar... method shows it modally and
// the results are read here. Holds the host's texts and the five windows.
// Every failing step shows the dialogs' error box (the description, titled
// with the step) and the method goes on; nothing is raised.
class clsFormPreImpresion : public plataforma::Objeto {
 public:
  clsFormPreImpresion();
  ~clsFormPreImpresion() override;

  std::shared_ptr<plataforma::Collection> ColMensajes() const { return colMensajes_; }
  void ColMensajes(std::shared_ptr<plataforma::Collection> col) { colMensajes_ = std::move(col); }
  const std::string& strValoresSeleccionados() const { return valoresSeleccionados_; }
  void strValoresSeleccionados(const std::string& s) { valoresSeleccionados_ = s; }
  const std::string& strIdiomaImpresion() const { return idiomaImpresion_; }
  bool booAceptar() const { return aceptar_; }
  bool booImprimir() const { return imprimir_; }
  bool booGenerarFichero() const { return generarFichero_; }
  void booHabilitarConyuge(bool b) { habilitarConyuge_ = b; }
  const std::string& strImpresora() const { return impresora_; }
  void booInternet(bool b) { internet_ = b; }
  void booPresEnPlazo(bool b) { presEnPlazo_ = b; }
  const std::string& strPresEnPlazo() const { return strPresEnPlazo_; }
  int16_t intTipoTributacion() const { return tipoTributacion_; }
  void strIdiomaPorDefecto(const std::string& s) { idiomaPorDefecto_ = s; }
  void booIntervaloPaginas(bool b) { intervaloPaginas_ = b; }
  plataforma::Variant strIntervaloPaginas() const { return plataforma::Variant(intervalo_); }
  const std::string& strLocalidad() const { return localidad_; }
  void strLocalidad(const std::string& s) { localidad_ = s; }
  const std::string& strFechaFirma() const { return fechaFirma_; }
  // Written into the questionnaire or the options window; dropped when that
  // window was not created.
  void strMensajeValidacion(const std::string& s);
  void strMensajeSinImpresora(const std::string& s);
  // Creates the window of that name (any case, blanks around it ignored),
  // replacing an earlier one of its kind; an unknown name shows
  // "Nombre de formulario Erroneo " + name and answers False.
  bool booInicializar(const std::string& p_strFormulario);
  void MostrarFormJustificantes();
  void MostrarFormAvisoEuro();
  void MostrarFormOpciones();
  void MostrarFormIdentificativos();
  void MostrarFormTributacion();
  // The last day of filing in time (30 June 2004 unless set): after it the
  // options window marks the filing as late when booPresEnPlazo is True.
  plataforma::Fecha dtmFechaLimitePlazo() const { return fechaLimite_; }
  void dtmFechaLimitePlazo(plataforma::Fecha f) { fechaLimite_ = f; }

  // The windows, for tests.
  FormOpciones* VentanaOpciones() const { return opciones_.get(); }
  FormIdentificativos* VentanaIdentificativos() const { return identificativos_.get(); }

 private:
  bool Crear(const std::string& nombre);

  std::shared_ptr<plataforma::Collection> colMensajes_;
  std::shared_ptr<FormAvisoEuro> avisoEuro_;
  std::shared_ptr<FormJustificantes> justificantes_;
  std::shared_ptr<FormOpciones> opciones_;
  std::shared_ptr<FormIdentificativos> identificativos_;
  std::shared_ptr<FormTributacion> tributacion_;
  std::string valoresSeleccionados_;
  bool aceptar_ = false;
  bool imprimir_ = false;
  bool generarFichero_ = false;
  std::string idiomaImpresion_;
  bool habilitarConyuge_ = false;
  bool internet_ = false;
  int16_t tipoTributacion_ = 0;
  std::string impresora_;
  std::string strPresEnPlazo_;
  bool presEnPlazo_ = false;
  std::string idiomaPorDefecto_;
  bool intervaloPaginas_ = false;
  std::string intervalo_;
  std::string localidad_;
  std::string fechaFirma_;
  plataforma::Fecha fechaLimite_;
};

}  // namespace QZDialogos
