/*
 * Checks the form that takes the two parties of a procedure, the main person and the
 * representative: its layout, the tidying of typed NIFs, loading and saving. A test sets
 * recurrente_ and representante_ before Abrir, which hands them to the form, and the callback
 * plays the user. An accept writes to PERSONAS and to the procedure's own row, and two tests
 * refuse one of these writes with a trigger to see that nothing stays half stored. Outcomes are
 * read from booAceptar, the recorded boxes, the tables and booPrimeraVez.
 */
#include "tramites/pasos/F_PERSONAS.h"
#include "plataforma/formas/TextosCortados.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "plataforma/Conversiones.h"
#include "plataforma/MsgBox.h"
#include "plataforma/impresora/AplicacionQt.h"
#include "tramites/nucleo/VARGLOBAL.h"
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

class PersonasTest : public pruebas::ContextoIniciado {
 protected:
  void SetUp() override {
    // The application object has to exist before a form is built.
    plataforma::qt::AsegurarAplicacion();
    pruebas::ContextoIniciado::SetUp();
  }

  // Opens the step as a hub does: members, procedure, parties, modal show;
  // the driver does `accion` on the open form.
  std::shared_ptr<F_PERSONAS> Abrir(const std::shared_ptr<clsTramitePublico>& tramite,
                                    const std::string& tipo,
                                    const std::function<void(F_PERSONAS&)>& accion,
                                    bool alta = true, const std::string& idioma = "C") {
    auto f = std::make_shared<F_PERSONAS>();
    f->strIdioma = idioma;
    f->booAlta = alta;
    f->PasarClase(tramite, tipo);
    f->colRecurrente = recurrente_;
    f->colRepresentante = representante_;
    // The reference cast throws if a form of another type turns up.
    ConductorPrueba conductor([&](Form& form) { accion(dynamic_cast<F_PERSONAS&>(form)); });
    f->Show(vbModal);
    return f;
  }
  // A complete party collection as the procedure class hands it over.
  static std::shared_ptr<Collection> Parte(const std::string& nif, const std::string& nombre) {
    // Besides NIF and NOM, ten fields get a value made from their own key, "PTA" giving "xPTA", so
    // a box that shows the wrong field gives itself away.
    auto c = std::make_shared<Collection>();
    c->Add(Variant(nif), Variant("NIF"));
    c->Add(Variant(nombre), Variant("NOM"));
    for (const char* clave :
         {"VIA", "NUM", "PISO", "CPO", "MUN", "PRO", "TEL", "EMAIL", "ESC", "PTA"}) {
      c->Add(Variant(std::string("x") + clave), Variant(clave));
    }
    return c;
  }
  static std::string Imagen(const std::string& nombre) {
    return (std::filesystem::temp_directory_path() / nombre).string();
  }

  // Empty until a test fills them. Abrir reads them at the call, so a test may replace them
  // between two openings.
  std::shared_ptr<Collection> recurrente_ = std::make_shared<Collection>();
  std::shared_ptr<Collection> representante_ = std::make_shared<Collection>();
};

