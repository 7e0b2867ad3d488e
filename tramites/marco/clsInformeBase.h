#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "plataforma/Collection.h"
#include "plataforma/Objeto.h"
#include "tramites/Exporta.h"

namespace QZTRAMITES_API QZTramites {

// A plain-text report on the printer in force (or on the printer named by
// strImpresora), in "Courier new": every page has a header (title,
// subtitle, header lines, then a rule or the column titles) and a footer
// (rule, date, page n / total). The body is one long text cut into lines
// (text mode) or a table of rows with a totals line (table mode). One
// object prints one report, in one print job, when Inicializar is called.
// Failures show the procedures' error box; a line that cannot be printed
// ends the report with one box.
class clsInformeBase : public plataforma::Objeto {
 public:
  std::string strTitulo;
  std::string strSubTitulo;
  std::string Literal_Total;
  int16_t Pos_Total = 0;
  // When not empty, the footer text in place of date and page.
  std::string strLineaPie;
  // 1 portrait, 2 landscape.
  int32_t Orientacion = 1;
  bool ModoTexto = false;
  // The text of text mode, line breaks as CR LF, ending with a CR.
  std::string m_Texto;
  // "EUS" Basque footer; anything else Spanish.
  std::string strIdioma;
  // The device name of the printer to print on; "" the printer in force.
  // The printer in force is chosen back afterwards.
  std::string strImpresora;
  // True: the report goes into the print job already begun on the printer in
  // force (a document's form pages), starting on a new page and leaving the
  // job open for what follows; strImpresora is not used.
  bool booEnDocumento = false;

  // The rows of table mode, each a collection of cell values in column
  // order; the caller's collection is kept, not copied.
  void Datos(std::shared_ptr<plataforma::Collection> p_colDatos);
  // Prints the whole report as one print job.
  void Inicializar();
  // The pages that text mode prints for the text in this orientation, by a
  // dry run of the same line cutting; 0 for an empty text.
  int32_t lngPaginasTexto(const std::string& p_strTexto) const;
  // Appends a column of table mode; failures show their own box.
  void AddCol(const std::string& p_strTitulo, int16_t p_intAncho, int32_t p_Alin, int32_t p_Tipo,
              int32_t p_Alin_Tit, bool p_booTotal);
  // Appends an empty header line.
  void AddLineaCabecera();
  // Appends an item to the last header line; nothing when there is none.
  void AddItemCabecera(const std::string& p_strValor, int16_t p_intTama);

 private:
  struct Pagina;
  void Imprimir();
  void LanzarTexto();
  void LanzarInforme();
  void ImprimirCabecera();
  void ImprimirTitulosColumnas();
  void ImprimirPie(int32_t p_lngPagina, int32_t p_lngTotal);
  void ImprimirFila(const plataforma::Collection& p_colFila, bool p_booGuiones);
  void NuevaPagina(Pagina& pagina);
  int32_t lngLineasQueCaben() const;
  int32_t lngPaginasTabla(int32_t p_lngFilas) const;
  int32_t CalcularNumLineas(const std::string& p_strTexto, int32_t p_lngAncho) const;

  std::shared_ptr<plataforma::Collection> colDatos_ = std::make_shared<plataforma::Collection>();
  plataforma::Collection colColumnas_;
  plataforma::Collection colCabecera_;
  int32_t intNumFilas_ = 0;
  int16_t intLineasPagina_ = 65;
  // Measured on the first page: where the header ends and the height of a
  // body line, so that the body stops above the footer.
  double dblFinCabecera_ = 0;
  double dblAltoLinea_ = 0;
};

}  // namespace QZTramites
