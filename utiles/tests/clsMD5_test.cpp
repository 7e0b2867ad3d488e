/*
 * Pins the digests of clsMD5 against fixed tables, for texts, for files with and without a key,
 * and for bytes fed by hand through MD5Init, MD5Update and MD5Final in that order. The lengths
 * cluster around 64-byte blocks and 64 KiB read pieces, where the result depends on how the data
 * is cut. File runs leave their outcome in the object (intError, strError, booProcesoOK,
 * strMarcaFichero), so the tests read it before the next digest replaces it. One object often
 * serves a whole table, which also shows that nothing carries over from one digest to the next.
 */
#include "utiles/clsMD5.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "plataforma/ErrorVB.h"
#include "pruebas/ErrorEsperado.h"
#include "utiles/tests/CarpetaPrueba.h"

namespace QZUtiles {
namespace {

using prueba::CarpetaPrueba;
using prueba::Patron;

constexpr const char* kClave = "Clave de prueba";
// The digest of zero bytes. It recurs wherever nothing is left to hash, including a file that
// holds only its mark.
constexpr const char* kVacio = "D41D8CD98F00B204E9800998ECF8427E";

// Cycles through a to z, so 28 gives the alphabet followed by "ab". As 64 is not a multiple of 26,
// neighbouring 64-byte blocks differ, and a block skipped or hashed twice would change the digest.
std::string Letras(size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s.push_back(static_cast<char>('a' + i % 26));
  return s;
}

// Both repeated texts end with 56 bytes in their last block (120 - 64 = 56). That is the first
// length at which the 0x80 byte and the 8-byte bit count of MD5 no longer fit in the same block.
TEST(clsMD5, DigestsKnownTexts) {
  struct {
    std::string texto;
    const char* digest;
  } casos[] = {
      {"abc", "900150983CD24FB0D6963F7D28E17F72"},
      {std::string(56, 'a'), "959729528C4D3149AAED8B0ACA8859BB"},
      {std::string(120, 'a'), "9636CF2D40650B47F6912AAC2B8A9649"},
  };
  clsMD5 md5;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto.size());
    EXPECT_EQ(c.digest, md5.DigestStrToHexStr(c.texto));
  }
}

// Lengths around the ones where the closing step departs from RFC 1321
// (56, 120, 121 and 127 bytes); every other length gives RFC 1321's digest.
TEST(clsMD5, ClosesTextsByItsOwnRule) {
  struct {
    size_t longitud;
    const char* digest;
  } casos[] = {
      {0, kVacio},
      {1, "0CC175B9C0F1B6A831C399E269772661"},
      {55, "0D7AE056B2F015CD7DC67494EFD658F1"},
      {56, "7625625A9B379F9A583DCD9BB4816E0D"},
      {57, "FD62AFAF3AA1E2A52882CB464F5CCC4D"},
      {63, "1B30C0670C15E7DA3C2BA7BCE77EBE99"},
      {64, "A2EAF6295C32ADC403865FD96A2F182B"},
      {65, "EBA2CCE0CA8DF47E62414A736B3105A2"},
      {119, "B05187E08DA41FA3EF16BD56AFAAFD99"},
      {120, "B7B6E700160CBAA23D83AA22A22DC51E"},
      {121, "972B609FC01CF4AC3225CE6D57743ACC"},
      {127, "A2F6ACFA3A379C11D789BE5C2BA4ABFF"},
      {128, "3E8C1CCBD71838EF3DF4B72E57FB9BF6"},
      {200, "32CCE8C4F2BF6F04DBB71B5CB9E37C30"},
  };
  clsMD5 md5;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.longitud);
    EXPECT_EQ(c.digest, md5.DigestStrToHexStr(Letras(c.longitud)));
  }
}

TEST(clsMD5, DigestsTextsInWindows1252) {
  // "ñ" is the one byte 0xF1 in the system's code page.
  clsMD5 porPasos;
  // These raw bytes go straight to the hash with no text conversion, so equal digests show that
  // DigestStrToHexStr turned its text into the same three bytes first.
  std::vector<uint8_t> bytes = {'a', 0xF1, 'o'};
  int32_t n = 3;
  porPasos.MD5Init();
  porPasos.MD5Update(n, bytes);
  porPasos.MD5Final();
  clsMD5 md5;
  EXPECT_EQ(porPasos.GetValues(), md5.DigestStrToHexStr("año"));
}

