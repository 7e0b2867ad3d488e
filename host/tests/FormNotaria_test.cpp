/*
 * Runs the office window against real SQLite files built from the SQL scripts in a temporary
 * folder. The fixture prepares the application database and the server; the second test adds a
 * working database with one office, edits it through the window and reads the saved row back with
 * plain SQLite. Picker windows are modal, so a ConductorPrueba callback has to be in place before
 * the button that opens one is pressed. Message boxes are recorded, and both tests end by checking
 * that none appeared.
 */
#include "host/FormNotaria.h"
#include "plataforma/formas/TextosCortados.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "datos/modelo/clsRegistro.h"
#include "datos/servidor/clsConexionBD.h"
#include "datos/servidor/clsServApp.h"
#include "pantallas/FormTablaValores.h"
#include "plataforma/MsgBox.h"
#include "plataforma/impresora/AplicacionQt.h"
#include "pruebas/CarpetaPrueba.h"

namespace QZHost {
namespace {

using plataforma::formas::ConductorPrueba;
using plataforma::formas::Form;

// The application database of db/ in a temporary folder, the server open on it.
class FormNotariaTest : public ::testing::Test {
 protected:
  // The script fills a new database file, and the SQLite handle is closed before the server's
  // connection opens that file read-only. Abrir follows once the connection is open.
  void SetUp() override {
    plataforma::qt::AsegurarAplicacion();
    const std::string ruta = carpeta_ + "/aplicacion.mdb";
    std::ifstream fichero(std::string(QZ_DB_DIR) + "/aplicacion.sql", std::ios::binary);
    std::stringstream texto;
    texto << fichero.rdbuf();
    sqlite3* db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(ruta.c_str(), &db));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(db, texto.str().c_str(), nullptr, nullptr, nullptr));
    sqlite3_close(db);
    servidor_ = std::make_shared<QZDatos::clsServApp>();
    auto& bd = *servidor_->objAppBD();
    bd.strNombre("APP");
    bd.strOrigenDatos(ruta);
    bd.strPathDeTrabajo(carpeta_);
    bd.booSoloLectura(true);
    ASSERT_TRUE(bd.booAbrir().Boolean());
    servidor_->Abrir();
  }
  void TearDown() override { servidor_->Cerrar(); }
  plataforma::pruebas::CarpetaPrueba carpetaPrueba_;
  // Must stay below carpetaPrueba_: members are initialised in declaration order, and this one
  // calls it.
  const std::string carpeta_ = carpetaPrueba_();
  std::shared_ptr<QZDatos::clsServApp> servidor_;
  plataforma::GrabadorMensajes cajas_;
};

TEST_F(FormNotariaTest, MenusToolbarAndTheStreetPicker) {
  auto f = std::make_shared<FormNotaria>(servidor_);
  f->Load();
  EXPECT_EQ("&Guardar", f->mnuArchivo(1).Caption());
  EXPECT_TRUE(f->mnuArchivo(1).Visible());
  EXPECT_FALSE(f->mnuArchivo(3).Enabled());
  EXPECT_FALSE(f->mnuVer(0).Visible());
  EXPECT_EQ(5, f->tlbBotonera->Buttons().Count());
  EXPECT_EQ("Código", f->lblCampo(0).Caption());

  // The text in the field decides where the picker starts: with "P" its current row is "PS", and
  // Enter brings that code back into the field.
  f->txtCampo(2).Text("P");
  std::string titulo;
  ConductorPrueba conductor([&](Form& ventana) {
    // The callback is given a plain Form. The cast is unchecked and holds because the button
    // pressed below opens a FormTablaValores.
    auto& v = static_cast<QZPantallas::FormTablaValores&>(ventana);
    titulo = v.Caption();
    EXPECT_EQ("PS", v.grdTablaValores->TextMatrix(v.grdTablaValores->Row(), 0));
    std::filesystem::create_directories("imagenes");
    EXPECT_TRUE(v.GuardarImagen("imagenes/FormNotaria_Siglas.png"));
    EXPECT_EQ(std::vector<plataforma::formas::TextoCortado>{},
              plataforma::formas::TextosCortados(v));
    v.PulsarTecla(13);
  });
  f->cmdSiglas->Value(true);
  EXPECT_EQ("Siglas de la vía", titulo);
  EXPECT_EQ("PS", f->txtCampo(2).Text());

  // Shown without vbModal, so the call returns with the window open and its image can be taken.
  f->Show();
  EXPECT_TRUE(f->GuardarImagen("imagenes/FormNotaria.png"));
  EXPECT_EQ(std::vector<plataforma::formas::TextoCortado>{},
            plataforma::formas::TextosCortados(*f));
  f->mnuArchivo(4).Elegir();
  EXPECT_FALSE(f->Visible());
  EXPECT_TRUE(cajas_->cajas.empty());
}

