/*
 * Runs the rules of each record kind of the 600 form on records built from a named definition,
 * then compares the fields, the notes filed and the message boxes shown. Inicializar fills a new
 * record, booCalcular adjusts fields that depend on the one just changed and tells whether it
 * changed anything, and booValidar files what is wrong and returns false. The presentation and the
 * selection file into a colRegIncidencias, the other rules validated here into a
 * clsValidacionInforme. Errors trapped inside a rule show up as boxes in Cajas(), so many tests
 * end by checking that it is empty or holds just the expected ones.
 */
#include <gtest/gtest.h>

#include <functional>

#include "datos/modelo/clsRegIncidencia.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/modelo/colRegIncidencias.h"
#include "declaracion/cls600Expediente.h"
#include "declaracion/cls600FincaRustica.h"
#include "declaracion/cls600FincaUrbana.h"
#include "declaracion/cls600Notaria.h"
#include "declaracion/cls600Presenta.h"
#include "declaracion/cls600Presentacion.h"
#include "declaracion/cls600Presentador.h"
#include "declaracion/cls600SelExpedientes.h"
#include "declaracion/cls600Transmitente.h"
#include "declaracion/clsValidacionInforme.h"
#include "declaracion/clsValidacionNota.h"
#include "declaracion/tests/ReglasModelo600.h"
#include "plataforma/Atrapar.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Fechas.h"

