#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include "plataforma/Exporta.h"

namespace PLATAFORMA_API plataforma {

// Questions to the operating system that the system asks. Folders are written
// the way the system writes paths ("\" separators, Rutas.h) and are created
// when missing; each answers "" when it cannot be had.

// A setting read from the environment: its value, or "" when it is not set.
std::string Ajuste(const char* nombre);

// The Windows folder: setting QZ_WINDIR, default $XDG_CONFIG_HOME/qz/windows
// (no trailing separator).
std::string CarpetaWindows();
// The system folder: setting QZ_SYSDIR, default $XDG_CONFIG_HOME/qz/system.
std::string CarpetaSistema();
// The temporary folder: setting TMPDIR, default /tmp, with a trailing "\".
std::string CarpetaTemporal();
// The computer's name.
std::string NombreEquipo();

// A unique temporary file name as the original system call made it: the
// folder, the first three characters of the prefix, the number in
// hexadecimal (upper case, no leading zeros) and ".TMP". With number 0 a free
// number is picked and the empty file is created (exclusive creation, owner
// only); with any other number the name is only built. Returns the number
// used and fills `nombre`, or returns 0 when the folder does not exist or no
// file could be created.
uint32_t GetTempFileName(std::string_view carpeta, std::string_view prefijo, uint32_t numero,
                         std::string& nombre);

// The folder from which the library (or program) holding the code at
// `direccion` was loaded, written the system's way without a trailing
// separator; the setting named `ajuste` replaces it when it is set (tests
// and installations that keep a library's data elsewhere). "" when neither
// can be had.
std::string CarpetaModulo(const void* direccion, const char* ajuste);

// True when a process with that identifier exists (it can be signalled, or
// the refusal says it exists).
bool ExisteProceso(int32_t pid);
// The identifier of this process.
int32_t ProcesoActual();

}  // namespace plataforma
