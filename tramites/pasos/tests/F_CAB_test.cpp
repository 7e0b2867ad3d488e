/*
 * Checks the header forms of three kinds of procedure: what they show on opening, what they refuse
 * and what they store. A test prepares the procedure object, and a stored row where the form opens
 * with booAlta false, then calls Abrir; the callback plays the user on the open modal form. What
 * reached the tables is read with Consulta, which puts "|" after a field and ";" after a row, and
 * the message boxes are counted in cajas_.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "plataforma/Conversiones.h"
#include "plataforma/Fechas.h"
#include "plataforma/MsgBox.h"
#include "plataforma/Reloj.h"
#include "plataforma/formas/TextosCortados.h"
#include "plataforma/impresora/AplicacionQt.h"
#include "tramites/nucleo/VARGLOBAL.h"
#include "tramites/pasos/F_CAB_REC.h"
#include "tramites/pasos/F_CAB_REQ.h"
#include "tramites/pasos/F_IDENTIFICACION.h"
#include "tramites/tests/CarpetaTramites.h"
#include "tramites/tramite/clsRectificacion.h"
#include "tramites/tramite/clsRecurso.h"
#include "tramites/tramite/clsRequerimiento.h"

namespace {

using namespace QZTramites;
using namespace plataforma::formas;
using plataforma::Collection;
using plataforma::Variant;
namespace V = QZTramites::VARGLOBAL;

// Adds a fixed date and a ready answer procedure to the base context. gtest builds a new fixture
// for each test, so a test may change req_ without touching the next one.
class CabeceraTest : public pruebas::ContextoIniciado {
 protected:
  void SetUp() override {
    plataforma::qt::AsegurarAplicacion();
    // A fixed day keeps the year 2024 of the expectations true whenever the tests run. It is set
    // before the base set-up and dropped after the base tear-down.
    plataforma::EstablecerReloj([] { return plataforma::DateSerial(2024, 6, 1); });
    pruebas::ContextoIniciado::SetUp();
    req_->lngSecuencia(1);
    req_->colConceptos()->Add(Variant("Modelo 130"));
    req_->colConceptos()->Add(Variant("Modelo 111"));
  }
  void TearDown() override {
    pruebas::ContextoIniciado::TearDown();
    plataforma::EstablecerReloj(nullptr);
  }
  // Fills the members and hands over the procedure first, so that the form has them by the time it
  // is shown. The reference cast throws if the driver meets a form of another type. The closed
  // form is returned so that booAceptar can still be read.
  template <class F, class T>
  std::shared_ptr<F> Abrir(const std::shared_ptr<T>& tramite, const std::function<void(F&)>& accion,
                           const std::string& modelo = "130", bool alta = true) {
    auto f = std::make_shared<F>();
    f->strIdioma = "C";
    f->booAlta = alta;
    f->strModelo = modelo;
    f->PasarClase(tramite);
    ConductorPrueba conductor([&](Form& form) { accion(dynamic_cast<F&>(form)); });
    f->Show(vbModal);
    return f;
  }
  std::shared_ptr<clsRequerimiento> req_ = std::make_shared<clsRequerimiento>();
};

TEST_F(CabeceraTest, EngineReadsNumbersInTextsAsTheProceduresExpect) {
  // VAL takes the leading digits, so '12abc' gives 12 and 'x' gives 0; ISNUMERIC accepts the
  // blanks round the 3; VAL(NULL) comes out as an empty field, not as 0.
  EXPECT_EQ("12|0|0|1||;",
            Consulta("SELECT VAL('12abc'), VAL('x'), ISNUMERIC('x'), ISNUMERIC(' 3 '), VAL(NULL)"));
  // These 4 and the 12 below add up to the 16 periods the box lists when booVariosModelos is set;
  // 4 is also what it lists for model 130.
  EXPECT_EQ("4|;", Consulta("SELECT COUNT(*) FROM LISTA_PERIODOS WHERE VAL(VALOR) > 0"));
  EXPECT_EQ("12|;", Consulta("SELECT COUNT(*) FROM LISTA_PERIODOS WHERE NOT ISNUMERIC(VALOR)"));
}

TEST_F(CabeceraTest, NewAnswerTakesDefaultsAndSavesItsHeader) {
  req_->strOrgano("Hacienda Foral");
  auto f = Abrir<F_CAB_REQ>(req_, [&](F_CAB_REQ& c) {
    EXPECT_EQ("Datos Requerimiento", c.Caption());
    EXPECT_EQ("Concepto Impositivo", c.lblCab(1).Caption());
    EXPECT_EQ("Aceptar", c.cmd(0).Caption());
    EXPECT_EQ("Hacienda Foral", c.txt(0).Text());
    EXPECT_EQ("Modelo 130", c.cbo(0).Text());
    EXPECT_EQ("2024", c.cbo(1).Text());
    EXPECT_EQ(4, c.cbo(2).ListCount());
    EXPECT_EQ("Primer trimestre", c.cbo(2).Text());
    EXPECT_TRUE(
        c.GuardarImagen((std::filesystem::temp_directory_path() / "F_CAB_REQ.png").string()));
    EXPECT_EQ(std::vector<plataforma::formas::TextoCortado>{},
              plataforma::formas::TextosCortados(c));
    // The list counts from 0, so index 2 is the third quarter. It is stored with PERIODO 4: code
    // and position are different numbers.
    c.cbo(2).ListIndex(2);
    c.txt(2).Text("R-9");
    c.cmd(0).Clic();
  });
  EXPECT_TRUE(f->booAceptar);
  EXPECT_TRUE(cajas_->cajas.empty());
  EXPECT_EQ(
      "Hacienda Foral|R-9|Modelo 130|2024|4|Tercer trimestre|;",
      Consulta("SELECT ORGANO, NUM_REQ, CONC_IMP, EJERCICIO, PERIODO, PER_DES FROM REQUERIMIENTO"));

  // The second opening shows what was stored; the host's organ does not
  // replace it.
  req_->strOrgano("Otro");
  // With this flag the period box offers 16 entries instead of 4, checked below once another
  // concept has been picked.
  req_->booVariosModelos(true);
  auto g = Abrir<F_CAB_REQ>(
      req_,
      [&](F_CAB_REQ& c) {
        EXPECT_EQ("Hacienda Foral", c.txt(0).Text());
        EXPECT_EQ("R-9", c.txt(2).Text());
        EXPECT_EQ("Tercer trimestre", c.cbo(2).Text());
        // Changed and then cancelled: the stored row must still say Modelo 130.
        c.cbo(0).ListIndex(1);
        EXPECT_EQ(16, c.cbo(2).ListCount());
        EXPECT_EQ("2024", c.cbo(1).Text());
        c.cmd(1).Clic();
      },
      "130", false);
  EXPECT_FALSE(g->booAceptar);
  EXPECT_EQ("Modelo 130|;", Consulta("SELECT CONC_IMP FROM REQUERIMIENTO"));
}

TEST_F(CabeceraTest, MissingOrganKeepsTheFormOpenWithTheFocusThere) {
  // Noted inside the callback, because the form is no longer open when Show returns.
  bool abierta = false, foco = false;
  auto f = Abrir<F_CAB_REQ>(req_, [&](F_CAB_REQ& c) {
    c.txt(2).Text("R-1");
    c.cmd(0).Clic();
    abierta = c.Visible();
    foco = c.ActiveControl() == &c.txt(0);
  });
  EXPECT_FALSE(f->booAceptar);
  EXPECT_TRUE(abierta);
  EXPECT_TRUE(foco);
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("Falta un dato obligatorio:\nOrgano", cajas_->cajas[0].texto);
  // No row at all: a row with an empty field would read "|;".
  EXPECT_EQ("", Consulta("SELECT ORGANO FROM REQUERIMIENTO"));
}

TEST_F(CabeceraTest, RectificationWithoutModelListsNothingAndAsksForTheYear) {
  auto rec = std::make_shared<clsRectificacion>();
  rec->lngSecuencia(1);
  // Organ and concept are given, so the year is the one thing left to complain about.
  rec->strOrgano("Organo");
  rec->colConceptos()->Add(Variant("IRPF"));
  auto f = Abrir<F_CAB_REC>(
      rec,
      [&](F_CAB_REC& c) {
        EXPECT_EQ("Datos Rectificación", c.Caption());
        EXPECT_EQ(0, c.cbo(1).ListCount());
        EXPECT_EQ(0, c.cbo(2).ListCount());
        c.cmd(0).Clic();
      },
      "");
  // The empty year is no year: the only box is the missing year's.
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("Falta un dato obligatorio:\nEjercicio", cajas_->cajas[0].texto);
  EXPECT_FALSE(f->booAceptar);
  EXPECT_EQ("", Consulta("SELECT ORGANO FROM RECTIFICACION"));
}

// The organ box is settled after the host's organ was offered: it shows
// its text from the start and carries it whole as its tip. The appeal does
// so only when the host gave an organ; the answer always does, even over a
// stored organ.
TEST_F(CabeceraTest, OrganBoxIsSettledAsEachHeaderSays) {
  const std::string largo = "Departamento de Hacienda y Finanzas de la Diputación Foral";
  struct Caso {
    bool recurso;
    std::string organoHost;
    std::string organoGuardado;
    std::string tip;  // the tip of the organ box after the load
  };
  // In the second case the answer takes its tip from the stored organ, though the host gave none.
  // In the last one the blank host organ counts as none, so the appeal shows "Guardado" but sets
  // no tip.
  const Caso casos[] = {
      {false, largo, "", largo},
      {false, "", "Guardado", "Guardado"},
      {true, largo, "", largo},
      {true, "   ", "Guardado", ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE((caso.recurso ? "F_IDENTIFICACION [" : "F_CAB_REQ [") + caso.organoHost + "]");
    // The cases share one database, so a row left by the case before would pass for a stored
    // organ.
    Ejecutar("DELETE FROM REQUERIMIENTO");
    Ejecutar("DELETE FROM RECURSO");
    if (!caso.organoGuardado.empty()) {
      // The two tables name their NIF column differently, REC_NIF and CON_NIF.
      Ejecutar(
          std::string("INSERT INTO ") +
          (caso.recurso ? "RECURSO (SECUENCIA, REC_NIF" : "REQUERIMIENTO (SECUENCIA, CON_NIF") +
          ", ORGANO) VALUES (1, '', '" + caso.organoGuardado + "')");
    }
    // A stored organ is this procedure's own: it has its row.
    const bool alta = caso.organoGuardado.empty();
    std::string mostrado, tip;
    // Starts at -1 so that a callback that never ran cannot pass for a caret at 0.
    int32_t inicio = -1;
    // Takes the common base of both forms, so one reader serves the two. It leaves by the cancel
    // button, so nothing is stored.
    auto mirar = [&](FormularioCabecera& c) {
      mostrado = c.txt(0).Text();
      tip = c.txt(0).txt->ToolTipText();
      inicio = c.txt(0).txt->SelStart();
      c.cmd(1).Clic();
    };
    if (caso.recurso) {
      auto t = std::make_shared<clsRecurso>();
      t->lngSecuencia(1);
      t->strOrgano(caso.organoHost);
      Abrir<F_IDENTIFICACION>(
          t, [&](F_IDENTIFICACION& c) { mirar(c); }, "130", alta);
    } else {
      req_->strOrgano(caso.organoHost);
      Abrir<F_CAB_REQ>(
          req_, [&](F_CAB_REQ& c) { mirar(c); }, "130", alta);
    }
    // A stored organ wins over the host's, even when the host's is blank but not empty.
    EXPECT_EQ(caso.organoGuardado.empty() ? caso.organoHost : caso.organoGuardado, mostrado);
    EXPECT_EQ(caso.tip, tip);
    EXPECT_EQ(0, inicio);
  }
}

// A 15-digit amount used to overflow the amount: the box was emptied, and
// Aceptar then blamed the concept, which the failed transfer had left out.
TEST_F(CabeceraTest, AmountTakesOnlyTheDigitsAnAmountHoldsAndAFailedTransferChangesNothingElse) {
  auto rec = std::make_shared<clsRecurso>();
  rec->lngSecuencia(1);
  rec->strOrgano("Hacienda");
  rec->colConceptos()->Add(Variant("Modelo 130"));
  Ejecutar("INSERT INTO RECURSO (SECUENCIA, REC_NIF) VALUES (1, '')");
  std::string tecleado, conceptoTrasFallo, cajaTrasFallo;
  bool abierta = false;
  auto f = Abrir<F_IDENTIFICACION>(
      rec,
      [&](F_IDENTIFICACION& c) {
        c.txt(1).Text("L-77");
        c.chk(5).Value(1);
        // A value the box cannot hold as typed: one box, naming the
        // transfer, and the screen as it was.
        c.txt(4).Text("9999999999999999");
        // The 16 digits overflow the amount, so this first accept must be refused with the form
        // open and the concept still chosen.
        c.cmd(0).Clic();
        abierta = c.Visible();
        cajaTrasFallo = c.txt(4).Text();
        conceptoTrasFallo = c.cbo(0).Text();
        // Typed digits stop where an amount still holds them.
        c.txt(4).Enfocar();
        // The 15 typed digits replace the 16 in the box, and the last two are not taken: 13
        // remain.
        c.txt(4).Teclear("999999999999999");
        tecleado = c.txt(4).Text();
        // This accept goes through without a box, so the single one counted below belongs to the
        // first.
        c.cmd(0).Clic();
      },
      "130", false);
  EXPECT_TRUE(abierta);
  EXPECT_EQ("9999999999999999", cajaTrasFallo);
  EXPECT_EQ("Modelo 130", conceptoTrasFallo);
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("PAN->MEM", cajas_->cajas[0].titulo);
  EXPECT_EQ("Desbordamiento: Importe", cajas_->cajas[0].texto);
  EXPECT_EQ("9999999999999", tecleado);
  EXPECT_TRUE(f->booAceptar);
  EXPECT_EQ("9999999999999|Modelo 130|;", Consulta("SELECT IMP_LIQ, CONC_IMP FROM RECURSO"));
}

TEST_F(CabeceraTest, AppealIdentificationAsksForExactlyOneAct) {
  auto rec = std::make_shared<clsRecurso>();
  rec->lngSecuencia(1);
  rec->strOrgano("Hacienda");
  rec->colConceptos()->Add(Variant("Modelo 130"));
  Ejecutar("INSERT INTO RECURSO (SECUENCIA, REC_NIF) VALUES (1, '')");
  bool foco = true;
  auto f = Abrir<F_IDENTIFICACION>(
      rec,
      [&](F_IDENTIFICACION& c) {
        EXPECT_EQ("Identificación del acto recurrido", c.Caption());
        EXPECT_EQ("Sanción", c.chk(5).Caption());
        EXPECT_EQ("Hacienda", c.txt(0).Text());
        EXPECT_TRUE(c.GuardarImagen(
            (std::filesystem::temp_directory_path() / "F_IDENTIFICACION.png").string()));
        EXPECT_EQ(std::vector<plataforma::formas::TextoCortado>{},
                  plataforma::formas::TextosCortados(c));
        c.txt(1).Text("L-77");
        c.txt(4).Text("1234,5");
        c.chk(0).Value(1);
        // Two acts are now marked, chk(0) and chk(5), which the first accept must refuse.
        c.chk(5).Value(1);
        c.txt(1).Enfocar();
        c.cmd(0).Clic();
        // foco holds the negation here: it is true as long as the focus is not on the first check
        // box.
        foco = c.ActiveControl() != &c.chk(0);
        // Clearing one mark leaves Sanción alone, and the second accept goes through.
        c.chk(0).Value(0);
        c.cmd(0).Clic();
      },
      "130", false);
  EXPECT_TRUE(foco);
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("Debe marcar un único acto recurrido", cajas_->cajas[0].texto);
  EXPECT_TRUE(f->booAceptar);
  // A marked act is stored as S and an unmarked one as an empty field. The period is the one the
  // form offered by itself.
  EXPECT_EQ("|S|L-77|1234,5|Primer trimestre|;",
            Consulta("SELECT LIQ_ING_DEV, SANCION, NUM_LIQ, IMP_LIQ, PER_DES FROM RECURSO"));
}

}  // namespace
