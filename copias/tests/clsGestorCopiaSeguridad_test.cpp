#include "copias/clsGestorCopiaSeguridad.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>

#include "copias/tests/EntornoCopias.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Ficheros.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Screen.h"
#include "plataforma/pkware/Pkware.h"
#include "plataforma/pkware/tests/DatosPrueba.h"
#include "pruebas/FallosFicheros.h"

namespace QZCopias {
namespace {

using prueba::EntornoCopias;
namespace fs = std::filesystem;

using plataforma::OperacionFichero;
using plataforma::pruebas::FallosFicheros;

// Acts at every step of the file layer, failing none, to look at what an
// operation has on disk while it works.
std::unique_ptr<FallosFicheros> Observar(
    std::function<void(OperacionFichero, const std::string&)> accion) {
  return std::make_unique<FallosFicheros>(
      [accion = std::move(accion)](OperacionFichero op, const std::string& ruta) {
        accion(op, ruta);
        return 0;
      });
}

bool Contiene(const std::string& ruta, const std::string& trozo) {
  return ruta.find(trozo) != std::string::npos;
}

class clsGestorCopiaSeguridadTest : public EntornoCopias {
 protected:
  // Eight files in three folders, text-like and random, one of them empty.
  void VariosFicheros() {
    for (int i = 0; i < 8; ++i) {
      const std::string sub = i % 3 == 0 ? "" : (i % 3 == 1 ? "BD" : "BD\\2004");
      const std::string datos = i % 2 == 0 ? plataforma::prueba::TextoParecido(3000 + 7000 * i, i)
                                           : plataforma::prueba::Aleatorio(20000 * i, i);
      Fichero(sub, "F" + std::to_string(i) + ".DAT", i == 4 ? "" : datos);
    }
  }
  // Saves over C:\COPIAS\COPIA.QRT, answering Yes to the overwrite
  // question; the save is never a cancel.
  bool SalvarEncima(std::string& fichero) {
    cajas->respuestas = {plataforma::vbYes};
    dialogos->Aceptar("C:\\COPIAS\\COPIA.QRT");
    bool cancelado = true;
    const bool r = gestor->booSalvar(fichero, cancelado);
    EXPECT_FALSE(cancelado);
    return r;
  }
  void ComprobarSinTemporales() {
    // The screen's runtime folder may stand in the temporary folder.
    for (const std::string& n : Nombres("TMP")) EXPECT_EQ(0u, n.rfind("runtime-", 0)) << n;
    for (const char* carpeta : {"COPIAS", "DATOS"}) {
      for (const auto& e : fs::recursive_directory_iterator(Ruta(carpeta)))
        EXPECT_FALSE(Contiene(e.path().filename().string(), ".TMP")) << e.path();
    }
  }
};

TEST_F(clsGestorCopiaSeguridadTest, RoundTripRestoresEveryFileWithSafetyCopies) {
  VariosFicheros();
  const auto antes = Foto();
  ASSERT_TRUE(Salvar());
  for (auto& c : cajas->cajas) ADD_FAILURE() << c.titulo << ": " << c.texto;
  for (int i = 0; i < 8; ++i) {
    const std::string sub = i % 3 == 0 ? "" : (i % 3 == 1 ? "BD/" : "BD/2004/");
    Escribir("DATOS/" + sub + "F" + std::to_string(i) + ".DAT", "cambiado " + std::to_string(i));
  }
  ASSERT_TRUE(Restaurar());
  EXPECT_TRUE(cajas->cajas.empty());
  for (const auto& [ruta, bytes] : antes) {
    if (bytes != "<carpeta>") {
      EXPECT_EQ(bytes, Leer(fs::relative(ruta, Ruta()).string())) << ruta;
    }
  }
  EXPECT_EQ("cambiado 0", Leer("DATOS/_bak/F01.BAK"));
  EXPECT_EQ("cambiado 7", Leer("DATOS/BD/_bak/F71.BAK"));
  EXPECT_EQ("cambiado 5", Leer("DATOS/BD/2004/_bak/F51.BAK"));
  ASSERT_TRUE(Restaurar());
  EXPECT_EQ(Leer("DATOS/F0.DAT"), Leer("DATOS/_bak/F02.BAK"));
  ComprobarSinTemporales();
}

TEST_F(clsGestorCopiaSeguridadTest, BackupHeaderBytesFollowTheLayout) {
  Fichero("BD", "CUENTAS.MDB", plataforma::prueba::TextoParecido(5000));
  Fichero("", "Año.INI", "x");
  gestor->strClave("  Llave ");
  ASSERT_TRUE(Salvar());
  const std::string copia = Leer("COPIAS/COPIA.QRT");
  ASSERT_GE(copia.size(), 250u);
  EXPECT_EQ("250       Llave                                   ", copia.substr(0, 50));
  // The comment columns hold the backup's checksum after the word.
  EXPECT_EQ("Comentario CRC-32 ", copia.substr(72, 18));
  EXPECT_EQ(std::string(14, ' ') + "2     \r\n", copia.substr(98, 22));
  const std::string entrada1 = copia.substr(120, 65);
  EXPECT_EQ("BD" + std::string(28, ' ') + "CUENTAS.MDB    ", entrada1.substr(0, 45));
  EXPECT_EQ("5000     \r\n", entrada1.substr(54));
  // Headers are in Windows-1252: "ñ" is the one byte 0xF1.
  EXPECT_EQ(std::string(30, ' ') + "A\xF1o.INI        ", copia.substr(185, 45));
  EXPECT_EQ("1        \r\n", copia.substr(239, 11));
  const int64_t comp1 = std::stoll(entrada1.substr(45, 9));
  std::string expandido;
  ASSERT_EQ(plataforma::ResultadoPkware::Correcto,
            plataforma::Explode(copia.substr(250, static_cast<size_t>(comp1)), expandido));
  EXPECT_EQ(Leer("DATOS/BD/CUENTAS.MDB"), expandido);
  EXPECT_EQ(copia.size(), 250u + static_cast<size_t>(comp1) + std::stoull(copia.substr(230, 9)));
}

TEST_F(clsGestorCopiaSeguridadTest, RestoresBackupWrittenByHand) {
  std::string uno, dos;
  ASSERT_EQ(
      plataforma::ResultadoPkware::Correcto,
      plataforma::Implode("primer fichero", plataforma::LiteralesPkware::Codificados, 4096, uno));
  ASSERT_EQ(plataforma::ResultadoPkware::Correcto,
            plataforma::Implode("", plataforma::LiteralesPkware::Binarios, 1024, dos));
  auto campo = [](std::string s, size_t n) { return s.append(n - s.size(), ' '); };
  const std::string copia =
      campo("250", 10) + campo("clave", 40) + campo("01/02/2003", 12) + campo("10:11:12", 10) +
      campo("Comentario", 40) + campo("2", 6) + "\r\n" + campo("sub", 30) + campo("uno.txt", 15) +
      campo(std::to_string(uno.size()), 9) + campo("14", 9) + "\r\n" + campo("", 30) +
      campo("dos.txt", 15) + campo(std::to_string(dos.size()), 9) + campo("0", 9) + "\r\n" + uno +
      dos;
  Escribir("COPIAS/MANO.QRT", copia);
  Escribir("DATOS/SUB/UNO.TXT", "viejo");
  ASSERT_TRUE(Restaurar("MANO.QRT"));
  EXPECT_EQ("primer fichero", Leer("DATOS/SUB/UNO.TXT"));
  EXPECT_EQ("viejo", Leer("DATOS/SUB/_bak/UNO1.BAK"));
  EXPECT_EQ("", Leer("DATOS/dos.txt"));
  EXPECT_EQ((std::vector<std::string>{"SUB", "dos.txt"}), Nombres("DATOS"));
}

// The hourglass shows while files are read and written, and the pointer
// the screen had comes back after a save and a restore, also failed ones.
TEST_F(clsGestorCopiaSeguridadTest, HourglassWhileWorkingAndPointerPutBack) {
  using plataforma::formas::Screen;
  VariosFicheros();
  std::vector<int16_t> punteros;
  auto observar = Observar(
      [&](OperacionFichero, const std::string&) { punteros.push_back(Screen::MousePointer()); });
  struct {
    const char* caso;
    std::function<bool()> operacion;
    bool resultado;
  } casos[] = {
      {"save", [&] { return Salvar(); }, true},
      {"restore", [&] { return Restaurar(); }, true},
      {"restore of a damaged backup",
       [&] {
         Escribir("COPIAS/MALA.QRT", Leer("COPIAS/COPIA.QRT").substr(0, 400));
         return Restaurar("MALA.QRT");
       },
       false},
      {"save of a missing file",
       [&] {
         std::string s = "", n = "FALTA.TXT";
         gestor->booAgregarFichero(s, n);
         return Salvar("OTRA.QRT");
       },
       false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Screen::MousePointer(plataforma::formas::vbArrow);
    punteros.clear();
    EXPECT_EQ(c.resultado, c.operacion());
    EXPECT_EQ(plataforma::formas::vbArrow, Screen::MousePointer());
    EXPECT_FALSE(punteros.empty());
    for (int16_t p : punteros) EXPECT_EQ(plataforma::formas::vbHourglass, p);
  }
  Screen::MousePointer(plataforma::formas::vbDefault);
}

TEST_F(clsGestorCopiaSeguridadTest, TemporaryFilesArePrivateAndRemoved) {
  VariosFicheros();
  int vistos = 0;
  // Looked at whenever one is written.
  auto observar = Observar([&](OperacionFichero op, const std::string&) {
    if (op != OperacionFichero::Escritura) return;
    for (const char* carpeta : {"COPIAS", "DATOS"}) {
      for (const auto& e : fs::recursive_directory_iterator(Ruta(carpeta))) {
        if (!Contiene(e.path().filename().string(), ".TMP")) continue;
        ++vistos;
        EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write,
                  fs::status(e.path()).permissions() & fs::perms::all)
            << e.path();
      }
    }
  });
  ASSERT_TRUE(Salvar());
  ASSERT_TRUE(Restaurar());
  EXPECT_GT(vistos, 0);
  observar.reset();
  ComprobarSinTemporales();
}

TEST_F(clsGestorCopiaSeguridadTest, EmptyListSavesLineOneAndRestoresNothing) {
  ASSERT_TRUE(Salvar());
  EXPECT_EQ(120u, Leer("COPIAS/COPIA.QRT").size());
  EXPECT_EQ("120       ", Leer("COPIAS/COPIA.QRT").substr(0, 10));
  const auto antes = Foto();
  ASSERT_TRUE(Restaurar());
  EXPECT_EQ(antes, Foto());
}

TEST_F(clsGestorCopiaSeguridadTest, SaveOutcomesAndOutArguments) {
  Fichero("", "A.TXT", "datos");
  Escribir("COPIAS/VIEJA.QRT", "copia anterior");
  struct {
    const char* caso;
    bool acepta;
    const char* ruta;
    std::deque<int32_t> respuestas;
    bool resultado;
    const char* fichero;
    bool cancelado;
    const char* vieja;
  } casos[] = {
      {"cancelled", false, "", {}, true, "sin tocar", true, "copia anterior"},
      {"overwrite refused",
       true,
       "C:\\COPIAS\\VIEJA.QRT",
       {plataforma::vbNo},
       true,
       "C:\\COPIAS\\VIEJA.QRT",
       true,
       "copia anterior"},
      {"written to a missing folder",
       true,
       "C:\\NO\\HAY.QRT",
       {},
       false,
       "",
       false,
       "copia anterior"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    cajas->cajas.clear();
    cajas->respuestas = c.respuestas;
    if (c.acepta)
      dialogos->Aceptar(c.ruta);
    else
      dialogos->Cancelar();
    std::string fichero = "sin tocar";
    bool cancelado = !c.cancelado;
    EXPECT_EQ(c.resultado, gestor->booSalvar(fichero, cancelado));
    EXPECT_EQ(c.fichero, fichero);
    EXPECT_EQ(c.cancelado, cancelado);
    EXPECT_EQ(c.vieja, Leer("COPIAS/VIEJA.QRT"));
  }
  ComprobarSinTemporales();
  const auto& llamada = dialogos->guardar.back();
  EXPECT_EQ("C", llamada.strIdioma);
  EXPECT_EQ("C:\\DATOS", llamada.strPathDefecto);
  EXPECT_EQ("Copia Seguridad 600 2004", llamada.strArchivoDefecto);
}

TEST_F(clsGestorCopiaSeguridadTest, OverwriteAnsweredYesReplacesOnlyAVerifiedBackup) {
  Fichero("", "A.TXT", "datos");
  Escribir("COPIAS/COPIA.QRT", "copia anterior");
  cajas->respuestas = {plataforma::vbYes};
  ASSERT_TRUE(Salvar());
  ASSERT_EQ(1u, cajas->cajas.size());
  EXPECT_EQ("El Fichero ya existe ¿Desea sobreescribirlo?", cajas->cajas[0].texto);
  EXPECT_EQ(plataforma::vbYesNo + plataforma::vbQuestion, cajas->cajas[0].botones);
  EXPECT_EQ("QRT", cajas->cajas[0].titulo);
  EXPECT_NE("copia anterior", Leer("COPIAS/COPIA.QRT"));
}

// The file that is missing stops the save before any backup is written, and
// an existing backup of that name keeps its bytes.
TEST_F(clsGestorCopiaSeguridadTest, MissingFileFailsSaveAndKeepsOldBackup) {
  Fichero("", "A.TXT", "datos");
  std::string s = "", n = "FALTA.TXT";
  gestor->booAgregarFichero(s, n);
  Escribir("COPIAS/COPIA.QRT", "copia anterior");
  std::string fichero;
  EXPECT_FALSE(SalvarEncima(fichero));
  EXPECT_EQ("C:\\COPIAS\\COPIA.QRT", fichero);
  ASSERT_EQ(2u, cajas->cajas.size());
  EXPECT_EQ("No se ha podido comprimir el fichero", cajas->cajas[1].texto);
  EXPECT_EQ(plataforma::vbInformation, cajas->cajas[1].botones);
  EXPECT_EQ("QRT", cajas->cajas[1].titulo);
  EXPECT_EQ("copia anterior", Leer("COPIAS/COPIA.QRT"));
  ComprobarSinTemporales();
}

// A file changed after it was compressed fails the verification: the save
// answers False with the chosen path, and the old backup is still there.
TEST_F(clsGestorCopiaSeguridadTest, FailedVerificationLeavesOldBackup) {
  VariosFicheros();
  Escribir("COPIAS/COPIA.QRT", "copia anterior");
  // The file changes once every file is compressed: when the new backup is
  // first read back.
  bool cambiado = false;
  auto observar = Observar([&](OperacionFichero op, const std::string& ruta) {
    if (op == OperacionFichero::Lectura && Contiene(ruta, "COPIAS") && !cambiado) {
      cambiado = true;
      Escribir("DATOS/BD/2004/F5.DAT", "cambiado a mitad");
    }
  });
  std::string fichero;
  EXPECT_FALSE(SalvarEncima(fichero));
  EXPECT_EQ("C:\\COPIAS\\COPIA.QRT", fichero);
  EXPECT_EQ("copia anterior", Leer("COPIAS/COPIA.QRT"));
  ComprobarSinTemporales();
}

TEST_F(clsGestorCopiaSeguridadTest, WriteFailureLeavesOldBackupAndEmptiesPath) {
  VariosFicheros();
  Escribir("COPIAS/COPIA.QRT", "copia anterior");
  const auto datos = Foto();
  // Writing or renaming the backup file failed: the path comes back empty;
  // reading a file to compress it failed: it holds the chosen path.
  struct {
    const char* donde;
    OperacionFichero operacion;
    int cual;
    const char* esperado;
  } casos[] = {{"COPIAS", OperacionFichero::Escritura, 3, ""},
               {"DATOS", OperacionFichero::Lectura, 1, "C:\\COPIAS\\COPIA.QRT"},
               {"COPIA.QRT", OperacionFichero::Renombrado, 1, ""}};
  for (const auto& [donde, operacion, cual, esperado] : casos) {
    SCOPED_TRACE(donde);
    int escrituras = 0;
    FallosFicheros fallos([&](OperacionFichero op, const std::string& ruta) {
      return op == operacion && Contiene(ruta, donde) && ++escrituras == cual ? EIO : 0;
    });
    std::string fichero;
    EXPECT_FALSE(SalvarEncima(fichero));
    EXPECT_EQ(esperado, fichero);
    EXPECT_GE(escrituras, cual);
    EXPECT_EQ("copia anterior", Leer("COPIAS/COPIA.QRT"));
    EXPECT_EQ(datos, Foto());
    ComprobarSinTemporales();
  }
}

TEST_F(clsGestorCopiaSeguridadTest, RefusesSavesTheFormatCannotHold) {
  struct {
    const char* caso;
    std::string clave;
    std::string subruta;
    std::string nombre;
    std::string copia;
    std::string texto;
  } casos[] = {
      {"long name", "K", "", "NOMBRE_LARGO.TXT", "COPIA.QRT",
       "El nombre NOMBRE_LARGO.TXT no cabe en la copia de seguridad"},
      {"long folder", "K", std::string(31, 'S'), "A.TXT", "COPIA.QRT",
       "La carpeta " + std::string(31, 'S') + " no cabe en la copia de seguridad"},
      {"name outside Windows-1252", "K", "", "Łódź.TXT", "COPIA.QRT",
       "El nombre Łódź.TXT tiene caracteres que no se pueden guardar en la copia de seguridad"},
      {"key outside Windows-1252", "clave ő", "", "A.TXT", "COPIA.QRT",
       "La clave tiene caracteres que no se pueden guardar en la copia de seguridad"},
      {"parent folder", "K", "..", "A.TXT", "COPIA.QRT",
       "Ruta de fichero no válida en la copia de seguridad: ..\\A.TXT"},
      {"backup is a listed file", "K", "", "A.TXT", "..\\DATOS\\A.TXT",
       "El fichero de la copia de seguridad es uno de los ficheros que se copian: "
       "C:\\COPIAS\\..\\DATOS\\A.TXT"},
  };
  Escribir("DATOS/A.TXT", "datos");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Escribir(Local(c.subruta == ".." ? "" : c.subruta, c.nombre), "datos");
    auto g = std::make_shared<clsGestorCopiaSeguridad>();
    g->strRuta("C:\\DATOS");
    g->strClave(c.clave);
    g->EstablecerDialogos(dialogos);
    std::string s = c.subruta, n = c.nombre;
    g->booAgregarFichero(s, n);
    cajas->cajas.clear();
    cajas->respuestas = {plataforma::vbYes};
    dialogos->Aceptar("C:\\COPIAS\\" + c.copia);
    std::string fichero;
    bool cancelado = true;
    const auto antes = Foto("");
    EXPECT_FALSE(g->booSalvar(fichero, cancelado));
    EXPECT_EQ(antes, Foto(""));
    ASSERT_FALSE(cajas->cajas.empty());
    EXPECT_EQ(c.texto, cajas->cajas.back().texto);
    EXPECT_EQ("Salvar fichero", cajas->cajas.back().titulo);
  }
}

TEST_F(clsGestorCopiaSeguridadTest, MessagesFollowTheLanguageLetter) {
  struct {
    const char* idioma;
    const char* pregunta;
    const char* fallo;
  } casos[] = {
      {"C", "El Fichero ya existe ¿Desea sobreescribirlo?", "No se ha podido comprimir el fichero"},
      {"c", "El Fichero ya existe ¿Desea sobreescribirlo?", "Fitxategia ezin izan da konprimatu"},
      {" e ", "Fitxategi hau badago. Gainean idatzi nahi duzu?",
       "Fitxategia ezin izan da konprimatu"},
      {"", "El Fichero ya existe ¿Desea sobreescribirlo?", "Fitxategia ezin izan da konprimatu"},
  };
  std::string s = "", n = "FALTA.TXT";
  gestor->booAgregarFichero(s, n);
  Escribir("COPIAS/COPIA.QRT", "copia anterior");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idioma);
    gestor->strIdioma(c.idioma);
    cajas->cajas.clear();
    cajas->respuestas = {plataforma::vbYes};
    EXPECT_FALSE(Salvar());
    ASSERT_EQ(2u, cajas->cajas.size());
    EXPECT_EQ(c.pregunta, cajas->cajas[0].texto);
    EXPECT_EQ(c.fallo, cajas->cajas[1].texto);
    EXPECT_EQ(c.idioma, dialogos->guardar.back().strIdioma);
  }
}