TEST_F(PersonasTest, LayoutFollowsTheKindAndTheLanguage) {
  auto recurso = std::make_shared<clsRecurso>();
  Abrir(recurso, "RECURSO", [&](F_PERSONAS& f) {
    EXPECT_EQ("Recurrente y Representante", f.Caption());
    // The tall layout: the appeal shows a row of fields that the answer below goes without.
    EXPECT_EQ(5760, f.Height());
    EXPECT_TRUE(f.lbl(20).Visible());
    EXPECT_TRUE(f.txt(3).Visible());
    EXPECT_EQ(2880, f.fra(2).Top());
    EXPECT_EQ("&Aceptar", f.cmd(0).Caption());
    EXPECT_TRUE(f.txt(4).Enabled());
    EXPECT_TRUE(f.GuardarImagen(Imagen("F_PERSONAS_RECURSO.png")));
    EXPECT_EQ(std::vector<plataforma::formas::TextoCortado>{},
              plataforma::formas::TextosCortados(f));
  });
  auto req = std::make_shared<clsRequerimiento>();
  Abrir(
      req, "REQUERIMIENTO",
      [&](F_PERSONAS& f) {
        EXPECT_EQ("Zergaduna eta ordezkaria", f.Caption());
        EXPECT_EQ("Zergaduna", f.fra(1).Caption());
        EXPECT_EQ("IFZ", f.lbl(0).Caption());
        // The address labels' design text is the Spanish one, without the
        // mark of a design text: it used to stay Spanish.
        EXPECT_EQ("Zerga egoitza:", f.lbl(2).Caption());
        EXPECT_EQ("Zerga egoitza:", f.lbl(17).Caption());
        // Without that row, what lies below moves up by 450: the height goes from 5760 to 5310 and
        // the second frame from 2880 to 2430.
        EXPECT_EQ(5310, f.Height());
        EXPECT_EQ(2205, f.fra(1).Height());
        EXPECT_EQ(2430, f.fra(2).Top());
        EXPECT_EQ(4710, f.cmd(1).Top());
        EXPECT_FALSE(f.lbl(20).Visible());
        EXPECT_FALSE(f.txt(0).Visible());
        EXPECT_TRUE(f.GuardarImagen(Imagen("F_PERSONAS_REQUERIMIENTO_EUS.png")));
        EXPECT_EQ(std::vector<plataforma::formas::TextoCortado>{},
                  plataforma::formas::TextosCortados(f));
      },
      true, "E");
  EXPECT_TRUE(cajas_->cajas.empty());
}

TEST_F(PersonasTest, NIFBoxesAreTidiedWhenLeft) {
  auto req = std::make_shared<clsRectificacion>();
  Abrir(req, "RECTIFICACION", [&](F_PERSONAS& f) {
    // Letters become capitals and the digits are filled with zeros on the left: to eight when no
    // letter leads, so "123" gives "00000123", and to seven after a leading letter, so "x123z"
    // gives "X0000123Z". No missing final letter is added, and an empty box stays empty.
    const struct {
      const char* tecleado;
      const char* mostrado;
    } casos[] = {{"123", "00000123"}, {"x123z", "X0000123Z"}, {"1234567z", "01234567Z"}, {"", ""}};
    for (const auto& c : casos) {
      SCOPED_TRACE(c.tecleado);
      // Leaving the box is what tidies it, so it takes the focus before the text is set and loses
      // it to box 5 afterwards.
      f.txt(14).Enfocar();
      f.txt(14).Text(c.tecleado);
      f.txt(5).Enfocar();
      EXPECT_EQ(c.mostrado, f.txt(14).Text());
    }
    // The name box is no NIF box and keeps its text when left.
    f.txt(5).Text("abc");
    f.txt(6).Enfocar();
    EXPECT_EQ("abc", f.txt(5).Text());
  });
}

