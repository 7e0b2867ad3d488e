#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dialogos/Exporta.h"
#include "dialogos/itfMensaje.h"
#include "plataforma/Objeto.h"

namespace QZDIALOGOS_API QZDialogos {

class FormMensajes;

// Configures and shows one message window, created with the object and
// released with it (loaded only by Show). Properties are set-only but
// Resultado. Show ignores its failures; Resultado stays itfmbNone then.
class clsFormMensajes : public plataforma::Objeto {
 public:
  clsFormMensajes();
  ~clsFormMensajes() override;

  void strIdioma(const std::string& idioma);
  void BtnResultado(int16_t p_intIndex, itfMensajeBoton resultado);
  void strMensaje(const std::string& mensaje);
  void strTitulo(const std::string& titulo);
  void Icono(int32_t icono);
  void Estilo(int32_t estilo) { estilo_ = estilo; }
  void intDefaultBoton(int32_t boton);
  itfMensajeBoton Resultado() const { return resultado_; }
  // Sets the buttons by style and the focus by the requested default, then
  // shows the window modally and keeps its result.
  void Show();

  // The window, for tests and for the runtime's driver.
  FormMensajes& Ventana() const { return *ventana_; }

 private:
  void Botones();
  std::shared_ptr<FormMensajes> ventana_;
  int32_t estilo_ = itfmeAceptar;
  int32_t defecto_ = itfmbNone;
  itfMensajeBoton resultado_ = itfmbNone;
};

}  // namespace QZDialogos
