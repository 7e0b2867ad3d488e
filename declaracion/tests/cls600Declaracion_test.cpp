/*
 * Drives the rules of one declaration record: calculating its tax, filling dependent fields after
 * an edit, setting initial values and validating. Rules and tests work on the same record, so a
 * test fills fields, calls reglas_ and reads the fields back. booCalcular picks the work by field
 * name and hands the tax fields to Liquidar. booValidar leaves its findings as notes in a report
 * or asks the user, whereas errors raised inside the operations turn up as boxes.
 */
#include "declaracion/cls600Declaracion.h"

#include <gtest/gtest.h>

#include "datos/modelo/clsListaRegistros.h"
#include "datos/modelo/clsRegistro.h"
#include "declaracion/clsValidacionInforme.h"
#include "declaracion/clsValidacionNota.h"
#include "declaracion/tests/ReglasModelo600.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Fechas.h"
#include "plataforma/MsgBox.h"

namespace QZDeclaracion::pruebas {
namespace {

namespace pf = plataforma;
using pf::Variant;

// Yes/No, the question icon, No as the default button, the default language.
const std::string kPregunta = "3,2,5,";

class cls600DeclaracionTest : public ReglasModelo600 {
 protected:
  // A declaration that passes every check without a question.
  std::shared_ptr<QZDatos::clsRegistro> Valida() {
    // The values are chosen to avoid the conditional checks: T02 suits mode 1 and, unlike T01,
    // needs neither price nor transferors, and class N keeps the question about the amount to pay
    // from being asked.
    auto r = Registro("DECLARACION");
    r->strValor(Variant("MODALIDAD"), "1");
    r->strValor(Variant("CODOPER"), "T02");
    r->datValor(Variant("FECHADEVENGO"), pf::DateSerial(2026, 12, 1));
    r->strValor(Variant("NIF"), "12345678Z");
    r->strValor(Variant("NOMBRE"), "Ane Etxeberria");
    r->strValor(Variant("CLASE"), "N");
    return r;
  }
  // The shares are given as decimal text and parsed by Cur, so 33.33 is stored exactly and the sum
  // can be compared with 100 without tolerance.
  void Transmitentes(QZDatos::clsRegistro& r, std::initializer_list<const char*> partes) {
    auto lista = Lista("TRANSMITENTE");
    for (const char* p : partes)
      lista->objAddRegistro(0)->curValor(Variant("PARTICIPACION"), Cur(p));
    r.objSubLista(Variant("TRANSMITENTES"), lista);
  }
  // The record stays blank, since the presence of one urban property is enough to silence the
  // question about it.
  void Urbana(QZDatos::clsRegistro& r) {
    auto lista = Lista("URBANA");
    lista->objAddRegistro(0);
    r.objSubLista(Variant("URBANAS"), lista);
  }
  // The one note of the report as "entity|field|block|code", or how many.
  static std::string Nota(const clsValidacionInforme& informe) {
    // Any count other than one is returned as text, so passing cases compare with "0 notes" and an
    // unexpected second note shows up in the failure message.
    if (informe.intCount() != 1) return std::to_string(informe.intCount()) + " notes";
    const auto n = informe.Item(Variant(int32_t{1}));
    EXPECT_EQ(0, n->intRegistro());
    EXPECT_EQ("", n->strTag());
    return n->strEntidad() + "|" + n->strCampo() + "|" + n->strBloque() + "|" + n->strCodigo();
  }

