#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "dialogos/Exporta.h"
#include "dialogos/itfMensaje.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Label.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/PictureBox.h"

namespace QZDIALOGOS_API QZDialogos {

// The message window: a text that the window grows round, an optional icon
// and three button places whose captions come from the string table in the
// window's language. Pressing a button sets Resultado to its result value
// and closes the window; closing it otherwise leaves itfmbNone.
class FormMensajes : public plataforma::formas::Form {
 public:
  FormMensajes();

  void strIdioma(const std::string& idioma);
  void BtnResultado(int16_t indice, itfMensajeBoton resultado);
  void booBtnVisible(int16_t indice, bool visible);
  void Estilo(int32_t estilo) { estilo_ = estilo; }
  void Icono(int32_t icono) { icono_ = icono; }
  void intDefaultBoton(int16_t indice) { defecto_ = indice; }
  void strMensaje(const std::string& mensaje) { mensaje_ = mensaje; }
  void strTitulo(const std::string& titulo) { titulo_ = titulo; }
  itfMensajeBoton Resultado() const { return resultado_; }

  plataforma::formas::Matriz<plataforma::formas::CommandButton> cmdOpcion{
      *this, "cmdOpcion", {0, 1, 2}};
  plataforma::formas::Unico<plataforma::formas::PictureBox> picImagen{*this, "picImagen"};
  plataforma::formas::Unico<plataforma::formas::Label> txtMensaje{*this, "txtMensaje"};

 protected:
  void Form_Load() override;

 private:
  void ColocarBotones(int32_t dh);
  int32_t desplazamiento_ = 0;
  std::string mensaje_;
  std::string titulo_;
  int32_t estilo_ = itfmeAceptar;
  int32_t icono_ = itfmiNone;
  int16_t defecto_ = 1;
  std::array<bool, 3> visible_{false, false, false};
  std::array<itfMensajeBoton, 3> resultados_{itfmbNone, itfmbNone, itfmbNone};
  itfMensajeBoton resultado_ = itfmbNone;
};

}  // namespace QZDialogos
