#include "dialogos/FormOpciones.h"

#include "base/clsValFecha.h"
#include "dialogos/iDor.h"
#include "dialogos/interno/Convenciones.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Fechas.h"
#include "plataforma/MsgBox.h"
#include "plataforma/Reloj.h"
#include "plataforma/formas/Recursos.h"
#include "plataforma/impresora/Printer.h"

namespace QZDialogos {

using namespace plataforma::formas;
using plataforma::PasoConAviso;

namespace {

constexpr int32_t kAncho = 5490;
constexpr int32_t kAlto = 4155;
constexpr int32_t kArribaFirma = 3130;
constexpr const char* kFormLoad = "Form Load";

bool EsDigito(int16_t tecla) { return tecla >= '0' && tecla <= '9'; }

bool EsDigito(const std::string& caracter) { return caracter.size() == 1 && EsDigito(caracter[0]); }

void SeleccionarTodo(TextBox& caja) {
  caja.SelStart(0);
  caja.SelLength(plataforma::Len(caja.Text()));
}

}  // namespace

plataforma::Fecha FechaLimitePlazoPorDefecto() { return plataforma::DateSerial(2004, 6, 30); }

FormOpciones::FormOpciones() : Form("FormOpciones"), fechaLimite_(FechaLimitePlazoPorDefecto()) {
  iDor::Main();
  interno::SinTitulo(*this, kAncho, kAlto);
  Disenar();
  DisenarIntervalo();
  DisenarFirma();
  interno::FuenteDelDiseno(*this);
  interno::Cabecera(Label1(0), Label1(1), *Image1, kAncho);
  Eventos();
  EventosTexto();
}

void FormOpciones::Disenar() {
  Label1(0).Tag("MSG1");
  Label1(0).Caption("Opciones");
  lbl(0).Tag("MSG2");
  lbl(0).Caption("Idioma");
  lbl(0).Move(120, 400, 1700, 225);
  Frame1->Caption("");
  Frame1->Move(120, 620, 1700, 900);
  Opt(0).Container(*Frame1);
  Opt(0).Tag("MSG3");
  Opt(0).Caption("Castellano");
  Opt(0).Move(150, 180, 1450, 255);
  Opt(1).Container(*Frame1);
  Opt(1).Tag("MSG4");
  Opt(1).Caption("Euskera");
  Opt(1).Move(150, 520, 1450, 255);
  chkOpciones(0).Tag("MSG8");
  chkOpciones(0).Caption("Presentación Fuera de Plazo_");
  chkOpciones(0).Move(2000, 360, 3400, 255);
  chkOpciones(0).Visible(false);
  const auto impresora = Recursos::LoadResPicture(iDor::kBiblioteca, iDor::kIconoImpresora);
  const auto fichero = Recursos::LoadResPicture(iDor::kBiblioteca, iDor::kIconoVentana);
  Cmd(0).Style(1);
  Cmd(0).Caption("");
  Cmd(0).Picture_(impresora);
  Cmd(0).Move(2000, 660, 480, 420);
  lbl(1).Tag("MSG5");
  lbl(1).Caption("Imprimir  declaración");
  lbl(1).Move(2560, 760, 2850, 225);
  Cmd(1).Style(1);
  Cmd(1).Caption("");
  Cmd(1).Picture_(fichero);
  Cmd(1).Move(2000, 1140, 480, 420);
  Cmd(1).Visible(false);
  lbl(2).Tag("MSG6");
  lbl(2).Caption("Generar fichero para enviar por Internet");
  lbl(2).WordWrap(true);
  lbl(2).Move(2560, 1160, 2850, 400);
  lbl(2).Visible(false);
  cboImpresoras->Style(2);
  cboImpresoras->Move(120, 1720, 3900, 315);
  CmdCancelar->Tag("MSG7");
  CmdCancelar->Caption("Cancelar");
  CmdCancelar->Move(4140, 1690, 1215, 375);
}

void FormOpciones::DisenarIntervalo() {
  Frame2->Tag("MSG9");
  Frame2->Caption("Intervalo de páginas");
  Frame2->Move(120, 2160, 5250, 900);
  for (Control* c : std::initializer_list<Control*>{&optIntervalo(0), &optIntervalo(1),
                                                   &*txtIntervalo, &*lblIntervalo, &lbl(3)}) {
    c->Container(*Frame2);
  }
  optIntervalo(1).Tag("MSG11");
  optIntervalo(1).Caption("Todas");
  optIntervalo(1).Move(120, 270, 1000, 255);
  lbl(3).Tag("MSG13");
  lbl(3).Caption("( hasta la pág. 15 )");
  lbl(3).Move(1140, 300, 1560, 225);
  optIntervalo(0).Tag("MSG10");
  optIntervalo(0).Caption("Páginas:");
  optIntervalo(0).Move(120, 580, 1200, 255);
  txtIntervalo->MaxLength(20);
  txtIntervalo->Move(1340, 555, 1360, 285);
  lblIntervalo->Tag("MSG12");
  lblIntervalo->Caption(
      "Escriba números de página e intervalos separados por comas. Ejemplo: 1,3,5-7,9");
  lblIntervalo->WordWrap(true);
  lblIntervalo->Move(2780, 230, 2400, 640);
}

void FormOpciones::DisenarFirma() {
  Frame3->Caption("");
  Frame3->Move(120, kArribaFirma, 5250, 900);
  for (Control* c : std::initializer_list<Control*>{&*lblLocalidad, &*txtLocalidad, &*lblFecha,
                                                   &*txtFechaFirma}) {
    c->Container(*Frame3);
  }
  lblLocalidad->Tag("MSG14");
  lblLocalidad->Caption("Localidad");
  lblLocalidad->Move(120, 380, 900, 225);
  txtLocalidad->MaxLength(15);
  txtLocalidad->Move(1040, 340, 1900, 285);
  lblFecha->Tag("MSG15");
  lblFecha->Caption("Fecha");
  lblFecha->Move(3100, 380, 620, 225);
  txtFechaFirma->MaxLength(10);
  txtFechaFirma->Move(3740, 340, 1300, 285);
}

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
    caja->GotFocus = [caja] { SeleccionarTodo(**caja); };
  }
  // Enter moves on to the next control, as Tab does.
  txtLocalidad.KeyPress = [this](int16_t& tecla) {
    if (tecla == vbKeyReturn) {
      tecla = 0;
      SiguienteControl();
    }
  };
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

