/*
 * Checks the marking of files: booCodificarFichero appends "Z", the keyed digest and a line end to
 * a temporary copy or to the file itself, and booDeCodificarFichero computes the digest again and
 * compares it with that mark. Expected digests come straight from clsMD5, so the marker isn't
 * tested against itself. The key comes from strClave or from two environment variables, which the
 * fixture removes first. The later tests make writes fail or change the source halfway, to show
 * that a failure leaves the files as they were.
 */
#include "utiles/clsQrtMD5.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"
#include "plataforma/MsgBox.h"
#include "plataforma/Rutas.h"
#include "utiles/clsMD5.h"
#include "utiles/tests/CarpetaPrueba.h"
#include "utiles/tests/Entorno.h"

namespace QZUtiles::pruebas {
namespace {

using Marcador = ::QZUtiles::clsQrtMD5;
using prueba::CarpetaPrueba;
using prueba::Patron;
using prueba::VariableEntorno;

constexpr const char* kClave = "Clave de prueba";
constexpr const char* kNoCoincide = "La clave del fichero no coincide con su contenido.";

// Every test works in its own folder, with the temporary folder inside it and
// no default key from the machine.
class clsQrtMD5 : public ::testing::Test {
 protected:
  clsQrtMD5()
      : tmp_("TMPDIR", carpeta_.Carpeta().string()),
        clave_("QZ_CLAVE_MARCA", std::nullopt),
        fichero_("QZ_CLAVE_MARCA_FICHERO", std::nullopt) {}

  // The marker works on a temporary copy unless the test turns booUtilizarTemporal off.
  std::shared_ptr<Marcador> ConClave(const std::string& clave = kClave) {
    auto q = std::make_shared<Marcador>();
    q->strClave(clave);
    return q;
  }
  // Works out the digest a mark should carry. An empty key means no key at all; any other is
  // filled with spaces to 64 characters. The key must not be longer than that, or the unsigned
  // subtraction wraps to a huge length.
  static std::string Digest(const std::string& ruta, const std::string& clave) {
    clsMD5 md5;
    if (clave.empty()) return md5.DigestFileToHexStr(ruta, 0);
    return md5.DigestFileToHexStr(ruta, 0, clave + std::string(64 - clave.size(), ' '));
  }
  // Sources and temporary files share one folder here, so the name prefix tells them apart.
  size_t FicherosTemporales() const {
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(carpeta_.Carpeta()))
      if (e.path().filename().string().rfind("QRT", 0) == 0) ++n;
    return n;
  }

  // Declared before the guards because the initializer of tmp_ needs its path.
  CarpetaPrueba carpeta_;
  VariableEntorno tmp_;
  VariableEntorno clave_;
  VariableEntorno fichero_;
};

TEST_F(clsQrtMD5, MarksATemporaryCopyAndChecksIt) {
  const std::string datos = Patron(1000);
  const std::string origen = carpeta_.Escribir("origen", datos);
  auto q = ConClave();
  EXPECT_TRUE(q->booUtilizarTemporal());
  ASSERT_TRUE(q->booCodificarFichero(origen));
  EXPECT_EQ(0, q->intError());
  EXPECT_EQ(Digest(origen, kClave), q->strMD5());
  EXPECT_EQ(datos, CarpetaPrueba::Leer(origen));
  const std::string marcado = q->strFicheroCodificado();
  ASSERT_NE("", marcado);
  EXPECT_NE(origen, plataforma::RutaLocal(marcado));
  // The marked copy is 1035 bytes long: the 1000 of the source unchanged and then the 35 of the
  // mark.
  EXPECT_EQ(datos + "Z" + q->strMD5() + "\r\n", plataforma::LeerBytes(marcado));

  // A second object does the checking, so the result can only come from the file and the key.
  auto otro = ConClave();
  EXPECT_TRUE(otro->booDeCodificarFichero(marcado));
  EXPECT_EQ(0, otro->intError());
  EXPECT_EQ(q->strMD5(), otro->strMarcaFichero());
  EXPECT_EQ(q->strMD5(), otro->strMD5());
}

TEST_F(clsQrtMD5, MarksTheFileItself) {
  const std::string origen = carpeta_.Escribir("origen", Patron(300));
  auto q = ConClave();
  q->booUtilizarTemporal(false);
  ASSERT_TRUE(q->booCodificarFichero(origen));
  EXPECT_EQ(origen, q->strFicheroCodificado());
  // 300 bytes of data and 35 of mark. Marking in place returns the source's own path and makes no
  // temporary file.
  EXPECT_EQ(335u, CarpetaPrueba::Leer(origen).size());
  EXPECT_EQ(0u, FicherosTemporales());
  EXPECT_TRUE(ConClave()->booDeCodificarFichero(origen));
}

TEST_F(clsQrtMD5, DetectsAChangedByte) {
  struct {
    size_t longitud;
    size_t posicion;
    bool detectado;
  } casos[] = {
      {1000, 0, true},
      {1000, 999, true},
      {100, 50, true},
      // The digest leaves out the last block of a source whose length is a
      // multiple of 64, and the bytes past 56 of a last block of 57 to 63.
      {128, 100, false},
      {127, 125, false},
      {127, 60, true},
  };
  // For 1000 bytes the last block holds 40, so position 999 is within its first 56 and is seen.
  // For 127 bytes position 125 is the 62nd byte of the last block and is missed, while 60 belongs
  // to the first block. A change that is seen is reported as a wrong key, as the two can't be told
  // apart.
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.longitud) + " " + std::to_string(c.posicion));
    const std::string origen = carpeta_.Escribir("origen", Patron(c.longitud));
    auto q = ConClave();
    q->booUtilizarTemporal(false);
    ASSERT_TRUE(q->booCodificarFichero(origen));
    std::string marcado = CarpetaPrueba::Leer(origen);
    marcado[c.posicion] ^= 0x01;
    carpeta_.Escribir("origen", marcado);
    auto comprobar = ConClave();
    EXPECT_EQ(c.detectado, !comprobar->booDeCodificarFichero(origen));
    EXPECT_EQ(c.detectado, comprobar->booClaveIncorrecta());
  }
}

