/*
 * Holds the name of one temporary file and a flag, booCreado_, that says whether the name counts.
 * strCrear forgets the former name and sets the new one and the flag together once the system has
 * given it. Borrar and booReCrear do nothing while the flag is down.
 */
#include "base/clsFicheroTemporal.h"

#include "base/FuncionesBasicas.h"
#include "base/interno/NombreFichero.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Ficheros.h"
#include "plataforma/Sistema.h"

namespace QZBase {

namespace pf = plataforma;

namespace {
constexpr const char* kClase = "clsFicheroTemporal";
}

void clsFicheroTemporal::Borrar() {
  if (!booCreado_) return;
  pf::Ignorar([&] { pf::Kill(strNF_Temporal_); });
  strNF_Temporal_.clear();
  booCreado_ = false;
}

bool clsFicheroTemporal::booReCrear() {
  if (!booCreado_) return false;
  return pf::Atrapar(kClase, "booReCrear", false, [&] {
    // Opening in Output mode and closing at once leaves the file there and empty.
    pf::Archivo::Abrir(strNF_Temporal_, pf::ModoArchivo::Output)->Cerrar();
    return true;
  });
}

std::string clsFicheroTemporal::strCrear(const std::string& p_strPath,
                                         const pf::Variant& p_strPrefijo,
                                         const pf::Variant& p_intIndice) {
  // Forgotten before the attempt, so a failed call leaves no name held. The former file stays on
  // disk unless Borrar was called first.
  booCreado_ = false;
  strNF_Temporal_.clear();
  return pf::Atrapar(kClase, "strCrear", std::string(), [&]() -> std::string {
    const std::string prefijo =
        p_strPrefijo.IsEmpty() ? std::string("_$$") : pf::CStr(p_strPrefijo);
    const int16_t indice = p_intIndice.IsEmpty() ? int16_t{0} : pf::CInt(p_intIndice);
    // A prefix such as "../" would make the file outside the folder.
    if (interno::booSaleDeCarpeta(prefijo)) return "";
    // A folder already held wins over p_strPath, including one kept from an earlier call.
    if (FuncionesBasicas::booStrVacio(strPath_)) {
      strPath_ =
          FuncionesBasicas::booStrVacio(p_strPath) ? FuncionesBasicas::strGetTempPath() : p_strPath;
    }
    std::string nombre;
    // The number is the 16-bit value's bit pattern, as the system call took it.
    if (pf::GetTempFileName(strPath_, prefijo, static_cast<uint16_t>(indice), nombre) == 0) {
      return "";
    }
    strNF_Temporal_ = nombre;
    booCreado_ = true;
    return nombre;
  });
}

}  // namespace QZBase
