#include "dialogos/FormAcercade.h"

#include "dialogos/iDor.h"
#include "dialogos/interno/Convenciones.h"
#include "plataforma/formas/Picture.h"
#include "plataforma/formas/Screen.h"

namespace QZDialogos {

using namespace plataforma::formas;

namespace {

constexpr int32_t kAncho = 5370;
constexpr int32_t kGrisClaro = 0xC0C0C0;

void Titulo(Label& l, Frame& marco, int32_t arriba) {
  l.Container(marco);
  l.Caption("");
  // Opaque in the logo's own blue, so that the logo's letters never cross the text.
  l.BackStyle(1);
  l.BackColor(0x800000);
  l.WordWrap(true);
  l.Alignment(vbCenter);
  l.FontName("Arial");
  l.FontSize(15.75);
  l.FontBold(true);
  l.ForeColor(0xFFFFFF);
  l.Move(360, arriba, 4410, 1140);
}

void Pie(Label& l, Frame& marco, int32_t izquierda, int16_t alineacion) {
  l.Container(marco);
  l.Caption("");
  l.BackStyle(0);
  l.Alignment(alineacion);
  l.FontName("Arial");
  l.FontSize(12);
  l.Move(izquierda, 4740, 2400, 330);
}

}  // namespace

FormAcercade::FormAcercade() : Form("FormAcercade") {
  iDor::Main();
  BorderStyle(vbBSNone);
  ControlBox(false);
  Caption("");
  Move(0, 0, kAncho, 5970);
  BackColor(kGrisClaro);
  Frame1->Caption("");
  Frame1->Move(120, 60, kAncho - 240, 5220);
  imgLogo->Container(*Frame1);
  imgLogo->Stretch(true);
  imgLogo->Picture_(Picture::Dibujar(Dibujo::Fondo, 300));
  imgLogo->Move(120, 180, 4890, 4500);
  Titulo(*lblCASTitulo, *Frame1, 480);
  Titulo(*lblEUSTitulo, *Frame1, 2280);
  Pie(*lblPieIzq, *Frame1, 180, vbLeftJustify);
  Pie(*lblPieDer, *Frame1, 2550, vbRightJustify);
  cmdAceptar->Move(kAncho - 1335, 5445, 1215, 375);
  cmdAceptar->FontName("Liberation Sans");
  cmdAceptar->FontSize(8.25);
  cmdAceptar.Click = [this] { Unload(); };
}

void FormAcercade::Refrescar() {
  cmdAceptar->Caption(iDor::Cadena(desplazamiento_ + 1));
  lblCASTitulo->Caption(casTitulo_);
  lblEUSTitulo->Caption(eusTitulo_);
  lblPieIzq->Caption(pieIzqdo_);
  lblPieDer->Caption(pieDcho_);
  Refresh();
}

void FormAcercade::Form_Load() {
  interno::Centrar(*this);
  Refrescar();
  if (btnAceptar_) {
    Screen::MousePointer(vbDefault);
    cmdAceptar->Visible(true);
  } else {
    cmdAceptar->Visible(false);
    // Cuts the button row off.
    Height(cmdAceptar->Top() - 20);
  }
}

}  // namespace QZDialogos
