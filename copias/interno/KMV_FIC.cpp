#include "copias/interno/KMV_FIC.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "copias/interno/KMV_STR.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"
#include "plataforma/MsgBox.h"
#include "plataforma/Rutas.h"

namespace QZCopias::KMV_FIC {

namespace {

constexpr int64_t kBloqueComparacion = 5000;

void MostrarFallo(const std::string& funcion) {
  plataforma::MostrarDescripcionEnCurso("Funciones generales de ficheros:" + funcion);
}

int32_t UltimaBarra(const std::string& ruta) {
  return KMV_STR::strBurcarCaracterDesdeElFinal(ruta, "\\");
}

}  // namespace

std::string strExtraerRuta(const std::string& p_strRuta) {
  try {
    const std::string ruta = plataforma::Trim(p_strRuta);
    const int32_t barra = UltimaBarra(ruta);
    if (barra == 0) return "";
    return plataforma::Trim(plataforma::Left(ruta, barra));
  } catch (...) {
    MostrarFallo("strExtraerRuta");
    return "";
  }
}

std::string strExtraerNombreFichero(const std::string& p_strRuta) {
  try {
    const std::string ruta = plataforma::Trim(p_strRuta);
    return plataforma::Trim(plataforma::Mid(ruta, UltimaBarra(ruta) + 1));
  } catch (...) {
    MostrarFallo("strExtraerNombreFichero");
    return "";
  }
}

std::string strNombreSinExtension(const std::string& p_strRuta) {
  try {
    const std::string nombre = strExtraerNombreFichero(p_strRuta);
    const int32_t punto = KMV_STR::strBurcarCaracterDesdeElFinal(nombre, ".");
    if (punto == 0) return nombre;
    return plataforma::Trim(plataforma::Left(nombre, punto - 1));
  } catch (...) {
    MostrarFallo("strNombreSinExtension");
    return "";
  }
}

bool booExisteFichero(const std::string& p_strRuta) {
  try {
    plataforma::FileLen(plataforma::Trim(p_strRuta));
    return true;
  } catch (...) {
    return false;
  }
}

bool booQuitarAtributos(const std::string& p_strRuta) {
  // Read-only is the one attribute of this platform: the owner's write
  // permission. Hidden and system have no counterpart to clear.
  if (!plataforma::EsFichero(p_strRuta)) return false;
  try {
    plataforma::SetAttr(p_strRuta, plataforma::vbNormal);
    return true;
  } catch (...) {
    return false;
  }
}

bool booBorrarFichero(const std::string& p_strRuta) {
  try {
    booQuitarAtributos(p_strRuta);
    plataforma::Kill(p_strRuta);
    return true;
  } catch (...) {
    return false;
  }
}

void CrearCarpeta(const std::string& p_strRuta) {
  try {
    plataforma::MkDir(p_strRuta);
  } catch (...) {
    // An existing folder is the usual case here.
  }
}

bool booCompararFicheros(const std::string& p_strFicheroA, const std::string& p_strFicheroB) {
  try {
    const int64_t longitud = plataforma::FileLen(p_strFicheroA);
    if (longitud != plataforma::FileLen(p_strFicheroB)) return false;
    auto a = plataforma::Archivo::Abrir(p_strFicheroA, plataforma::ModoArchivo::Input);
    auto b = plataforma::Archivo::Abrir(p_strFicheroB, plataforma::ModoArchivo::Input);
    bool iguales = true;
    for (int64_t resto = longitud; resto > 0 && iguales; resto -= kBloqueComparacion) {
      const size_t n = static_cast<size_t>(std::min(resto, kBloqueComparacion));
      const std::string bloqueA = a->Leer(n);
      const std::string bloqueB = b->Leer(n);
      if (bloqueA.size() != n || bloqueB.size() != n)
        plataforma::Raise(plataforma::vbErrFinArchivo);
      iguales = bloqueA == bloqueB;
    }
    b->Cerrar();
    a->Cerrar();
    return iguales;
  } catch (...) {
    plataforma::MostrarDescripcionEnCurso("Comparar Ficheros");
    return false;
  }
}

}  // namespace QZCopias::KMV_FIC
