#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "plataforma/Conversiones.h"
#include "plataforma/MsgBox.h"
#include "plataforma/dao/DBEngine.h"
#include "plataforma/dao/Workspace.h"
#include "pruebas/CarpetaPrueba.h"
#include "tramites/nucleo/PRINCIPAL.h"
#include "tramites/nucleo/VARGLOBAL.h"

namespace QZTramites::pruebas {

// A library folder of its own for one test: _WJ with the procedure database
// made from the script, the page layouts, the page images and the draft background, set as
// the library folder for the test's length. Boxes are recorded.
class CarpetaTramites : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(carpeta_("_WJ/_PRN"));
    std::filesystem::create_directories(carpeta_("_WJ/_WMF"));
    CrearBase(carpeta_("_WJ/WJ.MDB"));
    Copiar("_PRN/DEF_IMP_WJ.TXT");
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(QZ_TRAMITES_DATOS) + "/_WMF")) {
      Copiar("_WMF/" + e.path().filename().string());
    }
    ::setenv("QZ_CARPETA_TRAMITES", carpeta_().c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("QZ_CARPETA_TRAMITES");
    plataforma::dao::DBEngine::Instancia()->Workspaces(0)->Close();
  }

  // Runs statements on the test's database outside the engine.
  void Ejecutar(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(RutaBase().c_str(), &db));
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string texto = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(SQLITE_OK, rc) << texto;
  }

  std::string RutaBase() const { return carpeta_("_WJ/WJ.MDB"); }

  static void CrearBase(const std::string& ruta) {
    std::ifstream script(std::string(QZ_TRAMITES_DATOS) + "/wj.sql", std::ios::binary);
    std::stringstream texto;
    texto << script.rdbuf();
    ASSERT_FALSE(texto.str().empty());
    sqlite3* db = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(ruta.c_str(), &db));
    sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    char* error = nullptr;
    int rc = sqlite3_exec(db, texto.str().c_str(), nullptr, nullptr, &error);
    std::string mensaje = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(SQLITE_OK, rc) << mensaje;
  }

  void Copiar(const std::string& relativa) {
    std::filesystem::copy_file(std::string(QZ_TRAMITES_DATOS) + "/" + relativa,
                               carpeta_("_WJ/" + relativa));
  }

  plataforma::pruebas::CarpetaPrueba carpeta_;
  plataforma::GrabadorMensajes cajas_;
};

// The same with the procedure context started for the test's length.
class ContextoIniciado : public CarpetaTramites {
 protected:
  void SetUp() override {
    CarpetaTramites::SetUp();
    ASSERT_TRUE(PRINCIPAL::booInicializar(false));
  }
  void TearDown() override {
    PRINCIPAL::Finalizar();
    CarpetaTramites::TearDown();
  }
  // The rows of a query on the context's connection, each column followed
  // by "|" and each row by ";".
  static std::string Consulta(const std::string& sql);
};

inline std::string ContextoIniciado::Consulta(const std::string& sql) {
  plataforma::Collection filas;
  EXPECT_TRUE(VARGLOBAL::objConexion->booConsultar(plataforma::Variant(sql), filas, 0));
  std::string texto;
  for (const auto& f : filas) {
    for (const auto& c : *f.valor.Objeto_<plataforma::Collection>())
      texto += plataforma::CStr(c.valor) + "|";
    texto += ";";
  }
  return texto;
}

}  // namespace QZTramites::pruebas