void FormOpciones::Form_Load() {
  // A window shown again starts from its design layout.
  PasoConAviso(kFormLoad, [&] {
    Height(kAlto);
    Frame2->Visible(true);
    Frame3->Top(kArribaFirma);
    guarda_ = true;
    txtIntervalo->Text("");
    guarda_ = false;
  });
  interno::CargarComun(*this, colMensajes_);
  PasoConAviso(kFormLoad, [&] { chkOpciones(0).Visible(false); });
  PasoConAviso(kFormLoad, [&] { idiomaImpresion_ = "C"; });
  PasoConAviso(kFormLoad, [&] {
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
    fechaFirma_ = plataforma::FormatFecha(plataforma::Date(),
                                          EnEuskera() ? "yyyy/mm/dd" : "dd/mm/yyyy");
    txtFechaFirma->Text(fechaFirma_);
  });
  PasoConAviso(kFormLoad, [&] { optIntervalo(1).Value(true); });
  PasoConAviso(kFormLoad, [&] {
    if (!intervaloPaginas_) OcultarIntervalo();
  });
}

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

void FormOpciones::AplicarPlazo() {
  if (!presEnPlazo_ || plataforma::Date() <= plataforma::DateValue(fechaLimite_)) return;
  chkOpciones(0).Visible(true);
  chkOpciones(0).Value(vbChecked);
  strPresEnPlazo_ = "N";
}

void FormOpciones::OcultarIntervalo() {
  Frame2->Visible(false);
  Frame3->Top(Frame3->Top() - Frame2->Height());
  Height(Height() - Frame2->Height());
}

void FormOpciones::FechaCambiada() {
  const std::string texto = txtFechaFirma->Text();
  const int32_t largo = plataforma::Len(texto);
  const bool separa = EnEuskera() ? (largo == 4 || largo == 7) : (largo == 2 || largo == 5);
  if (!separa) return;
  txtFechaFirma->Text(texto + "/");
  txtFechaFirma->SelStart(largo + 1);
}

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
