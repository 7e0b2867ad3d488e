/*
 * Exercises file operations on real files and checks the resulting bytes, permissions, names and
 * error numbers. Apart from the errno table, each test works in its own CarpetaPrueba, where
 * t("name") gives a path. Functions that take a path find names without regard to case unless told
 * that it is local. Archivo is an open file that may hold its path exclusively, and
 * ArchivoSustituto gathers new content that takes the target's place when confirmed. The source of
 * injected failures, the umask and the current folder outlast a single call, so the tests that
 * change them put them back.
 */
#include "plataforma/Ficheros.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <string>
#include <vector>

#include "plataforma/ErrorVB.h"
#include "plataforma/Rutas.h"
#include "pruebas/CarpetaPrueba.h"
#include "pruebas/ErrorEsperado.h"
#include "pruebas/ProcesoHijo.h"

namespace {

using namespace plataforma;
using plataforma::pruebas::CarpetaPrueba;

TEST(Ficheros, TraduceErrnoANumerosDelEntorno) {
  // ENOENT alone does not tell a missing file (53) from a missing folder (76), so the caller says
  // which one it was looking for. ENOTDIR is 76 even without that hint.
  struct {
    int errno_valor;
    bool buscandoCarpeta;
    int32_t numero;
  } casos[] = {
      {ENOENT, false, 53},    {ENOENT, true, 76},        {ENOTDIR, false, 76}, {EACCES, false, 70},
      {EPERM, false, 70},     {EROFS, false, 70},        {EBUSY, false, 70},   {ETXTBSY, false, 70},
      {EAGAIN, false, 70},    {EEXIST, false, 58},       {ENOSPC, false, 61},  {EDQUOT, false, 61},
      {EFBIG, false, 61},     {EIO, false, 57},          {EMFILE, false, 67},  {ENFILE, false, 67},
      {ENXIO, false, 68},     {ENODEV, false, 68},       {EXDEV, false, 74},   {EISDIR, false, 75},
      {ENOTEMPTY, false, 75}, {ENAMETOOLONG, false, 75}, {ELOOP, false, 75},   {EINVAL, false, 75},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.errno_valor);
    EXPECT_EQ(c.numero, NumeroErrorDeErrno(c.errno_valor, c.buscandoCarpeta));
  }
}

TEST(Ficheros, RechazaConLosNumerosDelEntorno) {
  CarpetaPrueba t;
  t.Crear("hay.txt", "x");
  t.Crear("otro.txt", "y");
  t.Crear("llena/a", "");
  // The number depends on the operation and not just on errno. A missing last name is 53 but a
  // missing folder before it is 76, although the system reports ENOENT for both. MkDir on an
  // existing folder gives 75, not the 58 that EEXIST has in the table, and Kill treats a folder as
  // a file that is not there.
  struct {
    const char* caso;
    std::function<void()> accion;
    int32_t numero;
  } casos[] = {
      {"abrir lo que no existe", [&] { Archivo::Abrir(t("no.txt"), ModoArchivo::Input); }, 53},
      {"abrir en carpeta que falta", [&] { Archivo::Abrir(t("falta/no.txt"), ModoArchivo::Input); },
       76},
      {"crear en carpeta que falta",
       [&] { Archivo::Abrir(t("falta/no.txt"), ModoArchivo::Output); }, 76},
      {"abrir una carpeta", [&] { Archivo::Abrir(t("llena"), ModoArchivo::Input); }, 75},
      {"escribir en una carpeta", [&] { Archivo::Abrir(t("llena"), ModoArchivo::Output); }, 75},
      {"atributos de lo que no existe", [&] { GetAttr(t("no.txt")); }, 53},
      {"atributos en carpeta que falta", [&] { GetAttr(t("falta/no.txt")); }, 76},
      {"poner atributos a lo que no existe", [&] { SetAttr(t("no.txt"), vbNormal); }, 53},
      {"poner atributos en carpeta que falta", [&] { SetAttr(t("falta/no.txt"), vbReadOnly); }, 76},
      {"longitud de lo que no existe", [&] { FileLen(t("no.txt")); }, 53},
      {"borrar lo que no existe", [&] { Kill(t("no.txt")); }, 53},
      {"borrar una carpeta", [&] { Kill(t("llena")); }, 53},
      {"copiar lo que no existe", [&] { FileCopy(t("no.txt"), t("copia.txt")); }, 53},
      {"copiar a carpeta que falta", [&] { FileCopy(t("hay.txt"), t("falta/c.txt")); }, 76},
      {"renombrar sobre otro", [&] { Name(t("hay.txt"), t("otro.txt")); }, 58},
      {"renombrar lo que no existe", [&] { Name(t("no.txt"), t("nuevo.txt")); }, 53},
      {"renombrar a carpeta que falta", [&] { Name(t("hay.txt"), t("falta/x.txt")); }, 76},
      {"crear carpeta que existe", [&] { MkDir(t("llena")); }, 75},
      {"crear carpeta dentro de una que falta", [&] { MkDir(t("falta/sub")); }, 76},
      {"quitar carpeta con ficheros", [&] { RmDir(t("llena")); }, 75},
      {"quitar carpeta que no existe", [&] { RmDir(t("falta")); }, 76},
      {"leer lo que no existe", [&] { LeerBytes(t("no.txt")); }, 53},
      {"escribir en carpeta que falta", [&] { EscribirBytes(t("falta/x"), "x"); }, 76},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    pruebas::EsperarError(c.accion, c.numero);
  }
  // A refused operation must not have touched either file. This matters most for Name, since the
  // system's rename replaces an existing target without asking.
  EXPECT_EQ("x", t.Leer("hay.txt"));
  EXPECT_EQ("y", t.Leer("otro.txt"));
}

