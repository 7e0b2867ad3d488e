/*
 * Checks how clsValNIF reads a Spanish tax number: its shape, its control character and the kind
 * of person or entity it belongs to. Text goes in through a free path that weighs both readings,
 * or through a path that forces a person or an entity, and the outcome is read back through
 * getters. That outcome stays in the object between calls, so the order of settings, text and
 * injected faults matters. The fault tests arm a FalloProvocado for a named routine and capture
 * message boxes with a GrabadorMensajes, which separates failures shown in a box from those that
 * end quietly.
 */
#include "base/clsValNIF.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "plataforma/MsgBox.h"
#include "pruebas/FallosRutinas.h"

namespace {

using plataforma::pruebas::FalloProvocado;
using plataforma::pruebas::TextoCaja;
using QZBase::clsValNIF;

// Pairs a getter with its name, so that a failed set comparison prints readable kinds instead of
// pointers.
struct Tipo {
  const char* nombre;
  bool (clsValNIF::*getter)() const;
};

// TiposCiertos can report only what is listed here, so a kind getter left out of the table could
// return true without the set comparisons noticing. The general booPF and booPJ are left out
// because they are checked separately.
const Tipo kTipos[] = {
    {"booPFNormal", &clsValNIF::booPFNormal},
    {"booPFMenorDeEdad", &clsValNIF::booPFMenorDeEdad},
    {"booPFResidenteEnExtranjero", &clsValNIF::booPFResidenteEnExtranjero},
    {"booPFExtranjeroConNie", &clsValNIF::booPFExtranjeroConNie},
    {"booPFExtranjeroConNieNoResidente", &clsValNIF::booPFExtranjeroConNieNoResidente},
    {"booPFExtranjeroSinNie", &clsValNIF::booPFExtranjeroSinNie},
    {"booPFProvisionalQrt", &clsValNIF::booPFProvisionalQrt},
    {"booPJSociedadAnonima", &clsValNIF::booPJSociedadAnonima},
    {"booPJSociedadLimitada", &clsValNIF::booPJSociedadLimitada},
    {"booPJSociedadColectiva", &clsValNIF::booPJSociedadColectiva},
    {"booPJSociedadComanditaria", &clsValNIF::booPJSociedadComanditaria},
    {"booPJComunidadDeBienes", &clsValNIF::booPJComunidadDeBienes},
    {"booPJSociedadCooperativa", &clsValNIF::booPJSociedadCooperativa},
    {"booPJAsociacion", &clsValNIF::booPJAsociacion},
    {"booPJComunidadDePropietarios", &clsValNIF::booPJComunidadDePropietarios},
    {"booPJEntidadNoResidente", &clsValNIF::booPJEntidadNoResidente},
    {"booPJCorporacionLocal", &clsValNIF::booPJCorporacionLocal},
    {"booPJOrganismoAutonomo", &clsValNIF::booPJOrganismoAutonomo},
    {"booPJOrganoDeLaAdministracion", &clsValNIF::booPJOrganoDeLaAdministracion},
    {"booPJOrganismoEstatalLocal", &clsValNIF::booPJOrganismoEstatalLocal},
    {"booPJProvisionalQrt", &clsValNIF::booPJProvisionalQrt},
};

// Calls each listed getter through its member pointer and gathers the names of those that return
// true. Comparing the whole set also checks the getters that must be false: an A number has to
// give booPJSociedadAnonima and nothing else. A set is needed because kinds can overlap, as with
// P, which is both booPJCorporacionLocal and booPJOrganismoEstatalLocal.
std::set<std::string> TiposCiertos(const clsValNIF& v) {
  std::set<std::string> ciertos;
  for (const Tipo& t : kTipos) {
    if ((v.*t.getter)()) ciertos.insert(t.nombre);
  }
  return ciertos;
}

// Selects the setter a case goes through. The trace of a failing row prints the value as a number:
// 0 for Libre, 1 for NIF and 2 for CIF.
enum class Via { Libre, NIF, CIF };

// Hands the text to the setter for the chosen path. The switch has no default branch, so a new Via
// value needs its own case here; without one the text would never reach the object.
void Asignar(clsValNIF& v, Via via, const std::string& texto) {
  switch (via) {
    case Via::Libre:
      v.strValor(texto);
      break;
    case Via::NIF:
      v.strValorNIF(texto);
      break;
    case Via::CIF:
      v.strValorCIF(texto);
      break;
  }
}

// Before any text arrives, shape and value are both false while the error code is 0. A zero code
// therefore doesn't mean that a valid number is held.
TEST(clsValNIF, StartsEmpty) {
  clsValNIF v;
  EXPECT_EQ("", v.strValor());
  EXPECT_FALSE(v.booFmt_Correcto());
  EXPECT_FALSE(v.booVal_Correcto());
  EXPECT_FALSE(v.booPF());
  EXPECT_FALSE(v.booPJ());
  EXPECT_EQ(0, v.intError());
  EXPECT_EQ("", v.strLetra_Control());
  EXPECT_TRUE(TiposCiertos(v).empty());
}

TEST(clsValNIF, ReadsPersonsAndEntities) {
  struct {
    const char* texto;
    // The path can change the answer for the same text. W1234567D is an entity through Libre,
    // because L is the person letter and D the entity one. Through NIF it stays a person with a
    // wrong letter.
    Via via;
    // Shape and value are separate results. 123456789 has an acceptable shape for a person, with a
    // digit where the letter belongs, but its value is wrong because 12345678 calls for Z.
    bool formato;
    bool valor;
    // A wrong control character gives code 0 for a person (12345678A) but 4 for an entity
    // (A12345670). Code 4 also appears with a wrong shape, so it has to be read together with
    // booFmt_Correcto. Lengths are counted in characters, not bytes: Ñ1234567Z has nine and gives
    // 4, while the ten of 1234567890 give 1.
    int16_t codigo;
    bool pf;
    bool pj;
    // This is the letter worked out from the digits, not the one typed. 12345678 leaves 14 when
    // divided by 23, which stands for Z, so 12345678A also reports Z. For entities it comes from
    // the digit sum: 1234567 gives 14 from the doubled odd places (2, 6, 1 and 5) plus 12 from the
    // others, 26 in all, and the 4 missing to reach 30 is D.
    const char* letra;
    // A digit reported here isn't always an accepted control. P12345674 reports 4 yet fails,
    // because P numbers must end in the letter D, while A numbers pass with either form. N numbers
    // report no digit at all.
    const char* digito;
    std::set<std::string> tipos;
  } casos[] = {
      {"12345678Z", Via::Libre, true, true, 0, true, false, "Z", "", {"booPFNormal"}},
      {"  12345678z ", Via::Libre, true, true, 0, true, false, "Z", "", {"booPFNormal"}},
      {"12345678A", Via::Libre, true, false, 0, true, false, "Z", "", {"booPFNormal"}},
      {"00000000T", Via::Libre, true, true, 0, true, false, "T", "", {"booPFNormal"}},
      {"X1234567L", Via::Libre, true, true, 0, true, false, "L", "", {"booPFExtranjeroConNie"}},
      {"K1234567L", Via::Libre, true, true, 0, true, false, "L", "", {"booPFMenorDeEdad"}},
      {"L1234567L",
       Via::Libre,
       true,
       true,
       0,
       true,
       false,
       "L",
       "",
       {"booPFResidenteEnExtranjero"}},
      {"M1234567L",
       Via::Libre,
       true,
       true,
       0,
       true,
       false,
       "L",
       "",
       {"booPFExtranjeroConNieNoResidente"}},
      {"T1234567L", Via::Libre, true, true, 0, true, false, "L", "", {"booPFExtranjeroSinNie"}},
      {"X123456AL", Via::Libre, false, false, 4, false, false, "", "", {}},
      {"X123456AL", Via::NIF, false, false, 5, false, false, "", "", {}},
      {"A12345674", Via::Libre, true, true, 0, false, true, "D", "4", {"booPJSociedadAnonima"}},
      {"A1234567D", Via::Libre, true, true, 0, false, true, "D", "4", {"booPJSociedadAnonima"}},
      {"A12345670", Via::Libre, true, false, 4, false, true, "D", "4", {"booPJSociedadAnonima"}},
      {"B12345674", Via::Libre, true, true, 0, false, true, "D", "4", {"booPJSociedadLimitada"}},
      {"P1234567D",
       Via::Libre,
       true,
       true,
       0,
       false,
       true,
       "D",
       "4",
       {"booPJCorporacionLocal", "booPJOrganismoEstatalLocal"}},
      {"P12345674",
       Via::Libre,
       true,
       false,
       4,
       false,
       true,
       "D",
       "4",
       {"booPJCorporacionLocal", "booPJOrganismoEstatalLocal"}},
      {"Q1234567D",
       Via::Libre,
       true,
       true,
       0,
       false,
       true,
       "D",
       "4",
       {"booPJOrganismoAutonomo", "booPJOrganismoEstatalLocal"}},
      {"S12345674",
       Via::Libre,
       true,
       false,
       4,
       false,
       true,
       "D",
       "4",
       {"booPJOrganoDeLaAdministracion", "booPJOrganismoEstatalLocal"}},
      {"N1234567D", Via::Libre, true, true, 0, false, true, "D", "", {"booPJEntidadNoResidente"}},
      {"N12345674", Via::Libre, true, false, 4, false, true, "D", "", {"booPJEntidadNoResidente"}},
      {"A0000000J", Via::Libre, true, true, 0, false, true, "J", "0", {"booPJSociedadAnonima"}},
      {"A00000000", Via::Libre, true, true, 0, false, true, "J", "0", {"booPJSociedadAnonima"}},
      {"W1234567L", Via::Libre, true, true, 0, true, false, "L", "", {"booPFProvisionalQrt"}},
      // A W entity number is read as an entity once its person check fails;
      // when both checks fail the person reading stands.
      {"W1234567D", Via::Libre, true, true, 0, false, true, "D", "4", {"booPJProvisionalQrt"}},
      {"W12345674", Via::Libre, true, true, 0, false, true, "D", "4", {"booPJProvisionalQrt"}},
      {"W1234567A", Via::Libre, true, false, 0, true, false, "L", "", {"booPFProvisionalQrt"}},
      {"W1234567D", Via::NIF, true, false, 0, true, false, "L", "", {"booPFProvisionalQrt"}},
      {"W1234567L", Via::CIF, true, false, 0, false, true, "D", "4", {"booPJProvisionalQrt"}},
      {"W1234567D", Via::CIF, true, true, 0, false, true, "D", "4", {"booPJProvisionalQrt"}},
      {"W12345674", Via::CIF, true, true, 0, false, true, "D", "4", {"booPJProvisionalQrt"}},
      {"12345678Z", Via::CIF, false, false, 3, false, false, "", "", {}},
      {"A12345674", Via::NIF, false, false, 4, false, false, "", "", {}},
      {"1234567A9", Via::Libre, false, false, 3, false, false, "", "", {}},
      {"123456789", Via::Libre, true, false, 0, true, false, "Z", "", {"booPFNormal"}},
      {"1234567890", Via::Libre, false, false, 1, false, false, "", "", {}},
      {"1234567890", Via::NIF, false, false, 1, false, false, "", "", {}},
      {"1234567Z", Via::Libre, false, false, 2, false, false, "", "", {}},
      {"1234567Z", Via::CIF, false, false, 2, false, false, "", "", {}},
      {"Ñ1234567Z", Via::Libre, false, false, 4, false, false, "", "", {}},
      {"ñ1234567z", Via::Libre, false, false, 4, false, false, "", "", {}},
      {"   ", Via::Libre, false, false, 0, false, false, "", "", {}},
      {"", Via::Libre, false, false, 0, false, false, "", "", {}},
  };
  for (const auto& c : casos) {
    // The brackets make leading and trailing blanks visible in the trace.
    SCOPED_TRACE(std::string("[") + c.texto + "] via " + std::to_string(static_cast<int>(c.via)));
    // Each row needs a fresh object, because a text equal to the one held is ignored. With a
    // shared object, X123456AL through NIF would keep the code 4 left by the Libre row before it
    // instead of giving 5.
    clsValNIF v;
    Asignar(v, c.via, c.texto);
    EXPECT_EQ(c.formato, v.booFmt_Correcto());
    EXPECT_EQ(c.valor, v.booVal_Correcto());
    EXPECT_EQ(c.codigo, v.intError());
    EXPECT_EQ(c.pf, v.booPF());
    EXPECT_EQ(c.pj, v.booPJ());
    EXPECT_EQ(c.letra, v.strLetra_Control());
    EXPECT_EQ(c.digito, v.strDigito_Control());
    EXPECT_EQ(c.tipos, TiposCiertos(v));
  }
}

// The stored text is the normalised one, not what the caller typed. The ñ case matters because its
// upper case lies outside ASCII, so a conversion limited to a-z would leave it unchanged.
TEST(clsValNIF, StoresTheTrimmedUpperCaseText) {
  clsValNIF v;
  v.strValor("  12345678z ");
  EXPECT_EQ("12345678Z", v.strValor());
  v.strValor("ñ1234567z");
  EXPECT_EQ("Ñ1234567Z", v.strValor());
}

// The letters Y and Z of foreigners' numbers and J, R, U and V of entities
// are in force and validate, with the kind of the nearest older letter.
TEST(clsValNIF, ValidatesTheTypeLettersInForce) {
  struct {
    // Y and Z count as a leading 1 and 2 in the division. Y1234567 becomes 11234567, which leaves
    // 10 and gives X; Z1234567 becomes 21234567, which leaves 1 and gives R. Y1234567L fails
    // because L belongs to 1234567 without the prefix.
    const char* texto;
    bool valor;
    bool pf;
    std::set<std::string> tipos;
  } casos[] = {
      {"Y1234567X", true, true, {"booPFExtranjeroConNie"}},
      {"Y1234567L", false, true, {"booPFExtranjeroConNie"}},
      {"Z1234567R", true, true, {"booPFExtranjeroConNie"}},
      {"Y0000000Z", true, true, {"booPFExtranjeroConNie"}},
      {"Z0000000M", true, true, {"booPFExtranjeroConNie"}},
      {"J12345674", true, false, {"booPJSociedadColectiva"}},
      {"J1234567D", true, false, {"booPJSociedadColectiva"}},
      {"U12345674", true, false, {"booPJComunidadDeBienes"}},
      {"R1234567D", true, false, {"booPJAsociacion"}},
      {"V12345674", true, false, {"booPJAsociacion"}},
      {"V12345673", false, false, {"booPJAsociacion"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    clsValNIF v;
    v.strValor(c.texto);
    EXPECT_TRUE(v.booFmt_Correcto());
    EXPECT_EQ(c.valor, v.booVal_Correcto());
    EXPECT_EQ(c.pf, v.booPF());
    // Each row is either a person or an entity, even when its control character is wrong, because
    // the kind follows from the first letter and the shape.
    EXPECT_EQ(!c.pf, v.booPJ());
    EXPECT_EQ(c.tipos, TiposCiertos(v));
  }
}

// Regression: the number 1 had no control letter and could never validate.
TEST(clsValNIF, GivesTheNumberOneItsLetter) {
  // X counts as a leading 0, so both texts stand for the number 1, whose remainder of 1 gives R.
  for (const char* texto : {"00000001R", "X0000001R"}) {
    SCOPED_TRACE(texto);
    clsValNIF v;
    v.strValor(texto);
    EXPECT_EQ("R", v.strLetra_Control());
    EXPECT_TRUE(v.booVal_Correcto());
  }
}

// With automatic format on, zeros go in after a leading letter, or at the front when there is
// none, and the last character keeps its place: K123L becomes K0000123L. In x1 the 1 is taken as
// the control character, which gives X00000001. Seven bare digits grow only to eight and still
// give code 2, and a text that already has nine characters is left alone.
TEST(clsValNIF, FillsShortTextsWithZeros) {
  struct {
    const char* texto;
    const char* guardado;
    bool formato;
    int16_t codigo;
  } casos[] = {
      {"1234567Z", "01234567Z", true, 0},   {"K123L", "K0000123L", true, 0},
      {"1234567", "01234567", false, 2},    {" x1 ", "X00000001", true, 0},
      {"1234567A9", "1234567A9", false, 3},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    clsValNIF v;
    // The setting has to be on before the text arrives, since filling is part of taking the text
    // in.
    v.booAutoFormato(true);
    EXPECT_TRUE(v.booAutoFormato());
    v.strValor(c.texto);
    EXPECT_EQ(c.guardado, v.strValor());
    EXPECT_EQ(c.formato, v.booFmt_Correcto());
    EXPECT_EQ(c.codigo, v.intError());
  }
}

// While the number is marked as unknown, even ABC counts as right, though it has no kind.
TEST(clsValNIF, AcceptsAnyTextWhenUnknown) {
  clsValNIF v;
  v.booDesconocido(true);
  v.strValor("ABC");
  EXPECT_TRUE(v.booDesconocido());
  EXPECT_TRUE(v.booFmt_Correcto());
  EXPECT_TRUE(v.booVal_Correcto());
  EXPECT_EQ(0, v.intError());
  EXPECT_FALSE(v.booPF());
  EXPECT_FALSE(v.booPJ());
  // Clearing the mark judges the held text again without a new assignment, and ABC is then too
  // short, hence code 2.
  v.booDesconocido(false);
  EXPECT_FALSE(v.booFmt_Correcto());
  EXPECT_FALSE(v.booVal_Correcto());
  EXPECT_EQ(2, v.intError());
}

// The object doesn't remember that the text came in through strValorCIF. Changing the mark reads
// it again by the free path, where L is the right person letter for 1234567, so the entity becomes
// a person. The kind is still worked out while the mark is on.
TEST(clsValNIF, ReadsAgainWithoutForcedKindWhenUnknownChanges) {
  clsValNIF v;
  v.strValorCIF("W1234567L");
  ASSERT_TRUE(v.booPJ());
  v.booDesconocido(true);
  EXPECT_TRUE(v.booPF());
  EXPECT_TRUE(v.booPFProvisionalQrt());
}

TEST(clsValNIF, IgnoresTheTextAlreadyHeld) {
  clsValNIF v;
  v.strValor("W1234567L");
  // Only the text is compared, not the path. A fresh object would read this as an entity with a
  // wrong control, but here the earlier person reading stands.
  v.strValorCIF("W1234567L");
  EXPECT_TRUE(v.booPF());
  EXPECT_TRUE(v.booVal_Correcto());
  v.strValor(" w1234567l ");
  EXPECT_TRUE(v.booPFProvisionalQrt());
}

// A failure inside these routines shows one box titled with the routine and leaves the runtime
// error number in intError, in place of a shape code. A12345674 is a valid entity number, so on
// the Libre rows the false value can come only from the fault.
TEST(clsValNIF, ReportsInternalFailuresOfTheReadings) {
  struct {
    const char* rutina;
    const char* titulo;
    Via via;
  } casos[] = {
      {"Asignar_Valor", "[ValNif] Asignar_Valor", Via::Libre},
      {"Analizar", "[ValNif] Analizar", Via::Libre},
      {"Validar", "[ValNif] Validar", Via::Libre},
      {"AnalizarComoNif", "[ValNif] AnalizarComoNif", Via::NIF},
      {"AnalizarComoCif", "[ValNif] AnalizarComoCif", Via::CIF},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.rutina);
    plataforma::GrabadorMensajes grabador;
    clsValNIF v;
    // The fault is armed after construction and before the assignment, because the assignment is
    // what runs the routine.
    FalloProvocado fallo("clsValNIF", c.rutina, plataforma::vbErrSubindice);
    Asignar(v, c.via, "A12345674");
    EXPECT_EQ(1, fallo.disparos());
    ASSERT_EQ(1u, grabador->cajas.size());
    EXPECT_EQ(TextoCaja(plataforma::vbErrSubindice), grabador->cajas[0].texto);
    EXPECT_EQ(10, grabador->cajas[0].botones);
    EXPECT_EQ(c.titulo, grabador->cajas[0].titulo);
    EXPECT_EQ(plataforma::vbErrSubindice, v.intError());
    EXPECT_FALSE(v.booVal_Correcto());
  }
}

// The free path tries the person reading first and goes on to the entity reading even if the first
// one breaks. The box has been shown by then, but the successful second reading resets the code to
// 0.
TEST(clsValNIF, ReadsAsEntityAfterAFailedPersonReading) {
  plataforma::GrabadorMensajes grabador;
  clsValNIF v;
  FalloProvocado fallo("clsValNIF", "AnalizarComoNif", plataforma::vbErrSubindice);
  v.strValor("A12345674");
  EXPECT_EQ(1u, grabador->cajas.size());
  EXPECT_TRUE(v.booPJ());
  EXPECT_TRUE(v.booVal_Correcto());
  EXPECT_EQ(0, v.intError());
}

TEST(clsValNIF, EndsQuietlyInThePublicMembers) {
  plataforma::GrabadorMensajes grabador;
  for (const char* rutina :
       {"Get_booPF", "Get_booPJ", "Get_strLetra_Control", "Get_booVal_Correcto",
        "Get_booPFExtranjeroConNie", "Let_booAutoFormato"}) {
    SCOPED_TRACE(rutina);
    clsValNIF v;
    // The text is set before the fault is armed, so that only the member calls below can trigger
    // it.
    v.strValor("X1234567L");
    FalloProvocado fallo("clsValNIF", rutina);
    v.booPF();
    v.booPJ();
    v.strLetra_Control();
    v.booVal_Correcto();
    v.booPFExtranjeroConNie();
    v.booAutoFormato(true);
    // All six members are called on each pass, but only the armed one fails. Neither the code nor
    // the boxes show it, so the count is the proof that the fault was reached.
    EXPECT_EQ(1, fallo.disparos());
    EXPECT_EQ(0, v.intError());
  }
  {
    clsValNIF v;
    FalloProvocado fallo("clsValNIF", "Let_strValor");
    v.strValor("X1234567L");
    // A failed assignment leaves the previous text in place, which is empty here.
    EXPECT_EQ("", v.strValor());
  }
  EXPECT_TRUE(grabador->cajas.empty());
}

}  // namespace
