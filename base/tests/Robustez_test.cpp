/*
 * Feeds thousands of odd texts to the validators and checks that none throws and that an accepted
 * text really has a right shape. The shape functions are written separately from the validators
 * and are looser, so they state what must hold at least, not everything a validator demands. Each
 * text goes through every validator in turn, and the message boxes collected on the way are
 * examined at the end.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/ClsValNifIntra.h"
#include "base/clsValBanco.h"
#include "base/clsValFecha.h"
#include "base/clsValNIF.h"
#include "base/clsValNumFijo.h"
#include "base/clsValNumero.h"
#include "plataforma/MsgBox.h"

namespace {

// Random and malformed texts: control characters, letters outside ASCII,
// stray bytes, very long runs and the empty text, mixed with the characters
// the validators look for so that many texts come close to a right shape.
std::vector<std::string> Textos() {
  // "0" is listed twice and so drawn twice as often. The NUL is built by length because a literal
  // would end at it. The last byte pieces include cut UTF-8 sequences and an encoded surrogate.
  const std::vector<std::string> piezas = {
      "0",    "1",    "2",    "5",    "9",        "0",
      "3",    "7",    "/",    "-",    ".",        ",",
      "+",    " ",    "X",    "Y",    "Z",        "A",
      "P",    "N",    "W",    "K",    "T",        "E",
      "a",    "z",    "ñ",    "Ñ",    "é",        "€",
      "日",   "😀",    "\t",   "\n",   "\r",       std::string(1, '\0'),
      "\x01", "\x7f", "\xff", "\xc3", "\xe2\x82", "\xed\xa0\x80",
      "ー",   "１"};
  // The fixed seed repeats the same texts from run to run, so the index in a failure trace leads
  // back to its text.
  std::mt19937 azar(20240611);
  std::uniform_int_distribution<size_t> pieza(0, piezas.size() - 1);
  // Counts pieces, not bytes: a piece may take up to four bytes.
  std::uniform_int_distribution<int> longitud(0, 14);
  // Several of these runs are longer than 32767, to pass the limit of the 16-bit counts.
  std::vector<std::string> textos = {"",
                                     " ",
                                     std::string(100000, '7'),
                                     std::string(40000, '0') + ",5",
                                     "-" + std::string(33000, '1'),
                                     std::string(50000, ' '),
                                     std::string(20000, 'A') + "1234567Z",
                                     std::string(70000, '/'),
                                     "12/05/" + std::string(30000, '2'),
                                     std::string(5000, '\xff'),
                                     std::string(3000, '\0')};
  for (int i = 0; i < 3000; ++i) {
    std::string t;
    const int n = longitud(azar);
    for (int j = 0; j < n; ++j) t += piezas[pieza(azar)];
    textos.push_back(t);
  }
  return textos;
}

bool EsDigito(char c) { return c >= '0' && c <= '9'; }
bool SoloDigitos(const std::string& s) {
  for (char c : s) {
    if (!EsDigito(c)) return false;
  }
  return true;
}
std::string Recortar(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  // A text of blanks alone has no first character to keep. Past this point the search from the end
  // always finds one.
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}
size_t Caracteres(const std::string& s) {
  size_t n = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: "ñ" is C3 B1, so
  // only C3 counts.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// A right number: an optional sign, digits, at most one "." or ",", digits.
bool FormaDeNumero(const std::string& s) {
  // A leading blank stands in for a sign. With "+12,5" the index passes the sign, two digits, the
  // comma and one digit and ends at 5, the size. With "1.2.3" it stops at the second point, so the
  // text is refused.
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-' || s[i] == ' '))
    ++i;
  else if (s.empty() || !EsDigito(s[0]))
    return false;
  while (i < s.size() && EsDigito(s[i])) ++i;
  if (i < s.size() && (s[i] == '.' || s[i] == ',')) ++i;
  while (i < s.size() && EsDigito(s[i])) ++i;
  return i == s.size();
}

// A right date: digits and the separators "/-." only, at most 2+2+4 digits.
bool FormaDeFecha(const std::string& s) {
  // Only the kind and number of characters are checked, not where the separators stand.
  size_t digitos = 0;
  for (char c : s) {
    if (EsDigito(c)) {
      ++digitos;
    } else if (c != '/' && c != '-' && c != '.') {
      return false;
    }
  }
  // One digit each for day, month and year is the least; 2+2+4 is the most.
  return digitos >= 3 && digitos <= 8;
}

bool FormaDeNIF(const std::string& s) {
  // The size test comes first, so that the positions read below exist.
  if (s.size() != 9 || !SoloDigitos(s.substr(1, 7))) return false;
  const char ultimo = s[8];
  return (EsDigito(s[0]) ||
          std::string("KLXYZTMWABCDEFGHJNPQRSUV").find(s[0]) != std::string::npos) &&
         ((ultimo >= 'A' && ultimo <= 'Z') || EsDigito(ultimo));
}

bool FormaDeNumFijo(const std::string& s) {
  // Shorter texts would make the subtraction below wrap around.
  if (s.size() < 8) return false;
  const std::string cola = s.substr(s.size() - 8);
  // What precedes the last eight bytes is counted in characters, since a single letter such as "Ñ"
  // takes two bytes.
  return SoloDigitos(cola.substr(0, 7)) && cola[7] >= 'A' && cola[7] <= 'Z' &&
         Caracteres(s.substr(0, s.size() - 8)) <= 1;
}

TEST(Validadores, SurviveRandomAndMalformedTexts) {
  // Collects the boxes shown during the whole run; they are read after the loop.
  plataforma::GrabadorMensajes grabador;
  const std::vector<std::string> textos = Textos();
  for (size_t i = 0; i < textos.size(); ++i) {
    const std::string& t = textos[i];
    SCOPED_TRACE("text " + std::to_string(i) + " of " + std::to_string(t.size()) + " bytes");
    EXPECT_NO_THROW({
      QZBase::clsValNumero numero;
      numero.strValor(t);
      EXPECT_TRUE(!numero.booVal_Correcto() || numero.booFmt_Correcto());
      if (numero.booVal_Correcto()) {
        EXPECT_TRUE(FormaDeNumero(t));
      }
      numero.strEntero_con_miles();
      numero.strSeparadores_Decimales_Validos(t.substr(0, 3));

      for (auto formato : {QZBase::tipffDDMMAAAA, QZBase::tipffaaaammdd}) {
        // A new validator for each format, with the format set before the text, so nothing carries
        // over from the previous round.
        QZBase::clsValFecha fecha;
        fecha.Formato(formato);
        fecha.strValor(t);
        // Written as an implication: either the value is not right, or the shape is right too.
        EXPECT_TRUE(!fecha.booVal_Correcto() || fecha.booFmt_Correcto());
        if (fecha.booVal_Correcto()) {
          EXPECT_TRUE(FormaDeFecha(t));
          EXPECT_TRUE(fecha.intDia() >= 1 && fecha.intDia() <= 31);
          EXPECT_TRUE(fecha.intMes() >= 1 && fecha.intMes() <= 12);
          EXPECT_EQ(8u, fecha.strFecha_aaaammdd().size());
        }
        // The result is not looked at; the call only has to end without throwing.
        fecha.strFechaS_ddmmaa(plataforma::Variant(t));
      }

      QZBase::clsValNIF nif;
      nif.strValor(t);
      EXPECT_TRUE(!nif.booVal_Correcto() || nif.booFmt_Correcto());
      if (nif.booVal_Correcto()) {
        EXPECT_TRUE(FormaDeNIF(nif.strValor()));
      }
      nif.booAutoFormato(true);
      nif.strValorCIF(t);
      if (nif.booVal_Correcto()) {
        // With automatic format on, the text held may differ from the one assigned, so the held
        // one is checked.
        EXPECT_TRUE(FormaDeNIF(nif.strValor()));
      }

      QZBase::clsValNumFijo fijo;
      fijo.booAutoFormato(i % 2 == 0);
      fijo.strValor(t);
      EXPECT_TRUE(!fijo.booValCorrecto() || fijo.booFmtCorrecto());
      if (fijo.booValCorrecto()) {
        // Automatic format is on for even indexes and off for odd ones, so the texts are spread
        // over both settings.
        EXPECT_TRUE(FormaDeNumFijo(fijo.strValor()));
      }

      QZBase::clsValBanco banco;
      banco.strEntidad(t);
      banco.strSucursal(t.substr(0, 4));
      banco.strDC(t.substr(0, 2));
      banco.strCuenta(t + t);
      if (banco.booValidar()) {
        // Entity and branch are joined and checked together as the first eight characters of the
        // account.
        EXPECT_TRUE(SoloDigitos((banco.strEntidad() + banco.strSucursal()).substr(0, 8)));
        EXPECT_TRUE(SoloDigitos(banco.strCuenta().substr(0, 10)));
        EXPECT_EQ(2u, banco.strDC().size());
      }

      QZBase::ClsValNifIntra intra;
      intra.strCodPais(t.substr(0, 2));
      intra.strNifIntraComunitario(t);
      if (intra.booValidarNifIntracomunitario()) {
        // The country is trimmed before the search, because the validator accepts blanks around
        // it.
        EXPECT_NE(std::string::npos, std::string("DK FI LU IE AT DE BE EL PT FR IT NL SE GB")
                                         .find(Recortar(t.substr(0, 2))));
      }
    });
  }
  // The only boxes are the overflows of numbers too long for their counts.
  for (const auto& caja : grabador->cajas) {
    EXPECT_EQ("Analizar", caja.titulo);
    EXPECT_EQ(10, caja.botones);
    // A search from the end limited to position 0 can match only at the start, so this tests that
    // the text begins with error number 6.
    EXPECT_EQ(0u, caja.texto.rfind("[6]:", 0));
  }
}

}  // namespace