// Each length has three digests: no key argument, an ordinary key, and a key that is present but
// empty. The last two differ from the first even for an empty file, because a key adds a block of
// its own to what is hashed.
TEST(clsMD5, DigestsFilesWithAndWithoutKey) {
  struct {
    size_t longitud;
    const char* sinClave;
    const char* conClave;
    const char* claveVacia;
  } casos[] = {
      {0, kVacio, "DBE4B437200BE0456684947F81B73B72", "4763107EC64E92A517D228FB2743CB96"},
      {1, "8666683506AACD900BBD5A74AC4EDF68", "BF8C2A6DE8FEDA15E72E51DD82E77CD5",
       "98186BC7204E4B9CE3034ACC88426FBB"},
      {55, "52C0E574E1198DE5FE3F8F11440DCB1B", "2D4773B19F1C758C48FD45DFB9B1F077",
       "118C141BCD7E38A91856D792D262C468"},
      {56, "30E31E588D28A25FDBE827C7D37AA308", "30FE2AEA94A70486F8C424810BC74B1B",
       "47F6FA868256D11E56C1555489CB1274"},
      {57, "1C805DD236C35CAB25FCB1BC73802C51", "28AAB4B231A21FB4396C0ADA81C09766",
       "2E0B7C978023348AC28BBED208C3CF16"},
      {63, "A62F6D59E837867693F042F5B8F5A236", "616B32B4B60068C33705CFBC3685B062",
       "C78EE513584B35FE61050593CEE52713"},
      {64, "E03F5782CD04D3C197C9945FCD973CE3", "9618E82E8C969AC9213985AACC0C3F76",
       "274B68B1FB0F2CBD2EA216D9527A461F"},
      {65, "70BD662E7AEFBDA85A0F7244167B7897", "56AB67477D461571A7C4A9C42C06520B",
       "6D9668139B35EC44880CF2DF26F757E9"},
      {100, "F85D474760CB48F459327BA2209C185D", "746E354CED20E1FF3979F56EC9E010E1",
       "15FA5C743E6A442D5FB16839B9D2DE93"},
      {119, "E84905D4214F4D1CA56C2CDCC152B143", "41AAF21D1867C28D2BC0F9695D4A79F7",
       "6F49A7B2686030EDC6FDE3C754B6126F"},
      {120, "74A2F863F34AA0B7B01E4A82A27509F8", "7F624FD5EEF64FE9458E474D27177886",
       "AB40C81B22BBB0F6790430E1BFCD3E68"},
      {121, "50759334B3BF8EB0BE84C8F3FED4B75B", "5C843A188E8B3D2C0366C9B32D42ACB6",
       "20ED422E0908A90DBFF00A9E2ADB2F86"},
      {128, "16F174C9B6E4C263FEA92A57E5034D00", "BD852608955E73055E18B5420FFD8867",
       "EBF412B16996D13C8C5549A39798A9B7"},
      {1000, "10046F077F2082AC19676B8079F1CB1A", "7DD7AD8AE2E3DFBE96FA34F7302CB6D8",
       "CEC2224E6FF9EAB9871B50BF666F6237"},
      {4096, "D85E4538A6EED2944FC299B48C5E7888", "070691EF896AC542DD57F3C3B73A14CC",
       "1E1B35DB189C139856E77B4CADF20A72"},
      // The file is read in pieces of 64 KiB: lengths about a piece's end.
      {65535, "8143EF073637FFDADFEDBAEB7B593A95", "157ADC5F031812120DCC277CE4990CD9",
       "344DA7F5F03BD16361D0315D7E61B3BD"},
      {65536, "9310E31D691E5F31987CA5B24EAFFBF5", "35A7C43676450BF2ED6041D1727E38EB",
       "9F40B870096FED55FFA52CBB10094734"},
      {65537, "8BBE2BA9B420C53493027ED87DBC57C8", "3CC4BA1959693E656F29525ADF6559A3",
       "4AA714F00B4AE16E062DB16E17EA4670"},
      {65596, "BEC6A70250D22599E5ABDCCBA26DC1D1", "F47A1D42CD5A6C820670302E2BB53E42",
       "C33AB2BCB0158F1749D15F8D29D1239C"},
      {65600, "643B18313308E077B0A4335E0BB57962", "A765238952438DF2C7EFA0F7168F0BB6",
       "F536E191C7C625C53A6F0E2F7239D616"},
      {131137, "2EF5DE0E31F3AFBE30F1A64AA7660B97", "724E40C7003F65475AD44F8C61564B4A",
       "B83220BA75ADFC855C185B8A2717954D"},
  };
  CarpetaPrueba carpeta;
  clsMD5 md5;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.longitud);
    // The same name is rewritten for each length, so the path is constant and only the content can
    // change the digest.
    const std::string ruta = carpeta.Escribir("datos", Patron(c.longitud));
    // The second argument is the length of the mark at the end of the file. With 0 the whole
    // content is hashed and strMarcaFichero stays empty.
    EXPECT_EQ(c.sinClave, md5.DigestFileToHexStr(ruta, 0));
    EXPECT_EQ(c.conClave, md5.DigestFileToHexStr(ruta, 0, kClave));
    EXPECT_EQ(c.claveVacia, md5.DigestFileToHexStr(ruta, 0, ""));
    EXPECT_TRUE(md5.booProcesoOK());
    EXPECT_EQ("", md5.strMarcaFichero());
  }
}

