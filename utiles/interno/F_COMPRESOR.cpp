#include "utiles/interno/F_COMPRESOR.h"

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/RelojDeArena.h"
#include "utiles/interno/ContrasenaZip.h"
#include "utiles/interno/EscrituraZip.h"

namespace QZUtiles::interno {

// Each action of the window ends on the default pointer, also a failed one.
constexpr auto kAlTerminar = plataforma::formas::RelojDeArena::AlTerminar::Predeterminado;
constexpr const char* kClase = "F_COMPRESOR";

void F_COMPRESOR::AddFile(const std::string& p_strFile) {
  const auto anadir = [&] {
    std::string ruta = plataforma::Trim(plataforma::UCase(p_strFile));
    if (ruta.empty()) return;
    m_colFiles.push_back(std::move(ruta));
    m_colDados.push_back(plataforma::Trim(p_strFile));
  };
  plataforma::Ejecutar(kClase, "AddFile", anadir,
                       [] { plataforma::MostrarDescripcionEnCurso("AddFile"); });
}

std::string F_COMPRESOR::strListaFiles() const {
  std::string lista;
  for (const std::string& ruta : m_colFiles) {
    lista = plataforma::Trim(lista + " \"" + plataforma::Trim(ruta) + "\"");
  }
  return lista;
}

// The files are found by the names as given, so that of two names that
// differ only in case the one asked for is taken; the file layer falls back
// to a search without regard to case only when that name does not exist.
// The entries keep the names on the disk.
bool F_COMPRESOR::booComprimir() {
  const auto comprimir = [&] {
    const int32_t r = [&] {
      const plataforma::formas::RelojDeArena reloj(kAlTerminar);
      return CrearArchivoZip(strArchivoZip, m_colDados, strPassword, cifrado);
    }();
    if (r == kZipContrasenaNoAdmitida) {
      plataforma::Raise(plataforma::vbErrLlamadaNoValida, "", kContrasenaNoAdmitida);
    }
    return r == kZipCorrecto;
  };
  return plataforma::Atrapar(kClase, "booComprimir", false, comprimir,
                             [] { plataforma::MostrarDescripcionEnCurso("Comprimir"); });
}

}  // namespace QZUtiles::interno
