/*
 * Gives the library's windows a common look and a common start: header strip, font, centring and
 * tag texts. VentanaConCabecera lays out the form, and CargarComun does the work of loading it.
 */
#include "dialogos/interno/Convenciones.h"

#include "dialogos/KMV_FORMS.h"
#include "dialogos/iDor.h"
#include "plataforma/Atrapar.h"
#include "plataforma/MsgBox.h"
#include "plataforma/formas/Control.h"
#include "plataforma/formas/Diseno.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Picture.h"
#include "plataforma/formas/Recursos.h"
#include "plataforma/formas/Screen.h"

namespace QZDialogos::interno {

using namespace plataforma::formas;

namespace {
// Height of the strip and also the side of the icon's square. The 240 image with 30 on both sides
// fills it exactly, and the blue bar takes the remaining width: a form 6000 wide gets a bar of
// 5700 starting at 300.
constexpr int32_t kAltoCabecera = 300;
constexpr int32_t kAzulOscuro = 0x800000;  // red 0, green 0, blue 128
constexpr int32_t kBlanco = 0xFFFFFF;
}  // namespace

void VentanaConCabecera(Form& form, int32_t ancho, int32_t alto) {
  FuenteDelDiseno(form);
  const auto icono = Recursos::LoadResPicture(iDor::kBiblioteca, iDor::kIconoVentana);
  // clang-format off
  Disenar(form, {0, 0, ancho, alto, "", {{"BorderStyle", vbBSNone}, {"ControlBox", false}}},
          {
              {"Label", "Label1", 1, 0, 0, kAltoCabecera, kAltoCabecera, nullptr, "",
               {{"BackStyle", 1}, {"BackColor", kBlanco}}},
              {"Image", "Image1", -1, 30, 30, 240, 240, nullptr, nullptr,
               {{"Stretch", true}, {"Picture", icono}}},
              {"Label", "Label1", 0, kAltoCabecera, 0, ancho - kAltoCabecera, kAltoCabecera,
               nullptr, nullptr,
               {{"BackStyle", 1}, {"BackColor", kAzulOscuro}, {"ForeColor", kBlanco},
                {"FontBold", true}}},
          });
  // clang-format on
}

// Two separate steps, so that a failure to centre is reported without keeping the texts from
// loading.
void CargarComun(Form& form, const std::shared_ptr<plataforma::Collection>& mensajes) {
  plataforma::PasoConAviso("Form Load", [&] { Centrar(form); });
  plataforma::PasoConAviso("Form Load", [&] { KMV_FORMS::CargarMensajes(form, mensajes); });
}

// Half of the spare room goes on each side: a form 8000 wide on a screen 12000 wide starts at
// 2000. A form larger than the screen gets a negative position. The size is passed back unchanged.
void Centrar(Form& form) {
  form.Move((Screen::Width() - form.Width()) / 2, (Screen::Height() - form.Height()) / 2,
            form.Width(), form.Height());
}

void FuenteDelDiseno(Form& form) {
  for (Control* c : form.Controls()) {
    c->FontName("Liberation Sans");
    c->FontSize(8.25);
  }
}

std::string TituloProducto(bool euskera) {
  return euskera ? "600 Eredua - Ondare Eskualdaketak" : "Modelo 600 - Transmisiones Patrimoniales";
}

}  // namespace QZDialogos::interno
