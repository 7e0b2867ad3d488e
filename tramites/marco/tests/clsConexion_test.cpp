/*
 * Checks how clsConexion reports success and failure when it opens a database, executes statements
 * and reads rows. Refused statements answer false and leave their number in lngErrorUltimo, while
 * querying a connection that did not open raises an error instead. Statements arrive as a Variant
 * holding either plain SQL text or a clsSentencia with its values.
 */
#include "tramites/marco/clsConexion.h"

#include <gtest/gtest.h>

#include "tramites/marco/clsSentencia.h"
#include "tramites/marco/tests/Ayudas.h"

namespace {

using namespace QZTramites;
using plataforma::Collection;
using plataforma::Variant;

class clsConexionTest : public pruebas::ConexionAbierta {
 protected:
  static Variant S(const std::string& sql, std::vector<Variant> valores) {
    return Variant(std::make_shared<clsSentencia>(sql, std::move(valores)));
  }
};

TEST_F(clsConexionTest, MissingFileAnswersFalse) {
  clsConexion otra;
  EXPECT_FALSE(otra.booAbrirBaseDatos(carpeta_("no.mdb"), 0, 0));
  EXPECT_TRUE(otra.booHayError());
  Collection filas;
  // A false answer is not enough here: without an open database the query raises 91.
  EXPECT_EQ(91, NumeroError([&] { otra.booConsultar(Variant("SELECT 1"), filas, 0); }));
}

TEST_F(clsConexionTest, QueriesGiveOneCollectionPerRowWithNullsAsEmptyTexts) {
  ASSERT_TRUE(conexion_->booEjecutar(S("INSERT INTO PERSONAS (NIF, NOMBRE) VALUES (?, ?)",
                                       {Variant("12345678Z"), Variant("Zubiri")}),
                                     true, 0));
  EXPECT_FALSE(conexion_->booHayError());
  EXPECT_EQ(1, conexion_->lngRegistrosAfectados());
  Collection filas;
  ASSERT_TRUE(conexion_->booConsultar(
      S("SELECT NIF, NOMBRE, VIA FROM PERSONAS WHERE NIF = ?", {Variant("12345678Z")}), filas, 0));
  ASSERT_EQ(1, filas.Count());
  auto fila = filas.Item(Variant(int32_t{1})).Objeto_<Collection>();
  EXPECT_EQ("Zubiri", fila->Item(Variant(int32_t{2})).Texto());
  // VIA was left out of the INSERT, so it is NULL in the table; the row still has an item for it,
  // a text of length zero.
  EXPECT_TRUE(fila->Item(Variant(int32_t{3})).EsTexto());
  EXPECT_EQ("", fila->Item(Variant(int32_t{3})).Texto());
  Collection todas;
  ASSERT_TRUE(conexion_->booConsultar(Variant("SELECT ORDEN FROM LISTA_PERIODOS ORDER BY ORDEN"),
                                      todas, 0));
  EXPECT_EQ(17, todas.Count());
}

// A refused statement used to count as written, and booHayError could still
// describe an earlier statement.
TEST_F(clsConexionTest, RefusedStatementIsAnErrorAndWritesNothing) {
  // Executed twice on purpose: the second run repeats the NIF and is refused with 3022.
  Variant alta = S("INSERT INTO PERSONAS (NIF) VALUES (?)", {Variant("12345678Z")});
  ASSERT_TRUE(conexion_->booEjecutar(alta, true, 0));
  EXPECT_FALSE(conexion_->booEjecutar(alta, true, 0));
  EXPECT_TRUE(conexion_->booHayError());
  EXPECT_EQ(0, conexion_->lngRegistrosAfectados());
  EXPECT_EQ(3022, conexion_->lngErrorUltimo());
  // A statement that succeeds has to clear the error left by the refused one.
  EXPECT_TRUE(conexion_->booEjecutar(
      S("UPDATE PERSONAS SET NOMBRE = ? WHERE NIF = ?", {Variant("A"), Variant("12345678Z")}), true,
      0));
  EXPECT_FALSE(conexion_->booHayError());
  EXPECT_EQ(1, conexion_->lngRegistrosAfectados());
  Collection filas;
  EXPECT_FALSE(conexion_->booConsultar(Variant("SELECT NADA FROM PERSONAS"), filas, 0));
  EXPECT_TRUE(conexion_->booHayError());
  EXPECT_EQ(0, filas.Count());
  // A number is neither SQL text nor a clsSentencia, so it is refused with 13 and no exception
  // reaches the caller.
  EXPECT_FALSE(conexion_->booEjecutar(Variant(int32_t{1}), true, 0));
  EXPECT_EQ(13, conexion_->lngErrorUltimo());
}

}  // namespace