// A digest from this class doesn't cover every byte. In 128 bytes the last block is 64 to 127, so
// changes at 64 and at 127 both go unseen; in 64 bytes the only block is the last one; in 63
// bytes, position 60 lies beyond the first 56 of a partial block. Code that relies on the digest
// to notice changes must allow for this.
TEST(clsMD5, LeavesOutTheLastBytesThatItsClosingDrops) {
  CarpetaPrueba carpeta;
  clsMD5 md5;
  struct {
    size_t longitud;
    size_t cambiado;  // a byte whose change does not reach the digest
  } casos[] = {{128, 127}, {128, 64}, {64, 0}, {63, 60}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.longitud);
    std::string datos = Patron(c.longitud);
    const std::string antes = md5.DigestFileToHexStr(carpeta.Escribir("a", datos), 0, kClave);
    // XOR with a non-zero value is certain to change the byte, so equal digests can't come from
    // equal data.
    datos[c.cambiado] ^= 0x5A;
    EXPECT_EQ(antes, md5.DigestFileToHexStr(carpeta.Escribir("a", datos), 0, kClave));
  }
}

// Characters after the 64th don't count, so 64 and 67 characters give one digest. Trailing spaces
// don't count either: the 15-character key and the same key with three spaces agree. An empty key
// is still a key, and differs from passing none.
TEST(clsMD5, TreatsKeysByTheirFirst64Characters) {
  CarpetaPrueba carpeta;
  const std::string ruta = carpeta.Escribir("datos", Patron(300));
  clsMD5 md5;
  const std::string clave64(64, 'k');
  EXPECT_EQ(md5.DigestFileToHexStr(ruta, 0, clave64),
            md5.DigestFileToHexStr(ruta, 0, clave64 + "xyz"));
  EXPECT_EQ(md5.DigestFileToHexStr(ruta, 0, kClave),
            md5.DigestFileToHexStr(ruta, 0, std::string(kClave) + "   "));
  EXPECT_NE(md5.DigestFileToHexStr(ruta, 0, ""), md5.DigestFileToHexStr(ruta, 0));
}

