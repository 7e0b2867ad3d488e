/*
 * Checks two ways of reserving a file name on disk. clsFicheroUnico looks in a folder for the
 * first free numbered code and holds the file open and locked, so that other objects and other
 * processes skip that code until the holder releases it or ends. clsFicheroTemporal makes a name
 * from a prefix and a number in the temporary folder or a given one. The tests use scratch folders
 * and real child processes, because the rule that a code has one live holder must also stand
 * between processes.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "base/clsFicheroTemporal.h"
#include "base/clsFicheroUnico.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Ficheros.h"
#include "pruebas/CarpetaPrueba.h"
#include "pruebas/ProcesoHijo.h"
#include "pruebas/ProcesoOrdenes.h"

namespace QZBase {
namespace {

namespace fs = std::filesystem;
using plataforma::Variant;

using Carpeta = plataforma::pruebas::CarpetaPrueba;

std::string Crear(clsFicheroUnico& f, const Carpeta& c) {
  // The length 9 covers prefix and digits together: CONEX takes five characters and leaves four
  // digits, as in CONEX0001.
  return f.strCrear(Variant(c()), Variant("CONEX"), Variant(int16_t{9}), Variant("usr"),
                    Variant(int32_t{1}));
}

TEST(clsFicheroUnico, HoldsTheFirstFreeCode) {
  Carpeta c;
  clsFicheroUnico primero;
  const std::string nombre = Crear(primero, c);
  // The returned name has the folder in upper case and a backslash, while the check on disk below
  // uses the folder as it is spelled.
  EXPECT_EQ(plataforma::UCase(c()) + "\\CONEX0001.usr", nombre);
  EXPECT_EQ("0001", primero.strCodigo());
  EXPECT_EQ("CONEX0001.usr", primero.strFileName());
  EXPECT_TRUE(primero.booAbierto());
  EXPECT_TRUE(fs::exists(fs::path(c("CONEX0001.usr"))));
  {
    // The inner scope releases the second file at its end, so the check after it sees the deletion
    // while the first is still held.
    clsFicheroUnico segundo;
    Crear(segundo, c);
    EXPECT_EQ("0002", segundo.strCodigo());
  }
  EXPECT_FALSE(fs::exists(fs::path(c("CONEX0002.usr"))));
  // A second search on an object that holds a file changes nothing.
  EXPECT_EQ("", primero.strCrear(Variant(c()), Variant("OTRO")));
  // The refused call must not leave its prefix behind, as the object still describes the file it
  // holds.
  EXPECT_EQ("CONEX", primero.strPrefijo());
  EXPECT_EQ("0001", primero.strCodigo());
}

TEST(clsFicheroUnico, ReleasedFileIsDeletedAndItsCodeReused) {
  Carpeta c;
  {
    clsFicheroUnico f;
    Crear(f, c);
  }
  EXPECT_FALSE(fs::exists(fs::path(c("CONEX0001.usr"))));
  clsFicheroUnico otro;
  Crear(otro, c);
  EXPECT_EQ("0001", otro.strCodigo());
}

TEST(clsFicheroUnico, LeftoverFileNobodyHoldsIsTakenOverAndEmptied) {
  Carpeta c;
  // The temporary stream closes at the end of this statement, so nobody holds the file when the
  // search meets it.
  std::ofstream(fs::path(c("CONEX0001.usr"))) << "restos";
  clsFicheroUnico f;
  Crear(f, c);
  EXPECT_EQ("0001", f.strCodigo());
  EXPECT_EQ(0u, fs::file_size(fs::path(c("CONEX0001.usr"))));
}

TEST(clsFicheroUnico, RefusesSearchesWithoutDigitsOrFolder) {
  Carpeta c;
  // Each row breaks one condition: no room for digits (5 - 5 = 0, or a length of 0), a folder that
  // does not exist, or a path separator or null character in the name. The explicit lengths keep
  // the null characters inside the strings.
  struct {
    Variant carpeta;
    Variant prefijo;
    Variant longitud;
    Variant ext;
  } casos[] = {
      {Variant(c()), Variant("CONEX"), Variant(int16_t{5}), Variant("usr")},
      {Variant(c()), Variant("CONEX"), Variant(int16_t{0}), Variant("usr")},
      {Variant(c() + "/no_existe"), Variant("CONEX"), Variant(int16_t{9}), Variant("usr")},
      {Variant(c()), Variant("../CON"), Variant(int16_t{9}), Variant("usr")},
      {Variant(c()), Variant("a\\b"), Variant(int16_t{9}), Variant("usr")},
      {Variant(c()), Variant(std::string("CO\0N", 4)), Variant(int16_t{9}), Variant("usr")},
      {Variant(c()), Variant("CONEX"), Variant(int16_t{9}), Variant(std::string("u\0sr", 4))},
  };
  for (const auto& caso : casos) {
    clsFicheroUnico f;
    EXPECT_EQ("", f.strCrear(caso.carpeta, caso.prefijo, caso.longitud, caso.ext));
    EXPECT_FALSE(f.booAbierto());
  }
  // A refused search must leave nothing on disk, not even an empty file.
  EXPECT_TRUE(fs::is_empty(fs::path(c())));
}

TEST(clsFicheroUnico, ExtensionAndFolderSetters) {
  struct {
    const char* valor;
    const char* resultado;
  } casos[] = {
      {"usr", ".usr"}, {".usr", ".usr"}, {".", ".usr"},
      {"", ".usr"},    {".a.b", ".usr"}, {"a.b", ".a.b"},
  };
  // One object serves all the rows, so their order counts: ".usr" is already stored when ".", the
  // empty text and ".a.b" arrive, and it is still there afterwards.
  clsFicheroUnico f;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.valor);
    f.strFileExt(caso.valor);
    EXPECT_EQ(caso.resultado, f.strFileExt());
  }
  f.strPath("c:\\work");
  EXPECT_EQ("C:\\WORK\\", f.strPath());
  f.strPath("  ");
  EXPECT_EQ("C:\\WORK\\", f.strPath());
}

TEST(clsFicheroUnico, CloseKeepsNameAndFile) {
  Carpeta c;
  clsFicheroUnico f;
  Crear(f, c);
  // Both booCerrar and booBorrar return false here although the file was closed and then deleted,
  // so false does not mean failure.
  EXPECT_FALSE(f.booCerrar());
  EXPECT_FALSE(f.booAbierto());
  EXPECT_EQ("0001", f.strCodigo());
  EXPECT_TRUE(fs::exists(fs::path(c("CONEX0001.usr"))));
  EXPECT_FALSE(f.booBorrar());
  EXPECT_FALSE(fs::exists(fs::path(c("CONEX0001.usr"))));
}

// A child process searches the folder, reports its code through a pipe and
// waits; it ends without closing anything when told to.
struct Hijo {
  // Must be declared before codigo, whose initializer waits for the answer of this process;
  // members are built in the order of declaration.
  plataforma::pruebas::ProcesoHijo proceso;
  std::string codigo;

  explicit Hijo(const Carpeta& c)
      : proceso([&c] {
          auto* f = new clsFicheroUnico();  // never released: the process just ends
          Crear(*f, c);
          return f->strCodigo();
        }),
        codigo(proceso.Respuesta()) {}
  void Terminar() { proceso.Terminar(); }
};

TEST(clsFicheroUnico, TwoProcessesGetDifferentCodesAndEndedHolderIsTakenOver) {
  Carpeta c;
  Hijo hijo(c);
  ASSERT_EQ("0001", hijo.codigo);
  {
    // Released at the end of this scope, so that the last search starts with 0002 free again.
    clsFicheroUnico f;
    Crear(f, c);
    EXPECT_EQ("0002", f.strCodigo()) << "a code held by a running process is never taken";
  }
  hijo.Terminar();
  // The end of the process drops the lock but not the file, so the next search finds 0001 present
  // and unheld.
  ASSERT_TRUE(fs::exists(fs::path(c("CONEX0001.usr")))) << "the ended holder left its file";
  clsFicheroUnico f;
  Crear(f, c);
  EXPECT_EQ("0001", f.strCodigo());
}

// Regression: a searcher that opened a code's file just before its holder
// deleted it won a lock on the deleted file, and a newcomer then created and
// held the same code again. Processes race over ten codes; each counts itself
// in a shared table while it holds a code, so two live holders of one code
// show as a count above one. Half the releases close first and then delete
// by name, which had the same gap.
TEST(clsFicheroUnico, NoTwoLiveProcessesEverHoldTheSameCode) {
  Carpeta c;
  constexpr int kProcesos = 4;
  constexpr int kCiclos = 500;
  struct Tabla {
    // The prefix U with length 2 leaves one digit, so the codes run from 0 to 9 at most and serve
    // directly as the index.
    std::atomic<int> titulares[10];
    std::atomic<int> repetidos;
  };
  // The memory has to be mapped as shared before the children are created, or each would count in
  // a private copy.
  void* memoria =
      ::mmap(nullptr, sizeof(Tabla), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(MAP_FAILED, memoria);
  auto* tabla = new (memoria) Tabla{};
  const auto ciclos = [&](const std::string&) {
    for (int i = 0; i < kCiclos; ++i) {
      clsFicheroUnico f;
      f.strCrear(Variant(c()), Variant("U"), Variant(int16_t{2}), Variant("usr"));
      // A search may end without a file while the others hold or release codes; that turn holds
      // nothing and must not be counted.
      if (!f.booAbierto()) continue;
      auto& titulares = tabla->titulares[std::stoi(f.strCodigo())];
      // fetch_add gives the count before the increase, so anything but 0 means that another
      // process holds this code now.
      if (titulares.fetch_add(1) != 0) tabla->repetidos.fetch_add(1);
      ::usleep(50);
      // The count goes down while the file is still held. Done after the release, it could meet
      // the next rightful holder and report a false repeat.
      titulares.fetch_sub(1);
      if (i % 2 == 0) f.booCerrar();
    }
    return std::string("hecho");
  };
  std::vector<std::unique_ptr<plataforma::pruebas::ProcesoOrdenes>> hijos;
  for (int p = 0; p < kProcesos; ++p) {
    hijos.push_back(std::make_unique<plataforma::pruebas::ProcesoOrdenes>(ciclos));
  }
  // All the children exist before the first order goes out, so their cycles overlap.
  for (auto& hijo : hijos) hijo->Enviar("ciclos");
  for (auto& hijo : hijos) EXPECT_EQ("hecho", hijo->Respuesta());
  // Each child holds the order pipes of those made before it: they end
  // last made first.
  while (!hijos.empty()) hijos.pop_back();
  EXPECT_EQ(0, tabla->repetidos.load());
  ::munmap(memoria, sizeof(Tabla));
}

TEST(clsFicheroUnico, CodeWiderThanTheThirtyTwoBitCodeGivesNothing) {
  Carpeta c;
  clsFicheroUnico f;
  // Length 11 less one letter asks for ten digits, more than a 32-bit code can fill: 9999999999
  // exceeds 2147483647. Nine digits, as below, always fit.
  EXPECT_EQ("", f.strCrear(Variant(c()), Variant("U"), Variant(int16_t{11}), Variant("usr"),
                           Variant(int32_t{INT32_MAX})));
  EXPECT_FALSE(f.booAbierto());
  EXPECT_TRUE(fs::is_empty(fs::path(c())));
  clsFicheroUnico nueve;
  nueve.strCrear(Variant(c()), Variant("U"), Variant(int16_t{10}), Variant("usr"),
                 Variant(int32_t{1}));
  EXPECT_EQ("000000001", nueve.strCodigo());
}

TEST(clsFicheroTemporal, CreatesNameInTemporaryFolder) {
  clsFicheroTemporal t;
  const std::string nombre = t.strCrear();
  ASSERT_FALSE(nombre.empty());
  EXPECT_TRUE(t.booCreado());
  EXPECT_EQ(nombre, t.strNF_Temporal());
  // InStrRev gives the position of the last backslash, counted from 1, so one more is where the
  // bare name starts.
  const std::string base = plataforma::Mid(nombre, plataforma::InStrRev(nombre, "\\") + 1);
  EXPECT_EQ("_$$", plataforma::Left(base, 3));
  EXPECT_EQ(".TMP", plataforma::Right(base, 4));
  EXPECT_TRUE(plataforma::ExisteRuta(nombre));
  EXPECT_TRUE(t.booReCrear());
  t.Borrar();
  EXPECT_FALSE(plataforma::ExisteRuta(nombre));
  EXPECT_EQ("", t.strNF_Temporal());
  EXPECT_FALSE(t.booReCrear());
}

TEST(clsFicheroTemporal, KeepsTheFolderAlreadySet) {
  Carpeta vieja;
  Carpeta nueva;
  clsFicheroTemporal t;
  t.strPath(vieja() + "/");
  // Letters that are no hexadecimal digits, so that the number cannot
  // continue the prefix.
  const std::string nombre = t.strCrear(nueva() + "/", Variant("XYZWVU"));
  ASSERT_FALSE(nombre.empty());
  EXPECT_EQ(0u, nombre.find(vieja()));
  EXPECT_NE(std::string::npos, nombre.find("XYZ"));
  // The prefix is cut to three characters, so the W must not appear after XYZ.
  EXPECT_EQ(std::string::npos, nombre.find("XYZW"));
  t.Borrar();
}

TEST(clsFicheroTemporal, GivenNumberOnlyBuildsTheName) {
  Carpeta c;
  clsFicheroTemporal t;
  // A number given by the caller is written in hexadecimal, 0x1A as 1A, and no file is created for
  // the name.
  const std::string nombre = t.strCrear(c() + "/", Variant("QRT"), Variant(int16_t{0x1A}));
  EXPECT_NE(std::string::npos, nombre.find("QRT1A.TMP"));
  EXPECT_FALSE(plataforma::ExisteRuta(nombre));
}

// Regression: a prefix holding "../" made the file in the parent folder.
TEST(clsFicheroTemporal, PrefixLeavingTheFolderGivesNoName) {
  Carpeta c;
  plataforma::MkDir(c("dentro"));
  for (const std::string& prefijo :
       {std::string("../"), std::string("a\\b"), std::string("x\0y", 3)}) {
    SCOPED_TRACE(prefijo);
    clsFicheroTemporal t;
    EXPECT_EQ("", t.strCrear(c("dentro") + "/", Variant(prefijo)));
    EXPECT_FALSE(t.booCreado());
  }
  EXPECT_TRUE(fs::is_empty(fs::path(c("dentro"))));
  // The parent folder must hold dentro and nothing else, which shows that no file escaped upwards.
  EXPECT_EQ(1, std::distance(fs::directory_iterator(c()), fs::directory_iterator()));
}

TEST(clsFicheroTemporal, MissingFolderGivesNoName) {
  clsFicheroTemporal t;
  EXPECT_EQ("", t.strCrear("/no/existe/qz/"));
  EXPECT_FALSE(t.booCreado());
}

}  // namespace
}  // namespace QZBase
