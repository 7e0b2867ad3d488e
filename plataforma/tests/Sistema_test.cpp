/*
 * Checks temporary file names, the system folders, process lookup and the folder of a module.
 * Folder results come back with backslashes, so the tests convert them with RutaSistema and
 * RutaLocal to compare them with the disk. The folders depend on environment variables, which each
 * test sets or clears for its own length. Asking for a folder can also create it.
 */
#include "plataforma/Sistema.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "plataforma/Rutas.h"
#include "pruebas/CarpetaPrueba.h"
#include "pruebas/ProcesoHijo.h"

namespace {

using namespace plataforma;
using plataforma::pruebas::CarpetaPrueba;
using plataforma::pruebas::VariableEntorno;

TEST(Sistema, ConstruyeNombresTemporalesConElNumeroDado) {
  CarpetaPrueba t;
  const std::string w = RutaSistema(t());
  struct {
    std::string carpeta;
    const char* prefijo;
    uint32_t numero;
    std::string nombre;
    uint32_t resultado;
  } casos[] = {
      {w + "\\", "_$$", 0x1A2B, w + "\\_$$1A2B.TMP", 0x1A2B},
      {w, "CONEXION", 255, w + "\\CONFF.TMP", 255},
      {t() + "/", "a", 1, t() + "/a1.TMP", 1},
      {w + "\\", "", 0xFFFF, w + "\\FFFF.TMP", 0xFFFF},
      {w + "\\", "ñandú", 0x10010, w + "\\ñan10.TMP", 0x10},
  };
  // The name is made of up to three characters of the prefix, the number in capital hexadecimal
  // and ".TMP". "CONEXION" with 255 gives CONFF.TMP. Just the low 16 bits count, so 0x10010
  // becomes 10, and "ñandú" is cut by characters, not bytes.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::string nombre;
    EXPECT_EQ(c.resultado, GetTempFileName(c.carpeta, c.prefijo, c.numero, nombre));
    EXPECT_EQ(c.nombre, nombre);
  }
  // A number other than zero builds the name without creating the file.
  EXPECT_TRUE(t.Nombres().empty());
}

TEST(Sistema, ConNumeroCeroCreaUnFicheroLibre) {
  CarpetaPrueba t;
  std::string primero, segundo;
  uint32_t n1 = GetTempFileName(RutaSistema(t()) + "\\", "_$$x", 0, primero);
  // The first file is still there, so the second call with the same prefix has to find another
  // number.
  uint32_t n2 = GetTempFileName(RutaSistema(t()) + "\\", "_$$x", 0, segundo);
  ASSERT_NE(0u, n1);
  ASSERT_NE(0u, n2);
  EXPECT_NE(primero, segundo);
  char hex[8];
  std::snprintf(hex, sizeof hex, "%X", n1);
  EXPECT_EQ(RutaSistema(t()) + "\\_$$" + hex + ".TMP", primero);
  struct stat st;
  ASSERT_EQ(0, ::stat(RutaLocal(primero).c_str(), &st));
  EXPECT_EQ(0, st.st_size);
  // The new file is empty and readable and writable by its owner alone.
  EXPECT_EQ(0600u, st.st_mode & 0777);
  EXPECT_EQ(2u, t.Nombres().size());
}

TEST(Sistema, SinCarpetaNoHayNombreTemporal) {
  CarpetaPrueba t;
  t.Crear("fichero");
  // A missing folder, a file in the place of a folder and an empty path all fail, whether or not a
  // number is given, and the output text stays as it was.
  for (const std::string& carpeta : {t("falta"), t("fichero"), std::string()}) {
    SCOPED_TRACE(carpeta);
    std::string nombre = "sin tocar";
    EXPECT_EQ(0u, GetTempFileName(carpeta, "_$$", 0, nombre));
    EXPECT_EQ(0u, GetTempFileName(carpeta, "_$$", 5, nombre));
    EXPECT_EQ("sin tocar", nombre);
  }
}

