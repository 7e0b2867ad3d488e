/*
 * Prints whole documents to PDF and reads the pages back, to check how long texts are split
 * between the form and its additional sheets. The fixture starts the global objects, installs a
 * printer over the system service and sends its PDFs to a temporary folder; Imprimir runs a print
 * with an already accepted dialog and returns the text of the pages. PDF files are named after
 * App::Title, so a test that prints several documents changes the title before each one. Sheet
 * counts are checked both through CalcularNumHojas and in the boxes of the printed form.
 */
#include "tramites/nucleo/clsImpresionDocumento.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "plataforma/App.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Reloj.h"
#include "plataforma/impresora/GrabadorImpresora.h"
#include "plataforma/impresora/Printer.h"
#include "plataforma/impresora/tests/AyudasImpresion.h"
#include "tramites/nucleo/PRINCIPAL.h"
#include "tramites/nucleo/VARGLOBAL.h"
#include "tramites/nucleo/iDialogoImpresion.h"
#include "tramites/tests/CarpetaTramites.h"

namespace {

using namespace QZTramites;
using plataforma::Collection;
using plataforma::Variant;

// The print options as the user accepts them.
class DialogoAceptado : public iDialogoImpresion {
 public:
  // Tests change entries before printing: INT is the number of copies and IMP the printer. An
  // option without an entry makes at() throw.
  std::map<std::string, std::string> valores{{"LOC", "BILBAO"},
                                             {"FEC", "25/12/2004"},
                                             {"IMP", plataforma::kImpresoraPdf},
                                             {"INT", "1"},
                                             {"ADM", "1"}};
  bool aceptar = true;
  void strIdioma(const std::string&) override {}
  void booAdministracion(bool) override {}
  void MostrarModal() override {}
  bool booAceptarPulsado() const override { return aceptar; }
  std::string strValorParametro(const std::string& p) const override { return valores.at(p); }
};

// n lines "Línea i" of the given length, CR LF between them.
std::string Texto(int n, const std::string& prefijo) {
  std::string t;
  // The break goes before each line except the first, so n lines end without one: Texto(2, "L") is
  // "L 1", CR LF, "L 2". Tests that need a closing break add it themselves.
  for (int i = 1; i <= n; ++i) t += (i > 1 ? "\r\n" : "") + prefijo + " " + std::to_string(i);
  return t;
}

class Documento : public pruebas::CarpetaTramites {
 protected:
  void SetUp() override {
    CarpetaTramites::SetUp();
    ASSERT_TRUE(PRINCIPAL::booInicializar(false));
    // The title and the printer in force belong to the whole program, so both are kept here and
    // put back in TearDown.
    titulo_ = plataforma::App::Title();
    plataforma::App::Title("Documento");
    anterior_ = plataforma::EstablecerImpresora(
        std::make_shared<plataforma::Printer>(plataforma::ServicioImpresionSistema()));
  }
  void TearDown() override {
    plataforma::EstablecerImpresora(anterior_);
    plataforma::App::Title(titulo_);
    // Comes after the printer is restored and before the base fixture removes what the global
    // objects were started on.
    PRINCIPAL::Finalizar();
    CarpetaTramites::TearDown();
  }
  // A memory holding one record of the entity with these fields.
  Collection Memoria(const std::string& entidad, const std::map<std::string, std::string>& campos) {
    auto registro = std::make_shared<Collection>();
    VARGLOBAL::objMemoria->NuevoRegistro(entidad, *registro);
    // Fields not listed stay as NuevoRegistro left them.
    for (const auto& [campo, valor] : campos)
      VARGLOBAL::objMemoria->EscribirCampo(entidad, campo, Variant(valor), *registro);
    Collection memoria;
    memoria.Add(Variant(std::static_pointer_cast<plataforma::Objeto>(registro)), Variant(entidad));
    return memoria;
  }
  // pdf must match the current App::Title, or the wrong file is read. A print that produced
  // nothing comes back as no pages. memoria is not const because printing writes the signature
  // into the record.
  std::vector<std::string> Imprimir(const TipoDocumento& tipo, const std::string& idioma,
                                    Collection& memoria, const std::string& pdf = "Documento") {
    clsImpresionDocumento documento(tipo, idioma, "Título");
    documento.ImprimirDocumento(memoria, "11111111H", "GARCIA PEREZ, ANA", &dialogo_);
    return plataforma::pruebas::PaginasPdf(pdfs_("pdf/" + pdf + ".pdf"));
  }
  static std::string LeerCampo(const std::string& entidad, const std::string& campo,
                               Collection& memoria) {
    std::string v;
    VARGLOBAL::objMemoria->LeerCampo(entidad, campo, v,
                                     *memoria.Item(Variant(entidad)).Objeto_<Collection>());
    return v;
  }

