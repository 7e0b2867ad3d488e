/*
 * Checks how a Recordset types its values, counts its rows, moves and fails. The tests create
 * their tables through the BaseDePrueba fixture, open them in its workspace and read them with
 * OpenRecordset. Failures are compared by engine error number: 3021 for no current row, 3219 for a
 * move the type does not allow, 3265 for an unknown field and 3420 for a closed set.
 */
#include "plataforma/dao/Recordset.h"

#include <string>
#include <vector>

#include "plataforma/dao/tests/BaseDePrueba.h"

using namespace plataforma;
using namespace plataforma::dao;

namespace {

class RecordsetTest : public BaseDePrueba {
 protected:
  std::shared_ptr<Database> AbrirNumeros(int filas) {
    std::string ruta = CrearBase("n.mdb", {"CREATE TABLE N (I LONG PRIMARY KEY, T TEXT)"});
    auto db = Espacio()->OpenDatabase(ruta);
    for (int i = 1; i <= filas; ++i) {
      db->Execute("INSERT INTO N VALUES (" + std::to_string(i) + ", 'fila " + std::to_string(i) +
                  "')");
    }
    return db;
  }
};

TEST_F(RecordsetTest, GivesValuesOfTheColumnsDeclaredKind) {
  auto db = Espacio()->OpenDatabase(
      CrearBase("tipos.mdb",
                {
                    "CREATE TABLE T (TX TEXT(10), ME MEMO, LO LONG, SH SHORT, BY BYTE, DO DOUBLE, "
                    "CU CURRENCY, DT DATETIME, YN YESNO, VA TEXT)",
                    "INSERT INTO T VALUES ('abc', 'memo', 70000, -5, 200, 2.5, 12.3456, "
                    "#02/29/2004 06:00#, True, NULL)",
                }));
  auto r = db->OpenRecordset("SELECT * FROM T");
  // VA holds NULL: its value is of kind vbNull while the field still reports the declared dbText,
  // so the two kinds are expected separately.
  struct {
    const char* campo;
    VbVarType tipo;
    DataTypeEnum tipoCampo;
  } casos[] = {
      {"TX", VbVarType::vbString, dbText},       {"ME", VbVarType::vbString, dbMemo},
      {"LO", VbVarType::vbLong, dbLong},         {"SH", VbVarType::vbInteger, dbInteger},
      {"BY", VbVarType::vbByte, dbByte},         {"DO", VbVarType::vbDouble, dbDouble},
      {"CU", VbVarType::vbCurrency, dbCurrency}, {"DT", VbVarType::vbDate, dbDate},
      {"YN", VbVarType::vbBoolean, dbBoolean},   {"VA", VbVarType::vbNull, dbText},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campo);
    EXPECT_EQ(c.tipo, r->Fields(c.campo)->Value().VarType());
    EXPECT_EQ(c.tipoCampo, r->Fields(c.campo)->Type());
  }
  EXPECT_EQ(70000, r->Fields("lo")->Value().Long());
  EXPECT_EQ(-5, r->Fields("SH")->Value().Integer());
  EXPECT_EQ(200, r->Fields("BY")->Value().Byte());
  // Currency is an integer count of ten-thousandths: 12.3456 is kept as 123456.
  EXPECT_EQ(123456, r->Fields("CU")->Value().Moneda().valor);
  // A date is a count of days with the time as its fraction: 29 February 2004 is day 38046, and
  // 06:00 is a quarter of a day, 0.25.
  EXPECT_DOUBLE_EQ(38046.25, r->Fields("DT")->Value().Date().serial);
  EXPECT_TRUE(r->Fields("YN")->Value().Boolean());
  EXPECT_EQ("abc", r->Fields(0)->Value().Texto());
  EXPECT_EQ("TX", r->Fields(0)->Name());
}

