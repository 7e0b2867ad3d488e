/*
 * Pins the table that turns SQLite result codes into DAO error numbers, and the Spanish texts for
 * those numbers. One test lists code and number pairs, another sweeps a whole range of codes for
 * two rules, and the last checks the messages.
 */
#include "plataforma/dao/ErroresDAO.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace plataforma::dao;

TEST(ErroresDAO, TranslatesEverySQLiteCode) {
  // Extended codes matter here: a constraint gives 3022, 3314, 3201 or 3317 depending on its kind,
  // while SQLITE_IOERR_SHORT_READ gives the same number as plain SQLITE_IOERR.
  struct {
    int codigo;
    int32_t numero;
  } casos[] = {
      {SQLITE_CONSTRAINT_PRIMARYKEY, 3022},
      {SQLITE_CONSTRAINT_UNIQUE, 3022},
      {SQLITE_CONSTRAINT_ROWID, 3022},
      {SQLITE_CONSTRAINT_NOTNULL, 3314},
      {SQLITE_CONSTRAINT_FOREIGNKEY, 3201},
      {SQLITE_CONSTRAINT_CHECK, 3317},
      {SQLITE_CONSTRAINT_TRIGGER, 3317},
      {SQLITE_CONSTRAINT, 3317},
      {SQLITE_CORRUPT, 3343},
      {SQLITE_CORRUPT_INDEX, 3343},
      {SQLITE_NOTADB, 3049},
      {SQLITE_BUSY, 3045},
      {SQLITE_BUSY_SNAPSHOT, 3045},
      {SQLITE_PROTOCOL, 3045},
      {SQLITE_LOCKED, 3008},
      {SQLITE_READONLY, 3027},
      {SQLITE_CANTOPEN, 3051},
      {SQLITE_PERM, 3033},
      {SQLITE_AUTH, 3033},
      {SQLITE_FULL, 3026},
      {SQLITE_IOERR, 3043},
      {SQLITE_IOERR_SHORT_READ, 3043},
      {SQLITE_NOLFS, 3043},
      {SQLITE_NOMEM, 3035},
      {SQLITE_ERROR, 3129},
      {SQLITE_MISMATCH, 3464},
      {SQLITE_TOOBIG, 3163},
      {SQLITE_RANGE, 3421},
      {SQLITE_SCHEMA, 3211},
      {SQLITE_INTERNAL, 3000},
      {SQLITE_MISUSE, 3000},
      {SQLITE_ABORT, 3000},
      {SQLITE_INTERRUPT, 3000},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(sqlite3_errstr(c.codigo));
    EXPECT_EQ(c.numero, NumeroErrorDeSQLite(c.codigo));
  }
}

TEST(ErroresDAO, NeverReportsADeletedRowOrABusyFileAsDamaged) {
  // SQLite keeps the primary code in the low byte, so SQLITE_BUSY_SNAPSHOT, 517, gives 5, which is
  // SQLITE_BUSY. Sweeping all 16-bit values also covers busy variants that have no name.
  for (int codigo = 0; codigo < 0x10000; ++codigo) {
    if ((codigo & 0xff) == SQLITE_BUSY) {
      SCOPED_TRACE(codigo);
      EXPECT_EQ(3045, NumeroErrorDeSQLite(codigo));
    }
    // 3167 means a deleted record, so no SQLite code may produce it.
    EXPECT_NE(3167, NumeroErrorDeSQLite(codigo));
  }
}

TEST(ErroresDAO, DescribesInSpanishWithTheFileName) {
  EXPECT_EQ("No se encuentra el archivo '/x/y.mdb'.", DescripcionErrorDAO(3024, "/x/y.mdb"));
  EXPECT_EQ("No hay ningún registro activo.", DescripcionErrorDAO(3021));
  // A number without a text of its own still gets a message that shows it.
  EXPECT_EQ("Error reservado (3999); no hay mensaje para este error.", DescripcionErrorDAO(3999));
}