TEST_F(clsQrtMD5, ReportsAWrongKey) {
  const std::string origen = carpeta_.Escribir("origen", Patron(500));
  auto q = ConClave("Clave A");
  q->booUtilizarTemporal(false);
  ASSERT_TRUE(q->booCodificarFichero(origen));

  auto otra = ConClave("Clave B");
  EXPECT_FALSE(otra->booDeCodificarFichero(origen));
  EXPECT_EQ(Marcador::kClaveIncorrecta, otra->intError());
  EXPECT_TRUE(otra->booClaveIncorrecta());
  EXPECT_EQ(kNoCoincide, otra->strError());

  plataforma::GrabadorMensajes grabador;
  otra->MsgBoxError();
  ASSERT_EQ(1u, grabador->cajas.size());
  EXPECT_EQ(kNoCoincide, grabador->cajas[0].texto);
  EXPECT_EQ(plataforma::vbInformation, grabador->cajas[0].botones);
  EXPECT_EQ("MD5", grabador->cajas[0].titulo);

  // Spaces after the key make no difference, since keys are filled with spaces anyway.
  EXPECT_TRUE(ConClave("Clave A   ")->booDeCodificarFichero(origen));
  EXPECT_TRUE(q->booDeCodificarFichero(origen));
  // The last check succeeded, so MsgBoxError has nothing to show and the number of boxes stays at
  // 1.
  q->MsgBoxError();
  EXPECT_EQ(1u, grabador->cajas.size());
}

TEST_F(clsQrtMD5, MarksWithoutAKeyBlockForTheEmptyKey) {
  const std::string origen = carpeta_.Escribir("origen", Patron(200));
  auto q = ConClave("");
  q->booUtilizarTemporal(false);
  ASSERT_TRUE(q->booCodificarFichero(origen));
  clsMD5 md5;
  EXPECT_EQ(md5.DigestFileToHexStr(carpeta_.Escribir("sin", Patron(200)), 0), q->strMD5());
  EXPECT_TRUE(ConClave("")->booDeCodificarFichero(origen));
  // A single space isn't an empty key: it is filled out to a block of 64 spaces, which changes the
  // digest.
  EXPECT_FALSE(ConClave(" ")->booDeCodificarFichero(origen));
}

TEST_F(clsQrtMD5, RefusesAKeyOver64Characters) {
  plataforma::GrabadorMensajes grabador;
  const std::string origen = carpeta_.Escribir("origen", Patron(200));
  auto q = ConClave();
  q->booUtilizarTemporal(false);
  // The refused key leaves the earlier one in force and shows a message box, but intError stays 0.
  // The marking below therefore succeeds with kClave. Exactly 64 characters are accepted with no
  // further box.
  q->strClave(std::string(65, 'x'));
  ASSERT_EQ(1u, grabador->cajas.size());
  EXPECT_EQ("La longitud de la clave no puede ser superior a 64 caracteres.",
            grabador->cajas[0].texto);
  EXPECT_EQ(plataforma::vbInformation, grabador->cajas[0].botones);
  EXPECT_EQ("QRT", grabador->cajas[0].titulo);
  EXPECT_EQ(0, q->intError());
  ASSERT_TRUE(q->booCodificarFichero(origen));
  EXPECT_EQ(Digest(carpeta_.Escribir("sin", Patron(200)), kClave), q->strMD5());
  q->strClave(std::string(64, 'x'));
  EXPECT_EQ(1u, grabador->cajas.size());
}

