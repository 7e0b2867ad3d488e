/*
 * Checks that clsImpresion loads its layout definitions, refuses input it cannot use and puts
 * values and rows where a layout says. The first tests look at the loaded definitions alone; those
 * on ImpresionPdf print to a PDF and read the text back from the box of each field. A print runs
 * from IniciarCopia through one or more pages to FinalizarCopia, and the application title set
 * beforehand decides the name of the PDF. The printer in force and the title are global, so the
 * fixture restores both.
 */
#include "tramites/marco/clsImpresion.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "plataforma/App.h"
#include "plataforma/Cadenas.h"
#include "plataforma/impresora/Printer.h"
#include "plataforma/impresora/tests/AyudasImpresion.h"
#include "pruebas/CarpetaPrueba.h"
#include "tramites/marco/clsMemoria.h"
#include "tramites/marco/tests/Ayudas.h"

namespace {

using namespace QZTramites;

class clsImpresionTest : public pruebas::ConexionAbierta {};

TEST_F(clsImpresionTest, LoadsEveryLayoutWithThePrintKeysOfItsKind) {
  clsImpresion impresion;
  ASSERT_TRUE(impresion.booCargarDefiniciones(carpeta_("_WJ/_PRN/DEF_IMP_WJ.TXT")));
  clsMemoria memoria;
  ASSERT_TRUE(memoria.booConectar(conexion_));
  struct {
    const char* entidad;
    std::vector<const char*> hojas;
    std::vector<const char*> filas;
  } tipos[] = {{"CONTESTACION", {"1", "11"}, {"K_58", "K_59"}},
               {"RECTIFICACION", {"2", "12"}, {"K_26", "K_27"}},
               {"RECURSO", {"3", "13", "4", "14"}, {"K_103", "K_111"}}};
  for (const auto& t : tipos) {
    SCOPED_TRACE(t.entidad);
    // The keys of an entity's layouts go into one set, so a field passes if any one of its layouts
    // prints it.
    std::set<std::string> claves;
    for (const char* h : t.hojas) {
      for (const auto& c : impresion.DefHoja(h).colCampos) claves.insert(c.strClave);
      for (const auto& f : impresion.DefHoja(h).colFilas) claves.insert(f.strClave);
    }
    for (const auto& campo : memoria.Campos(t.entidad)) {
      // Fields without a positive print key appear on no layout and are skipped. A key of 58 is
      // looked up as "K_58".
      if (campo.lngClaveImpresion > 0) {
        EXPECT_EQ(1u, claves.count("K_" + std::to_string(campo.lngClaveImpresion)))
            << campo.strNombre;
      }
    }
    // The keys of the repeated rows are listed by hand in the table above and checked apart from
    // the entity's fields.
    for (const char* f : t.filas) EXPECT_EQ(1u, claves.count(f)) << f;
  }
  EXPECT_EQ(5, NumeroError([&] { impresion.DefHoja("5"); }));
}

TEST_F(clsImpresionTest, RefusesWhatItCannotUse) {
  clsImpresion impresion;
  EXPECT_FALSE(impresion.booCargarDefiniciones(carpeta_("no.txt")));
  carpeta_.Crear("mal.txt", "; nota\r\nHOJA 1 -\r\nCAMPO 1 K_1 10 20 abc 9 I\r\n");
  std::string texto;
  EXPECT_EQ(5, NumeroError([&] { impresion.booCargarDefiniciones(carpeta_("mal.txt")); }, &texto));
  EXPECT_EQ("Línea 3 no válida en " + carpeta_("mal.txt") + ": CAMPO 1 K_1 10 20 abc 9 I", texto);
  // A file that can be read but defines no layout answers false, like a missing file; only a
  // malformed line raises.
  carpeta_.Crear("vacio.txt", "; nada\r\n");
  EXPECT_FALSE(impresion.booCargarDefiniciones(carpeta_("vacio.txt")));
  EXPECT_EQ(53, NumeroError([&] { impresion.AsignarFondo(carpeta_("no.bmp")); }));
  EXPECT_EQ(76, NumeroError([&] { impresion.AsignarCarpetaImagenes(carpeta_("no")); }));
  impresion.AsignarFondo(carpeta_("_WJ/_WMF/BOR.BMP"));
  EXPECT_EQ(carpeta_("_WJ/_WMF/BOR.BMP"), impresion.strFondo());
}

// Prints on the PDF printer in force for the test, into a folder of its own;
// each job is a PDF named after the application title.
class ImpresionPdf : public clsImpresionTest {
 protected:
  // The title and the printer are saved before anything here can fail, because TearDown runs even
  // after a failed ASSERT and puts both back.
  void SetUp() override {
    clsImpresionTest::SetUp();
    titulo_ = plataforma::App::Title();
    anterior_ = plataforma::EstablecerImpresora(
        std::make_shared<plataforma::Printer>(plataforma::ServicioImpresionSistema()));
    ASSERT_TRUE(impresion_.booCargarDefiniciones(carpeta_("_WJ/_PRN/DEF_IMP_WJ.TXT")));
    impresion_.AsignarCarpetaImagenes(std::string(QZ_TRAMITES_DATOS) + "/_WMF");
    impresion_.SeleccionarImpresora(plataforma::kImpresoraPdf);
  }
  void TearDown() override {
    plataforma::EstablecerImpresora(anterior_);
    plataforma::App::Title(titulo_);
    clsImpresionTest::TearDown();
  }
  std::string Pdf(const std::string& nombre) const { return pdfs_("pdf/" + nombre + ".pdf"); }
  static std::string TextoEn(const std::string& pdf, int pagina, double x, double y, double ancho,
                             double alto) {
    return plataforma::pruebas::TextoEnCaja(pdf, pagina, x, y, ancho, alto);
  }
  // Builds a value that can be traced to its field: K_36 gets "V36". Each field of the layout has
  // its value, since printing raises an error for a missing one.
  static plataforma::Collection ValoresDe(const clsImpresion::Hoja& hoja) {
    plataforma::Collection valores;
    for (const auto& c : hoja.colCampos) {
      valores.Add(plataforma::Variant("V" + c.strClave.substr(2)), plataforma::Variant(c.strClave));
    }
    return valores;
  }
  static plataforma::Collection Filas(const clsImpresion::Hoja& hoja, int n) {
    plataforma::Collection filas;
    for (int i = 1; i <= n; ++i) {
      auto fila = std::make_shared<plataforma::Collection>();
      for (const auto& f : hoja.colFilas) {
        // A row key with its own line limit gets blank texts beyond it, and a limit of 0 means
        // none. With a limit of 5, rows 1 to 5 carry text and row 6 holds an empty one under the
        // same key.
        const bool cabe = f.lngLineas == 0 || i <= f.lngLineas;
        fila->Add(
            plataforma::Variant(cabe ? f.strClave + " linea " + std::to_string(i) : std::string()),
            plataforma::Variant(f.strClave));
      }
      filas.Add(plataforma::Variant(std::static_pointer_cast<plataforma::Objeto>(fila)));
    }
    return filas;
  }

