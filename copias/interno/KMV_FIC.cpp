/*
 * Splits path texts and does small jobs on files, turning failures into a plain result such as
 * false or an empty text. The three text functions and the comparison also show a box on failure;
 * the existence test, the attribute change, the deletion and the folder creation stay silent. The
 * text functions build on one another: the name without extension starts from the file name, which
 * is found through the last backslash.
 */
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
constexpr const char* kModulo = "KMV_FIC";
// The title of a failing text function's box, before the function's name.
constexpr const char* kTitulo = "Funciones generales de ficheros:";

// The position counts from 1, and 0 means that there is no backslash; the callers rely on both.
int32_t UltimaBarra(const std::string& ruta) {
  return KMV_STR::strBurcarCaracterDesdeElFinal(ruta, "\\");
}

}  // namespace

// The final backslash stays in the result: "base\sub\x.txt" gives "base\sub\". A path without a
// backslash has no folder part and gives an empty text.
std::string strExtraerRuta(const std::string& p_strRuta) {
  return plataforma::Atrapar(
      kModulo, "strExtraerRuta", std::string(),
      [&] {
        const std::string ruta = plataforma::Trim(p_strRuta);
        const int32_t barra = UltimaBarra(ruta);
        if (barra == 0) return std::string();
        return plataforma::Trim(plataforma::Left(ruta, barra));
      },
      [] { plataforma::MostrarDescripcionEnCurso(std::string(kTitulo) + "strExtraerRuta"); });
}

std::string strExtraerNombreFichero(const std::string& p_strRuta) {
  return plataforma::Atrapar(
      kModulo, "strExtraerNombreFichero", std::string(),
      [&] {
        const std::string ruta = plataforma::Trim(p_strRuta);
        // Without a backslash the position is 0, so Mid starts at 1 and returns the whole text. A
        // path that ends in a backslash gives an empty name.
        return plataforma::Trim(plataforma::Mid(ruta, UltimaBarra(ruta) + 1));
      },
      [] {
        plataforma::MostrarDescripcionEnCurso(std::string(kTitulo) + "strExtraerNombreFichero");
      });
}

std::string strNombreSinExtension(const std::string& p_strRuta) {
  return plataforma::Atrapar(
      kModulo, "strNombreSinExtension", std::string(),
      [&] {
        const std::string nombre = strExtraerNombreFichero(p_strRuta);
        // The dot is sought in the file name alone, so one in a folder name does not count:
        // "a.b\c" gives "c". Only the last extension goes: "x.tar.gz" gives "x.tar".
        const int32_t punto = KMV_STR::strBurcarCaracterDesdeElFinal(nombre, ".");
        if (punto == 0) return nombre;
        return plataforma::Trim(plataforma::Left(nombre, punto - 1));
      },
      [] {
        plataforma::MostrarDescripcionEnCurso(std::string(kTitulo) + "strNombreSinExtension");
      });
}

bool booExisteFichero(const std::string& p_strRuta) {
  return plataforma::Atrapar(kModulo, "booExisteFichero", false, [&] {
    // The length itself is not used: the call serves as the test, because a failure to obtain it
    // makes Atrapar return false.
    plataforma::FileLen(plataforma::Trim(p_strRuta));
    return true;
  });
}

bool booQuitarAtributos(const std::string& p_strRuta) {
  // Read-only is the one attribute of this platform: the owner's write
  // permission. Hidden and system have no counterpart to clear.
  if (!plataforma::EsFichero(p_strRuta)) return false;
  return plataforma::Atrapar(kModulo, "booQuitarAtributos", false, [&] {
    plataforma::SetAttr(p_strRuta, plataforma::vbNormal);
    return true;
  });
}

bool booBorrarFichero(const std::string& p_strRuta) {
  return plataforma::Atrapar(kModulo, "booBorrarFichero", false, [&] {
    // The read-only state is cleared before deleting. The result is ignored, as the outcome
    // depends on Kill alone.
    booQuitarAtributos(p_strRuta);
    plataforma::Kill(p_strRuta);
    return true;
  });
}

// An existing folder is the usual case here: a failure goes unsaid.
void CrearCarpeta(const std::string& p_strRuta) {
  plataforma::Ejecutar(kModulo, "CrearCarpeta", [&] { plataforma::MkDir(p_strRuta); });
}

bool booCompararFicheros(const std::string& p_strFicheroA, const std::string& p_strFicheroB) {
  return plataforma::Atrapar(
      kModulo, "booCompararFicheros", false,
      [&] {
        // Files of different length are told apart without being opened.
        const int64_t longitud = plataforma::FileLen(p_strFicheroA);
        if (longitud != plataforma::FileLen(p_strFicheroB)) return false;
        auto a = plataforma::Archivo::Abrir(p_strFicheroA, plataforma::ModoArchivo::Input);
        auto b = plataforma::Archivo::Abrir(p_strFicheroB, plataforma::ModoArchivo::Input);
        bool iguales = true;
        // A file of 12000 bytes is compared in blocks of 5000, 5000 and 2000, and the loop stops
        // at the first block that differs. Two empty files skip the loop and count as equal.
        for (int64_t resto = longitud; resto > 0 && iguales; resto -= kBloqueComparacion) {
          const size_t n = static_cast<size_t>(std::min(resto, kBloqueComparacion));
          const std::string bloqueA = a->Leer(n);
          const std::string bloqueB = b->Leer(n);
          // A block shorter than expected means that the file no longer matches the length
          // measured above. That is raised as an error, which shows the box, and is not reported
          // as a plain difference.
          if (bloqueA.size() != n || bloqueB.size() != n)
            plataforma::Raise(plataforma::vbErrFinArchivo);
          iguales = bloqueA == bloqueB;
        }
        b->Cerrar();
        a->Cerrar();
        return iguales;
      },
      [] { plataforma::MostrarDescripcionEnCurso("Comparar Ficheros"); });
}

}  // namespace QZCopias::KMV_FIC