namespace QZDeclaracion::pruebas {
namespace {

namespace pf = plataforma;
using pf::Variant;
using Registro_t = std::shared_ptr<QZDatos::clsRegistro>;

// Adds to the base fixture a text form of both result containers. Entries end in ";" and keep the
// order in which the container lists them, so one comparison with a literal covers content, count
// and order, and an empty container gives "".
class cls600EntidadesTest : public ReglasModelo600 {
 protected:
  // The notes of a report as "entity|field|block|code" lines.
  static std::string Notas(const clsValidacionInforme& informe) {
    std::string texto;
    for (const auto& n : informe.NewEnum()) {
      texto +=
          n->strEntidad() + "|" + n->strCampo() + "|" + n->strBloque() + "|" + n->strCodigo() + ";";
    }
    return texto;
  }
  // The second part is the record number, which Notas leaves out, and there is no block part. A
  // reversed code range on a selection reads "EXPSELECCION|0|CODDESDE|00001;".
  static std::string Incidencias(const QZDatos::colRegIncidencias& incidencias) {
    std::string texto;
    for (const auto& i : incidencias.NewEnum()) {
      texto += i->strEntidad() + "|" + std::to_string(i->intRegistro()) + "|" + i->strCampo() +
               "|" + i->strCodigo() + ";";
    }
    return texto;
  }
  // Validates with a fresh report and gives its notes ("" when it passed).
  template <class Reglas>
  std::string Validar(Reglas& reglas, const Registro_t& r) {
    // A new report per call keeps the notes of an earlier validation out of the result, so that
    // one rules object can serve a whole table of cases.
    auto informe = std::make_shared<clsValidacionInforme>();
    const bool correcto = reglas.booValidar(r, informe);
    // Ties the returned flag to the report: true exactly when nothing was filed. It is an EXPECT,
    // so the notes still reach the caller when the two disagree.
    EXPECT_EQ(correcto, informe->intCount() == 0);
    return Notas(*informe);
  }
};

TEST_F(cls600EntidadesTest, NewRecordsGetTheirDefaults) {
  auto expediente = Registro("EXPEDIENTE");
  // Set to true beforehand, so that the false below shows that Inicializar wrote the field and did
  // not just find it unset.
  expediente->booValor(Variant("ENVIADO"), true);
  cls600Expediente().Inicializar(expediente);
  EXPECT_EQ(2026, expediente->lngValor(Variant("EJERCICIO")));
  EXPECT_FALSE(expediente->booValor(Variant("ENVIADO")));
  // This default depends on the TIPOEXP values in ListasValores; when they are deleted,
  // Inicializar raises, as the next test shows.
  EXPECT_EQ("1", expediente->strValor(Variant("TIPO")));

  auto urbana = Registro("URBANA");
  cls600FincaUrbana().Inicializar(urbana);
  EXPECT_EQ(Cur("100"), urbana->curValor(Variant("PORCENTAJE")));
  auto transmitente = Registro("TRANSMITENTE");
  cls600Transmitente().Inicializar(transmitente);
  EXPECT_EQ(Cur("100"), transmitente->curValor(Variant("PARTICIPACION")));
  auto notaria = Registro("NOTARIA");
  // A code already present must be blanked by Inicializar, not kept.
  notaria->strValor(Variant("CODIGO"), "001");
  cls600Notaria().Inicializar(notaria);
  EXPECT_EQ("", notaria->strValor(Variant("CODIGO")));

  // The others set nothing.
  const std::pair<std::string, std::function<void(const Registro_t&)>> otros[] = {
      {"RUSTICA", [](const Registro_t& r) { cls600FincaRustica().Inicializar(r); }},
      {"PRESENTADOR", [](const Registro_t& r) { cls600Presentador().Inicializar(r); }},
      {"PRESENTA", [](const Registro_t& r) { cls600Presenta().Inicializar(r); }},
      {"PRESENTACION", [](const Registro_t& r) { cls600Presentacion().Inicializar(r); }},
      {"EXPSELECCION", [](const Registro_t& r) { cls600SelExpedientes().Inicializar(r); }}};
  // An initialised record is compared with an untouched one of the same definition. Field
  // positions count from 1, and the first five must still be null.
  for (const auto& [definicion, inicializar] : otros) {
    SCOPED_TRACE(definicion);
    auto r = Registro(definicion);
    inicializar(r);
    EXPECT_EQ(r->strXValor(Variant(int32_t{1})),
              Registro(definicion)->strXValor(Variant(int32_t{1})));
    for (int32_t i = 1; i <= 5; ++i) EXPECT_TRUE(r->booNulo(Variant(i))) << i;
  }
  EXPECT_TRUE(Cajas().empty());
}

TEST_F(cls600EntidadesTest, InitialisingADossierWithoutTypesRaises) {
  Ejecutar("aplicacion", "DELETE FROM ListasValores WHERE lvClave = 'TIPOEXP';");
  // Starts at 0 so that a call that raises nothing fails the comparison below.
  int32_t numero = 0;
  try {
    cls600Expediente().Inicializar(Registro("EXPEDIENTE"));
  } catch (const pf::ErrorVB& e) {
    numero = e.Number();
  }
  EXPECT_EQ(pf::vbErrObjeto, numero);
  // The error goes to the caller as an exception, so no box may appear as well.
  EXPECT_TRUE(Cajas().empty());
}

TEST_F(cls600EntidadesTest, ClearingDossierFlagsEmptiesWhatDependsOnThem) {
  cls600Expediente reglas;
  auto r = Registro("EXPEDIENTE");
  r->booValor(Variant("COMPLEMENTARIA"), true);
  r->strValor(Variant("NUMEXPANTERIOR"), "0007");
  r->strValor(Variant("ANOCOMPLEM"), "2025");
  // While the flag is set, the previous number and the year are legitimate data: nothing is
  // emptied and the result is false.
  EXPECT_FALSE(reglas.booCalcular(r, "COMPLEMENTARIA"));
  r->booValor(Variant("COMPLEMENTARIA"), false);
  // With the flag off, a stored previous number is enough to empty both fields, and true reports
  // the change.
  EXPECT_TRUE(reglas.booCalcular(r, "COMPLEMENTARIA"));
  EXPECT_EQ("", r->strValor(Variant("NUMEXPANTERIOR")));
  EXPECT_EQ("", r->strValor(Variant("ANOCOMPLEM")));
  // The year alone is never blanked.
  r->strValor(Variant("ANOCOMPLEM"), "2025");
  // The previous number is already empty from the call above, so the year has nothing to be
  // cleared along with.
  EXPECT_FALSE(reglas.booCalcular(r, "COMPLEMENTARIA"));
  EXPECT_EQ("2025", r->strValor(Variant("ANOCOMPLEM")));

  r->booValor(Variant("CERRADO"), true);
  r->datValor(Variant("FECHACIERRE"), pf::DateSerial(2026, 3, 1));
  EXPECT_FALSE(reglas.booCalcular(r, "CERRADO"));
  r->booValor(Variant("CERRADO"), false);
  EXPECT_TRUE(reglas.booCalcular(r, "CERRADO"));
  EXPECT_TRUE(r->booVacio(Variant("FECHACIERRE")));
  // The date was emptied by the call before, so there is no change left to report. The result
  // tells of a change, not of the flag being off.
  EXPECT_FALSE(reglas.booCalcular(r, "CERRADO"));
  EXPECT_FALSE(reglas.booCalcular(r, "cerrado"));

  // The rule fails on a record of another kind. It traps the error, shows one box titled with
  // class and method, and gives the caller a plain false.
  EXPECT_FALSE(reglas.booCalcular(Registro("URBANA"), "CERRADO"));
  ASSERT_EQ(1u, Cajas().size());
  EXPECT_EQ("[cls600Expediente]:booCalcular", Cajas()[0].titulo);
}

TEST_F(cls600EntidadesTest, DossierChecksRunInOrder) {
  using Cambio = std::function<void(QZDatos::clsRegistro&)>;
  // Builds a change that closes the dossier on the given date. The values are captured by copy
  // because the function returned outlives this call.
  const auto cierre = [](int32_t ano, int32_t mes, int32_t dia) {
    return Cambio([=](QZDatos::clsRegistro& r) {
      r.booValor(Variant("CERRADO"), true);
      r.datValor(Variant("FECHACIERRE"), pf::DateSerial(ano, mes, dia));
    });
  };
  // Changes are applied to a dossier that passes without them, so a note comes from the change
  // alone. The closing dates probe both bounds: 31-12-2026 passes and 1-1-2027 files 00002, while
  // 1-1-1990 passes and 31-12-1989 files 00003.
  struct {
    const char* nombre;
    Cambio cambio;
    const char* notas;
  } casos[] = {
      {"valid", [](QZDatos::clsRegistro&) {}, ""},
      {"missing number", [](QZDatos::clsRegistro& r) { r.strValor(Variant("CODIGO"), ""); },
       "EXPEDIENTE|CODIGO|0GENERAL|00020;"},
      {"notarial without protocol, closed without date",
       [](QZDatos::clsRegistro& r) {
         // Two rules are broken at once, type 1 without PROTOCOLO and CERRADO without a date, yet
         // just the protocol note is expected: the protocol check comes first and ends the
         // validation.
         r.strValor(Variant("TIPO"), "1");
         r.booValor(Variant("CERRADO"), true);
       },
       "EXPEDIENTE|PROTOCOLO|PROTOCOLO|00001;"},
      {"notarial with protocol",
       [](QZDatos::clsRegistro& r) {
         r.strValor(Variant("TIPO"), "1");
         r.lngValor(Variant("PROTOCOLO"), 1234);
       },
       ""},
      {"closed without date", [](QZDatos::clsRegistro& r) { r.booValor(Variant("CERRADO"), true); },
       "EXPEDIENTE|FECHACIERRE|FECHACIERRE|00001;"},
      {"closed next year", cierre(2027, 1, 1), "EXPEDIENTE|FECHACIERRE|FECHACIERRE|00002;"},
      {"closed in 1989", cierre(1989, 12, 31), "EXPEDIENTE|FECHACIERRE|FECHACIERRE|00003;"},
      {"closed in 1990", cierre(1990, 1, 1), ""},
      {"closed this year", cierre(2026, 12, 31), ""},
      {"an old date while open",
       [](QZDatos::clsRegistro& r) {
         // 1980 lies below the 1990 bound but files nothing, because the closing date is checked
         // only when CERRADO is set.
         r.datValor(Variant("FECHACIERRE"), pf::DateSerial(1980, 1, 1));
       },
       ""},
      {"complementary without previous number, open",
       [](QZDatos::clsRegistro& r) { r.booValor(Variant("COMPLEMENTARIA"), true); },
       "EXPEDIENTE|NUMEXPANTERIOR|NUMEXPANTERIOR|00001;"},
      {"complementary with previous number",
       [](QZDatos::clsRegistro& r) {
         r.booValor(Variant("COMPLEMENTARIA"), true);
         r.strValor(Variant("NUMEXPANTERIOR"), "0003");
       },
       ""},
  };
  cls600Expediente reglas;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto r = Registro("EXPEDIENTE");
    r->strValor(Variant("CODIGONOTARIA"), "001");
    r->strValor(Variant("CODIGO"), "0001");
    // Type 2 needs no PROTOCOLO, whereas type 1 does; without this choice the base dossier would
    // not pass.
    r->strValor(Variant("TIPO"), "2");
    r->lngValor(Variant("EJERCICIO"), 2026);
    c.cambio(*r);
    EXPECT_EQ(c.notas, Validar(reglas, r));
  }
  // A null report or a null record gives false without an error box, even though the empty dossier
  // has missing fields to report.
  EXPECT_FALSE(reglas.booValidar(Registro("EXPEDIENTE"), nullptr));
  EXPECT_FALSE(reglas.booValidar(nullptr, nullptr));
  EXPECT_TRUE(Cajas().empty());
}

TEST_F(cls600EntidadesTest, StreetTypeRuleOfEveryAddress) {
  // The lambdas build a new rules object per call, so nothing can carry over from one call to the
  // next except through the record.
  const std::pair<const char*, std::function<bool(const Registro_t&, const std::string&)>>
      reglas[] = {
          {"URBANA", [](const Registro_t& r,
                        const std::string& c) { return cls600FincaUrbana().booCalcular(r, c); }},
          {"TRANSMITENTE",
           [](const Registro_t& r, const std::string& c) {
             return cls600Transmitente().booCalcular(r, c);
           }},
          {"PRESENTADOR", [](const Registro_t& r, const std::string& c) {
             return cls600Presentador().booCalcular(r, c);
           }}};
  for (const auto& [definicion, calcular] : reglas) {
    SCOPED_TRACE(definicion);
    auto r = Registro(definicion);
    // An empty street type is not replaced by anything, so there is no change to report.
    EXPECT_FALSE(calcular(r, "SIGLAS"));
    // "ZZ" is not an accepted street type. It must survive the calls for "NIF" and "siglas", since
    // the field name has to match exactly, and be blanked only by the call for "SIGLAS".
    r->strValor(Variant("SIGLAS"), "ZZ");
    EXPECT_FALSE(calcular(r, "NIF"));
    EXPECT_FALSE(calcular(r, "siglas"));
    EXPECT_EQ("ZZ", r->strValor(Variant("SIGLAS")));
    EXPECT_TRUE(calcular(r, "SIGLAS"));
    EXPECT_EQ("", r->strValor(Variant("SIGLAS")));
    // An accepted type stays as it is and the result is false, which shows that the rule does not
    // blank the field on each call.
    r->strValor(Variant("SIGLAS"), "AV");
    EXPECT_FALSE(calcular(r, "SIGLAS"));
    EXPECT_EQ("AV", r->strValor(Variant("SIGLAS")));
    // A record without the field fails inside.
    EXPECT_FALSE(calcular(Registro("RUSTICA"), "SIGLAS"));
  }
  // One box per kind, in the order of the table. These titles end in "Calcular", without the "boo"
  // that the dossier's box has.
  ASSERT_EQ(3u, Cajas().size());
  EXPECT_EQ("[cls600FincaUrbana]:Calcular", Cajas()[0].titulo);
  EXPECT_EQ("[cls600Transmitente]:Calcular", Cajas()[1].titulo);
  EXPECT_EQ("[cls600Presentador]:Calcular", Cajas()[2].titulo);
  // The kinds without recalculation change nothing.
  auto rustica = Registro("RUSTICA");
  EXPECT_FALSE(cls600FincaRustica().booCalcular(rustica, "MUNICIPIO"));
  EXPECT_FALSE(cls600Notaria().booCalcular(Registro("NOTARIA"), "SIGLAS"));
  EXPECT_FALSE(cls600Presenta().booCalcular(Registro("PRESENTA"), "SIGLAS"));
}

TEST_F(cls600EntidadesTest, UrbanPropertyChecksItsFixedNumberAndDefaultsTheCadastre) {
  // catastroFinal is the field after validation. An empty number or nine nines passes and an empty
  // CATASTRO becomes "N"; a given "S" is kept. 1234567E passes, but changing its letter to A or
  // its third digit to a letter files a note, and then CATASTRO stays empty because the default is
  // not reached.
  struct {
    const char *numfijo, *catastro, *notas, *catastroFinal;
  } casos[] = {{"", "", "", "N"},
               {"999999999", "", "", "N"},
               {"1234567E", "S", "", "S"},
               {"1234567A", "", "URBANA|NUMFIJO|URBANA|00001;", ""},
               {"12A4567E", "", "URBANA|NUMFIJO|URBANA|00001;", ""}};
  cls600FincaUrbana reglas;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numfijo);
    auto r = Registro("URBANA");
    r->strValor(Variant("MUNICIPIO"), "Bilbao");
    r->strValor(Variant("NUMFIJO"), c.numfijo);
    r->strValor(Variant("CATASTRO"), c.catastro);
    EXPECT_EQ(c.notas, Validar(reglas, r));
    // booValidar writes to the record as well as reading it, so the cadastre is compared after the
    // call.
    EXPECT_EQ(c.catastroFinal, r->strValor(Variant("CATASTRO")));
  }
  auto r = Registro("URBANA");
  // The number is wrong too, but the missing MUNICIPIO is the only note: mandatory fields are
  // checked first, and a missing one ends the validation.
  r->strValor(Variant("NUMFIJO"), "1234567A");
  EXPECT_EQ("URBANA|MUNICIPIO|0GENERAL|00020;", Validar(reglas, r));
  // Validar takes a non-const reference, which a temporary rules object cannot bind to.
  // Dereferencing the temporary pointer gives an lvalue that lives until the end of the full
  // expression.
  EXPECT_EQ("RUSTICA|MUNICIPIO|0GENERAL|00020;",
            Validar(*std::make_shared<cls600FincaRustica>(), Registro("RUSTICA")));
  auto rustica = Registro("RUSTICA");
  rustica->strValor(Variant("MUNICIPIO"), "Getxo");
  cls600FincaRustica rusticas;
  EXPECT_EQ("", Validar(rusticas, rustica));
  EXPECT_TRUE(Cajas().empty());
}

