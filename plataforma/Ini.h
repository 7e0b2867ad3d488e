#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "plataforma/Exporta.h"

namespace PLATAFORMA_API plataforma {

// INI files with the private-profile semantics that the system relies on:
// sections and keys compared without regard to case, files in Windows-1252
// with CR LF line ends, texts in UTF-8 here. Buffer sizes and counts are in
// characters.

// With a key: copies the key's value (or `defecto` when the file, section or
// key is missing) into `destino`, cut to `tamano` - 1 characters, and returns
// the number of characters copied. Without a key: copies the names of the
// section's keys in file order, each followed by a NUL, and returns the
// characters copied (the last NUL not counted). Without a section: the same
// with the section names.
uint32_t GetPrivateProfileString(const std::optional<std::string>& seccion,
                                 const std::optional<std::string>& clave,
                                 const std::string& defecto, std::string& destino, uint32_t tamano,
                                 const std::string& fichero);

// Writes clave=valor in the section, creating file, section and key as
// needed and keeping every other line byte for byte. An absent value removes
// the key; an absent key removes the section. The file is replaced
// atomically. A section, key or value holding CR, LF or NUL is refused, and
// so are a key holding "=" and a section holding "]", which could not be
// read back.
// Returns non-zero on success and 0 on failure.
int32_t WritePrivateProfileString(const std::string& seccion,
                                  const std::optional<std::string>& clave,
                                  const std::optional<std::string>& valor,
                                  const std::string& fichero);

// One write of a batch: clave=valor in the section, an absent value
// removing the key.
struct EntradaIni {
  std::string seccion;
  std::string clave;
  std::optional<std::string> valor;
};

// Writes the entries in order with the rules of WritePrivateProfileString,
// reading the file once and replacing it once. Returns the entries it could
// not write: names that could not be read back are left out, and a value
// that could not (CR, LF or NUL) removes its key, so that the file keeps no
// old value for it. Raises the file's error when the file cannot be read or
// replaced; the file is then unchanged.
std::vector<EntradaIni> EscribirEntradasIni(const std::vector<EntradaIni>& entradas,
                                            const std::string& fichero);

}  // namespace plataforma
