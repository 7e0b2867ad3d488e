/*
 * Exercises the general helper class: texts, rounding, collections, INI files, system questions,
 * waiting and code pages. Most cases are tables of inputs and expected results that pin down edge
 * behaviour callers may depend on, such as what an empty filler or a negative width does. File
 * tests work in a folder of their own and read back what they wrote. The waiting test replaces the
 * platform's wait function and must put it back afterwards.
 */
#include "base/General.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "plataforma/Collection.h"
#include "plataforma/Reloj.h"
#include "pruebas/CarpetaPrueba.h"

namespace QZBase {
namespace {

using plataforma::Variant;

using plataforma::pruebas::CarpetaPrueba;

// Only spaces count as blank; a tab or a line break is content.
TEST(General, BlankTest) {
  General g;
  struct {
    const char* texto;
    bool vacio;
  } casos[] = {{"", true}, {"   ", true}, {" a ", false}, {"\t", false}, {"\r\n", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(c.vacio, g.booStrVacio(c.texto));
  }
}

// The path is trimmed and upper-cased, accents included, and a backslash is added only when none
// ends it. The empty text becomes a lone backslash.
TEST(General, AddsBackslashUpperCased) {
  General g;
  EXPECT_EQ("C:\\TEMP\\", g.strAddBS(" c:\\temp "));
  EXPECT_EQ("C:\\", g.strAddBS("C:\\"));
  EXPECT_EQ("\\", g.strAddBS(""));
  EXPECT_EQ("C:\\AÑO\\", g.strAddBS("c:\\año"));
}

// Both directions cut as well as fill: at width 4, "123456" keeps "3456" when aligned right and
// "1234" when aligned left. Right alignment keeps a sign in front of the filler.
TEST(General, AlignsNumbers) {
  General g;
  struct {
    const char* t;
    int16_t n;
    const char* f;
    bool der;
    const char* r;
  } casos[] = {
      {"-12", 5, "0", true, "-0012"},    {"123456", 4, "0", true, "3456"},
      {"12", 4, "0", false, "1200"},     {"", 3, "0", true, "000"},
      {"+7", 3, "0", true, "+07"},       {"7", 3, "x", true, "xx7"},
      {"123456", 4, "0", false, "1234"}, {"7", 3, "", true, "7"},
      {"-7", 3, "", true, "-7"},         {"12", -1, "0", true, "12"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.t);
    EXPECT_EQ(c.r, c.der ? g.strAlinNumeroDer(c.t, c.n, c.f) : g.strAlinNumeroIzq(c.t, c.n, c.f));
  }
}

TEST(General, AlignsTexts) {
  General g;
  EXPECT_EQ("*ab**", g.strAlinCadenaCen("ab", 5, "*"));
  // An odd remainder is not always split the same way. The results fit a right side of half the
  // missing width, rounded to even: 5 missing gives 2.5, so 2 right and 3 left, while 3 missing
  // gives 1.5, so 2 right and 1 left.
  EXPECT_EQ("***ab**", g.strAlinCadenaCen("ab", 7, "*"));
  EXPECT_EQ("a", g.strAlinCadenaCen("ab", 1, "*"));
  EXPECT_EQ("*ab", g.strAlinCadenaCen("ab", 3, "*"));
  EXPECT_EQ("*abc**", g.strAlinCadenaCen("abc", 6, "*"));  // d = 3: one left, two right
  EXPECT_EQ("def", g.strAlinCadenaDer("abcdef", 3));
  EXPECT_EQ("abc", g.strAlinCadenaIzq("abcdef", 3));
  // Widths count characters: "ñá" takes four bytes but still gets two blanks to reach 4.
  EXPECT_EQ("ñá  ", g.strAlinCadenaIzq("ñá", 4));
  EXPECT_EQ("  ñá", g.strAlinCadenaDer("ñá", 4));
  EXPECT_EQ("ab", g.strAlinCadenaIzq("ab", 4, ""));
  EXPECT_EQ("ab", g.strAlinCadenaDer("ab", -1));
}

TEST(General, RoundsHalfUpAndTruncatesDown) {
  General g;
  struct {
    double x;
    int16_t d;
    double r;
  } redondeos[] = {
      {7, 2, 7},          {-2.5, 0, -2},    {2.5, 0, 3},           {0.125, 2, 0.13},
      {-0.125, 2, -0.12}, {1250, -2, 1300}, {1234.5678, -2, 1200}, {1.26, 1, 1.3},
  };
  for (const auto& c : redondeos) {
    SCOPED_TRACE(c.x);
    const Variant v = g.dblRound(c.x, c.d);
    // The result is a Variant that may be empty, so its type is checked before the number is read.
    ASSERT_EQ(plataforma::VbVarType::vbDouble, v.VarType());
    EXPECT_DOUBLE_EQ(c.r, v.Double());
  }
  // 10 to the power 400 does not fit a double, and the caller gets an empty Variant instead of a
  // number.
  EXPECT_TRUE(g.dblRound(0.5, 400).IsEmpty());
  // Here the power fits but 1e308 times 1e10 would not; the number comes back unchanged.
  EXPECT_DOUBLE_EQ(1e308, g.dblRound(1e308, 10).Double());
  // Truncation goes down, not towards zero, so a negative number grows in size.
  EXPECT_DOUBLE_EQ(-2.57, g.dblTruncar(-2.567, 2));
  EXPECT_DOUBLE_EQ(2.56, g.dblTruncar(2.567, 2));
  // Unlike rounding, truncation with an impossible power gives the number back.
  EXPECT_DOUBLE_EQ(0.5, g.dblTruncar(0.5, 400));
  EXPECT_DOUBLE_EQ(1.5, g.dblMax(1.5, 1.5));
  EXPECT_DOUBLE_EQ(2, g.dblMax(1, 2));
  EXPECT_DOUBLE_EQ(1, g.dblMin(1, 2));
}

// Empty pieces at the start or in the middle are kept, but one after a final separator is dropped:
// "a,b," gives two pieces. An empty separator gives the whole text as one piece.
TEST(General, SplitsTexts) {
  General g;
  struct {
    const char* s;
    const char* p;
    std::vector<std::string> partes;
  } casos[] = {
      {"a,,b", ",", {"a", "", "b"}}, {"a,b,", ",", {"a", "b"}}, {",a", ",", {"", "a"}},
      {"a--b", "--", {"a", "b"}},    {"abc", ",", {"abc"}},     {"ñ;á", ";", {"ñ", "á"}},
      {"abc", "", {"abc"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.s);
    std::vector<std::string> a;
    EXPECT_EQ(static_cast<int16_t>(c.partes.size()), g.intTrocear(c.s, c.p, a));
    EXPECT_EQ(c.partes, a);
  }
  // An empty text counts 0 pieces, yet the list is replaced by one empty entry, so the count and
  // the list size differ.
  std::vector<std::string> a{"x", "y"};
  EXPECT_EQ(0, g.intTrocear("", ",", a));
  EXPECT_EQ(std::vector<std::string>{""}, a);
  std::vector<std::string> b{"intacto"};
  // The text would be a single piece, so it is its length, beyond the 16-bit range, that gives 0.
  // The caller's list stays untouched.
  EXPECT_EQ(0, g.intTrocear(std::string(40000, 'a'), ",", b));
  EXPECT_EQ(std::vector<std::string>{"intacto"}, b);
}

TEST(General, SubstitutesStrings) {
  General g;
  // Without further arguments only the first match is replaced; -1 replaces them all and 0 none.
  EXPECT_EQ("a-bXc", g.strSustituirString("aXbXc", "X", "-"));
  EXPECT_EQ("a-b-c", g.strSustituirString("aXbXc", "X", "-", true, -1));
  // False as the fourth argument ignores case, so "A" is replaced as well as "a".
  EXPECT_EQ("zBzb", g.strSustituirString("ABab", "a", "z", false, -1));
  EXPECT_EQ("ABzb", g.strSustituirString("ABab", "a", "z", true, -1));
  EXPECT_EQ("aXb", g.strSustituirString("aXb", "X", "-", true, 0));
  EXPECT_EQ("", g.strSustituirString("", "X", "-", true, -1));
  EXPECT_EQ("aXb", g.strSustituirString("aXb", "", "-", true, -1));
  // The replacement contains the text searched for, so the search must go on after what was
  // inserted, or it would never end.
  EXPECT_EQ("O''Brien y D''Arcy", g.strSustituirString("O'Brien y D'Arcy", "'", "''", true, -1));
  EXPECT_EQ("ñ-ñ-", g.strSustituirString("ñXñX", "x", "-", false, -1));
  EXPECT_EQ("a-bXc", g.strSustituirString("aXbXc", "X", "-", true, 1));
}

TEST(General, BetweenIsInclusive) {
  General g;
  // The limits are not swapped when they come in reverse order: 5 is not between 7 and 3.
  EXPECT_FALSE(g.booBetween(5, 7, 3));
  EXPECT_TRUE(g.booBetween(3, 3, 3));
  EXPECT_TRUE(g.booBetween(4, 3, 5));
  EXPECT_FALSE(g.booBetween(6, 3, 5));
}

// Both calls return how many elements were removed. Clearing leaves the caller's collection usable
// and empty, while deleting also sets the caller's pointer to null; a null collection counts 0.
TEST(General, ClearsAndReleasesCollections) {
  General g;
  auto col = std::make_shared<plataforma::Collection>();
  for (int32_t i = 0; i < 4; ++i) col->Add(Variant(i));
  EXPECT_EQ(4, g.lngClearColeccion(col));
  EXPECT_EQ(0, col->Count());
  col->Add(Variant("x"), Variant("k"));
  EXPECT_EQ(1, g.lngBorrarColeccion(col));
  EXPECT_EQ(nullptr, col);
  EXPECT_EQ(0, g.lngBorrarColeccion(col));
  EXPECT_EQ(0, g.lngClearColeccion(nullptr));
}

TEST(General, ReadsAndWritesIniFiles) {
  CarpetaPrueba carpeta;
  const std::string ini = carpeta("prueba.ini");
  {
    // Binary mode writes the line ends exactly as given, which the later comparisons rely on.
    std::ofstream f(ini, std::ios::binary);
    f << "; comentario\r\n[Preferencias]\r\nx=1\r\ny=2\r\n[Otra]\r\nz=3\r\n";
  }
  General g;
  std::vector<std::string> claves;
  // Section and key names are matched without regard to case.
  EXPECT_EQ(2, g.INI_intLeerSeccion(ini, "preferencias", claves));
  EXPECT_EQ((std::vector<std::string>{"x", "y"}), claves);
  EXPECT_EQ("2", g.INI_strLeerString(ini, "Preferencias", "Y", "def"));
  EXPECT_EQ("def", g.INI_strLeerString(ini, "Preferencias", "falta", "def"));
  EXPECT_EQ("def", g.INI_strLeerString(carpeta("no.ini"), "S", "k", "def"));
  std::vector<std::string> nada;
  EXPECT_EQ(0, g.INI_intLeerSeccion(ini, "NoEsta", nada));

  EXPECT_NE(0, g.INI_intEscribirString(ini, "Preferencias", "VentanaInicial", std::string("Año")));
  EXPECT_EQ("Año", g.INI_strLeerString(ini, "Preferencias", "ventanainicial", ""));
  EXPECT_NE(0, g.INI_intEscribirString(ini, "Preferencias", "vacia", std::string()));
  // A key with an empty value exists, so the default is not used.
  EXPECT_EQ("", g.INI_strLeerString(ini, "Preferencias", "vacia", "def"));
  // A missing value, unlike an empty one, removes the key.
  EXPECT_NE(0, g.INI_intEscribirString(ini, "Preferencias", "x", std::nullopt));
  EXPECT_EQ("def", g.INI_strLeerString(ini, "Preferencias", "x", "def"));
  // A line break in a value would let it add a section of its own, so the write is refused with 0
  // and the file keeps its content.
  EXPECT_EQ(0, g.INI_intEscribirString(ini, "Preferencias", "mal", std::string("a\r\n[Nueva]")));
  const std::string texto = carpeta.Leer("prueba.ini");
  EXPECT_NE(std::string::npos, texto.find("; comentario\r\n"));
  EXPECT_NE(std::string::npos, texto.find("A\xF1o"));  // Windows-1252 on disk
  EXPECT_EQ(std::string::npos, texto.find("[Nueva]"));
  EXPECT_NE(std::string::npos, texto.find("[Otra]\r\nz=3\r\n"));
}

// Regression: a missing file or section left the caller's old entries, and
// a list of names longer than 4,096 characters ended in a cut name.
TEST(General, ReadsEveryKeyNameOfASectionAndOnlyThose) {
  CarpetaPrueba carpeta;
  const std::string ini = carpeta("largo.ini");
  General g;
  std::string contenido = "[S]\r\n";
  std::vector<std::string> esperadas;
  // The names add up to 10 x 14 + 90 x 15 + 500 x 16 = 9490 characters, well past 4,096.
  for (int i = 0; i < 600; ++i) {
    esperadas.push_back("clave_numero_" + std::to_string(i));
    contenido += esperadas.back() + "=v\r\n";
  }
  carpeta.Crear("largo.ini", contenido);
  std::vector<std::string> claves = {"vieja"};
  EXPECT_EQ(600, g.INI_intLeerSeccion(ini, "S", claves));
  EXPECT_EQ(esperadas, claves);
  // Two different failures: a section missing from an existing file, and a known section asked of
  // a missing file. Both must clear the old entry.
  for (const std::string& seccion : {std::string("NoEsta"), std::string("S")}) {
    SCOPED_TRACE(seccion);
    claves = {"vieja"};
    const std::string fichero = seccion == "S" ? carpeta("no.ini") : ini;
    EXPECT_EQ(0, g.INI_intLeerSeccion(fichero, seccion, claves));
    EXPECT_TRUE(claves.empty());
  }
}

TEST(General, CutsLongIniValues) {
  CarpetaPrueba carpeta;
  const std::string ini = carpeta("largo.ini");
  General g;
  ASSERT_NE(0, g.INI_intEscribirString(ini, "S", "k", std::string(300, 'v')));
  // Reading gives at most 254 characters, so the tail of a longer value is lost without notice.
  EXPECT_EQ(std::string(254, 'v'), g.INI_strLeerString(ini, "S", "k", ""));
}

TEST(General, AnswersFileAndSystemQuestions) {
  CarpetaPrueba carpeta;
  const std::string fichero = carpeta("f.txt");
  std::ofstream(fichero) << "x";
  General g;
  EXPECT_TRUE(g.booExisteFile(fichero));
  EXPECT_FALSE(g.booExisteFile(carpeta("no.txt")));
  EXPECT_FALSE(g.booExisteFile("   "));
  EXPECT_EQ(fichero, g.strGetShortFileName(fichero).Texto());
  // A path that does not exist comes back as given; only a blank one yields an empty Variant.
  EXPECT_EQ("c:\\no\\existe.txt", g.strGetShortFileName("c:\\no\\existe.txt").Texto());
  EXPECT_TRUE(g.strGetShortFileName("  ").IsEmpty());
  const std::string temp = g.strGetTempPath();
  ASSERT_FALSE(temp.empty());
  EXPECT_EQ('\\', temp.back());
  EXPECT_FALSE(g.strGetComputerName().empty());
  EXPECT_FALSE(g.strGetWindowsDirectory().empty());
  EXPECT_FALSE(g.strGetSystemDirectory().empty());
  // The test's own process is certain to be running, so its number serves as the positive case.
  EXPECT_TRUE(g.booIsAppRunning(static_cast<int32_t>(::getpid())));
  EXPECT_NE(0, g.lngGetWinHandle(static_cast<int32_t>(::getpid())));
  EXPECT_FALSE(g.booIsAppRunning(0x7FFFFFF0));
  EXPECT_EQ(0, g.lngGetWinHandle(-5));
}

TEST(General, WaitsThroughThePlatform) {
  int32_t esperado = -1;
  // The replacement only records the milliseconds, so the test does not really wait.
  plataforma::EstablecerEspera([&](int32_t ms) { esperado = ms; });
  General().Parar(1500);
  // It holds a reference to a local variable, so it must be removed before the test returns.
  plataforma::EstablecerEspera(nullptr);
  EXPECT_EQ(1500, esperado);
}

TEST(General, MapsOemAndAnsiCodePages) {
  General g;
  // "¤" is byte A4 in Windows-1252, which is "ñ" in code page 850.
  EXPECT_EQ("ñ", g.strOemToAnsi("¤"));
  // The opposite direction undoes the mapping, while plain ASCII passes unchanged.
  EXPECT_EQ("¤", g.strAnsiToOem("ñ"));
  EXPECT_EQ("abc", g.strOemToAnsi("abc"));
}

}  // namespace
}  // namespace QZBase