  // Must stay declared before pdf_, whose initializer already asks this folder for a path.
  plataforma::pruebas::CarpetaPrueba pdfs_;
  plataforma::pruebas::VariableEntorno pdf_{"QZ_PDFDIR", pdfs_("pdf")};
  clsImpresion impresion_;
  std::string titulo_;
  std::shared_ptr<plataforma::Printer> anterior_;
};

TEST_F(ImpresionPdf, EachLayoutPrintsEveryFieldAndRowInItsBox) {
  // The number is the one passed to ImprimirHojaConFilas, one more than the rows the layout takes:
  // 18 stands for 17 rows.
  struct {
    const char* hoja;
    int16_t filas;
  } hojas[] = {{"1", 18}, {"11", 18}, {"2", 18}, {"12", 18},
               {"3", 15}, {"13", 15}, {"4", 17}, {"14", 17}};
  for (const auto& h : hojas) {
    SCOPED_TRACE(h.hoja);
    const clsImpresion::Hoja& hoja = impresion_.DefHoja(h.hoja);
    plataforma::App::Title(std::string("Hoja") + h.hoja);
    impresion_.IniciarCopia();
    impresion_.ImprimirHojaConFilas(ValoresDe(hoja), Filas(hoja, h.filas - 1), h.hoja, h.filas,
                                    "Documento");
    impresion_.FinalizarCopia();
    const std::string pdf = Pdf(std::string("Hoja") + h.hoja);
    ASSERT_EQ(1u, plataforma::pruebas::PaginasPdf(pdf).size());
    for (const auto& c : hoja.colCampos) {
      // The box searched is as wide as the field and 28 units high per unit of font size, so a
      // size of 10 looks through a height of 280.
      EXPECT_EQ("V" + c.strClave.substr(2),
                TextoEn(pdf, 1, c.lngIzquierda, c.lngArriba, c.lngAncho, c.intTamano * 28))
          << c.strClave;
    }
    for (const auto& f : hoja.colFilas) {
      // Without a limit of its own, the last line is the last row supplied: 18 gives row 17,
      // looked for 16 row heights below the first.
      const int32_t ultima = f.lngLineas > 0 ? f.lngLineas : h.filas - 1;
      EXPECT_EQ(f.strClave + " linea 1",
                TextoEn(pdf, 1, f.lngIzquierda, f.lngArriba, f.lngAncho, f.lngAlto));
      EXPECT_EQ(f.strClave + " linea " + std::to_string(ultima),
                TextoEn(pdf, 1, f.lngIzquierda, f.lngArriba + (ultima - 1) * f.lngAlto, f.lngAncho,
                        f.lngAlto));
    }
  }
}

TEST_F(ImpresionPdf, PagesOfACopyShareOneJobWithTheDraftBehind) {
  impresion_.AsignarFondo(carpeta_("_WJ/_WMF/BOR.BMP"));
  plataforma::App::Title("Recurso");
  impresion_.IniciarCopia();
  impresion_.ImprimirHoja(ValoresDe(impresion_.DefHoja("3")), "3", "Recurso", false);
  // Printed before FinalizarCopia, so this becomes page 2 of the same PDF and not a second file.
  impresion_.ImprimirHoja(ValoresDe(impresion_.DefHoja("4")), "4", "Recurso", false);
  impresion_.FinalizarCopia();
  const auto paginas = plataforma::pruebas::PaginasPdf(Pdf("Recurso"));
  ASSERT_EQ(2u, paginas.size());
  EXPECT_NE(std::string::npos, paginas[0].find("V36"));
  EXPECT_NE(std::string::npos, paginas[1].find("V46"));
  // The draft's light grey and the page image's lines are on the page.
  const auto imagen = plataforma::pruebas::RenderizarPagina(Pdf("Recurso"), 2, pdfs_());
  EXPECT_LT(imagen.FilasOscuras().first, 60);
}

TEST_F(ImpresionPdf, RefusesMissingValuesTooManyRowsAndUnknownPrinters) {
  const clsImpresion::Hoja& hoja = impresion_.DefHoja("1");
  std::string texto;
  impresion_.IniciarCopia();
  EXPECT_EQ(5,
            NumeroError([&] { impresion_.ImprimirHoja(plataforma::Collection(), "1", "", false); },
                        &texto));
  EXPECT_EQ("Falta el valor K_1", texto);
  EXPECT_EQ(5, NumeroError(
                   [&] {
                     // With 18 as the limit argument the layout takes 17 rows, so the 18 supplied
                     // are one too many.
                     impresion_.ImprimirHojaConFilas(ValoresDe(hoja), Filas(hoja, 18), "1", 18, "");
                   },
                   &texto));
  EXPECT_EQ("La hoja 1 admite 17 filas", texto);
  impresion_.FinalizarCopia();
  // A name that is no printer is refused, and the PDF printer chosen in SetUp stays in force.
  EXPECT_EQ(380, NumeroError([&] { impresion_.SeleccionarImpresora("../../fuera"); }));
  EXPECT_EQ(plataforma::kImpresoraPdf, plataforma::ImpresoraEnVigor().DeviceName());
}

}  // namespace
