#pragma once

#include <string>
#include <vector>

#include "utiles/interno/ResultadoZip.h"

namespace QZUtiles::interno {

// The hidden compress window of the zip facade: collects the paths (trimmed,
// upper-cased, blank ones dropped) and makes one archive from them. Made for
// one compression and dropped after it. Run-time failures, and a password
// that the encryption cannot take, are shown in an information box titled
// after the step and give False.
class F_COMPRESOR {
 public:
  void AddFile(const std::string& p_strFile);
  // Every path between double quotes, separated by single spaces.
  std::string strListaFiles() const;
  // Makes the archive strArchivoZip from the paths; True when it was made.
  bool booComprimir();

  std::string strPassword;
  std::string strArchivoZip;
  CifradoZip cifrado = CifradoZip::PkwareTradicional;

 private:
  std::vector<std::string> m_colFiles;
  // The same paths trimmed only, as the caller wrote them.
  std::vector<std::string> m_colDados;
};

}  // namespace QZUtiles::interno
