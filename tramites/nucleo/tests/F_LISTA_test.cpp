#include "tramites/nucleo/F_LISTA.h"
#include "plataforma/formas/TextosCortados.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/App.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Despacho.h"
#include "plataforma/Fechas.h"
#include "plataforma/Reloj.h"
#include "plataforma/impresora/GrabadorImpresora.h"
#include "plataforma/impresora/Printer.h"
#include "plataforma/impresora/tests/AyudasImpresion.h"
#include "tramites/tests/CarpetaTramites.h"

namespace QZTramites {
namespace {

using namespace plataforma::formas;
using plataforma::Variant;

// The hub that opens the list: its caption and lngSecuencia, by name.
class Hub : public Form {
 public:
  Hub() : Form("F_REQUER") { Caption("Contestación a Requerimiento"); }
  // Starts at -1, a number none of the inserted rows has, so a test can tell that nothing was
  // handed over.
  int32_t lngSecuencia = -1;
  Variant Invocar(std::string_view miembro, plataforma::Invocacion tipo,
                  plataforma::Argumentos& args, const Variant& valor) override {
    // The list holds its opener as a Variant and reaches lngSecuencia by name, so the name is
    // matched without regard to case. A Let stores before the value is returned; other members go
    // on to Form, which answers for the caption.
    if (plataforma::IgualesSinCaso(miembro, "lngSecuencia")) {
      if (tipo == plataforma::Invocacion::Let) lngSecuencia = plataforma::CLng(valor);
      return Variant(lngSecuencia);
    }
    return Form::Invocar(miembro, tipo, args, valor);
  }
};

// Three answers to requirements of two persons and one appeal.
class ListaProcedimientos : public pruebas::ContextoIniciado {
 protected:
  void SetUp() override {
    pruebas::ContextoIniciado::SetUp();
    // The requirements carry 'X' as their own name while PERSONAS has the full one, so a list that
    // shows the full name has taken it from PERSONAS. Ordered by name the sequences are 2, 1, 3;
    // ordered by NIF they are 1, 3, 2. The two orders differ, so a test can tell which one is in
    // force.
    Ejecutar(
        "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('11111111H', 'ZUBIRI ETXEBERRIA, MIREN');"
        "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('22222222J', 'ARANA LÓPEZ, JON');"
        "INSERT INTO REQUERIMIENTO (SECUENCIA, CON_NIF, CON_NOM, ORGANO, NUM_REQ, EJERCICIO, "
        "PERIODO) VALUES "
        "(1, '11111111H', 'X', 'Hacienda Foral', 'R-1', 2021, '1'),"
        "(2, '22222222J', 'X', 'Hacienda Foral', 'R-2', 2022, '2'),"
        "(3, '11111111H', 'X', 'Diputación', 'R-3', 2020, '6');"
        "INSERT INTO RECURSO (SECUENCIA, REC_NIF, REC_NOM, ORGANO, NUM_LIQ, EJERCICIO, PERIODO) "
        "VALUES "
        "(7, '33333333P', 'BERRIO, ANE', 'Recaudación', 'L-7', 2021, '1');");
    hub_ = std::make_shared<Hub>();
  }

  // The two kind flags are set as opposites, so a list shows either requirements or appeals. The
  // properties go in before the show, since the list is loaded from them.
  std::shared_ptr<F_LISTA> Lista(bool requerimiento = true, const std::string& idioma = "C",
                                 const std::string& nif = "") {
    auto f = std::make_shared<F_LISTA>();
    f->booRequerimiento = requerimiento;
    f->booRecurso = !requerimiento;
    f->strIdioma = idioma;
    f->strNif = nif;
    // The Variant takes the hub as a plain Objeto, so the list knows nothing of its class; hub_
    // keeps the same object for the checks afterwards.
    f->frmOrigen = Variant(std::static_pointer_cast<plataforma::Objeto>(hub_));
    return f;
  }

