#include "utiles/clsQrtMD5.h"

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"
#include "plataforma/MsgBox.h"
#include "utiles/clsFicTemporal.h"
#include "utiles/interno/ClaveMarca.h"

namespace QZUtiles {

namespace {

constexpr const char* kClase = "clsQrtMD5";
constexpr int32_t kLongitudClave = 64;
constexpr int32_t kLongitudMarca = 35;
constexpr size_t kPiezaCopia = 1 << 16;

// Deletes a temporary file on the way out unless it was kept.
class BorrarSiFalla {
 public:
  explicit BorrarSiFalla(std::string ruta) : ruta_(std::move(ruta)) {}
  // The failure being reported matters more than the leftover file.
  ~BorrarSiFalla() {
    if (!conservar_) plataforma::Ignorar([&] { plataforma::Kill(ruta_); });
  }
  void Conservar() { conservar_ = true; }

 private:
  std::string ruta_;
  bool conservar_ = false;
};

// Cuts an open file back to its length on the way out unless confirmed.
class RestaurarLongitud {
 public:
  RestaurarLongitud(plataforma::Archivo& f, int64_t longitud) : f_(f), longitud_(longitud) {}
  // Nothing more can be done; the append is reported as failed.
  ~RestaurarLongitud() {
    if (!confirmado_) plataforma::Ignorar([&] { f_.Truncar(longitud_); });
  }
  void Confirmar() { confirmado_ = true; }

