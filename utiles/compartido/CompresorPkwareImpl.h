#pragma once

// Definitions of QZCompartido::CompresorPkware, included only by the source
// of each library that instantiates it.

#include <cstdint>
#include <string>

#include "plataforma/Atrapar.h"
#include "plataforma/Ficheros.h"
#include "plataforma/MsgBox.h"
#include "plataforma/pkware/BibliotecaPkware.h"
#include "utiles/compartido/CompresorPkware.h"

namespace QZCompartido {

namespace pkware {
inline constexpr int32_t kDiccionario = 4096;
inline constexpr int32_t kLiteralesCodificados = 1;
inline constexpr const char* kClase = "clsCompresorPkware";

// The failure box of both members: the description alone, without a title.
inline void MostrarFallo() { plataforma::MostrarDescripcionEnCurso("", plataforma::vbOKOnly); }

}  // namespace pkware

// A handle of the compression library, closed on every path.
template <class Identidad>
class CompresorPkware<Identidad>::Manejador {
 public:
  explicit Manejador(int32_t h) : h_(h) {}
  ~Manejador() { plataforma::PKCloseFile(h_); }
  Manejador(const Manejador&) = delete;
  Manejador& operator=(const Manejador&) = delete;
  bool Valido() const { return h_ != 0 && h_ != -1; }
  int32_t h() const { return h_; }

 private:
  int32_t h_;
};

template <class Identidad>
bool CompresorPkware<Identidad>::bPKWExtract(const std::string& sSource,
                                             const std::string& sDestiny) {
  const auto extraer = [&] {
    int32_t reservado = 0;
    return plataforma::PKExtractFile2File(sSource, sDestiny, reservado) == 0;
  };
  return plataforma::Atrapar(pkware::kClase, "bPKWExtract", false, extraer, pkware::MostrarFallo);
}

template <class Identidad>
bool CompresorPkware<Identidad>::bPKWCompress(const std::string& sSource,
                                              const std::string& sDestiny) {
  const auto comprimir = [&] {
    // The source is opened first, so that a missing source never empties an
    // existing destination.
    const Manejador origen(plataforma::PKOpenFile(sSource));
    if (!origen.Valido()) return false;
    // Creating the destination would empty the source before it is read.
    // The file layer also finds a name written in other letter case.
    if (plataforma::MismoFichero(sSource, sDestiny)) return false;
    const Manejador destino(plataforma::PKCreateFile(sDestiny));
    if (!destino.Valido()) return false;
    int32_t reservado1 = 0;
    int32_t reservado2 = 0;
    return plataforma::PKCompressH2H(origen.h(), destino.h(), pkware::kDiccionario,
                                     pkware::kLiteralesCodificados, reservado1, reservado2) == 0;
  };
  return plataforma::Atrapar(pkware::kClase, "bPKWCompress", false, comprimir,
                             pkware::MostrarFallo);
}

}  // namespace QZCompartido
