/*
 * Provides two example forms and the fixture that screen tests run on. SetUp builds an SQLite
 * database from a script in a temporary folder, opens the server on it and creates the agent; a
 * test then makes a form, takes a screen definition by name and hands both to the agent. The forms
 * and the definitions meet only through control names and indices, so renaming a control here cuts
 * it off from its definition. Message boxes go to a recorder that lives as long as the fixture,
 * and tests read them back as text or one by one.
 */
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsListaRegistros.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/servidor/clsConexionBD.h"
#include "datos/servidor/clsDefPantalla.h"
#include "datos/servidor/clsServApp.h"
#include "host/controles/ctlEdGrid.h"
#include "host/controles/ctlEdText.h"
#include "pantallas/clsAgenteInterface.h"
#include "plataforma/MsgBox.h"
#include "plataforma/formas/CheckBox.h"
#include "plataforma/formas/FlexGrid.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Label.h"
#include "plataforma/formas/ListView.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/OptionButton.h"
#include "plataforma/formas/SSTab.h"
#include "plataforma/formas/TabStrip.h"
#include "plataforma/impresora/AplicacionQt.h"
#include "pruebas/CarpetaPrueba.h"

namespace QZPantallas::pruebas {

using namespace plataforma::formas;

// The host's declaration form of the example screen DECLARACION.
class FormDeclaracion : public Form {
 public:
  // The control arrays below are initialised before this body runs, so they can already be moved.
  // Rows are 400 apart, with each text box 20 above its label: for i = 2 the label is at 920 and
  // the box at 900.
  FormDeclaracion() : Form("frmDeclaracion") {
    Width(9600);
    Height(7000);
    for (int16_t i = 0; i < 6; ++i) {
      lblCampo(i).Move(120, 120 + i * 400, 2400, 300);
      txtCampo(i).Move(2640, 100 + i * 400, 2400, 330);
    }
    // The options sit to the right of the first three field rows, at 120, 520 and 920. The last
    // one ends at 1250, clear of the label at 1400.
    for (int16_t i = 0; i < 3; ++i) optModalidad(i).Move(5400, 120 + i * 400, 3900, 330);
    lblDesOper(0).Move(5400, 1400, 3900, 600);
    lblLista(0).Move(120, 2600, 4000, 300);
    // The grid ends at 4500, before the next label at 4600, and the list view ends at 6500, inside
    // the form's height of 7000.
    grdTransmitentes(0).Move(120, 2900, 9240, 1600);
    lblLista(1).Move(120, 4600, 4000, 300);
    lsvUrbanas(0).Move(120, 4900, 9240, 1600);
  }
  // Each array is given the form and the name it is looked up by. The braces list its indices; the
  // arrays without braces are used with index 0.
  Matriz<Label> lblCampo{*this, "lblCampo", {0, 1, 2, 3, 4, 5}};
  Matriz<QZHost::ctlEdText> txtCampo{*this, "txtCampo", {0, 1, 2, 3, 4, 5}};
  Matriz<OptionButton> optModalidad{*this, "optModalidad", {0, 1, 2}};
  Matriz<Label> lblDesOper{*this, "lblDesOper"};
  Matriz<Label> lblLista{*this, "lblLista", {0, 1}};
  Matriz<FlexGrid> grdTransmitentes{*this, "grdTransmitentes"};
  Matriz<ListView> lsvUrbanas{*this, "lsvUrbanas"};
};

// The host's dossier form of the example screen EXPEDIENTE.
class FormExpediente : public Form {
 public:
  // Adds no tabs. A test has to give tabTipo its four tabs and tbsDatos its first one before
  // configuring, or the configuration stops at the missing tab.
  FormExpediente() : Form("frmExpediente") {}
  Matriz<CheckBox> chkCerrado{*this, "chkCerrado"};
  Matriz<CheckBox> chkTipo{*this, "chkTipo", {0, 1}};
  Matriz<SSTab> tabTipo{*this, "tabTipo"};
  Unico<TabStrip> tbsDatos{*this, "tbsDatos"};
  Matriz<QZHost::ctlEdGrid> edgDeclaraciones{*this, "edgDeclaraciones"};
};

// A temporary folder with the application database built from db/, the
// server open on it, and the boxes recorded.
class BasePantallas : public ::testing::Test {
 protected:
  void SetUp() override {
    plataforma::qt::AsegurarAplicacion();
    servidor_ = std::make_shared<QZDatos::clsServApp>();
    auto& bd = *servidor_->objAppBD();
    // Name, source, working folder and read-only mode are all set before booAbrir, so that it
    // opens the file CrearBase has just written.
    bd.strNombre("APP");
    bd.strOrigenDatos(CrearBase());
    bd.strPathDeTrabajo(carpeta_);
    bd.booSoloLectura(true);
    ASSERT_TRUE(bd.booAbrir().Boolean());
    servidor_->Abrir();
    agente_ = std::make_shared<clsAgenteInterface>();
    agente_->ItfSetIdioma("CAS");
  }
  void TearDown() override {
    // Puts the language back in case the test changed it, then closes the server before letting go
    // of it.
    agente_->ItfSetIdioma("CAS");
    servidor_->Cerrar();
    servidor_.reset();
  }

