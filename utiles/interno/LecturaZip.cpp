#include "utiles/interno/LecturaZip.h"

#include <sys/stat.h>
#include <zip.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <vector>

#include "plataforma/Cadenas.h"
#include "plataforma/Ficheros.h"
#include "plataforma/Rutas.h"

namespace QZUtiles::interno {

namespace {

struct CierreZip {
  void operator()(zip_t* zip) const { zip_discard(zip); }
};
using ZipAbierto = std::unique_ptr<zip_t, CierreZip>;

struct CierreEntrada {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using EntradaAbierta = std::unique_ptr<zip_file_t, CierreEntrada>;

ZipAbierto Abrir(const std::string& archivo) {
  int error = 0;
  return ZipAbierto(zip_open(plataforma::RutaLocal(archivo).c_str(), ZIP_RDONLY, &error));
}

// One entry to extract: its name split into folder steps, and whether it is
// a folder.
struct Destino {
  zip_uint64_t indice = 0;
  std::vector<std::string> pasos;
  bool carpeta = false;
};

bool EsSeparador(char c) { return c == '/' || c == '\\'; }

// True for a byte below space, DEL, or a C1 control written in UTF-8.
bool TieneControl(const std::string& nombre) {
  for (size_t i = 0; i < nombre.size(); ++i) {
    const auto c = static_cast<unsigned char>(nombre[i]);
    if (c < 0x20 || c == 0x7F) return true;
    if (c == 0xC2 && i + 1 < nombre.size()) {
      const auto d = static_cast<unsigned char>(nombre[i + 1]);
      if (d >= 0x80 && d <= 0x9F) return true;
    }
  }
  return false;
}

bool TieneUnidad(const std::string& nombre) {
  const auto c = static_cast<unsigned char>(nombre.size() >= 2 ? nombre[0] : 0);
  return ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) && nombre[1] == ':';
}

bool EsEnlace(zip_t* zip, zip_uint64_t indice) {
  zip_uint8_t sistema = 0;
  zip_uint32_t atributos = 0;
  if (zip_file_get_external_attributes(zip, indice, 0, &sistema, &atributos) != 0) return true;
  return sistema == ZIP_OPSYS_UNIX && S_ISLNK(atributos >> 16);
}

// Splits a safe entry name into its folder steps; false for a name that
// would leave the destination folder or is not a plain name.
bool PasosSeguros(const std::string& nombre, Destino& d) {
  if (nombre.empty() || EsSeparador(nombre[0]) || TieneUnidad(nombre) || TieneControl(nombre)) {
    return false;
  }
  d.carpeta = EsSeparador(nombre.back());
  std::string paso;
  for (size_t i = 0; i <= nombre.size(); ++i) {
    if (i < nombre.size() && !EsSeparador(nombre[i])) {
      paso += nombre[i];
      continue;
    }
    if (paso == "..") return false;
    if (!paso.empty() && paso != ".") d.pasos.push_back(paso);
    paso.clear();
  }
  return !d.pasos.empty() || d.carpeta;
}

int32_t ExaminarNombres(zip_t* zip, std::vector<Destino>& destinos) {
  const zip_int64_t n = zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    Destino d;
    d.indice = static_cast<zip_uint64_t>(i);
    const char* nombre = zip_get_name(zip, d.indice, ZIP_FL_ENC_GUESS);
    const char* crudo = zip_get_name(zip, d.indice, ZIP_FL_ENC_RAW);
    if (nombre == nullptr || crudo == nullptr) return kZipEntrada;
    // The name as stored is checked too: read as CP437, control bytes
    // become printable signs.
    Destino sinConvertir;
    if (!PasosSeguros(crudo, sinConvertir) || !PasosSeguros(nombre, d) ||
        EsEnlace(zip, d.indice)) {
      return kZipNombreInseguro;
    }
    destinos.push_back(std::move(d));
  }
  return kZipCorrecto;
}

EntradaAbierta AbrirEntrada(zip_t* zip, zip_uint64_t indice, const std::string& contrasena) {
  if (contrasena.empty()) return EntradaAbierta(zip_fopen_index(zip, indice, 0));
  return EntradaAbierta(zip_fopen_index_encrypted(zip, indice, 0, contrasena.c_str()));
}

// Opens every file entry once, so that a missing or wrong password is found
// before the first file is written.
int32_t ProbarContrasena(zip_t* zip, const std::vector<Destino>& destinos,
                         const std::string& contrasena) {
  for (const Destino& d : destinos) {
    if (!d.carpeta && !AbrirEntrada(zip, d.indice, contrasena)) return kZipContrasena;
  }
  return kZipCorrecto;
}

std::string Unir(const std::string& carpeta, const std::string& paso) {
  return carpeta.empty() || carpeta.back() == '/' ? carpeta + paso : carpeta + "/" + paso;
}

// A step of a target that exists must be a real folder (a file for the last
// step of a file entry), never a link that could lead out of the
// destination.
bool PasoValido(const std::string& ruta, bool debeSerCarpeta) {
  std::error_code ec;
  const auto estado = std::filesystem::symlink_status(ruta, ec);
  if (ec || estado.type() == std::filesystem::file_type::not_found) return true;
  if (estado.type() == std::filesystem::file_type::symlink) return false;
  return debeSerCarpeta ? estado.type() == std::filesystem::file_type::directory
                        : estado.type() == std::filesystem::file_type::regular;
}

// The destination folder itself is the caller's choice and may be reached
// through a link; only what lies below it is checked.
int32_t ComprobarDestinos(const std::string& base, const std::vector<Destino>& destinos) {
  std::error_code ec;
  if (std::filesystem::exists(base, ec) && !std::filesystem::is_directory(base, ec)) {
    return kZipEscritura;
  }
  for (const Destino& d : destinos) {
    std::string ruta = base;
    for (size_t i = 0; i < d.pasos.size(); ++i) {
      ruta = plataforma::RutaLocal(Unir(ruta, d.pasos[i]));
      const bool ultimoDeFichero = !d.carpeta && i + 1 == d.pasos.size();
      if (!PasoValido(ruta, !ultimoDeFichero)) return kZipEscritura;
    }
  }
  return kZipCorrecto;
}

// Creates the folders from `base` down the steps (all of them, or all but
// the last), and returns the path reached.
std::string CrearCarpetas(const std::string& base, const std::vector<std::string>& pasos,
                          size_t cuantos) {
  std::string ruta = base;
  for (size_t i = 0; i < cuantos; ++i) {
    ruta = plataforma::RutaLocal(Unir(ruta, pasos[i]));
    if (!plataforma::EsCarpeta(ruta)) plataforma::MkDir(ruta);
  }
  return ruta;
}

void CrearCarpetaBase(const std::string& base) {
  std::filesystem::path p(base);
  std::string ruta = p.root_path().string();
  for (const auto& paso : p.relative_path()) {
    if (paso.empty()) continue;
    ruta = Unir(ruta, paso.string());
    if (!plataforma::EsCarpeta(ruta)) plataforma::MkDir(ruta);
  }
}

bool LeerEntrada(zip_t* zip, zip_uint64_t indice, const std::string& contrasena,
                 std::string& datos) {
  EntradaAbierta f = AbrirEntrada(zip, indice, contrasena);
  if (!f) return false;
  datos.clear();
  char bloque[65536];
  // libzip checks the entry's CRC when the last byte has been read, and
  // answers -1 here when it does not match.
  for (;;) {
    const zip_int64_t leidos = zip_fread(f.get(), bloque, sizeof bloque);
    if (leidos < 0) return false;
    if (leidos == 0) return true;
    datos.append(bloque, static_cast<size_t>(leidos));
  }
}

int32_t Escribir(zip_t* zip, const std::string& base, const std::vector<Destino>& destinos,
                 const std::string& contrasena) {
  CrearCarpetaBase(base);
  for (const Destino& d : destinos) {
    if (d.carpeta) {
      CrearCarpetas(base, d.pasos, d.pasos.size());
      continue;
    }
    std::string datos;
    if (!LeerEntrada(zip, d.indice, contrasena, datos)) return kZipEntrada;
    const std::string carpeta = CrearCarpetas(base, d.pasos, d.pasos.size() - 1);
    plataforma::EscribirBytes(plataforma::RutaLocal(Unir(carpeta, d.pasos.back())), datos);
  }
  return kZipCorrecto;
}

}  // namespace