TEST(Ficheros, DaLosAtributos) {
  CarpetaPrueba t;
  t.Crear("normal.txt", "abc");
  t.Crear("solo.txt");
  t.Crear(".oculto");
  t.Crear("carpeta/x");
  ::chmod(t("solo.txt").c_str(), 0444);
  // Read-only comes from the permissions set to 0444 above, and hidden from the leading dot of the
  // name. The last row finds the folder in spite of the other case and a trailing backslash.
  struct {
    const char* nombre;
    int32_t atributos;
  } casos[] = {
      {"normal.txt", vbNormal}, {"solo.txt", vbReadOnly},   {".oculto", vbHidden},
      {"carpeta", vbDirectory}, {"CARPETA\\", vbDirectory},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(c.atributos, GetAttr(t(c.nombre)));
  }
  EXPECT_EQ(3, FileLen(t("NORMAL.TXT")));
  EXPECT_TRUE(ExisteRuta(t("NORMAL.TXT")));
  EXPECT_TRUE(ExisteRuta(t("carpeta")));
  EXPECT_FALSE(ExisteRuta(t("no.txt")));
  // A path of blanks names nothing; it must not be taken for the current folder.
  EXPECT_FALSE(ExisteRuta("   "));
  EXPECT_TRUE(EsCarpeta(RutaSistema(t("Carpeta"))));
  EXPECT_FALSE(EsCarpeta(t("normal.txt")));
}

// Read-only takes every write permission away and gives the owner's back;
// the other permission bits stay as they were.
TEST(Ficheros, PoneYQuitaSoloLectura) {
  CarpetaPrueba t;
  t.Crear("a.txt", "x");
  ::chmod(t("a.txt").c_str(), 0664);
  // The hidden bit is accepted but leaves no trace: GetAttr below answers just vbReadOnly, as the
  // name has no leading dot.
  SetAttr(t("A.TXT"), vbReadOnly | vbHidden);
  struct stat st;
  ASSERT_EQ(0, ::stat(t("a.txt").c_str(), &st));
  EXPECT_EQ(0444u, st.st_mode & 07777);
  EXPECT_EQ(vbReadOnly, GetAttr(t("a.txt")));
  SetAttr(t("a.txt"), vbNormal);
  ASSERT_EQ(0, ::stat(t("a.txt").c_str(), &st));
  // 0444 plus the owner's 0200 is 0644. The group's write permission from the first 0664 is not
  // remembered.
  EXPECT_EQ(0644u, st.st_mode & 07777);
  EXPECT_EQ(vbNormal, GetAttr(t("a.txt")));
}

TEST(Ficheros, DaLaCarpetaActualEnLaFormaDelSistema) {
  CarpetaPrueba t;
  t.Crear("sub/x");
  const std::string antes = CurDir();
  ASSERT_EQ(0, ::chdir(t("sub").c_str()));
  const std::string actual = CurDir();
  // Goes back before comparing, because the current folder belongs to the whole process. antes is
  // in the system's form, so RutaLocal has to turn it into a path that chdir understands.
  ASSERT_EQ(0, ::chdir(RutaLocal(antes).c_str()));
  EXPECT_EQ(RutaSistema(t("sub")), actual);
}

