/*
 * Both members run inside Atrapar, which turns a run-time error into an empty text; strCrear asks
 * strGetTempPath for the folder before it makes a file there.
 */
#pragma once

// Definitions of QZCompartido::FicTemporal, included only by the source of
// each library that instantiates it.

#include "plataforma/Atrapar.h"
#include "plataforma/Sistema.h"
#include "utiles/compartido/FicTemporal.h"

namespace QZCompartido {

template <class Identidad>
std::string FicTemporal<Identidad>::strGetTempPath() {
  return plataforma::Atrapar("clsFicTemporal", "strGetTempPath", std::string(),
                             [] { return plataforma::CarpetaTemporal(); });
}

template <class Identidad>
std::string FicTemporal<Identidad>::strCrear() {
  return plataforma::Atrapar("clsFicTemporal", "strCrear", std::string(), [&]() -> std::string {
    const std::string carpeta = strGetTempPath();
    // strGetTempPath has already absorbed its own failure, so an empty folder is the only sign of
    // it here.
    if (carpeta.empty()) return "";
    std::string nombre;
    if (plataforma::GetTempFileName(carpeta, "QRT", 0, nombre) == 0) return "";
    return nombre;
  });
}

}  // namespace QZCompartido
