/*
 * Exercises lookups in a code table against real SQLite files. The fixture builds an application
 * database from aplicacion.sql plus a PAISES table, opens it read-only through a clsServApp, and
 * the tests ask that server for a table object by name. A lookup reads the server's own database
 * unless a connection is passed with the call. A code that is found gives a Boolean or a text, one
 * that is not gives an Empty variant, and a table without metadata raises ErrorVB.
 */
#include "datos/servidor/clstablaValores.h"

#include <sqlite3.h>

#include <stdexcept>

#include "datos/servidor/clsServApp.h"
#include "datos/servidor/tests/AyudasConexion.h"
#include "plataforma/ErrorVB.h"

namespace QZDatos::pruebas {
namespace {

// A code table PAISES described in the metadata, with its rows.
const char kPaises[] = R"(
INSERT INTO DefRegistros (drNombre, drPosicion, drCampo, drObligatorio, drTipo, drContador, drDefinicion) VALUES
  ('PAISES', 0, NULL, NULL, NULL, 0, NULL),
  ('PAISES', 1, 'CODIGO', 'S', 'TX', 0, NULL),
  ('PAISES', 2, 'DESCRIPCION', 'N', 'TX', 0, NULL);
INSERT INTO DefAccesoBD (daNombre, daPosicion, daField, daCampo, daTipo, daValor, daOperador, daClave) VALUES
  ('PAISES', 0, 'PAISES', NULL, NULL, NULL, NULL, NULL),
  ('PAISES', 1, 'CODIGO', 'CODIGO', 'TX', NULL, '=', '1'),
  ('PAISES', 2, 'DESCRIPCION', 'DESCRIPCION', 'TX', NULL, NULL, NULL);
CREATE TABLE PAISES (CODIGO TEXT(3) COLLATE NOCASE PRIMARY KEY, DESCRIPCION TEXT(40) COLLATE NOCASE);
INSERT INTO PAISES VALUES ('ES', 'España'), ('FR', 'Francia');
)";

class clstablaValoresTest : public BaseConexion {
 protected:
  void SetUp() override {
    BaseConexion::SetUp();
    servidor_ = std::make_shared<clsServApp>();
    auto& bd = *servidor_->objAppBD();
    bd.strNombre("APP");
    bd.strOrigenDatos(DesdeScript("aplicacion.mdb"));
    bd.strPathDeTrabajo(carpeta_);
    bd.booSoloLectura(true);
    // A failure here leaves SetUp before the server's Abrir; GoogleTest then skips the test body
    // but still runs TearDown.
    ASSERT_TRUE(bd.booAbrir().Boolean());
    servidor_->Abrir();
  }
  void TearDown() override {
    servidor_->Cerrar();
    servidor_.reset();
    BaseConexion::TearDown();
  }

  // The application database of the default script with the code table.
  std::string DesdeScript(const std::string& nombre) {
    const std::string ruta = Ruta(nombre);
    const std::string script = Leer(std::string(QZ_DB_DIR) + "/aplicacion.sql");
    sqlite3* db = nullptr;
    if (sqlite3_open(ruta.c_str(), &db) != SQLITE_OK) throw std::runtime_error("sqlite3_open");
    // kPaises has to follow the script, because it inserts into DefRegistros and DefAccesoBD,
    // which the script creates.
    const std::string todo = "PRAGMA synchronous=OFF;" + script + kPaises;
    const int rc = sqlite3_exec(db, todo.c_str(), nullptr, nullptr, nullptr);
    // Closing before rc is examined releases the handle on the throwing path as well.
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error("script");
    return ruta;
  }

  std::shared_ptr<clsServApp> servidor_;
};

TEST_F(clstablaValoresTest, AnswersWhetherACodeExistsAndItsDescription) {
  auto tabla = servidor_->objTablaValores("PAISES");
  // PAISES holds 'FR', so 'fr' is found only if case is ignored, as the NOCASE collation of CODIGO
  // does; two blanks count as an unknown code.
  struct {
    const char* codigo;
    bool existe;
    const char* descripcion;
  } casos[] = {
      {"ES", true, "España"}, {"fr", true, "Francia"}, {"XX", false, ""}, {"  ", false, ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    const plataforma::Variant existe = tabla->booExisteCodigo(c.codigo);
    const plataforma::Variant descripcion = tabla->strDescripcion(c.codigo);
    if (c.existe) {
      EXPECT_TRUE(existe.Boolean());
      EXPECT_EQ(c.descripcion, descripcion.Texto());
    } else {
      EXPECT_TRUE(existe.IsEmpty());
      EXPECT_TRUE(descripcion.IsEmpty());
    }
  }
  EXPECT_TRUE(cajas_->cajas.empty());
}

TEST_F(clstablaValoresTest, ReadsTheRowThroughTheConnectionGiven) {
  std::string otra =
      CrearBase("otra.mdb", {"CREATE TABLE PAISES (CODIGO TEXT(3) COLLATE NOCASE PRIMARY KEY, "
                             "DESCRIPCION TEXT(40) COLLATE NOCASE)",
                             "INSERT INTO PAISES VALUES ('PT', 'Portugal')"});
  auto conexion = Conexion(otra, "OTRA");
  conexion->booSoloLectura(true);
  ASSERT_TRUE(conexion->booAbrir().Boolean());
  auto tabla = servidor_->objTablaValores("PAISES");
  EXPECT_EQ("Portugal", tabla->strDescripcion("PT", conexion).Texto());
  EXPECT_TRUE(tabla->booExisteCodigo("ES", conexion).IsEmpty());
  // Without a connection the same object reads the application database, which has no 'PT', so
  // neither the earlier connection nor its row may stick.
  EXPECT_TRUE(tabla->booExisteCodigo("PT").IsEmpty());
  EXPECT_TRUE(conexion->booCerrar());
}

TEST_F(clstablaValoresTest, TableWithoutRecordDefinitionRaises) {
  // Asking for the unknown table must succeed, since this line stands outside EXPECT_THROW; the
  // error is due at the first lookup.
  auto tabla = servidor_->objTablaValores("NINGUNA");
  EXPECT_THROW(tabla->strDescripcion("ES"), plataforma::ErrorVB);
}

}  // namespace
}  // namespace QZDatos::pruebas
