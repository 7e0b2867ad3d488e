#include "datos/servidor/interno/RellenoSQL.h"

#include <unordered_set>

namespace QZDatos::interno {

namespace {

constexpr const char* kMarcas[] = {"~C^", "~V^"};
constexpr size_t kLargoMarca = 3;

// The marker that begins at `posicion`, or null.
const char* MarcaEn(const std::string& texto, size_t posicion) {
  for (const char* marca : kMarcas) {
    if (texto.compare(posicion, kLargoMarca, marca) == 0) return marca;
  }
  return nullptr;
}

}  // namespace

void RellenoSQL::Poner(const std::string& marca, const std::string& nombre, std::string literal) {
  literales_.emplace(marca + nombre + marca, std::move(literal));
}

std::string RellenoSQL::Resultado() const {
  std::string resultado;
  resultado.reserve(plantilla_.size() + 16 * literales_.size());
  std::unordered_set<std::string> usados;
  size_t i = 0;
  while (i < plantilla_.size()) {
    const char* marca = plantilla_[i] == '~' ? MarcaEn(plantilla_, i) : nullptr;
    const size_t cierre = marca ? plantilla_.find(marca, i + kLargoMarca) : std::string::npos;
    if (cierre == std::string::npos) {
      resultado += plantilla_[i++];
      continue;
    }
    // A whole place is copied or replaced, so that text after it is never
    // taken for the start of another one.
    const size_t fin = cierre + kLargoMarca;
    std::string lugar = plantilla_.substr(i, fin - i);
    auto literal = literales_.find(lugar);
    if (literal != literales_.end() && usados.insert(lugar).second) {
      resultado += literal->second;
    } else {
      resultado += lugar;
    }
    i = fin;
  }
  return resultado;
}

}  // namespace QZDatos::interno