 private:
  plataforma::Archivo& f_;
  int64_t longitud_;
  bool confirmado_ = false;
};

}  // namespace

// As at the creation of the original class: a failure leaves no key.
clsQrtMD5::clsQrtMD5() : md5_(std::make_shared<clsMD5>()) {
  plataforma::Ejecutar(kClase, "Class_Initialize", [&] {
    if (const auto clave = interno::ClavePorDefecto()) strClave(*clave);
  });
}

bool clsQrtMD5::booUtilizarTemporal() const { return booUtilizarTemporal_; }
void clsQrtMD5::booUtilizarTemporal(bool valor) { booUtilizarTemporal_ = valor; }
std::string clsQrtMD5::strMarcaFichero() const { return strMarcaFichero_; }
std::string clsQrtMD5::strMD5() const { return strMD5_; }

void clsQrtMD5::strClave(const std::string& valor) {
  const int32_t n = plataforma::Len(valor);
  if (n > kLongitudClave) {
    plataforma::MsgBox("La longitud de la clave no puede ser superior a " +
                           std::to_string(kLongitudClave) + " caracteres.",
                       plataforma::vbInformation, "QRT");
    return;
  }
  clave_ = n == 0 ? std::string() : valor + plataforma::Space(kLongitudClave - n);
}

std::string clsQrtMD5::strFicheroCodificado() const { return strFicheroCodificado_; }
int16_t clsQrtMD5::intError() const { return intError_; }
bool clsQrtMD5::booClaveIncorrecta() const { return intError_ == kClaveIncorrecta; }

std::string clsQrtMD5::strError() const {
  return plataforma::Atrapar(kClase, "strError", std::string(), [&]() -> std::string {
    if (intError_ == kClaveIncorrecta) return "La clave del fichero no coincide con su contenido.";
    if (intError_ == kSinClave)
      return "No hay clave para marcar el fichero: falta el valor QZ_CLAVE_MARCA.";
    if (intError_ > 0) return plataforma::DescripcionError(intError_);
    return "";
  });
}

void clsQrtMD5::MsgBoxError() {
  if (intError_ == 0) return;
  // A box that cannot be shown is ignored.
  plataforma::Ejecutar(kClase, "MsgBoxError",
                       [&] { plataforma::MsgBox(strError(), plataforma::vbInformation, "MD5"); });
}

bool clsQrtMD5::booCodificarFichero(const std::string& p_strFichero) {
  intError_ = 0;
  strFicheroCodificado_.clear();
  if (!clave_) {
    intError_ = kSinClave;
    return false;
  }
  const auto marcar = [&] {
    ProbarApertura(p_strFichero);
    if (booUtilizarTemporal_) return MarcarCopia(p_strFichero);
    if (!Digerir(p_strFichero)) return false;
    MarcarEnSitio(p_strFichero);
    return true;
  };
  return plataforma::Atrapar(kClase, "booCodificarFichero", false, marcar, [&] { Fallo(); });
}

bool clsQrtMD5::booDeCodificarFichero(const std::string& p_strFichero) {
  intError_ = 0;
  if (!clave_) {
    intError_ = kSinClave;
    return false;
  }
  const auto comprobar = [&] {
    ProbarApertura(p_strFichero);
    strMD5_ = md5_->DigestFileToHexStr(p_strFichero, kLongitudMarca, ClaveDigest());
    if (!md5_->booProcesoOK()) {
      intError_ = md5_->intError();
      return false;
    }
    strMarcaFichero_ = md5_->strMarcaFichero();
    // Only the 32 digits are compared; the letter and the line end are not.
    if (!interno::IgualesTiempoConstante(strMarcaFichero_, strMD5_)) {
      intError_ = kClaveIncorrecta;
      return false;
    }
    return true;
  };
  return plataforma::Atrapar(kClase, "booDeCodificarFichero", false, comprobar, [&] { Fallo(); });
}

void clsQrtMD5::ProbarApertura(const std::string& ruta) {
  plataforma::Archivo::Abrir(ruta, plataforma::ModoArchivo::Input)->Cerrar();
}

plataforma::Variant clsQrtMD5::ClaveDigest() const {
  if (clave_->empty()) return plataforma::Variant();
  return plataforma::Variant(*clave_);
}

std::string clsQrtMD5::Linea() const { return "Z" + strMD5_ + "\r\n"; }

// The copy is written into the file that clsFicTemporal created (owner-only,
// made exclusively), so no other name is ever opened; any failure removes it.
// The digest is taken of the copy, so the mark matches the bytes it follows
// even when the source changes meanwhile.
bool clsQrtMD5::MarcarCopia(const std::string& ruta) {
  const std::string destino = clsFicTemporal().strCrear();
  if (destino.empty()) plataforma::Raise(plataforma::vbErrAccesoRuta, "clsQrtMD5");
  BorrarSiFalla borrar(destino);
  {
    auto origen = plataforma::Archivo::Abrir(ruta, plataforma::ModoArchivo::Input);
    auto copia = plataforma::Archivo::Abrir(destino, plataforma::ModoArchivo::Output);
    for (std::string pieza = origen->Leer(kPiezaCopia); !pieza.empty();
         pieza = origen->Leer(kPiezaCopia)) {
      copia->Escribir(pieza);
    }
    copia->Cerrar();
    origen->Cerrar();
  }
  if (!Digerir(destino)) return false;
  {
    auto copia = plataforma::Archivo::Abrir(destino, plataforma::ModoArchivo::Append);
    copia->Escribir(Linea());
    copia->Sincronizar();
    copia->Cerrar();
  }
  borrar.Conservar();
  strFicheroCodificado_ = destino;
  return true;
}

// Takes the digest of a file into strMD5; false with the digest's error.
bool clsQrtMD5::Digerir(const std::string& ruta) {
  strMD5_ = md5_->DigestFileToHexStr(ruta, 0, ClaveDigest());
  if (md5_->booProcesoOK()) return true;
  intError_ = md5_->intError();
  return false;
}

void clsQrtMD5::MarcarEnSitio(const std::string& ruta) {
  auto f = plataforma::Archivo::Abrir(ruta, plataforma::ModoArchivo::Binary);
  const int64_t longitud = f->Longitud();
  {
    RestaurarLongitud restaurar(*f, longitud);
    f->Posicionar(longitud);
    f->Escribir(Linea());
    f->Sincronizar();
    restaurar.Confirmar();
  }
  f->Cerrar();
  strFicheroCodificado_ = ruta;
}

void clsQrtMD5::Fallo() { intError_ = static_cast<int16_t>(plataforma::ErrorEnCurso().Number()); }

}  // namespace QZUtiles