TEST(Ficheros, CopiaRenombraYBorra) {
  CarpetaPrueba t;
  t.Crear("a.txt", "uno");
  t.Crear("b.txt", "viejo");
  // Copying replaces an existing target, whereas Name refuses one with 58.
  FileCopy(t("A.TXT"), t("b.txt"));
  EXPECT_EQ("uno", t.Leer("b.txt"));
  Name(t("b.txt"), t("c.txt"));
  EXPECT_EQ("uno", t.Leer("c.txt"));
  EXPECT_FALSE(ExisteRuta(t("b.txt")));
  // A change of case only renames the file to the new spelling.
  Name(t("c.txt"), t("C.TXT"));
  // A search without regard to case finds the source itself as the target, and that must not count
  // as an existing file. Capitals sort first in the expected list.
  EXPECT_EQ((std::vector<std::string>{"C.TXT", "a.txt"}), t.Nombres());
  t.Crear("d.txt", "otro");
  // Does what Name refuses: d.txt takes the place of the existing a.txt and its own name
  // disappears.
  Reemplazar(t("d.txt"), t("a.txt"));
  EXPECT_EQ("otro", t.Leer("a.txt"));
  Kill(t("A.txt"));
  EXPECT_EQ((std::vector<std::string>{"C.TXT"}), t.Nombres());
  MkDir(t("nueva"));
  EXPECT_TRUE(EsCarpeta(t("nueva")));
  RmDir(t("NUEVA"));
  EXPECT_FALSE(ExisteRuta(t("nueva")));
}

TEST(Ficheros, EscribeBytesDeUnaVezSinDejarTemporales) {
  CarpetaPrueba t;
  // The length is given because the text holds a zero byte, at which a plain literal would end.
  EscribirBytes(t("f.bin"), std::string("a\0b\r\n", 5));
  EXPECT_EQ(std::string("a\0b\r\n", 5), LeerBytes(t("F.BIN")));
  ::chmod(t("f.bin").c_str(), 0640);
  // The new content must go to the existing f.bin under its old spelling. A second file called
  // F.bin would show in the list of names below.
  EscribirBytes(t("F.bin"), "nuevo");
  EXPECT_EQ("nuevo", t.Leer("f.bin"));
  struct stat st;
  ASSERT_EQ(0, ::stat(t("f.bin").c_str(), &st));
  // The permissions of the old file carry over to the content that replaces it.
  EXPECT_EQ(0640u, st.st_mode & 07777);
  EXPECT_EQ((std::vector<std::string>{"f.bin"}), t.Nombres());
}

// Many replacements can wait closed at once; only the confirmed ones take
// their target's place, the others leave nothing behind.
TEST(ArchivoSustituto, ReplacesOnlyWhenConfirmed) {
  CarpetaPrueba t;
  t.Crear("a.txt", "viejo a");
  t.Crear("b.txt", "viejo b");
  ::chmod(t("a.txt").c_str(), 0640);
  {
    // The three differ in how they end: a is closed and confirmed, b is neither, and c is
    // confirmed for a target that does not exist yet.
    ArchivoSustituto a(t("A.TXT"));
    ArchivoSustituto b(t("b.txt"));
    ArchivoSustituto c(t("c.txt"));
    a.Escribir("nuevo a");
    b.Escribir("nuevo b");
    c.Escribir("nuevo c");
    a.Cerrar();
    c.Cerrar();
    // Closing only finishes the writing; the old content stays in place until Confirmar.
    EXPECT_EQ("viejo a", t.Leer("a.txt"));
    a.Confirmar();
    c.Confirmar();
  }
  EXPECT_EQ("nuevo a", t.Leer("a.txt"));
  // b went out of scope unconfirmed, which discards its new content.
  EXPECT_EQ("viejo b", t.Leer("b.txt"));
  EXPECT_EQ("nuevo c", t.Leer("c.txt"));
  struct stat st;
  ASSERT_EQ(0, ::stat(t("a.txt").c_str(), &st));
  EXPECT_EQ(0640u, st.st_mode & 07777);
  EXPECT_EQ((std::vector<std::string>{"a.txt", "b.txt", "c.txt"}), t.Nombres());
}

