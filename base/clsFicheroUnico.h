#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Exporta.h"
#include "plataforma/Ficheros.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace QZBASE_API QZBase {

// The first free numbered file (prefix + zero-padded code + extension) of a
// folder, held open with an exclusive lock for as long as the object lives:
// while a running program holds it no other can open or delete it, which is
// what tells running instances apart. Releasing the object deletes the file
// while it is still held, then closes it. Failures give "" or False.
class clsFicheroUnico : public plataforma::Objeto {
 public:
  ~clsFicheroUnico() override;

  std::string strPrefijo() const { return strPrefijo_; }
  void strPrefijo(const std::string& p_strPrefijo) { strPrefijo_ = p_strPrefijo; }
  int16_t intLongitud() const { return intLongitud_; }
  void intLongitud(int16_t p_intLongitud) { intLongitud_ = p_intLongitud; }
  bool booAbierto() const { return archivo_ != nullptr; }
  // Blank or "." is ignored; "usr" becomes ".usr"; a value with a second "."
  // is ignored.
  void strFileExt(const std::string& p_strFileExt);
  std::string strFileExt() const { return strFileExt_; }
  // Blank is ignored; otherwise stored trimmed, upper-cased and with a
  // trailing backslash.
  void strPath(const std::string& p_strPath);
  std::string strPath() const { return strPath_; }
  std::string strFileName() const { return strFileName_; }
  std::string strCodigo() const { return strCodigo_; }

  // Finds and holds the first free file from the start code; returns its
  // full name, or "" (also when a file is held already).
  std::string strCrear(const plataforma::Variant& p_strPath = plataforma::Variant(),
                       const plataforma::Variant& p_strPrefijo = plataforma::Variant(),
                       const plataforma::Variant& p_intLongitud = plataforma::Variant(),
                       const plataforma::Variant& p_strFileExt = plataforma::Variant(),
                       const plataforma::Variant& p_intCodigoInicio = plataforma::Variant());
  // Closes the held file, which stays on disk; False in every case.
  bool booCerrar();
  // Deletes the held file (or the file last found) and closes it; False in
  // every case.
  bool booBorrar();

 private:
  bool PuedeBuscar(int32_t& cifras) const;
  bool Tomar(int32_t codigo, int32_t cifras);

  std::string strPrefijo_;
  int16_t intLongitud_ = 0;
  std::string strFileExt_;
  std::string strPath_;
  std::unique_ptr<plataforma::Archivo> archivo_;
  std::string strCodigo_;
  std::string strFileName_;
};

}  // namespace QZBase
