#include "host/FormNotaria.h"
#include "plataforma/formas/TextosCortados.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "datos/servidor/clsConexionBD.h"
#include "datos/servidor/clsServApp.h"
#include "pantallas/FormTablaValores.h"
#include "plataforma/MsgBox.h"
#include "plataforma/impresora/AplicacionQt.h"

namespace QZHost {
namespace {

using plataforma::formas::ConductorPrueba;
using plataforma::formas::Form;

// The application database of db/ in a temporary folder, the server open on it.
class FormNotariaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plataforma::qt::AsegurarAplicacion();
    std::string plantilla = (std::filesystem::temp_directory_path() / "qznotariaXXXXXX").string();
    ASSERT_NE(nullptr, ::mkdtemp(plantilla.data()));
    carpeta_ = plantilla;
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
  void TearDown() override {
    servidor_->Cerrar();
    std::error_code ec;
    std::filesystem::remove_all(carpeta_, ec);
  }
  std::string carpeta_;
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

  f->txtCampo(2).Text("P");
  std::string titulo;
  ConductorPrueba conductor([&](Form& ventana) {
    auto& v = static_cast<QZPantallas::FormTablaValores&>(ventana);
    titulo = v.Caption();
    EXPECT_EQ("PS", v.grdTablaValores->TextMatrix(v.grdTablaValores->Row(), 0));
    std::filesystem::create_directories("imagenes");
    EXPECT_TRUE(v.GuardarImagen("imagenes/FormNotaria_Siglas.png"));
    EXPECT_EQ(std::vector<plataforma::formas::TextoCortado>{}, plataforma::formas::TextosCortados(v));
    v.PulsarTecla(13);
  });
  f->cmdSiglas->Value(true);
  EXPECT_EQ("Siglas de la vía", titulo);
  EXPECT_EQ("PS", f->txtCampo(2).Text());

  f->Show();
  EXPECT_TRUE(f->GuardarImagen("imagenes/FormNotaria.png"));
  EXPECT_EQ(std::vector<plataforma::formas::TextoCortado>{}, plataforma::formas::TextosCortados(*f));
  f->mnuArchivo(4).Elegir();
  EXPECT_FALSE(f->Visible());
  EXPECT_TRUE(cajas_->cajas.empty());
}

}  // namespace
}  // namespace QZHost
