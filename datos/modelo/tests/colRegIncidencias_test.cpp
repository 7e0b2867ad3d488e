/*
 * Checks the incident record and the ordered list that holds it. The list finds an incident by
 * position, counted from 1, or by an optional key in any case. Unlike the type catalogue, it
 * raises its errors to the caller, and a refused call leaves the list as it was.
 */
#include "datos/modelo/colRegIncidencias.h"

#include <gtest/gtest.h>

#include "datos/modelo/clsRegIncidencia.h"
#include "datos/modelo/tests/Ayudas.h"

namespace QZDatos {
namespace {

using plataforma::Variant;
using pruebas::EsperarError;

// Sets only the field name, which is enough to tell the incidents of a test apart.
std::shared_ptr<clsRegIncidencia> Incidencia(const std::string& campo) {
  auto incidencia = std::make_shared<clsRegIncidencia>();
  incidencia->strCampo(campo);
  return incidencia;
}

TEST(clsRegIncidencia, StartsEmptyAndKeepsItsValues) {
  clsRegIncidencia incidencia;
  EXPECT_EQ("", incidencia.strEntidad());
  EXPECT_EQ(0, incidencia.intRegistro());
  EXPECT_EQ("", incidencia.strCampo());
  EXPECT_EQ("", incidencia.strCodigo());
  incidencia.strEntidad("PRESENTACION");
  incidencia.intRegistro(3);
  incidencia.strCampo("NIF");
  incidencia.strCodigo("00020");
  EXPECT_EQ("PRESENTACION", incidencia.strEntidad());
  EXPECT_EQ(3, incidencia.intRegistro());
  EXPECT_EQ("NIF", incidencia.strCampo());
  EXPECT_EQ("00020", incidencia.strCodigo());
}

TEST(colRegIncidencias, AddIncidenciaKeepsOrderAndValues) {
  colRegIncidencias lista;
  lista.AddIncidencia("PRESENTACION", 0, "NIF", "00020");
  lista.AddIncidencia("EXPSELECCION", 0, "FECHA", "00031");
  lista.AddIncidencia("0GENERAL", 0, "IMPORTE", "00001");
  ASSERT_EQ(3, lista.intCount());
  auto primera = lista.Item(Variant(1));
  EXPECT_EQ("PRESENTACION", primera->strEntidad());
  EXPECT_EQ(0, primera->intRegistro());
  EXPECT_EQ("NIF", primera->strCampo());
  EXPECT_EQ("00020", primera->strCodigo());
  std::vector<std::string> campos;
  for (const auto& incidencia : lista.NewEnum()) campos.push_back(incidencia->strCampo());
  EXPECT_EQ((std::vector<std::string>{"NIF", "FECHA", "IMPORTE"}), campos);
}

// An empty key means no key, so two such incidents do not clash.
TEST(colRegIncidencias, AddsWithoutKeyWhenKeyIsEmpty) {
  colRegIncidencias lista;
  lista.Add(Incidencia("A"), "");
  lista.Add(Incidencia("B"), "");
  EXPECT_EQ(2, lista.intCount());
}

TEST(colRegIncidencias, RefusesKeyAlreadyPresentInAnyCase) {
  colRegIncidencias lista;
  lista.Add(Incidencia("A"), "K1");
  // The clash is found before anything is stored: the count stays at 1 and the key still leads to
  // A.
  EsperarError([&] { lista.Add(Incidencia("B"), "k1"); }, plataforma::vbErrClaveRepetida);
  ASSERT_EQ(1, lista.intCount());
  EXPECT_EQ("A", lista.Item(Variant("k1"))->strCampo());
}

TEST(colRegIncidencias, RemoveMovesLaterIncidentsUp) {
  colRegIncidencias lista;
  lista.Add(Incidencia("A"), "");
  lista.Add(Incidencia("B"), "CLAVE");
  // Removing position 1 moves B from 2 to 1, while its key goes on finding it.
  lista.Remove(Variant(1));
  ASSERT_EQ(1, lista.intCount());
  EXPECT_EQ("B", lista.Item(Variant(1))->strCampo());
  lista.Remove(Variant("clave"));
  EXPECT_EQ(0, lista.intCount());
}

TEST(colRegIncidencias, RaisesForMissingPositionOrKey) {
  colRegIncidencias lista;
  lista.AddIncidencia("PRESENTACION", 0, "NIF", "00020");
  // The type of the index picks the error: a number is a position and fails as a subscript, a text
  // is a key and fails as an invalid call. Position 0 is out of range too.
  EsperarError([&] { lista.Item(Variant(2)); }, plataforma::vbErrSubindice);
  EsperarError([&] { lista.Item(Variant("X")); }, plataforma::vbErrLlamadaNoValida);
  EsperarError([&] { lista.Remove(Variant(0)); }, plataforma::vbErrSubindice);
  EsperarError([&] { lista.Remove(Variant("X")); }, plataforma::vbErrLlamadaNoValida);
  EXPECT_EQ(1, lista.intCount());
}

}  // namespace
}  // namespace QZDatos
