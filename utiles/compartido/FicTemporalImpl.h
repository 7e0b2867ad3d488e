#pragma once

// Definitions of QZCompartido::FicTemporal, included only by the source of
// each library that instantiates it.

#include "plataforma/Sistema.h"
#include "utiles/compartido/FicTemporal.h"

namespace QZCompartido {

template <class Identidad>
std::string FicTemporal<Identidad>::strGetTempPath() {
  try {
    return plataforma::CarpetaTemporal();
  } catch (...) {
    return "";
  }
}

template <class Identidad>
std::string FicTemporal<Identidad>::strCrear() {
  try {
    const std::string carpeta = strGetTempPath();
    if (carpeta.empty()) return "";
    std::string nombre;
    if (plataforma::GetTempFileName(carpeta, "QRT", 0, nombre) == 0) return "";
    return nombre;
  } catch (...) {
    return "";
  }
}

}  // namespace QZCompartido