TEST_F(cls600EntidadesTest, PersonsNeedAnAcceptableTaxNumber) {
  using Validacion =
      std::function<bool(const Registro_t&, const std::shared_ptr<clsValidacionInforme>&)>;
  // The flag tells whether an empty NIF is an error: a transferor may lack one, the other two may
  // not.
  const std::tuple<const char*, bool, Validacion> reglas[] = {
      {"TRANSMITENTE", false,
       [](auto& r, auto& i) { return cls600Transmitente().booValidar(r, i); }},
      {"PRESENTADOR", true, [](auto& r, auto& i) { return cls600Presentador().booValidar(r, i); }},
      {"PRESENTA", true, [](auto& r, auto& i) { return cls600Presenta().booValidar(r, i); }}};
  for (const auto& [entidad, nifObligatorio, validar] : reglas) {
    // The letter for 12345678 is its remainder by 23, which is 14 and stands for Z, so an A files
    // 00050. For A1234567 the even digits add to 12 and the doubled odd ones, digit by digit, to
    // 14; 26 needs 4 to reach 30, so a final 4 passes and a final 0 does not.
    struct {
      const char *nif, *notas;
    } casos[] = {{"12345678Z", ""},
                 {"A12345674", ""},
                 {"X1234567A", ""},
                 {"12345678A", "|NIF|0GENERAL|00050;"},
                 {"A12345670", "|NIF|0GENERAL|00050;"},
                 {"", nifObligatorio ? "|NIF|0GENERAL|00020;" : ""}};
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(entidad) + " " + c.nif);
      auto r = Registro(entidad);
      // The name is mandatory too; filled in here so that only the NIF can fail.
      r->strValor(Variant("NOMBRE"), "Mikel");
      r->strValor(Variant("NIF"), c.nif);
      auto informe = std::make_shared<clsValidacionInforme>();
      EXPECT_EQ(*c.notas == '\0', validar(r, informe));
      // The table holds the notes without the entity so that the three kinds can share it. The
      // name goes in front only when a note is expected, as otherwise the text must stay empty.
      EXPECT_EQ(*c.notas ? entidad + std::string(c.notas) : "", Notas(*informe));
    }
    auto r = Registro(entidad);
    // The wrong letter is not reported here: the missing NOMBRE ends the validation before the
    // number is checked.
    r->strValor(Variant("NIF"), "12345678A");
    auto informe = std::make_shared<clsValidacionInforme>();
    EXPECT_FALSE(validar(r, informe));
    EXPECT_EQ(entidad + std::string("|NOMBRE|0GENERAL|00020;"), Notas(*informe));
    EXPECT_FALSE(validar(nullptr, informe));
  }
  EXPECT_TRUE(Cajas().empty());
}

