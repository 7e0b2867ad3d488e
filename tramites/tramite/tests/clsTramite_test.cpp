/*
 * Checks the procedures against a real database: the description of each kind, numbering, saving
 * and loading, validation, print preparation and the show. TramiteTest works with the context
 * already open and writes its fields into one current record, which the memory under test shares.
 * MostrarTest starts without a context, because Mostrar opens and closes its own. Messages to the
 * user are collected in cajas_, so a test can check both the box expected and the absence of
 * others.
 */
#include "tramites/tramite/clsTramite.h"

#include <gtest/gtest.h>

#include "plataforma/Conversiones.h"
#include "plataforma/MsgBox.h"
#include "tramites/nucleo/VARGLOBAL.h"
#include "tramites/tests/CarpetaTramites.h"
#include "tramites/tramite/clsRecurso.h"
#include "tramites/tramite/clsRequerimiento.h"
#include "tramites/tramite/iCentroTramite.h"

namespace {

using namespace QZTramites;
using plataforma::Collection;
using plataforma::Variant;
namespace V = QZTramites::VARGLOBAL;

// registro_ is the record of the last MemoriaNueva call, and Escribir always writes there,
// whichever procedure it is given. A test with two procedures must therefore finish writing the
// first one's fields before it makes the second one's memory.
class TramiteTest : public pruebas::ContextoIniciado {
 protected:
  // A memory holding a blank record of the kind under its entity.
  std::shared_ptr<Collection> MemoriaNueva(clsTramite& t) {
    registro_ = std::make_shared<Collection>();
    EXPECT_TRUE(t.booNuevo(*registro_));
    auto memoria = std::make_shared<Collection>();
    // The memory holds the same record object as registro_, not a copy, so later calls to Escribir
    // are seen by the operations that receive the memory.
    memoria->Add(Variant(registro_), Variant(t.Tipo().strEntidad));
    return memoria;
  }
  void Escribir(clsTramite& t, const std::string& campo, const Variant& valor) {
    V::objMemoria->EscribirCampo(t.Tipo().strEntidad, campo, valor, *registro_);
  }
  // Takes the record as a parameter, unlike Escribir, so that it can also read a record that
  // booBasAMem has loaded into another memory.
  std::string Leer(clsTramite& t, const std::string& campo, const Collection& registro) {
    std::string valor;
    V::objMemoria->LeerCampo(t.Tipo().strEntidad, campo, valor, registro);
    return valor;
  }
  static std::shared_ptr<Collection> RegistroDe(clsTramite& t, Collection& memoria) {
    return memoria.Item(Variant(t.Tipo().strEntidad)).Objeto_<Collection>();
  }
  // Fills the mandatory fields of the parties screen of an answer.
  void PersonasValidas(clsTramite& t) {
    // The NIF needs a value of its own because its check letter is validated: 12345678 modulo 23
    // is 14, which stands for Z. For the other fields any text that is not blank will do.
    for (const char* campo : {"CON_NIF", "CON_NOM", "CON_VIA", "CON_CPO", "CON_MUN", "CON_PRO"}) {
      Escribir(t, t.Tipo().strCampo(campo),
               Variant(std::string(campo) == "CON_NIF" ? "12345678Z" : "x"));
    }
  }
  std::shared_ptr<Collection> registro_;
};

TEST(TipoTramiteTest, EachKindNamesItsOwnFieldsPartsAndTitles) {
  struct Caso {
    TipoTramite tipo;
    const char* nif;
    const char* representante;
    const char* primero;
    const char* ultimo;
    size_t partes;
    const char* guardar;
    const char* cargar;
  };
  const Caso casos[] = {
      {TipoTramite::Requerimiento, "CONT_CON_NIF", "CONT_REP_NIF", "CABECERA_REQUERIMIENTO",
       "PERSONA_REPRESENTANTE_REQ", 6, "MEM->BAS", "(Requerimiento) BAS->MEM"},
      {TipoTramite::Rectificacion, "RECT_CON_NIF", "RECT_REP_NIF", "CABECERA_RECTIFICACION",
       "PERSONA_REPRESENTANTE_REC", 6, "MEM->BAS", "(Rectificación) BAS->MEM"},
      {TipoTramite::Recurso, "RECU_REC_NIF", "RECU_REP_NIF", "RECURSO_REPOSICION",
       "PERSONA_REPRESENTANTE_RECURSO", 7, "(Recurso)MEM->BAS", "(Recurso) BAS->MEM"},
  };
  for (const Caso& c : casos) {
    const DescripcionTramite& d = Descripcion(c.tipo);
    SCOPED_TRACE(d.strClase);
    EXPECT_EQ(c.nif, d.strCampoNIFContribuyente());
    EXPECT_EQ(c.representante, d.strCampoNIFRepresentante());
    // Must stop the test on a mismatch, since the checks below index the list by this count.
    ASSERT_EQ(c.partes, d.colAccesos.size());
    EXPECT_EQ(c.primero, d.colAccesos.front());
    EXPECT_EQ(c.ultimo, d.colAccesos.back());
    // The contributor's part comes just before the last one, the representative's: index 4 of 6
    // parts, or 5 of 7. The load depends on this order, as it stops at the first person without a
    // NIF.
    EXPECT_EQ(d.strAccesoContribuyente, d.colAccesos[c.partes - 2]);
    EXPECT_EQ(c.guardar, d.strTituloMemABas);
    EXPECT_EQ(c.cargar, d.strTituloBasAMem);
  }
}

TEST_F(TramiteTest, NumbersFollowTheHighestStoredOneAndFailWithoutTable) {
  clsTramite t(TipoTramite::Requerimiento);
  // A leftover number must not count: with an empty table the draw gives 1, not 26.
  t.lngSecuencia = 25;
  t.CalcularSecuencia();
  EXPECT_EQ(1, t.lngSecuencia);
  Ejecutar(
      "INSERT INTO REQUERIMIENTO (SECUENCIA) VALUES (7); INSERT INTO REQUERIMIENTO (SECUENCIA) "
      "VALUES (3)");
  // The highest number decides, not the last one inserted: 7 and then 3 give 8.
  t.CalcularSecuencia();
  EXPECT_EQ(8, t.lngSecuencia);
  clsTramite r(TipoTramite::Recurso);
  // Each kind counts in its own table, so the rows of REQUERIMIENTO do not move the appeal's
  // number.
  r.CalcularSecuencia();
  EXPECT_EQ(1, r.lngSecuencia);
  Ejecutar("DROP TABLE RECURSO");
  // Without its table the draw gives 0 and shows nothing; telling the user is left to Mostrar.
  r.CalcularSecuencia();
  EXPECT_EQ(0, r.lngSecuencia);
  EXPECT_TRUE(cajas_->cajas.empty());
}

TEST_F(TramiteTest, SavesInsertThenUpdateAndLoadBack) {
  clsTramite t(TipoTramite::Requerimiento);
  t.CalcularSecuencia();
  auto memoria = MemoriaNueva(t);
  Escribir(t, "CONT_ORGANO", Variant("Hacienda"));
  Escribir(t, "CONT_NUM_REQ", Variant("R-1"));
  // The first part is inserted and creates the procedure's row. Saved with its boxes enabled, it
  // leaves booPrimeraVez as it was; only the silent save further down clears it.
  ASSERT_TRUE(t.booMemABas(*memoria, "C", "CABECERA_REQUERIMIENTO", true, false));
  EXPECT_TRUE(t.booPrimeraVez);
  Escribir(t, "CONT_CON_NIF", Variant("12345678Z"));
  // The apostrophe would end a quoted SQL text early if it were not escaped, and the accent checks
  // the character encoding on the way there and back.
  Escribir(t, "CONT_CON_NOM", Variant("Pérez O'Hara"));
  ASSERT_TRUE(t.booMemABas(*memoria, "C", "CONTESTACION_REQUERIMIENTO", false, false));
  ASSERT_TRUE(t.booMemABas(*memoria, "C", "PERSONA_CONTRIBUYENTE_REQ", true, true));
  EXPECT_FALSE(t.booPrimeraVez);

  // No representative: the load stops before the representative's part.
  Collection cargada;
  // Loads into a separate, empty memory, so the values read below can only come from the tables.
  ASSERT_TRUE(t.booBasAMem(cargada));
  auto registro = RegistroDe(t, cargada);
  EXPECT_EQ("R-1", Leer(t, "CONT_NUM_REQ", *registro));
  EXPECT_EQ("Pérez O'Hara", Leer(t, "CONT_CON_NOM", *registro));
  std::string nif, nombre;
  t.RecuperarDatosIdentificativos(cargada, nif, nombre);
  EXPECT_EQ("12345678Z", nif);
  EXPECT_EQ("Pérez O'Hara", nombre);
  EXPECT_TRUE(cajas_->cajas.empty());
}

TEST_F(TramiteTest, LoadOfANewProcedureLeavesTheBlankNumberedRecord) {
  clsTramite t(TipoTramite::Recurso);
  t.lngSecuencia = 4;
  Collection memoria;
  // No row has number 4 yet, so the load fails, but the blank record it added first stays in the
  // memory with the number already in it.
  EXPECT_FALSE(t.booBasAMem(memoria));
  ASSERT_EQ(1, memoria.Count());
  EXPECT_EQ("4", Leer(t, "RECU_SECUENCIA", *RegistroDe(t, memoria)));
  // Stored without contributor: neither person part is read.
  Ejecutar("INSERT INTO RECURSO (SECUENCIA) VALUES (4)");
  Collection otra;
  EXPECT_TRUE(t.booBasAMem(otra));
  // A memory that already holds the record refuses the load.
  EXPECT_FALSE(t.booBasAMem(otra));
  // A single box for three loads: neither the missing row nor the row without contributor counts
  // as an error to show.
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("(Recurso) BAS->MEM", cajas_->cajas[0].titulo);
}

TEST_F(TramiteTest, RefusedSavesFailLoudOrSilentAndKeepFirstTime) {
  clsTramite t(TipoTramite::Requerimiento);
  t.lngSecuencia = 1;
  auto memoria = MemoriaNueva(t);
  // RAISE(ABORT) makes the database itself refuse the statements. The row with number 1 is needed
  // because SQLite fires an update trigger for each row affected: without a match the update would
  // change nothing and the trigger would not run.
  Ejecutar(
      "CREATE TRIGGER NO_PERSONAS BEFORE INSERT ON PERSONAS BEGIN SELECT RAISE(ABORT, 'no'); END;"
      "CREATE TRIGGER NO_REQ BEFORE UPDATE ON REQUERIMIENTO BEGIN SELECT RAISE(ABORT, 'no'); END;"
      "INSERT INTO REQUERIMIENTO (SECUENCIA) VALUES (1)");
  Escribir(t, "CONT_CON_NIF", Variant("12345678Z"));
  // Silent save: the failure is told only by the result, and booPrimeraVez stays True because the
  // parties were not stored.
  EXPECT_FALSE(t.booMemABas(*memoria, "C", "PERSONA_CONTRIBUYENTE_REQ", true, true));
  EXPECT_TRUE(t.booPrimeraVez);
  EXPECT_TRUE(cajas_->cajas.empty());
  // The same kind of refusal with boxes enabled, in Basque: the text follows the language, while
  // the title is fixed.
  EXPECT_FALSE(t.booMemABas(*memoria, "E", "CONTESTACION_REQUERIMIENTO", false, false));
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("Ezin izan dira datuak grabatu", cajas_->cajas[0].texto);
  EXPECT_EQ("QRT", cajas_->cajas[0].titulo);
  EXPECT_EQ(plataforma::vbInformation, cajas_->cajas[0].botones);
  EXPECT_TRUE(t.booPrimeraVez);
}

TEST_F(TramiteTest, TwoNewProceduresDrawingTheSameNumberGetDifferentOnes) {
  clsTramite a(TipoTramite::Rectificacion), b(TipoTramite::Rectificacion);
  // Drawing a number reserves nothing, so both procedures get 1 from the empty table.
  a.CalcularSecuencia();
  b.CalcularSecuencia();
  ASSERT_EQ(a.lngSecuencia, b.lngSecuencia);
  auto memoriaA = MemoriaNueva(a);
  // Written before b's memory is made, since from then on Escribir writes into b's record.
  Escribir(a, "RECT_CON_NOM", Variant("A"));
  ASSERT_TRUE(a.booMemABas(*memoriaA, "C", "ESCRITO_RECTIFICACION", true, false));
  auto memoriaB = MemoriaNueva(b);
  Escribir(b, "RECT_CON_NOM", Variant("B"));
  // Another program stores number 2 as well before b saves.
  Ejecutar("INSERT INTO RECTIFICACION (SECUENCIA, CON_NOM) VALUES (2, 'C')");
  // The insert of b finds 1 taken by a and 2 by the other program, so it must look for the next
  // free number again and not just add one: b ends with 3.
  ASSERT_TRUE(b.booMemABas(*memoriaB, "C", "ESCRITO_RECTIFICACION", true, false));
  EXPECT_EQ(1, a.lngSecuencia);
  EXPECT_EQ(3, b.lngSecuencia);
  // The later parts of b go to its new number.
  Escribir(b, "RECT_ORGANO", Variant("Organo B"));
  // An update with the old number 1 would overwrite a's header; the query below proves that it
  // reached row 3.
  ASSERT_TRUE(b.booMemABas(*memoriaB, "C", "CABECERA_RECTIFICACION", false, false));
  Collection filas;
  ASSERT_TRUE(
      V::objConexion->booConsultar(Variant("SELECT SECUENCIA, CON_NOM, ORGANO FROM RECTIFICACION "
                                           "ORDER BY SECUENCIA"),
                                   filas, 0));
  ASSERT_EQ(3, filas.Count());
  // Rows and columns are taken by position, counting from 1. The query is ordered by SECUENCIA, so
  // the third row is number 3; its column 2 is CON_NOM and its column 3 ORGANO.
  auto fila = filas.Item(Variant(int32_t{3})).Objeto_<Collection>();
  EXPECT_EQ("B", fila->Item(Variant(int32_t{2})).Texto());
  EXPECT_EQ("Organo B", fila->Item(Variant(int32_t{3})).Texto());
  EXPECT_TRUE(cajas_->cajas.empty());
}

TEST_F(TramiteTest, ValidationShowsTheFirstFailureOfItsScreen) {
  clsTramite t(TipoTramite::Requerimiento);
  auto memoria = MemoriaNueva(t);
  struct Caso {
    const char* pantalla;
    const char* texto;
  };
  // The blank record lacks both the NIF and the Organo. Validated as a whole it names the NIF, so
  // the parties are checked before the header.
  const Caso casos[] = {
      {"F_REQ_PERSONAS", "Falta un dato obligatorio:\nNIF del contribuyente"},
      {"F_CAB_REQ", "Falta un dato obligatorio:\nOrgano"},
      {"", "Falta un dato obligatorio:\nNIF del contribuyente"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pantalla);
    cajas_->cajas.clear();
    // Without a form there is no control to take the focus, and the failure is still shown.
    EXPECT_FALSE(t.booValidar(*registro_, "C", nullptr, c.pantalla));
    ASSERT_EQ(1u, cajas_->cajas.size());
    EXPECT_EQ(c.texto, cajas_->cajas[0].texto);
    EXPECT_EQ("Contestación a Requerimiento", cajas_->cajas[0].titulo);
  }
  // The parties alone make the parties screen pass; the header still fails.
  PersonasValidas(t);
  cajas_->cajas.clear();
  EXPECT_TRUE(t.booValidar(*registro_, "C", nullptr, "F_REQ_PERSONAS"));
  // The right letter for 12345678 is Z, so A makes the NIF wrong though not missing. As the boxes
  // are not cleared after the passing validation, the single box found below also shows that it
  // was silent.
  Escribir(t, "CONT_CON_NIF", Variant("12345678A"));
  EXPECT_FALSE(t.booValidar(*registro_, "E", nullptr, "F_REQ_PERSONAS"));
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("IFZ ez da zuzena:\nIFZ (zergaduna)", cajas_->cajas[0].texto);
  EXPECT_EQ("Agindei erantzuna", cajas_->cajas[0].titulo);
}

TEST_F(TramiteTest, WholeAppealAsksBeforeGoingOnWithoutTexts) {
  clsTramite t(TipoTramite::Recurso);
  auto memoria = MemoriaNueva(t);
  // The mandatory fields are taken from the record definition, so one added there is filled here
  // too: "1" for a text, the number 1 for any other type.
  for (const auto& c : V::objMemoria->Campos("RECURSO")) {
    if (c.booObligatorio)
      Escribir(t, c.strNombre, c.strTipo == "TEXTO" ? Variant("1") : Variant(int32_t{1}));
  }
  // Has to come after the loop, which may have left "1" in the NIF.
  Escribir(t, "RECU_REC_NIF", Variant("12345678Z"));
  Escribir(t, "RECU_LIQ_ING_DEV", Variant("S"));
  // One answer for each validation, in order: No makes the first one fail and Yes lets the second
  // one pass with the same record.
  cajas_->respuestas = {plataforma::vbNo, plataforma::vbYes};
  EXPECT_FALSE(t.booValidar(*registro_, "C", nullptr, ""));
  EXPECT_TRUE(t.booValidar(*registro_, "C", nullptr, ""));
  ASSERT_EQ(2u, cajas_->cajas.size());
  EXPECT_EQ("Recurso de Reposición", cajas_->cajas[1].titulo);
  // 36 is vbYesNo (4) plus vbQuestion (32).
  EXPECT_EQ(36, cajas_->cajas[1].botones);
  // Two appealed acts: one box on the identification screen.
  Escribir(t, "RECU_SANCION", Variant("S"));
  // RECU_LIQ_ING_DEV is still marked from above, so with RECU_SANCION there are two acts and the
  // screen accepts only one.
  cajas_->cajas.clear();
  EXPECT_FALSE(t.booValidar(*registro_, "C", nullptr, "F_IDENTIFICACION"));
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("Debe marcar un único acto recurrido", cajas_->cajas[0].texto);
}

TEST_F(TramiteTest, PrintPreparationMarksAndNamesThePeriod) {
  Ejecutar(
      "DELETE FROM LISTA_PERIODOS; INSERT INTO LISTA_PERIODOS VALUES ('0', 5, 'Anual', 'Urtekoa')");
  clsTramite t(TipoTramite::Recurso);
  auto memoria = MemoriaNueva(t);
  // Lower case with blanks around it must still count as a mark.
  Escribir(t, "RECU_AVAL", Variant(" s "));
  Escribir(t, "RECU_SANCION", Variant("N"));
  Escribir(t, "RECU_PERIODO", Variant("5"));
  t.Tratar(*memoria, "E");
  EXPECT_EQ("X", Leer(t, "RECU_AVAL", *registro_));
  EXPECT_EQ("", Leer(t, "RECU_SANCION", *registro_));
  EXPECT_EQ("", Leer(t, "RECU_OTROS", *registro_));
  // The period is looked up by its code 5 and, for language E, gives the Basque text of the row.
  EXPECT_EQ("Urtekoa", Leer(t, "RECU_PER_DES", *registro_));
  Escribir(t, "RECU_PERIODO", Variant("9"));
  // Code 9 is not in the list: the description has to be emptied, or the "Urtekoa" of the previous
  // call would be printed for another period.
  t.Tratar(*memoria, "C");
  EXPECT_EQ("", Leer(t, "RECU_PER_DES", *registro_));
  EXPECT_TRUE(cajas_->cajas.empty());
}

// A hub that records what the show hands it.
class CentroGrabador : public iCentroTramite {
 public:
  void strIdioma(const std::string& v) override { idioma = v; }
  void strModelo(const std::string& v) override { modelo = v; }
  void PasarClase(std::shared_ptr<clsTramitePublico> t) override {
    // Reads the number at the moment of the handover and keeps no pointer, so the test can tell
    // whether the procedure was numbered before the hub received it.
    numero = AccesoTramite::Tramite(*t).lngSecuencia;
  }
  void PasarContribuyente(std::shared_ptr<Collection> c) override { contribuyente = c; }
  void PasarRepresentante(std::shared_ptr<Collection> c) override { representante = c; }
  void MostrarModal() override {
    mostrado = true;
    // Noted while the hub is on show, because the context is closed again by the time the test can
    // look.
    contextoAbierto = V::objConexion != nullptr;
  }
  // Starts as "-" so that an empty language handed over differs from none handed over.
  std::string idioma = "-", modelo;
  int32_t numero = -1;
  std::shared_ptr<Collection> contribuyente, representante;
  bool mostrado = false, contextoAbierto = false;
};

// The procedure object as the show lends it to the hub.
std::shared_ptr<clsTramitePublico> Prestado(clsTramitePublico& t) {
  // Points to the object without owning it, so the object must outlive the hub's use of the
  // pointer.
  return std::shared_ptr<clsTramitePublico>(std::shared_ptr<clsTramitePublico>(), &t);
}

class MostrarTest : public pruebas::CarpetaTramites {};

TEST_F(MostrarTest, ShowNumbersHandsTheGivenPartiesAndClosesTheContext) {
  clsRequerimiento req;
  req.AsignarNIF(true, "A");
  // The representative already has a NIF, so "B" is refused with the box checked below and "A" is
  // what reaches the hub.
  req.AsignarNIF(true, "B");
  req.lngSecuencia(25);
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("AsignarCampo", cajas_->cajas[0].titulo);
  clsTramite& t = AccesoTramite::Tramite(req);
  CentroGrabador centro;
  // "EUS" is cut to "E", and the 25 set by the host gives way to 1, the first number of the empty
  // table.
  t.Mostrar("EUS", "600", false, centro, Prestado(req));
  EXPECT_TRUE(centro.mostrado);
  EXPECT_TRUE(centro.contextoAbierto);
  EXPECT_EQ("E", centro.idioma);
  EXPECT_EQ("600", centro.modelo);
  EXPECT_EQ(1, centro.numero);
  EXPECT_EQ(1, req.lngSecuencia());
  // No setter was called for the contributor, so the hub gets null and not an empty collection.
  EXPECT_EQ(nullptr, centro.contribuyente);
  ASSERT_NE(nullptr, centro.representante);
  // Only the NIF was given, yet the hub receives all twelve keys of a party and need not ask
  // whether one exists.
  EXPECT_EQ(12, centro.representante->Count());
  EXPECT_EQ("A", centro.representante->Item(Variant("NIF")).Texto());
  EXPECT_EQ(nullptr, V::objConexion);
}

TEST_F(MostrarTest, ShowWithoutANumberEndsWithABox) {
  Ejecutar("DROP TABLE RECURSO");
  clsRecurso rec;
  CentroGrabador centro;
  // The draw gives 0 without the table, so the show ends before the hub is shown, but it still has
  // to close the context it opened. The empty language gives the Spanish text.
  AccesoTramite::Tramite(rec).Mostrar("", "600", false, centro, Prestado(rec));
  EXPECT_FALSE(centro.mostrado);
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("No se ha podido numerar el trámite", cajas_->cajas[0].texto);
  EXPECT_EQ("Mostrar Recurso", cajas_->cajas[0].titulo);
  EXPECT_EQ(nullptr, V::objConexion);
}

}  // namespace
