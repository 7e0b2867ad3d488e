#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "datos/servidor/clsConexionBD.h"
#include "plataforma/Conversiones.h"
#include "plataforma/MsgBox.h"
#include "plataforma/Reloj.h"
#include "plataforma/dao/DBEngine.h"
#include "plataforma/dao/Database.h"
#include "plataforma/dao/Recordset.h"
#include "plataforma/dao/Workspace.h"
#include "pruebas/CarpetaPrueba.h"
#include "pruebas/FallosMotor.h"

namespace QZDatos::pruebas {

inline const std::string kBloqueos =
    "CREATE TABLE Bloqueos (bqEntidad TEXT(50) COLLATE NOCASE NOT NULL, bqClave TEXT(100) COLLATE "
    "NOCASE NOT NULL, "
    "bqProceso TEXT(50) COLLATE NOCASE, bqIDUsuario TEXT(10) COLLATE NOCASE, bqDesUsuario "
    "TEXT(100) COLLATE NOCASE, "
    "PRIMARY KEY (bqEntidad, bqClave))";

// A temporary folder for the database files of one test, with the boxes
// recorded and the engine's fault seam cleared; waits of one second are
// counted instead of waited.
class BaseConexion : public ::testing::Test {
 protected:
  void SetUp() override {
    plataforma::pruebas::InyectarFalloMotor(0);
    plataforma::EstablecerEspera([this](int32_t ms) { esperas_.push_back(ms); });
  }
  void TearDown() override {
    plataforma::pruebas::InyectarFalloMotor(0);
    plataforma::dao::DBEngine::Instancia()->EsperaOcupado(3000);
    plataforma::EstablecerEspera(nullptr);
  }

  std::string Ruta(const std::string& nombre) const { return carpeta_ + "/" + nombre; }

  // Waits of 300 ms on a busy file, for the tests where another instance
  // holds one, until the test ends.
  static void EsperaCorta() { plataforma::dao::DBEngine::Instancia()->EsperaOcupado(300); }

  // Makes a database file (an empty file is an empty database) with the lock
  // table and runs the statements on it through the engine, in a workspace
  // of its own.
  std::string CrearBase(const std::string& nombre, std::initializer_list<std::string> sentencias) {
    std::string ruta = Ruta(nombre);
    std::ofstream(ruta, std::ios::binary).flush();
    Ejecutar(ruta, {kBloqueos});
    Ejecutar(ruta, sentencias);
    return ruta;
  }

  static void Ejecutar(const std::string& ruta, std::initializer_list<std::string> sentencias) {
    auto espacio = plataforma::dao::DBEngine::Instancia()->CreateWorkspace("pruebas", "admin", "");
    auto db = espacio->OpenDatabase(ruta);
    for (const auto& s : sentencias) db->Execute(s);
    db->Close();
  }

  // The rows of a statement as texts "a|b|c", read in a workspace of its own.
  static std::vector<std::string> Filas(const std::string& ruta, const std::string& sql) {
    auto espacio = plataforma::dao::DBEngine::Instancia()->CreateWorkspace("pruebas", "admin", "");
    auto db = espacio->OpenDatabase(ruta, false, true);
    auto r = db->OpenRecordset(sql, plataforma::dao::dbOpenForwardOnly);
    std::vector<std::string> filas;
    for (; !r->Eof(); r->MoveNext()) {
      std::string fila;
      for (int32_t c = 0; c < r->FieldsCount(); ++c) {
        if (c > 0) fila += "|";
        const auto& v = r->Fields(c)->Value();
        fila += v.IsNull() ? "<null>" : Texto(v);
      }
      filas.push_back(fila);
    }
    db->Close();
    return filas;
  }

  static std::string Texto(const plataforma::Variant& v) { return plataforma::CStr(v); }

  static std::string Leer(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  // A connection to the file with the given name and work folder.
  std::shared_ptr<clsConexionBD> Conexion(const std::string& ruta,
                                          const std::string& nombre = "CONEX") {
    auto c = std::make_shared<clsConexionBD>();
    c->strNombre(nombre);
    c->strOrigenDatos(ruta);
    c->strPathDeTrabajo(carpeta_);
    return c;
  }

  std::vector<std::string> Archivos() const {
    std::vector<std::string> nombres;
    for (auto& e : std::filesystem::directory_iterator(carpeta_))
      nombres.push_back(e.path().filename().string());
    std::sort(nombres.begin(), nombres.end());
    return nombres;
  }

  plataforma::pruebas::CarpetaPrueba temporal_;
  std::string carpeta_ = temporal_();
  std::vector<int32_t> esperas_;
  plataforma::GrabadorMensajes cajas_;
};

}  // namespace QZDatos::pruebas