  // The text printed in the box of a print value on a page of the PDF.
  std::string Caja(const std::string& hoja, const std::string& clave, int pagina,
                   const std::string& pdf = "Documento") {
    // The layout gives the position and width of the box, so a test names a print value and not
    // coordinates.
    for (const auto& campo : VARGLOBAL::objImpresion->DefHoja(hoja).colCampos) {
      if (campo.strClave != clave) continue;
      return plataforma::pruebas::TextoEnCaja(pdfs_("pdf/" + pdf + ".pdf"), pagina,
                                              campo.lngIzquierda, campo.lngArriba, campo.lngAncho,
                                              252);
    }
    // Differs from an empty string, so a key missing from the layout is not mistaken for a box
    // printed empty.
    return "<no box>";
  }

  DialogoAceptado dialogo_;
  plataforma::pruebas::CarpetaPrueba pdfs_;
  // Declared after pdfs_ because its initializer uses it; members are built in declaration order.
  plataforma::pruebas::VariableEntorno pdf_{"QZ_PDFDIR", pdfs_("pdf")};
  std::string titulo_;
  std::shared_ptr<plataforma::Printer> anterior_;
};

bool Tiene(const std::string& pagina, const std::string& texto) {
  return pagina.find(texto) != std::string::npos;
}

TEST_F(Documento, EachKindPrintsItsFormInBothLanguages) {
  struct {
    const TipoDocumento& tipo;
    const char* idioma;
    std::map<std::string, std::string> campos;
    // Only names the case in a failed check; it is not looked for in the page text.
    const char* titulo;
    size_t paginas;
  } casos[] = {
      {DocumentoRequerimiento(),
       "C",
       {{"CONT_CON_NIF", "11111111H"}, {"CONT_CON_ALEG", "Alegación breve"}},
       "CONTESTACIÓN A REQUERIMIENTO",
       1},
      {DocumentoRequerimiento(),
       "E",
       {{"CONT_CON_NIF", "11111111H"}, {"CONT_CON_ALEG", "Alegación breve"}},
       "AGINDEI ERANTZUNA",
       1},
      {DocumentoRectificacion(),
       "C",
       {{"RECT_CON_NIF", "11111111H"}, {"RECT_CON_DOC", "Alegación breve"}},
       "ESCRITO DE RECTIFICACIÓN",
       1},
      {DocumentoRectificacion(),
       "E",
       {{"RECT_CON_NIF", "11111111H"}, {"RECT_CON_DOC", "Alegación breve"}},
       "ZUZENTZE IDAZKIA",
       1},
      {DocumentoRecurso(),
       "C",
       {{"RECU_REC_NIF", "11111111H"}, {"RECU_ALEGACION", "Alegación breve"}},
       "RECURSO DE REPOSICIÓN",
       2},
      {DocumentoRecurso(),
       "E",
       {{"RECU_REC_NIF", "11111111H"}, {"RECU_DOC", "Alegación breve"}},
       "BERRAZTERTZEKO ERREKURTSOA",
       2},
  };
  int n = 0;
  for (auto& c : casos) {
    SCOPED_TRACE(std::string(c.tipo.strEntidad) + c.idioma);
    Collection memoria = Memoria(c.tipo.strEntidad, c.campos);
    // A name per case keeps one print from being read as another's.
    const std::string nombre = "Documento" + std::to_string(++n);
    plataforma::App::Title(nombre);
    auto paginas = Imprimir(c.tipo, c.idioma, memoria, nombre);
    ASSERT_EQ(c.paginas, paginas.size());
    // The headings are the page image's: the page is drawn on, not blank.
    const auto imagen =
        plataforma::pruebas::RenderizarPagina(pdfs_("pdf/" + nombre + ".pdf"), 1, pdfs_());
    // Something dark must appear within the first 40 rows of the rendered page.
    EXPECT_LT(imagen.FilasOscuras().first, 40) << c.titulo;
    EXPECT_TRUE(Tiene(paginas[0], "11111111H"));
    EXPECT_TRUE(Tiene(paginas.back(), "BILBAO 25/12/2004"));
    // The short text may be on either page: the Basque appeal fills the documentation, which is
    // printed on the second.
    EXPECT_TRUE(Tiene(paginas[0], "Alegación breve") || Tiene(paginas.back(), "Alegación breve"));
    // Printing also stores place and date, joined by a blank, in the signature field of the
    // record.
    EXPECT_EQ("BILBAO 25/12/2004", LeerCampo(c.tipo.strEntidad, c.tipo.strFirma, memoria));
  }
  EXPECT_TRUE(cajas_->cajas.empty()) << cajas_->cajas.front().texto;
}

// An over-long allegation continues on sheets right after page 1, in the
// copy's one job, and the form states the number of sheets they take.
TEST_F(Documento, AppealOverflowGoesOnSheetsWhoseCountTheFormStates) {
  Collection memoria = Memoria("RECURSO", {{"RECU_REC_NIF", "11111111H"},
                                           {"RECU_ALEGACION", Texto(14 + 70, "Línea")},
                                           {"RECU_DOC", "Un documento"}});
  auto paginas = Imprimir(DocumentoRecurso(), "C", memoria);
  // Page 1 with 14 lines, 70 lines on 2 sheets, then page 2.
  ASSERT_EQ(4u, paginas.size());
  EXPECT_TRUE(Tiene(paginas[0], "Línea 14"));
  EXPECT_FALSE(Tiene(paginas[0], "Línea 15"));
  for (const auto& campo : VARGLOBAL::objImpresion->DefHoja("3").colCampos) {
    if (campo.strClave != "K_104") continue;
    EXPECT_EQ("2",
              plataforma::pruebas::TextoEnCaja(pdfs_("pdf/Documento.pdf"), 1, campo.lngIzquierda,
                                               campo.lngArriba, campo.lngAncho, 252));
  }
  // The count for the leftover text alone agrees with the number printed in the form's box.
  EXPECT_EQ(2, clsImpresionDocumento::CalcularNumHojas(Texto(70, "Línea")));
  EXPECT_TRUE(Tiene(paginas[1], "Alegaciones: hojas adicionales"));
  EXPECT_TRUE(Tiene(paginas[1], "NIF:"));
  EXPECT_TRUE(Tiene(paginas[1], "11111111H"));
  EXPECT_TRUE(Tiene(paginas[1], "GARCIA PEREZ, ANA"));
  EXPECT_TRUE(Tiene(paginas[1], "Línea 15"));
  EXPECT_TRUE(Tiene(paginas[1], "Pág. 1 / 2"));
  EXPECT_TRUE(Tiene(paginas[2], "Línea 84"));
  EXPECT_TRUE(Tiene(paginas[2], "Pág. 2 / 2"));
  EXPECT_TRUE(Tiene(paginas[3], "Un documento"));
  EXPECT_TRUE(cajas_->cajas.empty());
}

// A sheet holds 65 lines of 100 characters. 6499 characters without a blank make 65 lines and one
// sheet; 6501 make 66 lines and so two. An empty text takes no sheet, and a closing line break
// adds no line.
TEST_F(Documento, SheetCountIsTheDryRunOfThePrintedCutting) {
  struct {
    std::string texto;
    int16_t hojas;
  } casos[] = {{"", 0},
               {std::string(99, 'a') + "\r\n", 1},
               {Texto(65, "L"), 1},
               {Texto(66, "L"), 2},
               {Texto(65, "L") + "\r\n", 1},
               {std::string(65 * 100 - 1, 'a'), 1},
               {std::string(65 * 100 + 1, 'a'), 2}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto.size());
    EXPECT_EQ(c.hojas, clsImpresionDocumento::CalcularNumHojas(c.texto));
  }
}

