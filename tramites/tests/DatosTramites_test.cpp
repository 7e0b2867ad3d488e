#include <gtest/gtest.h>

#include <map>
#include <set>

#include "plataforma/Conversiones.h"
#include "tramites/marco/tests/Ayudas.h"

namespace {

using namespace QZTramites;
using plataforma::Collection;
using plataforma::Variant;

class DatosTramitesTest : public pruebas::ConexionAbierta {
 protected:
  std::vector<std::shared_ptr<Collection>> Filas(const std::string& sql) {
    Collection filas;
    EXPECT_TRUE(conexion_->booConsultar(Variant(sql), filas, 0)) << sql;
    std::vector<std::shared_ptr<Collection>> r;
    for (const auto& e : filas) r.push_back(e.valor.Objeto_<Collection>());
    return r;
  }
};

// The header screens pick the periods of a type by VALOR: "0" the year, a
// number above 0 a quarter, a text that is not a number a month.
TEST_F(DatosTramitesTest, PeriodsOfEachTypeInOrderWithBothNames) {
  std::map<char, std::vector<int32_t>> porTipo;
  for (const auto& f :
       Filas("SELECT VALOR, ORDEN, TXTCAS, TXTEUS FROM LISTA_PERIODOS ORDER BY ORDEN")) {
    std::string valor = f->Item(Variant(int32_t{1})).Texto();
    bool numero = plataforma::IsNumeric(Variant(valor));
    char tipo = valor == "0"                           ? 'A'
                : numero && plataforma::Val(valor) > 0 ? 'T'
                : !numero                              ? 'M'
                                                       : '?';
    porTipo[tipo].push_back(plataforma::CLng(f->Item(Variant(int32_t{2}))));
    EXPECT_FALSE(f->Item(Variant(int32_t{3})).Texto().empty());
    EXPECT_FALSE(f->Item(Variant(int32_t{4})).Texto().empty());
  }
  EXPECT_EQ(1u, porTipo['A'].size());
  EXPECT_EQ(4u, porTipo['T'].size());
  EXPECT_EQ(12u, porTipo['M'].size());
  EXPECT_TRUE(porTipo['?'].empty());
}

TEST_F(DatosTramitesTest, ModelsHaveYearsAndKnownPeriodTypes) {
  std::set<std::string> modelos;
  for (const auto& f : Filas("SELECT MODELO, EJERCICIO, TIPO_PER FROM MOD_EJ_PER")) {
    modelos.insert(f->Item(Variant(int32_t{1})).Texto());
    std::string tipo = f->Item(Variant(int32_t{3})).Texto();
    EXPECT_TRUE(tipo == "A" || tipo == "T" || tipo == "M") << tipo;
    EXPECT_GE(plataforma::CLng(f->Item(Variant(int32_t{2}))), 2019);
  }
  EXPECT_EQ(1u, modelos.count("600"));
  EXPECT_GE(modelos.size(), 5u);
  EXPECT_EQ(
      2u,
      Filas("SELECT TIPO_PER FROM MOD_EJ_PER WHERE MODELO = '303' AND EJERCICIO = 2024").size());
}

// The years stopped at 2025, so that the current year could not be chosen:
// every model has the period types of its first year in each year through
// 2027.
TEST_F(DatosTramitesTest, EveryModelHasItsPeriodTypesThrough2027) {
  for (int ejercicio = 2025; ejercicio <= 2027; ++ejercicio) {
    SCOPED_TRACE(ejercicio);
    EXPECT_EQ(Filas("SELECT MODELO, TIPO_PER FROM MOD_EJ_PER WHERE EJERCICIO = 2019 ORDER BY "
                    "MODELO, TIPO_PER")
                  .size(),
              Filas("SELECT MODELO, TIPO_PER FROM MOD_EJ_PER WHERE EJERCICIO = " +
                    std::to_string(ejercicio) + " ORDER BY MODELO, TIPO_PER")
                  .size());
  }
}

}  // namespace