  // Runs the whole script in one sqlite3_exec call and returns the path of the new file. Throws if
  // the file can't be opened or a statement fails, which makes the test fail in SetUp.
  std::string CrearBase() {
    const std::string ruta = carpeta_ + "/aplicacion.mdb";
    std::ifstream fichero(std::string(QZ_DB_DIR) + "/aplicacion.sql", std::ios::binary);
    std::stringstream texto;
    texto << fichero.rdbuf();
    sqlite3* db = nullptr;
    if (sqlite3_open(ruta.c_str(), &db) != SQLITE_OK) throw std::runtime_error("sqlite3_open");
    char* error = nullptr;
    // Without synchronous writes SQLite doesn't wait for the disk, which is acceptable for a file
    // that only one test uses.
    const std::string todo = "PRAGMA synchronous=OFF;" + texto.str();
    const int rc = sqlite3_exec(db, todo.c_str(), nullptr, nullptr, &error);
    // SQLite allocates the message, so it is copied before being freed. The database is closed
    // before the throw, so a failing script doesn't leave it open.
    const std::string mensaje = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error(mensaje);
    return ruta;
  }

  std::shared_ptr<QZDatos::clsDefPantalla> Pantalla(const std::string& nombre) {
    return servidor_->objGetDefPantalla(nombre);
  }
  std::shared_ptr<QZDatos::clsRegistro> Registro(const std::string& nombre) {
    // The name must be one the database defines, because the definition is used at once to create
    // the record.
    return servidor_->objGetDefRegistro(nombre)->objCrearRegistro();
  }
  std::shared_ptr<QZDatos::clsListaRegistros> Lista(const std::string& nombre) {
    return servidor_->objGetDefRegistro(nombre)->objCrearListaRegistros();
  }

  // A declaration with two transferors and one urban property.
  std::shared_ptr<QZDatos::clsRegistro> Declaracion() {
    // Values go in as plain text: the date as year, month and day without separators, the price
    // with a decimal point.
    auto r = Registro("DECLARACION");
    r->strXValor(plataforma::Variant("NUMERO"), "7");
    r->strXValor(plataforma::Variant("NOMBRE"), "ANE GOROSTIZA");
    r->strXValor(plataforma::Variant("FECHADEVENGO"), "20240315");
    r->strXValor(plataforma::Variant("CODOPER"), "T01");
    r->strXValor(plataforma::Variant("DESOPER"), "Compraventa de bienes inmuebles");
    r->strXValor(plataforma::Variant("CODEXENCION"), "02");
    r->strXValor(plataforma::Variant("PRECIO"), "1234.5");
    r->strXValor(plataforma::Variant("MODALIDAD"), "2");
    auto transmitentes = Lista("TRANSMITENTE");
    const char* filas[][3] = {{"12345678Z", "JON ETXEBERRIA", "50"},
                              {"87654321X", "MIREN ZUBIRI", "0"}};
    for (const auto& f : filas) {
      auto t = transmitentes->objAddRegistro(0);
      t->strXValor(plataforma::Variant("NIF"), f[0]);
      t->strXValor(plataforma::Variant("NOMBRE"), f[1]);
      t->strXValor(plataforma::Variant("PARTICIPACION"), f[2]);
    }
    // The list is complete before it is attached, so nothing here depends on whether the record
    // shares it or copies it.
    r->objSubLista(plataforma::Variant("TRANSMITENTES"), transmitentes);
    auto urbanas = Lista("URBANA");
    auto u = urbanas->objAddRegistro(0);
    u->strXValor(plataforma::Variant("NUMERO"), "1");
    u->strXValor(plataforma::Variant("MUNICIPIO"), "BILBAO");
    u->strXValor(plataforma::Variant("REFCATASTRAL"), "N1234567");
    u->strXValor(plataforma::Variant("VALOR"), "90000");
    r->objSubLista(plataforma::Variant("URBANAS"), urbanas);
    return r;
  }

  // The boxes shown, one "title | text" line each.
  std::string Cajas() {
    // Gives an empty string when no box was shown. Comparing with "" therefore checks for silence
    // and prints the boxes if it fails.
    std::string todas;
    for (const auto& c : cajas_->cajas) todas += c.titulo + " | " + c.texto + "\n";
    return todas;
  }

  // Must stay ahead of carpeta_, which is initialised from it. Members are destroyed in reverse
  // order, so the folder object also outlives the server and the agent.
  plataforma::pruebas::CarpetaPrueba carpetaPrueba_;
  const std::string carpeta_ = carpetaPrueba_();
  std::shared_ptr<QZDatos::clsServApp> servidor_;
  std::shared_ptr<clsAgenteInterface> agente_;
  plataforma::GrabadorMensajes cajas_;
};

}  // namespace QZPantallas::pruebas
