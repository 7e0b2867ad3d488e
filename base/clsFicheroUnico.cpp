#include "base/clsFicheroUnico.h"

#include "base/FuncionesBasicas.h"
#include "base/interno/NombreFichero.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"

namespace QZBase {

namespace pf = plataforma;

namespace {

constexpr const char* kClase = "clsFicheroUnico";

// The highest code 10^n - 1 must fit the 32-bit code: nine digits at most.
constexpr int32_t kCifrasMaximas = 9;

int32_t CodigoMaximo(int32_t cifras) {
  int32_t maximo = 1;
  for (int32_t i = 0; i < cifras; ++i) maximo *= 10;
  return maximo - 1;
}

}  // namespace

clsFicheroUnico::~clsFicheroUnico() { booBorrar(); }

void clsFicheroUnico::strFileExt(const std::string& p_strFileExt) {
  if (FuncionesBasicas::booStrVacio(p_strFileExt) || p_strFileExt == ".") return;
  if (p_strFileExt[0] != '.') {
    strFileExt_ = "." + p_strFileExt;
  } else if (p_strFileExt.find('.', 1) == std::string::npos) {
    strFileExt_ = p_strFileExt;
  }
}

void clsFicheroUnico::strPath(const std::string& p_strPath) {
  if (FuncionesBasicas::booStrVacio(p_strPath)) return;
  strPath_ = FuncionesBasicas::strAddBS(p_strPath);
}

// The search needs an existing folder and one to nine code digits. A prefix
// or an extension holding a path separator would put the file outside the
// folder, and so does a NUL; either gives no search.
bool clsFicheroUnico::PuedeBuscar(int32_t& cifras) const {
  if (FuncionesBasicas::booStrVacio(strPath_) || !pf::EsCarpeta(strPath_)) return false;
  if (interno::booSaleDeCarpeta(strPrefijo_) || interno::booSaleDeCarpeta(strFileExt_))
    return false;
  cifras = intLongitud_ - pf::Len(strPrefijo_);
  return intLongitud_ != 0 && cifras >= 1 && cifras <= kCifrasMaximas;
}

// Opens the file of one code exclusively. The lock is taken before the file
// is emptied, so a file that another program holds is never touched.
bool clsFicheroUnico::Tomar(int32_t codigo, int32_t cifras) {
  const std::string texto =
      FuncionesBasicas::strAlinNumeroDer(std::to_string(codigo), static_cast<int16_t>(cifras));
  const std::string nombre = strPrefijo_ + texto + strFileExt_;
  const bool abierto = pf::Atrapar(kClase, "Tomar", false, [&] {
    archivo_ = pf::Archivo::Abrir(strPath_ + nombre, pf::ModoArchivo::Output, true);
    return true;
  });
  if (!abierto) return false;
  strCodigo_ = texto;
  strFileName_ = nombre;
  return true;
}

std::string clsFicheroUnico::strCrear(const pf::Variant& p_strPath, const pf::Variant& p_strPrefijo,
                                      const pf::Variant& p_intLongitud,
                                      const pf::Variant& p_strFileExt,
                                      const pf::Variant& p_intCodigoInicio) {
  if (booAbierto()) return "";
  return pf::Atrapar(kClase, "strCrear", std::string(), [&]() -> std::string {
    if (!p_strPath.IsEmpty()) strPath(pf::CStr(p_strPath));
    if (!p_strPrefijo.IsEmpty()) strPrefijo_ = pf::CStr(p_strPrefijo);
    if (!p_intLongitud.IsEmpty()) intLongitud_ = pf::CInt(p_intLongitud);
    if (!p_strFileExt.IsEmpty()) strFileExt(pf::CStr(p_strFileExt));
    const int32_t inicio = p_intCodigoInicio.IsEmpty() ? 0 : pf::CLng(p_intCodigoInicio);
    int32_t cifras = 0;
    if (!PuedeBuscar(cifras)) return "";
    const int32_t maximo = CodigoMaximo(cifras);
    for (int64_t codigo = inicio; codigo == inicio || codigo <= maximo; ++codigo) {
      if (Tomar(static_cast<int32_t>(codigo), cifras)) return strPath_ + strFileName_;
    }
    return "";
  });
}

bool clsFicheroUnico::booCerrar() {
  pf::Ejecutar(kClase, "booCerrar", [&] {
    if (archivo_) archivo_->Cerrar();
  });
  archivo_.reset();
  return false;
}

bool clsFicheroUnico::booBorrar() {
  pf::Ejecutar(kClase, "booBorrar", [&] {
    if (archivo_) {
      archivo_->EliminarYCerrar();
      archivo_.reset();
    } else if (!strFileName_.empty()) {
      pf::Kill(strPath_ + strFileName_);
    }
  });
  archivo_.reset();
  return false;
}

}  // namespace QZBase
