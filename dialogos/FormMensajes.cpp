/*
 * Shows a message with up to three buttons and reports which one was pressed. The host first sets
 * the language, texts, icon and buttons, which are only stored; Form_Load then reads them all,
 * measures the text, places the buttons and enlarges the window to fit. Each button place holds a
 * result value that decides both its caption and what Resultado returns after a click. Settings
 * changed after loading do not alter what is already on screen.
 */
#include "dialogos/FormMensajes.h"

#include "dialogos/iDor.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Diseno.h"
#include "plataforma/formas/Recursos.h"

namespace QZDialogos {

using namespace plataforma::formas;

namespace {

// The label's design size is also the baseline from which Form_Load works out how far the text
// overflows, so the table and the measurement must share these constants.
constexpr int32_t kAltoEtiqueta = 240;
constexpr int32_t kAnchoEtiqueta = 2505;

// The string-table entry of a button's caption, by its result value; 0 for
// a result without one. Yes and No get their access key in front.
int32_t CadenaDe(itfMensajeBoton resultado) {
  switch (resultado) {
    case itfmbAceptar:
      return 1;
    case itfmbCancelar:
      return 2;
    case itfmbSi:
      return 3;
    case itfmbNo:
      return 4;
    case itfmbReintentar:
      return 5;
    case itfmbSiaTodo:
      return 6;
    default:
      // With 0, ColocarBotones sets no caption and the button keeps the one it has.
      return 0;
  }
}

// Turns the message's icon code into a picture resource number; 0, for no icon or an unknown code,
// makes Form_Load clear the picture.
int32_t IconoDe(int32_t icono) {
  switch (icono) {
    case itfmiInforma:
      return iDor::kIconoInformacion;
    case itfmiPregunta:
      return iDor::kIconoPregunta;
    case itfmiAviso:
      return iDor::kIconoAviso;
    case itfmiError:
      return iDor::kIconoError;
    default:
      return 0;
  }
}

}  // namespace

FormMensajes::FormMensajes() : Form("FormMensajes") {
  iDor::Main();
  const auto icono = Recursos::LoadResPicture(iDor::kBiblioteca, iDor::kIconoVentana);
  // The buttons show only those the message asks for, when it loads.
  // clang-format off
  Disenar(*this,
          {0, 0, 4740, 1410, nullptr,
           {{"BorderStyle", vbFixedSingle}, {"MinButton", false}, {"MaxButton", false},
            {"ControlBox", true}, {"StartUpPosition", vbStartUpScreen}, {"Icon", icono}}},
          {
              {"CommandButton", "cmdOpcion", 0, 413, 945, 1215, 375, nullptr, "",
               {{"Visible", false}}},
              {"CommandButton", "cmdOpcion", 1, 1763, 945, 1215, 375, nullptr, "",
               {{"Visible", false}}},
              {"CommandButton", "cmdOpcion", 2, 3113, 945, 1215, 375, nullptr, "",
               {{"Visible", false}}},
              {"PictureBox", "picImagen", -1, 135, 180, 480, 480, nullptr, nullptr,
               {{"BorderStyle", 0}, {"AutoSize", true}, {"TabStop", false}}},
              {"Label", "txtMensaje", -1, 900, 165, kAnchoEtiqueta, kAltoEtiqueta, nullptr, "",
               {{"FontName", "Liberation Sans"}, {"FontSize", 8.25}, {"WordWrap", false}}},
          });
  // clang-format on
  cmdOpcion.Click = [this](int16_t indice) {
    // The result is stored before unloading, so it is in place when the host reads it after the
    // window closes.
    resultado_ = resultados_[static_cast<size_t>(indice)];
    Unload();
  };
}

// The Basque captions sit 100 entries after the Spanish ones in the string table. Only the exact
// text "EUS" selects them; anything else gives Spanish.
void FormMensajes::strIdioma(const std::string& idioma) {
  desplazamiento_ = idioma == "EUS" ? 100 : 0;
}

// The index is checked first because it goes straight into a three-place array; outside 0 to 2 it
// raises the subscript error and stores nothing.
void FormMensajes::BtnResultado(int16_t indice, itfMensajeBoton resultado) {
  if (indice < 0 || indice > 2) plataforma::Raise(plataforma::vbErrSubindice, Name());
  resultados_[static_cast<size_t>(indice)] = resultado;
}

void FormMensajes::booBtnVisible(int16_t indice, bool visible) {
  if (indice < 0 || indice > 2) plataforma::Raise(plataforma::vbErrSubindice, Name());
  visible_[static_cast<size_t>(indice)] = visible;
}

// The order matters: the label must size itself to the text before its growth is measured. A text
// 720 high gives dh = 480, so the buttons go from 945 to 1425 and the window gains 480. Both
// differences are taken before a line break is put in front of a short text, so that break does
// not count as growth.
void FormMensajes::Form_Load() {
  resultado_ = itfmbNone;
  Caption(titulo_);
  txtMensaje->AutoSize(true);
  txtMensaje->Caption(mensaje_);
  const int32_t dh = txtMensaje->Height() - kAltoEtiqueta;
  const int32_t dw = txtMensaje->Width() - kAnchoEtiqueta;
  // A one-line text stands one line lower, level with the icon's middle.
  if (dh < 0) txtMensaje->Caption("\r\n" + mensaje_);
  ColocarBotones(dh);
  // The default button becomes first in the tab order; an index outside 0 to 2 leaves the design
  // order.
  if (defecto_ >= 0 && defecto_ <= 2) cmdOpcion(defecto_).TabIndex(0);
  const int32_t icono = IconoDe(icono_);
  picImagen->Picture_(icono != 0 ? Recursos::LoadResPicture(iDor::kBiblioteca, icono) : nullptr);
  // The window only grows: a text smaller than the design label leaves its size alone.
  if (dh > 0) Height(Height() + dh);
  if (dw > 0) Width(Width() + dw);
}

void FormMensajes::ColocarBotones(int32_t dh) {
  for (int16_t i = 0; i < 3; ++i) {
    CommandButton& boton = cmdOpcion(i);
    boton.Visible(visible_[static_cast<size_t>(i)]);
    const itfMensajeBoton resultado = resultados_[static_cast<size_t>(i)];
    const int32_t n = CadenaDe(resultado);
    if (n != 0) {
      // For Basque, Yes is entry 100 + 3 = 103. The "&" makes the first letter the access key.
      const std::string texto = iDor::Cadena(desplazamiento_ + n);
      const bool conAcceso = resultado == itfmbSi || resultado == itfmbNo;
      boton.Caption(conAcceso ? "&" + texto : texto);
    }
    if (dh > 0) boton.Top(boton.Top() + dh);
  }
}

}  // namespace QZDialogos