// The leading letter and the two closing bytes only take up space and may have any value. The 32
// digits are compared exactly, so the same digest in lower case fails.
TEST_F(clsQrtMD5, ReadsOnlyTheDigitsOfTheMark) {
  const std::string datos = Patron(90);
  const std::string digest = Digest(carpeta_.Escribir("sin", datos), kClave);
  std::string minusculas = digest;
  // tolower is undefined for negative values, so the character is made unsigned first.
  for (auto& c : minusculas) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  struct {
    const char* nombre;
    std::string marca;
    bool valida;
  } casos[] = {
      {"as written", "Z" + digest + "\r\n", true},
      {"another letter", "Q" + digest + "\r\n", true},
      {"another line end", "Z" + digest + "..", true},
      {"lower case", "Z" + minusculas + "\r\n", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto q = ConClave();
    EXPECT_EQ(c.valida, q->booDeCodificarFichero(carpeta_.Escribir("marcado", datos + c.marca)));
  }
}

TEST_F(clsQrtMD5, ReportsFilesItCannotUse) {
  auto q = ConClave();
  EXPECT_FALSE(q->booDeCodificarFichero(carpeta_.Ruta("no existe")));
  EXPECT_EQ(plataforma::vbErrArchivoNoEncontrado, q->intError());
  EXPECT_FALSE(q->booClaveIncorrecta());
  EXPECT_EQ(plataforma::DescripcionError(plataforma::vbErrArchivoNoEncontrado), q->strError());
  EXPECT_FALSE(q->booCodificarFichero(carpeta_.Ruta("no existe")));
  EXPECT_EQ(plataforma::vbErrArchivoNoEncontrado, q->intError());
  EXPECT_EQ("", q->strFicheroCodificado());

  // Five bytes can't hold a 35-byte mark, so this fails with an error number of its own and not as
  // a wrong key.
  EXPECT_FALSE(q->booDeCodificarFichero(carpeta_.Escribir("corto", "Z0123")));
  EXPECT_GT(q->intError(), 0);
  // A long enough file with no mark has its last 35 bytes taken for one. They don't match, so it
  // is reported as a wrong key.
  EXPECT_FALSE(q->booDeCodificarFichero(carpeta_.Escribir("sin marca", Patron(400))));
  EXPECT_TRUE(q->booClaveIncorrecta());
}

TEST_F(clsQrtMD5, TakesTheDefaultKeyFromItsSetting) {
  const std::string origen = carpeta_.Escribir("origen", Patron(200));
  const std::string sin = carpeta_.Escribir("sin", Patron(200));
  {
    VariableEntorno clave("QZ_CLAVE_MARCA", "clave de la instalacion");
    Marcador q;
    // Marking goes to a temporary copy by default, so the source keeps its bytes and serves both
    // blocks.
    ASSERT_TRUE(q.booCodificarFichero(origen));
    EXPECT_EQ(Digest(sin, "clave de la instalacion"), q.strMD5());
  }
  {
    // Only the first line of the key file is the key; the line end and what follows it are left
    // out.
    VariableEntorno fichero("QZ_CLAVE_MARCA_FICHERO",
                            carpeta_.Escribir("clave.txt", "clave en fichero\r\nresto"));
    Marcador q;
    ASSERT_TRUE(q.booCodificarFichero(origen));
    EXPECT_EQ(Digest(sin, "clave en fichero"), q.strMD5());
  }
}

// Regression: with no key setting the marking went on without any key; now
// it fails with its own error until the host sets a key.
TEST_F(clsQrtMD5, FailsWithoutAnyKey) {
  const std::string origen = carpeta_.Escribir("origen", Patron(200));
  // Naming a key file that doesn't exist gives the same error as having no setting.
  VariableEntorno fichero("QZ_CLAVE_MARCA_FICHERO", carpeta_.Ruta("no existe"));
  Marcador q;
  EXPECT_FALSE(q.booCodificarFichero(origen));
  EXPECT_EQ(Marcador::kSinClave, q.intError());
  EXPECT_EQ("No hay clave para marcar el fichero: falta el valor QZ_CLAVE_MARCA.", q.strError());
  EXPECT_EQ("", q.strFicheroCodificado());
  EXPECT_EQ(0u, FicherosTemporales());
  EXPECT_FALSE(q.booDeCodificarFichero(origen));
  EXPECT_EQ(Marcador::kSinClave, q.intError());
  EXPECT_FALSE(q.booClaveIncorrecta());
  // Setting a key on the same object is enough to recover from the error.
  q.strClave(kClave);
  EXPECT_TRUE(q.booCodificarFichero(origen));
}

// Writes past this many bytes fail (EFBIG) while the guard lives.
class LimiteEscritura {
 public:
  explicit LimiteEscritura(rlim_t bytes) {
    // By default SIGXFSZ ends the process. Ignoring it lets the write return an error that the
    // code under test can handle.
    anteriorSenal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &anterior_);
    rlimit nuevo = anterior_;
    // Only the soft limit is lowered, so the destructor can raise it again without special rights.
    // The limit holds for the whole process.
    nuevo.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &nuevo);
  }
  // The limit is lifted before the signal handler returns, so no write can meet the low limit with
  // the default handler in place.
  ~LimiteEscritura() {
    ::setrlimit(RLIMIT_FSIZE, &anterior_);
    std::signal(SIGXFSZ, anteriorSenal_);
  }

 private:
  rlimit anterior_{};
  void (*anteriorSenal_)(int);
};

