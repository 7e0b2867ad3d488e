#include "utiles/interno/EscrituraZip.h"

#include <zip.h>

#include <exception>
#include <filesystem>
#include <utility>

#include "plataforma/Cadenas.h"
#include "plataforma/Ficheros.h"
#include "plataforma/Rutas.h"
#include "plataforma/Sistema.h"

namespace QZUtiles::interno {

namespace {

struct Entrada {
  std::string local;   // the file on this machine
  std::string nombre;  // its name in the archive
};

std::string NombreSinCarpetas(const std::string& local) {
  const size_t barra = local.find_last_of('/');
  return barra == std::string::npos ? local : local.substr(barra + 1);
}

// The files to add, each once; fails when a path is not a regular file or
// two different files would share one entry name.
int32_t ReunirEntradas(const std::vector<std::string>& rutas, std::vector<Entrada>& entradas) {
  for (const std::string& ruta : rutas) {
    Entrada e{plataforma::RutaLocal(ruta), ""};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(e.local, ec)) return kZipNoEsFichero;
    e.nombre = NombreSinCarpetas(e.local);
    bool repetida = false;
    for (const Entrada& otra : entradas) {
      if (!plataforma::IgualesSinCaso(otra.nombre, e.nombre)) continue;
      if (std::filesystem::equivalent(otra.local, e.local, ec)) {
        repetida = true;
      } else {
        return kZipNombreRepetido;
      }
    }
    if (!repetida) entradas.push_back(std::move(e));
  }
  return entradas.empty() ? kZipSinFicheros : kZipCorrecto;
}

int32_t AnadirEntrada(zip_t* zip, const Entrada& e, const std::string& contrasena,
                      CifradoZip cifrado) {
  zip_source_t* fuente = zip_source_file(zip, e.local.c_str(), 0, -1);
  if (fuente == nullptr) return kZipEntrada;
  const zip_int64_t indice = zip_file_add(zip, e.nombre.c_str(), fuente, ZIP_FL_ENC_GUESS);
  if (indice < 0) {
    zip_source_free(fuente);
    return kZipEntrada;
  }
  const auto i = static_cast<zip_uint64_t>(indice);
  if (zip_set_file_compression(zip, i, ZIP_CM_DEFLATE, 0) != 0) return kZipEntrada;
  if (contrasena.empty()) return kZipCorrecto;
  const zip_uint16_t metodo =
      cifrado == CifradoZip::Aes256 ? ZIP_EM_AES_256 : ZIP_EM_TRAD_PKWARE;
  if (zip_file_set_encryption(zip, i, metodo, contrasena.c_str()) != 0) return kZipEntrada;
  return kZipCorrecto;
}

// Writes the archive into `temporal`; libzip reads the files only when it
// closes the archive.
int32_t EscribirArchivo(const std::string& temporal, const std::vector<Entrada>& entradas,
                        const std::string& contrasena, CifradoZip cifrado) {
  int error = 0;
  zip_t* zip = zip_open(temporal.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (zip == nullptr) return kZipEscritura;
  for (const Entrada& e : entradas) {
    const int32_t r = AnadirEntrada(zip, e, contrasena, cifrado);
    if (r != kZipCorrecto) {
      zip_discard(zip);
      return r;
    }
  }
  if (zip_close(zip) != 0) {
    zip_discard(zip);
    return kZipEscritura;
  }
  return kZipCorrecto;
}

void BorrarSinErrores(const std::string& ruta) {
  try {
    plataforma::Kill(ruta);
  } catch (const std::exception&) {
  }
}

}  // namespace

int32_t CrearArchivoZip(const std::string& archivo, const std::vector<std::string>& rutas,
                        const std::string& contrasena, CifradoZip cifrado) {
  try {
    std::vector<Entrada> entradas;
    const int32_t reunidas = ReunirEntradas(rutas, entradas);
    if (reunidas != kZipCorrecto) return reunidas;
    const std::string destino = plataforma::RutaLocal(archivo);
    const std::filesystem::path carpeta = std::filesystem::path(destino).parent_path();
    std::string temporal;
    if (plataforma::GetTempFileName(carpeta.empty() ? "." : carpeta.string(), "QRT", 0,
                                    temporal) == 0) {
      return kZipEscritura;
    }
    temporal = plataforma::RutaLocal(temporal);
    // Passwords reach the archive in the system's 8-bit code page, as the
    // archives this system always made.
    const int32_t r =
        EscribirArchivo(temporal, entradas, plataforma::AWindows1252(contrasena), cifrado);
    if (r != kZipCorrecto) {
      BorrarSinErrores(temporal);
      return r;
    }
    try {
      plataforma::Reemplazar(temporal, destino);
    } catch (const std::exception&) {
      BorrarSinErrores(temporal);
      return kZipEscritura;
    }
    return kZipCorrecto;
  } catch (const std::exception&) {
    return kZipEscritura;
  }
}

}  // namespace QZUtiles::interno
