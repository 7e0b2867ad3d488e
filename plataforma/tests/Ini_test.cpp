/*
 * Checks reading and writing of INI files through GetPrivateProfileString and
 * WritePrivateProfileString, using a test folder made anew in each test. Reads go through the Leer
 * helper, which also checks the returned count against the text received. Writes are compared with
 * the bytes of the whole file, so a change to a neighbouring line, a line ending or a blank shows
 * up. The text in the tests is UTF-8 while the files hold one byte per character, so accented
 * names and values cross a conversion both ways. Failed writes must return 0 and leave the folder
 * as it was.
 */
#include "plataforma/Ini.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "plataforma/Cadenas.h"
#include "plataforma/Ficheros.h"
#include "plataforma/Rutas.h"
#include "pruebas/CarpetaPrueba.h"

namespace {

using namespace plataforma;
using plataforma::pruebas::CarpetaPrueba;
using plataforma::pruebas::VariableEntorno;

// Mixes CRLF and LF endings, quoted values, a line without "=", a repeated key and a second
// [GENERAL]. The repeats show that the first match wins: x is 1 and not "repetida", and Ruta does
// not become "segunda".
const std::string kMuestra =
    "; configuracion\r\n"
    "[General]\r\n"
    "Ruta = C:\\TRABAJO \r\n"
    "Nombre=\"  entre comillas  \"\r\n"
    "Simple='uno'\r\n"
    "Vacia=\r\n"
    "Suelta\r\n"
    "\r\n"
    "[Otra]\n"
    "x=1\n"
    "y=2\n"
    "x=repetida\n"
    "[GENERAL]\r\n"
    "Ruta=segunda\r\n";

// A section without a key asks for the list of keys, and no section at all asks for the list of
// sections. The size counts the final NUL, so 255 leaves room for 254 characters.
std::string Leer(const std::string& fichero, const std::optional<std::string>& seccion,
                 const std::optional<std::string>& clave, const std::string& defecto = "",
                 uint32_t tamano = 255, uint32_t* copiados = nullptr) {
  // Starts with junk so that a call that leaves the destination untouched cannot pass for one that
  // returned an empty text.
  std::string destino = "basura";
  uint32_t n = GetPrivateProfileString(seccion, clave, defecto, destino, tamano, fichero);
  if (copiados != nullptr) *copiados = n;
  // The count is in characters, not in UTF-8 bytes, hence Len and not size().
  EXPECT_EQ(static_cast<int32_t>(n), Len(destino));
  return destino;
}

TEST(Ini, LeeValoresSinDistinguirMayusculas) {
  CarpetaPrueba t;
  t.Crear("qz.ini", kMuestra);
  struct {
    const char* seccion;
    const char* clave;
    const char* valor;
  } casos[] = {
      {"General", "Ruta", "C:\\TRABAJO"},
      {"general", "RUTA", "C:\\TRABAJO"},
      {" General ", " ruta ", "C:\\TRABAJO"},
      {"General", "Nombre", "  entre comillas  "},
      {"General", "Simple", "uno"},
      {"General", "Vacia", ""},
      {"General", "Suelta", "defecto"},
      {"General", "NoEsta", "defecto"},
      {"Otra", "x", "1"},
      {"NoEsta", "x", "defecto"},
  };
  // "Vacia=" is a key with an empty value, so the default does not replace it; "Suelta" has no "="
  // and counts as absent.
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.seccion) + "/" + c.clave);
    // The default carries two trailing blanks that must be gone from the result, whereas the
    // blanks inside the quotes of Nombre must stay.
    EXPECT_EQ(c.valor, Leer(t("QZ.INI"), c.seccion, c.clave, "defecto  "));
  }
  EXPECT_EQ("defecto", Leer(t("no.ini"), "General", "Ruta", "defecto"));
  // Here the path is the folder itself, which cannot be read as an INI file and so gives the
  // default.
  EXPECT_EQ("defecto", Leer(t(), "General", "Ruta", "defecto"));
}

