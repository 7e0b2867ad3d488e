#include "utiles/interno/F_DESCOMPRESOR.h"

#include <exception>

#include "plataforma/ErrorVB.h"
#include "plataforma/MsgBox.h"
#include "plataforma/formas/RelojDeArena.h"
#include "utiles/interno/ContrasenaZip.h"

namespace QZUtiles::interno {

// Each action of the window ends on the default pointer, also a failed one.
constexpr auto kAlTerminar = plataforma::formas::RelojDeArena::AlTerminar::Predeterminado;

bool F_DESCOMPRESOR::booDescomprimir(plataforma::Collection& p_colFiles) {
  while (p_colFiles.Count() > 0) p_colFiles.Remove(1);
  const int32_t entradas = lngNumArchivos();
  if (entradas < 0) return false;
  for (int32_t i = 1; i <= entradas; ++i) {
    if (!booInfoArchivo(i - 1)) return false;
    p_colFiles.Add(plataforma::Variant(strNombre_));
  }
  if (p_colFiles.Count() == 0) return true;
  return booExtraer();
}

int32_t F_DESCOMPRESOR::lngNumArchivos() {
  try {
    int32_t entradas = 0;
    const int32_t r = [&] {
      const plataforma::formas::RelojDeArena reloj(kAlTerminar);
      return lector_.ContarEntradas(strArchivoZip, entradas);
    }();
    if (r != kZipCorrecto) return -1;
    return entradas;
  } catch (const std::exception& e) {
    plataforma::MsgBox(e.what(), plataforma::vbInformation, "Obtener número de Archivos");
    return -1;
  }
}

bool F_DESCOMPRESOR::booInfoArchivo(int32_t p_lngIndice) {
  try {
    const plataforma::formas::RelojDeArena reloj(kAlTerminar);
    return lector_.NombreEntrada(strArchivoZip, p_lngIndice, strNombre_) == kZipCorrecto;
  } catch (const std::exception& e) {
    plataforma::MsgBox(e.what(), plataforma::vbInformation, "Información Archivo");
    return false;
  }
}

bool F_DESCOMPRESOR::booExtraer() {
  try {
    const int32_t r = [&] {
      const plataforma::formas::RelojDeArena reloj(kAlTerminar);
      return lector_.Extraer(strArchivoZip, strPassword, strCarpetaDestino);
    }();
    if (r == kZipContrasenaNoAdmitida) {
      plataforma::Raise(plataforma::vbErrLlamadaNoValida, "", kContrasenaNoAdmitida);
    }
    return r == kZipCorrecto;
  } catch (const std::exception& e) {
    plataforma::MsgBox(e.what(), plataforma::vbInformation, "Descomprimir");
    return false;
  }
}

}  // namespace QZUtiles::interno