// A text that ends with a line break used to leave a CR behind its last
// line: an empty sheet more on paper, and counted on the form.
TEST_F(Documento, TextEndingWithALineBreakTakesNoExtraSheet) {
  // 79 lines are 14 for the page and exactly 65 for one sheet, the point where one extra line
  // would start another.
  Collection memoria = Memoria("RECURSO", {{"RECU_REC_NIF", "11111111H"},
                                           {"RECU_ALEGACION", Texto(14 + 65, "Línea") + "\r\n"}});
  auto paginas = Imprimir(DocumentoRecurso(), "C", memoria);
  // Page 1, one full sheet, page 2.
  ASSERT_EQ(3u, paginas.size());
  EXPECT_TRUE(Tiene(paginas[1], "Línea 15"));
  EXPECT_TRUE(Tiene(paginas[1], "Línea 79"));
  EXPECT_TRUE(Tiene(paginas[1], "Pág. 1 / 1"));
  EXPECT_EQ("1", Caja("3", "K_104", 1));
  EXPECT_TRUE(cajas_->cajas.empty());
}

// The appeal's total of sheets used to be the documentation's count alone.
TEST_F(Documento, AppealStatesTheTotalOfItsAdditionalSheets) {
  struct {
    int alegaciones, documentacion;
    // Where the form's second page falls in the PDF: after page 1 and the allegation sheets,
    // before those of the documentation.
    size_t paginaDos;
    // Page 1 takes 14 lines of allegations and page 2 takes 16 of documentation. In the first case
    // 195 lines remain for three sheets and 65 for one, so the boxes say 1 and 4, and page 2 is
    // the fifth. Without documentation its box stays empty and the total counts the allegations
    // alone.
    const char *hojasDoc, *total;
  } casos[] = {
      {14 + 3 * 65, 16 + 65, 5, "1", "4"}, {14 + 65, 0, 3, "", "1"}, {14, 16 + 2, 2, "1", "1"}};
  int n = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.alegaciones) + "+" + std::to_string(c.documentacion));
    std::map<std::string, std::string> campos{{"RECU_REC_NIF", "11111111H"},
                                              {"RECU_ALEGACION", Texto(c.alegaciones, "Aleg")}};
    if (c.documentacion > 0) campos["RECU_DOC"] = Texto(c.documentacion, "Doc");
    Collection memoria = Memoria("RECURSO", campos);
    const std::string nombre = "Total" + std::to_string(++n);
    plataforma::App::Title(nombre);
    auto paginas = Imprimir(DocumentoRecurso(), "C", memoria, nombre);
    // Not an equality, because documentation sheets may follow the second page.
    ASSERT_LE(c.paginaDos, paginas.size());
    EXPECT_EQ(c.hojasDoc, Caja("4", "K_112", static_cast<int>(c.paginaDos), nombre));
    EXPECT_EQ(c.total, Caja("4", "K_113", static_cast<int>(c.paginaDos), nombre));
  }
  EXPECT_TRUE(cajas_->cajas.empty());
}

