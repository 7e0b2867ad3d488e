/*
 * Tests the acceptance rule for tax identification numbers at two levels. The public function gets
 * a real validator filled with sample numbers, while the internal one, which also takes other
 * types offering the same readings, gets a fake whose chosen reading raises an error. The first
 * shows the verdicts, the second what a failed reading does to them.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/clsValNIF.h"
#include "declaracion/Modelo600.h"
#include "declaracion/interno/ReglaNIF.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/MsgBox.h"

namespace QZDeclaracion {
namespace {

// The control letter of 12345678 is the one at position 12345678 mod 23 = 14, which is Z, so the
// same digits with A are refused.
TEST(booNIFCorrecto, AcceptsByKindAndControlCharacter) {
  struct {
    const char* nif;
    bool entidades;
    bool aceptado;
  } casos[] = {
      {"12345678Z", true, true},   {"12345678A", true, false},  // a person's, wrong letter
      {"X1234567A", true, true},  // a foreigner's: the letter is not checked
      {"K1234567A", true, true},   {"A12345674", true, true},  {"A12345670", true, false},
      {"A12345674", false, false},  // an entity's, entities not admitted
      {"12345678Z", false, true},  {"1234567A9", true, false}, {"", true, false},
  };
  plataforma::GrabadorMensajes cajas;
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.nif) + (c.entidades ? " entities" : ""));
    QZBase::clsValNIF nif;
    nif.strValor(c.nif);
    EXPECT_EQ(c.aceptado, Modelo600::booNIFCorrecto(nif, c.entidades));
  }
  // Refusing a number is silent; in these tests a box appears only when a reading fails.
  EXPECT_TRUE(cajas->cajas.empty());
}

// A validator whose readings answer as given, one of them failing.
struct NIFFalso {
  std::string falla;
  // The defaults describe a well-formed, correct number of a person, so a refusal below comes from
  // the failing reading or from pf.
  bool formato = true, especial = false, pj = false, pf = true, correcto = true;

  bool Leer(const char* nombre, bool valor) const {
    if (falla == nombre)
      plataforma::Raise(plataforma::vbErrLlamadaNoValida, "", "Fallo de lectura");
    return valor;
  }
  bool booFmt_Correcto() const { return Leer("formato", formato); }
  bool booPFMenorDeEdad() const { return Leer("especial", especial); }
  bool booPFResidenteEnExtranjero() const { return false; }
  bool booPFExtranjeroConNie() const { return false; }
  bool booPFExtranjeroConNieNoResidente() const { return false; }
  bool booPFExtranjeroSinNie() const { return false; }
  bool booPFProvisionalQrt() const { return false; }
  bool booPJ() const { return Leer("pj", pj); }
  bool booPF() const { return Leer("pf", pf); }
  bool booVal_Correcto() const { return Leer("correcto", correcto); }
};

// The special-kind test used to accept the number when it failed; it now
// refuses it like every other failing test but the entity one.
TEST(booNIFCorrecto, AFailingTestShowsItsBoxAndRefusesExceptTheEntityTest) {
  // A failed entity reading does not end the evaluation: with pf true the number is still accepted
  // as a person's, with pf false it is refused.
  struct {
    const char* falla;
    bool pf;
    bool aceptado;
  } casos[] = {{"formato", true, false}, {"especial", true, false}, {"pj", true, true},
               {"pj", false, false},     {"pf", true, false},       {"correcto", true, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.falla);
    // A new recorder for each case keeps earlier boxes out of the count.
    plataforma::GrabadorMensajes cajas;
    NIFFalso nif;
    nif.falla = c.falla;
    nif.pf = c.pf;
    EXPECT_EQ(c.aceptado, interno::booNIFCorrecto(nif, true));
    ASSERT_EQ(1u, cajas->cajas.size());
    EXPECT_EQ("Fallo de lectura\r\nen booNIFCorrecto.\r\n", cajas->cajas[0].texto);
    EXPECT_EQ("Error", cajas->cajas[0].titulo);
    EXPECT_EQ(plataforma::vbInformation, cajas->cajas[0].botones);
  }
}

}  // namespace
}  // namespace QZDeclaracion
