/*
 * Runs the drive, folder and file lists against a small tree of real files that stands for drive
 * C:. The fixture builds the tree before each test, and FormListas writes down the events of the
 * three controls, so a test can check both what a list shows and which events a change raised.
 * Paths go in as Windows paths, or as paths of this machine, and are read back in Windows form.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/DirListBox.h"
#include "plataforma/formas/DriveListBox.h"
#include "plataforma/formas/FileListBox.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Matriz.h"
#include "pruebas/CarpetaPrueba.h"
#include "pruebas/ErrorEsperado.h"

namespace plataforma::formas {
namespace {

using pruebas::NumeroDeError;

class FormListas : public Form {
 public:
  FormListas() : Form("FormListas") {
    // The handlers read the control while the event runs, so the log also proves that the new
    // value is in place before the event is raised.
    drv.Change = [this] { sucesos.push_back("drv.Change " + drv->Drive()); };
    dir.Change = [this] { sucesos.push_back("dir.Change " + dir->Path()); };
    dir.Click = [this] { sucesos.push_back("dir.Click"); };
    fil.Click = [this] { sucesos.push_back("fil.Click " + fil->FileName()); };
  }
  Unico<DriveListBox> drv{*this, "drv"};
  Unico<DirListBox> dir{*this, "dir"};
  Unico<FileListBox> fil{*this, "fil"};
  std::vector<std::string> sucesos;
};

// A folder that stands for drive C: with C:\Datos\Sub, C:\Datos\otra and a
// few files in C:\Datos.
class ListasFicheros : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so carpeta_ must stay declared above raiz_:
  // its path is needed here to set up raiz_.
  ListasFicheros() : raiz_("QZ_RAIZ_UNIDAD", carpeta_()) {
    // The mixed case is deliberate input for the tests: "otra" must sort before "Sub" and "a.qrt"
    // before "b.QRT", which a plain byte order would not give.
    carpeta_.Crear("Datos/Sub/x.txt", "x");
    carpeta_.Crear("Datos/otra/y.txt", "y");
    carpeta_.Crear("Datos/b.QRT", "1");
    carpeta_.Crear("Datos/a.qrt", "2");
    carpeta_.Crear("Datos/c.mdb", "3");
    carpeta_.Crear("Datos/LEEME", "4");
    carpeta_.Crear("Datos/.oculto", "5");
  }
  pruebas::CarpetaPrueba carpeta_;
  pruebas::VariableEntorno raiz_;
};
class DirListBoxTest : public ListasFicheros {};
class FileListBoxTest : public ListasFicheros {};
class DriveListBoxTest : public ListasFicheros {};

TEST_F(DirListBoxTest, FolderListShowsAncestorsThenSubFolders) {
  FormListas f;
  DirListBox& d = *f.dir;
  d.Path("c:\\DATOS\\");
  EXPECT_EQ("C:\\Datos", d.Path());  // the names as they stand on disk
  // Entry -1 is the current folder and lower numbers climb towards the root, here -2 for C:\.
  // Beyond the root the text is empty. Subfolders count from 0.
  EXPECT_EQ(-1, d.ListIndex());
  EXPECT_EQ("C:\\Datos", d.List(-1));
  EXPECT_EQ("C:\\", d.List(-2));
  EXPECT_EQ("", d.List(-3));
  ASSERT_EQ(2, d.ListCount());
  EXPECT_EQ("C:\\Datos\\otra", d.List(0));
  EXPECT_EQ("C:\\Datos\\Sub", d.List(1));
  EXPECT_EQ(std::vector<std::string>{"dir.Change C:\\Datos"}, f.sucesos);

  f.sucesos.clear();
  // Entry 1 is Sub. The click is reported before the change of folder, and Sub holds just a file,
  // so the new list is empty.
  d.DobleClicEntrada(1);
  EXPECT_EQ("C:\\Datos\\Sub", d.Path());
  EXPECT_EQ(0, d.ListCount());
  EXPECT_EQ((std::vector<std::string>{"dir.Click", "dir.Change C:\\Datos\\Sub"}), f.sucesos);

  // The first two steps up lead to Datos and C:\, and the third stays there.
  d.Path("C:\\Datos\\Sub\\..\\..\\..");  // ".." stops at the root
  EXPECT_EQ("C:\\", d.Path());
  EXPECT_EQ("C:\\", d.List(-1));
}

TEST_F(DirListBoxTest, BadPathsRaiseAndLeaveTheListWhereItWas) {
  FormListas f;
  f.dir->Path("C:\\Datos");
  f.fil->Path("C:\\Datos");
  struct Caso {
    std::string ruta;
    int32_t numero;
  };
  // Error 76 covers a missing folder, a file given as a folder and a machine path outside the
  // root; 68 is for a drive that does not exist. After a failure both lists keep their old path.
  for (const Caso& c : std::vector<Caso>{{"C:\\NoExiste", 76},
                                         {"C:\\Datos\\c.mdb", 76},
                                         {"D:\\Datos", 68},
                                         {"/fuera/de/la/raiz", 76}}) {
    SCOPED_TRACE(c.ruta);
    EXPECT_EQ(c.numero, NumeroDeError([&] { f.dir->Path(c.ruta); }));
    EXPECT_EQ(c.numero, NumeroDeError([&] { f.fil->Path(c.ruta); }));
    EXPECT_EQ("C:\\Datos", f.dir->Path());
    EXPECT_EQ("C:\\Datos", f.fil->Path());
  }
  // Both indexes lie one step outside the range: the folder list goes down to -2 here, and the
  // last file is ListCount() - 1.
  EXPECT_EQ(380, NumeroDeError([&] { f.dir->ListIndex(-3); }));
  EXPECT_EQ(380, NumeroDeError([&] { f.fil->ListIndex(f.fil->ListCount()); }));
  // A path of this machine under the root is written from the drive.
  f.dir->Path(carpeta_("Datos/Sub"));
  EXPECT_EQ("C:\\Datos\\Sub", f.dir->Path());
}

TEST_F(FileListBoxTest, FileListFiltersByPatternWithoutRegardToCase) {
  FormListas f;
  FileListBox& l = *f.fil;
  l.Path("C:\\Datos");
  struct Caso {
    std::string patron;
    std::vector<std::string> nombres;
  };
  // "*.*" takes LEEME too, although it has no dot, but .oculto is not listed. A semicolon joins
  // several patterns, and a pattern without matches gives an empty list.
  for (const Caso& c : std::vector<Caso>{{"*.*", {"a.qrt", "b.QRT", "c.mdb", "LEEME"}},
                                         {"*.QRT", {"a.qrt", "b.QRT"}},
                                         {"*.qrt;*.MDB", {"a.qrt", "b.QRT", "c.mdb"}},
                                         {"?.mdb", {"c.mdb"}},
                                         {"*.zip", {}}}) {
    SCOPED_TRACE(c.patron);
    l.Pattern(c.patron);
    std::vector<std::string> nombres;
    for (int32_t i = 0; i < l.ListCount(); ++i) nombres.push_back(l.List(i));
    EXPECT_EQ(c.nombres, nombres);
    EXPECT_EQ(-1, l.ListIndex());
    EXPECT_EQ("", l.FileName());
  }
}

TEST_F(FileListBoxTest, ClickingAFileSelectsItAndRaisesClick) {
  FormListas f;
  f.fil->Path("C:\\Datos");
  f.fil->Pattern("*.qrt");
  f.fil->ClicEntrada(1);
  EXPECT_EQ("b.QRT", f.fil->FileName());
  f.fil->ListIndex(1);  // no change, no event
  EXPECT_EQ(std::vector<std::string>{"fil.Click b.QRT"}, f.sucesos);
  // The new file shows up after Releer and sorts first. Reading again also drops the selection,
  // even though b.QRT is still there.
  carpeta_.Crear("Datos/0.qrt", "");
  f.fil->Releer();
  EXPECT_EQ("0.qrt", f.fil->List(0));
  EXPECT_EQ("", f.fil->FileName());
}

TEST_F(DriveListBoxTest, DriveListHasTheOneDrive) {
  FormListas f;
  DriveListBox& u = *f.drv;
  EXPECT_EQ("c:", u.Drive());
  EXPECT_EQ(1, u.ListCount());
  EXPECT_EQ("c:", u.List(0));
  // Just the drive part counts, so this names the drive already chosen and raises no Change.
  u.Drive("C:\\Datos");
  EXPECT_TRUE(f.sucesos.empty());
  EXPECT_EQ(68, NumeroDeError([&] { u.Drive("e:"); }));
  EXPECT_EQ("c:", u.Drive());
  // The folder list set to the drive alone goes to its current folder.
  f.dir->Path("C:\\Datos");
  f.dir->Path(u.Drive());
  EXPECT_EQ("C:\\", f.dir->Path());
}

TEST_F(FileListBoxTest, ListsAreReachableByName) {
  FormListas f;
  Argumentos sin;
  f.dir->Invocar("Path", Invocacion::Let, sin, Variant(std::string("C:\\Datos")));
  // The result of a Get is passed straight in as the value of a Let, which copies the folder
  // list's path to the file list by name alone.
  f.fil->Invocar("Path", Invocacion::Let, sin, f.dir->Invocar("Path", Invocacion::Get, sin, {}));
  f.fil->Invocar("Pattern", Invocacion::Let, sin, Variant(std::string("*.mdb")));
  EXPECT_EQ(1, CLng(f.fil->Invocar("ListCount", Invocacion::Get, sin, {})));
  Argumentos cero{Variant(int32_t{0})};
  EXPECT_EQ("c.mdb", CStr(f.fil->Invocar("List", Invocacion::Get, cero, {})));
  EXPECT_EQ("c:", CStr(f.drv->Invocar("Drive", Invocacion::Get, sin, {})));
}

}  // namespace
}  // namespace plataforma::formas
