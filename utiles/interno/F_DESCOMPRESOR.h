#pragma once

#include <cstdint>
#include <string>

#include "plataforma/Collection.h"
#include "utiles/interno/LecturaZip.h"

namespace QZUtiles::interno {

// The hidden extract window of the zip facade: lists the entry names of
// strArchivoZip and extracts them all into strCarpetaDestino. Made for one
// extraction and dropped after it, it opens the archive once for all its
// steps. Run-time failures, and a password that an entry's encryption
// cannot take, are shown in an information box titled after the step and
// make the step fail.
class F_DESCOMPRESOR {
 public:
  // Fills p_colFiles with the entry names in archive order and extracts the
  // archive; True when every step succeeded. An archive without entries is
  // not extracted and gives True.
  bool booDescomprimir(plataforma::Collection& p_colFiles);

  std::string strArchivoZip;
  std::string strPassword;
  std::string strCarpetaDestino;

 private:
  // The number of entries, or -1 on failure.
  int32_t lngNumArchivos();
  // Reads the name of the entry at `p_lngIndice` (from 0) into strNombre_.
  bool booInfoArchivo(int32_t p_lngIndice);
  bool booExtraer();

  LectorZip lector_;
  std::string strNombre_;
};

}  // namespace QZUtiles::interno
