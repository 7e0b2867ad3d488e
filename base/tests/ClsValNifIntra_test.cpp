/*
 * Checks the validator of intra-community tax numbers from outside: its starting state, the shape
 * it accepts for each country, and its behaviour when one of its routines fails. The shape test
 * assigns country and number to a new validator and then asks for the verdict. The failure test
 * arms a fault in one named routine, calls it, and compares both the fallback result and the
 * recorded message box.
 */
#include "base/ClsValNifIntra.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "plataforma/MsgBox.h"
#include "pruebas/FallosRutinas.h"

namespace {

using plataforma::pruebas::FalloProvocado;
using QZBase::ClsValNifIntra;

// The empty number is not valid for the default country, so a new validator answers False.
TEST(ClsValNifIntra, StartsWithDenmark) {
  ClsValNifIntra v;
  EXPECT_EQ("DK", v.strCodPais());
  EXPECT_EQ("", v.strNifIntraComunitario());
  EXPECT_FALSE(v.booValidarNifIntracomunitario());
}

// The rows also fix how texts are read. Blanks around the country or number are ignored, but "dk"
// is not taken for "DK". Length counts characters, not bytes: seven "ñ" and a "W" are 15 bytes but
// 8 characters, which IE accepts. Full-width digits have the right count for DK, yet are not
// digits.
TEST(ClsValNifIntra, ChecksTheLengthForTheCountry) {
  struct {
    const char* pais;
    const char* numero;
    bool correcto;
  } casos[] = {
      {"DK", "12345678", true},      {"DK", "1234567A", false},
      {"DK", "1234567", false},      {"FI", "12345678", true},
      {"LU", "12345678", true},      {"IE", "1234567W", true},
      {"IE", "1234567", false},      {"AT", "U12345678", true},
      {"DE", "123456789", true},     {"DE", "12345678", false},
      {"BE", "123456789", true},     {"EL", "123456789", true},
      {"PT", "12345678X", false},    {"FR", "AB123456789", true},
      {"IT", "12345678901", true},   {"IT", "1234567890A", false},
      {"NL", "123456789B01", true},  {"SE", "123456789012", true},
      {"SE", "12345678901A", false}, {"GB", "123456789012", true},
      {"GB", "ABCDEFGHI", true},     {"GB", "GD123", true},
      {"GB", "1234567890", false},   {" GB ", "12345", true},
      {"ES", "12345678Z", false},    {"dk", "12345678", false},
      {"", "12345678", false},       {"DK", " 12345678 ", true},
      {"DK", "1234 5678", false},    {"IE", "1234 56W", true},
      {"IE", "ñññññññW", true},      {"DK", "１２３４５６７８", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.pais) + " " + c.numero);
    ClsValNifIntra v;
    v.strCodPais(c.pais);
    v.strNifIntraComunitario(c.numero);
    // The getters give back the text as assigned: " GB " keeps its blanks although the check
    // ignores them.
    EXPECT_EQ(c.pais, v.strCodPais());
    EXPECT_EQ(c.numero, v.strNifIntraComunitario());
    EXPECT_EQ(c.correcto, v.booValidarNifIntracomunitario());
  }
}

TEST(ClsValNifIntra, ShowsInternalFailuresInAnInformationBox) {
  using Accion = std::function<void(ClsValNifIntra&)>;
  // Titles are compared exactly, so the trailing blank in two of them is part of what is expected.
  struct {
    const char* rutina;
    const char* titulo;
    Accion accion;
  } casos[] = {
      {"booValidarNifIntracomunitario", "Validar nif intracomunitario",
       [](ClsValNifIntra& v) { EXPECT_FALSE(v.booValidarNifIntracomunitario()); }},
      {"ComprobarNumeroNif", "ComprobarNumeroNif",
       [](ClsValNifIntra& v) { EXPECT_FALSE(v.booValidarNifIntracomunitario()); }},
      {"Let_strCodPais", "strCodPais",
       [](ClsValNifIntra& v) {
         v.strCodPais("FI");
         // The setter fails before it stores anything, so the starting country remains.
         EXPECT_EQ("DK", v.strCodPais());
       }},
      {"Get_strCodPais", "strCodPais", [](ClsValNifIntra& v) { EXPECT_EQ("", v.strCodPais()); }},
      {"Let_strNifIntraComunitario", "strNifIntracomunitario ",
       [](ClsValNifIntra& v) {
         v.strNifIntraComunitario("1");
         EXPECT_EQ("12345678", v.strNifIntraComunitario());
       }},
      {"Get_strNifIntraComunitario", "strNifIntraComunitario ",
       [](ClsValNifIntra& v) { EXPECT_EQ("", v.strNifIntraComunitario()); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.rutina);
    plataforma::GrabadorMensajes grabador;
    ClsValNifIntra v;
    // Assigned before the fault is armed, so the setter under test has an earlier number to keep.
    // The number is right for DK, so a False verdict can come only from the fault.
    v.strNifIntraComunitario("12345678");
    FalloProvocado fallo("ClsValNifIntra", c.rutina, plataforma::vbErrDesbordamiento);
    c.accion(v);
    // Shows that the routine was really reached under this name; a misspelt name would leave the
    // count at 0.
    EXPECT_EQ(1, fallo.disparos());
    // Stops here if no box was shown, before the first one is read.
    ASSERT_EQ(1u, grabador->cajas.size());
    EXPECT_EQ(plataforma::DescripcionError(plataforma::vbErrDesbordamiento),
              grabador->cajas[0].texto);
    EXPECT_EQ(plataforma::vbInformation, grabador->cajas[0].botones);
    EXPECT_EQ(c.titulo, grabador->cajas[0].titulo);
  }
}

}  // namespace
