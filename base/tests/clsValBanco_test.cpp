/*
 * Checks the four parts of a bank account number and its two check digits. Each setter pads a part
 * made of digits with zeros up to its width and keeps other text as given; booValidar then
 * computes the digits from bank, branch and account and compares them with the stored pair. Parts
 * that are zero where that is not allowed, empty or not numeric never validate. The last test
 * makes single routines fail and expects no message box.
 */
#include "base/clsValBanco.h"

#include <gtest/gtest.h>

#include <string>

#include "plataforma/MsgBox.h"
#include "pruebas/FallosRutinas.h"

namespace {

using plataforma::pruebas::FalloProvocado;
using QZBase::clsValBanco;

clsValBanco Cuenta(const std::string& entidad, const std::string& sucursal, const std::string& dc,
                   const std::string& cuenta) {
  clsValBanco v;
  v.strEntidad(entidad);
  v.strSucursal(sucursal);
  v.strDC(dc);
  v.strCuenta(cuenta);
  return v;
}

TEST(clsValBanco, StartsWithZeros) {
  clsValBanco v;
  EXPECT_EQ("0000", v.strEntidad());
  EXPECT_EQ("0000", v.strSucursal());
  EXPECT_EQ("00", v.strDC());
  EXPECT_EQ("0000000000", v.strCuenta());
  // The initial zeros are placeholders and not a valid account, even though every part has its
  // full width.
  EXPECT_FALSE(v.booValidar());
}

TEST(clsValBanco, StoresNumbersWithZerosInFront) {
  // The widths are 4 for bank and branch, 2 for the check digits and 10 for the account. A longer
  // text is not cut, so 418 stays whole as check digits, and the empty text is not padded.
  struct {
    const char* texto;
    const char* entidad;
    const char* dc;
    const char* cuenta;
  } casos[] = {
      {"418", "0418", "418", "0000000418"},
      {"12345", "12345", "12345", "0000012345"},
      {"6", "0006", "06", "0000000006"},
      {"12345A7890", "12345A7890", "12345A7890", "12345A7890"},
      {"", "", "", ""},
      {"abc", "abc", "abc", "abc"},
      {"0", "0000", "00", "0000000000"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    clsValBanco v;
    v.strEntidad(c.texto);
    v.strSucursal(c.texto);
    v.strDC(c.texto);
    v.strCuenta(c.texto);
    EXPECT_EQ(c.entidad, v.strEntidad());
    EXPECT_EQ(c.entidad, v.strSucursal());
    EXPECT_EQ(c.dc, v.strDC());
    EXPECT_EQ(c.cuenta, v.strCuenta());
  }
}

// Regression: parts such as "1,5" or "&H10" were read as numbers, rounded
// and validated. Only decimal digits make a part.
TEST(clsValBanco, PartsThatAreNotDigitsAreKeptAndNeverValidate) {
  struct {
    const char* entidad;
    const char* sucursal;
    const char* dc;
    const char* cuenta;
  } casos[] = {
      {"1234,4", "5678", "06", "1234567890"}, {"1234", "5678,2", "06", "1234567890"},
      {"1234", "5678", "5,9", "1234567890"},  {"1234", "5678", "06", "1234567890,4"},
      {"&H4D2", "5678", "06", "1234567890"},  {"1234", "5678", "6e0", "1234567890"},
      {"1234", "5678", "06", "1.23456789e9"}, {"+1234", "5678", "06", "1234567890"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.entidad) + " " + c.sucursal + " " + c.dc + " " + c.cuenta);
    const clsValBanco v = Cuenta(c.entidad, c.sucursal, c.dc, c.cuenta);
    EXPECT_FALSE(v.booValidar());
  }
  // The setters accept such texts without a change; it is validation that turns them down.
  const clsValBanco v = Cuenta("12,4", "1e1", "&H10", "1,5");
  EXPECT_EQ("12,4", v.strEntidad());
  EXPECT_EQ("1e1", v.strSucursal());
  EXPECT_EQ("&H10", v.strDC());
  EXPECT_EQ("1,5", v.strCuenta());
  // Spaces around the digits are tolerated, and 6 is completed to 06.
  EXPECT_TRUE(Cuenta(" 1234 ", "5678", "6", "1234567890").booValidar());
}

TEST(clsValBanco, ChecksTheCheckDigits) {
  // With the standard weights 4, 8, 5, 10, 9, 7, 3, 6, the digits 12345678 add up to 231, a
  // multiple of 11, which gives 0. The account 1234567890, weighed 1, 2, 4, 8, 5, 10, 9, 7, 3, 6,
  // adds up to 280; 11 - 280 mod 11 = 6, hence 06. The account 1000000000 adds up to 1, and 11 - 1
  // = 10 is written as 1, hence 01.
  struct {
    const char* entidad;
    const char* sucursal;
    const char* dc;
    const char* cuenta;
    bool correcto;
  } casos[] = {
      {"1234", "5678", "06", "1234567890", true},  {"1234", "5678", "6", "1234567890", true},
      {"1234", "5678", "07", "1234567890", false}, {"1234", "5678", "60", "1234567890", false},
      {"1234", "5678", "01", "1000000000", true},  {"0000", "5678", "06", "1234567890", false},
      {"", "5678", "06", "1234567890", false},     {"1234", "5678", "06", "0000000000", false},
      {"1234", "0000", "", "1234567890", false},   {"1234", "5678", "06", "12345A7890", false},
      {"12ñ4", "5678", "06", "1234567890", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.entidad) + " " + c.sucursal + " " + c.dc + " " + c.cuenta);
    EXPECT_EQ(c.correcto, Cuenta(c.entidad, c.sucursal, c.dc, c.cuenta).booValidar());
  }
}