TEST_F(PersonasTest, FirstTimeShowsTheHostsPartiesAndAcceptSavesThemTogether) {
  auto req = std::make_shared<clsRequerimiento>();
  req->lngSecuencia(1);
  // The apostrophe must survive on its way into both tables.
  recurrente_ = Parte("12345678Z", "Pérez O'Hara");
  auto f = Abrir(req, "REQUERIMIENTO", [&](F_PERSONAS& p) {
    // The host's NIF is shown but cannot be edited.
    EXPECT_FALSE(p.txt(4).Enabled());
    EXPECT_EQ("12345678Z", p.txt(4).Text());
    EXPECT_EQ("Pérez O'Hara", p.txt(5).Text());
    EXPECT_EQ("xPTA", p.txt(25).Text());
    EXPECT_EQ("", p.txt(14).Text());
    p.cmd(0).Clic();
  });
  EXPECT_TRUE(f->booAceptar);
  EXPECT_TRUE(cajas_->cajas.empty());
  // booPrimeraVez turns false once the save has gone through.
  EXPECT_FALSE(req->booPrimeraVez());
  EXPECT_EQ("12345678Z|Pérez O'Hara|;", Consulta("SELECT NIF, NOMBRE FROM PERSONAS"));
  // NIF and name are kept twice, in PERSONAS and in the procedure's row, and one accept writes
  // both.
  EXPECT_EQ("1|12345678Z|Pérez O'Hara|;",
            Consulta("SELECT SECUENCIA, CON_NIF, CON_NOM FROM REQUERIMIENTO"));

  // The second opening shows what was stored, not the host's data.
  recurrente_ = Parte("12345678Z", "Otro nombre");
  auto g = Abrir(
      req, "REQUERIMIENTO",
      [&](F_PERSONAS& p) {
        EXPECT_EQ("Pérez O'Hara", p.txt(5).Text());
        // Accepting a changed person updates the stored row: the query below finds one VIA, not a
        // second person.
        p.txt(6).Text("Calle Mayor");
        p.cmd(0).Clic();
      },
      false);
  EXPECT_TRUE(g->booAceptar);
  EXPECT_EQ("Calle Mayor|;", Consulta("SELECT VIA FROM PERSONAS"));
}

TEST_F(PersonasTest, InvalidScreenKeepsTheFormOpenWithTheFocusOnTheField) {
  auto req = std::make_shared<clsRecurso>();
  req->lngSecuencia(1);
  bool abierta = false, foco = false;
  auto f = Abrir(req, "RECURSO", [&](F_PERSONAS& p) {
    // A name without a NIF makes an incomplete party, which is refused before anything is written.
    p.txt(5).Text("Nombre");
    p.cmd(0).Clic();
    abierta = p.Visible();
    foco = p.ActiveControl() == &p.txt(4);
  });
  EXPECT_FALSE(f->booAceptar);
  EXPECT_TRUE(abierta);
  EXPECT_TRUE(foco);
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("Falta un dato obligatorio:\nNIF del recurrente", cajas_->cajas[0].texto);
  EXPECT_EQ("Recurso de Reposición", cajas_->cajas[0].titulo);
  EXPECT_EQ("", Consulta("SELECT NIF FROM PERSONAS"));
}

TEST_F(PersonasTest, RefusedMainPartLeavesNoPersonRowBehind) {
  auto req = std::make_shared<clsRequerimiento>();
  req->lngSecuencia(1);
  recurrente_ = Parte("12345678Z", "Ana");
  // The trigger aborts the insert of the procedure's row, so a person row written by the same
  // accept has to be undone.
  Ejecutar(
      "CREATE TRIGGER NO_REQ BEFORE INSERT ON REQUERIMIENTO BEGIN SELECT RAISE(ABORT, 'no'); END;");
  bool abierta = false;
  auto f = Abrir(req, "REQUERIMIENTO", [&](F_PERSONAS& p) {
    p.cmd(0).Clic();
    abierta = p.Visible();
  });
  EXPECT_FALSE(f->booAceptar);
  EXPECT_TRUE(abierta);
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("No se han podido grabar los datos", cajas_->cajas[0].texto);
  EXPECT_EQ("", Consulta("SELECT NIF FROM PERSONAS"));
  // The procedure still counts as never saved, so a later accept starts from the same state.
  EXPECT_TRUE(req->booPrimeraVez());
}