  cls600Declaracion reglas_;
};

// The first line of fields holds the inputs and the second the expected results, all as decimal
// text. Rates are percentages. The order matters because the rows below are filled by position.
struct CasoLiquidacion {
  const char *base, *porreduc, *tipo, *porbonif, *intdemora, *resto;
  const char *impreduc, *baseliq, *cuota, *impbonif, *impingresar, *totingresar;
};

// The chain is reduction, base, tax, allowance, amount to pay, total. In the 1234.56 row, 7 % is
// 86.4192, stored as 86.42; 33.33 % of that is 28.803786, stored as 28.80; the difference is
// 57.62.
TEST_F(cls600DeclaracionTest, LiquidatesExactlyToTheCurrencysDecimals) {
  // Euros are rounded to cents and pesetas to whole units, halves upwards. In the 101 row, 0.5 %
  // is 0.505, stored as 1; half of that is 0.5, stored as 1 where ties to even would give 0.
  // Nothing is left to pay, and 10 − 3 makes the total 7.
  struct {
    const char* moneda;
    CasoLiquidacion caso;
  } casos[] = {
      {"EUR", {"1000", "95", "7", "50", "0", "0", "950", "50", "3.5", "1.75", "1.75", "1.75"}},
      // A reduction above 100 % leaves no base, and the tax follows.
      {"EUR", {"1000", "150", "7", "50", "0", "0", "1500", "0", "0", "0", "0", "0"}},
      // Interest and other amounts are added; the total is floored at zero.
      {"EUR", {"1000", "0", "0.5", "0", "10", "-25", "0", "1000", "5", "0", "5", "0"}},
      {"EUR", {"1000", "0", "0.5", "0", "2.5", "1.25", "0", "1000", "5", "0", "5", "8.75"}},
      // Negative rates give negative reduction and allowance, not floored.
      {"EUR", {"1000", "-10", "7", "-10", "0", "0", "-100", "1100", "77", "-7.7", "84.7", "84.7"}},
      // Each step takes the rounded amount of the one before, half up.
      {"EUR",
       {"1234.56", "0", "7", "33.33", "0", "0", "0", "1234.56", "86.42", "28.8", "57.62", "57.62"}},
      // The base after reduction takes the unrounded reduction (50.005).
      {"EUR", {"100.01", "50", "10", "0", "0", "0", "50.01", "50.01", "5", "0", "5", "5"}},
      {"EUR", {"0.5", "0", "1", "0", "0", "0", "0", "0.5", "0.01", "0", "0.01", "0.01"}},
      // An allowance above 100 % leaves nothing to pay.
      {"EUR", {"1000", "0", "7", "120", "1", "0", "0", "1000", "70", "84", "0", "1"}},
      {"PTA",
       {"1000000", "95", "7", "50", "0", "0", "950000", "50000", "3500", "1750", "1750", "1750"}},
      {"PTA", {"12345", "0", "7", "50", "0", "0", "0", "12345", "864", "432", "432", "432"}},
      {"PTA", {"101", "0", "0.5", "50", "10", "-3", "0", "101", "1", "1", "0", "7"}},
      {"PTA", {"1000", "150", "7", "0", "0", "-1", "1500", "0", "0", "0", "0", "0"}},
  };
  for (const auto& [moneda, c] : casos) {
    SCOPED_TRACE(std::string(moneda) + " " + c.base + " " + c.porreduc + " " + c.tipo + " " +
                 c.porbonif);
    // The currency comes from the server object, not from the record, and has to be in place
    // before Liquidar rounds: 864.15 becomes 864 in pesetas.
    servidor_->strMoneda(moneda);
    auto r = Registro("DECLARACION");
    r->impValor(Variant("BASEIMPONIBLE"), Cur(c.base));
    r->curValor(Variant("PORREDUC"), Cur(c.porreduc));
    r->curValor(Variant("TIPO"), Cur(c.tipo));
    r->curValor(Variant("PORBONIF"), Cur(c.porbonif));
    r->impValor(Variant("INTDEMORA"), Cur(c.intdemora));
    r->impValor(Variant("RESTO"), Cur(c.resto));
    reglas_.Liquidar(r);
    const std::pair<const char*, const char*> esperados[] = {
        {"IMPREDUC", c.impreduc}, {"BASELIQ", c.baseliq},         {"CUOTA", c.cuota},
        {"IMPBONIF", c.impbonif}, {"IMPINGRESAR", c.impingresar}, {"TOTINGRESAR", c.totingresar}};
    // Passing both sides through Texto gives four decimals each, so "3.5" and a stored 3.5 meet as
    // "3.5000", and a leftover such as 86.4192 would not pass for 86.42.
    for (const auto& [campo, valor] : esperados) {
      // The stored value itself, not only its rounded reading.
      EXPECT_EQ(Texto(Cur(valor)), Texto(pf::CCur(r->varValor(Variant(campo))))) << campo;
    }
  }
  EXPECT_TRUE(Cajas().empty());
}

// Editing a result field has the same effect as editing an input: results are derived again and
// typed values are lost.
TEST_F(cls600DeclaracionTest, EveryLiquidationFieldRecalculatesTheWholeLiquidation) {
  for (const char* campo :
       {"BASEIMPONIBLE", "PORREDUC", "IMPREDUC", "BASELIQ", "TIPO", "CUOTA", "IMPBONIF", "PORBONIF",
        "IMPINGRESAR", "INTDEMORA", "RESTO", "TOTINGRESAR"}) {
    SCOPED_TRACE(campo);
    auto r = Registro("DECLARACION");
    r->impValor(Variant("BASEIMPONIBLE"), Cur("1000"));
    r->curValor(Variant("TIPO"), Cur("7"));
    // The typed 999 must give way to 7 % of 1000, which is 70. The rates and extra amounts left
    // unset count as zero, so the tax reaches the total unchanged.
    r->impValor(Variant("TOTINGRESAR"), Cur("999"));  // typed by the user
    EXPECT_TRUE(reglas_.booCalcular(r, campo));
    EXPECT_EQ(Cur("70"), r->impValor(Variant("CUOTA")));
    EXPECT_EQ(Cur("70"), r->impValor(Variant("TOTINGRESAR")));
  }
  auto r = Registro("DECLARACION");
  r->impValor(Variant("BASEIMPONIBLE"), Cur("1000"));
  r->curValor(Variant("TIPO"), Cur("7"));
  // Field names are matched with case: "cuota" is not recognised, so the call reports no change
  // and leaves CUOTA empty.
  EXPECT_FALSE(reglas_.booCalcular(r, "cuota"));
  EXPECT_FALSE(reglas_.booCalcular(r, "NOMBRE"));
  EXPECT_TRUE(r->booVacio(Variant("CUOTA")));
}

TEST_F(cls600DeclaracionTest, OperationCodeTakesItsDescriptionOrIsBlanked) {
  // An unknown code is removed together with its description. The result tells whether something
  // had to be written: an empty code with an old description gives true because the description is
  // cleared, while two empty fields give false.
  struct {
    const char *codigo, *descripcion, *codigoFinal, *descripcionFinal;
    bool resultado;
  } casos[] = {{"T01", "", "T01", "Compraventa de bienes inmuebles", true},
               {"X99", "Vieja", "", "", true},
               {"", "Vieja", "", "", true},
               {"", "", "", "", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    auto r = Registro("DECLARACION");
    r->strValor(Variant("CODOPER"), c.codigo);
    r->strValor(Variant("DESOPER"), c.descripcion);
    EXPECT_EQ(c.resultado, reglas_.booCalcular(r, "CODOPER"));
    EXPECT_EQ(c.codigoFinal, r->strValor(Variant("CODOPER")));
    EXPECT_EQ(c.descripcionFinal, r->strValor(Variant("DESOPER")));
  }
  auto r = Registro("DECLARACION");
  r->strValor(Variant("CODOPER"), "X99");
  // With the field name in lower case the lookup does not run, so even the unknown code stays.
  EXPECT_FALSE(reglas_.booCalcular(r, "codoper"));
  EXPECT_EQ("X99", r->strValor(Variant("CODOPER")));
}

TEST_F(cls600DeclaracionTest, ExemptionStreetTypeAndClassFollowTheirTables) {
  auto r = Registro("DECLARACION");
  r->strValor(Variant("CODEXENCION"), "02");
  EXPECT_TRUE(reglas_.booCalcular(r, "CODEXENCION"));
  EXPECT_EQ("Familia numerosa", r->strValor(Variant("DESEXENCION")));
  r->strValor(Variant("CODEXENCION"), "99");
  EXPECT_TRUE(reglas_.booCalcular(r, "CODEXENCION"));
  EXPECT_EQ("", r->strValor(Variant("DESEXENCION")));

  r->strValor(Variant("SIGLAS"), "ZZ");
  // An unknown street type is blanked and reported as a change. A known one has no description to
  // fill in, so the record stays as it was and the result is false.
  EXPECT_TRUE(reglas_.booCalcular(r, "SIGLAS"));
  EXPECT_EQ("", r->strValor(Variant("SIGLAS")));
  r->strValor(Variant("SIGLAS"), "CL");
  EXPECT_FALSE(reglas_.booCalcular(r, "SIGLAS"));
  EXPECT_EQ("CL", r->strValor(Variant("SIGLAS")));

  // Only an exact "E" keeps the exemption; another class, including a lower-case "e", clears both
  // code and description.
  struct {
    const char* clase;
    bool resultado;
    const char* exencion;
  } casos[] = {{"E", false, "01"}, {"N", true, ""}, {"", true, ""}, {"e", true, ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clase);
    r->strValor(Variant("CLASE"), c.clase);
    // Code and description are filled again for each row, because a previous row may have cleared
    // them.
    r->strValor(Variant("CODEXENCION"), "01");
    r->strValor(Variant("DESEXENCION"), "Vivienda de protección oficial");
    EXPECT_EQ(c.resultado, reglas_.booCalcular(r, "CLASE"));
    EXPECT_EQ(c.exencion, r->strValor(Variant("CODEXENCION")));
    EXPECT_EQ(*c.exencion ? "Vivienda de protección oficial" : "",
              r->strValor(Variant("DESEXENCION")));
  }
  // Already empty: still reported as a change.
  EXPECT_TRUE(reglas_.booCalcular(r, "CLASE"));
  EXPECT_TRUE(Cajas().empty());
}

TEST_F(cls600DeclaracionTest, FailuresShowTheErrorBoxOfTheOperation) {
  // A record of another kind lacks the declaration's fields.
  auto urbana = Registro("URBANA");
  // A failure caught by booCalcular itself gives false, unlike one already handled inside
  // Liquidar.
  EXPECT_FALSE(reglas_.booCalcular(urbana, "CLASE"));
  reglas_.Liquidar(urbana);
  // Liquidar shows its own box; the record may have changed all the same.
  EXPECT_TRUE(reglas_.booCalcular(urbana, "TIPO"));
  reglas_.Inicializar(nullptr, nullptr);
  // The third box comes from booCalcular with "TIPO" but bears the title of Liquidar, which
  // handles the error before its caller can see it.
  ASSERT_EQ(4u, Cajas().size());
  EXPECT_EQ("[cls600Declaracion]:booCalcular", Cajas()[0].titulo);
  EXPECT_EQ("[cls600Declaracion]:Liquidar", Cajas()[1].titulo);
  EXPECT_EQ("[cls600Declaracion]:Liquidar", Cajas()[2].titulo);
  EXPECT_EQ("[cls600Declaracion]:Inicializar", Cajas()[3].titulo);
  EXPECT_EQ("[91]:" + pf::DescripcionError(91), Cajas()[3].texto);
  for (const auto& c : Cajas()) EXPECT_EQ(pf::kBotonesCajaError, c.botones);
}

TEST_F(cls600DeclaracionTest, AnOverflowInsideTheLiquidationKeepsTheStepsBefore) {
  auto r = Registro("DECLARACION");
  // The reduction is 90,000,000,000,000 and leaves a base of 810,000,000,000,000. A tax of 200 %
  // would be 1,620,000,000,000,000, beyond the Currency limit of about 922,337,203,685,477, so the
  // calculation stops at CUOTA.
  r->impValor(Variant("BASEIMPONIBLE"), Cur("900000000000000"));
  r->curValor(Variant("PORREDUC"), Cur("10"));
  r->curValor(Variant("TIPO"), Cur("200"));
  r->impValor(Variant("TOTINGRESAR"), Cur("5"));
  EXPECT_TRUE(reglas_.booCalcular(r, "TIPO"));
  EXPECT_EQ(Cur("90000000000000"), r->impValor(Variant("IMPREDUC")));
  EXPECT_EQ(Cur("810000000000000"), r->impValor(Variant("BASELIQ")));
  // Each result is stored as soon as it is known and nothing is rolled back: the tax is still
  // empty and the total keeps its old 5 next to a new base.
  EXPECT_TRUE(r->booVacio(Variant("CUOTA")));
  EXPECT_EQ(Cur("5"), r->impValor(Variant("TOTINGRESAR")));
  ASSERT_EQ(1u, Cajas().size());
  EXPECT_EQ("[cls600Declaracion]:Liquidar|[6]:" + pf::DescripcionError(pf::vbErrDesbordamiento) +
                "|" + std::to_string(pf::kBotonesCajaError),
            Caja(0));
}

TEST_F(cls600DeclaracionTest, InitialisesCurrencyAndTheModeOfADossiersDeclaration) {
  auto r = Registro("DECLARACION");
  r->strValor(Variant("MONEDA"), "EUR");
  r->strValor(Variant("MODALIDAD"), "1");
  // A null second argument is valid and means no dossier: the currency is blanked but the mode is
  // kept. With a dossier the mode becomes 3, whatever it was.
  reglas_.Inicializar(r, nullptr);
  EXPECT_EQ("", r->strValor(Variant("MONEDA")));
  EXPECT_EQ("1", r->strValor(Variant("MODALIDAD")));
  reglas_.Inicializar(r, Registro("EXPEDIENTE"));
  EXPECT_EQ("3", r->strValor(Variant("MODALIDAD")));
  EXPECT_TRUE(r->booVacio(Variant("CODOPER")));
  EXPECT_TRUE(Cajas().empty());
}

// Validation stops at the first failing check, so a record with several faults gives one note. The
// combined cases fix part of the order: missing fields come before the purchase checks, and the
// price before the transferors.
TEST_F(cls600DeclaracionTest, WritesTheNoteOfTheFirstFailingCheckOnly) {
  using Cambio = std::function<void(QZDatos::clsRegistro&)>;
  const auto texto = [](const char* campo, const char* valor) {
    // The pointers are captured by value because the parameters are gone when the change runs; the
    // literals they point to live on.
    return Cambio([=](QZDatos::clsRegistro& r) { r.strValor(Variant(campo), valor); });
  };
  struct {
    const char* nombre;
    Cambio cambio;
    const char* nota;  // "" when it passes
  } casos[] = {
      {"valid, without currency", [](QZDatos::clsRegistro&) {}, ""},
      {"missing fields in definition order",
       [](QZDatos::clsRegistro& r) {
         // NOMBRE is blanked first, yet the note names MODALIDAD, so the order of the definition
         // decides and not the order of the edits.
         r.strValor(Variant("NOMBRE"), "");
         r.strValor(Variant("MODALIDAD"), "");
       },
       "DECLARACION|MODALIDAD|0GENERAL|00020"},
      {"missing NIF", texto("NIF", ""), "DECLARACION|NIF|0GENERAL|00020"},
      {"mode 1 with a lower-case operation", texto("CODOPER", "t01"),
       "DECLARACION|CODOPER|DECLARACION|00007"},
      {"mode 3 with a transfer", texto("MODALIDAD", "3"), "DECLARACION|CODOPER|DECLARACION|00007"},
      {"mode 2 with an N operation",
       [](QZDatos::clsRegistro& r) {
         // Mode 2 takes operations beginning with N or J. N02 also passes without a price, which
         // N01 below does not.
         r.strValor(Variant("MODALIDAD"), "2");
         r.strValor(Variant("CODOPER"), "N02");
       },
       ""},
      {"mode 2 with a J operation",
       [](QZDatos::clsRegistro& r) {
         r.strValor(Variant("MODALIDAD"), "2");
         r.strValor(Variant("CODOPER"), "J01");
       },
       ""},
      {"another mode takes any operation", texto("MODALIDAD", "9"), ""},
      {"wrong NIF", texto("NIF", "12345678A"), "DECLARACION|NIF|0GENERAL|00050"},
      {"entity's NIF", texto("NIF", "A12345674"), ""},
      {"exempt without exemption", texto("CLASE", "E"),
       "DECLARACION|CODEXENCION|DECLARACION|00001"},
      {"exempt with exemption",
       [](QZDatos::clsRegistro& r) {
         r.strValor(Variant("CLASE"), "E");
         r.strValor(Variant("CODEXENCION"), "01");
       },
       ""},
      {"shares of 99.99",
       [this](QZDatos::clsRegistro& r) {
         // Three times 33.33 is 99.99, and a gap of 0.01 already fails. The sum is checked only
         // when there are transferors: the valid declaration has none and passes.
         Transmitentes(r, {"33.33", "33.33", "33.33"});
       },
       "DECLARACION|TRANSMITENTES|DECLARACION|00002"},
      {"shares of 100",
       [this](QZDatos::clsRegistro& r) {
         Transmitentes(r, {"33.33", "33.33", "33.34"});
       },
       ""},
      {"purchase without price or transferors", texto("CODOPER", "T01"),
       "EXPEDIENTE|DECLARACIONES|DECLARACION|00004"},
      {"purchase without transferors",
       [](QZDatos::clsRegistro& r) {
         // With a price given, the next requirement of a purchase comes to light. Both purchase
         // notes are filed under the dossier's DECLARACIONES field instead of a field of the
         // declaration.
         r.strValor(Variant("CODOPER"), "T01");
         r.impValor(Variant("PRECIO"), Cur("1000"));
       },
       "EXPEDIENTE|DECLARACIONES|DECLARACION|00005"},
      {"new-building transfer, mode 2, no price",
       [](QZDatos::clsRegistro& r) {
         r.strValor(Variant("MODALIDAD"), "2");
         r.strValor(Variant("CODOPER"), "N01");
       },
       "EXPEDIENTE|DECLARACIONES|DECLARACION|00004"},
      {"purchase without price and a missing field",
       [](QZDatos::clsRegistro& r) {
         r.strValor(Variant("CODOPER"), "T01");
         r.strValor(Variant("NOMBRE"), "");
       },
       "DECLARACION|NOMBRE|0GENERAL|00020"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case starts from a new record and report, so changes and notes do not carry over.
    auto r = Valida();
    c.cambio(*r);
    auto informe = std::make_shared<clsValidacionInforme>();
    EXPECT_EQ(*c.nota == '\0', reglas_.booValidar(r, informe));
    EXPECT_EQ(*c.nota ? std::string(c.nota) : "0 notes", Nota(*informe));
  }
  EXPECT_TRUE(Cajas().empty());
}

TEST_F(cls600DeclaracionTest, NotesAccumulateAndNoReportMeansNothingWritten) {
  auto informe = std::make_shared<clsValidacionInforme>();
  // A note from another entity is already present; validation must append to it, which puts the
  // NIF note at position 2, counted from 1.
  informe->AddNota("URBANA", 0, "NUMFIJO", "URBANA", "00001", "");
  auto r = Valida();
  r->strValor(Variant("NIF"), "12345678A");
  EXPECT_FALSE(reglas_.booValidar(r, informe));
  ASSERT_EQ(2, informe->intCount());
  EXPECT_EQ("NIF", informe->Item(Variant(int32_t{2}))->strCampo());
  r->strValor(Variant("NOMBRE"), "");
  // The report is optional: the checks still run and decide the result, but no note is written.
  EXPECT_FALSE(reglas_.booValidar(r, nullptr));
  // A null declaration is refused without a note or a box, whereas Inicializar answers a null
  // record with an error box.
  EXPECT_FALSE(reglas_.booValidar(nullptr, informe));
  EXPECT_EQ(2, informe->intCount());
  EXPECT_TRUE(Cajas().empty());
}

TEST_F(cls600DeclaracionTest, AsksAboutAPurchaseWithoutUrbanProperty) {
  const std::string pregunta =
      "Modelo 600|La declaración no tiene ninguna finca urbana. ¿Desea añadirla antes de "
      "continuar?|" +
      kPregunta;
  // Yes means that the user wants to go back and add the property, so validation gives false
  // although no note explains it; No lets the declaration through.
  struct {
    QZDialogos::itfMensajeBoton respuesta;
    bool resultado;
  } casos[] = {{QZDialogos::itfmbNo, true}, {QZDialogos::itfmbSi, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.respuesta);
    Preguntas().clear();
    Responder({c.respuesta});
    auto r = Valida();
    r->strValor(Variant("CODOPER"), "T01");
    // Price and shares adding up to 100 are needed to get past the purchase checks; otherwise a
    // note would end the validation before the question.
    r->impValor(Variant("PRECIO"), Cur("150000"));
    Transmitentes(*r, {"50", "50"});
    auto informe = std::make_shared<clsValidacionInforme>();
    EXPECT_EQ(c.resultado, reglas_.booValidar(r, informe));
    EXPECT_EQ(0, informe->intCount());
    ASSERT_EQ(1u, Preguntas().size());
    EXPECT_EQ(pregunta, Preguntas()[0]);
    // With an urban property there is nothing to ask.
    Preguntas().clear();
    Urbana(*r);
    EXPECT_TRUE(reglas_.booValidar(r, informe));
    EXPECT_TRUE(Preguntas().empty());
  }
}

TEST_F(cls600DeclaracionTest, AsksAboutADeclarationWithoutClassOrAmountToPay) {
  const std::string pregunta =
      "Modelo 600|La declaración no tiene importe a ingresar. ¿Desea revisarla antes de "
      "continuar?|" +
      kPregunta;
  auto r = Valida();
  r->strValor(Variant("CLASE"), "");
  // The answers are used up in order, one for each call: Yes stops the first validation and No
  // lets the second pass. The question comes back because an earlier answer is not remembered.
  Responder({QZDialogos::itfmbSi, QZDialogos::itfmbNo});
  EXPECT_FALSE(reglas_.booValidar(r, nullptr));
  EXPECT_TRUE(reglas_.booValidar(r, nullptr));
  ASSERT_EQ(2u, Preguntas().size());
  EXPECT_EQ(pregunta, Preguntas()[0]);
  EXPECT_EQ(pregunta, Preguntas()[1]);
  // Something to pay, or a class: no question.
  Preguntas().clear();
  // One cent is enough to count as an amount to pay, even with the class still blank.
  r->impValor(Variant("TOTINGRESAR"), Cur("0.01"));
  EXPECT_TRUE(reglas_.booValidar(r, nullptr));
  r->impValor(Variant("TOTINGRESAR"), Cur("0"));
  // Now the class alone silences the question, with the total back at zero. The exemption code is
  // required with class E, or the check for it would fail.
  r->strValor(Variant("CLASE"), "E");
  r->strValor(Variant("CODEXENCION"), "03");
  EXPECT_TRUE(reglas_.booValidar(r, nullptr));
  EXPECT_TRUE(Preguntas().empty());
}

TEST_F(cls600DeclaracionTest, AsksBothQuestionsInOrderInTheCurrentLanguage) {
  servidor_->strIdioma("EUS");
  auto r = Valida();
  r->strValor(Variant("CODOPER"), "T01");
  r->strValor(Variant("CLASE"), "");
  r->impValor(Variant("PRECIO"), Cur("150000"));
  Transmitentes(*r, {"100"});
  // The No to the first question lets validation go on to the second, so both texts can be
  // compared.
  Responder({QZDialogos::itfmbNo, QZDialogos::itfmbNo});
  EXPECT_TRUE(reglas_.booValidar(r, nullptr));
  ASSERT_EQ(2u, Preguntas().size());
  // The ending is the same as in Spanish: the current language changes title and text, while the
  // language argument stays the default.
  const std::string botones = "|" + kPregunta;
  EXPECT_EQ(
      "600 eredua|Aitorpenak ez du hiri-finkarik. Jarraitu aurretik gehitu nahi duzu?" + botones,
      Preguntas()[0]);
  EXPECT_EQ(
      "600 eredua|Aitorpenak ez du ordaintzeko zenbatekorik. Jarraitu aurretik berrikusi nahi "
      "duzu?" +
          botones,
      Preguntas()[1]);
}

}  // namespace
}  // namespace QZDeclaracion::pruebas
