#include "utiles/interno/LecturaZip.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <vector>

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"
#include "plataforma/Rutas.h"
#include "utiles/interno/ContrasenaZip.h"
#include "utiles/interno/FuenteFicheroZip.h"

namespace QZUtiles::interno {

namespace {

// Entries are read and written in pieces of this size.
constexpr size_t kBloqueLectura = size_t{1} << 16;

struct CierreEntrada {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using EntradaAbierta = std::unique_ptr<zip_file_t, CierreEntrada>;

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
    if (!PasosSeguros(crudo, sinConvertir) || !PasosSeguros(nombre, d) || EsEnlace(zip, d.indice)) {
      return kZipNombreInseguro;
    }
    destinos.push_back(std::move(d));
  }
  return kZipCorrecto;
}

bool EsAes(zip_uint16_t metodo) {
  return metodo == ZIP_EM_AES_128 || metodo == ZIP_EM_AES_192 || metodo == ZIP_EM_AES_256;
}

// Opens an entry for reading, with the password in the bytes its
// encryption takes; `r` tells why it could not be opened.
EntradaAbierta AbrirEntrada(zip_t* zip, zip_uint64_t indice, const std::string& contrasena,
                            int32_t& r) {
  r = kZipContrasena;
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(zip, indice, 0, &st) != 0) return nullptr;
  const bool cifrada =
      (st.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && st.encryption_method != ZIP_EM_NONE;
  if (!cifrada || contrasena.empty()) return EntradaAbierta(zip_fopen_index(zip, indice, 0));
  std::string clave;
  if (!BytesContrasena(contrasena, EsAes(st.encryption_method), clave)) {
    r = kZipContrasenaNoAdmitida;
    return nullptr;
  }
  return EntradaAbierta(zip_fopen_index_encrypted(zip, indice, 0, clave.c_str()));
}

// Opens every file entry once, so that a missing or wrong password is found
// before the first file is written.
int32_t ProbarContrasena(zip_t* zip, const std::vector<Destino>& destinos,
                         const std::string& contrasena) {
  for (const Destino& d : destinos) {
    int32_t r = kZipCorrecto;
    if (!d.carpeta && !AbrirEntrada(zip, d.indice, contrasena, r)) return r;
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
  const plataforma::TipoRuta tipo = plataforma::TipoDeRuta(ruta, true);
  if (tipo == plataforma::TipoRuta::Ninguna) return true;
  return tipo == (debeSerCarpeta ? plataforma::TipoRuta::Carpeta : plataforma::TipoRuta::Fichero);
}

// Finds the names below the destination as the file layer does (the exact
// name, else the first name in byte order that is equal without regard to
// case), but reads each folder once, and remembers the names an extraction
// makes, so that an archive of many entries costs no scan per entry.
class NombresDestino {
 public:
  // The path of `paso` in `carpeta` (a path of this machine).
  std::string Resolver(const std::string& carpeta, const std::string& paso) {
    const std::string exacta = Unir(carpeta, paso);
    if (plataforma::TipoDeRuta(exacta, true) != plataforma::TipoRuta::Ninguna) return exacta;
    const Listado& nombres = Leer(carpeta);
    const auto it = nombres.find(plataforma::UCase(paso));
    if (it == nombres.end()) return exacta;
    std::string mejor;
    for (const std::string& n : it->second) {
      if ((mejor.empty() || n < mejor) && plataforma::IgualesSinCaso(n, paso)) mejor = n;
    }
    return mejor.empty() ? exacta : Unir(carpeta, mejor);
  }
  // Notes a name that the extraction makes in `carpeta`.
  void Anotar(const std::string& carpeta, const std::string& nombre) {
    Leer(carpeta)[plataforma::UCase(nombre)].push_back(nombre);
  }

 private:
  // The names of a folder by their upper-case form.
  using Listado = std::map<std::string, std::vector<std::string>>;

  Listado& Leer(const std::string& carpeta) {
    auto [it, nueva] = carpetas_.try_emplace(carpeta);
    if (!nueva) return it->second;
    for (const std::string& nombre : plataforma::NombresDeCarpeta(carpeta, true)) {
      it->second[plataforma::UCase(nombre)].push_back(nombre);
    }
    return it->second;
  }

  std::map<std::string, Listado> carpetas_;
};

// The destination folder itself is the caller's choice and may be reached
// through a link; only what lies below it is checked.
int32_t ComprobarDestinos(const std::string& base, const std::vector<Destino>& destinos,
                          NombresDestino& nombres) {
  if (plataforma::ExisteRuta(base) && !plataforma::EsCarpeta(base)) return kZipEscritura;
  for (const Destino& d : destinos) {
    std::string ruta = base;
    for (size_t i = 0; i < d.pasos.size(); ++i) {
      ruta = nombres.Resolver(ruta, d.pasos[i]);
      const bool ultimoDeFichero = !d.carpeta && i + 1 == d.pasos.size();
      if (!PasoValido(ruta, !ultimoDeFichero)) return kZipEscritura;
    }
  }
  return kZipCorrecto;
}

// The folders an extraction made, removed again (when empty) unless the
// extraction is kept.
class CarpetasCreadas {
 public:
  ~CarpetasCreadas() {
    if (conservar_) return;
    // A folder not empty, or already gone, stays as it is.
    for (auto it = rutas_.rbegin(); it != rutas_.rend(); ++it)
      plataforma::Ignorar([&] { plataforma::RmDir(*it, true); });
  }
  // Makes the folder `ruta` (a path of this machine) unless it exists; the
  // destination folder may be reached through a link.
  void Crear(const std::string& ruta) {
    const plataforma::TipoRuta tipo = plataforma::TipoDeRuta(ruta, true);
    if (tipo == plataforma::TipoRuta::Carpeta ||
        (tipo == plataforma::TipoRuta::Enlace && plataforma::EsCarpeta(ruta))) {
      return;
    }
    plataforma::MkDir(ruta, true);
    rutas_.push_back(ruta);
  }
  void Conservar() { conservar_ = true; }

 private:
  std::vector<std::string> rutas_;
  bool conservar_ = false;
};

// Creates the folders from `base` down the steps (all of them, or all but
// the last), and returns the path reached.
std::string CrearCarpetas(const std::string& base, const std::vector<std::string>& pasos,
                          size_t cuantos, NombresDestino& nombres, CarpetasCreadas& creadas) {
  std::string ruta = base;
  for (size_t i = 0; i < cuantos; ++i) {
    const std::string carpeta = ruta;
    ruta = nombres.Resolver(carpeta, pasos[i]);
    if (ruta == Unir(carpeta, pasos[i])) nombres.Anotar(carpeta, pasos[i]);
    creadas.Crear(ruta);
  }
  return ruta;
}

void CrearCarpetaBase(const std::string& base, CarpetasCreadas& creadas) {
  std::string ruta = !base.empty() && base[0] == '/' ? "/" : "";
  for (size_t inicio = 0; inicio < base.size();) {
    const size_t fin = std::min(base.find('/', inicio), base.size());
    if (fin > inicio) {
      ruta = Unir(ruta, base.substr(inicio, fin - inicio));
      creadas.Crear(ruta);
    }
    inicio = fin + 1;
  }
}

// Expands an entry into its waiting file piece by piece. libzip checks the
// entry's CRC when the last byte has been read, and answers -1 when it does
// not match.
bool VolcarEntrada(zip_t* zip, zip_uint64_t indice, const std::string& contrasena,
                   plataforma::ArchivoSustituto& fichero) {
  int32_t r = kZipCorrecto;
  EntradaAbierta f = AbrirEntrada(zip, indice, contrasena, r);
  if (!f) return false;
  std::vector<char> bloque(kBloqueLectura);
  for (;;) {
    const zip_int64_t leidos = zip_fread(f.get(), bloque.data(), bloque.size());
    if (leidos < 0) return false;
    if (leidos == 0) return true;
    fichero.Escribir(std::string_view(bloque.data(), static_cast<size_t>(leidos)));
  }
}

// Every entry is expanded and checked into a file beside its target first;
// the targets are replaced only once the whole archive has proved sound.
int32_t Escribir(zip_t* zip, const std::string& base, const std::vector<Destino>& destinos,
                 const std::string& contrasena, NombresDestino& nombres) {
  CarpetasCreadas creadas;
  CrearCarpetaBase(base, creadas);
  std::vector<std::unique_ptr<plataforma::ArchivoSustituto>> listos;
  for (const Destino& d : destinos) {
    if (d.carpeta) {
      CrearCarpetas(base, d.pasos, d.pasos.size(), nombres, creadas);
      continue;
    }
    const std::string carpeta = CrearCarpetas(base, d.pasos, d.pasos.size() - 1, nombres, creadas);
    const std::string destino = nombres.Resolver(carpeta, d.pasos.back());
    // A later entry of the same name in other case goes to the same file.
    if (destino == Unir(carpeta, d.pasos.back())) nombres.Anotar(carpeta, d.pasos.back());
    auto fichero = std::make_unique<plataforma::ArchivoSustituto>(destino, true);
    if (!VolcarEntrada(zip, d.indice, contrasena, *fichero)) return kZipEntrada;
    // Closed now, so that an archive of many entries holds no open files.
    fichero->Cerrar();
    listos.push_back(std::move(fichero));
  }
  for (auto& fichero : listos) fichero->Confirmar();
  creadas.Conservar();
  return kZipCorrecto;
}

}  // namespace

LectorZip::LectorZip() = default;

LectorZip::~LectorZip() {
  if (zip_ != nullptr) zip_discard(zip_);
}

int32_t LectorZip::Abrir(const std::string& archivo) {
  if (zip_ != nullptr && archivo == archivo_) return kZipCorrecto;
  if (zip_ != nullptr) zip_discard(zip_);
  zip_ = nullptr;
  archivo_ = archivo;
  zip_source_t* fuente = FuenteFicheroZip::Crear(archivo, nullptr);
  if (fuente == nullptr) return kZipNoAbre;
  zip_ = zip_open_from_source(fuente, ZIP_RDONLY, nullptr);
  if (zip_ == nullptr) zip_source_free(fuente);
  return zip_ != nullptr ? kZipCorrecto : kZipNoAbre;
}

int32_t LectorZip::ContarEntradas(const std::string& archivo, int32_t& entradas) {
  const int32_t r = Abrir(archivo);
  if (r != kZipCorrecto) return r;
  entradas = static_cast<int32_t>(zip_get_num_entries(zip_, 0));
  return kZipCorrecto;
}

int32_t LectorZip::NombreEntrada(const std::string& archivo, int32_t indice, std::string& nombre) {
  const int32_t r = Abrir(archivo);
  if (r != kZipCorrecto) return r;
  if (indice < 0 || indice >= zip_get_num_entries(zip_, 0)) return kZipIndice;
  const char* texto = zip_get_name(zip_, static_cast<zip_uint64_t>(indice), ZIP_FL_ENC_GUESS);
  if (texto == nullptr) return kZipEntrada;
  nombre = texto;
  return kZipCorrecto;
}

int32_t LectorZip::Extraer(const std::string& archivo, const std::string& contrasena,
                           const std::string& destino) {
  const int32_t abierto = Abrir(archivo);
  if (abierto != kZipCorrecto) return abierto;
  const std::string base = plataforma::RutaLocal(destino);
  std::vector<Destino> destinos;
  int32_t r = ExaminarNombres(zip_, destinos);
  if (r == kZipCorrecto) r = ProbarContrasena(zip_, destinos, contrasena);
  NombresDestino nombres;
  if (r == kZipCorrecto) r = ComprobarDestinos(base, destinos, nombres);
  if (r != kZipCorrecto) return r;
  return plataforma::Atrapar("LectorZip", "Extraer", int32_t{kZipEscritura},
                             [&] { return Escribir(zip_, base, destinos, contrasena, nombres); });
}

}  // namespace QZUtiles::interno
