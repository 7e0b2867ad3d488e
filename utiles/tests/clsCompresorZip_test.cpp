/*
 * Exercises the zip compressor against real files in temporary folders and judges it by what is
 * left on disk, not only by its return value. Archives go through independent hands in both
 * directions: libzip and the unzip program read what the class writes, and the class reads what
 * libzip and the zip program write. GrabadorMensajes records the message boxes, so a test can
 * demand silence or an exact text. The disk failure tests first make a counting run through
 * FallosFicheros and then repeat the action with one chosen operation failing. The last test
 * covers the path list of F_COMPRESOR alone.
 */
#include "utiles/clsCompresorZip.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"
#include "plataforma/MsgBox.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Screen.h"
#include "pruebas/FallosFicheros.h"
#include "utiles/interno/F_COMPRESOR.h"
#include "utiles/tests/CarpetaPrueba.h"

// POSIX leaves this declaration to the program. Ejecutar passes it on so that the child starts
// with the environment of the test process.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using QZUtiles::clsCompresorZip;
using QZUtiles::prueba::CarpetaPrueba;

// Runs a program with its arguments (no shell), its output thrown away, in
// the folder given; returns its exit status, or -1 when it could not run.
int Ejecutar(const std::vector<std::string>& argumentos, const std::string& carpeta = "") {
  // argv borrows the characters of argumentos and copies none, so the vector has to outlive the
  // spawn. The const_cast only meets the signature of posix_spawnp, and the closing nullptr is
  // what marks the end of the arguments.
  std::vector<char*> argv;
  for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&acciones, 2, "/dev/null", O_WRONLY, 0);
  // The change of folder happens in the child alone, so the test process keeps its own working
  // folder. Callers need it where the zip program must store relative names such as "a.txt"
  // instead of full paths.
  if (!carpeta.empty()) posix_spawn_file_actions_addchdir_np(&acciones, carpeta.c_str());
  pid_t pid = 0;
  const int r = posix_spawnp(&pid, argv[0], &acciones, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acciones);
  // posix_spawnp hands back an error number and does not report through errno. After a failure
  // there is no child, so waitpid must not be reached.
  if (r != 0) return -1;
  int estado = 0;
  if (::waitpid(pid, &estado, 0) != pid || !WIFEXITED(estado)) return -1;
  return WEXITSTATUS(estado);
}

// One entry as libzip reports it. Both codes come from the archive's directory, so they are filled
// in even when the data cannot be opened; datos is then empty, and after a short read it holds the
// text "<error>".
struct EntradaLeida {
  std::string datos;
  zip_uint16_t compresion = 0;
  zip_uint16_t cifrado = 0;
};

// The entries of an archive read back by libzip, by name.
std::map<std::string, EntradaLeida> LeerConLibzip(const std::string& archivo,
                                                  const std::string& contrasena = "") {
  std::map<std::string, EntradaLeida> entradas;
  int error = 0;
  zip_t* zip = zip_open(archivo.c_str(), ZIP_RDONLY, &error);
  // An archive that cannot be opened gives an empty map and no test failure here, which is why
  // callers check the number of entries or look for known contents.
  if (zip == nullptr) return entradas;
  // The default password has to be set before the entries are opened, since zip_fopen_index takes
  // it from the archive handle.
  if (!contrasena.empty()) zip_set_default_password(zip, contrasena.c_str());
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(zip, i, 0, &st);
    EntradaLeida e;
    e.compresion = st.comp_method;
    e.cifrado = st.encryption_method;
    // With a wrong password an encrypted entry can fail to open. It stays in the map with empty
    // data, so a caller still sees its name and its encryption method.
    if (zip_file_t* f = zip_fopen_index(zip, i, 0)) {
      e.datos.resize(st.size);
      if (zip_fread(f, e.datos.data(), st.size) != static_cast<zip_int64_t>(st.size)) {
        e.datos = "<error>";
      }
      zip_fclose(f);
    }
    // The map is keyed by name, so two entries of one name would show as one, and the order of the
    // archive is lost.
    entradas[st.name] = e;
  }
  // The archive was only read, so the handle is dropped without the write that zip_close could
  // make.
  zip_discard(zip);
  return entradas;
}