TEST_F(clsGestorCopiaSeguridadTest, SavingTwiceWritesIndependentBackups) {
  Fichero("", "A.TXT", "uno");
  ASSERT_TRUE(Salvar("PRIMERA.QRT"));
  Fichero("", "B.TXT", "dos");
  ASSERT_TRUE(Salvar("SEGUNDA.QRT"));
  EXPECT_EQ("1     ", Leer("COPIAS/PRIMERA.QRT").substr(112, 6));
  EXPECT_EQ("2     ", Leer("COPIAS/SEGUNDA.QRT").substr(112, 6));
  Escribir("DATOS/B.TXT", "cambiado");
  ASSERT_TRUE(Restaurar("PRIMERA.QRT"));
  EXPECT_EQ("cambiado", Leer("DATOS/B.TXT"));
}

TEST_F(clsGestorCopiaSeguridadTest, RestoreOutcomes) {
  Fichero("", "A.TXT", "datos");
  ASSERT_TRUE(Salvar());
  Escribir("DATOS/A.TXT", "cambiado");
  const auto antes = Foto("");

  dialogos->Cancelar();
  bool cancelado = true;
  EXPECT_TRUE(gestor->booRestaurar(cancelado));
  EXPECT_TRUE(cancelado);
  const auto& llamada = dialogos->elegir.back();
  EXPECT_EQ("C:\\DATOS", llamada.strPathDefecto);
  ASSERT_EQ(1u, llamada.filtros.size());
  EXPECT_EQ("*.QRT", llamada.filtros[0].strWildCard);
  EXPECT_EQ("Copia de seguridad", llamada.filtros[0].strDes_Cas);
  EXPECT_EQ("Segurtasun  kopia", llamada.filtros[0].strDes_Eus);

  dialogos->Aceptar("   ");
  EXPECT_FALSE(gestor->booRestaurar(cancelado));
  EXPECT_FALSE(cancelado);

  gestor->strClave("OTRA SECRETA");
  EXPECT_FALSE(Restaurar());
  gestor->strClave("CLAVE");
  ASSERT_EQ(1u, cajas->cajas.size());
  EXPECT_EQ("La clave no coincide con la de ésta copia de seguridad", cajas->cajas[0].texto);

  gestor->strRuta("  ");
  cancelado = true;
  EXPECT_FALSE(gestor->booRestaurar(cancelado));
  EXPECT_FALSE(cancelado);
  ASSERT_EQ(2u, cajas->cajas.size());
  EXPECT_EQ("No se ha indicado la carpeta donde restaurar la copia de seguridad",
            cajas->cajas[1].texto);
  EXPECT_EQ("Restaurar", cajas->cajas[1].titulo);
  EXPECT_EQ(antes, Foto(""));
}