TEST(clsMD5, ReadsTheTrailingMarkBack) {
  CarpetaPrueba carpeta;
  clsMD5 md5;
  // The mark takes 35 bytes: one letter, 32 hexadecimal digits, CR and LF. That is the 35 passed
  // below, and only the 32 digits come back from strMarcaFichero.
  const std::string marca = "Z0123456789ABCDEF0123456789ABCDEF\r\n";
  const std::string datos = Patron(100);
  const std::string ruta = carpeta.Escribir("marcado", datos + marca);
  const std::string sinMarca = carpeta.Escribir("datos", datos);
  // The expected digest comes from a file without the mark: 135 bytes less 35 leaves the same 100
  // bytes to hash.
  const std::string esperado = md5.DigestFileToHexStr(sinMarca, 0, kClave);
  EXPECT_EQ(esperado, md5.DigestFileToHexStr(ruta, 35, kClave));
  EXPECT_TRUE(md5.booProcesoOK());
  EXPECT_EQ("0123456789ABCDEF0123456789ABCDEF", md5.strMarcaFichero());

  EXPECT_EQ(kVacio, md5.DigestFileToHexStr(carpeta.Escribir("solo", marca), 35));
  EXPECT_EQ("0123456789ABCDEF0123456789ABCDEF", md5.strMarcaFichero());
  // A run that expects no mark must clear the one read before, or a caller would take it for this
  // file's.
  md5.DigestFileToHexStr(ruta, 0);
  EXPECT_EQ("", md5.strMarcaFichero());
}

// The file is read in pieces of 64 KiB; a mark that ends a piece, straddles
// its end or lies wholly in the next one reads back alike.
TEST(clsMD5, ReadsTheMarkBackAcrossAReadPiece) {
  CarpetaPrueba carpeta;
  clsMD5 md5;
  const std::string marca = "Z0123456789ABCDEF0123456789ABCDEF\r\n";
  // With 65501 bytes the mark ends exactly at 65536; with 65526 it has 10 bytes in the first piece
  // and 25 in the second; with 65536 it starts the second piece.
  for (size_t longitud : {65536u - 35u, 65536u - 10u, 65536u}) {
    SCOPED_TRACE(longitud);
    const std::string datos = Patron(longitud);
    const std::string esperado =
        md5.DigestFileToHexStr(carpeta.Escribir("datos", datos), 0, kClave);
    EXPECT_EQ(esperado,
              md5.DigestFileToHexStr(carpeta.Escribir("marcado", datos + marca), 35, kClave));
    EXPECT_TRUE(md5.booProcesoOK());
    EXPECT_EQ("0123456789ABCDEF0123456789ABCDEF", md5.strMarcaFichero());
  }
}

// The mark must fit both the file and its own limits: 34 bytes are one short of a 35-byte mark,
// while 2 and 65 are refused even though the file has 100 bytes. Failures are reported through the
// object and not thrown.
TEST(clsMD5, ReportsFileFailuresInIntError) {
  CarpetaPrueba carpeta;
  const std::string corto = carpeta.Escribir("corto", std::string(34, 'x'));
  const std::string normal = carpeta.Escribir("normal", std::string(100, 'x'));
  struct {
    const char* nombre;
    std::string ruta;
    int32_t marca;
    int16_t error;
  } casos[] = {
      {"missing file", carpeta.Ruta("no existe"), 0, plataforma::vbErrNumeroArchivo},
      {"shorter than the mark", corto, 35, 63},
      {"mark of 2 bytes", normal, 2, plataforma::vbErrLlamadaNoValida},
      {"mark over 64 bytes", normal, 65, plataforma::vbErrSubindice},
  };
  clsMD5 md5;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A failed run still answers 32 characters, so the returned text can't tell failure from
    // success. Callers have to look at intError or booProcesoOK.
    EXPECT_EQ(32u, md5.DigestFileToHexStr(c.ruta, c.marca).size());
    EXPECT_EQ(c.error, md5.intError());
    EXPECT_FALSE(md5.booProcesoOK());
    EXPECT_EQ(plataforma::DescripcionError(c.error), md5.strError());
  }
  // A later good run on the same object clears both the number and the text of the error.
  md5.DigestFileToHexStr(normal, 0);
  EXPECT_EQ(0, md5.intError());
  EXPECT_EQ("", md5.strError());
}