// The answer's sheets: allegations then documentation, after the page; two
// copies are two jobs with the same pages.
TEST_F(Documento, AnswerPrintsAllegationThenDocumentationSheetsPerCopy) {
  dialogo_.valores["INT"] = "2";
  // The form takes 17 lines of allegations and 6 of documentation, so 3 and 2 lines are left over.
  // They do not share a sheet, which gives three pages.
  Collection memoria = Memoria(
      "CONTESTACION", {{"CONT_CON_ALEG", Texto(20, "Aleg")}, {"CONT_CON_DOC", Texto(8, "Doc")}});
  auto primera = Imprimir(DocumentoRequerimiento(), "E", memoria);
  // The second copy is a job of its own and gets a numbered file name.
  auto segunda = plataforma::pruebas::PaginasPdf(pdfs_("pdf/Documento (2).pdf"));
  ASSERT_EQ(3u, primera.size());
  EXPECT_EQ(primera, segunda);
  EXPECT_TRUE(Tiene(primera[0], "Aleg 17"));
  EXPECT_TRUE(Tiene(primera[0], "Doc 6"));
  EXPECT_TRUE(Tiene(primera[1], "Alegazioak: orri gehigarriak"));
  EXPECT_TRUE(Tiene(primera[1], "IFZ:"));
  EXPECT_TRUE(Tiene(primera[1], "Aleg 18"));
  EXPECT_TRUE(Tiene(primera[1], "Orr. 1 / 1"));
  EXPECT_TRUE(Tiene(primera[2], "Agiria: orri gehigarriak"));
  EXPECT_TRUE(Tiene(primera[2], "Doc 7"));
}