// A backup whose entry leads out of the base folder through a link is
// refused before anything is written, also beside the link's target.
TEST_F(clsGestorCopiaSeguridadTest, RefusesTargetsEscapingThroughLinks) {
  Fichero("ENLACE", "A.TXT", "datos");
  ASSERT_TRUE(Salvar());
  fs::remove_all(Ruta("DATOS/ENLACE"));
  fs::create_directories(Ruta("FUERA"));
  Escribir("FUERA/A.TXT", "ajeno");
  fs::create_directory_symlink(Ruta("FUERA"), Ruta("DATOS/ENLACE"));
  EXPECT_FALSE(Restaurar());
  EXPECT_EQ("ajeno", Leer("FUERA/A.TXT"));
  EXPECT_EQ(std::vector<std::string>{"A.TXT"}, Nombres("FUERA"));
  ASSERT_FALSE(cajas->cajas.empty());
  EXPECT_EQ("Recomponer ficheros", cajas->cajas.back().titulo);
  EXPECT_TRUE(Contiene(cajas->cajas.back().texto, "La ruta queda fuera de la carpeta"));
}

// Damaged backups change nothing on disk: a body cut short, a size past the
// end, a body that expands to another length.
TEST_F(clsGestorCopiaSeguridadTest, DamagedBackupsChangeNothing) {
  VariosFicheros();
  ASSERT_TRUE(Salvar());
  const std::string buena = Leer("COPIAS/COPIA.QRT");
  for (int i = 0; i < 8; ++i)
    Escribir(
        Local(i % 3 == 0 ? "" : (i % 3 == 1 ? "BD" : "BD/2004"), "F" + std::to_string(i) + ".DAT"),
        "actual");
  const auto antes = Foto("");
  std::string otraLongitud = buena;
  // The recorded size of the last entry is one byte more than its file.
  const size_t orig = 120 + 65 * 7 + 54;
  otraLongitud.replace(
      orig, 9, std::to_string(std::stoll(buena.substr(orig, 9)) + 1).append(9, ' ').substr(0, 9));
  std::string cuerpoDanado = buena;
  cuerpoDanado[cuerpoDanado.size() - 5] ^= 0x5A;
  struct {
    const char* caso;
    std::string bytes;
  } casos[] = {
      {"truncated body", buena.substr(0, buena.size() - 10)},
      {"other length", otraLongitud},
      {"corrupted last body", cuerpoDanado},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    Escribir("COPIAS/MALA.QRT", c.bytes);
    EXPECT_FALSE(Restaurar("MALA.QRT"));
    fs::remove(Ruta("COPIAS/MALA.QRT"));
    EXPECT_EQ(antes, Foto(""));
  }
}