// A person row the database refuses used to end the accept with no word:
// the form stayed open and the user did not learn why.
TEST_F(PersonasTest, RefusedPersonRowIsToldOnceAndKeepsTheFormOpen) {
  recurrente_ = Parte("12345678Z", "Ana");
  representante_ = Parte("00000001R", "Rep");
  // Refuses the main person in one pass and the representative in the other, so a failure on
  // either is covered.
  for (const char* rehusado : {"12345678Z", "00000001R"}) {
    SCOPED_TRACE(rehusado);
    // One box is expected per pass, so those of the pass before have to go.
    cajas_->cajas.clear();
    // The trigger is made anew because the refused NIF is part of its text. The procedure's row
    // goes in beforehand to match booAlta false. PERSONAS needs no cleaning, as a pass has to
    // leave it empty.
    Ejecutar(std::string("DROP TRIGGER IF EXISTS NO_PERSONA; DELETE FROM RECTIFICACION;"
                         "INSERT INTO RECTIFICACION (SECUENCIA) VALUES (1);"
                         "CREATE TRIGGER NO_PERSONA BEFORE INSERT ON PERSONAS WHEN NEW.NIF = '") +
             rehusado + "' BEGIN SELECT RAISE(ABORT, 'no'); END;");
    auto req = std::make_shared<clsRectificacion>();
    req->lngSecuencia(1);
    bool abierta = false;
    auto f = Abrir(
        req, "RECTIFICACION",
        [&](F_PERSONAS& p) {
          p.cmd(0).Clic();
          abierta = p.Visible();
        },
        false);
    EXPECT_FALSE(f->booAceptar);
    EXPECT_TRUE(abierta);
    ASSERT_EQ(1u, cajas_->cajas.size());
    EXPECT_EQ("No se han podido grabar los datos", cajas_->cajas[0].texto);
    EXPECT_EQ("QRT", cajas_->cajas[0].titulo);
    EXPECT_EQ(plataforma::vbInformation, cajas_->cajas[0].botones);
    EXPECT_EQ("", Consulta("SELECT NIF FROM PERSONAS"));
    // The prepared row is still there with its NIF empty: the failed accept neither removed nor
    // filled it.
    EXPECT_EQ("|;", Consulta("SELECT CON_NIF FROM RECTIFICACION"));
    EXPECT_TRUE(req->booPrimeraVez());
  }
}

TEST_F(PersonasTest, RepresentativeRowIsSavedAndEnterMovesOn) {
  auto req = std::make_shared<clsRectificacion>();
  req->lngSecuencia(1);
  recurrente_ = Parte("12345678Z", "Ana");
  representante_ = Parte("00000001R", "Rep");
  // The representative is already stored under another name, so the accept has to update that row
  // while it inserts the main person's.
  Ejecutar(
      "INSERT INTO RECTIFICACION (SECUENCIA) VALUES (1);"
      "INSERT INTO PERSONAS (NIF, NOMBRE) VALUES ('00000001R', 'Antes')");
  bool avanza = false;
  auto f = Abrir(
      req, "RECTIFICACION",
      [&](F_PERSONAS& p) {
        p.txt(5).Enfocar();
        // The key is sent to the form, not to the box, and must move the focus on as Tab would,
        // from box 5 to box 6.
        p.PulsarTecla(vbKeyReturn);
        avanza = p.ActiveControl() == &p.txt(6);
        p.cmd(0).Clic();
      },
      false);
  EXPECT_TRUE(avanza);
  EXPECT_TRUE(f->booAceptar);
  EXPECT_TRUE(cajas_->cajas.empty());
  // Two rows in NIF order: "Antes" has become "Rep", and 00000001R was not stored twice.
  EXPECT_EQ("00000001R|Rep|;12345678Z|Ana|;",
            Consulta("SELECT NIF, NOMBRE FROM PERSONAS ORDER BY NIF"));
  EXPECT_EQ("00000001R|;", Consulta("SELECT REP_NIF FROM RECTIFICACION"));
}

TEST_F(PersonasTest, AProcedureOfAnotherKindIsRefused) {
  auto f = std::make_shared<F_PERSONAS>();
  // The class of the object and the kind named must agree. A mismatch is told in a box at the
  // hand-over, before the form is shown.
  f->PasarClase(std::make_shared<clsRecurso>(), "REQUERIMIENTO");
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("Pasar Clase", cajas_->cajas[0].titulo);
  // A kind the form does not know adds no box: the count stays at 1.
  f->PasarClase(std::make_shared<clsRecurso>(), "OTRO");
  EXPECT_EQ(1u, cajas_->cajas.size());
}

}  // namespace