// Writes an archive of the given entries with libzip, as a crafted archive
// from elsewhere could be; `enlace` marks the entry with that name as a Unix
// symbolic link.
void CrearConLibzip(const std::string& archivo,
                    const std::vector<std::pair<std::string, std::string>>& entradas,
                    const std::string& enlace = "") {
  int error = 0;
  zip_t* zip = zip_open(archivo.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  // An ASSERT in a helper returns from the helper alone and needs it to return void; the calling
  // test goes on with the failure recorded.
  ASSERT_NE(nullptr, zip);
  for (const auto& [nombre, datos] : entradas) {
    // The last argument 0 leaves the buffer with the caller. libzip reads it only in zip_close, so
    // the strings of entradas must stay alive and unchanged until then; the loop binds them by
    // reference for that reason.
    zip_source_t* fuente = zip_source_buffer(zip, datos.data(), datos.size(), 0);
    const zip_int64_t i = zip_file_add(zip, nombre.c_str(), fuente, ZIP_FL_ENC_RAW);
    ASSERT_GE(i, 0) << nombre;
    if (nombre == enlace) {
      // For Unix the upper 16 bits of the external attributes hold the file mode. S_IFLNK with
      // 0777 is 0xA1FF, which shifted gives 0xA1FF0000. The data of such an entry is the target of
      // the link.
      zip_file_set_external_attributes(zip, i, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
    }
  }
  // The file is written here and not in zip_file_add, so an error in reading a source or writing
  // the disk shows up at this point.
  ASSERT_EQ(0, zip_close(zip));
}

// Keeps the order of the list, so comparing the result also checks in which order the entries were
// listed.
std::vector<std::string> Nombres(const clsCompresorZip& zip) {
  std::vector<std::string> nombres;
  for (const auto& e : *zip.colFiles()) nombres.push_back(e.valor.Texto());
  return nombres;
}

// Looks at one level only and includes folders. The sort is needed because directory_iterator
// promises no order, and the tests compare whole lists.
std::vector<std::string> Contenido(const std::string& carpeta) {
  std::vector<std::string> v;
  for (const auto& e : fs::directory_iterator(carpeta)) v.push_back(e.path().filename().string());
  std::sort(v.begin(), v.end());
  return v;
}

// A destination that was not created counts as empty too. The existence test comes first because
// fs::is_empty throws on a missing path.
bool Vacia(const std::string& carpeta) { return !fs::exists(carpeta) || fs::is_empty(carpeta); }

TEST(clsCompresorZip, CompressesListedFilesUnderTheirOwnNames) {
  CarpetaPrueba carpeta;
  fs::create_directories(carpeta.Ruta("datos/sub"));
  const std::string a = carpeta.Escribir("datos/Nota.txt", std::string(2000, 'n'));
  const std::string b = carpeta.Escribir("datos/sub/b.dat", "\x01\x02\x03 datos");
  plataforma::GrabadorMensajes grabador;
  clsCompresorZip zip;
  // The blanks around the path must be trimmed before the file is looked for, and they must not
  // reach the entry name.
  zip.AddFile("  " + a + "  ");
  zip.AddFile(b);
  zip.AddFile(b);  // the same file twice goes in once
  zip.AddFile("   ");
  ASSERT_TRUE(zip.booComprimir(carpeta.Ruta("salida.zip")));
  // A compression uses up the list, so the same object can start on another archive without
  // carrying these files along.
  EXPECT_EQ(0, zip.colFiles()->Count());
  EXPECT_EQ("", zip.strArchivo(1));

  auto entradas = LeerConLibzip(carpeta.Ruta("salida.zip"));
  // Four calls give two entries: the repeated path goes in once and the blank one is ignored. The
  // entries bear the bare file names, so datos/sub/b.dat is found as b.dat.
  ASSERT_EQ(2u, entradas.size());
  EXPECT_EQ(std::string(2000, 'n'), entradas["Nota.txt"].datos);
  EXPECT_EQ("\x01\x02\x03 datos", entradas["b.dat"].datos);
  for (const auto& [nombre, e] : entradas) {
    SCOPED_TRACE(nombre);
    EXPECT_EQ(ZIP_CM_DEFLATE, e.compresion);
    EXPECT_EQ(ZIP_EM_NONE, e.cifrado);
  }
  EXPECT_EQ(0, Ejecutar({"unzip", "-t", carpeta.Ruta("salida.zip")}));
  // No temporary file is left beside the archive.
  EXPECT_EQ(std::vector<std::string>({"datos", "salida.zip"}), Contenido(carpeta.Ruta("")));
  EXPECT_TRUE(grabador->cajas.empty());
}

TEST(clsCompresorZip, EncryptsWithTraditionalPkwareByDefault) {
  CarpetaPrueba carpeta;
  const std::string a = carpeta.Escribir("a.txt", "contenido reservado");
  clsCompresorZip zip;
  zip.strPassword("clave buena");
  zip.AddFile(a);
  ASSERT_TRUE(zip.booComprimir(carpeta.Ruta("cifrado.zip")));

  // The password is checked by two readers that share no code with the class under test: libzip
  // must give back the text, and unzip must accept this password and reject another one or none.
  auto entradas = LeerConLibzip(carpeta.Ruta("cifrado.zip"), "clave buena");
  ASSERT_EQ(1u, entradas.size());
  EXPECT_EQ(ZIP_EM_TRAD_PKWARE, entradas["a.txt"].cifrado);
  EXPECT_EQ("contenido reservado", entradas["a.txt"].datos);
  EXPECT_EQ(0, Ejecutar({"unzip", "-t", "-P", "clave buena", carpeta.Ruta("cifrado.zip")}));
  EXPECT_NE(0, Ejecutar({"unzip", "-t", "-P", "otra", carpeta.Ruta("cifrado.zip")}));
  EXPECT_NE(0, Ejecutar({"unzip", "-t", carpeta.Ruta("cifrado.zip")}, carpeta.Ruta("")));
}

TEST(clsCompresorZip, EncryptsWithAes256WhenSet) {
  CarpetaPrueba carpeta;
  const std::string a = carpeta.Escribir("a.txt", "contenido reservado");
  clsCompresorZip zip;
  zip.strPassword("clave");
  zip.booCifradoAES(true);
  zip.AddFile(a);
  ASSERT_TRUE(zip.booComprimir(carpeta.Ruta("aes.zip")));
  auto entradas = LeerConLibzip(carpeta.Ruta("aes.zip"), "clave");
  EXPECT_EQ(ZIP_EM_AES_256, entradas["a.txt"].cifrado);
  EXPECT_EQ("contenido reservado", entradas["a.txt"].datos);

  // The second object is given the password but not booCifradoAES, so the extraction has to find
  // out the encryption method from the archive itself.
  clsCompresorZip lector;
  lector.strPassword("clave");
  ASSERT_TRUE(lector.booDescomprimir(carpeta.Ruta("aes.zip"), carpeta.Ruta("fuera")));
  EXPECT_EQ("contenido reservado", CarpetaPrueba::Leer(carpeta.Ruta("fuera/a.txt")));
}

TEST(clsCompresorZip, RoundTripsWithAndWithoutPassword) {
  // The ñ lies outside ASCII, but Windows-1252 can write it, so the traditional encryption admits
  // this password. NeverWeakensAPassword covers one that it cannot write.
  for (const std::string clave : {"", "contraseña"}) {
    SCOPED_TRACE(clave);
    CarpetaPrueba carpeta;
    const std::string a = carpeta.Escribir("uno.txt", "primero");
    const std::string b = carpeta.Escribir("dos.bin", std::string(5000, '\xA5'));
    clsCompresorZip zip;
    zip.strPassword(clave);
    zip.AddFile(a);
    zip.AddFile(b);
    ASSERT_TRUE(zip.booComprimir(carpeta.Ruta("par.zip")));
    // The same object extracts with no new call to strPassword, so the password must survive the
    // compression while the list is emptied and filled again with the extracted entries.
    ASSERT_TRUE(zip.booDescomprimir(carpeta.Ruta("par.zip"), carpeta.Ruta("destino")));
    EXPECT_EQ(std::vector<std::string>({"uno.txt", "dos.bin"}), Nombres(zip));
    // The numbering starts at 1, and the folder and the entry name are joined with a backslash.
    // The path is therefore read through plataforma::LeerBytes, which has to accept that form on
    // this system.
    EXPECT_EQ(carpeta.Ruta("destino") + "\\uno.txt", zip.strArchivo(1));
    EXPECT_EQ("primero", plataforma::LeerBytes(zip.strArchivo(1)));
    EXPECT_EQ(std::string(5000, '\xA5'), plataforma::LeerBytes(zip.strArchivo(2)));
  }
}

// Covers stored and deflated data, each with and without the password, because decryption and
// decompression are separate stages that must work in every combination.
TEST(clsCompresorZip, ExtractsArchivesMadeByTheZipProgram) {
  struct {
    const char* caso;
    std::vector<std::string> opciones;
    const char* clave;
  } casos[] = {
      {"deflated", {}, ""},
      {"stored", {"-0"}, ""},
      {"encrypted", {"-P", "secreto"}, "secreto"},
      {"stored and encrypted", {"-0", "-P", "secreto"}, "secreto"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    CarpetaPrueba carpeta;
    fs::create_directories(carpeta.Ruta("origen/sub"));
    carpeta.Escribir("origen/a.txt", "texto a");
    carpeta.Escribir("origen/sub/b.txt", std::string(3000, 'b'));
    std::vector<std::string> orden = {"zip", "-q", "-r"};
    orden.insert(orden.end(), c.opciones.begin(), c.opciones.end());
    orden.insert(orden.end(), {carpeta.Ruta("prog.zip"), "a.txt", "sub"});
    // The command runs inside origen so that the archive holds a.txt and sub/ and not the whole
    // path of the temporary folder.
    ASSERT_EQ(0, Ejecutar(orden, carpeta.Ruta("origen")));

    plataforma::GrabadorMensajes grabador;
    clsCompresorZip zip;
    zip.strPassword(c.clave);
    ASSERT_TRUE(zip.booDescomprimir(carpeta.Ruta("prog.zip"), carpeta.Ruta("destino")));
    // With -r the zip program stores an entry for the folder itself. It counts in the list, so
    // sub/b.txt is number 3 and not number 2.
    EXPECT_EQ(std::vector<std::string>({"a.txt", "sub/", "sub/b.txt"}), Nombres(zip));
    EXPECT_EQ("texto a", CarpetaPrueba::Leer(carpeta.Ruta("destino/a.txt")));
    EXPECT_EQ(std::string(3000, 'b'), CarpetaPrueba::Leer(carpeta.Ruta("destino/sub/b.txt")));
    EXPECT_EQ(std::string(3000, 'b'), plataforma::LeerBytes(zip.strArchivo(3)));
    EXPECT_TRUE(grabador->cajas.empty());
  }
}

TEST(clsCompresorZip, WrongOrMissingPasswordExtractsNothing) {
  CarpetaPrueba carpeta;
  carpeta.Escribir("a.txt", "a");
  carpeta.Escribir("b.txt", "b");
  ASSERT_EQ(0, Ejecutar({"zip", "-q", "-P", "buena", carpeta.Ruta("c.zip"), "a.txt", "b.txt"},
                        carpeta.Ruta("")));
  for (const std::string clave : {"mala", ""}) {
    SCOPED_TRACE(clave);
    clsCompresorZip zip;
    zip.strPassword(clave);
    // The check in the header of traditional encryption is short, so about one wrong password in
    // 256 passes it and is caught later by the contents. At whichever stage it is noticed, the
    // answer must be False with nothing listed or written.
    EXPECT_FALSE(zip.booDescomprimir(carpeta.Ruta("c.zip"), carpeta.Ruta("destino")));
    EXPECT_EQ(0, zip.colFiles()->Count());
    EXPECT_EQ("", zip.strArchivo(1));
    EXPECT_TRUE(Vacia(carpeta.Ruta("destino")));
  }
}

// Regression: entry names were written as they came, so a crafted archive
// could write anywhere the user can.
TEST(clsCompresorZip, RefusesArchiveWithAnUnsafeNameAndWritesNothing) {
  // The names try different ways out of the destination: climbing at once or after entering a
  // folder, backslashes as separators, absolute paths and drive letters with or without a slash.
  // Two more hold control characters, and the last has a plain name but is marked as a link.
  struct {
    const char* nombre;
    bool enlace;
  } casos[] = {
      {"../fuera.txt", false},   {"sub/../../fuera.txt", false},
      {"..\\fuera.txt", false},  {"/tmp/absoluto.txt", false},
      {"\\absoluto.txt", false}, {"C:/unidad.txt", false},
      {"c:unidad.txt", false},   {"con\x01trol.txt", false},
      {"salto\n.txt", false},    {"enlace", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    CarpetaPrueba carpeta;
    // The harmless entry comes first on purpose. Had it been written before the second name was
    // examined, the destination would no longer be empty, so the names must be checked before the
    // first write.
    CrearConLibzip(carpeta.Ruta("malo.zip"),
                   {{"bueno.txt", "inofensivo"}, {c.nombre, "/etc/passwd"}},
                   c.enlace ? c.nombre : "");
    plataforma::GrabadorMensajes grabador;
    clsCompresorZip zip;
    // The destination lies two levels down so that an escape stays inside the test folder and can
    // be seen: from destino/x, "../fuera.txt" and "sub/../../fuera.txt" both lead to
    // destino/fuera.txt.
    EXPECT_FALSE(zip.booDescomprimir(carpeta.Ruta("malo.zip"), carpeta.Ruta("destino/x")));
    EXPECT_EQ(0, zip.colFiles()->Count());
    EXPECT_EQ("", zip.strArchivo(1));
    EXPECT_TRUE(Vacia(carpeta.Ruta("destino")));
    EXPECT_FALSE(fs::exists(carpeta.Ruta("fuera.txt")));
    EXPECT_FALSE(fs::exists(carpeta.Ruta("destino/fuera.txt")));
    EXPECT_TRUE(grabador->cajas.empty());
  }
}

TEST(clsCompresorZip, RefusesToWriteThroughALinkInTheDestination) {
  CarpetaPrueba carpeta;
  fs::create_directories(carpeta.Ruta("destino"));
  fs::create_directories(carpeta.Ruta("otra"));
  // The entry name sub/x.txt is acceptable in itself. It is the link already on disk that would
  // carry the write to otra/x.txt, so the folders of the destination must be examined as well as
  // the names.
  fs::create_directory_symlink(carpeta.Ruta("otra"), carpeta.Ruta("destino/sub"));
  CrearConLibzip(carpeta.Ruta("a.zip"), {{"sub/x.txt", "x"}});
  clsCompresorZip zip;
  EXPECT_FALSE(zip.booDescomprimir(carpeta.Ruta("a.zip"), carpeta.Ruta("destino")));
  EXPECT_TRUE(fs::is_empty(carpeta.Ruta("otra")));
}

TEST(clsCompresorZip, ArchiveWithoutEntriesGivesTrueAndExtractsNothing) {
  CarpetaPrueba carpeta;
  // This is the end record of a zip alone: 4 bytes of signature and 18 of zeros make its minimum
  // of 22 bytes, with zero entries and no comment.
  carpeta.Escribir("vacio.zip", std::string("PK\x05\x06", 4) + std::string(18, '\0'));
  clsCompresorZip zip;
  EXPECT_TRUE(zip.booDescomprimir(carpeta.Ruta("vacio.zip"), carpeta.Ruta("destino")));
  EXPECT_EQ(0, zip.colFiles()->Count());
  EXPECT_EQ("", zip.strArchivo(1));
  // With nothing to extract, not even the destination folder is made.
  EXPECT_FALSE(fs::exists(carpeta.Ruta("destino")));
}

TEST(clsCompresorZip, StrArchivoOutsideTheEntriesIsEmptyWithoutABox) {
  CarpetaPrueba carpeta;
  CrearConLibzip(carpeta.Ruta("a.zip"), {{"a.txt", "a"}, {"b.txt", "b"}});
  plataforma::GrabadorMensajes grabador;
  clsCompresorZip zip;
  ASSERT_TRUE(zip.booDescomprimir(carpeta.Ruta("a.zip"), carpeta.Ruta("d")));
  // With two entries the valid numbers are 1 and 2. The values 0 and 3 lie just outside, and -1
  // checks that a negative number is not taken as an index.
  for (int32_t n : {-1, 0, 3}) {
    SCOPED_TRACE(n);
    EXPECT_EQ("", zip.strArchivo(n));
  }
  EXPECT_EQ(carpeta.Ruta("d") + "\\b.txt", zip.strArchivo(2));
  EXPECT_TRUE(grabador->cajas.empty());
}

// An empty file, a folder or a named pipe (which must not make the
// extraction wait for a writer) is no archive either.
TEST(clsCompresorZip, MissingOrDamagedArchiveFailsWithoutABox) {
  CarpetaPrueba carpeta;
  carpeta.Escribir("roto.zip", "esto no es un zip");
  carpeta.Escribir("vacio.zip", "");
  fs::create_directories(carpeta.Ruta("carpeta.zip"));
  ASSERT_EQ(0, ::mkfifo(carpeta.Ruta("tubo.zip").c_str(), 0600));
  plataforma::GrabadorMensajes grabador;
  for (const char* nombre : {"no_existe.zip", "roto.zip", "vacio.zip", "carpeta.zip", "tubo.zip"}) {
    SCOPED_TRACE(nombre);
    clsCompresorZip zip;
    EXPECT_FALSE(zip.booDescomprimir(carpeta.Ruta(nombre), carpeta.Ruta("d")));
    EXPECT_EQ(0, zip.colFiles()->Count());
  }
  // One check after the loop is enough: no run removes this folder, so it would still be here if
  // one of the five had made it.
  EXPECT_FALSE(fs::exists(carpeta.Ruta("d")));
  EXPECT_TRUE(grabador->cajas.empty());
}

// Regression: the old archive was deleted before the new one was made, so a
// failed compression lost it.
TEST(clsCompresorZip, FailedCompressionKeepsTheOldArchive) {
  // In each case with files the first one is good, so the failure comes from the second. Entries
  // carry no folder, so existe.txt and carpeta/existe.txt would both be stored as existe.txt; that
  // is refused, and neither is dropped silently.
  struct {
    const char* caso;
    std::vector<std::string> ficheros;
  } casos[] = {
      {"missing file", {"existe.txt", "no_existe.txt"}},
      {"folder", {"existe.txt", "carpeta"}},
      {"two files under one name", {"existe.txt", "carpeta/existe.txt"}},
      {"empty list", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    CarpetaPrueba carpeta;
    fs::create_directories(carpeta.Ruta("carpeta"));
    carpeta.Escribir("existe.txt", "e");
    carpeta.Escribir("carpeta/existe.txt", "otro");
    carpeta.Escribir("viejo.zip", "archivo anterior");
    clsCompresorZip zip;
    for (const std::string& f : c.ficheros) zip.AddFile(carpeta.Ruta(f));
    EXPECT_FALSE(zip.booComprimir(carpeta.Ruta("viejo.zip")));
    // The list is emptied after a failure too, so a caller that tries again must add its files
    // anew.
    EXPECT_EQ(0, zip.colFiles()->Count());
    EXPECT_EQ("archivo anterior", CarpetaPrueba::Leer(carpeta.Ruta("viejo.zip")));
    size_t ficheros = 0;
    // Adds 1 for each regular file directly in the folder. The subfolder and the file inside it do
    // not count.
    for (const auto& e : fs::directory_iterator(carpeta.Carpeta())) ficheros += e.is_regular_file();
    EXPECT_EQ(2u, ficheros);  // existe.txt and viejo.zip: no temporary file left
  }
}

TEST(clsCompresorZip, ReplacesAnExistingArchiveWhenComplete) {
  CarpetaPrueba carpeta;
  const std::string a = carpeta.Escribir("a.txt", "nuevo");
  // The old file is not a zip at all, so the compression must replace it and cannot open it to add
  // entries.
  carpeta.Escribir("a.zip", "archivo anterior");
  clsCompresorZip zip;
  zip.AddFile(a);
  ASSERT_TRUE(zip.booComprimir(carpeta.Ruta("a.zip")));
  EXPECT_EQ("nuevo", LeerConLibzip(carpeta.Ruta("a.zip"))["a.txt"].datos);
}

TEST(clsCompresorZip, ItemThatIsNotATextStopsTheHandOver) {
  CarpetaPrueba carpeta;
  const std::string a = carpeta.Escribir("a.txt", "a");
  const std::string b = carpeta.Escribir("b.txt", "b");
  clsCompresorZip zip;
  zip.AddFile(a);
  // Puts an object among the texts, between the two files, to show where the hand-over ends.
  zip.colFiles()->Add(plataforma::Variant(std::make_shared<plataforma::Collection>()));
  zip.AddFile(b);
  ASSERT_TRUE(zip.booComprimir(carpeta.Ruta("s.zip")));
  // Items leave the list as they are handed over. Of three, a.txt has gone, while the object and
  // b.txt behind it remain; the archive is still made with what came before, and the answer is
  // True.
  EXPECT_EQ(2, zip.colFiles()->Count());
  auto entradas = LeerConLibzip(carpeta.Ruta("s.zip"));
  ASSERT_EQ(1u, entradas.size());
  EXPECT_EQ(1u, entradas.count("a.txt"));
}

TEST(clsCompresorZip, KeepsItsPlainFields) {
  clsCompresorZip zip;
  EXPECT_EQ("", zip.strPassword());
  EXPECT_EQ(0, zip.lngFiles());
  EXPECT_FALSE(zip.booCifradoAES());
  // lngFiles is a plain stored number: it takes a negative value as it comes and is not derived
  // from the list.
  zip.lngFiles(-12);
  EXPECT_EQ(-12, zip.lngFiles());
  auto propia = std::make_shared<plataforma::Collection>();
  zip.colFiles(propia);
  // The object shares the collection it is given and makes no copy, so the path added below shows
  // up in propia. Adding does not ask whether the file "x" exists.
  EXPECT_EQ(propia, zip.colFiles());
  EXPECT_TRUE(zip.AddFile("x").IsEmpty());
  EXPECT_EQ(1, propia->Count());
}

TEST(clsCompresorZip, StrArchivoWithoutAListShowsTheError) {
  plataforma::GrabadorMensajes grabador;
  clsCompresorZip zip;
  // Without a list, adding and compressing fail quietly, while strArchivo reports the error in a
  // box. The check for no boxes must therefore come before the call to strArchivo.
  zip.colFiles(nullptr);
  EXPECT_TRUE(zip.AddFile("x").IsEmpty());
  EXPECT_FALSE(zip.booComprimir("/nonexistent/a.zip"));
  EXPECT_TRUE(grabador->cajas.empty());
  EXPECT_EQ("", zip.strArchivo(1));
  ASSERT_EQ(1u, grabador->cajas.size());
  EXPECT_EQ(plataforma::DescripcionError(plataforma::vbErrObjeto), grabador->cajas[0].texto);
  EXPECT_EQ(plataforma::vbInformation, grabador->cajas[0].botones);
  // This title belongs to strArchivo; the password message of booDescomprimir bears the shorter
  // "Descomprimir".
  EXPECT_EQ("Descomprimir Archivo", grabador->cajas[0].titulo);
}

// Regression: an extraction that failed at an entry had already replaced the
// files of the entries before it.
TEST(clsCompresorZip, FailedExtractionReplacesNoExistingFile) {
  CarpetaPrueba carpeta;
  fs::create_directories(carpeta.Ruta("origen/sub"));
  carpeta.Escribir("origen/a.txt", "nuevo a");
  carpeta.Escribir("origen/sub/b.txt", "nuevo b");
  carpeta.Escribir("origen/c.txt", "contenido dañado");
  // The option -0 stores the data uncompressed, so the text can be found and changed in the bytes
  // of the archive.
  ASSERT_EQ(0,
            Ejecutar({"zip", "-q", "-0", carpeta.Ruta("roto.zip"), "a.txt", "sub/b.txt", "c.txt"},
                     carpeta.Ruta("origen")));
  // A byte of the third entry's data changes: its CRC no longer matches.
  std::string bytes = CarpetaPrueba::Leer(carpeta.Ruta("roto.zip"));
  // The search text ends before the ñ, so it does not depend on how that letter is encoded.
  // Changing the first letter to K keeps the length, and with it the offsets in the archive.
  const size_t dano = bytes.find("contenido da");
  ASSERT_NE(std::string::npos, dano);
  bytes[dano] = 'K';
  carpeta.Escribir("roto.zip", bytes);
  fs::create_directories(carpeta.Ruta("destino"));
  // The first and third entries have older files in their way and the second has none. The failure
  // at the third must thus bring back neither new contents nor the folder sub.
  carpeta.Escribir("destino/a.txt", "viejo a");
  carpeta.Escribir("destino/c.txt", "viejo c");

  plataforma::GrabadorMensajes grabador;
  clsCompresorZip zip;
  EXPECT_FALSE(zip.booDescomprimir(carpeta.Ruta("roto.zip"), carpeta.Ruta("destino")));
  EXPECT_EQ(0, zip.colFiles()->Count());
  EXPECT_EQ("viejo a", CarpetaPrueba::Leer(carpeta.Ruta("destino/a.txt")));
  EXPECT_EQ("viejo c", CarpetaPrueba::Leer(carpeta.Ruta("destino/c.txt")));
  // No waiting file and no folder of the failed extraction is left.
  EXPECT_EQ(std::vector<std::string>({"a.txt", "c.txt"}), Contenido(carpeta.Ruta("destino")));
  EXPECT_TRUE(grabador->cajas.empty());
}

// Regression: the paths were upper-cased before the files were looked for,
// so of "data.txt" and "DATA.TXT" the upper-case one was always archived,
// and listing both archived it once.
TEST(clsCompresorZip, ArchivesTheFileOfTheNameGiven) {
  CarpetaPrueba carpeta;
  carpeta.Escribir("data.txt", "minusculas");
  carpeta.Escribir("DATA.TXT", "MAYUSCULAS");
  carpeta.Escribir("solo.txt", "solo");
  // The test needs a file system that tells upper from lower case. In the last case SOLO.TXT does
  // not exist and falls back to solo.txt; the second path is then the same file, so one entry
  // results, named as on disk.
  struct {
    const char* caso;
    std::vector<std::string> nombres;
    std::map<std::string, std::string> entradas;
  } casos[] = {
      {"lower case", {"data.txt"}, {{"data.txt", "minusculas"}}},
      {"upper case", {"DATA.TXT"}, {{"DATA.TXT", "MAYUSCULAS"}}},
      {"both", {"data.txt", "DATA.TXT"}, {{"data.txt", "minusculas"}, {"DATA.TXT", "MAYUSCULAS"}}},
      {"other case only as fallback", {"SOLO.TXT", "solo.txt"}, {{"solo.txt", "solo"}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    clsCompresorZip zip;
    for (const std::string& n : c.nombres) zip.AddFile(carpeta.Ruta(n));
    ASSERT_TRUE(zip.booComprimir(carpeta.Ruta("s.zip")));
    std::map<std::string, std::string> leidas;
    for (const auto& [nombre, e] : LeerConLibzip(carpeta.Ruta("s.zip"))) leidas[nombre] = e.datos;
    EXPECT_EQ(c.entradas, leidas);
  }
}

// Regression: a password that Windows-1252 cannot write became "?"
// characters, so "密码保护" opened with "????".
TEST(clsCompresorZip, NeverWeakensAPassword) {
  CarpetaPrueba carpeta;
  const std::string a = carpeta.Escribir("a.txt", "secreto");
  carpeta.Escribir("viejo.zip", "archivo anterior");
  const std::string clave = "密码保护";
  const std::string texto =
      "La contraseña tiene caracteres que el cifrado tradicional del zip no admite.";
  {
    // The traditional encryption is in force by default, so the compression must stop with a
    // message and leave the old archive as it was.
    plataforma::GrabadorMensajes grabador;
    clsCompresorZip zip;
    zip.strPassword(clave);
    zip.AddFile(a);
    EXPECT_FALSE(zip.booComprimir(carpeta.Ruta("viejo.zip")));
    EXPECT_EQ("archivo anterior", CarpetaPrueba::Leer(carpeta.Ruta("viejo.zip")));
    ASSERT_EQ(1u, grabador->cajas.size());
    EXPECT_EQ(texto, grabador->cajas[0].texto);
    EXPECT_EQ(plataforma::vbInformation, grabador->cajas[0].botones);
    EXPECT_EQ("Comprimir", grabador->cajas[0].titulo);
  }
  {
    // With AES the same password is accepted. libzip opens the archive with the very bytes of
    // clave, which shows that no character was replaced on the way.
    clsCompresorZip zip;
    zip.strPassword(clave);
    zip.booCifradoAES(true);
    zip.AddFile(a);
    ASSERT_TRUE(zip.booComprimir(carpeta.Ruta("aes.zip")));
    EXPECT_EQ("secreto", LeerConLibzip(carpeta.Ruta("aes.zip"), clave)["a.txt"].datos);
    EXPECT_NE("secreto", LeerConLibzip(carpeta.Ruta("aes.zip"), "????")["a.txt"].datos);
    zip.strPassword(clave);
    ASSERT_TRUE(zip.booDescomprimir(carpeta.Ruta("aes.zip"), carpeta.Ruta("aes")));
    EXPECT_EQ("secreto", CarpetaPrueba::Leer(carpeta.Ruta("aes/a.txt")));
  }
  {
    // What the weakened password made: a traditional archive under "????".
    int error = 0;
    zip_t* z = zip_open(carpeta.Ruta("debil.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(nullptr, z);
    const std::string datos = "secreto";
    // The source borrows the bytes of datos, which therefore has to live until zip_close reads
    // them.
    const zip_int64_t i =
        zip_file_add(z, "a.txt", zip_source_buffer(z, datos.data(), datos.size(), 0), 0);
    zip_file_set_encryption(z, i, ZIP_EM_TRAD_PKWARE, "????");
    ASSERT_EQ(0, zip_close(z));
    plataforma::GrabadorMensajes grabador;
    clsCompresorZip zip;
    zip.strPassword(clave);
    // Were the four characters turned into four question marks, this archive would open. The
    // refusal must come from the password itself, before it is tried on the entries.
    EXPECT_FALSE(zip.booDescomprimir(carpeta.Ruta("debil.zip"), carpeta.Ruta("debil")));
    EXPECT_TRUE(Vacia(carpeta.Ruta("debil")));
    ASSERT_EQ(1u, grabador->cajas.size());
    EXPECT_EQ(texto, grabador->cajas[0].texto);
    EXPECT_EQ("Descomprimir", grabador->cajas[0].titulo);
  }
}

// Regression: the listing reopened the archive for every entry, so an
// archive of thousands of entries took minutes.
TEST(clsCompresorZip, ListsALargeArchiveInOnePass) {
  CarpetaPrueba carpeta;
  std::vector<std::pair<std::string, std::string>> entradas;
  // A name ending in a slash with no data is a folder entry, so the time goes into handling
  // entries and not into copying contents.
  for (int i = 0; i < 4000; ++i) entradas.push_back({"c" + std::to_string(i) + "/", ""});
  CrearConLibzip(carpeta.Ruta("muchas.zip"), entradas);
  clsCompresorZip zip;
  const auto inicio = std::chrono::steady_clock::now();
  ASSERT_TRUE(zip.booDescomprimir(carpeta.Ruta("muchas.zip"), carpeta.Ruta("destino")));
  // The limit covers the whole extraction, listing included. The steady clock is used because a
  // change of the system time does not affect it.
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(3));
  EXPECT_EQ(4000, zip.colFiles()->Count());
  // Item counts from 1, so number 4000 is the entry made with i = 3999, which also shows that the
  // order of the archive is kept.
  EXPECT_EQ("c3999/", zip.colFiles()->Item(plataforma::Variant(int32_t{4000})).Texto());
}

// Regression: a replaced archive took the owner-only mode of the temporary
// file it was written in.
TEST(clsCompresorZip, ReplacedArchiveKeepsItsModeAndANewOneGetsTheDefault) {
  CarpetaPrueba carpeta;
  // The umask belongs to the whole process, so it is fixed here to make the default known: 0666
  // without 022 is 0644. Until it is put back the checks are EXPECT and not ASSERT, since an early
  // return would leave it changed for later tests.
  const mode_t mascara = ::umask(022);
  const std::string a = carpeta.Escribir("a.txt", "a");
  carpeta.Escribir("viejo.zip", "archivo anterior");
  // 0640 differs both from the owner-only 0600 and from the default 0644, so the final check can
  // tell which of the three the archive got.
  fs::permissions(carpeta.Ruta("viejo.zip"), fs::perms(0640));
  clsCompresorZip zip;
  zip.AddFile(a);
  EXPECT_TRUE(zip.booComprimir(carpeta.Ruta("viejo.zip")));
  // The first compression emptied the list, so the file has to be added again.
  zip.AddFile(a);
  EXPECT_TRUE(zip.booComprimir(carpeta.Ruta("nuevo.zip")));
  ::umask(mascara);
  EXPECT_EQ(fs::perms(0640), fs::status(carpeta.Ruta("viejo.zip")).permissions());
  EXPECT_EQ(fs::perms(0644), fs::status(carpeta.Ruta("nuevo.zip")).permissions());
  EXPECT_EQ("a", LeerConLibzip(carpeta.Ruta("viejo.zip"))["a.txt"].datos);
}

// The bytes of an archive of `fichero` made by libzip from the file itself,
// as the system's archives were made before they were written through the
// file layer.
std::string ArchivoDeLibzip(const std::string& archivo, const std::string& fichero) {
  int error = 0;
  zip_t* zip = zip_open(archivo.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (zip == nullptr) return "";
  // A start of 0 and a length of -1 take the whole file. libzip also reads the modification time
  // from it, which goes into the entry.
  zip_source_t* fuente = zip_source_file(zip, fichero.c_str(), 0, -1);
  const zip_int64_t i =
      zip_file_add(zip, fs::path(fichero).filename().c_str(), fuente, ZIP_FL_ENC_GUESS);
  zip_set_file_compression(zip, static_cast<zip_uint64_t>(i), ZIP_CM_DEFLATE, 0);
  // When zip_close fails the handle stays open and still belongs to the caller, so it must be
  // discarded.
  if (zip_close(zip) != 0) zip_discard(zip);
  return CarpetaPrueba::Leer(archivo);
}

// The entries keep the time, the mode and every other byte that libzip's
// own file source gave them, and a large file crosses the read blocks.
TEST(clsCompresorZip, ArchiveHoldsTheSameBytesAsLibzipWouldWrite) {
  CarpetaPrueba carpeta;
  const std::string f = carpeta.Escribir("datos.bin", QZUtiles::prueba::Patron(700000) + "fin");
  fs::permissions(f, fs::perms(0640));
  // The second of the two times is the modification time. Fixing it makes the entry depend on the
  // file and not on the moment of the test, so an archive that recorded the current time would
  // differ.
  const struct timespec tiempos[2] = {{1583298367, 0}, {1583298367, 0}};
  ASSERT_EQ(0, ::utimensat(AT_FDCWD, f.c_str(), tiempos, 0));
  clsCompresorZip zip;
  zip.AddFile(f);
  ASSERT_TRUE(zip.booComprimir(carpeta.Ruta("nuevo.zip")));
  const std::string esperado = ArchivoDeLibzip(carpeta.Ruta("libzip.zip"), f);
  ASSERT_FALSE(esperado.empty());
  // Compared inside EXPECT_TRUE so that a failure does not print the whole of two large binary
  // strings, as EXPECT_EQ would.
  EXPECT_TRUE(esperado == CarpetaPrueba::Leer(carpeta.Ruta("nuevo.zip")));
  EXPECT_TRUE(zip.booDescomprimir(carpeta.Ruta("nuevo.zip"), carpeta.Ruta("d")));
  EXPECT_TRUE(CarpetaPrueba::Leer(f) == CarpetaPrueba::Leer(carpeta.Ruta("d/datos.bin")));
}

using plataforma::pruebas::FallosFicheros;

// How many operations of one kind on paths holding `donde` a run makes.
int Contar(plataforma::OperacionFichero operacion, const std::string& donde,
           const std::function<void()>& ejecutar) {
  int n = 0;
  // Answering 0 lets the operation go ahead, so this run only observes. The counter ends with the
  // function and does not touch later runs.
  FallosFicheros contador([&](plataforma::OperacionFichero op, const std::string& ruta) {
    if (op == operacion && ruta.find(donde) != std::string::npos) ++n;
    return 0;
  });
  ejecutar();
  return n;
}

// A failure of the disk while the archive is written answers False without a
// box, as any failed compression, and keeps the earlier archive whole.
TEST(clsCompresorZip, DiskFailureWritingTheArchiveKeepsTheOldOne) {
  using plataforma::OperacionFichero;
  CarpetaPrueba carpeta;
  const std::string a = carpeta.Escribir("a.txt", QZUtiles::prueba::Patron(600000));
  const std::string b = carpeta.Escribir("b.txt", "b");
  // Builds a new object with a full list on each call, because a compression empties the list
  // whether it succeeds or not.
  auto comprimir = [&] {
    clsCompresorZip zip;
    zip.AddFile(a);
    zip.AddFile(b);
    return zip.booComprimir(carpeta.Ruta("viejo.zip"));
  };
  // A successful run tells how many writes there are, so "last write" follows the buffer sizes in
  // use instead of a fixed number. It also creates viejo.zip, which is why antes, taken after it,
  // already includes that name.
  const int escrituras = Contar(OperacionFichero::Escritura, "viejo.zip", comprimir);
  ASSERT_GE(escrituras, 3);
  const std::vector<std::string> antes = Contenido(carpeta.Ruta(""));
  struct {
    const char* caso;
    OperacionFichero operacion;
    int cual;
    int error;
  } casos[] = {
      {"first write", OperacionFichero::Escritura, 1, EIO},
      {"last write", OperacionFichero::Escritura, escrituras, ENOSPC},
      {"rename into place", OperacionFichero::Renombrado, 1, EIO},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    carpeta.Escribir("viejo.zip", "archivo anterior");
    plataforma::GrabadorMensajes grabador;
    int n = 0;
    FallosFicheros fallos([&](OperacionFichero op, const std::string& ruta) {
      // The order of the conditions matters: n rises only for the chosen operation on a matching
      // path, and exactly the operation numbered cual, counted from 1, fails. The search for part
      // of the path also matches a temporary file whose name contains viejo.zip.
      return op == c.operacion && ruta.find("viejo.zip") != std::string::npos && ++n == c.cual
                 ? c.error
                 : 0;
    });
    EXPECT_FALSE(comprimir());
    // Proves that the chosen operation was reached, so the False above cannot come from a run that
    // stopped earlier for another reason.
    EXPECT_GE(n, c.cual);
    EXPECT_TRUE(grabador->cajas.empty());
    EXPECT_EQ("archivo anterior", CarpetaPrueba::Leer(carpeta.Ruta("viejo.zip")));
    EXPECT_EQ(antes, Contenido(carpeta.Ruta("")));  // no temporary file left
  }
}

// Each action of the zip and unzip windows runs under the hourglass, and the
// default pointer follows every action, also a failed one, whatever pointer
// the screen had before.
TEST(clsCompresorZip, HourglassDuringEachActionThenTheDefaultPointer) {
  using plataforma::formas::Screen;
  using plataforma::formas::vbArrow;
  using plataforma::formas::vbDefault;
  using plataforma::formas::vbHourglass;
  CarpetaPrueba carpeta;
  const std::string a = carpeta.Escribir("a.txt", QZUtiles::prueba::Patron(20000));
  carpeta.Escribir("no es zip.zip", "basura");
  std::vector<int16_t> punteros;
  // Fails nothing: it notes the pointer at each file operation, the only moments at which the test
  // can look inside an action.
  FallosFicheros observar([&](plataforma::OperacionFichero, const std::string&) {
    punteros.push_back(Screen::MousePointer());
    return 0;
  });
  struct {
    const char* caso;
    std::function<bool(clsCompresorZip&)> accion;
    bool resultado;
  } casos[] = {
      {"compress",
       [&](clsCompresorZip& zip) {
         zip.AddFile(a);
         return zip.booComprimir(carpeta.Ruta("a.zip"));
       },
       true},
      {"extract",
       [&](clsCompresorZip& zip) {
         return zip.booDescomprimir(carpeta.Ruta("a.zip"), carpeta.Ruta("fuera"));
       },
       true},
      {"compress a missing file",
       [&](clsCompresorZip& zip) {
         zip.AddFile(carpeta.Ruta("falta.txt"));
         return zip.booComprimir(carpeta.Ruta("b.zip"));
       },
       false},
      {"extract a damaged archive",
       [&](clsCompresorZip& zip) {
         return zip.booDescomprimir(carpeta.Ruta("no es zip.zip"), carpeta.Ruta("fuera"));
       },
       false},
  };
  fs::create_directories(carpeta.Ruta("fuera"));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Starting from the arrow tells the two outcomes apart: an action that put back the earlier
    // pointer would leave vbArrow and fail the check for vbDefault.
    Screen::MousePointer(vbArrow);
    punteros.clear();
    clsCompresorZip zip;
    EXPECT_EQ(c.resultado, c.accion(zip));
    EXPECT_EQ(vbDefault, Screen::MousePointer());
    // What the action reads and writes, it does under the hourglass.
    if (c.resultado) {
      EXPECT_FALSE(punteros.empty());
    }
    for (int16_t p : punteros) EXPECT_EQ(vbHourglass, p);
  }
}

// A failure of the disk while the archive is read, or while an extracted
// file is written, answers False without a box, lists nothing and leaves the
// destination as it was.
TEST(clsCompresorZip, DiskFailureDuringAnExtractionChangesNothing) {
  using plataforma::OperacionFichero;
  CarpetaPrueba carpeta;
  fs::create_directories(carpeta.Ruta("origen/sub"));
  carpeta.Escribir("origen/a.txt", "nuevo a");
  // The size, kept by -0, is meant to need several reads and writes, so that a failure can fall in
  // the middle of an entry and not only at its start.
  carpeta.Escribir("origen/sub/b.bin", QZUtiles::prueba::Patron(900000));
  ASSERT_EQ(0, Ejecutar({"zip", "-q", "-0", "-r", carpeta.Ruta("datos.zip"), "a.txt", "sub"},
                        carpeta.Ruta("origen")));
  auto extraer = [&] {
    clsCompresorZip zip;
    const bool r = zip.booDescomprimir(carpeta.Ruta("datos.zip"), carpeta.Ruta("destino"));
    // A full extraction lists a.txt, sub/ and sub/b.bin, and a failed one lists nothing. The check
    // sits here so that it holds for the counting runs and the failing ones alike.
    EXPECT_EQ(r ? 3 : 0, zip.colFiles()->Count());
    return r;
  };
  fs::create_directories(carpeta.Ruta("destino"));
  carpeta.Escribir("destino/a.txt", "viejo a");
  const int lecturas = Contar(OperacionFichero::Lectura, "datos.zip", extraer);
  // The counting run succeeded and left its files behind. The destination is put back so that the
  // writes are counted from the same state in which the failing cases start.
  fs::remove_all(carpeta.Ruta("destino/sub"));
  carpeta.Escribir("destino/a.txt", "viejo a");
  const int escrituras = Contar(OperacionFichero::Escritura, "destino", extraer);
  ASSERT_GE(lecturas, 3);
  ASSERT_GE(escrituras, 3);
  // The reads are numbered from 1 within the archive and the writes within the destination, so
  // donde keeps one kind of path from moving the count of the other.
  struct {
    const char* caso;
    OperacionFichero operacion;
    const char* donde;
    int cual;
  } casos[] = {
      {"opening the archive", OperacionFichero::Lectura, "datos.zip", 1},
      {"reading an entry", OperacionFichero::Lectura, "datos.zip", 2},
      {"last read of the archive", OperacionFichero::Lectura, "datos.zip", lecturas},
      {"first extracted write", OperacionFichero::Escritura, "destino", 1},
      {"last extracted write", OperacionFichero::Escritura, "destino", escrituras},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Each case starts again from one old file and no sub folder, so what is found afterwards
    // comes from this case alone.
    fs::remove_all(carpeta.Ruta("destino/sub"));
    carpeta.Escribir("destino/a.txt", "viejo a");
    plataforma::GrabadorMensajes grabador;
    int n = 0;
    FallosFicheros fallos([&](OperacionFichero op, const std::string& ruta) {
      return op == c.operacion && ruta.find(c.donde) != std::string::npos && ++n == c.cual ? EIO
                                                                                           : 0;
    });
    EXPECT_FALSE(extraer());
    EXPECT_GE(n, c.cual);
    EXPECT_TRUE(grabador->cajas.empty());
    EXPECT_EQ("viejo a", CarpetaPrueba::Leer(carpeta.Ruta("destino/a.txt")));
    // Neither sub nor a file waiting to be moved into place may remain, even when the failure
    // comes at the last write, with nearly all the data already on disk.
    EXPECT_EQ(std::vector<std::string>{"a.txt"}, Contenido(carpeta.Ruta("destino")));
  }
}

TEST(F_COMPRESOR, ListsEachPathTrimmedUpperCasedAndQuoted) {
  QZUtiles::interno::F_COMPRESOR ventana;
  EXPECT_EQ("", ventana.strListaFiles());
  ventana.AddFile("  /tmp/datos/a b.txt ");
  // A blank path adds nothing, not even an empty pair of quotes. The repeated path further down
  // does stay twice, unlike in an archive made by clsCompresorZip.
  ventana.AddFile("   ");
  ventana.AddFile("c:\\Carta.doc");
  ventana.AddFile("c:\\Carta.doc");
  // The quotes keep the blank inside "A B.TXT" from being read as the single blank that separates
  // two paths. The folders are kept, and slashes and backslashes stay as they were given.
  EXPECT_EQ("\"/TMP/DATOS/A B.TXT\" \"C:\\CARTA.DOC\" \"C:\\CARTA.DOC\"", ventana.strListaFiles());
}

}  // namespace