int32_t ContarEntradas(const std::string& archivo, int32_t& entradas) {
  ZipAbierto zip = Abrir(archivo);
  if (!zip) return kZipNoAbre;
  entradas = static_cast<int32_t>(zip_get_num_entries(zip.get(), 0));
  return kZipCorrecto;
}

int32_t NombreEntrada(const std::string& archivo, int32_t indice, std::string& nombre) {
  ZipAbierto zip = Abrir(archivo);
  if (!zip) return kZipNoAbre;
  if (indice < 0 || indice >= zip_get_num_entries(zip.get(), 0)) return kZipIndice;
  const char* texto = zip_get_name(zip.get(), static_cast<zip_uint64_t>(indice), ZIP_FL_ENC_GUESS);
  if (texto == nullptr) return kZipEntrada;
  nombre = texto;
  return kZipCorrecto;
}

int32_t ExtraerArchivoZip(const std::string& archivo, const std::string& contrasena,
                          const std::string& destino) {
  ZipAbierto zip = Abrir(archivo);
  if (!zip) return kZipNoAbre;
  const std::string clave = plataforma::AWindows1252(contrasena);
  const std::string base = plataforma::RutaLocal(destino);
  std::vector<Destino> destinos;
  int32_t r = ExaminarNombres(zip.get(), destinos);
  if (r == kZipCorrecto) r = ProbarContrasena(zip.get(), destinos, clave);
  if (r == kZipCorrecto) r = ComprobarDestinos(base, destinos);
  if (r != kZipCorrecto) return r;
  try {
    return Escribir(zip.get(), base, destinos, clave);
  } catch (const std::exception&) {
    return kZipEscritura;
  }
}

}  // namespace QZUtiles::interno
