#include "utiles/interno/F_COMPRESOR.h"

#include <exception>

#include "plataforma/Cadenas.h"
#include "plataforma/MsgBox.h"
#include "utiles/interno/EscrituraZip.h"

namespace QZUtiles::interno {

void F_COMPRESOR::AddFile(const std::string& p_strFile) {
  try {
    std::string ruta = plataforma::Trim(plataforma::UCase(p_strFile));
    if (!ruta.empty()) m_colFiles.push_back(std::move(ruta));
  } catch (const std::exception& e) {
    plataforma::MsgBox(e.what(), plataforma::vbInformation, "AddFile");
  }
}

std::string F_COMPRESOR::strListaFiles() const {
  std::string lista;
  for (const std::string& ruta : m_colFiles) {
    lista = plataforma::Trim(lista + " \"" + plataforma::Trim(ruta) + "\"");
  }
  return lista;
}

// The upper-cased paths reach the files through the file layer, which finds
// each name without regard to case; the entries keep the names on the disk.
bool F_COMPRESOR::booComprimir() {
  try {
    return CrearArchivoZip(strArchivoZip, m_colFiles, strPassword, cifrado) == kZipCorrecto;
  } catch (const std::exception& e) {
    plataforma::MsgBox(e.what(), plataforma::vbInformation, "Comprimir");
    return false;
  }
}

}  // namespace QZUtiles::interno
