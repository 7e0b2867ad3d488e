/*
 * Covers the static services of Modelo600: context lookups by key, the two error boxes and the
 * shared formatting object. A test stores a collection through colContextApp and later lookups
 * read from it, so that state outlasts a call and has to be cleared between tests. Boxes land in a
 * recorder, where text, title and buttons are compared.
 */
#include "declaracion/Modelo600.h"

#include <gtest/gtest.h>

#include "base/General.h"
#include "datos/servidor/clsConexionBD.h"
#include "datos/servidor/clsServApp.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/MsgBox.h"
#include "pruebas/ErrorEsperado.h"

namespace QZDeclaracion {
namespace {

using plataforma::Collection;
using plataforma::Variant;

class Modelo600Test : public ::testing::Test {
 protected:
  // The collection is static, so without this reset the next test could find the items of this one
  // instead of no collection.
  void TearDown() override { Modelo600::colContextApp(nullptr); }

  static std::shared_ptr<Collection> Contexto(std::shared_ptr<QZDatos::clsServApp> servidor,
                                              std::shared_ptr<QZDatos::clsConexionBD> trabajo) {
    auto contexto = std::make_shared<Collection>();
    contexto->Add(Variant(std::move(servidor)), Variant("SAPP"));
    contexto->Add(Variant(std::move(trabajo)), Variant("RWBD"));
    return contexto;
  }

  // A plain function pointer accepts only lambdas without captures, which is enough because the
  // lookups are static.
  static int32_t Numero(void (*paso)()) { return plataforma::pruebas::NumeroDeError(paso); }

  plataforma::GrabadorMensajes cajas_;
};

TEST_F(Modelo600Test, EveryLookupReadsTheCollectionSetLast) {
  auto primero = std::make_shared<QZDatos::clsServApp>();
  auto segundo = std::make_shared<QZDatos::clsServApp>();
  auto trabajo = std::make_shared<QZDatos::clsConexionBD>();
  Modelo600::colContextApp(Contexto(primero, trabajo));
  EXPECT_EQ(primero, Modelo600::objServApp());
  // The item was added as "RWBD", so this lookup also shows that keys ignore case.
  EXPECT_EQ(trabajo, Modelo600::objConexion("rwbd"));
  Modelo600::colContextApp(Contexto(segundo, trabajo));
  EXPECT_EQ(segundo, Modelo600::objServApp());
}

TEST_F(Modelo600Test, MissingCollectionOrItemFailsTheLookup) {
  EXPECT_EQ(plataforma::vbErrObjeto, Numero([] { Modelo600::objServApp(); }));
  // A collection without the items is accepted; the lookup fails later.
  Modelo600::colContextApp(std::make_shared<Collection>());
  EXPECT_EQ(plataforma::vbErrLlamadaNoValida, Numero([] { Modelo600::objConexion("REBD"); }));
  // An item of the wrong kind is a type mismatch.
  auto contexto = std::make_shared<Collection>();
  contexto->Add(Variant(std::make_shared<QZDatos::clsConexionBD>()), Variant("SAPP"));
  Modelo600::colContextApp(contexto);
  EXPECT_EQ(plataforma::vbErrTipos, Numero([] { Modelo600::objServApp(); }));
}

TEST_F(Modelo600Test, ErrorBoxShowsTheFullNumberAndDescription) {
  struct {
    int32_t numero;
    const char* descripcion;
    const char* texto;
  } casos[] = {
      {91, "", "[91]:Variable de tipo Object o la variable de bloque With no está establecida"},
      {-2147217900, "Sin conexión", "[-2147217900]:Sin conexión"},
      {3022, "Clave duplicada", "[3022]:Clave duplicada"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    // The recorder serves all the rows; without clearing it, the count of one below would fail
    // from the second row on.
    cajas_->cajas.clear();
    try {
      plataforma::Raise(c.numero, "", c.descripcion);
    } catch (...) {
      // Only the title is passed; number and description come from the error being handled, so the
      // call belongs inside the catch block. When the description is empty, as for 91, the
      // standard text of the number is shown.
      Modelo600::MostrarError("[BDModelo600]::regLeerExpediente");
    }
    ASSERT_EQ(1u, cajas_->cajas.size());
    EXPECT_EQ(c.texto, cajas_->cajas[0].texto);
    EXPECT_EQ("[BDModelo600]::regLeerExpediente", cajas_->cajas[0].titulo);
  }
}

TEST_F(Modelo600Test, DetailBoxNamesTheRoutine) {
  try {
    plataforma::Raise(5, "", "Argumento no válido");
  } catch (...) {
    // Unlike MostrarError, this box puts the routine in the text, leaves the number out and keeps
    // a fixed title.
    Modelo600::MostrarDetalleError("cls600Notaria.booExisteCodNotaria");
  }
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("Argumento no válido\r\nen cls600Notaria.booExisteCodNotaria.\r\n",
            cajas_->cajas[0].texto);
  EXPECT_EQ(plataforma::vbInformation, cajas_->cajas[0].botones);
  EXPECT_EQ("Error", cajas_->cajas[0].titulo);
}

TEST_F(Modelo600Test, SharesOneGeneralObject) {
  EXPECT_EQ(&Modelo600::objGeneral(), &Modelo600::objGeneral());
  EXPECT_EQ("000000042", Modelo600::objGeneral().strAlinNumeroDer("42", 9, "0"));
}

}  // namespace
}  // namespace QZDeclaracion