TEST(Ini, CortaElValorAlTamanoMenosUno) {
  CarpetaPrueba t;
  std::string largo(300, 'a');
  largo[0] = '\xf1';  // ñ in the file's code page, one character
  t.Crear("qz.ini", "[S]\r\nk=" + largo + "\r\n");
  uint32_t n = 0;
  // The size 255 keeps 254 of the 300 characters. The first is one byte in the file but two in
  // UTF-8, so the result has 255 bytes, and cutting by bytes would lose one "a".
  std::string valor = Leer(t("qz.ini"), "S", "k", "", 255, &n);
  EXPECT_EQ(254u, n);
  EXPECT_EQ("ñ" + std::string(253, 'a'), valor);
  // With size 0 there is no room even for the final NUL, so the count must be 0 and not wrap round
  // from 0 - 1.
  EXPECT_EQ("", Leer(t("qz.ini"), "S", "k", "", 0, &n));
  EXPECT_EQ(0u, n);
  EXPECT_EQ("ña", Leer(t("qz.ini"), "S", "k", "", 3, &n));
  EXPECT_EQ(2u, n);
}

TEST(Ini, ListaClavesYSeccionesEnElOrdenDelFichero) {
  CarpetaPrueba t;
  t.Crear("qz.ini", kMuestra);
  const std::string f = t("qz.ini");
  struct {
    std::optional<std::string> seccion;
    uint32_t tamano;
    std::string lista;
  } casos[] = {
      {"GENERAL", 4096, std::string("Ruta\0Nombre\0Simple\0Vacia\0", 25)},
      {"otra", 4096, std::string("x\0y\0", 4)},
      {"otra", 5, std::string("x\0y\0", 4)},
      {"otra", 4, std::string("x\0", 2)},
      {"otra", 1, ""},
      {"NoEsta", 4096, ""},
      {std::nullopt, 4096, std::string("General\0Otra\0", 13)},
  };
  // Names are each followed by a NUL, so the expected texts need an explicit length. "x\0y\0"
  // takes 4 characters plus a final NUL: size 5 holds it, while size 4 drops "y" whole. The
  // repeated x is listed once, and the second [GENERAL] does not appear again.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.seccion.value_or("(secciones)") + " " + std::to_string(c.tamano));
    uint32_t n = 0;
    // The default is passed but must not show up: a list without names comes back empty.
    EXPECT_EQ(c.lista, Leer(f, c.seccion, std::nullopt, "defecto", c.tamano, &n));
    EXPECT_EQ(c.lista.size(), static_cast<size_t>(n));
  }
  EXPECT_EQ("", Leer(t("no.ini"), "Otra", std::nullopt));
}

TEST(Ini, EscribeCreandoFicheroSeccionYClave) {
  CarpetaPrueba t;
  const std::string f = RutaSistema(t("nuevo.ini"));
  EXPECT_NE(0, WritePrivateProfileString("Sección", "Año", "Peñíscola", f));
  // The file gets one byte per character: "ó" is written as 0xF3, not as its two UTF-8 bytes.
  EXPECT_EQ("[Secci\xf3n]\r\nA\xf1o=Pe\xf1\xedscola\r\n", t.Leer("nuevo.ini"));
  // Case is ignored for accented letters too: "SECCIÓN" finds "Sección".
  EXPECT_EQ("Peñíscola", Leer(f, "SECCIÓN", "año"));
  // An empty value is stored as "k="; removing the key takes an absent value.
  EXPECT_NE(0, WritePrivateProfileString("Otra", "k", "", f));
  EXPECT_EQ("[Secci\xf3n]\r\nA\xf1o=Pe\xf1\xedscola\r\n[Otra]\r\nk=\r\n", t.Leer("nuevo.ini"));
  // No working file may be left beside the one written.
  EXPECT_EQ((std::vector<std::string>{"nuevo.ini"}), t.Nombres());
}