  // Shows the list; the driver does `accion` on it.
  void Mostrar(const std::shared_ptr<F_LISTA>& f, const std::function<void(F_LISTA&)>& accion) {
    // The driver has to be in place before the modal show, which returns only when the list is
    // done. An action need not close the list itself: several tests just read it.
    ConductorPrueba conductor([&](Form& form) { accion(dynamic_cast<F_LISTA&>(form)); });
    f->Show(vbModal);
  }

  static std::vector<std::string> Columna(const F_LISTA& f, int32_t c) {
    std::vector<std::string> valores;
    // Row 0 holds the headings. A row without a sequence is skipped, so an empty list gives an
    // empty vector even if the grid keeps a blank row.
    for (int32_t r = 1; r < f.grdLista->Rows(); ++r) {
      if (!f.grdLista->TextMatrix(r, 8).empty()) valores.push_back(f.grdLista->TextMatrix(r, c));
    }
    return valores;
  }

  std::shared_ptr<Hub> hub_;
};

TEST_F(ListaProcedimientos, LoadsOrderedByNameAndFiltersByNif) {
  struct {
    std::string nif;
    std::vector<std::string> secuencias;
  } casos[] = {{"", {"2", "1", "3"}},
               {"   ", {"2", "1", "3"}},
               {"11111111H", {"1", "3"}},
               {"99999999R", {}}};
  for (const auto& c : casos) {
    SCOPED_TRACE("[" + c.nif + "]");
    auto f = Lista(true, "C", c.nif);
    Mostrar(f, [&](F_LISTA& l) {
      EXPECT_EQ(c.secuencias, Columna(l, 8));
      EXPECT_EQ("Procedimientos grabados", l.Caption());
      EXPECT_EQ("&Ordenar por NIF", l.cmd(1).Caption());
      EXPECT_EQ(!c.secuencias.empty(), l.cmd(2).Enabled());
    });
    // A failed load would show itself in a message box, so any recorded box fails the test and
    // prints its text.
    for (const auto& caja : cajas_->cajas) ADD_FAILURE() << caja.titulo << ": " << caja.texto;
  }
  auto f = Lista();
  Mostrar(f, [](F_LISTA& l) {
    EXPECT_EQ("NIF", l.grdLista->TextMatrix(0, 1));
    EXPECT_EQ("ARANA LÓPEZ, JON", l.grdLista->TextMatrix(1, 2));
    EXPECT_EQ("Hacienda Foral", l.grdLista->TextMatrix(1, 3));
    EXPECT_EQ("2022", l.grdLista->TextMatrix(1, 4));
    // Row 1 is sequence 2, whose PERIODO is stored as '2': the grid shows the name of the period
    // and not its code.
    EXPECT_EQ("Primer trimestre", l.grdLista->TextMatrix(1, 5));
    EXPECT_EQ("R-2", l.grdLista->TextMatrix(1, 7));
    EXPECT_TRUE(l.GuardarImagen((std::filesystem::temp_directory_path() / "F_LISTA.png").string()));
    EXPECT_EQ(std::vector<plataforma::formas::TextoCortado>{},
              plataforma::formas::TextosCortados(l));
  });
}

// The list's NIF and name columns are expressions, which lost the columns'
// case-blind collation: a NIF typed in lower case listed nothing, and the
// names sorted capitals first and accented letters last.
TEST_F(ListaProcedimientos, FiltersWithoutCaseAndOrdersNamesInSpanish) {
  // These persons are not in PERSONAS, so their names come from the requirement's own CON_NOM.
  // They add an accented capital, a small initial and a mixed-case name to the capitals of the
  // fixture.
  Ejecutar(
      "INSERT INTO REQUERIMIENTO (SECUENCIA, CON_NIF, CON_NOM, ORGANO, NUM_REQ, EJERCICIO, "
      "PERIODO) VALUES "
      "(4, '44444444A', 'Ochoa Ruiz, Ane', 'Hacienda Foral', 'R-4', 2021, '1'),"
      "(5, '55555555K', 'de la Fuente, Iker', 'Hacienda Foral', 'R-5', 2021, '1'),"
      "(6, '66666666Q', 'Álvarez Gil, Luis', 'Hacienda Foral', 'R-6', 2021, '1');");
  struct {
    std::string nif;
    std::vector<std::string> nombres;
  } casos[] = {{"",
                {"Álvarez Gil, Luis", "ARANA LÓPEZ, JON", "de la Fuente, Iker", "Ochoa Ruiz, Ane",
                 "ZUBIRI ETXEBERRIA, MIREN", "ZUBIRI ETXEBERRIA, MIREN"}},
               {"11111111h", {"ZUBIRI ETXEBERRIA, MIREN", "ZUBIRI ETXEBERRIA, MIREN"}},
               {"44444444a", {"Ochoa Ruiz, Ane"}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nif);
    auto f = Lista(true, "C", c.nif);
    // Column 2 is compared whole, so both the rows that were let through and their order are
    // checked.
    Mostrar(f, [&](F_LISTA& l) { EXPECT_EQ(c.nombres, Columna(l, 2)); });
  }
  for (const auto& caja : cajas_->cajas) ADD_FAILURE() << caja.titulo << ": " << caja.texto;
}

TEST_F(ListaProcedimientos, OrderToggleKeepsTheSelectedProcedure) {
  auto f = Lista();
  std::vector<std::string> porNif, deNuevo;
  std::string caption1, caption2, seleccion1, seleccion2;
  Mostrar(f, [&](F_LISTA& l) {
    // In the opening order row 3 is sequence 3. Ordered by NIF it moves to row 2, so a selection
    // kept by row number would land on sequence 2; the selection has to follow the sequence.
    l.grdLista->ClicCelda(3, 2);  // ZUBIRI, 3
    l.cmd(1).Clic();
    porNif = Columna(l, 8);
    // The caption names the order that the next press will give and not the present one, so it
    // changes with each press.
    caption1 = l.cmd(1).Caption();
    seleccion1 = l.grdLista->TextMatrix(l.grdLista->Row(), 8);
    l.cmd(1).Clic();
    deNuevo = Columna(l, 8);
    caption2 = l.cmd(1).Caption();
    seleccion2 = l.grdLista->TextMatrix(l.grdLista->Row(), 8);
  });
  EXPECT_EQ((std::vector<std::string>{"1", "3", "2"}), porNif);
  EXPECT_EQ("&Ordenar por nombre", caption1);
  EXPECT_EQ("3", seleccion1);
  EXPECT_EQ((std::vector<std::string>{"2", "1", "3"}), deNuevo);
  EXPECT_EQ("&Ordenar por NIF", caption2);
  EXPECT_EQ("3", seleccion2);
}

TEST_F(ListaProcedimientos, ModifyOrDoubleClickHandsTheSequenceToTheHub) {
  struct {
    const char* nombre;
    std::function<void(F_LISTA&)> accion;
    int32_t secuencia;
  } casos[] = {
      {"modify",
       [](F_LISTA& l) {
         l.grdLista->ClicCelda(2, 1);
         l.cmd(2).Clic();
       },
       1},
      {"double click", [](F_LISTA& l) { l.grdLista->DobleClicCelda(3, 1); }, 3},
      {"exit",
       [](F_LISTA& l) {
         l.grdLista->ClicCelda(3, 1);
         l.cmd(3).Clic();
       },
       -1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The hub is shared by the cases, so the mark is set again; otherwise the exit case would find
    // the 3 left by the double click.
    hub_->lngSecuencia = -1;
    auto f = Lista();
    bool abierta = true;
    Mostrar(f, [&](F_LISTA& l) {
      c.accion(l);
      abierta = l.Visible();
    });
    EXPECT_FALSE(abierta);
    EXPECT_EQ(c.secuencia, hub_->lngSecuencia);
  }
}

TEST_F(ListaProcedimientos, EmptyListDoesNothingButExit) {
  Ejecutar("DELETE FROM REQUERIMIENTO");
  auto f = Lista();
  bool abierta = false;
  Mostrar(f, [&](F_LISTA& l) {
    // Print, order and modify are pressed in turn with nothing loaded. None may show a box, close
    // the list or hand a sequence over.
    for (int16_t i : {0, 1, 2}) l.cmd(i).Value(true);
    abierta = l.Visible();
    // The window is still open at this point, as abierta has just recorded, and only now is it
    // closed with Exit.
    l.cmd(3).Clic();
  });
  EXPECT_TRUE(abierta);
  EXPECT_EQ(-1, hub_->lngSecuencia);
  EXPECT_TRUE(cajas_->cajas.empty());
}

TEST_F(ListaProcedimientos, ColumnsByKindAndLanguage) {
  struct {
    bool requerimiento;
    std::string idioma;
    // Columns 5 and 6 hold the period in Spanish and in Basque, and the one not in use has width
    // 0. Column 7, the requirement's number, exists only for requirements: its 1500 widen the
    // window from 9135 to 10635 and move Exit from 7800 to 9300, while an appeal keeps the smaller
    // figures.
    int32_t ancho5, ancho6, ancho7, anchoVentana, izquierdaSalir;
  } casos[] = {
      {true, "C", 1700, 0, 1500, 9135 + 1500, 7800 + 1500},
      {true, "E", 0, 1700, 1500, 9135 + 1500, 7800 + 1500},
      {false, "C", 1700, 0, 0, 9135, 7800},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.requerimiento) + c.idioma);
    auto f = Lista(c.requerimiento, c.idioma);
    Mostrar(f, [&](F_LISTA& l) {
      EXPECT_EQ(c.ancho5, l.grdLista->ColWidth(5));
      EXPECT_EQ(c.ancho6, l.grdLista->ColWidth(6));
      EXPECT_EQ(c.ancho7, l.grdLista->ColWidth(7));
      // The sequence column is hidden by width and not removed, because its text identifies the
      // selected row.
      EXPECT_EQ(0, l.grdLista->ColWidth(8));
      EXPECT_EQ(c.anchoVentana, l.Width());
      EXPECT_EQ(c.izquierdaSalir, l.cmd(3).Left());
    });
  }
  auto f = Lista(true, "E");
  Mostrar(f, [](F_LISTA& l) {
    EXPECT_EQ("Lehen hiruhilekoa", l.grdLista->TextMatrix(1, 6));
    EXPECT_EQ("&IFZren arabera ordenatu", l.cmd(1).Caption());
  });
}

TEST_F(ListaProcedimientos, PrintsTheLoadedRowsUnderTheHubsName) {
  plataforma::GrabadorImpresora grabador;
  // A known title, to check that it still stands after the printing although the job itself goes
  // out under the hub's name.
  plataforma::App::Title("Programa");
  std::string tituloDurante;
  auto f = Lista(true, "C", "11111111H");
  Mostrar(f, [&](F_LISTA& l) {
    l.cmd(0).Clic();
    l.cmd(3).Clic();
  });
  EXPECT_EQ("Programa", plataforma::App::Title());
  ASSERT_EQ(1u, grabador->documentos.size());
  const auto& doc = grabador->documentos[0];
  // The job's name is "Listado " followed by the caption of the hub.
  EXPECT_EQ("Listado Contestación a Requerimiento", doc.trabajo);
  std::vector<std::string> textos;
  for (const auto& t : doc.paginas.at(0).textos) textos.push_back(t.texto);
  EXPECT_EQ("Listado de contestaciones a requerimientos", textos.at(0));
  EXPECT_EQ("Contestaciones grabadas: 2", textos.at(1));
  // The printed line may be padded with blanks on the right, so only its left part is compared.
  EXPECT_EQ("NIF: 11111111H", plataforma::RTrim(textos.at(2)));
  // The number at the start of a line is a running count and not the sequence: the two rows of
  // this NIF are sequences 1 and 3, but they print as 1 and 2.
  EXPECT_EQ(1u, std::count_if(textos.begin(), textos.end(), [](const std::string& t) {
              return t.find("   1 11111111H  ZUBIRI") == 0;
            }));
  EXPECT_EQ(1u, std::count_if(textos.begin(), textos.end(), [](const std::string& t) {
              return t.find("   2 11111111H  ZUBIRI") == 0;
            }));
  // The title belongs to the application and not to the fixture, so it is cleared for the tests
  // that follow.
  plataforma::App::Title("");
}

// The printed period column held 18 characters and cut the Basque quarter
// names.
TEST_F(ListaProcedimientos, PrintedBasqueListShowsWholeQuarterNames) {
  // Codes 4 and 5 are the third and fourth quarters, as code 2 is the first. Their Basque names
  // have 22 and 21 characters, both longer than 18.
  Ejecutar(
      "UPDATE REQUERIMIENTO SET PERIODO = '4' WHERE SECUENCIA = 1;"
      "UPDATE REQUERIMIENTO SET PERIODO = '5' WHERE SECUENCIA = 3;");
  plataforma::GrabadorImpresora grabador;
  auto f = Lista(true, "E", "11111111H");
  Mostrar(f, [&](F_LISTA& l) {
    l.cmd(0).Clic();
    l.cmd(3).Clic();
  });
  ASSERT_EQ(1u, grabador->documentos.size());
  std::string textos;
  for (const auto& t : grabador->documentos[0].paginas.at(0).textos) textos += t.texto + "\n";
  // The blank after the name is part of the check: it shows that the name ends there whole and
  // does not run into the next column.
  EXPECT_NE(std::string::npos, textos.find("Hirugarren hiruhilekoa ")) << textos;
  EXPECT_NE(std::string::npos, textos.find("Laugarren hiruhilekoa ")) << textos;
}

TEST_F(ListaProcedimientos, PrintedListReadBackFromPdf) {
  // Sends the PDF into the test's own folder, so the file found there later can only be the one
  // printed here.
  plataforma::pruebas::VariableEntorno pdf("QZ_PDFDIR", carpeta_("pdf"));
  auto anterior = plataforma::EstablecerImpresora(
      std::make_shared<plataforma::Printer>(plataforma::ServicioImpresionSistema()));
  plataforma::ImpresoraEnVigor().DeviceName(plataforma::kImpresoraPdf);
  auto f = Lista();
  Mostrar(f, [&](F_LISTA& l) {
    l.cmd(1).Clic();  // by NIF
    l.cmd(0).Clic();
  });
  // The former printer goes back before the first ASSERT, which would leave the test on failure
  // and keep the PDF printer in force for later tests.
  plataforma::EstablecerImpresora(anterior);
  std::vector<std::string> ficheros;
  for (const auto& e : std::filesystem::directory_iterator(carpeta_("pdf")))
    ficheros.push_back(e.path().string());
  ASSERT_EQ(1u, ficheros.size());
  std::vector<std::string> paginas = plataforma::pruebas::PaginasPdf(ficheros[0]);
  ASSERT_EQ(1u, paginas.size());
  std::vector<std::string> lineas = plataforma::pruebas::LineasPagina(paginas[0]);
  std::vector<std::string> filas;
  for (const auto& l : lineas) {
    // The rows are picked out by the body they were sent to, since each inserted requirement has
    // one of these two, which leaves out the title, the headings and the footer.
    if (l.find("Hacienda Foral") != std::string::npos || l.find("Diputación") != std::string::npos)
      filas.push_back(l);
  }
  ASSERT_EQ(3u, filas.size());
  // By NIF the lines are R-1, R-3 and then the other person's, so the print follows the order
  // chosen on screen and not the one the list opened with.
  EXPECT_NE(std::string::npos, filas[0].find("11111111H"));
  EXPECT_NE(std::string::npos, filas[0].find("R-1"));
  EXPECT_NE(std::string::npos, filas[1].find("R-3"));
  EXPECT_NE(std::string::npos, filas[2].find("22222222J"));
  EXPECT_NE(std::string::npos, paginas[0].find("Contestaciones grabadas: 3"));
  EXPECT_NE(std::string::npos, paginas[0].find("Pág. 1 / 1"));
}

}  // namespace
}  // namespace QZTramites
