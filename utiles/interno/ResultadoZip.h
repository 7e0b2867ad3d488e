#pragma once

#include <cstdint>

namespace QZUtiles::interno {

// Result codes of the archive operations (the error code the hidden windows
// read): 0 is success; any other value only makes the operation fail.
enum ResultadoZip : int32_t {
  kZipCorrecto = 0,
  kZipSinFicheros = 1,     // nothing to put into the archive
  kZipNoEsFichero = 2,     // a listed path is not a regular file
  kZipNombreRepetido = 3,  // two different files under one entry name
  kZipNoAbre = 4,          // the archive cannot be opened or is not one
  kZipEntrada = 5,         // an entry cannot be added or read
  kZipNombreInseguro = 6,  // an entry would land outside the folder, or is a link
  kZipContrasena = 7,      // a password is missing or wrong
  kZipEscritura = 8,       // the archive or an extracted file cannot be written
  kZipIndice = 9,          // no entry at that index
  // The encryption cannot take the password's characters.
  kZipContrasenaNoAdmitida = 10,
};

// How entries are encrypted when a password is given.
enum class CifradoZip { PkwareTradicional, Aes256 };

}  // namespace QZUtiles::interno
