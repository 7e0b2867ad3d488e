#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "plataforma/Collection.h"
#include "plataforma/Fechas.h"
#include "plataforma/Reloj.h"
#include "plataforma/formas/Form.h"

namespace QZDialogos::pruebas {

// A host collection with the texts "K_1" to "K_n", each "Texto " + i (or
// the given prefix).
inline std::shared_ptr<plataforma::Collection> Mensajes(int n,
                                                        const std::string& prefijo = "Texto ") {
  auto col = std::make_shared<plataforma::Collection>();
  for (int i = 1; i <= n; ++i) {
    col->Add(plataforma::Variant(prefijo + std::to_string(i)),
             plataforma::Variant("K_" + std::to_string(i)));
  }
  return col;
}

// Fixes today's date for the life of the guard.
class RelojFijo {
 public:
  RelojFijo(int ano, int mes, int dia) {
    const plataforma::Fecha f = plataforma::DateSerial(ano, mes, dia);
    plataforma::EstablecerReloj([f] { return plataforma::Fecha{f.serial + 0.5}; });
  }
  ~RelojFijo() { plataforma::EstablecerReloj({}); }
};

// Acts on each modal window of kind T as it opens.
template <class T>
plataforma::formas::ConductorPrueba Conducir(std::function<void(T&)> accion) {
  return plataforma::formas::ConductorPrueba(
      [accion](plataforma::formas::Form& form) { accion(dynamic_cast<T&>(form)); });
}

// The folder of the pictures that tests save of each window.
inline std::string RutaImagen(const std::string& nombre) {
  std::filesystem::create_directories("imagenes");
  return "imagenes/" + nombre + ".png";
}

}  // namespace QZDialogos::pruebas
