#include "declaracion/interno/Preguntas.h"

#include "plataforma/MsgBox.h"

namespace QZDeclaracion::interno {

namespace pf = plataforma;

bool booRespuestaSi(const std::string& p_strTexto, const std::string& p_strTitulo,
                    EstiloPregunta p_Estilo, BotonPregunta p_Defecto) {
  int32_t botones = pf::vbQuestion;
  switch (p_Estilo) {
    case EstiloPregunta::SiNo:
      botones += pf::vbYesNo;
      break;
  }
  if (p_Defecto == BotonPregunta::No) botones += pf::vbDefaultButton2;
  return pf::MsgBox(p_strTexto, botones, p_strTitulo) == pf::vbYes;
}

}  // namespace QZDeclaracion::interno
