#include "plataforma/Ini.h"

#include <vector>

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"
#include "plataforma/Sistema.h"
#include "plataforma/interno/DocumentoIni.h"

namespace plataforma {

namespace {

// A bare file name lies in the Windows folder, as with the original calls.
std::string RutaIni(const std::string& fichero) {
  bool conCarpeta = fichero.find_first_of("\\/") != std::string::npos ||
                    (fichero.size() >= 2 && fichero[1] == ':');
  if (conCarpeta) return fichero;
  std::string windows = CarpetaWindows();
  return windows.empty() ? fichero : windows + "\\" + fichero;
}

bool EsNoEncontrado(const ErrorVB& e) {
  return e.Number() == vbErrArchivoNoEncontrado || e.Number() == vbErrRutaNoEncontrada;
}

// The file's bytes; "" when it is missing. Any other failure raises, so that
// a file that exists but cannot be read is never replaced.
std::string LeerParaEscribir(const std::string& ruta) {
  try {
    return LeerBytes(ruta);
  } catch (const ErrorVB& e) {
    if (EsNoEncontrado(e)) return "";
    throw;
  }
}

// Reading answers a file that cannot be read as a missing one.
std::string LeerParaConsultar(const std::string& ruta) {
  try {
    return LeerBytes(ruta);
  } catch (const ErrorVB&) {
    return "";
  }
}

bool TieneControl(const std::string& texto) {
  return texto.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

// A line end inside a name would add lines of its own; a key holding "="
// or a section holding "]" would be read back as another name.
bool NombresLegibles(const std::string& seccion, const std::optional<std::string>& clave) {
  if (TieneControl(seccion) || seccion.find(']') != std::string::npos) return false;
  return !clave || (!TieneControl(*clave) && clave->find('=') == std::string::npos);
}

uint32_t CopiarValor(const std::string& valor, std::string& destino, uint32_t tamano) {
  if (tamano == 0) {
    destino.clear();
    return 0;
  }
  int32_t copiados = std::min<int64_t>(Len(valor), tamano - 1);
  destino = Left(valor, copiados);
  return static_cast<uint32_t>(copiados);
}

// Each name followed by a NUL. When the buffer cannot hold the list and its
// closing NUL, the list is cut to tamano - 2 characters, as the original
// calls did (the buffer then ends in two NULs).
uint32_t CopiarLista(const std::vector<std::string>& nombres, std::string& destino,
                     uint32_t tamano) {
  std::string lista;
  for (const std::string& nombre : nombres) lista += nombre + '\0';
  int64_t largo = Len(lista);
  if (largo + 1 <= static_cast<int64_t>(tamano)) {
    destino = lista;
    return static_cast<uint32_t>(largo);
  }
  if (tamano < 2) {
    destino.clear();
    return 0;
  }
  destino = Left(lista, static_cast<int32_t>(tamano - 2));
  return tamano - 2;
}

// The original call drops trailing spaces of the default.
std::string DefectoSinBlancos(const std::string& defecto) {
  size_t fin = defecto.find_last_not_of(' ');
  return fin == std::string::npos ? "" : defecto.substr(0, fin + 1);
}

}  // namespace

uint32_t GetPrivateProfileString(const std::optional<std::string>& seccion,
                                 const std::optional<std::string>& clave,
                                 const std::string& defecto, std::string& destino, uint32_t tamano,
                                 const std::string& fichero) {
  return Atrapar(
      "Ini", "GetPrivateProfileString", uint32_t{0},
      [&] {
        interno::DocumentoIni documento(fichero.empty() ? "" : LeerParaConsultar(RutaIni(fichero)));
        if (!seccion) return CopiarLista(documento.Secciones(), destino, tamano);
        if (!clave) return CopiarLista(documento.Claves(*seccion), destino, tamano);
        std::optional<std::string> valor = documento.Valor(*seccion, *clave);
        return CopiarValor(valor ? *valor : DefectoSinBlancos(defecto), destino, tamano);
      },
      [&] { destino.clear(); });
}

int32_t WritePrivateProfileString(const std::string& seccion,
                                  const std::optional<std::string>& clave,
                                  const std::optional<std::string>& valor,
                                  const std::string& fichero) {
  if (fichero.empty() || !NombresLegibles(seccion, clave) || (valor && TieneControl(*valor))) {
    return 0;
  }
  return Atrapar("Ini", "WritePrivateProfileString", int32_t{0}, [&] {
    std::string ruta = RutaIni(fichero);
    interno::DocumentoIni documento(LeerParaEscribir(ruta));
    bool cambia = !clave   ? documento.BorrarSeccion(seccion)
                  : !valor ? documento.BorrarClave(seccion, *clave)
                           : documento.Escribir(seccion, *clave, *valor);
    if (cambia) EscribirBytes(ruta, documento.Bytes());
    return int32_t{1};
  });
}

std::vector<EntradaIni> EscribirEntradasIni(const std::vector<EntradaIni>& entradas,
                                            const std::string& fichero) {
  if (fichero.empty()) Raise(vbErrLlamadaNoValida);
  const std::string ruta = RutaIni(fichero);
  interno::DocumentoIni documento(LeerParaEscribir(ruta));
  std::vector<EntradaIni> rechazadas;
  bool cambia = false;
  for (const EntradaIni& e : entradas) {
    if (!NombresLegibles(e.seccion, e.clave)) {
      rechazadas.push_back(e);
      continue;
    }
    const bool valorLegible = !e.valor || !TieneControl(*e.valor);
    if (!valorLegible) rechazadas.push_back(e);
    cambia |= !valorLegible || !e.valor ? documento.BorrarClave(e.seccion, e.clave)
                                        : documento.Escribir(e.seccion, e.clave, *e.valor);
  }
  if (cambia) EscribirBytes(ruta, documento.Bytes());
  return rechazadas;
}

}  // namespace plataforma
