/*
 * Lays out the about window once in the constructor and fills it each time it loads. The host's
 * setters only store values, and Refrescar copies them into the labels, so a text changed while
 * the window is open shows after the next Refrescar. The choice between a window with a button and
 * one without is made at load time only.
 */
#include "dialogos/FormAcercade.h"

#include "dialogos/iDor.h"
#include "dialogos/interno/Convenciones.h"
#include "plataforma/formas/Diseno.h"
#include "plataforma/formas/Picture.h"
#include "plataforma/formas/Screen.h"

namespace QZDialogos {

using namespace plataforma::formas;

namespace {

constexpr int32_t kAncho = 5370;
constexpr int32_t kGrisClaro = 0xC0C0C0;
// Colours keep blue in the high byte and red in the low one, so 0x800000 is a dark blue, not a
// dark red.
constexpr int32_t kAzulLogo = 0x800000;
constexpr int32_t kBlanco = 0xFFFFFF;

}  // namespace

FormAcercade::FormAcercade() : Form("FormAcercade") {
  iDor::Main();
  // The titles are opaque in the logo's own blue, so that the logo's letters
  // never cross the text.
  const std::initializer_list<ValorDiseno> titulo = {
      {"BackStyle", 1},      {"BackColor", kAzulLogo}, {"WordWrap", true}, {"Alignment", vbCenter},
      {"FontName", "Arial"}, {"FontSize", 15.75},      {"FontBold", true}, {"ForeColor", kBlanco}};
  // clang-format off
  Disenar(*this,
          {0, 0, kAncho, 5970, "",
           {{"BorderStyle", vbBSNone}, {"ControlBox", false}, {"BackColor", kGrisClaro}}},
          {
              {"Frame", "Frame1", -1, 120, 60, kAncho - 240, 5220, nullptr, ""},
              {"Image", "imgLogo", -1, 120, 180, 4890, 4500, "Frame1", nullptr,
               {{"Stretch", true}, {"Picture", Picture::Dibujar(Dibujo::Fondo, 300)}}},
              {"Label", "lblCASTitulo", -1, 360, 480, 4410, 1140, "Frame1", "", titulo},
              {"Label", "lblEUSTitulo", -1, 360, 2280, 4410, 1140, "Frame1", "", titulo},
              {"Label", "lblPieIzq", -1, 180, 4740, 2400, 330, "Frame1", "",
               {{"BackStyle", 0}, {"Alignment", vbLeftJustify}, {"FontName", "Arial"},
                {"FontSize", 12}}},
              {"Label", "lblPieDer", -1, 2550, 4740, 2400, 330, "Frame1", "",
               {{"BackStyle", 0}, {"Alignment", vbRightJustify}, {"FontName", "Arial"},
                {"FontSize", 12}}},
              {"CommandButton", "cmdAceptar", -1, kAncho - 1335, 5445, 1215, 375, nullptr,
               nullptr, {{"FontName", "Liberation Sans"}, {"FontSize", 8.25}}},
          });
  // clang-format on
  cmdAceptar.Click = [this] { Unload(); };
}

void FormAcercade::Refrescar() {
  // The language sets the offset: "EUS" gives 100 and so string 101, while any other language
  // gives string 1.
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
  // Refrescar does not look at this flag, so booBtnAceptar has to be set before the window loads.
  if (btnAceptar_) {
    Screen::MousePointer(vbDefault);
    cmdAceptar->Visible(true);
  } else {
    // With the button designed at 5445, the height becomes 5445 - 20 = 5425 instead of 5970.
    cmdAceptar->Visible(false);
    // Cuts the button row off.
    Height(cmdAceptar->Top() - 20);
  }
}

}  // namespace QZDialogos
