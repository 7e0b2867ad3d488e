/*
 * Walks record cursors over a small client table and checks, after each kind of move, the row
 * number, the Bof and Eof marks and the contents of the record the cursor fills. The fixture
 * inserts ten clients whose age equals their number, so the age tells which row was really read,
 * independently of the cursor's own count. Cursors come in two kinds, a snapshot that goes both
 * ways and one that reads forward only.
 */
#include "datos/servidor/clsRegistroSet.h"

#include "datos/servidor/tests/AyudasRegistros.h"

namespace QZDatos::pruebas {
namespace {

class clsRegistroSetTest : public BaseRegistros {
 protected:
  void SetUp() override {
    BaseRegistros::SetUp();
    for (int i = 1; i <= 10; ++i) {
      // The codes run from C01 to C10. The leading zero makes their text order match the order of
      // the ages.
      const std::string codigo = "C" + std::string(i < 10 ? "0" : "") + std::to_string(i);
      ASSERT_EQ(1, conexion_->intSaveRegistro(Cliente(codigo, "Nombre " + std::to_string(i), i),
                                              Acceso(1), accbdInsert));
    }
  }

  // The first access object carries the ordering and the second the starting condition, CODIGO >=
  // desde. An empty start means C01 and so all ten rows, while "C08" leaves three.
  std::shared_ptr<clsRegistroSet> Cursor(bdRstTipoLectura tipo, const std::string& desde = "") {
    auto q = Acceso(0);
    q->booOrderBy("CODIGO", true);
    auto donde = Acceso(1, desde.empty() ? "C01" : desde);
    donde->SQLOperador("CODIGO", SQLWhereMayorOIgual);
    return conexion_->objCrearRegistroSet(defCliente_->objCrearRegistro(), q, donde, tipo);
  }
  static int32_t Edad(const clsRegistroSet& cursor) {
    return cursor.objRegistro()->lngValor("EDAD");
  }
};

TEST_F(clsRegistroSetTest, WalksASnapshotBothWays) {
  auto cursor = Cursor(bdRstBiDireccional);
  EXPECT_EQ(1, cursor->lngCurrentReg());
  EXPECT_EQ(1, Edad(*cursor));
  cursor->MoveNext();
  EXPECT_EQ(2, cursor->lngCurrentReg());
  // Moves are relative: from row 2, Move(3) lands on row 5, and later Move(-3) goes from 4 back to
  // 1.
  cursor->Move(3);
  EXPECT_EQ(5, cursor->lngCurrentReg());
  EXPECT_EQ(5, Edad(*cursor));
  cursor->MovePrevious();
  EXPECT_EQ(4, Edad(*cursor));
  cursor->Move(-3);
  EXPECT_EQ(1, cursor->lngCurrentReg());
  // Stepping back from the first row sets Bof and empties the record, yet the row number stays at
  // 1.
  cursor->MovePrevious();
  EXPECT_TRUE(cursor->Bof());
  EXPECT_TRUE(cursor->objRegistro()->booVacio("CODIGO"));
  EXPECT_EQ(1, cursor->lngCurrentReg());
  cursor->MoveLast();
  EXPECT_EQ(10, cursor->lngCurrentReg());
  EXPECT_EQ(10, Edad(*cursor));
  cursor->MoveFirst();
  EXPECT_EQ(1, cursor->lngCurrentReg());
  EXPECT_EQ("C01", cursor->objRegistro()->strValor("CODIGO"));
}

TEST_F(clsRegistroSetTest, ForwardOnlyCursorRunsToItsEndAndRefusesToGoBack) {
  auto cursor = Cursor(bdRstUniDireccional, "C08");
  EXPECT_EQ(8, Edad(*cursor));
  // A backward step empties the record but does not move the cursor, so the two MoveNext calls go
  // on from row 1 to row 3.
  cursor->MovePrevious();
  EXPECT_TRUE(cursor->objRegistro()->booVacio("CODIGO"));
  EXPECT_EQ(1, cursor->lngCurrentReg());
  cursor->MoveNext();
  cursor->MoveNext();
  // The number counts rows of this result, not of the table: C08, C09 and C10 are 1, 2 and 3.
  EXPECT_EQ(3, cursor->lngCurrentReg());
  EXPECT_EQ(10, Edad(*cursor));
  cursor->MoveNext();
  EXPECT_TRUE(cursor->Eof());
  EXPECT_TRUE(cursor->objRegistro()->booVacio("CODIGO"));
  EXPECT_EQ(3, cursor->lngCurrentReg());
  cursor->MoveNext();
  EXPECT_TRUE(cursor->Eof());
  EXPECT_EQ(3, cursor->lngCurrentReg());
  cursor->Cerrar();
  // Closing twice does no harm and shows no box. After closing there is no record to read.
  cursor->Cerrar();
  EXPECT_EQ(nullptr, cursor->objRegistro());
  EXPECT_TRUE(cajas_->cajas.empty());
}

// A two-way cursor needs the second access object. With null in its place the requested type gives
// way, and MovePrevious from row 2 empties the record instead of bringing back age 1.
TEST_F(clsRegistroSetTest, WithoutASecondQueryObjectTheCursorReadsForwardOnly) {
  auto q = Acceso(0);
  q->booOrderBy("CODIGO", true);
  auto cursor = conexion_->objCrearRegistroSet(defCliente_->objCrearRegistro(), q, nullptr,
                                               bdRstBiDireccional);
  cursor->MoveNext();
  EXPECT_EQ(2, Edad(*cursor));
  cursor->MovePrevious();
  EXPECT_TRUE(cursor->objRegistro()->booVacio("CODIGO"));
  EXPECT_EQ(2, cursor->lngCurrentReg());
}

// With no rows the cursor starts at Eof with row number 0 and does not touch the record it was
// given, so old values there are no sign of a row having been read.
TEST_F(clsRegistroSetTest, EmptyResultLeavesTheRecordAsItWas) {
  auto q = Acceso(1, "NADA");
  auto r = Cliente("X", "antes");
  auto cursor = conexion_->objCrearRegistroSet(r, q, nullptr, bdRstBiDireccional);
  EXPECT_EQ(0, cursor->lngCurrentReg());
  EXPECT_TRUE(cursor->Eof());
  EXPECT_EQ("antes", r->strValor("NOMBRE"));
}

}  // namespace
}  // namespace QZDatos::pruebas