TEST(Ini, EscribeSinTocarLasDemasLineas) {
  CarpetaPrueba t;
  const std::string f = t("qz.ini");
  struct {
    const char* caso;
    std::string seccion;
    std::optional<std::string> clave;
    std::optional<std::string> valor;
    std::string resultado;
  } casos[] = {
      {"cambia un valor", "GENERAL", "ruta", "D:\\OTRO",
       "; configuracion\r\n[General]\r\nRuta =D:\\OTRO\r\n"
       "Nombre=\"  entre comillas  \"\r\nSimple='uno'\r\nVacia=\r\nSuelta\r\n\r\n"
       "[Otra]\nx=1\ny=2\nx=repetida\n[GENERAL]\r\nRuta=segunda\r\n"},
      {"añade una clave", "otra", "Nueva", "v",
       "; configuracion\r\n[General]\r\nRuta = C:\\TRABAJO \r\n"
       "Nombre=\"  entre comillas  \"\r\nSimple='uno'\r\nVacia=\r\nSuelta\r\n\r\n"
       "[Otra]\nx=1\ny=2\nx=repetida\nNueva=v\r\n[GENERAL]\r\nRuta=segunda\r\n"},
      {"añade tras la última línea con texto", "General", "Z", "9",
       "; configuracion\r\n[General]\r\nRuta = C:\\TRABAJO \r\n"
       "Nombre=\"  entre comillas  \"\r\nSimple='uno'\r\nVacia=\r\nSuelta\r\nZ=9\r\n\r\n"
       "[Otra]\nx=1\ny=2\nx=repetida\n[GENERAL]\r\nRuta=segunda\r\n"},
      {"quita una clave", "Otra", "X", std::nullopt,
       "; configuracion\r\n[General]\r\nRuta = C:\\TRABAJO \r\n"
       "Nombre=\"  entre comillas  \"\r\nSimple='uno'\r\nVacia=\r\nSuelta\r\n\r\n"
       "[Otra]\ny=2\nx=repetida\n[GENERAL]\r\nRuta=segunda\r\n"},
      {"quita una sección", "otra", std::nullopt, std::nullopt,
       "; configuracion\r\n[General]\r\nRuta = C:\\TRABAJO \r\n"
       "Nombre=\"  entre comillas  \"\r\nSimple='uno'\r\nVacia=\r\nSuelta\r\n\r\n"
       "[GENERAL]\r\nRuta=segunda\r\n"},
      {"quitar lo que no está", "Otra", "nada", std::nullopt, kMuestra},
      {"quitar una sección que no está", "nada", std::nullopt, std::nullopt, kMuestra},
  };
  // A changed value replaces what follows the "=", so "Ruta = C:..." becomes "Ruta =D:...",
  // keeping the blank before it. A new key goes after the last line with text in its section,
  // ahead of the blank line, and ends in CRLF even among LF lines. Removal takes the first match
  // and leaves the repeat.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    t.Crear("qz.ini", kMuestra);
    // Removing a key or section that is not there succeeds and leaves the file unchanged.
    EXPECT_NE(0, WritePrivateProfileString(c.seccion, c.clave, c.valor, f));
    EXPECT_EQ(c.resultado, t.Leer("qz.ini"));
  }
  EXPECT_EQ((std::vector<std::string>{"qz.ini"}), t.Nombres());
}

TEST(Ini, AnadeAUnFicheroSinFinDeLinea) {
  CarpetaPrueba t;
  t.Crear("a.ini", "[S]\r\nk=1");
  // The unfinished last line must get its CRLF first, or the result would be "k=1j=2".
  EXPECT_NE(0, WritePrivateProfileString("S", "j", "2", t("a.ini")));
  EXPECT_EQ("[S]\r\nk=1\r\nj=2\r\n", t.Leer("a.ini"));
  t.Crear("b.ini", "[S]\r\nk=1");
  // Changing the last line keeps it without an ending, which the next step relies on: the new
  // section must supply the missing CRLF itself.
  EXPECT_NE(0, WritePrivateProfileString("S", "k", "3", t("b.ini")));
  EXPECT_EQ("[S]\r\nk=3", t.Leer("b.ini"));
  EXPECT_NE(0, WritePrivateProfileString("T", "k", "4", t("b.ini")));
  EXPECT_EQ("[S]\r\nk=3\r\n[T]\r\nk=4\r\n", t.Leer("b.ini"));
}

