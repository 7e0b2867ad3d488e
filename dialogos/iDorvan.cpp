/*
 * Shows message boxes through one shared, replaceable object. The short calls fix the button set,
 * icon and default button and pass through the virtual ItfMensaje, so a subclass that overrides it
 * receives them too. ItfMensaje sets up a new window, shows it and reads the answer, each step
 * under its own Ignorar so that one failure does not stop the rest.
 */
#include "dialogos/iDorvan.h"

#include "dialogos/clsFormMensajes.h"
#include "dialogos/iDor.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/formas/Form.h"

namespace QZDialogos {

using plataforma::Ignorar;

namespace {

std::shared_ptr<iDorvan>& EnVigor() {
  static std::shared_ptr<iDorvan> d = std::make_shared<iDorvan>();
  return d;
}

}  // namespace

std::shared_ptr<iDorvan> iDorvan::Global() { return EnVigor(); }

// After the swap the parameter holds the former object, which the caller can pass back later to
// restore it. Null is turned into a new iDorvan first, so Global does not return null.
std::shared_ptr<iDorvan> iDorvan::Establecer(std::shared_ptr<iDorvan> dorvan) {
  if (!dorvan) dorvan = std::make_shared<iDorvan>();
  std::swap(EnVigor(), dorvan);
  return dorvan;
}

void iDorvan::itfIdiomaMensajes(const std::string& idioma) { iDor::IdiomaMensajes(idioma); }

itfMensajeBoton iDorvan::ItfMensaje(const std::string& p_strMensaje, const std::string& p_strTitulo,
                                    int32_t p_Estilo, int32_t p_Icono, int32_t p_intDefaultBoton,
                                    const std::string& p_strIdioma) {
  itfMensajeBoton resultado = itfmbNone;
  std::unique_ptr<clsFormMensajes> mensajes;
  Ignorar([&] { mensajes = std::make_unique<clsFormMensajes>(); });
  if (!mensajes) return itfmbNone;
  Ignorar([&] {
    // Spaces are removed only for this test: "" and "   " both select the library's language,
    // while any other value goes on unaltered.
    const bool sinIdioma = plataforma::Replace(p_strIdioma, " ", "").empty();
    mensajes->strIdioma(sinIdioma ? iDor::IdiomaMensajes() : p_strIdioma);
  });
  Ignorar([&] { mensajes->Icono(p_Icono); });
  Ignorar([&] { mensajes->strMensaje(p_strMensaje); });
  Ignorar([&] { mensajes->strTitulo(p_strTitulo); });
  Ignorar([&] { mensajes->Estilo(p_Estilo); });
  // A request for no default button, itfmbNone (0), reaches the window as -1; other values pass
  // unchanged.
  Ignorar(
      [&] { mensajes->intDefaultBoton(p_intDefaultBoton == itfmbNone ? -1 : p_intDefaultBoton); });
  Ignorar([&] { mensajes->Show(); });
  // If this read fails, resultado keeps its initial itfmbNone.
  Ignorar([&] { resultado = mensajes->Resultado(); });
  return resultado;
}

itfMensajeBoton iDorvan::ItfMenAviso(const std::string& p_strMensaje,
                                     const std::string& p_strTitulo) {
  return ItfMensaje(p_strMensaje, p_strTitulo, itfmeAceptar, itfmiAviso, itfmbDefault, "");
}

itfMensajeBoton iDorvan::itfMenError(const std::string& p_strMensaje,
                                     const std::string& p_strTitulo) {
  return ItfMensaje(p_strMensaje, p_strTitulo, itfmeAceptar, itfmiError, itfmbDefault, "");
}

itfMensajeBoton iDorvan::itfMenInforma(const std::string& p_strMensaje,
                                       const std::string& p_strTitulo) {
  return ItfMensaje(p_strMensaje, p_strTitulo, itfmeAceptar, itfmiInforma, itfmbDefault, "");
}

void iDorvan::itfSetTopMost(int32_t p_hWnd) {
  Ignorar([&] {
    plataforma::formas::Form* form = plataforma::formas::Form::DeHandle(p_hWnd);
    if (form != nullptr) form->SiempreEncima();
  });
}

}  // namespace QZDialogos
