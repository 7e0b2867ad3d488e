#pragma once

#include <cstdint>
#include <string>

#include "plataforma/Collection.h"
#include "tramites/Exporta.h"

namespace QZTRAMITES_API QZTramites {

class iDialogoImpresion;

// What differs between the printed documents of the three procedures.
struct TipoDocumento {
  std::string strEntidad;      // the record's entity
  std::string strFirma;        // signature field: place and date
  std::string strHoja;         // layout in Spanish; Basque adds 10
  std::string strAlegaciones;  // text fields wrapped into the row block
  std::string strDocumentacion;
  std::string strClaveAleg;  // row keys of the two texts
  std::string strClaveDoc;
  std::string strTituloCas;  // title of the additional sheets
  std::string strTituloEus;
  bool booDosHojas = false;  // an appeal: allegations on page 1, documentation on page 2
};

const TipoDocumento& DocumentoRequerimiento();
const TipoDocumento& DocumentoRectificacion();
const TipoDocumento& DocumentoRecurso();

// Prints a procedure's document from its memory record through the procedure
// context's record definitions and printed-form engine: the print options,
// the signature field, the print values, then per copy its form pages, each
// followed by the additional sheets of the text it could not hold, all in
// the copy's one print job. Failures show their box ("Imprimir Documento",
// "Cargar listado") and the run goes on with its next step.
class clsImpresionDocumento {
 public:
  // p_strIdioma "E" prints in Basque; p_strTitulo is the hub's caption.
  clsImpresionDocumento(const TipoDocumento& p_tipo, std::string p_strIdioma,
                        std::string p_strTitulo);

  // The dialog asks the print options; null shows the print-options window.
  void ImprimirDocumento(plataforma::Collection& p_colMemoria, const std::string& p_strNIF,
                         const std::string& p_strNombre, iDialogoImpresion* p_objDialogo = nullptr);

  // The additional sheets of one text, in the print job in progress.
  void ImprimirHojasAdicionales(std::string& p_strTexto, bool p_booDocumentacion,
                                const std::string& p_strNIF, const std::string& p_strNombre) const;
  // The sheets that ImprimirHojasAdicionales prints for the text: a dry run
  // of the same cutting and page length; 0 for an empty text.
  static int16_t CalcularNumHojas(const std::string& p_strTexto);

  // The row block of an answer or a rectification (both texts side by side).
  void CargarListado(std::string& p_strRestoAleg, std::string& p_strRestoDoc,
                     plataforma::Collection& p_colFilas, plataforma::Collection& p_colMemoria,
                     bool& p_booHayTexto) const;
  // The row block of one page of an appeal, and its sheet-count keys: the
  // page's own count and, on the documentation's page, the total with the
  // allegations' p_intHojasAlegaciones. Answers the page's own count.
  int16_t CargarListado(bool p_booAlegaciones, std::string& p_strResto,
                        plataforma::Collection& p_colFilas, plataforma::Collection& p_colValores,
                        plataforma::Collection& p_colMemoria, bool& p_booHayTexto,
                        int16_t p_intHojasAlegaciones = 0) const;

 private:
  void ImprimirCopiaEscrito(const plataforma::Collection& valores, plataforma::Collection& memoria,
                            const std::string& nif, const std::string& nombre) const;
  void ImprimirCopiaRecurso(plataforma::Collection& valores, plataforma::Collection& memoria,
                            const std::string& nif, const std::string& nombre) const;
  std::string strHoja(int pagina) const;
  std::string LeerTexto(const std::string& campo, plataforma::Collection& memoria) const;

  const TipoDocumento& tipo_;
  std::string strIdioma_;
  std::string strTitulo_;
};

}  // namespace QZTramites