TEST_F(cls600EntidadesTest, NotaryOfficeCodeMustNotBeStoredYet) {
  Ejecutar("trabajo", "INSERT INTO NOTARIAS (CODIGO, NOMBRE) VALUES ('001', 'Primera');");
  cls600Notaria reglas;
  auto r = Registro("NOTARIA");
  // An empty code is filed as a missing field with 00020, under the general block. A code already
  // stored gets 00002 under the office's own block, further down.
  EXPECT_EQ("NOTARIA|CODIGO|0GENERAL|00020;", Validar(reglas, r));
  r->strValor(Variant("CODIGO"), "002");
  EXPECT_EQ("", Validar(reglas, r));
  r->strValor(Variant("CODIGO"), "001");
  EXPECT_EQ("NOTARIA|CODIGO|NOTARIA|00002;", Validar(reglas, r));
  EXPECT_TRUE(Cajas().empty());
}

TEST_F(cls600EntidadesTest, AFailingOfficeLookupRefusesTheCodeAfterItsBoxes) {
  // This context holds the server but not the working connection, so the lookup of stored codes
  // cannot run.
  auto contexto = std::make_shared<pf::Collection>();
  contexto->Add(Variant(servidor_), Variant("SAPP"));
  Modelo600::colContextApp(contexto);
  cls600Notaria reglas;
  auto r = Registro("NOTARIA");
  r->strValor(Variant("CODIGO"), "002");
  // No office 002 is inserted in this test, yet the note is the one for a stored code: a lookup
  // that fails counts as "exists", so a code that could not be checked is not accepted.
  EXPECT_EQ("NOTARIA|CODIGO|NOTARIA|00002;", Validar(reglas, r));
  // The connection is missing, and the load that needs it fails in turn.
  ASSERT_EQ(2u, Cajas().size());
  // The first error is the missing key in the context, the second the use of the object that was
  // therefore not obtained. Both name the same method, which goes on after its first error.
  EXPECT_EQ("Error|" + pf::DescripcionError(pf::vbErrLlamadaNoValida) +
                "\r\nen cls600Notaria.booExisteCodNotaria.\r\n|" +
                std::to_string(pf::vbInformation),
            Caja(0));
  EXPECT_EQ("Error|" + pf::DescripcionError(pf::vbErrObjeto) +
                "\r\nen cls600Notaria.booExisteCodNotaria.\r\n|" +
                std::to_string(pf::vbInformation),
            Caja(1));
}