TEST(Archivo, AbreEnCadaModo) {
  CarpetaPrueba t;
  t.Crear("f.txt", "contenido");
  {
    auto f = Archivo::Abrir(t("F.TXT"), ModoArchivo::Input);
    // Reads go on from where the last one stopped, and at the end they give an empty text instead
    // of an error. Longitud is the size of the whole file, wherever the position is.
    EXPECT_EQ("conte", f->Leer(5));
    EXPECT_EQ("nido", f->LeerTodo());
    EXPECT_EQ("", f->Leer(3));
    EXPECT_EQ(9, f->Longitud());
  }
  // The returned pointer lives until the end of the statement, so the file is already closed when
  // the next line reads it.
  Archivo::Abrir(t("f.txt"), ModoArchivo::Append)->Escribir("+mas");
  EXPECT_EQ("contenido+mas", t.Leer("f.txt"));
  {
    auto f = Archivo::Abrir(t("f.txt"), ModoArchivo::Binary);
    // Positions count from 0 and writing replaces bytes without inserting: XY takes the place of
    // "nt" in "contenido". Truncar(4) then leaves "coXY".
    f->Posicionar(2);
    f->Escribir("XY");
    f->Posicionar(0);
    EXPECT_EQ("coXYenido+mas", f->LeerTodo());
    f->Truncar(4);
    f->Sincronizar();
    EXPECT_EQ(4, f->Longitud());
  }
  EXPECT_EQ("coXY", t.Leer("f.txt"));
  {
    auto f = Archivo::Abrir(t("f.txt"), ModoArchivo::Output);
    EXPECT_EQ(0, f->Longitud());
    f->Escribir("nuevo");
  }
  EXPECT_EQ("nuevo", t.Leer("f.txt"));
  // Binary creates a missing file, but unlike Output it keeps the content of one that exists, as
  // the block above relies on.
  Archivo::Abrir(t("creado.bin"), ModoArchivo::Binary)->Escribir("b");
  EXPECT_EQ("b", t.Leer("creado.bin"));
}

TEST(Archivo, CerradoRechazaCadaOperacion) {
  CarpetaPrueba t;
  auto f = Archivo::Abrir(t("f.txt"), ModoArchivo::Output);
  f->Cerrar();
  EXPECT_FALSE(f->Abierto());
  // Closing twice is allowed; only the operations that need an open file raise 52.
  f->Cerrar();
  pruebas::EsperarError([&] { f->Escribir("x"); }, 52);
  pruebas::EsperarError([&] { f->Leer(1); }, 52);
  pruebas::EsperarError([&] { f->Longitud(); }, 52);
  pruebas::EsperarError([&] { f->Posicionar(0); }, 52);
  pruebas::EsperarError([&] { f->Truncar(0); }, 52);
  pruebas::EsperarError([&] { f->Sincronizar(); }, 52);
}

