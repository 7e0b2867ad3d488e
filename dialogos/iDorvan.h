#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "dialogos/Exporta.h"
#include "dialogos/itfMensaje.h"
#include "plataforma/Objeto.h"

namespace QZDIALOGOS_API QZDialogos {

// The library's message-box service, a global object: iDorvan::Global()
// serves every caller, and tests of its callers replace it with a recording
// double through Establecer. Each message call shows a new modal window and
// returns the button pressed (itfmbNone when closed otherwise or when the
// window failed). Failures are ignored, never shown.
class iDorvan : public plataforma::Objeto {
 public:
  ~iDorvan() override = default;

  // Sets the library's default message language.
  virtual void itfIdiomaMensajes(const std::string& idioma);
  virtual itfMensajeBoton ItfMensaje(const std::string& p_strMensaje,
                                     const std::string& p_strTitulo, int32_t p_Estilo,
                                     int32_t p_Icono, int32_t p_intDefaultBoton,
                                     const std::string& p_strIdioma);
  virtual itfMensajeBoton ItfMenAviso(const std::string& p_strMensaje,
                                      const std::string& p_strTitulo);
  virtual itfMensajeBoton itfMenError(const std::string& p_strMensaje,
                                      const std::string& p_strTitulo);
  virtual itfMensajeBoton itfMenInforma(const std::string& p_strMensaje,
                                        const std::string& p_strTitulo);
  // Keeps the window with that handle above every window that is not
  // topmost, where it is; an unknown handle is ignored.
  virtual void itfSetTopMost(int32_t p_hWnd);

  static std::shared_ptr<iDorvan> Global();
  // Replaces the global object (null restores the library's own); returns
  // the one replaced.
  static std::shared_ptr<iDorvan> Establecer(std::shared_ptr<iDorvan> dorvan);
};

}  // namespace QZDialogos