TEST_F(cls600EntidadesTest, PresentationTakesTheDestinationTextAndFilesMissingFields) {
  cls600Presentacion reglas;
  auto r = Registro("PRESENTACION");
  r->strValor(Variant("CODDESTINO"), "02");
  // The description follows CODDESTINO alone; a change of another field must not fill it.
  EXPECT_FALSE(reglas.booCalcular(r, "OBSERVACIONES"));
  EXPECT_EQ("", r->strValor(Variant("DESDESTINO")));
  EXPECT_TRUE(reglas.booCalcular(r, "CODDESTINO"));
  EXPECT_EQ("Hacienda Foral de Gipuzkoa", r->strValor(Variant("DESDESTINO")));
  // An unknown code empties the description instead of leaving the text of the previous one, and
  // still counts as a change.
  r->strValor(Variant("CODDESTINO"), "99");
  EXPECT_TRUE(reglas.booCalcular(r, "CODDESTINO"));
  EXPECT_EQ("", r->strValor(Variant("DESDESTINO")));

  // The same collection serves the calls below. The passing validation adds nothing to it, so the
  // count stays at 1.
  auto incidencias = std::make_shared<QZDatos::colRegIncidencias>();
  EXPECT_FALSE(reglas.booValidar(r, incidencias));
  EXPECT_EQ("PRESENTACION|0|FECHAPRESENTACION|00020;", Incidencias(*incidencias));
  r->datValor(Variant("FECHAPRESENTACION"), pf::DateSerial(2026, 12, 26));
  EXPECT_TRUE(reglas.booValidar(r, incidencias));
  // A null collection is accepted as long as there is nothing to file.
  EXPECT_TRUE(reglas.booValidar(r, nullptr));
  EXPECT_EQ(1, incidencias->intCount());
  EXPECT_TRUE(Cajas().empty());

  // Nothing to file a missing field into.
  r->strValor(Variant("CODDESTINO"), "");
  // Emptying CODDESTINO makes the rule reach for the null collection. Error 91 is trapped, shown
  // in a box, and the caller gets false.
  EXPECT_FALSE(reglas.booValidar(r, nullptr));
  EXPECT_FALSE(reglas.booCalcular(Registro("NOTARIA"), "CODDESTINO"));
  ASSERT_EQ(2u, Cajas().size());
  EXPECT_EQ("[cls600Presentacion]:booValidar|[91]:" + pf::DescripcionError(pf::vbErrObjeto) + "|" +
                std::to_string(pf::kBotonesCajaError),
            Caja(0));
  EXPECT_EQ("[cls600Presentacion]:booCalcular", Cajas()[1].titulo);
}

