/*
 * Collects the print options and checks them before closing. The host sets the inputs, Form_Load
 * turns them into control states, and the event handlers keep the fields well formed while the
 * user types. Aceptar copies the controls into the results and unloads, but only if there is a
 * printer and the date is valid. Language and late-filing mark are different: their clicks write
 * the result at once. The text handlers rewrite their own boxes, so they rely on a guard flag or
 * on text lengths to stop calling themselves.
 */
#include "dialogos/FormOpciones.h"

#include "base/clsValFecha.h"
#include "dialogos/iDor.h"
#include "dialogos/interno/Convenciones.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Fechas.h"
#include "plataforma/MsgBox.h"
#include "plataforma/Reloj.h"
#include "plataforma/formas/Diseno.h"
#include "plataforma/formas/Recursos.h"
#include "plataforma/impresora/Printer.h"

namespace QZDialogos {

using namespace plataforma::formas;
using plataforma::PasoConAviso;

namespace {

constexpr int32_t kAncho = 5490;
constexpr int32_t kAlto = 4155;
// Used by the design and again by Form_Load, which puts the signature frame back here after
// OcultarIntervalo has moved it up.
constexpr int32_t kArribaFirma = 3130;
constexpr const char* kFormLoad = "Form Load";

bool EsDigito(int16_t tecla) { return tecla >= '0' && tecla <= '9'; }

// The size is tested before the first character is read, so an empty string is simply not a digit.
bool EsDigito(const std::string& caracter) { return caracter.size() == 1 && EsDigito(caracter[0]); }

// Selects the whole text, so that typing replaces it.
void SeleccionarTodo(TextBox& caja) {
  caja.SelStart(0);
  caja.SelLength(plataforma::Len(caja.Text()));
}

}  // namespace

plataforma::Fecha FechaLimitePlazoPorDefecto() { return plataforma::DateSerial(2004, 6, 30); }

// Handlers are attached after the design is applied, so laying out the controls runs none of them.
FormOpciones::FormOpciones() : Form("FormOpciones"), fechaLimite_(FechaLimitePlazoPorDefecto()) {
  iDor::Main();
  interno::VentanaConCabecera(*this, kAncho, kAlto);
  Disenar();
  Eventos();
  EventosTexto();
}

// This member hides the library function of the same name, hence the full qualification in the
// call below. Controls that name a frame are placed relative to that frame, not to the window. The
// file button and its label start hidden, and Form_Load shows them if the host allows filing by
// Internet.
void FormOpciones::Disenar() {
  const auto impresora = Recursos::LoadResPicture(iDor::kBiblioteca, iDor::kIconoImpresora);
  const auto fichero = Recursos::LoadResPicture(iDor::kBiblioteca, iDor::kIconoVentana);
  // clang-format off
  plataforma::formas::Disenar(*this, {
      {"Label", "Label1", 0, kSinMover, 0, 0, 0, nullptr, "Opciones", {{"Tag", "MSG1"}}},
      {"Label", "lbl", 0, 120, 400, 1700, 225, nullptr, "Idioma", {{"Tag", "MSG2"}}},
      {"Frame", "Frame1", -1, 120, 620, 1700, 900, nullptr, ""},
      {"OptionButton", "Opt", 0, 150, 180, 1450, 255, "Frame1", "Castellano", {{"Tag", "MSG3"}}},
      {"OptionButton", "Opt", 1, 150, 520, 1450, 255, "Frame1", "Euskera", {{"Tag", "MSG4"}}},
      {"CheckBox", "chkOpciones", 0, 2000, 360, 3400, 255, nullptr,
       "Presentación Fuera de Plazo_", {{"Tag", "MSG8"}, {"Visible", false}}},
      {"CommandButton", "Cmd", 0, 2000, 660, 480, 420, nullptr, "",
       {{"Style", 1}, {"Picture", impresora}}},
      {"Label", "lbl", 1, 2560, 760, 2850, 225, nullptr, "Imprimir  declaración",
       {{"Tag", "MSG5"}}},
      {"CommandButton", "Cmd", 1, 2000, 1140, 480, 420, nullptr, "",
       {{"Style", 1}, {"Picture", fichero}, {"Visible", false}}},
      {"Label", "lbl", 2, 2560, 1160, 2850, 400, nullptr,
       "Generar fichero para enviar por Internet",
       {{"Tag", "MSG6"}, {"WordWrap", true}, {"Visible", false}}},
      {"ComboBox", "cboImpresoras", -1, 120, 1720, 3900, 315, nullptr, nullptr, {{"Style", 2}}},
      {"CommandButton", "CmdCancelar", -1, 4140, 1690, 1215, 375, nullptr, "Cancelar",
       {{"Tag", "MSG7"}}},

      {"Frame", "Frame2", -1, 120, 2160, 5250, 900, nullptr, "Intervalo de páginas",
       {{"Tag", "MSG9"}}},
      {"OptionButton", "optIntervalo", 1, 120, 270, 1000, 255, "Frame2", "Todas",
       {{"Tag", "MSG11"}}},
      {"Label", "lbl", 3, 1140, 300, 1560, 225, "Frame2", "( hasta la pág. 15 )",
       {{"Tag", "MSG13"}}},
      {"OptionButton", "optIntervalo", 0, 120, 580, 1200, 255, "Frame2", "Páginas:",
       {{"Tag", "MSG10"}}},
      {"TextBox", "txtIntervalo", -1, 1340, 555, 1360, 285, "Frame2", nullptr,
       {{"MaxLength", 20}}},
      {"Label", "lblIntervalo", -1, 2780, 230, 2400, 640, "Frame2",
       "Escriba números de página e intervalos separados por comas. Ejemplo: 1,3,5-7,9",
       {{"Tag", "MSG12"}, {"WordWrap", true}}},

      {"Frame", "Frame3", -1, 120, kArribaFirma, 5250, 900, nullptr, ""},
      {"Label", "lblLocalidad", -1, 120, 380, 900, 225, "Frame3", "Localidad",
       {{"Tag", "MSG14"}}},
      {"TextBox", "txtLocalidad", -1, 1040, 340, 1900, 285, "Frame3", nullptr,
       {{"MaxLength", 15}}},
      {"Label", "lblFecha", -1, 3100, 380, 620, 225, "Frame3", "Fecha", {{"Tag", "MSG15"}}},
      {"TextBox", "txtFechaFirma", -1, 3740, 340, 1300, 285, "Frame3", nullptr,
       {{"MaxLength", 10}}},
  });
  // clang-format on
}

// Button 1 generates the file and button 0 prints. Cancelling only unloads, so imprimir_ and
// fichero_ keep their values, both false on a new object. A ticked box means late filing and gives
// "N"; unticking it gives "S" again.
void FormOpciones::Eventos() {
  Opt.Click = [this](int16_t i) { idiomaImpresion_ = i == 0 ? "C" : "E"; };
  chkOpciones.Click = [this] { strPresEnPlazo_ = chkOpciones(0).Value() == vbChecked ? "N" : "S"; };
  Cmd.Click = [this](int16_t i) { Aceptar(i == 1); };
  CmdCancelar.Click = [this] { Unload(); };
  txtFechaFirma.Change = [this] { FechaCambiada(); };
  txtIntervalo.Change = [this] { IntervaloCambiado(); };
}

void FormOpciones::EventosTexto() {
  for (auto* caja : {&txtLocalidad, &txtFechaFirma, &txtIntervalo}) {
    // The pointer is captured by value and refers to a member of this window, so it outlives the
    // loop variable.
    caja->GotFocus = [caja] { SeleccionarTodo(**caja); };
  }
  // Enter moves on to the next control, as Tab does.
  txtLocalidad.KeyPress = [this](int16_t& tecla) {
    if (tecla == vbKeyReturn) {
      tecla = 0;
      SiguienteControl();
    }
  };
  // Only digits get through, because FechaCambiada adds the slashes. Backspace clears the whole
  // box: taking just the slash off "30/" would leave two characters, and the slash would come
  // straight back. Setting the key to 0 discards it.
  txtFechaFirma.KeyPress = [this](int16_t& tecla) {
    if (tecla == vbKeyReturn) {
      tecla = 0;
      SiguienteControl();
    } else if (tecla == vbKeyBack) {
      tecla = 0;
      txtFechaFirma->Text("");
    } else if (!EsDigito(tecla)) {
      tecla = 0;
    }
  };
  // Delete does not arrive as a KeyPress, so it is caught here and clears the date in the same way
  // as Backspace.
  txtFechaFirma.KeyDown = [this](int16_t& codigo, int16_t) {
    if (codigo != vbKeyDelete) return;
    codigo = 0;
    txtFechaFirma->Text("");
  };
  txtIntervalo.KeyPress = [this](int16_t& tecla) {
    if (tecla == vbKeyReturn) {
      tecla = 0;
      SiguienteControl();
    } else if (!EsDigito(tecla) && tecla != '-' && tecla != ',' && tecla != vbKeyBack) {
      tecla = 0;
    }
  };
}

// Each step is wrapped separately so that one failure does not stop the next. The order still
// counts: the common texts are loaded before the captions that depend on the language, and
// strPresEnPlazo_ is set to "S" before AplicarPlazo may turn it into "N".
void FormOpciones::Form_Load() {
  // A window shown again starts from its design layout.
  PasoConAviso(kFormLoad, [&] {
    // OcultarIntervalo subtracts from the current position and height, so without this reset each
    // new showing would shrink the window further.
    Height(kAlto);
    Frame2->Visible(true);
    Frame3->Top(kArribaFirma);
    // The guard keeps emptying the box from counting as typing, which would select the page
    // interval option.
    guarda_ = true;
    txtIntervalo->Text("");
    guarda_ = false;
  });
  interno::CargarComun(*this, colMensajes_);
  PasoConAviso(kFormLoad, [&] { chkOpciones(0).Visible(false); });
  // Set first as a fallback, so a language is in place even if the next step fails.
  PasoConAviso(kFormLoad, [&] { idiomaImpresion_ = "C"; });
  PasoConAviso(kFormLoad, [&] {
    // The Basque captions are 100 entries further on: the place label uses 8 or 108, the date
    // label 9 or 109.
    const int32_t desplazamiento = EnEuskera() ? 100 : 0;
    Opt(EnEuskera() ? 1 : 0).Value(true);
    idiomaImpresion_ = EnEuskera() ? "E" : "C";
    lblLocalidad->Caption(iDor::Cadena(desplazamiento + 8));
    lblFecha->Caption(iDor::Cadena(desplazamiento + 9));
  });
  PasoConAviso(kFormLoad, [&] {
    Cmd(1).Visible(internet_);
    lbl(2).Visible(internet_);
  });
  PasoConAviso(kFormLoad, [&] { strPresEnPlazo_ = "S"; });
  PasoConAviso(kFormLoad, [&] { LlenarImpresoras(); });
  PasoConAviso(kFormLoad, [&] { AplicarPlazo(); });
  PasoConAviso(kFormLoad, [&] { txtLocalidad->Text(localidad_); });
  PasoConAviso(kFormLoad, [&] {
    // Today's date is ten characters long in both formats, a length at which FechaCambiada adds no
    // slash.
    fechaFirma_ =
        plataforma::FormatFecha(plataforma::Date(), EnEuskera() ? "yyyy/mm/dd" : "dd/mm/yyyy");
    txtFechaFirma->Text(fechaFirma_);
  });
  PasoConAviso(kFormLoad, [&] { optIntervalo(1).Value(true); });
  PasoConAviso(kFormLoad, [&] {
    if (!intervaloPaginas_) OcultarIntervalo();
  });
}

// Rebuilds the list and preselects the default printer by name; the entry just added is the last
// one, hence ListCount() - 1. With no printers the list stays empty, which is what Aceptar tests.
void FormOpciones::LlenarImpresoras() {
  cboImpresoras->Clear();
  const plataforma::Printer& impresora = plataforma::ImpresoraEnVigor();
  const std::string porDefecto = impresora.DeviceName();
  const plataforma::ColeccionImpresoras impresoras = impresora.Printers();
  for (int32_t i = 0; i < impresoras.Count(); ++i) {
    const std::string nombre = impresoras.DeviceName(i);
    cboImpresoras->AddItem(nombre);
    if (nombre == porDefecto) cboImpresoras->ListIndex(cboImpresoras->ListCount() - 1);
  }
}

// Acts only if the host asked for the check and the closing date has passed. The closing day
// itself is still in time: with 30 June 2004, the box first appears on 1 July. It comes up ticked,
// but the user can untick it.
void FormOpciones::AplicarPlazo() {
  if (!presEnPlazo_ || plataforma::Date() <= plataforma::DateValue(fechaLimite_)) return;
  chkOpciones(0).Visible(true);
  chkOpciones(0).Value(vbChecked);
  strPresEnPlazo_ = "N";
}

// Closes the gap left by the hidden frame. With its height of 900, the signature frame goes from
// 3130 to 2230 and the window from 4155 to 3255.
void FormOpciones::OcultarIntervalo() {
  Frame2->Visible(false);
  Frame3->Top(Frame3->Top() - Frame2->Height());
  Height(Height() - Frame2->Height());
}

// Adds the slash once a day, month or year is complete. In Spanish "30" becomes "30/" and "30/06"
// becomes "30/06/"; in Basque the slashes follow "2004" and "2004/06". Setting the text triggers
// this handler again, but the new length is never one that separates, so it stops there. The caret
// is then put after the slash.
void FormOpciones::FechaCambiada() {
  const std::string texto = txtFechaFirma->Text();
  const int32_t largo = plataforma::Len(texto);
  const bool separa = EnEuskera() ? (largo == 4 || largo == 7) : (largo == 2 || largo == 5);
  if (!separa) return;
  txtFechaFirma->Text(texto + "/");
  txtFechaFirma->SelStart(largo + 1);
}

// Any change to the box selects the page interval option, even emptying it. A text must start with
// a digit and may not end in two separators: ",3" becomes "3" and "1,-" becomes "1,". Two
// characters need no second test, as the first is already known to be a digit. The guard stops the
// corrections from running this again.
void FormOpciones::IntervaloCambiado() {
  if (guarda_) return;
  optIntervalo(0).Value(true);
  optIntervalo(1).Value(false);
  guarda_ = true;
  const std::string texto = txtIntervalo->Text();
  const int32_t largo = plataforma::Len(texto);
  if (largo > 0 && !EsDigito(plataforma::Left(texto, 1))) {
    txtIntervalo->Text(plataforma::Mid(texto, 2));
  } else if (largo > 2 && !EsDigito(plataforma::Mid(texto, largo - 1, 1)) &&
             !EsDigito(plataforma::Right(texto, 1))) {
    txtIntervalo->Text(plataforma::Left(texto, largo - 1));
    txtIntervalo->SelStart(largo - 1);
  }
  guarda_ = false;
}

// Nothing is stored until both checks pass, so a refusal leaves the window open and the earlier
// results untouched. The printer check applies to generating the file as well. On success exactly
// one of fichero_ and imprimir_ is true.
void FormOpciones::Aceptar(bool fichero) {
  if (cboImpresoras->ListCount() == 0) {
    plataforma::MsgBox(mensajeSinImpresora_, plataforma::vbCritical, interno::TituloProducto());
    return;
  }
  if (!booFechaCorrecta()) return;
  fichero_ = fichero;
  imprimir_ = !fichero;
  impresora_ = cboImpresoras->Text();
  // With "Todas" chosen no interval is reported, whatever was typed before.
  if (intervaloPaginas_) intervalo_ = optIntervalo(0).Value() ? txtIntervalo->Text() : "";
  localidad_ = txtLocalidad->Text();
  fechaFirma_ = txtFechaFirma->Text();
  Unload();
}

// Checks the date in the order used by the window's language, year first in Basque. On an error it
// shows entry 7 or 107 and returns to the date box; a failure to set the focus is ignored, since
// the answer is already known.
bool FormOpciones::booFechaCorrecta() {
  auto validador = std::make_shared<QZBase::clsValFecha>();
  validador->Formato(EnEuskera() ? QZBase::tipffaaaammdd : QZBase::tipffDDMMAAAA);
  validador->strValor(txtFechaFirma->Text());
  const bool correcta = validador->booVal_Correcto();
  if (!correcta) {
    plataforma::MsgBox(iDor::Cadena(EnEuskera() ? 107 : 7), plataforma::vbExclamation,
                       interno::TituloProducto(EnEuskera()));
    plataforma::Ignorar([&] { txtFechaFirma->SetFocus(); });
  }
  return correcta;
}

}  // namespace QZDialogos
