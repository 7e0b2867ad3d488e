#pragma once

#include <memory>
#include <string>

#include "dialogos/Exporta.h"
#include "plataforma/Collection.h"
#include "plataforma/Variant.h"
#include "plataforma/formas/CheckBox.h"
#include "plataforma/formas/ComboBox.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Frame.h"
#include "plataforma/formas/Label.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/OptionButton.h"
#include "plataforma/formas/PictureBox.h"
#include "plataforma/formas/TextBox.h"

namespace QZDIALOGOS_API QZDialogos {

// The print options window: print language, printer, page interval, place
// and date of signature, print or generate the file, and the late-filing
// mark after the closing date. Its inputs and results stay readable after it
// unloads; the results are cleared only when the object is made. A failing
// load step shows the "Form Load" box and loading goes on.
class FormOpciones : public plataforma::formas::Form {
 public:
  FormOpciones();

  void ColMensajes(std::shared_ptr<plataforma::Collection> col) { colMensajes_ = std::move(col); }
  void strIdiomaPorDefecto(const std::string& s) { idiomaPorDefecto_ = s; }
  void booInternet(bool b) { internet_ = b; }
  void booPresEnPlazo(bool b) { presEnPlazo_ = b; }
  void booIntervaloPaginas(bool b) { intervaloPaginas_ = b; }
  // The last day of filing in time; later days mark the filing as late.
  void dtmFechaLimitePlazo(plataforma::Fecha f) { fechaLimite_ = f; }
  void strLocalidad(const std::string& s) { localidad_ = s; }
  void strMensajeSinImpresora(const std::string& s) { mensajeSinImpresora_ = s; }

  bool booImprimir() const { return imprimir_; }
  bool booFichero() const { return fichero_; }
  const std::string& strIdiomaImpresion() const { return idiomaImpresion_; }
  const std::string& strImpresora() const { return impresora_; }
  const std::string& strPresEnPlazo() const { return strPresEnPlazo_; }
  const std::string& strIntervaloPaginas() const { return intervalo_; }
  const std::string& strLocalidad() const { return localidad_; }
  const std::string& strFechaFirma() const { return fechaFirma_; }

  plataforma::formas::Matriz<plataforma::formas::Label> Label1{*this, "Label1", {0, 1}};
  plataforma::formas::Unico<plataforma::formas::Image> Image1{*this, "Image1"};
  plataforma::formas::Matriz<plataforma::formas::Label> lbl{*this, "lbl", {0, 1, 2, 3}};
  plataforma::formas::Unico<plataforma::formas::Frame> Frame1{*this, "Frame1"};
  plataforma::formas::Matriz<plataforma::formas::OptionButton> Opt{*this, "Opt", {0, 1}};
  plataforma::formas::Matriz<plataforma::formas::CheckBox> chkOpciones{*this, "chkOpciones"};
  plataforma::formas::Matriz<plataforma::formas::CommandButton> Cmd{*this, "Cmd", {0, 1}};
  plataforma::formas::Unico<plataforma::formas::ComboBox> cboImpresoras{*this, "cboImpresoras"};
  plataforma::formas::Unico<plataforma::formas::CommandButton> CmdCancelar{*this, "CmdCancelar"};
  plataforma::formas::Unico<plataforma::formas::Frame> Frame2{*this, "Frame2"};
  plataforma::formas::Matriz<plataforma::formas::OptionButton> optIntervalo{
      *this, "optIntervalo", {0, 1}};
  plataforma::formas::Unico<plataforma::formas::TextBox> txtIntervalo{*this, "txtIntervalo"};
  plataforma::formas::Unico<plataforma::formas::Label> lblIntervalo{*this, "lblIntervalo"};
  plataforma::formas::Unico<plataforma::formas::Frame> Frame3{*this, "Frame3"};
  plataforma::formas::Unico<plataforma::formas::Label> lblLocalidad{*this, "lblLocalidad"};
  plataforma::formas::Unico<plataforma::formas::TextBox> txtLocalidad{*this, "txtLocalidad"};
  plataforma::formas::Unico<plataforma::formas::Label> lblFecha{*this, "lblFecha"};
  plataforma::formas::Unico<plataforma::formas::TextBox> txtFechaFirma{*this, "txtFechaFirma"};

 protected:
  void Form_Load() override;

 private:
  void Disenar();
  void Eventos();
  void EventosTexto();
  bool EnEuskera() const { return idiomaPorDefecto_ == "EUS"; }
  void LlenarImpresoras();
  void AplicarPlazo();
  void OcultarIntervalo();
  void FechaCambiada();
  void IntervaloCambiado();
  void Aceptar(bool fichero);
  bool booFechaCorrecta();

  std::shared_ptr<plataforma::Collection> colMensajes_;
  std::string idiomaPorDefecto_;
  bool internet_ = false;
  bool presEnPlazo_ = false;
  bool intervaloPaginas_ = false;
  plataforma::Fecha fechaLimite_;
  std::string localidad_;
  std::string mensajeSinImpresora_;
  bool imprimir_ = false;
  bool fichero_ = false;
  std::string idiomaImpresion_;
  std::string impresora_;
  std::string strPresEnPlazo_;
  std::string intervalo_;
  std::string fechaFirma_;
  bool guarda_ = false;
};

// 30 June 2004, the closing date of filing in time unless the host sets another.
plataforma::Fecha FechaLimitePlazoPorDefecto();

}  // namespace QZDialogos