// A failure at the third file of a restore, in expanding or in renaming
// into place, leaves every file and folder as it was.
TEST_F(clsGestorCopiaSeguridadTest, FailureInTheMiddleOfRestoreChangesNothing) {
  VariosFicheros();
  ASSERT_TRUE(Salvar());
  ASSERT_TRUE(Restaurar());  // the safety-copy folders now exist
  for (int i = 0; i < 8; ++i)
    Escribir(
        Local(i % 3 == 0 ? "" : (i % 3 == 1 ? "BD" : "BD/2004"), "F" + std::to_string(i) + ".DAT"),
        "actual " + std::to_string(i));
  const auto antes = Foto("");
  // Each target is renamed away into "_bak", then its restored file is
  // renamed into its place: the 6th rename fails after two targets were
  // already replaced and the third was renamed away.
  struct {
    const char* caso;
    plataforma::OperacionFichero operacion;
    int cual;
  } casos[] = {
      {"expansion", plataforma::OperacionFichero::Escritura, 3},
      {"rename into place", plataforma::OperacionFichero::Renombrado, 6},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    int n = 0;
    FallosFicheros fallos([&](plataforma::OperacionFichero op, const std::string& ruta) {
      return op == c.operacion && Contiene(ruta, "DATOS") && ++n == c.cual ? EIO : 0;
    });
    cajas->cajas.clear();
    EXPECT_FALSE(Restaurar());
    EXPECT_GE(n, c.cual);
    EXPECT_EQ(antes, Foto(""));
    EXPECT_FALSE(cajas->cajas.empty());
  }
  // A safety copy that cannot be made ("_bak" is a file there) stops the
  // restore before any target is replaced.
  fs::remove_all(Ruta("DATOS/BD/_bak"));
  Escribir("DATOS/BD/_bak", "no es una carpeta");
  const auto sinCarpeta = Foto("");
  cajas->cajas.clear();
  EXPECT_FALSE(Restaurar());
  EXPECT_EQ(sinCarpeta, Foto(""));
  ASSERT_EQ(1u, cajas->cajas.size());
  EXPECT_EQ("Descomprimir fichero", cajas->cajas[0].titulo);
}

}  // namespace
}  // namespace QZCopias

