#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"
#include "tramites/Exporta.h"

namespace plataforma::formas {
class FlexGrid;
class Form;
}  // namespace plataforma::formas

namespace QZTRAMITES_API QZTramites {

class clsAccesos;
class clsConexion;
class clsMemoria;
class clsPantallas;

// The grid list of the stored procedures of one window: a list definition
// of the procedure database (DEF_LISTAS, DEF_LISTA_COLUMNAS) says where the
// rows come from and what each grid column shows; filters and orders name
// the definition's fields, and their values are bound as parameters. It
// fills the window's grid, keeps the rows loaded and the selected one, and
// prints them by a print key (DEF_LISTADOS) on the printer in force. One per
// list window, which outlives it; it keeps no reference to the window
// beyond the window's own life. Failures raise.
class clsListas : public plataforma::Objeto {
 public:
  // Takes how many grid columns (from 1) the list may show and print.
  void ConfigurarLista(int32_t p_intColumnas);
  // A button of the window that acts on the selected row: it is enabled
  // only while the list holds rows.
  void RegistrarBoton(const std::string& p_strBoton, int16_t p_intIndice);
  // Width in twips (0 hides the column) and grid alignment of a column.
  void DefinirColumna(int32_t p_intColumna, int32_t p_lngAncho, int16_t p_intAlineacion);
  // Binds the list to the context's objects, its window and grid, and reads
  // the list definition and the print key. An unknown one raises 5.
  void VincularLista(std::shared_ptr<clsPantallas>& p_objPantallas,
                     std::shared_ptr<clsAccesos>& p_objAccesos,
                     std::shared_ptr<clsConexion>& p_objConexion,
                     std::shared_ptr<clsMemoria>& p_objMemoria,
                     plataforma::formas::Form& p_frmVentana, const std::string& p_strLista,
                     const std::string& p_strClaveImpresion, const std::string& p_strIdioma,
                     plataforma::formas::FlexGrid& p_grdLista);
  // Empties the rows, the filters and the sequence to keep selected.
  void LimpiarLista();
  void AsignarIdioma(const std::string& p_strIdioma);
  // The procedure to select once the list is loaded.
  void MarcarSecuencia(int32_t& p_lngSecuencia);
  // Keeps only the rows whose field compares so with the value; the field
  // must be one of the definition's and the operator one of = <> < > <= >=.
  // p_strEtiqueta names the filter on the printout.
  void AnadirFiltro(const std::string& p_strCampo, const std::string& p_strOperador,
                    const plataforma::Variant& p_varValor, std::string& p_strEtiqueta);
  // Reads the rows, ordered by the fields of p_colOrden (then by
  // SECUENCIA), and fills the grid.
  void CargarLista(const plataforma::Collection& p_colOrden, bool p_booDescendente);
  int32_t lngNumFilas() const { return colFilas_.Count(); }
  // The selected row, from 1; 0 when none.
  int32_t lngFilaSeleccionada() const { return lngSeleccionada_; }
  // The rows, each keyed by the definition's field names.
  const plataforma::Collection& colFilas() const { return colFilas_; }
  // Prints the rows given (items of colFilas) as a table under the title
  // and subtitle, the grid's visible columns among the first p_intColumnas
  // that the print key names, numbered with p_booNumerar, with the filters
  // as a header line.
  void ImprimirFilas(const std::string& p_strTitulo, const std::string& p_strSubtitulo,
                     plataforma::formas::FlexGrid& p_grdLista,
                     const plataforma::Collection& p_colFilas,
                     std::shared_ptr<clsMemoria>& p_objMemoria,
                     const std::string& p_strClaveImpresion, const std::string& p_strIdioma,
                     const plataforma::Collection& p_colCabecera, bool p_booNumerar,
                     int32_t p_intColumnas);
  // The grid's selection moved to grid row p_lngFila.
  void SeleccionCambiada(plataforma::formas::FlexGrid& p_grdLista, int32_t p_lngFila);

 private:
  struct Columna {
    std::string strCampo;
    std::string strExpresion;
    std::string strTituloCAS;
    std::string strTituloEUS;
  };
  struct ColumnaImpresa {
    int32_t lngAncho = 0;
    int32_t lngAlineacion = 11;
    int32_t lngTipo = 31;
  };
  struct Filtro {
    std::string strExpresion;
    std::string strOperador;
    plataforma::Variant varValor;
    std::string strEtiqueta;
  };
  void LeerDefinicion(const std::string& p_strLista);
  std::map<int32_t, ColumnaImpresa> LeerClaveImpresion(const std::string& p_strClave) const;
  const Columna& ColumnaDeCampo(const std::string& p_strCampo) const;
  plataforma::Collection Consultar(const std::string& p_strSQL,
                                   const std::vector<plataforma::Variant>& p_colValores) const;
  std::string strSelect(const plataforma::Collection& p_colOrden, bool p_booDescendente,
                        std::vector<plataforma::Variant>& p_colValores) const;
  void LlenarGrid();
  void Seleccionar(int32_t p_lngFila);
  void HabilitarBotones();
  std::string strTitulo(const Columna& p_objColumna) const;

  int32_t intColumnas_ = 0;
  std::vector<std::pair<std::string, int16_t>> botones_;
  std::map<int32_t, std::pair<int32_t, int16_t>> anchos_;
  std::shared_ptr<clsConexion> objConexion_;
  plataforma::formas::Form* frmVentana_ = nullptr;
  plataforma::formas::FlexGrid* grdLista_ = nullptr;
  std::string strIdioma_ = "C";
  std::string strOrigen_;
  std::vector<Columna> columnas_;
  std::map<int32_t, ColumnaImpresa> impresion_;
  std::vector<Filtro> filtros_;
  int32_t lngSecuenciaMarcada_ = 0;
  int32_t lngSeleccionada_ = 0;
  plataforma::Collection colFilas_;
};

}  // namespace QZTramites
