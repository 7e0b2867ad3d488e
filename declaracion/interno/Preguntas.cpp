/*
 * Puts a yes/no question to the user through the global dialog object and reduces the button that
 * comes back to a bool.
 */
#include "declaracion/interno/Preguntas.h"

#include "dialogos/iDorvan.h"
#include "dialogos/itfMensaje.h"

namespace QZDeclaracion::interno {

bool booRespuestaSi(const std::string& p_strTexto, const std::string& p_strTitulo,
                    EstiloPregunta p_Estilo, BotonPregunta p_Defecto) {
  // The starting value also serves a style outside the cases below, which would then get the same
  // buttons.
  int32_t estilo = QZDialogos::itfmesino;
  switch (p_Estilo) {
    case EstiloPregunta::SiNo:
      estilo = QZDialogos::itfmesino;
      break;
  }
  // Any value other than No puts the focus on Yes.
  const int32_t defecto =
      p_Defecto == BotonPregunta::No ? QZDialogos::itfmbNo : QZDialogos::itfmbSi;
  // An empty language: the window speaks the library's default message language.
  return QZDialogos::iDorvan::Global()->ItfMensaje(p_strTexto, p_strTitulo, estilo,
                                                   QZDialogos::itfmiPregunta, defecto,
                                                   "") == QZDialogos::itfmbSi;
}

}  // namespace QZDeclaracion::interno