// Regression: a file too long for the closing step to count was read to its
// end (a minute for 3 GiB) before failing; its length alone decides it.
TEST(clsMD5, RefusesATooLongFileFromItsLength) {
  CarpetaPrueba carpeta;
  // The second case is the exact edge: 2^28 - 64 bytes plus a 64-byte key block make 2^28 bytes,
  // or 2^31 bits, one more than a signed 32-bit number holds. 3 GiB is beyond that range even when
  // counted in bytes.
  struct {
    const char* nombre;
    int64_t longitud;
    bool clave;
  } casos[] = {
      {"3 GiB", int64_t{3} << 30, false},
      {"2^28 bytes with the key block", (int64_t{1} << 28) - 64, true},
  };
  clsMD5 md5;
  const auto inicio = std::chrono::steady_clock::now();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const std::string ruta = carpeta.Ruta(c.nombre);
    // resize_file needs an existing file, so an empty one is created first.
    std::ofstream(ruta, std::ios::binary).close();
    std::filesystem::resize_file(ruta, static_cast<uintmax_t>(c.longitud));  // sparse
    if (c.clave) {
      md5.DigestFileToHexStr(ruta, 0, plataforma::Variant(std::string("clave")));
    } else {
      md5.DigestFileToHexStr(ruta, 0);
    }
    EXPECT_EQ(plataforma::vbErrDesbordamiento, md5.intError());
    EXPECT_EQ("Desbordamiento", md5.strError());
  }
  // Merely reading 3 GiB would normally break this bound. The steady clock keeps the measure
  // independent of changes to the system time.
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(2));
}

TEST(clsMD5, BuildsADigestStepByStep) {
  clsMD5 md5;
  md5.MD5Init();
  // The registers come back as signed decimal text, so those with the top bit set are negative:
  // 0xEFCDAB89 reads as -271733879.
  EXPECT_EQ("1732584193", md5.RegisterA());
  EXPECT_EQ("-271733879", md5.RegisterB());
  EXPECT_EQ("-1732584194", md5.RegisterC());
  EXPECT_EQ("271733878", md5.RegisterD());
  // The fourth byte lies past the count of 3 and must not be hashed, so the result is the digest
  // of "abc". The count is also checked afterwards to be unchanged.
  std::vector<uint8_t> bytes = {'a', 'b', 'c', 'X'};
  int32_t n = 3;
  md5.MD5Update(n, bytes);
  md5.MD5Final();
  EXPECT_EQ("900150983CD24FB0D6963F7D28E17F72", md5.GetValues());
  EXPECT_EQ(3, n);

  // Asking for 5 bytes of a vector of 4 raises the subscript error. Unlike the file digests, this
  // step throws to its caller.
  int32_t demasiado = 5;
  EXPECT_EQ(plataforma::vbErrSubindice,
            plataforma::pruebas::NumeroDeError([&] { md5.MD5Update(demasiado, bytes); }));
}

// Both arguments are changed in place. The count comes back as its C++ remainder by 32, sign
// included: 33 becomes 1, -64 becomes 0 and -3 stays -3. A remainder of zero or less leaves the
// value as it was. Bits pushed out at the top return at the bottom, so 0x12345678 by 4 gives
// 0x23456781.
TEST(clsMD5, RotatesLeft) {
  struct {
    int32_t valor, bits, resultado, bitsDespues;
  } casos[] = {
      {1, 1, 2, 1},
      {static_cast<int32_t>(0x80000000u), 1, 1, 1},
      {0x12345678, 32, 0x12345678, 0},
      {0x12345678, 0, 0x12345678, 0},
      {0x12345678, -64, 0x12345678, 0},
      {0x12345678, 33, 0x2468ACF0, 1},
      {0x12345678, -3, 0x12345678, -3},
      {0x12345678, 4, 0x23456781, 4},
  };
  clsMD5 md5;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.bits);
    int32_t valor = c.valor, bits = c.bits;
    EXPECT_EQ(c.resultado, md5.LongLeftRotate(valor, bits));
    EXPECT_EQ(c.bitsDespues, bits);
    EXPECT_EQ(c.resultado, valor);
  }
}

}  // namespace
}  // namespace QZUtiles
