#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsListaRegistros.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/servidor/clsConexionBD.h"
#include "datos/servidor/clsServApp.h"
#include "declaracion/Modelo600.h"
#include "plataforma/Collection.h"
#include "plataforma/Fechas.h"
#include "plataforma/MsgBox.h"
#include "plataforma/Reloj.h"
#include "plataforma/Variant.h"
#include "pruebas/CarpetaPrueba.h"
#include "pruebas/ProcesoOrdenes.h"

namespace QZDeclaracion::pruebas {

using plataforma::Variant;

// The three default databases built from the scripts of db/ in a test folder,
// the application server and the two connections opened on them as the host
// opens them, and the context collection handed to the library. Boxes are
// recorded; the clock stands at 26 December 2026.
class EntornoModelo600 : public ::testing::Test {
 protected:
  void SetUp() override {
    plataforma::EstablecerReloj([] { return plataforma::DateSerial(2026, 12, 26); });
    for (const char* base : {"aplicacion", "trabajo", "envios"}) Ejecutar(base, Script(base));
    AbrirContexto();
    ASSERT_TRUE(Cajas().empty());
  }
  void TearDown() override {
    CerrarContexto();
    plataforma::EstablecerReloj(nullptr);
  }

  // Opens the server and the two connections as the host does and hands
  // the context collection to the library.
  void AbrirContexto() {
    servidor_ = std::make_shared<QZDatos::clsServApp>();
    auto& app = *servidor_->objAppBD();
    app.strNombre("QZAPP");
    app.strOrigenDatos(Ruta("aplicacion"));
    app.strPathDeTrabajo(carpeta_());
    app.booSoloLectura(true);
    EXPECT_TRUE(app.booAbrir().Boolean());
    servidor_->Abrir();
    trabajo_ = Conexion("QZ", "trabajo");
    envios_ = Conexion("QZENV", "envios");
    auto contexto = std::make_shared<plataforma::Collection>();
    contexto->Add(Variant(servidor_), Variant("SAPP"));
    contexto->Add(Variant(trabajo_), Variant("RWBD"));
    contexto->Add(Variant(envios_), Variant("REBD"));
    Modelo600::colContextApp(contexto);
  }
  // Closes what AbrirContexto opened, so that a child process can open the
  // files afresh; a second call does nothing.
  void CerrarContexto() {
    Modelo600::colContextApp(nullptr);
    if (trabajo_) trabajo_->booCerrar();
    if (envios_) envios_->booCerrar();
    if (servidor_) servidor_->Cerrar();
    trabajo_.reset();
    envios_.reset();
    servidor_.reset();
  }

  std::string Ruta(const std::string& base) const { return carpeta_(base + ".mdb"); }

  static std::string Script(const std::string& base) {
    std::ifstream fichero(std::string(QZ_DB_DIR) + "/" + base + ".sql", std::ios::binary);
    std::stringstream texto;
    texto << fichero.rdbuf();
    return "PRAGMA synchronous=OFF;" + texto.str();
  }

  // Runs statements on a database through SQLite itself, outside the
  // engine under test.
  void Ejecutar(const std::string& base, const std::string& sql) const {
    sqlite3* db = nullptr;
    sqlite3_open(Ruta(base).c_str(), &db);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string mensaje = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error(mensaje);
  }

  // The rows of a query, each as its values joined by "|" ("<null>" for a
  // null).
  std::vector<std::string> Filas(const std::string& base, const std::string& sql) const {
    sqlite3* db = nullptr;
    sqlite3_open_v2(Ruta(base).c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    std::vector<std::string> filas;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
    } else {
      while (sqlite3_step(s) == SQLITE_ROW) {
        std::string fila;
        for (int c = 0; c < sqlite3_column_count(s); ++c) {
          const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
          fila += (c > 0 ? "|" : "") + std::string(t != nullptr ? t : "<null>");
        }
        filas.push_back(fila);
      }
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return filas;
  }

  // Every row of every table of a database, as "table:values", sorted.
  std::vector<std::string> Volcado(const std::string& base) const {
    std::vector<std::string> todo;
    for (const auto& tabla : Filas(base, "SELECT name FROM sqlite_master WHERE type='table'")) {
      for (const auto& fila : Filas(base, "SELECT * FROM [" + tabla + "]"))
        todo.push_back(tabla + ":" + fila);
    }
    std::sort(todo.begin(), todo.end());
    return todo;
  }

  std::string Bytes(const std::string& base) const {
    std::ifstream f(Ruta(base), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

  std::shared_ptr<QZDatos::clsRegistro> Registro(const std::string& definicion) {
    return servidor_->objGetDefRegistro(definicion)->objCrearRegistro();
  }
  std::shared_ptr<QZDatos::clsListaRegistros> Lista(const std::string& definicion) {
    return servidor_->objGetDefRegistro(definicion)->objCrearListaRegistros();
  }

  std::vector<plataforma::PresentadorGrabador::Caja>& Cajas() { return cajas_->cajas; }

  // A child standing for another running instance of the host: it opens the
  // databases itself on its first order. Closes this process's connections
  // while forking, so that the child inherits none, and opens them again.
  std::unique_ptr<plataforma::pruebas::ProcesoOrdenes> Instancia(
      const plataforma::pruebas::ProcesoOrdenes::Atender& atender) {
    CerrarContexto();
    auto hijo = std::make_unique<plataforma::pruebas::ProcesoOrdenes>(
        [this, atender](const std::string& orden) {
          if (!servidor_) AbrirContexto();
          return atender(orden);
        });
    AbrirContexto();
    return hijo;
  }

  plataforma::pruebas::CarpetaPrueba carpeta_;
  plataforma::GrabadorMensajes cajas_;
  std::shared_ptr<QZDatos::clsServApp> servidor_;
  std::shared_ptr<QZDatos::clsConexionBD> trabajo_;
  std::shared_ptr<QZDatos::clsConexionBD> envios_;

 private:
  std::shared_ptr<QZDatos::clsConexionBD> Conexion(const std::string& nombre,
                                                   const std::string& base) {
    auto conexion = std::make_shared<QZDatos::clsConexionBD>();
    conexion->strNombre(nombre);
    conexion->strOrigenDatos(Ruta(base));
    conexion->strPathDeTrabajo(carpeta_());
    EXPECT_TRUE(conexion->booAbrir().Boolean());
    return conexion;
  }
};

}  // namespace QZDeclaracion::pruebas