// Regression: a failed copy still advertised the half-written temporary file
// as the marked file; now nothing is advertised and the copy is removed.
TEST_F(clsQrtMD5, LeavesNoPartialCopy) {
  const std::string origen = carpeta_.Escribir("origen", Patron(5000));
  auto q = ConClave();
  bool resultado = true;
  {
    LimiteEscritura limite(3000);
    resultado = q->booCodificarFichero(origen);
  }
  EXPECT_FALSE(resultado);
  EXPECT_GT(q->intError(), 0);
  EXPECT_EQ("", q->strFicheroCodificado());
  EXPECT_EQ(0u, FicherosTemporales());
  EXPECT_EQ(Patron(5000), CarpetaPrueba::Leer(origen));
}

// Regression: a failed append in place could leave part of the mark behind.
TEST_F(clsQrtMD5, KeepsTheFileLengthWhenTheAppendFails) {
  const std::string origen = carpeta_.Escribir("origen", Patron(990));
  auto q = ConClave();
  q->booUtilizarTemporal(false);
  bool resultado = true;
  {
    // The marked file would need 1025 bytes, so only the first 10 of the mark fit under the limit.
    // The file must be cut back to its 990.
    LimiteEscritura limite(1000);
    resultado = q->booCodificarFichero(origen);
  }
  EXPECT_FALSE(resultado);
  EXPECT_GT(q->intError(), 0);
  EXPECT_EQ("", q->strFicheroCodificado());
  EXPECT_EQ(Patron(990), CarpetaPrueba::Leer(origen));
}

// Regression: the digest was taken from the source and the copy read the
// source again, so a source that changed in between got a mark that did
// not match the copy it was written into.
TEST_F(clsQrtMD5, MarksTheBytesItCopied) {
  const std::string origen = carpeta_.Escribir("origen", Patron(200000));
  auto q = ConClave();
  bool cambiado = false;
  // Before the first piece of the copy is written, a later part of the
  // source changes.
  auto anterior = plataforma::EstablecerFallosFicheros(
      [&](plataforma::OperacionFichero op, const std::string&) {
        // The flag makes the change happen once. The standard stream doesn't pass through the
        // hooked file layer, and in-and-out mode keeps the rest of the file. It closes at the end
        // of this block, so the change is on disk before the copy goes on.
        if (!cambiado && op == plataforma::OperacionFichero::Escritura) {
          std::fstream f(origen, std::ios::in | std::ios::out | std::ios::binary);
          f.seekp(150000);
          f << "cambio";
          cambiado = true;
        }
        return 0;
      });
  const bool marcado = q->booCodificarFichero(origen);
  // The earlier hook is put back before the first ASSERT, which could leave the test early with a
  // hook that refers to dead locals.
  plataforma::EstablecerFallosFicheros(anterior);
  // If the source had never changed, the checks below would pass without proving anything.
  ASSERT_TRUE(cambiado);
  ASSERT_TRUE(marcado);
  const std::string copia = plataforma::LeerBytes(q->strFicheroCodificado());
  // The copy took in the change, and the next line shows that its mark was computed from those
  // same bytes.
  EXPECT_EQ("cambio", copia.substr(150000, 6));
  EXPECT_TRUE(ConClave()->booDeCodificarFichero(q->strFicheroCodificado()));
}

TEST_F(clsQrtMD5, FailsWhenNoTemporaryFileCanBeMade) {
  const std::string origen = carpeta_.Escribir("origen", Patron(100));
  // TMPDIR now points below a regular file, so no temporary file can be created. The marking
  // reports a path error, not a missing source, and gives no name.
  VariableEntorno tmp("TMPDIR", origen + "/debajo");
  auto q = ConClave();
  EXPECT_FALSE(q->booCodificarFichero(origen));
  EXPECT_EQ(plataforma::vbErrAccesoRuta, q->intError());
  EXPECT_EQ("", q->strFicheroCodificado());
}

}  // namespace
}  // namespace QZUtiles::pruebas