TEST_F(cls600EntidadesTest, ClearingSentInASelectionEmptiesTheDatesSent) {
  cls600SelExpedientes reglas;
  auto r = Registro("EXPSELECCION");
  // ENVIADO is off but both dates are empty, so nothing changes.
  EXPECT_FALSE(reglas.booCalcular(r, "ENVIADO"));
  r->datValor(Variant("FECENVIOHASTA"), pf::DateSerial(2026, 1, 31));
  // One date is enough to trigger the clearing and to report a change.
  EXPECT_TRUE(reglas.booCalcular(r, "ENVIADO"));
  EXPECT_TRUE(r->booVacio(Variant("FECENVIOHASTA")));
  // With ENVIADO on, the dates are valid search bounds and must be kept.
  r->booValor(Variant("ENVIADO"), true);
  r->datValor(Variant("FECENVIODESDE"), pf::DateSerial(2026, 1, 1));
  EXPECT_FALSE(reglas.booCalcular(r, "ENVIADO"));
  EXPECT_FALSE(reglas.booCalcular(r, "FECENVIODESDE"));
  EXPECT_FALSE(r->booVacio(Variant("FECENVIODESDE")));
  EXPECT_FALSE(reglas.booCalcular(Registro("NOTARIA"), "ENVIADO"));
  ASSERT_EQ(1u, Cajas().size());
  EXPECT_EQ("[cls600SelExpedientes]:Calcular", Cajas()[0].titulo);
}