// Reads through a plain stream because Archivo would be refused while the file is held. The hold
// binds only those who ask for it.
std::string Contenido(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// What another opener meets while `ruta` is held; the held bytes must survive.
void ComprobarRetenido(const std::string& ruta, const std::string& bytes) {
  // One exclusive holder shuts out the other openings too, including those that do not ask to be
  // exclusive, and also deleting, copying and renaming. The two that empty the file need care: the
  // hold must be checked before the content is cut, or the refusal would come too late.
  struct {
    const char* caso;
    std::function<void()> accion;
  } casos[] = {
      {"exclusivo", [&] { Archivo::Abrir(ruta, ModoArchivo::Binary, true); }},
      {"vaciar exclusivo", [&] { Archivo::Abrir(ruta, ModoArchivo::Output, true); }},
      {"vaciar", [&] { Archivo::Abrir(ruta, ModoArchivo::Output); }},
      {"leer", [&] { Archivo::Abrir(ruta, ModoArchivo::Input); }},
      {"leer exclusivo", [&] { Archivo::Abrir(ruta, ModoArchivo::Input, true); }},
      {"borrar", [&] { Kill(ruta); }},
      {"reescribir", [&] { EscribirBytes(ruta, "otro"); }},
      {"copiar", [&] { FileCopy(ruta, ruta + ".copia"); }},
      {"renombrar", [&] { Name(ruta, ruta + ".nuevo"); }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    pruebas::EsperarError(c.accion, 70);
  }
  EXPECT_TRUE(RetenidoPorOtro(ruta));
  // The path may come in another case than the file's real name, so RutaLocal finds the spelling
  // that the plain stream needs.
  EXPECT_EQ(bytes, Contenido(RutaLocal(ruta)));
}

TEST(Archivo, ExclusivoRechazaAOtraAperturaDelMismoProceso) {
  CarpetaPrueba t;
  auto retenido = Archivo::Abrir(t("conex0001.usr"), ModoArchivo::Output, true);
  // The bytes are checked while the file is still open, so a write has to reach the file at once
  // and not wait in a buffer.
  retenido->Escribir("vivo");
  // The hold has to belong to the opening and not to the process. A classic fcntl record lock
  // would let this second opening through, as both are in one process.
  ComprobarRetenido(t("CONEX0001.USR"), "vivo");
  retenido->Cerrar();
  // Closing ends the hold but leaves the file, which can now be deleted.
  EXPECT_FALSE(RetenidoPorOtro(t("conex0001.usr")));
  Kill(t("conex0001.usr"));
  EXPECT_FALSE(ExisteRuta(t("conex0001.usr")));
}

// An exclusive open used to follow a link in the last name: it created,
// locked or emptied the file of somebody else's choosing that a link planted
// in a shared folder led to.
TEST(Archivo, ExclusivoNuncaPasaPorUnEnlace) {
  CarpetaPrueba t;
  t.Crear("ajeno.txt", "importante");
  // Sets up a symbolic link to a file, one to a name that does not exist, a second hard link to
  // the same file, and a named pipe.
  ASSERT_EQ(0, ::symlink(t("ajeno.txt").c_str(), t("simbolico.usr").c_str()));
  ASSERT_EQ(0, ::symlink(t("nuevo.txt").c_str(), t("colgante.usr").c_str()));
  ASSERT_EQ(0, ::link(t("ajeno.txt").c_str(), t("duro.usr").c_str()));
  ASSERT_EQ(0, ::mkfifo(t("tuberia.usr").c_str(), 0600));
  // A named pipe with no reader is refused at once (68) instead of blocking.
  struct {
    const char* nombre;
    ModoArchivo modo;
    int32_t numero;
  } casos[] = {
      {"simbolico.usr", ModoArchivo::Output, 75}, {"simbolico.usr", ModoArchivo::Binary, 75},
      {"colgante.usr", ModoArchivo::Output, 75},  {"colgante.usr", ModoArchivo::Binary, 75},
      {"duro.usr", ModoArchivo::Output, 75},      {"tuberia.usr", ModoArchivo::Output, 68},
      {"tuberia.usr", ModoArchivo::Binary, 75}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    pruebas::EsperarError([&] { Archivo::Abrir(t(c.nombre), c.modo, true); }, c.numero);
  }
  // After the refusals the linked file has its content and no hold, and the dangling link has not
  // created its target.
  EXPECT_EQ("importante", t.Leer("ajeno.txt"));
  EXPECT_FALSE(RetenidoPorOtro(t("ajeno.txt")));
  EXPECT_FALSE(ExisteRuta(t("nuevo.txt")));
  // Only exclusive openings refuse a link; an ordinary one still follows it.
  EXPECT_NO_THROW(Archivo::Abrir(t("simbolico.usr"), ModoArchivo::Input)->Cerrar());
}

TEST(Archivo, PrivadoCreaElArchivoSoloParaSuDueno) {
  CarpetaPrueba t;
  // The umask applies to the whole process, so it is fixed here to get known permissions and put
  // back before any check can leave the test. With 022 the ordinary file ends as 0644, while the
  // private one gets 0600.
  const mode_t mascara = ::umask(022);
  Archivo::Abrir(t("privado.log"), ModoArchivo::Append, false, true)->Cerrar();
  Archivo::Abrir(t("comun.log"), ModoArchivo::Append)->Cerrar();
  ::umask(mascara);
  struct stat st {};
  ASSERT_EQ(0, ::stat(t("privado.log").c_str(), &st));
  EXPECT_EQ(0600u, st.st_mode & 0777u);
  ASSERT_EQ(0, ::stat(t("comun.log").c_str(), &st));
  EXPECT_EQ(0644u, st.st_mode & 0777u);
}

TEST(Archivo, AperturaSinExclusivoNoRetiene) {
  CarpetaPrueba t;
  t.Crear("f.txt", "x");
  auto abierto = Archivo::Abrir(t("f.txt"), ModoArchivo::Binary);
  // Being open is not the same as being held. A missing file and the folder itself also answer
  // false and do not raise.
  EXPECT_FALSE(RetenidoPorOtro(t("f.txt")));
  EXPECT_FALSE(RetenidoPorOtro(t("no.txt")));
  EXPECT_FALSE(RetenidoPorOtro(t()));
  // An exclusive opening is granted while the ordinary one above is still alive, since that one
  // holds nothing.
  Archivo::Abrir(t("f.txt"), ModoArchivo::Input, true)->Cerrar();
}

// A child process holds the file and ends without closing it, as an instance
// that crashes; until then the parent can neither open, empty nor delete it.
TEST(Archivo, ExclusivoRechazaAOtroProcesoHastaQueTermina) {
  CarpetaPrueba t;
  const std::string ruta = t("CONEX0001.usr");
  pruebas::ProcesoHijo hijo([&] {
    auto f = Archivo::Abrir(ruta, ModoArchivo::Output, true);
    f->Escribir("vivo");
    f.release();  // never closed: the child ends holding it
    return std::string("S");
  });
  // The answer arrives only after the child has opened and written the file. Without this wait the
  // parent could look before the hold exists.
  ASSERT_EQ("S", hijo.Respuesta());

  ComprobarRetenido(t("conex0001.USR"), "vivo");

  EXPECT_TRUE(hijo.Terminar());
  // The system closes the files of a process that ends, and the hold goes with them although
  // Cerrar was never called. The file itself remains.
  EXPECT_FALSE(RetenidoPorOtro(ruta));
  auto tomado = Archivo::Abrir(ruta, ModoArchivo::Output, true);
  // The file left behind with "vivo" can be taken over, and now Output does empty it.
  EXPECT_EQ(0, tomado->Longitud());
}

}  // namespace

namespace {

using namespace plataforma;
using plataforma::pruebas::CarpetaPrueba;

// Makes the n-th operation of one kind fail with an errno for the life of the
// object, then takes the fault source away.
class FalloProvocado {
 public:
  // The kind is compared first, so other operations do not advance the count. With enesima 2 the
  // first matching call gets 0 and goes on, the second gets the error, and the third goes on
  // again. The count lives in the installed function itself, so each object starts from zero.
  FalloProvocado(OperacionFichero operacion, int enesima, int error) {
    anterior_ =
        EstablecerFallosFicheros([=, cuenta = 0](OperacionFichero op, const std::string&) mutable {
          return op == operacion && ++cuenta == enesima ? error : 0;
        });
  }
  ~FalloProvocado() { EstablecerFallosFicheros(anterior_); }

 private:
  // The source that was installed before. Putting it back instead of none lets these objects be
  // nested, as long as they end in reverse order.
  FuenteFallosFicheros anterior_;
};

TEST(Ficheros, FailedWriteOrRenameKeepsTheOldFile) {
  // New content is written apart and then renamed over the target, so either step can fail. In
  // both cases the old bytes must stay.
  struct {
    OperacionFichero operacion;
    int error;
    int32_t numero;
  } casos[] = {
      {OperacionFichero::Escritura, ENOSPC, 61},
      {OperacionFichero::Escritura, EIO, 57},
      {OperacionFichero::Renombrado, EACCES, 70},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.error);
    CarpetaPrueba t;
    t.Crear("datos.bin", "contenido antiguo");
    {
      // The inner block limits the failure to this one call; the checks after it run with the
      // former source.
      FalloProvocado fallo(c.operacion, 1, c.error);
      EXPECT_EQ(c.numero, pruebas::NumeroDeError(
                              [&] { EscribirBytes(t("datos.bin"), std::string(100000, 'n')); }))
          << "the injected failure must reach the caller";
    }
    EXPECT_EQ("contenido antiguo", t.Leer("datos.bin"));
    // The half-made file must be removed on the way out of the error too.
    EXPECT_EQ(std::vector<std::string>{"datos.bin"}, t.Nombres()) << "no temporary file is left";
  }
}

TEST(Ficheros, FailedRenameLeavesTheSourceInPlace) {
  CarpetaPrueba t;
  t.Crear("a.txt", "a");
  {
    FalloProvocado fallo(OperacionFichero::Renombrado, 1, EIO);
    EXPECT_THROW(Name(t("a.txt"), t("b.txt")), ErrorVB);
  }
  EXPECT_EQ(std::vector<std::string>{"a.txt"}, t.Nombres());
  // The same rename works once the failure is gone, so the failed one left nothing that stands in
  // its way.
  Name(t("a.txt"), t("b.txt"));
  EXPECT_EQ(std::vector<std::string>{"b.txt"}, t.Nombres());
}

TEST(Ficheros, SecondWriteOfAnOpenFileCanBeMadeToFail) {
  CarpetaPrueba t;
  auto f = Archivo::Abrir(t("f.txt"), ModoArchivo::Output);
  // Installed after opening, with the count still at zero: "uno" is the first write and passes,
  // "dos" is the second and fails.
  FalloProvocado fallo(OperacionFichero::Escritura, 2, ENOSPC);
  f->Escribir("uno");
  EXPECT_THROW(f->Escribir("dos"), ErrorVB);
  f->Cerrar();
  // The failed write added nothing, and the file could still be closed normally.
  EXPECT_EQ("uno", t.Leer("f.txt"));
}

}  // namespace

