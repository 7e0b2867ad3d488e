/*
 * Shows the same presentation in two languages side by side until the user presses the button. The
 * constructor lays out both panels with empty labels, and Form_Load fills them from the stored
 * strings, so those must be set before loading. Labels are shared out by index: title 0 and
 * messages 0 and 1 belong to the left panel, title 1 and messages 2 and 3 to the right.
 */
#include "dialogos/FormPresentacion.h"

#include "dialogos/iDor.h"
#include "dialogos/interno/Convenciones.h"
#include "plataforma/Atrapar.h"
#include "plataforma/formas/Diseno.h"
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
// Leaves 120 free on each side of the text inside its panel.
constexpr int32_t kAnchoTexto = kAnchoPanel - 240;
constexpr int32_t kIzquierda = 300;
// Measured from the right edge to give both panels the same outer margin: 9165 - 300 - 4140 =
// 4725. The left panel ends at 4440, so 285 remain between them.
constexpr int32_t kDerecha = kAncho - 300 - kAnchoPanel;
constexpr int32_t kBlanco = 0xFFFFFF;

}  // namespace

FormPresentacion::FormPresentacion() : Form("FormPresentacion") {
  iDor::Main();
  interno::FuenteDelDiseno(*this);
  // Two panels side by side, Basque on the left: a title over each, two texts in it.
  const std::initializer_list<ValorDiseno> panel = {{"BackStyle", 1}, {"BackColor", kGrisClaro}};
  // These lists are named variables because both panels use them; their values stay alive until
  // the constructor ends, well past the call that reads them.
  const std::initializer_list<ValorDiseno> titulo = {
      {"BackStyle", 0}, {"Alignment", vbCenter}, {"FontBold", true}, {"ForeColor", kBlanco}};
  const std::initializer_list<ValorDiseno> texto = {{"BackStyle", 0}, {"WordWrap", true}};
  // clang-format off
  Disenar(*this,
          {0, 0, kAncho, kAlto, "",
           {{"BorderStyle", vbBSNone}, {"ControlBox", false}, {"BackColor", kFondo}}},
          {
              {"Image", "imgFondo", -1, (kAncho - 1920) / 2, 600, 1920, 1920, nullptr, nullptr,
               {{"Stretch", false}, {"Picture", Picture::Dibujar(Dibujo::Aplicacion, 128)}}},
              {"Label", "lblPanel", 0, kIzquierda, kArribaPanel, kAnchoPanel, 2040, nullptr, "",
               panel},
              {"Label", "lblTitulo", 0, kIzquierda, kArribaPanel - 330, kAnchoPanel, 285, nullptr,
               "", titulo},
              {"Label", "lblMsg", 0, kIzquierda + 120, kArribaPanel + 120, kAnchoTexto, 840,
               nullptr, "", texto},
              {"Label", "lblMsg", 1, kIzquierda + 120, kArribaPanel + 1080, kAnchoTexto, 840,
               nullptr, "", texto},
              {"Label", "lblPanel", 1, kDerecha, kArribaPanel, kAnchoPanel, 2040, nullptr, "",
               panel},
              {"Label", "lblTitulo", 1, kDerecha, kArribaPanel - 330, kAnchoPanel, 285, nullptr,
               "", titulo},
              {"Label", "lblMsg", 2, kDerecha + 120, kArribaPanel + 120, kAnchoTexto, 840,
               nullptr, "", texto},
              {"Label", "lblMsg", 3, kDerecha + 120, kArribaPanel + 1080, kAnchoTexto, 840,
               nullptr, "", texto},
              {"CommandButton", "cmdAceptar", -1, (kAncho - 1815) / 2, kAlto - 525, 1815, 375,
               nullptr, "Onartu/Aceptar", {{"Default", true}}},
          });
  // clang-format on
  cmdAceptar.Click = [this] { Ignorar([&] { Unload(); }); };
}

// Centring and filling are wrapped separately, so the texts still appear if centring fails. Within
// the second block, a failing caption skips those after it.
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