TEST_F(cls600EntidadesTest, SelectionFilesEveryRangeOutOfOrder) {
  using Cambio = std::function<void(QZDatos::clsRegistro&)>;
  // The arguments are days of January 2026, and 0 leaves that bound unset. Only the pointers to
  // the field names are copied, which is enough because the callers pass literals.
  const auto fechas = [](const char* desde, const char* hasta, int32_t d1, int32_t d2) {
    return Cambio([=](QZDatos::clsRegistro& r) {
      if (d1 != 0) r.datValor(Variant(desde), pf::DateSerial(2026, 1, d1));
      if (d2 != 0) r.datValor(Variant(hasta), pf::DateSerial(2026, 1, d2));
    });
  };
  // Writes both bounds; an empty string counts as no bound, so "0009" with "" is not out of order.
  const auto codigos = [](const char* desde, const char* hasta) {
    return Cambio([=](QZDatos::clsRegistro& r) {
      r.strValor(Variant("CODDESDE"), desde);
      r.strValor(Variant("CODHASTA"), hasta);
    });
  };
  // Unlike the dossier checks, these go on after a failure: reversed codes and reversed dates give
  // two entries. Equal bounds are in order. "a" to "B" is reversed because codes compare by exact
  // case and "a" sorts after "B". The dates sent are compared only when ENVIADO is set.
  struct {
    const char* nombre;
    std::vector<Cambio> cambios;
    const char* incidencias;
  } casos[] = {
      {"empty", {}, ""},
      {"codes and dates reversed",
       {codigos("0009", "0002"), fechas("FECDESDE", "FECHASTA", 20, 10)},
       "EXPSELECCION|0|CODDESDE|00001;0GENERAL|0|FECDESDE|00040;"},
      {"codes in order, equal dates",
       {codigos("0002", "0009"), fechas("FECDESDE", "FECHASTA", 10, 10)},
       ""},
      {"codes compared with exact case", {codigos("a", "B")}, "EXPSELECCION|0|CODDESDE|00001;"},
      {"one bound only",
       {codigos("0009", ""), fechas("FECCIERREDESDE", "FECCIERREHASTA", 20, 0)},
       ""},
      {"closing dates reversed",
       {fechas("FECCIERREDESDE", "FECCIERREHASTA", 20, 10)},
       "0GENERAL|0|FECCIERREDESDE|00040;"},
      {"dates sent reversed, not sent", {fechas("FECENVIODESDE", "FECENVIOHASTA", 20, 10)}, ""},
      {"dates sent reversed, sent",
       {fechas("FECENVIODESDE", "FECENVIOHASTA", 20, 10),
        [](QZDatos::clsRegistro& r) { r.booValor(Variant("ENVIADO"), true); }},
       "0GENERAL|0|FECENVIODESDE|00040;"},
  };
  cls600SelExpedientes reglas;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto r = Registro("EXPSELECCION");
    // Changes run in the order listed, so a case can combine a range of codes with one of dates.
    for (const auto& cambio : c.cambios) cambio(*r);
    auto incidencias = std::make_shared<QZDatos::colRegIncidencias>();
    EXPECT_EQ(*c.incidencias == '\0', reglas.booValidar(r, incidencias));
    EXPECT_EQ(c.incidencias, Incidencias(*incidencias));
  }
  auto r = Registro("EXPSELECCION");
  codigos("0009", "0002")(*r);
  // A null collection is tolerated here even when a range is wrong: the result is false and no box
  // appears.
  EXPECT_FALSE(reglas.booValidar(r, nullptr));
  EXPECT_TRUE(Cajas().empty());
}