namespace QZCopias {
namespace {

// A read-only target or one held by another opener would refuse the
// expansion: the restore fails before any file is replaced.
TEST_F(clsGestorCopiaSeguridadTest, TargetThatCannotBeReplacedChangesNothing) {
  Fichero("", "A.TXT", "guardado a");
  Fichero("", "B.TXT", "guardado b");
  ASSERT_TRUE(Salvar());
  Escribir("DATOS/A.TXT", "actual a");
  Escribir("DATOS/B.TXT", "actual b");
  for (const char* caso : {"read-only", "held"}) {
    SCOPED_TRACE(caso);
    std::unique_ptr<plataforma::Archivo> retenido;
    if (std::string(caso) == "held") {
      retenido =
          plataforma::Archivo::Abrir("C:\\DATOS\\B.TXT", plataforma::ModoArchivo::Input, true);
    } else {
      fs::permissions(Ruta("DATOS/B.TXT"), fs::perms::owner_read);
    }
    const auto antes = Foto("");
    cajas->cajas.clear();
    EXPECT_FALSE(Restaurar());
    EXPECT_EQ(antes, Foto(""));
    ASSERT_EQ(1u, cajas->cajas.size());
    EXPECT_EQ("No se ha podido descomprimir el fichero", cajas->cajas[0].texto);
    fs::permissions(Ruta("DATOS/B.TXT"), fs::perms::owner_read | fs::perms::owner_write);
  }
}

// With every safety-copy number taken the entry fails and its target is not
// overwritten.
TEST_F(clsGestorCopiaSeguridadTest, NoSafetyCopyNumberLeftKeepsTarget) {
  Fichero("", "A.TXT", "guardado");
  ASSERT_TRUE(Salvar());
  Escribir("DATOS/A.TXT", "actual");
  fs::create_directories(Ruta("DATOS/_bak"));
  for (int n = 1; n <= 32767; ++n) {
    std::ofstream(Ruta("DATOS/_bak/A" + std::to_string(n) + ".BAK"));
  }
  EXPECT_FALSE(Restaurar());
  EXPECT_EQ("actual", Leer("DATOS/A.TXT"));
  ASSERT_EQ(1u, cajas->cajas.size());
  EXPECT_EQ("Desbordamiento", cajas->cajas[0].texto);
  EXPECT_EQ("Descomprimir fichero", cajas->cajas[0].titulo);
  EXPECT_EQ(32767u, Nombres("DATOS/_bak").size());
  ComprobarSinTemporales();
}

}  // namespace
}  // namespace QZCopias