// The printer chosen in the print dialog used to stay the one in force for
// the whole program, so later printouts went to it too.
TEST_F(Documento, ChosenPrinterServesThatPrintOnly) {
  // Captures the jobs in memory, so the printer name and the pages can be checked without a PDF.
  plataforma::GrabadorImpresora grabador;
  dialogo_.valores["IMP"] = "Otra impresora";
  Collection memoria = Memoria("CONTESTACION", {{"CONT_CON_ALEG", Texto(20, "Aleg")}});
  clsImpresionDocumento documento(DocumentoRequerimiento(), "C", "Título");
  documento.ImprimirDocumento(memoria, "11111111H", "GARCIA PEREZ, ANA", &dialogo_);
  ASSERT_EQ(1u, grabador->documentos.size());
  EXPECT_EQ("Otra impresora", grabador->documentos[0].impresora);
  // 20 lines against the 17 that fit: the form and one sheet.
  EXPECT_EQ(2u, grabador->documentos[0].paginas.size());
  // The choice in the dialog is undone once the print ends.
  EXPECT_EQ("Impresora de pruebas", plataforma::ImpresoraEnVigor().DeviceName());
  EXPECT_TRUE(cajas_->cajas.empty());
}

TEST_F(Documento, CancelledOrUninstalledPrinterPrintsNothing) {
  Collection memoria = Memoria("CONTESTACION", {{"CONT_CON_ALEG", "Texto"}});
  dialogo_.aceptar = false;
  EXPECT_TRUE(Imprimir(DocumentoRequerimiento(), "C", memoria).empty());
  // A cancelled print must not sign the record either.
  EXPECT_EQ("", LeerCampo("CONTESTACION", "CONT_FIRMA_FEC", memoria));
  dialogo_.aceptar = true;
  // Not the name of an installed printer; the print stops with a box and no pages.
  dialogo_.valores["IMP"] = "../../otra";
  EXPECT_TRUE(Imprimir(DocumentoRequerimiento(), "C", memoria).empty());
  // One box over both attempts, so cancelling showed none.
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("Imprimir Documento", cajas_->cajas[0].titulo);
  EXPECT_EQ(plataforma::vbInformation, cajas_->cajas[0].botones);
}

}  // namespace
