/*
 * Folds the line breaks of a value into a visible escape, and hands a batch of entries to the
 * platform's INI writer, raising one error for those it returns as rejected.
 */
#include "datos/modelo/interno/ValorIni.h"

#include "plataforma/ErrorVB.h"

namespace QZDatos::interno {

std::optional<std::string> ValorIniEnUnaLinea(const std::optional<std::string>& valor) {
  if (!valor || valor->find_first_of("\r\n") == std::string::npos) return valor;
  std::string resultado;
  resultado.reserve(valor->size() + 8);
  const std::string& texto = *valor;
  for (size_t i = 0; i < texto.size(); ++i) {
    const char c = texto[i];
    if (c == '\r' || c == '\n') {
      resultado += "\\n";
      // A CR LF pair is one break: skipping its LF makes "a\r\nb" come out with one \n, not two.
      if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
    } else {
      resultado += c;
    }
  }
  return resultado;
}

void EscribirIni(const std::vector<plataforma::EntradaIni>& entradas, const std::string& fichero) {
  const std::vector<plataforma::EntradaIni> rechazadas =
      plataforma::EscribirEntradasIni(entradas, fichero);
  if (rechazadas.empty()) return;
  std::string detalle;
  for (const plataforma::EntradaIni& e : rechazadas) {
    // The comma goes before each entry but the first, as in "[A] x, [B] y".
    detalle += (detalle.empty() ? "" : ", ") + std::string("[") + e.seccion + "] " + e.clave;
  }
  plataforma::Raise(plataforma::vbErrLlamadaNoValida, "QZDatos",
                    plataforma::DescripcionError(plataforma::vbErrLlamadaNoValida) +
                        ": no se pudo escribir " + detalle);
}

}  // namespace QZDatos::interno