namespace QZCopias {
namespace {

std::string Campo(std::string s, size_t n) { return s.append(n - s.size(), ' '); }

// A backup of one entry written by hand, with the plain comment of the
// backups written before the checksum.
std::string CopiaDeUnaEntrada(const std::string& nombre, const std::string& cuerpo,
                              int64_t tamOrig) {
  return Campo("185", 10) + Campo("CLAVE", 40) + Campo("01/02/2003", 12) + Campo("10:11:12", 10) +
         Campo("Comentario", 40) + Campo("1", 6) + "\r\n" + Campo("", 30) + Campo(nombre, 15) +
         Campo(std::to_string(cuerpo.size()), 9) + Campo(std::to_string(tamOrig), 9) + "\r\n" +
         cuerpo;
}

std::string Comprimido(const std::string& datos) {
  std::string cuerpo;
  EXPECT_EQ(plataforma::ResultadoPkware::Correcto,
            plataforma::Implode(datos, plataforma::LiteralesPkware::Codificados, 4096, cuerpo));
  return cuerpo;
}

// The largest size any file under the folder reaches while the operation
// works, looked at before every write.
class clsGestorCopiaSeguridadLimites : public EntornoCopias {
 protected:
  int64_t MayorTamano(const std::string& carpeta, const std::function<void()>& operacion) {
    int64_t mayor = 0;
    {
      auto observar = Observar([&](OperacionFichero op, const std::string&) {
        if (op != OperacionFichero::Escritura) return;
        for (const auto& e : fs::recursive_directory_iterator(Ruta(carpeta))) {
          if (e.is_regular_file()) mayor = std::max<int64_t>(mayor, e.file_size());
        }
      });
      operacion();
    }
    return mayor;
  }
};

// A body that expands far beyond its recorded size stops as soon as it
// passes it: nothing near the bomb's size is ever written.
TEST_F(clsGestorCopiaSeguridadLimites, BombStopsPastTheRecordedSize) {
  const std::string cuerpo = Comprimido(std::string(48u << 20, '\0'));
  Escribir("COPIAS/BOMBA.QRT", CopiaDeUnaEntrada("A.TXT", cuerpo, 100));
  Escribir("DATOS/A.TXT", "actual");
  const auto antes = Foto("DATOS");
  const int64_t mayor = MayorTamano("DATOS", [&] { EXPECT_FALSE(Restaurar("BOMBA.QRT")); });
  EXPECT_LE(mayor, int64_t{2} << 20);
  EXPECT_EQ(antes, Foto("DATOS"));
  ASSERT_EQ(1u, cajas->cajas.size());
  EXPECT_EQ("No se ha podido descomprimir el fichero", cajas->cajas[0].texto);
}

// Backups written before the checksum still restore.
TEST_F(clsGestorCopiaSeguridadLimites, BackupWithoutChecksumRestores) {
  Escribir("COPIAS/VIEJA.QRT", CopiaDeUnaEntrada("A.TXT", Comprimido("de antes"), 8));
  ASSERT_TRUE(Restaurar("VIEJA.QRT"));
  EXPECT_EQ("de antes", Leer("DATOS/A.TXT"));
  EXPECT_TRUE(cajas->cajas.empty());
}

// The checksum stands in the comment columns of line 1; a backup damaged
// anywhere is either refused whole, changing nothing, or restores the very
// bytes that were saved.
TEST_F(clsGestorCopiaSeguridadLimites, DamagedBytesNeverRestoreOtherBytes) {
  Fichero("", "A.TXT", plataforma::prueba::TextoParecido(3000, 1));
  Fichero("BD", "B.DAT", plataforma::prueba::Aleatorio(2000, 2));
  Fichero("BD", "C.TXT", plataforma::prueba::TextoParecido(4000, 3));
  const auto guardados = Foto("DATOS");
  ASSERT_TRUE(Salvar());
  const std::string buena = Leer("COPIAS/COPIA.QRT");
  EXPECT_EQ("Comentario CRC-32 ", buena.substr(72, 18));
  for (const char* f : {"DATOS/A.TXT", "DATOS/BD/B.DAT", "DATOS/BD/C.TXT"}) Escribir(f, "actual");
  const auto actuales = Foto("DATOS");
  std::mt19937 azar(39);
  int refusadas = 0;
  for (int intento = 0; intento < 200; ++intento) {
    SCOPED_TRACE(intento);
    std::string mala = buena;
    const int cambios = 1 + static_cast<int>(azar() % 4);
    for (int i = 0; i < cambios; ++i)
      mala[azar() % mala.size()] ^= static_cast<char>(1 + azar() % 255);
    Escribir("COPIAS/MALA.QRT", mala);
    cajas->cajas.clear();
    if (Restaurar("MALA.QRT")) {
      const auto despues = Foto("DATOS");
      for (const auto& [ruta, bytes] : guardados) {
        if (bytes == "<carpeta>") continue;
        EXPECT_EQ(bytes, Leer(fs::relative(ruta, Ruta()).string())) << ruta;
      }
    } else {
      ++refusadas;
      EXPECT_EQ(actuales, Foto("DATOS"));
    }
    fs::remove_all(Ruta("DATOS/_bak"));
    fs::remove_all(Ruta("DATOS/BD/_bak"));
    for (const char* f : {"DATOS/A.TXT", "DATOS/BD/B.DAT", "DATOS/BD/C.TXT"}) Escribir(f, "actual");
  }
  EXPECT_GT(refusadas, 150);
}

TEST_F(clsGestorCopiaSeguridadLimites, ChecksumMismatchRefusesWholeRestore) {
  Fichero("", "A.TXT", "primero");
  Fichero("", "B.TXT", "segundo");
  ASSERT_TRUE(Salvar());
  std::string mala = Leer("COPIAS/COPIA.QRT");
  // Another checksum in the comment columns: every body is sound.
  mala[90] = mala[90] == '0' ? '1' : '0';
  Escribir("COPIAS/MALA.QRT", mala);
  Escribir("DATOS/A.TXT", "actual a");
  Escribir("DATOS/B.TXT", "actual b");
  const auto antes = Foto("");
  EXPECT_FALSE(Restaurar("MALA.QRT"));
  EXPECT_EQ(antes, Foto(""));
  ASSERT_EQ(1u, cajas->cajas.size());
  EXPECT_EQ("La copia de seguridad está dañada o incompleta", cajas->cajas[0].texto);
  EXPECT_EQ("Recomponer ficheros", cajas->cajas[0].titulo);
}

// The name the host gave is the file saved and restored; another letter
// case is found only when that name does not exist.
TEST_F(clsGestorCopiaSeguridadLimites, ExactNameBeforeOtherLetterCase) {
  Escribir("DATOS/TRABAJO.MDB", "mayusculas");
  Fichero("", "trabajo.mdb", "minusculas");
  Fichero("", "otro.mdb", "otro");
  ASSERT_TRUE(Salvar());
  Escribir("DATOS/trabajo.mdb", "cambiado");
  fs::remove(Ruta("DATOS/otro.mdb"));
  ASSERT_TRUE(Restaurar());
  EXPECT_EQ("minusculas", Leer("DATOS/trabajo.mdb"));
  EXPECT_EQ("mayusculas", Leer("DATOS/TRABAJO.MDB"));
  EXPECT_EQ("otro", Leer("DATOS/otro.mdb"));
  EXPECT_FALSE(fs::exists(Ruta("DATOS/OTRO.MDB")));
  EXPECT_EQ("cambiado", Leer("DATOS/_bak/TRABAJO1.BAK"));
  // Without the exact name the file in other letters is the one restored.
  fs::remove(Ruta("DATOS/trabajo.mdb"));
  Escribir("DATOS/TRABAJO.MDB", "cambiado");
  ASSERT_TRUE(Restaurar());
  EXPECT_EQ("minusculas", Leer("DATOS/TRABAJO.MDB"));
  EXPECT_FALSE(fs::exists(Ruta("DATOS/trabajo.mdb")));
}

// A new backup holds the key in clear: readable by its owner alone. An
// existing one keeps its permissions.
TEST_F(clsGestorCopiaSeguridadLimites, NewBackupIsPrivate) {
  Fichero("", "A.TXT", "datos");
  ASSERT_TRUE(Salvar());
  EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write,
            fs::status(Ruta("COPIAS/COPIA.QRT")).permissions() & fs::perms::all);
  fs::permissions(Ruta("COPIAS/COPIA.QRT"), fs::perms::owner_read | fs::perms::owner_write |
                                                fs::perms::group_read | fs::perms::others_read);
  cajas->respuestas = {plataforma::vbYes};
  ASSERT_TRUE(Salvar());
  EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read,
            fs::status(Ruta("COPIAS/COPIA.QRT")).permissions() & fs::perms::all);
}

