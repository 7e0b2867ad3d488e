/*
 * Searches a text backwards for one character, inside a wrapper that shows a run-time failure in a
 * box.
 */
#include "copias/interno/KMV_STR.h"

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"

namespace QZCopias::KMV_STR {

int32_t strBurcarCaracterDesdeElFinal(const std::string& p_strTexto,
                                      const std::string& p_strCaracter) {
  return plataforma::Atrapar(
      "KMV_STR", "strBurcarCaracterDesdeElFinal", int32_t{0},
      [&] {
        if (p_strTexto.empty() || p_strCaracter.empty()) return 0;
        // Only the first character is looked for: "\x" in "a\b\c" searches for "\" and gives 4.
        const std::string caracter = plataforma::Left(p_strCaracter, 1);
        for (int32_t i = plataforma::Len(p_strTexto); i >= 1; --i) {
          if (plataforma::Mid(p_strTexto, i, 1) == caracter) return i;
        }
        return 0;
      },
      [] {
        plataforma::MostrarDescripcionEnCurso(
            "Funciones generales de cadenas de caracteres:strBurcarCaracterDesdeElFinal");
      });
}

}  // namespace QZCopias::KMV_STR
