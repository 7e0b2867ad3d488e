#include "utiles/interno/EscrituraZip.h"

#include <zip.h>

#include <exception>
#include <optional>
#include <utility>

#include "plataforma/Atrapar.h"
#include "plataforma/Ficheros.h"
#include "plataforma/Rutas.h"
#include "utiles/interno/ContrasenaZip.h"
#include "utiles/interno/DestinoZip.h"
#include "utiles/interno/FuenteFicheroZip.h"

namespace QZUtiles::interno {

namespace {

struct Entrada {
  std::string ruta;    // the file, as the caller wrote it
  std::string nombre;  // its name in the archive, as on the disk
  std::optional<plataforma::IdentidadFichero> identidad;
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
    if (!plataforma::EsFichero(ruta)) return kZipNoEsFichero;
    Entrada e{ruta, NombreSinCarpetas(plataforma::RutaLocal(ruta)), plataforma::IdentidadDe(ruta)};
    bool repetida = false;
    for (const Entrada& otra : entradas) {
      if (e.identidad && otra.identidad == e.identidad) {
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
  zip_source_t* fuente = FuenteFicheroZip::Crear(e.ruta, nullptr);
  if (fuente == nullptr) return kZipEntrada;
  const zip_int64_t indice = zip_file_add(zip, e.nombre.c_str(), fuente, ZIP_FL_ENC_GUESS);
  if (indice < 0) {
    zip_source_free(fuente);
    return kZipEntrada;
  }
  const auto i = static_cast<zip_uint64_t>(indice);
  if (zip_set_file_compression(zip, i, ZIP_CM_DEFLATE, 0) != 0) return kZipEntrada;
  if (contrasena.empty()) return kZipCorrecto;
  const zip_uint16_t metodo = cifrado == CifradoZip::Aes256 ? ZIP_EM_AES_256 : ZIP_EM_TRAD_PKWARE;
  if (zip_file_set_encryption(zip, i, metodo, contrasena.c_str()) != 0) return kZipEntrada;
  return kZipCorrecto;
}

// Writes the archive into `destino`; libzip reads the files only when it
// closes the archive.
int32_t EscribirArchivo(DestinoZip& destino, const std::vector<Entrada>& entradas,
                        const std::string& contrasena, CifradoZip cifrado) {
  zip_source_t* fuente = destino.Fuente(nullptr);
  if (fuente == nullptr) return kZipEscritura;
  zip_t* zip = zip_open_from_source(fuente, ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  if (zip == nullptr) {
    zip_source_free(fuente);
    return kZipEscritura;
  }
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
  return plataforma::Atrapar(
      "EscrituraZip", "CrearArchivoZip", int32_t{kZipEscritura}, [&]() -> int32_t {
        std::vector<Entrada> entradas;
        const int32_t reunidas = ReunirEntradas(rutas, entradas);
        if (reunidas != kZipCorrecto) return reunidas;
        std::string clave;
        if (!contrasena.empty() &&
            !BytesContrasena(contrasena, cifrado == CifradoZip::Aes256, clave)) {
          return kZipContrasenaNoAdmitida;
        }
        // The new archive takes the mode of the one it replaces.
        DestinoZip destino(archivo);
        const int32_t r = EscribirArchivo(destino, entradas, clave, cifrado);
        if (r != kZipCorrecto) return r;
        destino.Confirmar();
        return kZipCorrecto;
      });
}

}  // namespace QZUtiles::interno