TEST(clsValBanco, ValidatesAZeroBranchLikeAnyOther) {
  // 1234 + 0000 weigh 4*1 + 8*2 + 5*3 + 10*4 = 75; 11 - 75 mod 11 = 2.
  EXPECT_TRUE(Cuenta("1234", "0000", "26", "1234567890").booValidar());
  // The 0 that suits branch 5678 is wrong for branch 0000, so a zero branch still takes part in
  // the sum.
  EXPECT_FALSE(Cuenta("1234", "0000", "06", "1234567890").booValidar());
}

// Regression: check digits that could not be computed compared equal to an
// empty strDC, so an account with letters validated.
TEST(clsValBanco, RefusesCheckDigitsThatCannotBeComputed) {
  // The last account ends in the letter O, not in a zero.
  struct {
    const char* entidad;
    const char* sucursal;
    const char* cuenta;
  } casos[] = {
      {"1234", "5678", "12345A7890"}, {"1234", "", "1234567890"},     {"12", "", "1234567890"},
      {"1234", "56X8", "1234567890"}, {"1234", "5678", "123456789O"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.entidad) + " " + c.sucursal + " " + c.cuenta);
    EXPECT_FALSE(Cuenta(c.entidad, c.sucursal, "", c.cuenta).booValidar());
  }
}

TEST(clsValBanco, EndsInternalFailuresQuietly) {
  plataforma::GrabadorMensajes grabador;
  {
    clsValBanco v = Cuenta("1234", "5678", "06", "1234567890");
    FalloProvocado fallo("clsValBanco", "Calcular_DC");
    EXPECT_FALSE(v.booValidar());
    EXPECT_EQ(1, fallo.disparos());
    // The provoked failure fires once, so the same object validates again with its parts intact.
    EXPECT_TRUE(v.booValidar());
  }
  for (const char* rutina : {"Let_strEntidad", "Let_strSucursal", "Let_strDC", "Let_strCuenta"}) {
    SCOPED_TRACE(rutina);
    clsValBanco v = Cuenta("1234", "5678", "06", "1234567890");
    // Armed after the account is filled, so that the failure hits the setters called below and not
    // those used by Cuenta.
    FalloProvocado fallo("clsValBanco", rutina);
    v.strEntidad("1");
    v.strSucursal("1");
    v.strDC("1");
    v.strCuenta("1");
    EXPECT_EQ(1, fallo.disparos());
    // Makes a std::string that lives as long as the reference, so that the comparisons below look
    // at the text and not at pointers.
    const std::string& r = rutina;
    // The setter that failed keeps its old value; the other three must have stored theirs.
    EXPECT_EQ(r == "Let_strEntidad" ? "1234" : "0001", v.strEntidad());
    EXPECT_EQ(r == "Let_strSucursal" ? "5678" : "0001", v.strSucursal());
    EXPECT_EQ(r == "Let_strDC" ? "06" : "01", v.strDC());
    EXPECT_EQ(r == "Let_strCuenta" ? "1234567890" : "0000000001", v.strCuenta());
  }
  EXPECT_TRUE(grabador->cajas.empty());
}

}  // namespace