namespace {

using namespace plataforma;
using plataforma::pruebas::CarpetaPrueba;

TEST(Ficheros, ReadOfAnOpenFileCanBeMadeToFail) {
  CarpetaPrueba t;
  t.Crear("f.txt", "uno dos");
  auto f = Archivo::Abrir(t("f.txt"), ModoArchivo::Input);
  // Also compares the path, so reads of other files do not count. The function refers to t, which
  // is why the former source has to be back before t is destroyed.
  const FuenteFallosFicheros anterior = EstablecerFallosFicheros(
      [&, cuenta = 0](OperacionFichero op, const std::string& ruta) mutable {
        return op == OperacionFichero::Lectura && ruta == t("f.txt") && ++cuenta == 2 ? EIO : 0;
      });
  EXPECT_EQ("uno", f->Leer(3));
  EXPECT_EQ(57, pruebas::NumeroDeError([&] { f->Leer(3); }));
  // The failed read did not move the position, so the rest begins right after "uno".
  EXPECT_EQ(" dos", f->LeerTodo());
  EstablecerFallosFicheros(anterior);
}

TEST(Ficheros, TellsWhatAPathNamesWithoutFollowingTheLastLink) {
  CarpetaPrueba t;
  t.Crear("datos.txt", "d");
  t.Crear("sub/x");
  ASSERT_EQ(0, ::symlink(t("datos.txt").c_str(), t("enlace").c_str()));
  ASSERT_EQ(0, ::symlink(t("falta").c_str(), t("roto").c_str()));
  ASSERT_EQ(0, ::mkfifo(t("tubo").c_str(), 0600));
  // TipoDeRuta stops at the link, while EsFichero follows it: enlace is a link and also a file,
  // and roto is just a link. With local set the name is taken as written, so DATOS.TXT is not
  // found.
  struct {
    std::string ruta;
    bool local;
    TipoRuta tipo;
    bool fichero;
  } casos[] = {
      {t("datos.txt"), false, TipoRuta::Fichero, true},
      {t("DATOS.TXT"), false, TipoRuta::Fichero, true},
      {t("DATOS.TXT"), true, TipoRuta::Ninguna, false},
      {RutaSistema(t("Sub")), false, TipoRuta::Carpeta, false},
      {t("enlace"), false, TipoRuta::Enlace, true},
      {t("roto"), true, TipoRuta::Enlace, false},
      {t("tubo"), false, TipoRuta::Otra, false},
      {t("falta"), false, TipoRuta::Ninguna, false},
      {"  ", false, TipoRuta::Ninguna, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.ruta);
    EXPECT_EQ(c.tipo, TipoDeRuta(c.ruta, c.local));
    // EsFichero has no way to be told that a path is local, so it is checked only for the other
    // rows.
    if (!c.local) {
      EXPECT_EQ(c.fichero, EsFichero(c.ruta));
    }
  }
  std::vector<std::string> nombres = NombresDeCarpeta(RutaSistema(t("")));
  // The order in which a folder gives its names is not fixed, so they are sorted before comparing.
  std::sort(nombres.begin(), nombres.end());
  EXPECT_EQ((std::vector<std::string>{"datos.txt", "enlace", "roto", "sub", "tubo"}), nombres);
  EXPECT_EQ(std::vector<std::string>{"x"}, NombresDeCarpeta(t("SUB")));
  // Taken as written there is no SUB, and a missing folder gives an empty list, not an error. So
  // does a path that names a file.
  EXPECT_TRUE(NombresDeCarpeta(t("SUB"), true).empty());
  EXPECT_TRUE(NombresDeCarpeta(t("datos.txt")).empty());
}

TEST(Ficheros, OneFileHasOneIdentityUnderEveryName) {
  CarpetaPrueba t;
  t.Crear("a.txt", "a");
  t.Crear("b.txt", "a");
  ASSERT_EQ(0, ::symlink(t("a.txt").c_str(), t("enlace").c_str()));
  ASSERT_EQ(0, ::link(t("a.txt").c_str(), t("segundo").c_str()));
  const auto a = IdentidadDe(t("a.txt"));
  // Stops here if there is no identity: two empty results compare equal, and the checks below
  // would pass without proving anything.
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a, IdentidadDe(RutaSistema(t("A.TXT"))));
  EXPECT_EQ(a, IdentidadDe(t("enlace")));
  EXPECT_EQ(a, IdentidadDe(t("segundo")));
  // The same content does not make the same file.
  EXPECT_NE(a, IdentidadDe(t("b.txt")));
  EXPECT_FALSE(IdentidadDe(t("falta")).has_value());
}