// At no moment of a restore is a safety copy a second name of a file that
// stays in use: every file under the base folder has one name throughout.
TEST_F(clsGestorCopiaSeguridadLimites, SafetyCopiesAreNeverSecondNames) {
  Fichero("", "A.TXT", "guardado a");
  Fichero("BD", "B.TXT", "guardado b");
  ASSERT_TRUE(Salvar());
  Escribir("DATOS/A.TXT", "actual a");
  Escribir("DATOS/BD/B.TXT", "actual b");
  int renombrados = 0;
  {
    auto observar = Observar([&](OperacionFichero op, const std::string&) {
      if (op != OperacionFichero::Renombrado) return;
      ++renombrados;
      for (const auto& e : fs::recursive_directory_iterator(Ruta("DATOS"))) {
        if (e.is_regular_file()) {
          EXPECT_EQ(1u, fs::hard_link_count(e.path())) << e.path();
        }
      }
    });
    ASSERT_TRUE(Restaurar());
  }
  EXPECT_GE(renombrados, 4);
  EXPECT_EQ("actual a", Leer("DATOS/_bak/A1.BAK"));
  EXPECT_EQ("actual b", Leer("DATOS/BD/_bak/B1.BAK"));
  EXPECT_EQ("guardado a", Leer("DATOS/A.TXT"));
}

