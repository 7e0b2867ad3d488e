#include "copias/interno/FormatoCopia.h"

#include <gtest/gtest.h>

#include "plataforma/Cadenas.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Fechas.h"
#include "plataforma/MsgBox.h"
#include "pruebas/CarpetaPrueba.h"

namespace QZCopias::interno {
namespace {

// Counts bytes and does not trim, so text with accents must already be in Windows-1252 for the
// columns to line up.
std::string Campo(const std::string& texto, size_t ancho) {
  return texto.size() >= ancho ? texto.substr(0, ancho)
                               : texto + std::string(ancho - texto.size(), ' ');
}

// Line 1 and the entry lines written by hand from the layout.
std::string Linea1(const std::string& tamano, const std::string& clave,
                   const std::string& entradas) {
  // The key is converted before it is padded: "Ñandú" takes 7 bytes in UTF-8 but 5 in
  // Windows-1252, so padding it first would leave the column two blanks short.
  return Campo(tamano, 10) + Campo(plataforma::AWindows1252(clave), 40) + Campo("26/12/2026", 12) +
         Campo("9:05:00", 10) + Campo("Comentario", 40) + Campo(entradas, 6) + "\r\n";
}
std::string Entrada(const std::string& subruta, const std::string& nombre, const std::string& comp,
                    const std::string& orig) {
  return Campo(subruta, 30) + Campo(nombre, 15) + Campo(comp, 9) + Campo(orig, 9) + "\r\n";
}

// Outer blanks go before the width is applied. "ñandú" gains one blank to reach 6, so the width
// counts characters, not UTF-8 bytes.
TEST(FormatoCopia, AjustarTrimsPadsAndCuts) {
  struct {
    const char* texto;
    int32_t ancho;
    const char* resultado;
  } casos[] = {{"  250 ", 10, "250       "},
               {"", 6, "      "},
               {"ABCDEFG", 3, "ABC"},
               {"ñandú", 6, "ñandú "},
               {"x", 1, "x"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(c.resultado, Ajustar(c.texto, c.ancho));
  }
}

TEST(FormatoCopia, HeaderHoldsItsOwnSizeAndFixedColumns) {
  // Day and time are added into one serial, whole days plus a fraction of a day, which the writer
  // must split again into two columns. The blanks around the key must not reach the file.
  const DatosCabecera datos{
      "  Clave  ",
      {plataforma::DateSerial(2004, 3, 7).serial + plataforma::TimeSerial(9, 5, 3).serial},
      2,
      std::nullopt};
  const ListaCabeceras entradas{{"BD", "CUENTAS.MDB", "1234", "99999"}, {"", "A.INI", "7", "3"}};
  // Linea1 has a fixed date, so 22 bytes from offset 50 are replaced: size (10) and key (40) come
  // before them, and date (12) and time (10) are what is swapped.
  const std::string esperado =
      Linea1("250", "Clave", "2").replace(50, 22, Campo("07/03/2004", 12) + Campo("9:05:03", 10)) +
      Entrada("BD", "CUENTAS.MDB", "1234", "99999") + Entrada("", "A.INI", "7", "3");
  EXPECT_EQ(esperado, TextoCabecera(datos, entradas));
  EXPECT_EQ(120u, TextoCabecera({"", {}, 0, std::nullopt}, {}).size());
  // With a checksum the comment columns hold it after the word.
  DatosCabecera conSuma = datos;
  // The sum is written with eight hexadecimal digits, so 0xBEEF becomes 0000BEEF. Its column
  // starts at 72, which is 10 + 40 + 12 + 10.
  conSuma.suma = 0xBEEF;
  EXPECT_EQ(Campo("Comentario CRC-32 0000BEEF", 40),
            TextoCabecera(conSuma, entradas).substr(72, 40));
}

class LecturaCabeceras : public ::testing::Test {
 protected:
  // Empties the header list before reading, so entries of an earlier call cannot pass for new
  // ones. The recorded boxes are left alone; a test that reads in a loop clears them itself.
  bool Leer(const std::string& bytes, const std::string& clave = "CLAVE") {
    carpeta.Crear("COPIA.QRT", bytes);
    cabeceras.clear();
    return RecuperarCabeceras(carpeta("COPIA.QRT"), clave, cabeceras, tamano);
  }
  plataforma::pruebas::CarpetaPrueba carpeta;
  plataforma::GrabadorMensajes cajas;
  ListaCabeceras cabeceras;
  int64_t tamano = 0;
};

// The data "abcde" is exactly the 3 + 2 bytes the two entries announce, and the 250 covers the
// header alone. Fields come back with their padding, so code that uses them has to allow for
// trailing blanks.
TEST_F(LecturaCabeceras, ReadsHandWrittenHeaderColumnsAsWritten) {
  const std::string bytes = Linea1("250", "CLAVE", "2") + Entrada("SUB", "UNO.TXT", "3", "10") +
                            Entrada("", "DOS.TXT", "2", "0") + "abcde";
  ASSERT_TRUE(Leer(bytes));
  EXPECT_EQ(250, tamano);
  ASSERT_EQ(2u, cabeceras.size());
  EXPECT_EQ(Campo("SUB", 30), cabeceras[0].SUBRUTINA);
  EXPECT_EQ(Campo("UNO.TXT", 15), cabeceras[0].NOMBRE);
  EXPECT_EQ(Campo("3", 9), cabeceras[0].TAMCOMP);
  EXPECT_EQ(Campo("10", 9), cabeceras[0].TAMORIG);
  EXPECT_EQ(Campo("DOS.TXT", 15), cabeceras[1].NOMBRE);
  EXPECT_TRUE(cajas->cajas.empty());
}

// The key column holds 40 characters, so a 43-letter key that agrees in the first 40 still
// matches. Ignoring case has to work for Ñ and Ú as well.
TEST_F(LecturaCabeceras, ComparesKeysTrimmedAndWithoutCase) {
  const std::string larga(40, 'K');
  struct {
    std::string escrita;
    std::string clave;
    bool coincide;
  } casos[] = {
      {"CLAVE", "clave", true},
      {"CLAVE", "  CLAVE ", true},
      {"CLAVE", "CLAVES", false},
      {larga, larga + "MAS", true},
      {"", "", true},
      {"", "   ", true},
      {"", "X", false},
      {"Ñandú", "ñANDÚ", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.escrita + " | " + c.clave);
    cajas->cajas.clear();
    EXPECT_EQ(c.coincide, Leer(Linea1("120", c.escrita, "0"), c.clave));
    if (!c.coincide) {
      ASSERT_EQ(1u, cajas->cajas.size());
      EXPECT_EQ("La clave no coincide con la de ésta copia de seguridad", cajas->cajas[0].texto);
      EXPECT_EQ("Restaurar copia de seguridad", cajas->cajas[0].titulo);
      EXPECT_EQ(plataforma::vbInformation, cajas->cajas[0].botones);
    }
  }
}

// A backup that is damaged or hostile is refused whole, with a box that says
// why, and leaves the header list as it was.
TEST_F(LecturaCabeceras, RefusesDamagedOrHostileHeaders) {
  const std::string danada = "La copia de seguridad está dañada o incompleta";
  const std::string ruta = "Ruta de fichero no válida en la copia de seguridad: ";
  const std::string uno = Entrada("", "A.TXT", "3", "3");
  // The sound form behind most cases is one entry: 185 header bytes and the 3 data bytes "abc".
  // The header cut short announces 250 bytes and two entries but holds 185 bytes. A count of 40000
  // is above 32767, the top of a signed 16-bit integer, so it overflows instead of being reported
  // as damage.
  struct {
    const char* caso;
    std::string bytes;
    std::string texto;
  } casos[] = {
      {"letters in a size", Linea1("185", "CLAVE", "1") + Entrada("", "A.TXT", "3x", "3") + "abc",
       danada},
      {"negative size", Linea1("185", "CLAVE", "1") + Entrada("", "A.TXT", "-3", "3") + "abc",
       danada},
      {"blank size", Linea1("185", "CLAVE", "1") + Entrada("", "A.TXT", "", "3") + "abc", danada},
      {"negative count", Linea1("185", "CLAVE", "-1") + uno + "abc", "No coinciden los tipos"},
      {"count past 16 bits", Linea1("185", "CLAVE", "40000") + uno + "abc", "Desbordamiento"},
      {"wrong header size", Linea1("999", "CLAVE", "1") + uno + "abc", danada},
      {"header size with a sign", Linea1("+185", "CLAVE", "1") + uno + "abc", danada},
      {"body past the end", Linea1("185", "CLAVE", "1") + uno + "ab", danada},
      {"header cut short", (Linea1("250", "CLAVE", "2") + uno).substr(0, 200), danada},
      {"entry line without CR LF", Linea1("185", "CLAVE", "1") + uno.substr(0, 63) + "xyabc",
       danada},
      {"parent folder",
       Linea1("185", "CLAVE", "1") + Entrada("A\\..\\..", "A.TXT", "3", "3") + "abc",
       ruta + "A\\..\\..\\A.TXT"},
      {"absolute folder", Linea1("185", "CLAVE", "1") + Entrada("\\ETC", "A.TXT", "3", "3") + "abc",
       ruta + "\\ETC\\A.TXT"},
      {"slash folder", Linea1("185", "CLAVE", "1") + Entrada("/ETC", "A.TXT", "3", "3") + "abc",
       ruta + "/ETC\\A.TXT"},
      {"drive letter", Linea1("185", "CLAVE", "1") + Entrada("D:\\X", "A.TXT", "3", "3") + "abc",
       ruta + "D:\\X\\A.TXT"},
      {"separator in name", Linea1("185", "CLAVE", "1") + Entrada("", "..\\A.TX", "3", "3") + "abc",
       ruta + "..\\A.TX"},
      {"parent as name", Linea1("185", "CLAVE", "1") + Entrada("X", "..", "3", "3") + "abc",
       ruta + "X\\.."},
      {"blank name", Linea1("185", "CLAVE", "1") + Entrada("X", "", "3", "3") + "abc",
       ruta + "X\\"},
      {"control character",
       Linea1("185", "CLAVE", "1") + Entrada("", "A\x01.TXT", "3", "3") + "abc", ruta + "A?.TXT"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    cajas->cajas.clear();
    // The entry put in beforehand shows whether a refusal cleared the list or added to it, as the
    // size must still be 1.
    cabeceras = {{"previa", "", "", ""}};
    carpeta.Crear("COPIA.QRT", c.bytes);
    EXPECT_FALSE(RecuperarCabeceras(carpeta("COPIA.QRT"), "CLAVE", cabeceras, tamano));
    EXPECT_EQ(1u, cabeceras.size());
    ASSERT_EQ(1u, cajas->cajas.size());
    EXPECT_EQ(c.texto, cajas->cajas[0].texto);
    EXPECT_EQ("Recuperar cabeceras", cajas->cajas[0].titulo);
  }
}

TEST_F(LecturaCabeceras, EmptyBackupIsLineOneAlone) {
  ASSERT_TRUE(Leer(Linea1("120", "CLAVE", "0")));
  EXPECT_TRUE(cabeceras.empty());
  EXPECT_EQ(120, tamano);
  // An empty first line passes an empty key and then has no count.
  EXPECT_FALSE(Leer("\r\n", ""));
  ASSERT_EQ(1u, cajas->cajas.size());
  EXPECT_EQ("No coinciden los tipos", cajas->cajas[0].texto);
  EXPECT_EQ("Recuperar cabeceras", cajas->cajas[0].titulo);
}

// Length is judged after trimming: 15 digits with a blank at each end pass, 16 digits do not. The
// letters must also exist in Windows-1252, which has the euro sign but neither Ł nor 中, however
// short the text is.
TEST(FormatoCopia, RefusesFieldsTheFormatWouldCut) {
  struct {
    std::string texto;
    int32_t ancho;
    bool valido;
  } casos[] = {{"CUENTAS.MDB", 15, true},
               {" 123456789012345 ", 15, true},
               {"1234567890123456", 15, false},
               {"Ñandú€", 15, true},
               {"Łódź", 15, false},
               {"中", 30, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    bool valido = true;
    try {
      ComprobarCampo(c.texto, c.ancho, "El nombre");
    } catch (const plataforma::ErrorVB&) {
      valido = false;
    }
    EXPECT_EQ(c.valido, valido);
  }
}

}  // namespace
}  // namespace QZCopias::interno
