#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>

#include "plataforma/ErrorVB.h"
#include "plataforma/dao/DBEngine.h"
#include "pruebas/CarpetaPrueba.h"
#include "pruebas/ErrorEsperado.h"
#include "pruebas/FallosMotor.h"

// A temporary folder for the database files of one test, removed afterwards,
// with helpers to make databases in it through the engine.
class BaseDePrueba : public ::testing::Test {
 protected:
  void SetUp() override { plataforma::pruebas::InyectarFalloMotor(0); }
  void TearDown() override { plataforma::dao::DBEngine::Instancia()->Workspaces(0)->Close(); }

  std::string Ruta(const std::string& nombre) const { return carpeta_ + "/" + nombre; }

  // Makes a database file (an empty file is an empty database) and runs the
  // statements on it.
  std::string CrearBase(const std::string& nombre, std::initializer_list<const char*> sentencias) {
    std::string ruta = Ruta(nombre);
    std::ofstream(ruta, std::ios::binary).flush();
    auto db = Espacio()->OpenDatabase(ruta);
    for (const char* s : sentencias) db->Execute(s);
    db->Close();
    return ruta;
  }

  static std::shared_ptr<plataforma::dao::Workspace> Espacio() {
    return plataforma::dao::DBEngine::Instancia()->Workspaces(0);
  }

  // Runs `accion` and returns the number of the ErrorVB it raises (0 when none).
  static int32_t NumeroError(const std::function<void()>& accion,
                             std::string* descripcion = nullptr) {
    const auto error = plataforma::pruebas::ErrorDe(accion);
    if (error && descripcion != nullptr) *descripcion = error->Description();
    return error ? error->Number() : 0;
  }

  plataforma::pruebas::CarpetaPrueba carpetaPrueba_;
  const std::string carpeta_ = carpetaPrueba_();
};