// A key longer than its 40 columns keeps its first 40 characters, and any
// key that agrees in them, in any letter case, restores the backup.
TEST_F(clsGestorCopiaSeguridadLimites, LongKeyKeepsItsFirstFortyCharacters) {
  const std::string clave = std::string(40, 'k') + "EXTRA";
  gestor->strClave(clave);
  Fichero("", "A.TXT", "datos");
  ASSERT_TRUE(Salvar());
  EXPECT_EQ(std::string(40, 'k'), Leer("COPIAS/COPIA.QRT").substr(10, 40));
  struct {
    std::string clave;
    bool coincide;
  } casos[] = {{clave, true},
               {std::string(40, 'K') + "otra cosa", true},
               {std::string(40, 'k'), true},
               {std::string(39, 'k') + "x", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    gestor->strClave(c.clave);
    cajas->cajas.clear();
    EXPECT_EQ(c.coincide, Restaurar());
    EXPECT_EQ(c.coincide ? 0u : 1u, cajas->cajas.size());
  }
}

// A key with a line break is refused at once, before the save window, with
// a box of its own.
TEST_F(clsGestorCopiaSeguridadLimites, KeyWithLineBreakIsRefusedAtOnce) {
  Fichero("", "A.TXT", "datos");
  for (const char* clave : {"CLA\rVE", "CLA\nVE", "CLAVE\r\n"}) {
    SCOPED_TRACE(clave);
    gestor->strClave(clave);
    cajas->cajas.clear();
    const auto antes = Foto("");
    std::string fichero = "sin tocar";
    bool cancelado = true;
    EXPECT_FALSE(gestor->booSalvar(fichero, cancelado));
    EXPECT_FALSE(cancelado);
    EXPECT_EQ("sin tocar", fichero);
    EXPECT_TRUE(dialogos->guardar.empty());
    EXPECT_EQ(antes, Foto(""));
    ASSERT_EQ(1u, cajas->cajas.size());
    EXPECT_EQ("La clave de la copia de seguridad no puede contener saltos de línea",
              cajas->cajas[0].texto);
    EXPECT_EQ("Salvar fichero", cajas->cajas[0].titulo);
    EXPECT_EQ(plataforma::vbInformation, cajas->cajas[0].botones);
  }
}

// A process that no longer runs: one that has ended.
int32_t ProcesoTerminado() {
  const pid_t hijo = ::fork();
  if (hijo == 0) ::_exit(0);
  int estado = 0;
  ::waitpid(hijo, &estado, 0);
  return static_cast<int32_t>(hijo);
}

// The left-overs of a killed run are known by their names and removed when
// the next save or restore works in their folder; those of a running
// process and files of other kinds stay.
TEST_F(clsGestorCopiaSeguridadLimites, LeftOversOfDeadRunsAreRemoved) {
  Fichero("", "A.TXT", "datos");
  const std::string muerto = "QRT" + std::to_string(ProcesoTerminado()) + "-1.TMP";
  const std::string vivo = "QRT" + std::to_string(::getppid()) + "-1.TMP";
  for (const char* carpeta : {"COPIAS/", "DATOS/"}) {
    Escribir(carpeta + muerto, std::string(1000, 'x'));
    Escribir(carpeta + vivo, "de otro");
    Escribir(std::string(carpeta) + "QRT1A2B.TMP", "ajeno");
  }
  auto ordenados = [](std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  ASSERT_TRUE(Salvar());
  EXPECT_EQ(ordenados({"COPIA.QRT", "QRT1A2B.TMP", vivo}), Nombres("COPIAS"));
  EXPECT_TRUE(fs::exists(Ruta("DATOS/" + muerto)));
  ASSERT_TRUE(Restaurar());
  EXPECT_EQ(ordenados({"A.TXT", "QRT1A2B.TMP", vivo, "_bak"}), Nombres("DATOS"));
}

// A restore killed in the middle leaves its temporaries beside the targets;
// the next restore knows them by their names and removes them.
TEST_F(clsGestorCopiaSeguridadLimites, RestoreAfterAKilledOneRemovesItsTemporaries) {
  for (int i = 0; i < 4; ++i)
    Fichero("", "F" + std::to_string(i) + ".DAT", std::string(5000, static_cast<char>('a' + i)));
  ASSERT_TRUE(Salvar());
  for (int i = 0; i < 4; ++i) Escribir("DATOS/F" + std::to_string(i) + ".DAT", "actual");
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    int escrituras = 0;
    FallosFicheros matar([&](OperacionFichero op, const std::string& ruta) {
      if (op == OperacionFichero::Escritura && Contiene(ruta, "DATOS") && ++escrituras == 3)
        ::kill(::getpid(), SIGKILL);
      return 0;
    });
    Restaurar();
    ::_exit(0);
  }
  int estado = 0;
  ASSERT_EQ(hijo, ::waitpid(hijo, &estado, 0));
  ASSERT_TRUE(WIFSIGNALED(estado));
  const std::string suyos = "QRT" + std::to_string(hijo) + "-";
  auto restos = [&] {
    int n = 0;
    for (const std::string& nombre : Nombres("DATOS")) n += nombre.rfind(suyos, 0) == 0;
    return n;
  };
  EXPECT_GT(restos(), 0);
  EXPECT_EQ("actual", Leer("DATOS/F0.DAT"));
  ASSERT_TRUE(Restaurar());
  EXPECT_EQ(0, restos());
  EXPECT_EQ(std::string(5000, 'a'), Leer("DATOS/F0.DAT"));
}

// Reading through a sub-folder that is a link to another disk is harmless:
// the save follows it.
TEST_F(clsGestorCopiaSeguridadLimites, LinkedSubFolderCanBeSaved) {
  Escribir("OTRO_DISCO/A.TXT", "enlazado");
  fs::create_directory_symlink(Ruta("OTRO_DISCO"), Ruta("DATOS/ENLACE"));
  Fichero("", "B.TXT", "propio");
  std::string s = "ENLACE", n = "A.TXT";
  gestor->booAgregarFichero(s, n);
  ASSERT_TRUE(Salvar());
  EXPECT_TRUE(cajas->cajas.empty());
  Escribir("DATOS/B.TXT", "cambiado");
  fs::remove(Ruta("DATOS/ENLACE"));
  fs::create_directories(Ruta("DATOS/ENLACE"));
  ASSERT_TRUE(Restaurar());
  EXPECT_EQ("enlazado", Leer("DATOS/ENLACE/A.TXT"));
  EXPECT_EQ("propio", Leer("DATOS/B.TXT"));
}

}  // namespace
}  // namespace QZCopias
