#include "dialogos/clsFormMensajes.h"

#include "dialogos/FormMensajes.h"
#include "plataforma/Atrapar.h"

namespace QZDialogos {

using plataforma::Ignorar;

clsFormMensajes::clsFormMensajes() : ventana_(std::make_shared<FormMensajes>()) {}

clsFormMensajes::~clsFormMensajes() = default;

void clsFormMensajes::strIdioma(const std::string& idioma) { ventana_->strIdioma(idioma); }

void clsFormMensajes::BtnResultado(int16_t p_intIndex, itfMensajeBoton resultado) {
  ventana_->BtnResultado(p_intIndex, resultado);
}

void clsFormMensajes::strMensaje(const std::string& mensaje) { ventana_->strMensaje(mensaje); }

void clsFormMensajes::strTitulo(const std::string& titulo) { ventana_->strTitulo(titulo); }

void clsFormMensajes::Icono(int32_t icono) { ventana_->Icono(icono); }

void clsFormMensajes::intDefaultBoton(int32_t boton) {
  defecto_ = boton;
  ventana_->intDefaultBoton(static_cast<int16_t>(boton));
}

void clsFormMensajes::Botones() {
  // Buttons 0, 1 and 2 of each style (itfmbNone: the place stays empty).
  static constexpr itfMensajeBoton kPorEstilo[][3] = {
      {itfmbNone, itfmbAceptar, itfmbNone},         // itfmeAceptar
      {itfmbAceptar, itfmbNone, itfmbCancelar},     // itfmeAceptarCancelar
      {itfmbReintentar, itfmbNone, itfmbCancelar},  // itfmeReintentarCancelar
      {itfmbSi, itfmbNone, itfmbNo},                // itfmesino
      {itfmbSi, itfmbNo, itfmbCancelar},            // itfmeSiNoCancelar
      {itfmbSi, itfmbNo, itfmbSiaTodo},             // itfmeSiNoSiaTodo
  };
  const auto& botones = kPorEstilo[estilo_ >= 1 && estilo_ <= 5 ? estilo_ : 0];
  // The focus goes to the requested default when the style offers it, else
  // to the rightmost button (the middle one for a single OK button).
  int16_t foco = botones[2] != itfmbNone ? 2 : 1;
  for (int16_t i = 0; i < 3; ++i) {
    if (botones[i] == itfmbNone) continue;
    ventana_->booBtnVisible(i, true);
    ventana_->BtnResultado(i, botones[i]);
    if (botones[i] == defecto_ && i < foco) foco = i;
  }
  ventana_->intDefaultBoton(foco);
}

void clsFormMensajes::Show() {
  Ignorar([&] { ventana_->Estilo(estilo_); });
  Ignorar([&] { Botones(); });
  Ignorar([&] { ventana_->Show(plataforma::formas::vbModal); });
  Ignorar([&] { resultado_ = ventana_->Resultado(); });
}

}  // namespace QZDialogos