TEST(Sistema, TomaLasCarpetasDeLosAjustesYLasCrea) {
  CarpetaPrueba t;
  // The final slash of the setting is dropped from the result, while the temporary folder below is
  // given with a backslash at its end.
  VariableEntorno windows("QZ_WINDIR", t("Win/dows/"));
  VariableEntorno sistema("QZ_SYSDIR", RutaSistema(t("sys")));
  VariableEntorno temporal("TMPDIR", t("tmp"));
  EXPECT_EQ(RutaSistema(t("Win/dows")), CarpetaWindows());
  EXPECT_EQ(RutaSistema(t("sys")), CarpetaSistema());
  EXPECT_EQ(RutaSistema(t("tmp")) + "\\", CarpetaTemporal());
  for (const char* carpeta : {"Win/dows", "sys", "tmp"}) {
    SCOPED_TRACE(carpeta);
    EXPECT_TRUE(std::filesystem::is_directory(t(carpeta)));
  }
}

TEST(Sistema, SinAjustesUsaLaCarpetaDeConfiguracion) {
  CarpetaPrueba t;
  VariableEntorno windows("QZ_WINDIR", std::nullopt);
  VariableEntorno sistema("QZ_SYSDIR", std::nullopt);
  VariableEntorno temporal("TMPDIR", std::nullopt);
  {
    // XDG_CONFIG_HOME decides while it is set; the second block clears it, and the folder then
    // hangs from .config under HOME.
    VariableEntorno xdg("XDG_CONFIG_HOME", t("xdg"));
    EXPECT_EQ(RutaSistema(t("xdg/qz/windows")), CarpetaWindows());
    EXPECT_EQ(RutaSistema(t("xdg/qz/system")), CarpetaSistema());
    EXPECT_TRUE(std::filesystem::is_directory(t("xdg/qz/system")));
  }
  {
    VariableEntorno xdg("XDG_CONFIG_HOME", std::nullopt);
    VariableEntorno home("HOME", t("casa"));
    EXPECT_EQ(RutaSistema(t("casa/.config/qz/windows")), CarpetaWindows());
  }
  EXPECT_EQ("\\tmp\\", CarpetaTemporal());
}

TEST(Sistema, UnaCarpetaQueNoSePuedeCrearNoSeDa) {
  CarpetaPrueba t;
  t.Crear("fichero");
  // The parent is a plain file, so the folder cannot be made and the answer is empty, not a path
  // that would fail later.
  VariableEntorno windows("QZ_WINDIR", t("fichero/windows"));
  EXPECT_EQ("", CarpetaWindows());
}

TEST(Sistema, DaElNombreDelEquipo) { EXPECT_FALSE(NombreEquipo().empty()); }

TEST(Sistema, SabeSiUnProcesoExiste) {
  // A process that has ended and been waited for.
  pruebas::ProcesoHijo proceso([] { return std::to_string(::getpid()); });
  ASSERT_TRUE(proceso.Terminar());
  const int32_t hijo = std::stoi(proceso.Respuesta());
  struct {
    int32_t pid;
    bool existe;
  } casos[] = {{::getpid(), true}, {1, true}, {0, false}, {-1, false}, {hijo, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pid);
    EXPECT_EQ(c.existe, ExisteProceso(c.pid));
  }
}

}  // namespace

TEST(Sistema, DaLaCarpetaDelModuloOLaDelAjuste) {
  // The address of a function tells which module is meant; with no variable name given, the folder
  // is that of the module holding it.
  std::string programa =
      plataforma::CarpetaModulo(reinterpret_cast<const void*>(&plataforma::NombreEquipo), nullptr);
  char propio[4096] = {};
  // readlink adds no NUL, so one byte of the zeroed buffer is kept back to end the text.
  ASSERT_GT(::readlink("/proc/self/exe", propio, sizeof(propio) - 1), 0);
  std::string carpeta = std::filesystem::path(propio).parent_path().string();
  // NombreEquipo lives in the platform library, built beside this program.
  EXPECT_EQ(plataforma::RutaSistema(carpeta), programa);
  ::setenv("QZ_CARPETA_PRUEBA_MODULO", "/tmp/qz/datos/", 1);
  // The variable takes precedence over the module's own folder, and its value loses the final
  // slash.
  EXPECT_EQ("\\tmp\\qz\\datos",
            plataforma::CarpetaModulo(reinterpret_cast<const void*>(&plataforma::NombreEquipo),
                                      "QZ_CARPETA_PRUEBA_MODULO"));
  ::unsetenv("QZ_CARPETA_PRUEBA_MODULO");
}