// A path of this machine is taken as it is: "SUB" is another folder than
// the "sub" that a search without regard to case would find.
TEST(Ficheros, MakesAndRemovesAFolderOfThisMachineAsWritten) {
  CarpetaPrueba t;
  t.Crear("sub/x");
  // Without the local flag the search finds "sub", so the folder counts as existing.
  EXPECT_EQ(75, pruebas::NumeroDeError([&] { MkDir(t("SUB")); }));
  MkDir(t("SUB"), true);
  EXPECT_EQ((std::vector<std::string>{"SUB", "sub"}), t.Nombres());
  RmDir(t("SUB"), true);
  EXPECT_EQ(std::vector<std::string>{"sub"}, t.Nombres());
  // SUB is gone by now and must be reported as missing. If the search had fallen back to "sub",
  // which still holds x, the number would be 75.
  EXPECT_EQ(76, pruebas::NumeroDeError([&] { RmDir(t("SUB"), true); }));
}

TEST(Archivo, GivesTheTimeAndThePermissionsOfTheFile) {
  CarpetaPrueba t;
  t.Crear("f.txt", "abc");
  ASSERT_EQ(0, ::chmod(t("f.txt").c_str(), 0640));
  // The first entry is the time of access and the second that of modification, both in whole
  // seconds.
  const struct timespec tiempos[2] = {{1583298367, 0}, {1583298367, 0}};
  ASSERT_EQ(0, ::utimensat(AT_FDCWD, t("f.txt").c_str(), tiempos, 0));
  auto f = Archivo::Abrir(t("F.TXT"), ModoArchivo::Input);
  EXPECT_EQ(1583298367, f->Modificado());
  // Only the permission bits, without those that tell the type of file.
  EXPECT_EQ(0640u, f->Permisos());
  f->Cerrar();
  pruebas::EsperarError([&] { f->Modificado(); }, 52);
}

TEST(ArchivoSustituto, WritesOverEarlierBytesAfterPositioning) {
  CarpetaPrueba t;
  t.Crear("f.bin", "viejo");
  {
    // Traced through: "abcdef" with XY at 2 becomes "abXYef", and position 6 is its end, so g is
    // appended. Nothing reaches the target until Confirmar, which here works without a call to
    // Cerrar first.
    ArchivoSustituto f(t("f.bin"));
    f.Escribir("abcdef");
    f.Posicionar(2);
    f.Escribir("XY");
    f.Posicionar(6);
    f.Escribir("g");
    EXPECT_EQ("viejo", t.Leer("f.bin"));
    f.Confirmar();
  }
  EXPECT_EQ("abXYefg", t.Leer("f.bin"));
  ArchivoSustituto f(t("f.bin"));
  pruebas::EsperarError([&] { f.Posicionar(-1); }, 5);
}

}  // namespace
