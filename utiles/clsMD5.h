#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"
#include "utiles/Exporta.h"

namespace QZUTILES_API QZUtiles {

// The MD5 digest of a text or of a file, as 32 upper-case hex digits. The
// block transform is RFC 1321's; the closing step and the file reader are
// this system's own, so some lengths give other digests than RFC 1321 and
// every mark already written depends on them. One digest at a time per
// object. File failures are kept in intError; the step-by-step members raise
// plataforma::ErrorVB.
class clsMD5 : public plataforma::Objeto {
 public:
  static constexpr const char* CLSID = "{6F78FCAC-55A5-4377-89AE-3A8E710B964C}";
  static constexpr const char* IID = "{BBEE3BEA-350C-4306-A081-AADB94994693}";

  // Returns the mark read back by the last DigestFileToHexStr, without its
  // first character and its last two.
  std::string strMarcaFichero() const;
  int16_t intError() const;
  // Returns the standard text of intError ("" for 0); never fails.
  std::string strError() const;
  bool booProcesoOK() const;
  // Return a state word as a signed 32-bit decimal number.
  std::string RegisterA() const;
  std::string RegisterB() const;
  std::string RegisterC() const;
  std::string RegisterD() const;
  // Digests a file, first mixing in a 64-byte key block when p_strClave is
  // given (an empty text counts), and leaving out and reading back a trailing
  // mark of p_lngLongitudMarca bytes. Never raises: failures set intError
  // and the result is then meaningless.
  std::string DigestFileToHexStr(const std::string& FileName, int32_t p_lngLongitudMarca,
                                 const plataforma::Variant& p_strClave = plataforma::Variant());
  // Digests the text's Windows-1252 bytes.
  std::string DigestStrToHexStr(const std::string& SourceString);
  // Returns the current state as 32 hex digits.
  std::string GetValues() const;
  void MD5Init();
  // Closes the digest; raises 6 once 2^28 bytes or more were fed.
  void MD5Final();
  // Feeds InputLen bytes of InputBuffer; raises 9 when the buffer holds
  // fewer. A negative length moves the byte counter and feeds nothing.
  void MD5Update(int32_t& InputLen, std::vector<uint8_t>& InputBuffer);
  // Rotates value left by bits mod 32 (nothing for 0 or a negative
  // remainder), writing back both arguments.
  int32_t LongLeftRotate(int32_t& value, int32_t& bits);

 private:
  void Actualizar(const uint8_t* datos, int32_t n);
  void Transformar();
  void Transformar(const uint8_t* bloque);
  void LeerClave(const plataforma::Variant& clave);

  uint32_t estado_[4] = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u};
  int32_t contador_ = 0;
  uint8_t bloque_[64] = {};
  int16_t intError_ = 0;
  std::string strMarcaFichero_;
};

}  // namespace QZUtiles