// The office window showed no record and its Nueva, Guardar and the
// field's own "?" button did nothing.
TEST_F(FormNotariaTest, ShowsEditsPicksAndSavesTheOffice) {
  const std::string ruta = carpeta_ + "/trabajo.mdb";
  std::ifstream fichero(std::string(QZ_DB_DIR) + "/trabajo.sql", std::ios::binary);
  std::stringstream texto;
  // The office is appended to the script, so a single sqlite3_exec creates the tables and the
  // record "001" that the window loads below.
  texto
      << fichero.rdbuf()
      << "INSERT INTO NOTARIAS (CODIGO, NOMBRE, SIGLAS) VALUES ('001', 'NOTARIA DE BILBAO', 'CL');";
  sqlite3* db = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_open(ruta.c_str(), &db));
  ASSERT_EQ(SQLITE_OK, sqlite3_exec(db, texto.str().c_str(), nullptr, nullptr, nullptr));
  sqlite3_close(db);
  auto trabajo = std::make_shared<QZDatos::clsConexionBD>();
  trabajo->strNombre("QZ");
  trabajo->strOrigenDatos(ruta);
  trabajo->strPathDeTrabajo(carpeta_);
  ASSERT_TRUE(trabajo->booAbrir().Boolean());

  auto f = std::make_shared<FormNotaria>(servidor_, trabajo, "001");
  f->Load();
  EXPECT_EQ("001", f->txtCampo(0).Text());
  EXPECT_EQ("NOTARIA DE BILBAO", f->txtCampo(1).Text());
  EXPECT_EQ("CL", f->txtCampo(2).Text());
  EXPECT_TRUE(f->txtCampo(2).VisibleBoton());
  std::filesystem::create_directories("imagenes");
  EXPECT_TRUE(f->GuardarImagen("imagenes/FormNotaria.png"));

  f->mnuArchivo(0).Elegir();
  EXPECT_EQ("", f->txtCampo(1).Text());
  EXPECT_EQ("", f->txtCampo(2).Text());

  std::string elegida;
  ConductorPrueba conductor([&](Form& ventana) {
    auto& v = static_cast<QZPantallas::FormTablaValores&>(ventana);
    auto& g = *v.grdTablaValores;
    // Starting at FixedRows skips the heading rows. If no row held "PZ", the current row would
    // stay where it was and the check on elegida would fail.
    for (int32_t r = g.FixedRows(); r < g.Rows(); ++r) {
      if (g.TextMatrix(r, 0) == "PZ") g.ClicCelda(r, 0);
    }
    // Copied before Enter accepts the row, since the check is made after the picker has closed.
    elegida = g.TextMatrix(g.Row(), 0);
    v.PulsarTecla(13);
  });
  f->txtCampo(2).cmdBoton->Value(true);
  EXPECT_EQ("PZ", elegida);
  EXPECT_EQ("PZ", f->txtCampo(2).Text());
  for (int16_t i : {0, 1}) {
    f->txtCampo(i).Text(i == 0 ? "002" : "NOTARIA DE GETXO");
    f->txtCampo(i).booChanged(true);
  }
  f->mnuArchivo(1).Elegir();
  EXPECT_EQ(1, f->intGuardados());
  EXPECT_EQ("002", f->objRegistro()->strValor(plataforma::Variant("CODIGO")));
  EXPECT_EQ("NOTARIA DE GETXO", f->objRegistro()->strValor(plataforma::Variant("NOMBRE")));
  // The connection is closed first, so the query below reads what reached the file through a
  // handle of its own.
  trabajo->booCerrar();
  ASSERT_EQ(SQLITE_OK, sqlite3_open(ruta.c_str(), &db));
  sqlite3_stmt* s = nullptr;
  ASSERT_EQ(SQLITE_OK, sqlite3_prepare_v2(db, "SELECT NOMBRE FROM NOTARIAS WHERE CODIGO = '002'",
                                          -1, &s, nullptr));
  ASSERT_EQ(SQLITE_ROW, sqlite3_step(s));
  // The text belongs to the statement and is lost at sqlite3_finalize, so it is copied into a
  // std::string before that.
  EXPECT_EQ("NOTARIA DE GETXO",
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))));
  // The statement goes before the handle: sqlite3_close refuses to close while one is pending.
  sqlite3_finalize(s);
  sqlite3_close(db);
  EXPECT_TRUE(cajas_->cajas.empty());
}

}  // namespace
}  // namespace QZHost
