/*
 * Runs an extraction as three steps on one LectorZip: count the entries, read each name, extract.
 * A step reports failure through its return value and booDescomprimir stops at the first that
 * fails. Errors raised inside a step end in Atrapar, which gives the step's failure value. The
 * archive, password and target folder must be set before the call.
 */
#include "utiles/interno/F_DESCOMPRESOR.h"

#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/RelojDeArena.h"
#include "utiles/interno/ContrasenaZip.h"

namespace QZUtiles::interno {

// Each action of the window ends on the default pointer, also a failed one.
constexpr auto kAlTerminar = plataforma::formas::RelojDeArena::AlTerminar::Predeterminado;
constexpr const char* kClase = "F_DESCOMPRESOR";

bool F_DESCOMPRESOR::booDescomprimir(plataforma::Collection& p_colFiles) {
  while (p_colFiles.Count() > 0) p_colFiles.Remove(1);
  const int32_t entradas = lngNumArchivos();
  if (entradas < 0) return false;
  for (int32_t i = 1; i <= entradas; ++i) {
    // The loop counts from 1 but the reader from 0: three entries are asked for as 0, 1 and 2. A
    // failure here leaves the names added so far in p_colFiles.
    if (!booInfoArchivo(i - 1)) return false;
    p_colFiles.Add(plataforma::Variant(strNombre_));
  }
  if (p_colFiles.Count() == 0) return true;
  return booExtraer();
}

int32_t F_DESCOMPRESOR::lngNumArchivos() {
  const auto contar = [&] {
    int32_t entradas = 0;
    const int32_t r = [&] {
      const plataforma::formas::RelojDeArena reloj(kAlTerminar);
      return lector_.ContarEntradas(strArchivoZip, entradas);
    }();
    // A result code other than kZipCorrecto gives -1 without a box; only a raised error shows one.
    return r == kZipCorrecto ? entradas : -1;
  };
  return plataforma::Atrapar(kClase, "lngNumArchivos", int32_t{-1}, contar, [] {
    plataforma::MostrarDescripcionEnCurso("Obtener número de Archivos");
  });
}

bool F_DESCOMPRESOR::booInfoArchivo(int32_t p_lngIndice) {
  const auto leer = [&] {
    const plataforma::formas::RelojDeArena reloj(kAlTerminar);
    return lector_.NombreEntrada(strArchivoZip, p_lngIndice, strNombre_) == kZipCorrecto;
  };
  return plataforma::Atrapar(kClase, "booInfoArchivo", false, leer,
                             [] { plataforma::MostrarDescripcionEnCurso("Información Archivo"); });
}

bool F_DESCOMPRESOR::booExtraer() {
  const auto extraer = [&] {
    // The inner lambda ends the hourglass before the password error is raised.
    const int32_t r = [&] {
      const plataforma::formas::RelojDeArena reloj(kAlTerminar);
      return lector_.Extraer(strArchivoZip, strPassword, strCarpetaDestino);
    }();
    if (r == kZipContrasenaNoAdmitida) {
      plataforma::Raise(plataforma::vbErrLlamadaNoValida, "", kContrasenaNoAdmitida);
    }
    return r == kZipCorrecto;
  };
  return plataforma::Atrapar(kClase, "booExtraer", false, extraer,
                             [] { plataforma::MostrarDescripcionEnCurso("Descomprimir"); });
}

}  // namespace QZUtiles::interno
