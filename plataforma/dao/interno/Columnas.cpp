/*
 * Carries values between SQLite and Variant in both directions. For reading, TipoDeclarado turns a
 * column's declared type into a kind, and LeerValor combines that kind with the storage class of
 * the value at hand, because SQLite may hold any class in any ordinary column. For writing,
 * EnlazarValores checks the parameter count and binds each Variant by its own kind. Nothing is
 * remembered between calls: the caller owns the statement, which must stand on a row for reading
 * and be reset for binding.
 */
#include "plataforma/dao/interno/Columnas.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "plataforma/ErrorVB.h"
#include "plataforma/Fechas.h"
#include "plataforma/dao/ErroresDAO.h"
#include "plataforma/dao/interno/Fallo.h"

namespace plataforma::dao::interno {

namespace {

struct Sinonimo {
  const char* nombre;
  DataTypeEnum tipo;
};

// Names must be upper case and a single word, since TipoDeclarado reduces a declaration to that
// form and then compares exactly. INTEGER and INT give dbLong; only SHORT and SMALLINT give
// dbInteger.
constexpr Sinonimo kTipos[] = {
    {"TEXT", dbText},       {"VARCHAR", dbText},      {"CHAR", dbText},
    {"STRING", dbText},     {"MEMO", dbMemo},         {"LONGTEXT", dbMemo},
    {"NOTE", dbMemo},       {"LONG", dbLong},         {"INTEGER", dbLong},
    {"INT", dbLong},        {"COUNTER", dbLong},      {"AUTOINCREMENT", dbLong},
    {"SHORT", dbInteger},   {"SMALLINT", dbInteger},  {"BYTE", dbByte},
    {"TINYINT", dbByte},    {"DOUBLE", dbDouble},     {"FLOAT", dbDouble},
    {"REAL", dbDouble},     {"SINGLE", dbDouble},     {"NUMBER", dbDouble},
    {"NUMERIC", dbDouble},  {"CURRENCY", dbCurrency}, {"MONEY", dbCurrency},
    {"DATETIME", dbDate},   {"DATE", dbDate},         {"TIME", dbDate},
    {"YESNO", dbBoolean},   {"BIT", dbBoolean},       {"BOOLEAN", dbBoolean},
    {"LOGICAL", dbBoolean},
};

// A number that fits 32 bits stays an integer; a larger one becomes a double, so 3000000000 comes
// out as 3000000000.0. Beyond 2^53 a double can no longer hold each integer exactly.
Variant Entero(int64_t n) {
  if (n >= INT32_MIN && n <= INT32_MAX) return Variant(static_cast<int32_t>(n));
  return Variant(static_cast<double>(n));
}

// The column read as text, whatever SQLite holds it as.
Variant Texto(sqlite3_value* v) {
  // The text is asked for before its length: this call may convert the value, and the byte count
  // has to be that of the converted text.
  auto* texto = reinterpret_cast<const char*>(sqlite3_value_text(v));
  if (texto == nullptr) return Variant(std::string());
  return Variant(std::string_view(texto, static_cast<size_t>(sqlite3_value_bytes(v))));
}

// The value as SQLite holds it, in storage class `clase`.
Variant Natural(sqlite3_value* v, int clase) {
  switch (clase) {
    case SQLITE_INTEGER:
      return Entero(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
      return Variant(sqlite3_value_double(v));
    case SQLITE_NULL:
      return Variant::Null();
    default:
      // Blobs arrive here along with texts and are read as text.
      return Texto(v);
  }
}

bool EsNumerico(int clase) { return clase == SQLITE_INTEGER || clase == SQLITE_FLOAT; }

// A date held as text ("yyyy-mm-dd[ hh:mm[:ss]]"); the text itself otherwise.
Variant FechaDeTexto(sqlite3_value* v) {
  Variant natural = Texto(v);
  int a = 0, m = 0, d = 0, h = 0, n = 0, seg = 0;
  // The count of fields read tells how far the text matched: "2024-03-05 14:30" gives 5 and leaves
  // the seconds at 0, while a date alone gives 3 and means midnight. Below 3 there is no full
  // date.
  int leidos =
      std::sscanf(natural.Texto().c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &a, &m, &d, &h, &n, &seg);
  if (leidos < 3 || m < 1 || m > 12 || d < 1 || d > 31) return natural;
  return Variant(Fecha{DateSerial(a, m, d).serial + TimeSerial(h, n, seg).serial});
}

}  // namespace

DataTypeEnum TipoDeclarado(const char* declarado) {
  if (declarado == nullptr) return static_cast<DataTypeEnum>(0);
  std::string palabra;
  // Only the first word counts, so "varchar(50)" is looked up as VARCHAR and "DOUBLE PRECISION" as
  // DOUBLE.
  for (const char* p = declarado; *p != '\0' && *p != '(' && *p != ' '; ++p) {
    palabra += static_cast<char>(*p >= 'a' && *p <= 'z' ? *p - 'a' + 'A' : *p);
  }
  for (const auto& t : kTipos) {
    if (palabra == t.nombre) return t.tipo;
  }
  return static_cast<DataTypeEnum>(0);
}

// The column's value is taken once and read through the value functions:
// each column function would look the column up again. The connection is
// used from one thread (it is opened without SQLite's mutex).
Variant LeerValor(sqlite3_stmt* s, int c, DataTypeEnum tipo) {
  sqlite3_value* v = sqlite3_column_value(s, c);
  // The storage class is taken before any conversion, because SQLite does not define what it
  // reports after one.
  int clase = sqlite3_value_type(v);
  if (clase == SQLITE_NULL) return Variant::Null();
  // A case returns only when the stored class and range suit the kind; each break leads to Natural
  // below, so an unexpected value is still delivered.
  switch (tipo) {
    case dbText:
    case dbMemo:
      return Texto(v);
    case dbLong:
      if (clase == SQLITE_INTEGER) return Entero(sqlite3_value_int64(v));
      break;
    case dbInteger: {
      int64_t n = sqlite3_value_int64(v);
      // A number too wide for the kind is widened, not cut: 40000 in a SHORT column comes out as a
      // 32-bit integer.
      if (clase == SQLITE_INTEGER && n >= INT16_MIN && n <= INT16_MAX)
        return Variant(static_cast<int16_t>(n));
      if (clase == SQLITE_INTEGER) return Entero(n);
      break;
    }
    case dbByte: {
      int64_t n = sqlite3_value_int64(v);
      if (clase == SQLITE_INTEGER && n >= 0 && n <= 255) return Variant(static_cast<uint8_t>(n));
      if (clase == SQLITE_INTEGER) return Entero(n);
      break;
    }
    case dbDouble:
      if (EsNumerico(clase)) return Variant(sqlite3_value_double(v));
      break;
    case dbCurrency:
      // A number beyond the currency range (written by another program) is
      // given as the number it is, never as another amount.
      if (clase == SQLITE_INTEGER) {
        int64_t n = sqlite3_value_int64(v);
        // The range is tested by division before multiplying, since the product itself could
        // overflow.
        if (n <= INT64_MAX / Currency::kEscala && n >= INT64_MIN / Currency::kEscala) {
          return Variant(Currency{n * Currency::kEscala});
        }
        return Variant(static_cast<double>(n));
      }
      if (clase == SQLITE_FLOAT) {
        // Rounding to the nearest unit removes the binary error of the product; truncating could
        // lose one unit of the scale.
        double d = std::nearbyint(sqlite3_value_double(v) * Currency::kEscala);
        // The upper bound is exclusive because 2^63 is one more than the largest int64_t, and
        // converting it would be undefined. Amounts outside go to Natural as doubles.
        if (d >= -9223372036854775808.0 && d < 9223372036854775808.0) {
          return Variant(Currency{static_cast<int64_t>(d)});
        }
      }
      break;
    case dbDate:
      if (EsNumerico(clase)) return Variant(Fecha{sqlite3_value_double(v)});
      if (clase == SQLITE_TEXT) return FechaDeTexto(v);
      break;
    case dbBoolean:
      // Any number other than zero is true, so both 1 and -1 read as true.
      if (EsNumerico(clase)) return Variant(sqlite3_value_double(v) != 0.0);
      break;
    default:
      break;
  }
  return Natural(v, clase);
}

namespace {

// Returns SQLite's result code and leaves raising to EnlazarValores, which knows the caller's
// `origen`.
int EnlazarValor(sqlite3_stmt* s, int i, const Variant& v) {
  using enum VbVarType;
  switch (v.VarType()) {
    case vbEmpty:
    case vbNull:
      return sqlite3_bind_null(s, i);
    case vbString: {
      const std::string& t = v.Texto();
      // SQLITE_TRANSIENT makes SQLite copy the text, so the Variant may disappear before the
      // statement runs.
      return sqlite3_bind_text(s, i, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    }
    case vbInteger:
      return sqlite3_bind_int(s, i, v.Integer());
    case vbLong:
      return sqlite3_bind_int(s, i, v.Long());
    case vbByte:
      return sqlite3_bind_int(s, i, v.Byte());
    case vbBoolean:
      return sqlite3_bind_int(s, i, v.Boolean() ? 1 : 0);
    case vbCurrency: {
      // Whole amounts go in as integers, so that they read back exactly.
      int64_t n = v.Moneda().valor;
      if (n % Currency::kEscala == 0) return sqlite3_bind_int64(s, i, n / Currency::kEscala);
      return sqlite3_bind_double(s, i, static_cast<double>(n) / Currency::kEscala);
    }
    case vbDate:
      return sqlite3_bind_double(s, i, v.Date().serial);
    case vbDouble:
      return sqlite3_bind_double(s, i, v.Double());
    default:
      Raise(vbErrTipos, "DAO.Database");
  }
}

}  // namespace

void EnlazarValores(sqlite3_stmt* s, const std::vector<Variant>& valores, const char* origen) {
  // SQLite would silently treat a parameter left unbound as null, so the count is compared before
  // anything is bound.
  if (sqlite3_bind_parameter_count(s) != static_cast<int>(valores.size())) {
    RaiseDAO(daoErrPocosParametros, origen);
  }
  for (size_t i = 0; i < valores.size(); ++i) {
    // SQLite numbers parameters from 1, the vector from 0. The first failure stops the loop, with
    // the earlier values already bound.
    int rc = EnlazarValor(s, static_cast<int>(i) + 1, valores[i]);
    if (rc != SQLITE_OK) RaiseSQLite(sqlite3_db_handle(s), rc, origen);
  }
}

}  // namespace plataforma::dao::interno