TEST_F(RecordsetTest, ReadsAStatementAgainWithItsRowsOfNow) {
  auto db = AbrirNumeros(3);
  struct {
    const char* cambio;
    int32_t filas;
    const char* ultima;
  } casos[] = {
      {"", 3, "fila 3"},
      {"INSERT INTO N VALUES (4, 'fila 4')", 4, "fila 4"},
      {"DELETE FROM N WHERE I > 1", 1, "fila 1"},
  };
  // The changes add up from case to case: 3 rows, then 4 after the insert, then 1 after the
  // delete. The query text stays the same, so rows kept from an earlier run would show here.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cambio);
    if (*c.cambio) db->Execute(c.cambio);
    auto r = db->OpenRecordset("SELECT T FROM N ORDER BY I");
    EXPECT_EQ(c.filas, r->RecordCount());
    r->MoveLast();
    EXPECT_EQ(c.ultima, r->Fields(0)->Value().Texto());
  }
}

TEST_F(RecordsetTest, GivesTheKindOfTheValueForExpressions) {
  auto db = AbrirNumeros(3);
  auto r = db->OpenRecordset("SELECT count(*) AS N, max(T) AS M, 1.5 AS D FROM N");
  EXPECT_EQ(3, r->Fields("N")->Value().Long());
  EXPECT_EQ("fila 3", r->Fields("M")->Value().Texto());
  EXPECT_DOUBLE_EQ(1.5, r->Fields("D")->Value().Double());
}

TEST_F(RecordsetTest, TheEspanolCollationComparesWithoutCaseInSpanishOrder) {
  auto db = Espacio()->OpenDatabase(CrearBase("colacion.mdb", {"CREATE TABLE P (N TEXT)"}));
  for (const char* n :
       {"Zubiri", "de la Fuente", "ARANA", "Ñandú", "Ochoa", "Álvarez", "nadie", "11111111H"}) {
    db->Execute(std::string("INSERT INTO P VALUES ('") + n + "')");
  }
  auto r = db->OpenRecordset("SELECT N FROM P ORDER BY N COLLATE ESPANOL");
  std::vector<std::string> orden;
  for (; !r->Eof(); r->MoveNext()) orden.push_back(r->Fields("N")->Value().Texto());
  // Ñ is a letter of its own after N, so nadie comes before Ñandú. An accent does not move Á away
  // from A: Álvarez precedes ARANA by its second letter, l before r.
  EXPECT_EQ((std::vector<std::string>{"11111111H", "Álvarez", "ARANA", "de la Fuente", "nadie",
                                      "Ñandú", "Ochoa", "Zubiri"}),
            orden);
  // Case is ignored but accents count for equality: ÁLVAREZ finds Álvarez, alvarez does not. The
  // three names above ñ are Ñandú, Ochoa and Zubiri, as a lone ñ sorts before a longer word that
  // starts with it.
  struct {
    const char* filtro;
    int32_t filas;
  } casos[] = {{"N COLLATE ESPANOL = '11111111h'", 1},
               {"N COLLATE ESPANOL = 'alvarez'", 0},
               {"N COLLATE ESPANOL = 'ÁLVAREZ'", 1},
               {"N COLLATE ESPANOL > 'ñ'", 3}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.filtro);
    auto cuenta = db->OpenRecordset(std::string("SELECT COUNT(*) AS C FROM P WHERE ") + c.filtro);
    EXPECT_EQ(c.filas, cuenta->Fields("C")->Value().Long());
  }
}