TEST_F(cls600EntidadesTest, SelectionGoesOnAfterAMissingField) {
  // Makes both fields mandatory for this test by changing the record definitions in the
  // application database.
  Ejecutar(
      "aplicacion",
      "UPDATE DefRegistros SET drObligatorio = 'S' WHERE drNombre = 'EXPSELECCION' AND drCampo IN "
      "('CODNOTARIA', 'TIPO');");
  cls600SelExpedientes reglas;
  auto r = Registro("EXPSELECCION");
  r->strValor(Variant("CODDESDE"), "0009");
  r->strValor(Variant("CODHASTA"), "0002");
  auto incidencias = std::make_shared<QZDatos::colRegIncidencias>();
  // Two mandatory fields are missing but only the first is filed. That check stops at its first
  // failure, while the range check after it still runs and adds the reversed codes.
  EXPECT_FALSE(reglas.booValidar(r, incidencias));
  EXPECT_EQ("EXPSELECCION|0|CODNOTARIA|00020;EXPSELECCION|0|CODDESDE|00001;",
            Incidencias(*incidencias));
  r->strValor(Variant("CODNOTARIA"), "001");
  r->strValor(Variant("TIPO"), "1");
  // Codes compare as text: "0010" comes after "0009" because the third character is greater.
  r->strValor(Variant("CODHASTA"), "0010");
  EXPECT_TRUE(reglas.booValidar(r, incidencias));
  // The passing call leaves the two earlier entries in the collection; booValidar does not clear
  // it.
  EXPECT_EQ(2, incidencias->intCount());
}

}  // namespace
}  // namespace QZDeclaracion::pruebas
