#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "plataforma/interno/Descriptor.h"

namespace plataforma::interno {

// Replaces a file in one step: the new contents go to a temporary file beside
// the target, which is flushed to the disk and renamed over it by Confirmar.
// A crash or a failure before then leaves the target untouched; the guard
// deletes its temporary file when it ends unconfirmed. Raises ErrorVB.
class EscrituraAtomica {
 public:
  // `destino` is a path of this machine (Rutas.h RutaLocal).
  explicit EscrituraAtomica(const std::string& destino);
  ~EscrituraAtomica();
  EscrituraAtomica(const EscrituraAtomica&) = delete;
  EscrituraAtomica& operator=(const EscrituraAtomica&) = delete;

  void Escribir(std::string_view bytes);
  // Moves the place of the next write (0-based).
  void Posicionar(int64_t posicion);
  // Flushes the temporary file to the disk and closes it; Confirmar may come
  // later. Called again, it does nothing.
  void Cerrar();
  // Keeps the mode of the file it replaces (a new file keeps the mode it was
  // created with), flushes and renames.
  void Confirmar();
  const std::string& Temporal() const { return temporal_; }

 private:
  std::string destino_;
  std::string temporal_;
  interno::Descriptor fd_;
  mode_t modoNuevo_ = 0;
  bool confirmado_ = false;
};

}  // namespace plataforma::interno