TEST_F(RecordsetTest, CountsExactlyAndOpensOnTheFirstRow) {
  auto db = AbrirNumeros(5);
  for (int32_t tipo : {dbOpenForwardOnly, dbOpenSnapshot}) {
    SCOPED_TRACE(tipo);
    auto r = db->OpenRecordset("SELECT * FROM N ORDER BY I", tipo);
    EXPECT_EQ(5, r->RecordCount());
    EXPECT_FALSE(r->Eof());
    EXPECT_FALSE(r->Bof());
    EXPECT_EQ(1, r->Fields("I")->Value().Long());
    int vistas = 0;
    for (; !r->Eof(); r->MoveNext()) ++vistas;
    EXPECT_EQ(5, vistas);
    // The loop has already stepped past row 5, which is allowed once; a further MoveNext and a
    // field read both find no current row.
    EXPECT_EQ(3021, NumeroError([&] { r->MoveNext(); }));
    EXPECT_EQ(3021, NumeroError([&] { r->Fields(0)->Value(); }));
  }
  auto vacio = db->OpenRecordset("SELECT * FROM N WHERE I > 99");
  EXPECT_EQ(0, vacio->RecordCount());
  EXPECT_TRUE(vacio->Eof());
  EXPECT_TRUE(vacio->Bof());
}

TEST_F(RecordsetTest, ForwardOnlyRefusesBackwardMoves) {
  auto db = AbrirNumeros(3);
  auto r = db->OpenRecordset("SELECT * FROM N ORDER BY I", dbOpenForwardOnly);
  r->MoveNext();
  EXPECT_EQ(3219, NumeroError([&] { r->MovePrevious(); }));
  EXPECT_EQ(3219, NumeroError([&] { r->MoveFirst(); }));
  EXPECT_EQ(3219, NumeroError([&] { r->Move(-1); }));
  // The refused moves left the cursor on row 2. MoveLast still works because it goes forward.
  EXPECT_EQ(2, r->Fields("I")->Value().Long());
  r->MoveLast();
  EXPECT_EQ(3, r->Fields("I")->Value().Long());
}

TEST_F(RecordsetTest, SnapshotMovesBothWays) {
  auto db = AbrirNumeros(10);
  auto r = db->OpenRecordset("SELECT * FROM N ORDER BY I", dbOpenSnapshot);
  r->MoveNext();
  // Three forward from row 2 is row 5; ten back overshoots the start and stops at Bof without an
  // error. Only a further step back from there raises.
  r->Move(3);
  EXPECT_EQ(5, r->Fields("I")->Value().Long());
  r->Move(-10);
  EXPECT_TRUE(r->Bof());
  EXPECT_EQ(3021, NumeroError([&] { r->MovePrevious(); }));
  r->MoveLast();
  EXPECT_EQ(10, r->Fields("I")->Value().Long());
  r->Move(1);
  EXPECT_TRUE(r->Eof());
  r->MoveFirst();
  EXPECT_EQ(1, r->Fields("I")->Value().Long());
  r->Move(0);
  EXPECT_EQ(1, r->Fields("I")->Value().Long());
}

TEST_F(RecordsetTest, HoldsNoLockOnTheFile) {
  auto db = AbrirNumeros(3);
  auto r = db->OpenRecordset("SELECT * FROM N", dbOpenForwardOnly);
  // The set is still open here. The delete goes through, and the set still counts 3 rows although
  // the table is now empty.
  db->Execute("DELETE FROM N");
  EXPECT_EQ(3, db->RecordsAffected());
  EXPECT_EQ(3, r->RecordCount());
}

TEST_F(RecordsetTest, UnknownFieldsAndClosedSetsRaise) {
  auto db = AbrirNumeros(1);
  auto r = db->OpenRecordset("SELECT * FROM N");
  // Taken before Close, so that the last check can read a field whose set has been closed.
  auto campo = r->Fields("T");
  EXPECT_EQ(3265, NumeroError([&] { r->Fields("X"); }));
  EXPECT_EQ(3265, NumeroError([&] { r->Fields(2); }));
  EXPECT_EQ(3265, NumeroError([&] { r->Fields(-1); }));
  r->Close();
  r->Close();
  EXPECT_EQ(3420, NumeroError([&] { r->Eof(); }));
  EXPECT_EQ(3420, NumeroError([&] { campo->Value(); }));
}

}  // namespace
