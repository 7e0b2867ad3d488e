#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "plataforma/Objeto.h"

namespace QZTramites {

// The printed-form engine of the procedures: the page layouts read from the
// definition file, the folder of the page images and, in test mode, the
// background picture printed under every page. Failures raise.
//
// The definition file is text in the system's 8-bit code page, one entry a
// line, fields separated by blanks; a line that begins with ";" is a note:
//   HOJA  <layout> <page image in the image folder, "-" for none>
//   CAMPO <layout> K_<n> <left> <top> <width> <font size> <I|D|C alignment>
//   FILAS <layout> K_<n> <left> <top> <line height> <width>
// Positions and sizes are in twips from the page's top left corner.
class clsImpresion : public plataforma::Objeto {
 public:
  struct CampoHoja {
    std::string strClave;
    int32_t lngIzquierda = 0;
    int32_t lngArriba = 0;
    int32_t lngAncho = 0;
    int32_t intTamano = 0;
    std::string strAlineacion;
  };
  struct FilasHoja {
    std::string strClave;
    int32_t lngIzquierda = 0;
    int32_t lngArriba = 0;
    int32_t lngAlto = 0;
    int32_t lngAncho = 0;
  };
  struct Hoja {
    std::string strImagen;  // "" for none
    std::vector<CampoHoja> colCampos;
    std::vector<FilasHoja> colFilas;
  };

  // Reads the layouts; False when the file does not exist or declares no
  // page. A line that is not an entry of the format raises 5 naming it.
  bool booCargarDefiniciones(const std::string& p_strFichero);
  // Takes the picture printed under every page (test prints); raises 53 when
  // the file does not exist.
  void AsignarFondo(const std::string& p_strBitmap);
  // Takes the folder of the page images; raises 76 when it does not exist.
  void AsignarCarpetaImagenes(const std::string& p_strCarpeta);
  const std::string& strFondo() const { return strFondo_; }
  const std::string& strCarpetaImagenes() const { return strCarpetaImagenes_; }
  // The layout by its name ("1" to "4", "11" to "14"); raises 5 for another.
  const Hoja& DefHoja(const std::string& p_strHoja) const;

 private:
  void LeerLinea(const std::string& linea, int32_t numero, const std::string& fichero,
                 std::map<std::string, Hoja>& hojas) const;
  std::map<std::string, Hoja> hojas_;
  std::string strFondo_;
  std::string strCarpetaImagenes_;
};

}  // namespace QZTramites
