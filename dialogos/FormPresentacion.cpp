#include "dialogos/FormPresentacion.h"

#include "dialogos/iDor.h"
#include "dialogos/interno/Convenciones.h"
#include "plataforma/Atrapar.h"
#include "plataforma/formas/Picture.h"

namespace QZDialogos {

using namespace plataforma::formas;
using plataforma::Ignorar;

namespace {

constexpr int32_t kAncho = 9165;
constexpr int32_t kAlto = 6135;
constexpr int32_t kGrisClaro = 0xC0C0C0;
constexpr int32_t kFondo = 0x804020;
constexpr int32_t kArribaPanel = 3240;
constexpr int32_t kAnchoPanel = 4140;

}  // namespace

FormPresentacion::FormPresentacion() : Form("FormPresentacion") {
  iDor::Main();
  BorderStyle(vbBSNone);
  ControlBox(false);
  Caption("");
  Move(0, 0, kAncho, kAlto);
  BackColor(kFondo);
  imgFondo->Stretch(false);
  imgFondo->Picture_(Picture::Dibujar(Dibujo::Aplicacion, 128));
  imgFondo->Move((kAncho - 1920) / 2, 600, 1920, 1920);
  for (int16_t lado = 0; lado < 2; ++lado) {
    const int32_t izquierda = lado == 0 ? 300 : kAncho - 300 - kAnchoPanel;
    lblPanel(lado).Caption("");
    lblPanel(lado).BackStyle(1);
    lblPanel(lado).BackColor(kGrisClaro);
    lblPanel(lado).Move(izquierda, kArribaPanel, kAnchoPanel, 2040);
    lblTitulo(lado).Caption("");
    lblTitulo(lado).BackStyle(0);
    lblTitulo(lado).Alignment(vbCenter);
    lblTitulo(lado).Move(izquierda, kArribaPanel - 330, kAnchoPanel, 285);
    for (int16_t parte = 0; parte < 2; ++parte) {
      Label& msg = lblMsg(static_cast<int16_t>(lado * 2 + parte));
      msg.Caption("");
      msg.BackStyle(0);
      msg.WordWrap(true);
      msg.Move(izquierda + 120, kArribaPanel + 120 + parte * 960, kAnchoPanel - 240, 840);
    }
  }
  cmdAceptar->Caption("Onartu/Aceptar");
  cmdAceptar->Default(true);
  cmdAceptar->Move((kAncho - 1815) / 2, kAlto - 525, 1815, 375);
  interno::FuenteDelDiseno(*this);
  for (int16_t lado = 0; lado < 2; ++lado) {
    lblTitulo(lado).FontBold(true);
    lblTitulo(lado).ForeColor(0xFFFFFF);
  }
  cmdAceptar.Click = [this] { Ignorar([&] { Unload(); }); };
}

void FormPresentacion::Form_Load() {
  Ignorar([&] { interno::Centrar(*this); });
  Ignorar([&] {
    lblTitulo(0).Caption(tituloEus_);
    lblMsg(0).Caption(msgEus1_);
    lblMsg(1).Caption(msgEus2_);
    lblTitulo(1).Caption(tituloCas_);
    lblMsg(2).Caption(msgCas1_);
    lblMsg(3).Caption(msgCas2_);
  });
}

}  // namespace QZDialogos
