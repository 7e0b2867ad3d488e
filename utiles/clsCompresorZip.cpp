#include "utiles/clsCompresorZip.h"

#include <exception>

#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/MsgBox.h"
#include "utiles/interno/F_COMPRESOR.h"
#include "utiles/interno/F_DESCOMPRESOR.h"
#include "utiles/interno/KMV_FIC.h"

namespace QZUtiles {

namespace {

void Vaciar(plataforma::Collection& c) {
  while (c.Count() > 0) c.Remove(1);
}

}  // namespace

clsCompresorZip::clsCompresorZip() : colFiles_(std::make_shared<plataforma::Collection>()) {}

plataforma::Variant clsCompresorZip::AddFile(const std::string& p_strFile) {
  try {
    Ficheros().Add(plataforma::Variant(p_strFile));
  } catch (const std::exception&) {
  }
  return plataforma::Variant();
}

bool clsCompresorZip::booComprimir(const std::string& p_strFile) {
  try {
    interno::F_COMPRESOR ventana;
    // An item that cannot be read as text stops the hand-over; the archive
    // is made from the paths handed over so far.
    try {
      while (Ficheros().Count() > 0) {
        ventana.AddFile(plataforma::CStr(Ficheros().Item(plataforma::Variant(int32_t{1}))));
        Ficheros().Remove(plataforma::Variant(int32_t{1}));
      }
    } catch (const std::exception&) {
    }
    ventana.strPassword = strPassword_;
    ventana.strArchivoZip = p_strFile;
    ventana.cifrado = booCifradoAES_ ? interno::CifradoZip::Aes256
                                     : interno::CifradoZip::PkwareTradicional;
    return ventana.booComprimir();
  } catch (const std::exception&) {
    return false;
  }
}

bool clsCompresorZip::booDescomprimir(const std::string& p_strFileZip,
                                      const std::string& p_strCarpetaDestino) {
  colFiles_ = std::make_shared<plataforma::Collection>();
  strCarpetaExtraccion_.clear();
  bool correcto = false;
  try {
    interno::F_DESCOMPRESOR ventana;
    plataforma::Collection nombres;
    ventana.strCarpetaDestino = p_strCarpetaDestino;
    ventana.strPassword = strPassword_;
    ventana.strArchivoZip = p_strFileZip;
    if (ventana.booDescomprimir(nombres)) {
      while (nombres.Count() > 0) {
        colFiles_->Add(nombres.Item(plataforma::Variant(int32_t{1})));
        nombres.Remove(plataforma::Variant(int32_t{1}));
      }
      correcto = true;
    }
  } catch (const std::exception&) {
    correcto = false;
  }
  if (!correcto) {
    Vaciar(*colFiles_);
    return false;
  }
  strCarpetaExtraccion_ = p_strCarpetaDestino;
  return true;
}

std::string clsCompresorZip::strArchivo(int32_t p_lngNumArchivo) {
  try {
    if (p_lngNumArchivo < 1 || p_lngNumArchivo > Ficheros().Count()) return std::string();
    return KMV_FIC::strComponerRuta(
        strCarpetaExtraccion_, plataforma::CStr(Ficheros().Item(plataforma::Variant(p_lngNumArchivo))));
  } catch (const std::exception& e) {
    plataforma::MsgBox(e.what(), plataforma::vbInformation, "Descomprimir Archivo");
    return std::string();
  }
}

// colFiles may have been set to Nothing by the host.
plataforma::Collection& clsCompresorZip::Ficheros() const {
  if (!colFiles_) plataforma::Raise(plataforma::vbErrObjeto);
  return *colFiles_;
}

}  // namespace QZUtiles
