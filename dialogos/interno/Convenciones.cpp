#include "dialogos/interno/Convenciones.h"

#include "dialogos/KMV_FORMS.h"
#include "dialogos/iDor.h"
#include "plataforma/Atrapar.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Label.h"
#include "plataforma/formas/PictureBox.h"
#include "plataforma/formas/Recursos.h"
#include "plataforma/formas/Screen.h"

namespace QZDialogos::interno {

using namespace plataforma::formas;

namespace {
constexpr int32_t kAltoCabecera = 300;
constexpr int32_t kAzulOscuro = 0x800000;  // red 0, green 0, blue 128
constexpr int32_t kBlanco = 0xFFFFFF;
}  // namespace

void SinTitulo(Form& form, int32_t ancho, int32_t alto) {
  form.BorderStyle(vbBSNone);
  form.ControlBox(false);
  form.Caption("");
  form.Move(0, 0, ancho, alto);
}

void CargarComun(Form& form, const std::shared_ptr<plataforma::Collection>& mensajes) {
  plataforma::PasoConAviso("Form Load", [&] { Centrar(form); });
  plataforma::PasoConAviso("Form Load", [&] { KMV_FORMS::CargarMensajes(form, mensajes); });
}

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

void Cabecera(Label& barra, Label& fondo, Image& icono, int32_t ancho) {
  fondo.Move(0, 0, kAltoCabecera, kAltoCabecera);
  fondo.BackStyle(1);
  fondo.BackColor(kBlanco);
  fondo.Caption("");
  icono.Stretch(true);
  icono.Picture_(Recursos::LoadResPicture(iDor::kBiblioteca, iDor::kIconoVentana));
  icono.Move(30, 30, 240, 240);
  barra.Move(kAltoCabecera, 0, ancho - kAltoCabecera, kAltoCabecera);
  barra.BackStyle(1);
  barra.BackColor(kAzulOscuro);
  barra.ForeColor(kBlanco);
  barra.FontBold(true);
}

std::string TituloProducto(bool euskera) {
  return euskera ? "600 Eredua - Ondare Eskualdaketak" : "Modelo 600 - Transmisiones Patrimoniales";
}

}  // namespace QZDialogos::interno
