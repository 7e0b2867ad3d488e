#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "plataforma/Objeto.h"
#include "utiles/Exporta.h"
#include "utiles/clsMD5.h"

namespace QZUTILES_API QZUtiles {

// Marks a file with a keyed digest line ("Z", 32 hex digits, CR LF) on a
// temporary copy or on the file itself, and checks such a line. Owns its
// clsMD5. The default key is the setting QZ_CLAVE_MARCA (or the first line
// of the file that QZ_CLAVE_MARCA_FICHERO names); with no key set by the host
// and no readable setting, marking and checking fail with intError -3.
// Failures are kept in intError, never raised.
class clsQrtMD5 : public plataforma::Objeto {
 public:
  static constexpr const char* CLSID = "{6D1DB0C1-E235-46CE-B883-BA9723D766E2}";
  static constexpr const char* IID = "{E92105BC-F9D0-42F5-B886-6A49E851038B}";

  // The mark does not match the file.
  static constexpr int16_t kClaveIncorrecta = -2;
  // No key: the host set none and the default key's setting cannot be read.
  static constexpr int16_t kSinClave = -3;

  clsQrtMD5();

  bool booUtilizarTemporal() const;
  void booUtilizarTemporal(bool valor);
  std::string strMarcaFichero() const;
  std::string strMD5() const;
  // Sets the key, padded with spaces to 64 characters ("" for no key block);
  // a longer key shows a box and changes nothing.
  void strClave(const std::string& valor);
  std::string strFicheroCodificado() const;
  int16_t intError() const;
  bool booClaveIncorrecta() const;
  // Returns the text of intError; never fails.
  std::string strError() const;
  // Shows strError in a box titled "MD5" when intError is not 0.
  void MsgBoxError();
  // Appends the mark to a temporary copy (booUtilizarTemporal) or to the file
  // itself; True on success, with strFicheroCodificado naming the marked file.
  // On failure no partial copy is left and the file keeps its length.
  bool booCodificarFichero(const std::string& p_strFichero);
  // Checks the file's last 35 bytes against its digest; True when they match.
  bool booDeCodificarFichero(const std::string& p_strFichero);

 private:
  void ProbarApertura(const std::string& ruta);
  plataforma::Variant ClaveDigest() const;
  bool MarcarCopia(const std::string& ruta);
  bool Digerir(const std::string& ruta);
  void MarcarEnSitio(const std::string& ruta);
  std::string Linea() const;
  // Keeps the number of the failure being handled; call it only in a catch block.
  void Fallo();

  std::shared_ptr<clsMD5> md5_;
  bool booUtilizarTemporal_ = true;
  std::optional<std::string> clave_;  // none: no key could be had
  std::string strMarcaFichero_;
  std::string strMD5_;
  std::string strFicheroCodificado_;
  int16_t intError_ = 0;
};

}  // namespace QZUtiles
