/*
 * Drives the three hubs with scripted users and checks what the windows, message boxes, database
 * and printed PDFs hold. A test fills a procedure object as the host would, replaces parts of
 * guion_ and calls Mostrar; a window opened during the show reaches Guion::Actuar, which plays the
 * part written for its type. A click inside one part can open another window, so the parts nest
 * and share state through guion_ and the test's locals. Once the show has returned, the outcome is
 * read through the procedure object, Consulta, cajas_ and Pdfs().
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "plataforma/App.h"
#include "plataforma/Fechas.h"
#include "plataforma/MsgBox.h"
#include "plataforma/Reloj.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/Screen.h"
#include "plataforma/formas/TextosCortados.h"
#include "plataforma/impresora/AplicacionQt.h"
#include "plataforma/impresora/Printer.h"
#include "plataforma/impresora/ServicioImpresion.h"
#include "plataforma/impresora/tests/AyudasImpresion.h"
#include "pruebas/ProcesoOrdenes.h"
#include "tramites/centros/F_RECTIF.h"
#include "tramites/centros/F_RECURSO.h"
#include "tramites/centros/F_REQUER.h"
#include "tramites/nucleo/F_IMPRESORA.h"
#include "tramites/nucleo/F_LISTA.h"
#include "tramites/nucleo/PRINCIPAL.h"
#include "tramites/nucleo/VARGLOBAL.h"
#include "tramites/pasos/F_ALEG_DOCU.h"
#include "tramites/pasos/F_CAB_REC.h"
#include "tramites/pasos/F_CAB_REQ.h"
#include "tramites/pasos/F_IDENTIFICACION.h"
#include "tramites/pasos/F_PERSONAS.h"
#include "tramites/pasos/F_SOL_SUSPENSION.h"
#include "tramites/tests/CarpetaTramites.h"
#include "tramites/tramite/clsRectificacion.h"
#include "tramites/tramite/clsRecurso.h"
#include "tramites/tramite/clsRequerimiento.h"
#include "tramites/tramite/clsTramite.h"

namespace {

using namespace QZTramites;
using namespace plataforma::formas;
using plataforma::Variant;

// What the user does on each window that opens during a show; a window
// without an action is closed by the runtime.
struct Guion {
  std::function<void(FormularioCentro&)> centro;
  // The R-5 typed here is what the answer's test later reads back from NUM_REQ.
  std::function<void(F_CAB_REQ&)> cabeceraReq = [](F_CAB_REQ& c) {
    c.txt(2).Text("R-5");
    c.cmd(0).Clic();
  };
  // The rectification's header, which needs nothing typed to be accepted.
  std::function<void(F_CAB_REC&)> cabeceraRec = [](F_CAB_REC& c) { c.cmd(0).Clic(); };
  std::function<void(F_IDENTIFICACION&)> identificacion = [](F_IDENTIFICACION& c) {
    c.txt(1).Text("L-77");
    c.chk(5).Value(1);
    c.cmd(0).Clic();
  };
  std::function<void(F_PERSONAS&)> personas = [](F_PERSONAS& p) {
    // The box is closed when the host has given a valid NIF, so the script types one only where a
    // user could.
    if (p.txt(4).Enabled()) p.txt(4).Text("12345678Z");
    const char* valores[][2] = {{"5", "GARCIA PEREZ, ANA"},
                                {"6", "Calle Mayor"},
                                {"9", "48001"},
                                {"10", "Bilbao"},
                                {"11", "Bizkaia"}};
    for (auto& v : valores) p.txt(static_cast<int16_t>(std::stoi(v[0]))).Text(v[1]);
    p.cmd(0).Clic();
  };
  std::function<void(F_SOL_SUSPENSION&)> solicitud = [](F_SOL_SUSPENSION& s) { s.cmd(0).Clic(); };
  // Texts typed in the editor; an empty one cancels it.
  std::string strTexto;
  // Filled at each opening of the editor, before anything is typed, so it shows what the hub
  // loaded and not what the script wrote.
  std::vector<std::string> textosMostrados;
  // In place of the typing of strTexto.
  std::function<void(F_ALEG_DOCU&)> editor;
  std::function<void(F_LISTA&)> lista;
  // Picks the PDF printer by its name in the combo, since its position depends on the printers of
  // the machine running the test.
  std::function<void(F_IMPRESORA&)> impresora = [](F_IMPRESORA& d) {
    d.txt(0).Text("Bilbao");
    for (int32_t i = 0; i < d.cboImpresoras->ListCount(); ++i) {
      if (d.cboImpresoras->List(i) == plataforma::kImpresoraPdf) d.cboImpresoras->ListIndex(i);
    }
    d.Cmd(0).Clic();
  };
  // Counts the print dialogs opened, which tells a document stopped before printing from one that
  // got as far as the dialog.
  int impresoras = 0;

  // Finds the window's part by its dynamic type. The hub is matched by its base class, so one
  // centro script serves the three kinds.
  void Actuar(Form& f) {
    if (auto* c = dynamic_cast<FormularioCentro*>(&f)) {
      if (centro) centro(*c);
    } else if (auto* r = dynamic_cast<F_CAB_REQ*>(&f)) {
      cabeceraReq(*r);
    } else if (auto* rc = dynamic_cast<F_CAB_REC*>(&f)) {
      cabeceraRec(*rc);
    } else if (auto* i = dynamic_cast<F_IDENTIFICACION*>(&f)) {
      identificacion(*i);
    } else if (auto* p = dynamic_cast<F_PERSONAS*>(&f)) {
      personas(*p);
    } else if (auto* s = dynamic_cast<F_SOL_SUSPENSION*>(&f)) {
      solicitud(*s);
    } else if (auto* e = dynamic_cast<F_ALEG_DOCU*>(&f)) {
      textosMostrados.push_back(e->txtMemo(0).Text());
      // A test's own editor script takes over both the typing and the choice of button, so
      // strTexto is then ignored.
      if (editor) return editor(*e);
      if (strTexto.empty()) return e->cmd(1).Clic();
      e->txtMemo(0).Text(strTexto);
      e->cmd(0).Clic();
    } else if (auto* l = dynamic_cast<F_LISTA*>(&f)) {
      if (lista) lista(*l);
    } else if (auto* d = dynamic_cast<F_IMPRESORA*>(&f)) {
      ++impresoras;
      impresora(*d);
    }
  }
};

// The buttons of the hub that are enabled, as "0,5,6".
std::string Habilitados(const FormularioCentro& c) {
  // The comma goes in only once the text has something: buttons 0, 5 and 6 give "0", "0,5" and
  // "0,5,6".
  std::string texto;
  for (Control* b : c.cmd.Elementos()) {
    if (!b->Enabled()) continue;
    texto += (texto.empty() ? "" : ",") + std::to_string(b->Index());
  }
  return texto;
}

// Gives each test a fixed date, a known title, the system's printer and a PDF folder of its own,
// on top of the base fixture's database and recorded boxes.
class CentroTest : public pruebas::CarpetaTramites {
 protected:
  void SetUp() override {
    plataforma::qt::AsegurarAplicacion();
    // A fixed day keeps results from depending on when the tests run.
    plataforma::EstablecerReloj([] { return plataforma::DateSerial(2024, 6, 1); });
    CarpetaTramites::SetUp();
    titulo_ = plataforma::App::Title();
    plataforma::App::Title("Tramite");
    // The call hands back the printer that was in place, which TearDown needs to restore it.
    anterior_ = plataforma::EstablecerImpresora(
        std::make_shared<plataforma::Printer>(plataforma::ServicioImpresionSistema()));
  }
  // Undoes SetUp in reverse order, so the base fixture closes while the fixed clock is still in
  // place.
  void TearDown() override {
    plataforma::EstablecerImpresora(anterior_);
    plataforma::App::Title(titulo_);
    CarpetaTramites::TearDown();
    plataforma::EstablecerReloj(nullptr);
  }

  // Shows the procedure with the script acting on its windows.
  template <class T>
  void Mostrar(T& tramite, void (T::*mostrar)(const std::string&, const std::string&, bool),
               const std::string& idioma = "CAS") {
    // The conductor lives just as long as the show: it must exist before the first window opens,
    // and the script stops acting when this method returns.
    ConductorPrueba conductor([&](Form& f) { guion_.Actuar(f); });
    (tramite.*mostrar)(idioma, "130", false);
  }

  // The rows of a query on the test's database, each column followed by "|"
  // and each row by ";".
  std::string Consulta(const std::string& sql) {
    // A connection of its own sees committed data, so a match proves that the program really
    // stored the row.
    sqlite3* db = nullptr;
    EXPECT_EQ(SQLITE_OK, sqlite3_open(RutaBase().c_str(), &db));
    std::string texto;
    sqlite3_exec(
        db, sql.c_str(),
        [](void* t, int n, char** valores, char**) {
          auto& s = *static_cast<std::string*>(t);
          // NULL and the empty string both come out as nothing before the bar, so an expectation
          // cannot tell them apart.
          for (int i = 0; i < n; ++i)
            s += std::string(valores[i] != nullptr ? valores[i] : "") + "|";
          s += ";";
          // Zero tells sqlite3_exec to go on with the next row; any other value would stop the
          // query.
          return 0;
        },
        &texto, nullptr);
    sqlite3_close(db);
    return texto;
  }

  std::vector<std::string> Pdfs() {
    std::vector<std::string> pdfs;
    // Iterating a missing folder would throw; before anything is printed the answer is an empty
    // list.
    if (!std::filesystem::exists(pdfs_("pdf"))) return pdfs;
    for (const auto& e : std::filesystem::directory_iterator(pdfs_("pdf")))
      pdfs.push_back(e.path().string());
    // The directory gives no fixed order, so callers index the list only after checking that it
    // holds one file.
    return pdfs;
  }

  // Pictures go to the system's temporary folder, apart from the test's own PDF folder.
  static std::string Imagen(const std::string& nombre) {
    return (std::filesystem::temp_directory_path() / (nombre + ".png")).string();
  }

  Guion guion_;
  // Must stay declared before pdf_ and windows_: members are built in order of declaration, and
  // both take their paths from it.
  plataforma::pruebas::CarpetaPrueba pdfs_;
  // Sends the PDF printer's output to the folder that Pdfs() lists.
  plataforma::pruebas::VariableEntorno pdf_{"QZ_PDFDIR", pdfs_("pdf")};
  plataforma::pruebas::VariableEntorno windows_{"QZ_WINDIR", pdfs_("windows")};
  std::string titulo_;
  std::shared_ptr<plataforma::Printer> anterior_;
};

// Each hub in each language: its captions from the screen definitions, only
// its first step, the list and the exit usable, and its picture.
TEST_F(CentroTest, EachHubOpensInBothLanguagesWithOnlyItsFirstStepUsable) {
  // botonSalir is part of the case because the appeal has five steps and the other two kinds four,
  // which moves the print, exit and list buttons by one.
  struct Caso {
    const char* idioma;
    std::function<void()> mostrar;
    const char* caption;
    const char* etiqueta;
    const char* salir;
    const char* habilitados;
    int16_t botonSalir;
  };
  // Each procedure is shown twice, once per language. Nothing is stored in between, so booAlta
  // must still be true the second time.
  auto req = std::make_shared<clsRequerimiento>();
  auto rect = std::make_shared<clsRectificacion>();
  auto rec = std::make_shared<clsRecurso>();
  auto requerimiento = [&](const char* i) {
    Mostrar(*req, &clsRequerimiento::MostrarRequerimiento, i);
  };
  auto rectificacion = [&](const char* i) {
    Mostrar(*rect, &clsRectificacion::MostrarRectificacion, i);
  };
  auto recurso = [&](const char* i) { Mostrar(*rec, &clsRecurso::MostrarRecurso, i); };
  // With four steps the buttons are 0 to 3, print 4, exit 5 and list 6, hence "0,5,6"; with the
  // appeal's five, print is 5, exit 6 and list 7, hence "0,6,7".
  const Caso casos[] = {
      {"CAS", [&] { requerimiento("CAS"); }, "Contestación a Requerimiento", "Datos Requerimiento",
       "Salir", "0,5,6", 5},
      {"EUS", [&] { requerimiento("EUS"); }, "Agindei erantzuna", "Agindeiaren datuak", "Irten",
       "0,5,6", 5},
      {"CAS", [&] { rectificacion("CAS"); }, "Escrito de Rectificación", "Datos Rectificación",
       "Salir", "0,5,6", 5},
      {"EUS", [&] { rectificacion("EUS"); }, "Zuzentze idazkia", "Zuzenketaren datuak", "Irten",
       "0,5,6", 5},
      {"CAS", [&] { recurso("CAS"); }, "Recurso de Reposición", "Recurrente y Representante",
       "Salir", "0,6,7", 6},
      {"EUS", [&] { recurso("EUS"); }, "Berraztertzeko errekurtsoa",
       "Errekurtsogilea eta ordezkaria", "Irten", "0,6,7", 6},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.caption));
    // Without this flag a hub that never opened would pass, as the expectations inside the script
    // would not run.
    bool visto = false;
    guion_.centro = [&](FormularioCentro& f) {
      visto = true;
      // The host passes three letters and the hub holds one: "EUS" arrives as "E" and "CAS" as
      // "C".
      EXPECT_EQ(c.idioma[0] == 'E' ? "E" : "C", f.strIdioma());
      EXPECT_EQ("130", f.strModelo());
      EXPECT_EQ(c.caption, f.Caption());
      EXPECT_EQ(c.etiqueta, f.lbl(0).Caption());
      EXPECT_EQ("...", f.cmd(0).Caption());
      EXPECT_EQ(c.salir, f.cmd(c.botonSalir).Caption());
      EXPECT_EQ(c.habilitados, Habilitados(f));
      // The button before the exit is print: 4 in the answer and the rectification, 5 in the
      // appeal.
      EXPECT_EQ("G90", f.cmd(c.botonSalir - 1).Tag());
      EXPECT_TRUE(f.booAlta());
      EXPECT_TRUE(f.GuardarImagen(Imagen(f.Name() + "_" + c.idioma)));
      // An empty list means that no caption is cut off in either language, which matters when a
      // literal or a size changes.
      EXPECT_EQ(std::vector<plataforma::formas::TextoCortado>{},
                plataforma::formas::TextosCortados(f));
      f.cmd(c.botonSalir).Clic();
    };
    c.mostrar();
    EXPECT_TRUE(visto);
  }
  // The streamed text is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(cajas_->cajas.empty()) << cajas_->cajas.front().texto;
}

// The answer's road: steps usable as the earlier ones are accepted, a
// cancelled step changing nothing, the texts saved and shown again, the
// host's number replaced by the drawn one.
TEST_F(CentroTest, AnswerEnablesItsStepsAsTheyAreAcceptedAndKeepsItsTexts) {
  // With number 1 taken, the show must draw 2, which differs from the host's 25 and so proves the
  // replacement.
  Ejecutar("INSERT INTO REQUERIMIENTO (SECUENCIA) VALUES (1)");
  clsRequerimiento req;
  req.lngSecuencia(25);
  req.strOrgano("Hacienda Foral");
  req.colConceptos()->Add(Variant("Modelo 130"));
  std::vector<std::string> estados;
  // Counts the openings handled by cancelar alone: zero after Enter, one after the first click,
  // and unchanged by the accepted header.
  int cabeceras = 0;
  auto cancelar = [&](F_CAB_REQ& c) {
    ++cabeceras;
    c.cmd(1).Clic();
  };
  // Copied before the script overwrites cabeceraReq, so the same header can first be cancelled and
  // then accepted.
  auto aceptar = guion_.cabeceraReq;
  bool enterAvanza = false;
  guion_.centro = [&](FormularioCentro& f) {
    // The suffix " alta" stays for as long as nothing of the procedure is stored.
    auto anotar = [&] { estados.push_back(Habilitados(f) + (f.booAlta() ? " alta" : "")); };
    guion_.cabeceraReq = cancelar;
    // Enter moves on as Tab does and opens nothing.
    const Control* antes = f.ActiveControl();
    f.PulsarTecla(vbKeyReturn);
    // Three things must hold: the focus began on the first step, it moved, and no header opened.
    enterAvanza = antes == &f.cmd(0) && f.ActiveControl() != antes && cabeceras == 0;
    // Cancelled, so the state stays "0,5,6 alta".
    f.cmd(0).Clic();
    anotar();
    guion_.cabeceraReq = aceptar;
    // Accepted, so the header is inserted: " alta" goes and just the next step opens, giving
    // "0,1,5,6".
    f.cmd(0).Clic();
    anotar();
    // Accepting the parties opens both texts and the print together, not one after the other.
    f.cmd(1).Clic();
    anotar();
    guion_.strTexto = "Alego que pagué.";
    f.cmd(2).Clic();
    // An empty strTexto makes the script cancel, so the next two openings, the documentation and
    // the allegations again, save nothing.
    guion_.strTexto = "";
    f.cmd(3).Clic();
    f.cmd(2).Clic();
    anotar();
    f.CerrarConAspa();
  };
  Mostrar(req, &clsRequerimiento::MostrarRequerimiento);
  EXPECT_TRUE(enterAvanza);
  EXPECT_EQ(1, cabeceras);
  EXPECT_EQ((std::vector<std::string>{"0,5,6 alta", "0,1,5,6", "0,1,2,3,4,5,6", "0,1,2,3,4,5,6"}),
            estados);
  // The editor shows the stored text again; the cancelled one saved nothing.
  EXPECT_EQ((std::vector<std::string>{"", "", "Alego que pagué."}), guion_.textosMostrados);
  EXPECT_EQ(2, req.lngSecuencia());
  // The two bars at the end are the documentation's empty column, as its editor was cancelled.
  EXPECT_EQ("2|Hacienda Foral|R-5|12345678Z|Alego que pagué.||;",
            Consulta("SELECT SECUENCIA, ORGANO, NUM_REQ, CON_NIF, ALEGACIONES, DOCUMENTACION FROM "
                     "REQUERIMIENTO "
                     "WHERE SECUENCIA = 2"));
  EXPECT_FALSE(req.booPrimeraVez());
  EXPECT_TRUE(cajas_->cajas.empty()) << cajas_->cajas.front().texto;
}

// An appeal: the parties first, then the identification opens the rest;
// every accepted step of its own leaves the procedure stored.
TEST_F(CentroTest, AppealOpensItsLaterStepsAfterTheIdentification) {
  auto rec = std::make_shared<clsRecurso>();
  rec->strOrgano("Hacienda Foral");
  rec->colConceptos()->Add(Variant("Modelo 130"));
  std::vector<std::string> estados;
  guion_.centro = [&](FormularioCentro& f) {
    auto anotar = [&] { estados.push_back(Habilitados(f) + (f.booAlta() ? " alta" : "")); };
    // Accepting the parties already inserts the appeal, so the first state noted is "0,1,6,7"
    // without " alta".
    f.cmd(0).Clic();
    anotar();
    f.cmd(1).Clic();
    anotar();
    // Button 4 is the request to suspend; accepting it changes no button, as everything was
    // already open.
    f.cmd(4).Clic();
    anotar();
    EXPECT_TRUE(f.GuardarImagen(Imagen("F_RECURSO_abierto")));
    EXPECT_EQ(std::vector<plataforma::formas::TextoCortado>{},
              plataforma::formas::TextosCortados(f));
    // Neither allegations nor documentation: printed only after Yes.
    cajas_->respuestas = {plataforma::vbNo, plataforma::vbYes};
    // Takes the first answer, No, and must stop before the print dialog; the second click takes
    // Yes and goes on.
    f.cmd(5).Clic();
    EXPECT_EQ(0, guion_.impresoras);
    f.cmd(5).Clic();
    EXPECT_EQ(1, guion_.impresoras);
    f.cmd(6).Clic();
  };
  Mostrar(*rec, &clsRecurso::MostrarRecurso, "EUS");
  EXPECT_EQ((std::vector<std::string>{"0,1,6,7", "0,1,2,3,4,5,6,7", "0,1,2,3,4,5,6,7"}), estados);
  EXPECT_EQ("1|12345678Z|L-77|S|;",
            Consulta("SELECT SECUENCIA, REC_NIF, NUM_LIQ, SANCION FROM RECURSO"));
  // Stops the test here if a box is missing, since the lines below index the list. The question
  // comes once per click on print.
  ASSERT_EQ(2u, cajas_->cajas.size());
  EXPECT_EQ(plataforma::vbYesNo | plataforma::vbQuestion, cajas_->cajas[0].botones);
  EXPECT_EQ("Berraztertzeko errekurtsoa", cajas_->cajas[0].titulo);
  const auto pdfs = Pdfs();
  ASSERT_EQ(1u, pdfs.size());
  const auto paginas = plataforma::pruebas::PaginasPdf(pdfs[0]);
  ASSERT_EQ(2u, paginas.size());
  EXPECT_NE(std::string::npos, paginas[0].find("12345678Z"));
}

// Another instance saves the number this hub drew before this one saved
// anything. The header used to show the other procedure and store it as its
// own; it now starts blank and its insert takes the next number.
TEST_F(CentroTest, ANewProcedureShowsOnlyWhatItSavedThoughAnotherInstanceTookItsNumber) {
  struct Caso {
    TipoTramite tipo;
    const char* tabla;
  };
  const Caso casos[] = {{TipoTramite::Requerimiento, "REQUERIMIENTO"},
                        {TipoTramite::Rectificacion, "RECTIFICACION"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabla);
    // Emptying the table makes the hub draw number 1 in each case, the number the other instance
    // is about to use.
    Ejecutar(std::string("DELETE FROM ") + c.tabla);
    // The other instance saves procedure 1's header through its own context.
    plataforma::pruebas::ProcesoOrdenes otra([&](const std::string&) -> std::string {
      // The text returned here comes back from Ordenar, so a failure shows whether the context or
      // the save went wrong.
      if (!PRINCIPAL::booInicializar(false)) return "sin contexto";
      // The first branch is converted to the base pointer because both branches of the conditional
      // need a common type.
      auto suyo = c.tipo == TipoTramite::Requerimiento
                      ? std::shared_ptr<clsTramitePublico>(std::make_shared<clsRequerimiento>())
                      : std::make_shared<clsRectificacion>();
      clsTramite& t = AccesoTramite::Tramite(*suyo);
      const DescripcionTramite& d = t.Tipo();
      t.lngSecuencia = 1;
      plataforma::Collection memoria;
      auto registro = std::make_shared<plataforma::Collection>();
      t.booNuevo(*registro);
      memoria.Add(Variant(registro), Variant(d.strEntidad));
      // The record is already in memoria under its entity when the field is written; both reach
      // the same object, so the save carries the new organ.
      VARGLOBAL::objMemoria->EscribirCampo(d.strEntidad, d.strCampo("ORGANO"),
                                           Variant("Organo de B"), *registro);
      const bool guardado = t.booMemABas(memoria, "C", d.strAccesoCabecera, true, false);
      PRINCIPAL::Finalizar();
      return guardado ? "guardado" : "no";
    });
    // The mark tells a header that never opened from one that showed an empty organ.
    std::string organoMostrado = "?";
    guion_.cabeceraReq = [&](F_CAB_REQ& cab) {
      organoMostrado = cab.txt(0).Text();
      cab.txt(2).Text("R-5");
      cab.cmd(0).Clic();
    };
    guion_.cabeceraRec = [&](F_CAB_REC& cab) {
      organoMostrado = cab.txt(0).Text();
      cab.cmd(0).Clic();
    };
    bool aceptado = false;
    guion_.centro = [&](FormularioCentro& f) {
      // The order is the point: the hub already holds number 1 when the other instance saves under
      // it, and the header opens after that.
      EXPECT_EQ(1, AccesoTramite::Tramite(*f.Tramite()).lngSecuencia);
      EXPECT_EQ("guardado", otra.Ordenar("guardar"));
      f.cmd(0).Clic();
      // The second step being usable is the hub's own sign that the header was accepted.
      aceptado = f.cmd(1).Enabled();
    };
    int32_t numero = 0;
    if (c.tipo == TipoTramite::Requerimiento) {
      clsRequerimiento req;
      req.strOrgano("Hacienda Foral");
      req.colConceptos()->Add(Variant("Modelo 130"));
      Mostrar(req, &clsRequerimiento::MostrarRequerimiento);
      numero = req.lngSecuencia();
    } else {
      clsRectificacion rect;
      rect.strOrgano("Hacienda Foral");
      rect.colConceptos()->Add(Variant("Modelo 130"));
      Mostrar(rect, &clsRectificacion::MostrarRectificacion);
      numero = rect.lngSecuencia();
    }
    EXPECT_EQ("Hacienda Foral", organoMostrado);
    EXPECT_TRUE(aceptado);
    // The hub drew 1, but the insert found it taken and moved on to 2; the host must be told the
    // number really stored.
    EXPECT_EQ(2, numero);
    // Both rows must survive with their own organ: the insert neither replaced row 1 nor copied
    // it.
    EXPECT_EQ(
        "1|Organo de B|;2|Hacienda Foral|;",
        Consulta(std::string("SELECT SECUENCIA, ORGANO FROM ") + c.tabla + " ORDER BY SECUENCIA"));
  }
  EXPECT_TRUE(cajas_->cajas.empty()) << cajas_->cajas.front().texto;
}

// A text save the database refuses used to lose the text: the editor had
// closed and reopening it showed the stored one. It now opens again with
// what the user typed.
TEST_F(CentroTest, RefusedTextSaveOpensTheEditorAgainWithTheTypedText) {
  // The trigger fires on updates of ALEGACIONES alone, so the header and the parties are stored as
  // usual and just the text is refused.
  Ejecutar(
      "CREATE TRIGGER NO_TEXTO BEFORE UPDATE OF ALEGACIONES ON REQUERIMIENTO "
      "BEGIN SELECT RAISE(ABORT, 'no'); END;");
  clsRequerimiento req;
  req.strOrgano("Hacienda Foral");
  req.colConceptos()->Add(Variant("Modelo 130"));
  int aperturas = 0;
  size_t cajasAlReabrir = 0;
  // The first opening types and accepts, and is refused. The second lifts the trigger and accepts
  // without typing, so what gets stored is the text the editor brought back by itself.
  guion_.editor = [&](F_ALEG_DOCU& e) {
    if (++aperturas == 1) {
      e.txtMemo(0).Text("Alego que pagué.");
      return e.cmd(0).Clic();
    }
    // Taken while the editor is open again: a count of one proves that the user was told before it
    // reopened.
    cajasAlReabrir = cajas_->cajas.size();
    Ejecutar("DROP TRIGGER NO_TEXTO");
    e.cmd(0).Clic();
  };
  guion_.centro = [&](FormularioCentro& f) {
    f.cmd(0).Clic();
    f.cmd(1).Clic();
    // This single click accounts for both openings of the editor.
    f.cmd(2).Clic();
    f.cmd(5).Clic();
  };
  Mostrar(req, &clsRequerimiento::MostrarRequerimiento);
  EXPECT_EQ(2, aperturas);
  EXPECT_EQ((std::vector<std::string>{"", "Alego que pagué."}), guion_.textosMostrados);
  EXPECT_EQ(1u, cajasAlReabrir);
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("No se han podido grabar los datos", cajas_->cajas[0].texto);
  EXPECT_EQ("QRT", cajas_->cajas[0].titulo);
  EXPECT_EQ("Alego que pagué.|;", Consulta("SELECT ALEGACIONES FROM REQUERIMIENTO"));
}

// Stored procedures of two taxpayers: a host that names one sees only his,
// and the one chosen is the one the steps and the host work on.
class ListaTest : public CentroTest {
 protected:
  void SetUp() override {
    CentroTest::SetUp();
    // Numbers 4 and 6 belong to one taxpayer and 5 to the other; 6 has no organ, so that the
    // validation refuses it. The highest being 6, the next number drawn is 7.
    Ejecutar(
        "INSERT INTO PERSONAS (NIF, NOMBRE, VIA, CPO, MUN, PRO) VALUES "
        "('11111111H', 'ZUBIRI, MIREN', 'Kalea', '48001', 'Bilbao', 'Bizkaia'),"
        "('22222222J', 'ARANA, JON', 'Kalea', '48001', 'Bilbao', 'Bizkaia');"
        "INSERT INTO REQUERIMIENTO (SECUENCIA, CON_NIF, CON_NOM, ORGANO, NUM_REQ, CONC_IMP, "
        "EJERCICIO, PERIODO, "
        "ALEGACIONES) VALUES "
        "(4, '11111111H', 'ZUBIRI, MIREN', 'Hacienda Foral', 'R-4', 'Modelo 130', 2021, '1', "
        "'Alego.'),"
        "(5, '22222222J', 'ARANA, JON', 'Hacienda Foral', 'R-5', 'Modelo 130', 2022, '2', "
        "'Alego.'),"
        "(6, '11111111H', 'ZUBIRI, MIREN', '', 'R-6', 'Modelo 130', 2020, '3', 'Alego.');");
    req_.AsignarNIF(false, "11111111H");
    req_.AsignarNombre(false, "ZUBIRI, MIREN");
  }
  // Opens the list from the hub and chooses the row of that number (0:
  // leaves without choosing).
  void Elegir(FormularioCentro& f, const std::string& secuencia) {
    // The script stays in guion_ after this method returns, so the number is copied and not held
    // by reference.
    guion_.lista = [&, secuencia](F_LISTA& l) {
      filas_.clear();
      // Row 0 is skipped as the grid's heading; column 8 holds the procedure's number, and a row
      // without one is no procedure.
      for (int32_t r = 1; r < l.grdLista->Rows(); ++r) {
        const std::string s = l.grdLista->TextMatrix(r, 8);
        if (s.empty()) continue;
        filas_.push_back(s);
        if (s == secuencia) l.grdLista->ClicCelda(r, 1);
      }
      // Button 2 accepts the row clicked above, while button 3 leaves the list with nothing
      // chosen.
      l.cmd(secuencia == "0" ? 3 : 2).Clic();
    };
    // Button 6 is the list in a hub of four steps. In the appeal's hub the same index is the exit,
    // so this helper does not fit it.
    f.cmd(6).Clic();
  }
  clsRequerimiento req_;
  std::vector<std::string> filas_;
};

// Follows the chosen number through the hub, the steps and the host's object, then shows the same
// object again to see what is kept and what is drawn anew.
TEST_F(ListaTest, ChosenProcedureOpensEveryStepAndStaysTheHostsNumber) {
  std::vector<std::string> estados;
  guion_.centro = [&](FormularioCentro& f) {
    auto anotar = [&] { estados.push_back(Habilitados(f) + (f.booAlta() ? " alta" : "")); };
    // Leaving the list without choosing must leave the hub as it opened, "0,5,6 alta".
    Elegir(f, "0");
    anotar();
    EXPECT_EQ((std::vector<std::string>{"4", "6"}), filas_);
    Elegir(f, "4");
    anotar();
    EXPECT_EQ(4, f.lngSecuencia);
    // The steps load the chosen procedure.
    f.cmd(2).Clic();
    // A second visit without choosing must not drop procedure 4 or close its steps.
    Elegir(f, "0");
    anotar();
    f.cmd(5).Clic();
  };
  Mostrar(req_, &clsRequerimiento::MostrarRequerimiento);
  EXPECT_EQ((std::vector<std::string>{"0,5,6 alta", "0,1,2,3,4,5,6", "0,1,2,3,4,5,6"}), estados);
  EXPECT_EQ((std::vector<std::string>{"Alego."}), guion_.textosMostrados);
  EXPECT_EQ(4, req_.lngSecuencia());
  EXPECT_FALSE(req_.booPrimeraVez());

  // A second show draws a new number and keeps booPrimeraVez as it was.
  bool primeraVez = true;
  int32_t numero = 0;
  guion_.centro = [&](FormularioCentro& f) {
    primeraVez = AccesoTramite::Tramite(*f.Tramite()).booPrimeraVez;
    numero = AccesoTramite::Tramite(*f.Tramite()).lngSecuencia;
  };
  Mostrar(req_, &clsRequerimiento::MostrarRequerimiento);
  EXPECT_FALSE(primeraVez);
  // The stored numbers end at 6, so the second show draws 7 instead of staying on the 4 chosen
  // before.
  EXPECT_EQ(7, numero);
  EXPECT_TRUE(cajas_->cajas.empty()) << cajas_->cajas.front().texto;
}

// The host gives no NIF, so nothing filters the list. The order is checked too: 5, 4, 6 is the
// order shown, not that of the numbers.
TEST_F(ListaTest, WithoutTheHostsTaxpayerTheListHoldsEveryProcedureOfTheKind) {
  clsRequerimiento sinContribuyente;
  guion_.centro = [&](FormularioCentro& f) { Elegir(f, "0"); };
  Mostrar(sinContribuyente, &clsRequerimiento::MostrarRequerimiento, "EUS");
  EXPECT_EQ((std::vector<std::string>{"5", "4", "6"}), filas_);
  EXPECT_TRUE(cajas_->cajas.empty()) << cajas_->cajas.front().texto;
}

// A host's NIF that is no NIF leaves the NIF box open; the list used to
// filter by it anyway, so the procedure saved with the typed NIF was never
// listed.
TEST_F(ListaTest, ListFollowsTheTypedNIFWhenTheHostsIsNone) {
  clsRequerimiento req;
  // Four digits are not a valid NIF, which is what leaves the box open for the script to type
  // 12345678Z.
  req.AsignarNIF(false, "1234");
  req.AsignarNombre(false, "ZUBIRI, MIREN");
  req.strOrgano("Hacienda Foral");
  req.colConceptos()->Add(Variant("Modelo 130"));
  bool abierta = false;
  guion_.centro = [&](FormularioCentro& f) {
    f.cmd(0).Clic();
    auto personas = guion_.personas;
    // Wraps the default part: notes whether the box is open, then runs the copy taken above.
    // Calling guion_.personas here instead would call this same lambda without end.
    guion_.personas = [&](F_PERSONAS& p) {
      abierta = p.txt(4).Enabled();
      personas(p);
    };
    f.cmd(1).Clic();
    Elegir(f, "0");
    f.cmd(5).Clic();
  };
  Mostrar(req, &clsRequerimiento::MostrarRequerimiento);
  EXPECT_TRUE(abierta);
  // Rows 4 to 6 belong to others, so just the new procedure, number 7, matches the typed NIF.
  EXPECT_EQ((std::vector<std::string>{"7"}), filas_);
  EXPECT_EQ("12345678Z|;", Consulta("SELECT CON_NIF FROM REQUERIMIENTO WHERE SECUENCIA = 7"));
  EXPECT_TRUE(cajas_->cajas.empty()) << cajas_->cajas.front().texto;
}

// Every document used to be "Documento.pdf"; it is named after its
// procedure's kind and number, beside any file of that name already there.
TEST_F(ListaTest, DocumentIsNamedAfterItsProcedureAndWritesOverNothing) {
  // Made by hand because the file in the way has to be there before the first print.
  std::filesystem::create_directories(pdfs_("pdf"));
  const std::string ocupado = pdfs_("pdf/Contestación a Requerimiento 4.pdf");
  { std::ofstream(ocupado) << "anterior"; }
  guion_.centro = [&](FormularioCentro& f) {
    Elegir(f, "4");
    f.cmd(4).Clic();
    f.cmd(5).Clic();
  };
  Mostrar(req_, &clsRequerimiento::MostrarRequerimiento);
  std::ifstream anterior(ocupado);
  // The earlier file must keep its content, which shows that the print did not write over it.
  EXPECT_EQ("anterior", std::string(std::istreambuf_iterator<char>(anterior), {}));
  // With the plain name taken, the document gets " (2)" after its number.
  const std::string nuevo = pdfs_("pdf/Contestación a Requerimiento 4 (2).pdf");
  ASSERT_TRUE(std::filesystem::exists(nuevo));
  EXPECT_NE(std::string::npos, plataforma::pruebas::PaginasPdf(nuevo).at(0).find("11111111H"));
  EXPECT_EQ(2u, Pdfs().size());
  // Printing must leave the application's title as SetUp put it.
  EXPECT_EQ("Tramite", plataforma::App::Title());
}

// A valid procedure prints its document, with an additional sheet for an
// over-long allegation; one the validation refuses prints nothing; one that
// cannot be read says so.
TEST_F(ListaTest, PrintsOnlyAProcedureThatReadsAndValidates) {
  std::string alegacion;
  // Forty lines are too many for the space on the first page, which forces the additional sheet;
  // numbering them lets the test look for the last.
  for (int i = 1; i <= 40; ++i) alegacion += "Línea " + std::to_string(i) + " de la alegación.\r\n";
  Ejecutar("UPDATE REQUERIMIENTO SET ALEGACIONES = '" + alegacion + "' WHERE SECUENCIA = 4");
  guion_.centro = [&](FormularioCentro& f) {
    Elegir(f, "4");
    f.cmd(4).Clic();
    EXPECT_EQ(1, guion_.impresoras);
    // The pointer must be back to normal once the print is over.
    EXPECT_EQ(vbDefault, Screen::MousePointer());
    // The organ is missing: the validation's box, no print dialog.
    Elegir(f, "6");
    f.cmd(4).Clic();
    EXPECT_EQ(1, guion_.impresoras);
    // Procedure 6 is still the chosen one. Without its person it can no longer be read, and the
    // box is then the reading's and not a second one about the organ, so reading comes before
    // validation.
    Ejecutar("DELETE FROM PERSONAS WHERE NIF = '11111111H'");
    f.cmd(4).Clic();
    EXPECT_EQ(1, guion_.impresoras);
  };
  Mostrar(req_, &clsRequerimiento::MostrarRequerimiento);
  const auto pdfs = Pdfs();
  ASSERT_EQ(1u, pdfs.size());
  const auto paginas = plataforma::pruebas::PaginasPdf(pdfs[0]);
  ASSERT_EQ(2u, paginas.size());
  EXPECT_NE(std::string::npos, paginas[0].find("11111111H"));
  // The last line on page two shows that the overflow was carried over whole and not cut at the
  // end of the first page.
  EXPECT_NE(std::string::npos, paginas[1].find("Línea 40 de la alegación."));
  // The print that went through shows no box; the two here come from the refused procedure and the
  // unreadable one, in that order.
  ASSERT_EQ(2u, cajas_->cajas.size());
  EXPECT_EQ("Falta un dato obligatorio:\nOrgano", cajas_->cajas[0].texto);
  EXPECT_EQ("No se han podido leer los datos del trámite", cajas_->cajas[1].texto);
  EXPECT_EQ(plataforma::vbInformation, cajas_->cajas[1].botones);
  EXPECT_EQ("Contestación a Requerimiento", cajas_->cajas[1].titulo);
}

}  // namespace
