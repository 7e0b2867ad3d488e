#pragma once

#include <string>
#include <string_view>
#include <vector>

// The one drive of this machine as the drive, folder and file lists show it:
// drive "c:", whose root is the drive-letter root of the paths.
namespace plataforma::formas::interno {

inline constexpr const char* kUnidad = "c:";

// The drive a path names, written as the drive list writes it ("c:"); a path
// without a drive letter is on the machine's drive. Raises 68 for a drive
// letter that is not the machine's.
std::string UnidadDe(std::string_view ruta);

// A folder path as the folder list keeps it: "C:\" for the root, "C:\A\B"
// below it, with the names as they stand on disk. "c:" alone is the drive's
// current folder; ".." never climbs above the root; a path without a drive
// letter is taken from this machine and must lie under the root. Raises 68
// for another drive, 76 when the folder does not exist.
std::string CarpetaSistema(std::string_view ruta);

// The visible names (not beginning with ".") of the sub-folders, or of the
// files, of a folder in system form, in name order without regard to case;
// entries that cannot be read are left out.
std::vector<std::string> Contenido(const std::string& carpeta, bool carpetas);

// The drive's current folder: the process's working folder when it lies
// under the root, else the root.
std::string CarpetaActual();

}  // namespace plataforma::formas::interno