TEST(Ini, RechazaSaltosDeLineaYNulos) {
  CarpetaPrueba t;
  const std::string f = t("qz.ini");
  // The length is given because building the string from the literal alone would stop at the NUL.
  const std::string nulo("a\0b", 3);
  struct {
    const char* caso;
    std::string seccion;
    std::optional<std::string> clave;
    std::optional<std::string> valor;
  } casos[] = {
      {"valor con LF", "General", "k", "1\n[Nueva]"},
      {"valor con CR", "General", "k", "1\rz=2"},
      {"valor con NUL", "General", "k", nulo},
      {"clave con CR LF", "General", "a\r\nb", "1"},
      {"sección con LF", "Gen\neral", "k", "1"},
      {"sección con NUL al quitarla", nulo, std::nullopt, std::nullopt},
      {"clave con =", "General", "a=b", "1"},
      {"sección con ]", "Gen]eral", "k", "1"},
      {"sección con ] al quitarla", "Otra]", std::nullopt, std::nullopt},
  };
  // These texts would change the structure of the file: "1\n[Nueva]" would open a section, "a=b"
  // would be read back as key "a", and "Gen]eral" would close its name early. Removals are held to
  // the same rule.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    t.Crear("qz.ini", kMuestra);
    EXPECT_EQ(0, WritePrivateProfileString(c.seccion, c.clave, c.valor, f));
    EXPECT_EQ(kMuestra, t.Leer("qz.ini"));
  }
  // The refusal has to come before the file is created.
  EXPECT_EQ(0, WritePrivateProfileString("S", "k", "\n", t("nuevo.ini")));
  EXPECT_FALSE(std::filesystem::exists(t("nuevo.ini")));
}

TEST(Ini, NoSustituyeLoQueNoPuedeLeer) {
  CarpetaPrueba t;
  // Putting a file below it turns "qz.ini" into a folder, which the write must neither replace nor
  // remove.
  t.Crear("qz.ini/dentro", "x");
  EXPECT_EQ(0, WritePrivateProfileString("S", "k", "v", t("qz.ini")));
  EXPECT_TRUE(std::filesystem::is_directory(t("qz.ini")));
  // A missing parent folder is not created for a path that names one.
  EXPECT_EQ(0, WritePrivateProfileString("S", "k", "v", t("falta/qz.ini")));
  EXPECT_EQ(0, WritePrivateProfileString("S", "k", "v", ""));
}

TEST(Ini, UnNombreSinCarpetaEstaEnLaCarpetaDeWindows) {
  CarpetaPrueba t;
  VariableEntorno windows("QZ_WINDIR", t("win"));
  // The name has no folder, so it lands in the one given by QZ_WINDIR, which the test has not
  // created beforehand.
  EXPECT_NE(0, WritePrivateProfileString("S", "k", "v", "QZ.INI"));
  EXPECT_EQ("[S]\r\nk=v\r\n", t.Leer("win/QZ.INI"));
  EXPECT_EQ("v", Leer("qz.ini", "s", "K"));
}

}  // namespace

namespace {

TEST(Ini, FailedReplaceLeavesTheFileAsItWas) {
  plataforma::pruebas::CarpetaPrueba t;
  const std::string texto = "[S]\r\nk=1\r\n";
  t.Crear("a.ini", texto);
  // The hook returns the error that an operation must fail with, or 0 to let it go ahead. Only the
  // rename fails here, so the steps before it really run.
  auto anterior =
      plataforma::EstablecerFallosFicheros([](plataforma::OperacionFichero op, const std::string&) {
        return op == plataforma::OperacionFichero::Renombrado ? ENOSPC : 0;
      });
  EXPECT_EQ(0, plataforma::WritePrivateProfileString("S", std::string("k"), std::string("2"),
                                                     t("a.ini")));
  // Put back before the checks, so the simulated failure does not reach other tests.
  plataforma::EstablecerFallosFicheros(anterior);
  EXPECT_EQ(texto, t.Leer("a.ini"));
  EXPECT_EQ(std::vector<std::string>{"a.ini"}, t.Nombres());
}

}  // namespace
