#include "utiles/interno/EscrituraZip.h"

#include <zip.h>

#include <exception>
#include <filesystem>
#include <utility>

#include "plataforma/Ficheros.h"
#include "plataforma/Rutas.h"
#include "utiles/interno/ContrasenaZip.h"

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
// two different files would share one entry name. Names that differ only
// in letter case are different entries.
int32_t ReunirEntradas(const std::vector<std::string>& rutas, std::vector<Entrada>& entradas) {
  for (const std::string& ruta : rutas) {
    Entrada e{plataforma::RutaLocal(ruta), ""};
    std::error_code ec;
    if (!std::filesystem::is_regular_file(e.local, ec)) return kZipNoEsFichero;
    e.nombre = NombreSinCarpetas(e.local);
    bool repetida = false;
    for (const Entrada& otra : entradas) {
      if (std::filesystem::equivalent(otra.local, e.local, ec)) {
        repetida = true;
      } else if (otra.nombre == e.nombre) {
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

}  // namespace

int32_t CrearArchivoZip(const std::string& archivo, const std::vector<std::string>& rutas,
                        const std::string& contrasena, CifradoZip cifrado) {
  try {
    std::vector<Entrada> entradas;
    const int32_t reunidas = ReunirEntradas(rutas, entradas);
    if (reunidas != kZipCorrecto) return reunidas;
    std::string clave;
    if (!contrasena.empty() && !BytesContrasena(contrasena, cifrado == CifradoZip::Aes256, clave)) {
      return kZipContrasenaNoAdmitida;
    }
    // libzip writes the archive in place of the empty temporary file; the
    // new archive then takes the mode of the one it replaces.
    plataforma::ArchivoSustituto sustituto(archivo);
    sustituto.Cerrar();
    const int32_t r = EscribirArchivo(sustituto.RutaTemporal(), entradas, clave, cifrado);
    if (r != kZipCorrecto) return r;
    sustituto.Confirmar();
    return kZipCorrecto;
  } catch (const std::exception&) {
    return kZipEscritura;
  }
}

}  // namespace QZUtiles::interno
