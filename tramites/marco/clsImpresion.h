#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"
#include "tramites/Exporta.h"

namespace QZTRAMITES_API QZTramites {

// The printed-form engine of the procedures: the page layouts read from the
// definition file, the folder of the page images and, in test mode, the
// background picture printed under every page. Failures raise.
//
// The definition file is text in the system's 8-bit code page, one entry a
// line, fields separated by blanks; a line that begins with ";" is a note:
//   HOJA  <layout> <page image in the image folder, "-" for none>
//   CAMPO <layout> K_<n> <left> <top> <width> <font size> <I|D|C alignment>
//   FILAS <layout> K_<n> <left> <top> <line height> <width> [<lines>]
// Positions and sizes are in twips from the top left corner of the printable
// area. A field is printed in "Arial" at its size, in a box as high as one
// line of that size; a row block prints row i of the rows handed in at
// top + i * line height, each cell in "Courier New" 8 point, left aligned;
// a cell holds at most its lines (when given), so a longer text raises 5
// rather than print over what lies below the block.
// The page image (PNG or BMP, drawn transparent where it is not inked) is
// stretched over the printable area, above the draft background of test
// prints.
//
// A copy is one print job on the chosen printer: IniciarCopia, its pages
// (each after the first on a new page, also after sheets printed between
// them on the same printer) and FinalizarCopia, which ends the job.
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
    int32_t lngLineas = 0;  // 0: as many as the block's rows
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

  // Chooses the printer of the next copies; a name that is not an installed
  // printer raises 380.
  void SeleccionarImpresora(const std::string& p_strImpresora);
  // Begins a copy; True.
  bool IniciarCopia();
  // Prints one page of the layout from the values keyed "K_" + number. A
  // field whose key the values lack raises 5 naming it; the title is not
  // printed (the page image carries the headings).
  void ImprimirHoja(const plataforma::Collection& p_colValores, const std::string& p_strHoja,
                    const std::string& p_strTitulo, bool p_booSinFilas);
  // The same with the row block filled from the rows in order; at most
  // p_intFilas - 1 rows fit, more raise 5.
  void ImprimirHojaConFilas(const plataforma::Collection& p_colValores,
                            const plataforma::Collection& p_colFilas, const std::string& p_strHoja,
                            int16_t p_intFilas, const std::string& p_strTitulo);
  // Ends the copy's print job.
  void FinalizarCopia();

 private:
  void LeerLinea(const std::string& linea, int32_t numero, const std::string& fichero,
                 std::map<std::string, Hoja>& hojas) const;
  void EmpezarPagina();
  void ImprimirCampos(const Hoja& hoja, const plataforma::Collection& valores) const;
  void ImprimirFilas(const Hoja& hoja, const plataforma::Collection& filas,
                     int16_t filasMasUna) const;
  std::map<std::string, Hoja> hojas_;
  bool booHayPagina_ = false;
  std::string strFondo_;
  std::string strCarpetaImagenes_;
};

}  // namespace QZTramites
