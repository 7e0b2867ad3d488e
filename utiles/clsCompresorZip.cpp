/*
 * Packs the listed paths into a zip archive, or unpacks one and keeps its entry names, handing the
 * real work to a compressor or extractor object made for each call. Both directions share
 * colFiles_: AddFile fills it and booComprimir drains it, while booDescomprimir replaces it with
 * the extracted names. strArchivo joins those names to the folder remembered from the last
 * successful extraction, so it depends on one having run.
 */
#include "utiles/clsCompresorZip.h"

#include "plataforma/Atrapar.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "utiles/interno/F_COMPRESOR.h"
#include "utiles/interno/F_DESCOMPRESOR.h"
#include "utiles/interno/KMV_FIC.h"

namespace QZUtiles {

namespace {

constexpr const char* kClase = "clsCompresorZip";

void Vaciar(plataforma::Collection& c) {
  while (c.Count() > 0) c.Remove(1);
}

}  // namespace

clsCompresorZip::clsCompresorZip() : colFiles_(std::make_shared<plataforma::Collection>()) {}

plataforma::Variant clsCompresorZip::AddFile(const std::string& p_strFile) {
  plataforma::Ejecutar(kClase, "AddFile", [&] { Ficheros().Add(plataforma::Variant(p_strFile)); });
  return plataforma::Variant();
}

bool clsCompresorZip::booComprimir(const std::string& p_strFile) {
  return plataforma::Atrapar(kClase, "booComprimir", false, [&] {
    interno::F_COMPRESOR ventana;
    // An item that cannot be read as text stops the hand-over; the archive
    // is made from the paths handed over so far.
    plataforma::Ignorar([&] {
      // Item 1 is taken each time because removing it moves the rest down; it is removed only
      // after the hand-over, so an unreadable item stays listed.
      while (Ficheros().Count() > 0) {
        ventana.AddFile(plataforma::CStr(Ficheros().Item(plataforma::Variant(int32_t{1}))));
        Ficheros().Remove(plataforma::Variant(int32_t{1}));
      }
    });
    ventana.strPassword = strPassword_;
    ventana.strArchivoZip = p_strFile;
    ventana.cifrado =
        booCifradoAES_ ? interno::CifradoZip::Aes256 : interno::CifradoZip::PkwareTradicional;
    return ventana.booComprimir();
  });
}

bool clsCompresorZip::booDescomprimir(const std::string& p_strFileZip,
                                      const std::string& p_strCarpetaDestino) {
  // A new collection, not an emptied one, so a caller still holding the old list keeps its
  // contents.
  colFiles_ = std::make_shared<plataforma::Collection>();
  strCarpetaExtraccion_.clear();
  const bool correcto = plataforma::Atrapar(kClase, "booDescomprimir", false, [&] {
    interno::F_DESCOMPRESOR ventana;
    plataforma::Collection nombres;
    ventana.strCarpetaDestino = p_strCarpetaDestino;
    ventana.strPassword = strPassword_;
    ventana.strArchivoZip = p_strFileZip;
    if (!ventana.booDescomprimir(nombres)) return false;
    while (nombres.Count() > 0) {
      colFiles_->Add(nombres.Item(plataforma::Variant(int32_t{1})));
      nombres.Remove(plataforma::Variant(int32_t{1}));
    }
    return true;
  });
  if (!correcto) {
    // Drops names already moved when a later one fails, so that a failure does not leave a partial
    // list.
    Vaciar(*colFiles_);
    return false;
  }
  strCarpetaExtraccion_ = p_strCarpetaDestino;
  return true;
}

std::string clsCompresorZip::strArchivo(int32_t p_lngNumArchivo) {
  return plataforma::Atrapar(
      kClase, "strArchivo", std::string(),
      [&] {
        // Positions count from 1: with three entries, 0 and 4 both give an empty string.
        if (p_lngNumArchivo < 1 || p_lngNumArchivo > Ficheros().Count()) return std::string();
        return KMV_FIC::strComponerRuta(
            strCarpetaExtraccion_,
            plataforma::CStr(Ficheros().Item(plataforma::Variant(p_lngNumArchivo))));
      },
      [] { plataforma::MostrarDescripcionEnCurso("Descomprimir Archivo"); });
}

// colFiles may have been set to Nothing by the host.
plataforma::Collection& clsCompresorZip::Ficheros() const {
  if (!colFiles_) plataforma::Raise(plataforma::vbErrObjeto);
  return *colFiles_;
}

}  // namespace QZUtiles
