#pragma once

#include <string>

namespace QZDeclaracion::interno {

// The buttons a question offers and the one that holds the focus.
enum class EstiloPregunta { SiNo };
enum class BotonPregunta { Si, No };

// Asks the user a question with the question icon and returns true when the
// answer is Yes; any other answer (No, or the window closed) is false.
bool booRespuestaSi(const std::string& p_strTexto, const std::string& p_strTitulo,
                    EstiloPregunta p_Estilo, BotonPregunta p_Defecto);

}  // namespace QZDeclaracion::interno
