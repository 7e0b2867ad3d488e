/*
 * Gives each test a fresh starting state: a database file with two tables, the definitions that
 * tie record fields to their columns, and an open connection. SetUp fills the shared members in
 * that order, and TearDown closes the connection before the base fixture finishes. The helper
 * methods read those members, so they work only between the two calls.
 */
#pragma once

#include <memory>
#include <string>

#include "datos/modelo/clsAccesoBD.h"
#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsListaRegistros.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/modelo/tests/AyudasAcceso.h"
#include "datos/servidor/tests/AyudasConexion.h"

namespace QZDatos::pruebas {

// A table of clients (key 1: CODIGO; key 2: NOMBRE) and a table of lines
// under a client (key 1: PADRE; key 2: PADRE and LINEA), with their record
// and access definitions.
class BaseRegistros : public BaseConexion {
 protected:
  void SetUp() override {
    BaseConexion::SetUp();
    ruta_ = CrearBase(
        "datos.mdb",
        {"CREATE TABLE CLIENTES (CODIGO TEXT(10) COLLATE NOCASE PRIMARY KEY, "
         "NOMBRE TEXT(60) COLLATE NOCASE NOT NULL, EDAD LONG, SALDO CURRENCY, NOTAS MEMO TEXT)",
         "CREATE TABLE LINEAS (PADRE TEXT(10) COLLATE NOCASE, LINEA LONG, "
         "DESCRIPCION TEXT(40) COLLATE NOCASE, PRIMARY KEY (PADRE, LINEA))"});
    defCliente_ = Definicion(
        "CLIENTE",
        {{"CODIGO", "TX"}, {"NOMBRE", "TX"}, {"EDAD", "NE"}, {"SALDO", "ND"}, {"NOTAS", "TX"}});
    accCliente_ = DefAcceso("CLIENTES", {{"CODIGO", "CODIGO", "1"},
                                         {"NOMBRE", "NOMBRE", "2"},
                                         {"EDAD", "EDAD", "", "NE"},
                                         {"SALDO", "SALDO", "", "ND"},
                                         {"NOTAS", "NOTAS"}});
    defLinea_ = Definicion("LINEA", {{"PADRE", "TX"}, {"LINEA", "NE"}, {"DESCRIPCION", "TX"}});
    // The third value lists key numbers digit by digit: "12" puts PADRE in keys 1 and 2, "2" puts
    // LINEA in key 2 alone.
    accLinea_ = DefAcceso(
        "LINEAS",
        {{"PADRE", "PADRE", "12"}, {"LINEA", "LINEA", "2", "NE"}, {"DESCRIPCION", "DESCRIPCION"}});
    conexion_ = Conexion(ruta_);
    // A fatal failure in SetUp makes GoogleTest skip the test body but still run TearDown.
    ASSERT_TRUE(conexion_->booAbrir().Boolean());
  }
  void TearDown() override {
    // The pointer is still null if SetUp stopped before creating the connection.
    if (conexion_) conexion_->booCerrar();
    conexion_.reset();
    BaseConexion::TearDown();
  }

  std::shared_ptr<clsRegistro> Cliente(const std::string& codigo, const std::string& nombre,
                                       int32_t edad = 0) {
    auto r = defCliente_->objCrearRegistro();
    r->strValor("CODIGO", codigo);
    r->strValor("NOMBRE", nombre);
    // An age of 0 is not written, so this helper cannot store an explicit zero.
    if (edad != 0) r->lngValor("EDAD", edad);
    return r;
  }
  std::shared_ptr<clsAccesoBD> Acceso(int16_t clave, const std::string& codigo = "") {
    auto q = accCliente_->objCrearAccesoBD();
    q->intClaveActiva(clave);
    // Any clave other than 1 writes to NOMBRE, whatever the parameter is called; an empty text
    // leaves the key without a value.
    if (!codigo.empty()) q->strValorClave(clave == 1 ? "CODIGO" : "NOMBRE", codigo);
    return q;
  }
  std::vector<std::string> Clientes() {
    return Filas(ruta_, "SELECT CODIGO, NOMBRE, EDAD FROM CLIENTES ORDER BY CODIGO");
  }

  std::string ruta_;
  std::shared_ptr<clsDefRegistro> defCliente_;
  std::shared_ptr<clsDefAccesoBD> accCliente_;
  std::shared_ptr<clsDefRegistro> defLinea_;
  std::shared_ptr<clsDefAccesoBD> accLinea_;
  std::shared_ptr<clsConexionBD> conexion_;
};

}  // namespace QZDatos::pruebas
