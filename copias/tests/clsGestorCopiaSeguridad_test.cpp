#include "copias/clsGestorCopiaSeguridad.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "copias/tests/EntornoCopias.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Ficheros.h"
#include "plataforma/pkware/Pkware.h"
#include "plataforma/pkware/tests/DatosPrueba.h"
#include "pruebas/FallosFicheros.h"

namespace QZCopias {
namespace {

using prueba::EntornoCopias;
namespace fs = std::filesystem;

// Keeps every progress value it is told, and can act in the middle of an
// operation (to change a file or look at the temporary folder).
class ObservadorPrueba : public QZBase::iObserver {
 public:
  void obsUpdate(plataforma::Variant& p_varDatos) override {
    valores.push_back(plataforma::CInt(p_varDatos));
    if (accion) accion(valores.back());
  }
  std::vector<int16_t> valores;
  std::function<void(int16_t)> accion;
};

using plataforma::pruebas::FallosFicheros;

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
    EXPECT_EQ(std::vector<std::string>{}, Nombres("TMP"));
    for (const std::string& n : Nombres("COPIAS")) EXPECT_FALSE(Contiene(n, ".TMP")) << n;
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
  EXPECT_EQ(std::string("Comentario") + std::string(30, ' ') + "2     \r\n", copia.substr(72, 48));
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
  EXPECT_EQ("", Leer("DATOS/DOS.TXT"));
  EXPECT_EQ((std::vector<std::string>{"DOS.TXT", "SUB"}), Nombres("DATOS"));
}

TEST_F(clsGestorCopiaSeguridadTest, ProgressReachesHundredInOrder) {
  VariosFicheros();
  auto observador = std::make_shared<ObservadorPrueba>();
  gestor->addObserver(observador, "PROGRESO");
  EXPECT_EQ(1, gestor->countObserver());
  ASSERT_TRUE(Salvar());
  ASSERT_FALSE(observador->valores.empty());
  EXPECT_EQ(0, observador->valores.front());
  EXPECT_EQ(100, observador->valores.back());
  EXPECT_TRUE(std::is_sorted(observador->valores.begin(), observador->valores.end()));
  EXPECT_EQ(17u, observador->valores.size());
  observador->valores.clear();
  ASSERT_TRUE(Restaurar());
  EXPECT_EQ(100, observador->valores.back());
  gestor->deleteObserver(nullptr, "progreso");
  EXPECT_EQ(0, gestor->countObserver());
}

TEST_F(clsGestorCopiaSeguridadTest, TemporaryFilesArePrivateAndRemoved) {
  VariosFicheros();
  auto observador = std::make_shared<ObservadorPrueba>();
  int vistos = 0;
  observador->accion = [&](int16_t) {
    for (const auto& e : fs::directory_iterator(Ruta("TMP"))) {
      ++vistos;
      EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write,
                fs::status(e.path()).permissions() & fs::perms::all)
          << e.path();
    }
  };
  gestor->addObserver(observador, "");
  ASSERT_TRUE(Salvar());
  ASSERT_TRUE(Restaurar());
  EXPECT_GT(vistos, 0);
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
  auto observador = std::make_shared<ObservadorPrueba>();
  observador->accion = [&](int16_t progreso) {
    if (progreso == 50) Escribir("DATOS/BD/2004/F5.DAT", "cambiado a mitad");
  };
  gestor->addObserver(observador, "");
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
  // compressing failed: it holds the chosen path.
  using plataforma::OperacionFichero;
  struct {
    const char* donde;
    OperacionFichero operacion;
    int cual;
    const char* esperado;
  } casos[] = {{"COPIAS", OperacionFichero::Escritura, 3, ""},
               {"TMP", OperacionFichero::Escritura, 3, "C:\\COPIAS\\COPIA.QRT"},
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
      {"long key", std::string(41, 'K'), "", "A.TXT", "COPIA.QRT",
       "La clave no cabe en la copia de seguridad"},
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
  // Each expansion is renamed into its temporary file beside the target
  // (renames 1 to 8); renames 9 to 16 put the files in place, so the 11th
  // fails after two targets were already replaced.
  struct {
    const char* caso;
    plataforma::OperacionFichero operacion;
    int cual;
  } casos[] = {
      {"expansion", plataforma::OperacionFichero::Escritura, 3},
      {"rename into place", plataforma::OperacionFichero::Renombrado, 11},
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
