#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"
#include "utiles/Exporta.h"

namespace QZUTILES_API QZUtiles {

// Makes a zip archive from a list of files and extracts an archive into a
// folder, keeping the extracted entry names so that their full paths can be
// asked for. With a password the entries are encrypted (traditional PKWARE
// encryption, or AES-256 when booCifradoAES is set); a password is used in
// Windows-1252 when it can be written so, otherwise as UTF-8 with AES, and
// refused with a box with the traditional encryption. Failures answer False;
// only strArchivo and the hidden steps show a box for a run-time error.
class clsCompresorZip : public plataforma::Objeto {
 public:
  static constexpr const char* CLSID = "{40DF310F-529B-411F-B610-F53F6872FE4A}";
  static constexpr const char* IID = "{A39E0970-D5F0-4DF0-8132-BAC5A69538EB}";

  clsCompresorZip();

  std::string strPassword() const { return strPassword_; }
  void strPassword(const std::string& valor) { strPassword_ = valor; }
  int32_t lngFiles() const { return lngFiles_; }
  void lngFiles(int32_t valor) { lngFiles_ = valor; }
  std::shared_ptr<plataforma::Collection> colFiles() const { return colFiles_; }
  void colFiles(std::shared_ptr<plataforma::Collection> valor) { colFiles_ = std::move(valor); }
  // Appends a path to colFiles as it is given, without a key.
  plataforma::Variant AddFile(const std::string& p_strFile);
  // Makes the archive p_strFile from the paths in colFiles, which ends empty.
  // Each file is found by the name given (without regard to case only when
  // that name does not exist). An earlier archive of that name is replaced
  // only by a complete new one, which keeps its mode.
  bool booComprimir(const std::string& p_strFile);
  // Extracts every entry of p_strFileZip into p_strCarpetaDestino; colFiles
  // then holds the entry names in archive order (empty after a failure). An
  // archive with an unsafe entry name is refused whole, with nothing written;
  // existing files are replaced only once every entry has proved sound.
  bool booDescomprimir(const std::string& p_strFileZip, const std::string& p_strCarpetaDestino);
  // The full path of extracted entry p_lngNumArchivo (from 1), or "".
  std::string strArchivo(int32_t p_lngNumArchivo);

  // Not in the host's interface: encrypt new archives with AES-256 instead
  // of the traditional PKWARE encryption (False by default).
  bool booCifradoAES() const { return booCifradoAES_; }
  void booCifradoAES(bool valor) { booCifradoAES_ = valor; }

 private:
  plataforma::Collection& Ficheros() const;

  std::string strPassword_;
  int32_t lngFiles_ = 0;
  std::shared_ptr<plataforma::Collection> colFiles_;
  std::string strCarpetaExtraccion_;
  bool booCifradoAES_ = false;
};

}  // namespace QZUtiles
