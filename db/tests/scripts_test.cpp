/*
 * Runs the three SQL scripts on fresh SQLite files and checks the schema and the starting rows
 * they leave behind. BaseDesdeScript loads one script into a database of its own and offers
 * queries that return every value as text, so a test compares whole result sets with literal rows.
 * Some tests loop over all scripts for general rules on types and collations, others pin down
 * columns, keys and contents, and one compares the metadata of one database with the tables of
 * another.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "pruebas/CarpetaPrueba.h"

namespace {

using Fila = std::vector<std::string>;

// A fresh database in a temporary folder, created from one of the scripts.
class BaseDesdeScript {
 public:
  explicit BaseDesdeScript(const std::string& script) {
    if (sqlite3_open(carpeta_("prueba.mdb").c_str(), &db_) != SQLITE_OK) {
      throw std::runtime_error("sqlite3_open");
    }
    // Binary mode hands the bytes of the script to SQLite unchanged on every platform.
    std::ifstream fichero(std::string(QZ_DB_DIR) + "/" + script, std::ios::binary);
    std::stringstream texto;
    texto << fichero.rdbuf();
    // A file that cannot be opened also ends up as empty text, so a missing script and an empty
    // one raise the same exception.
    if (texto.str().empty()) throw std::runtime_error("no script " + script);
    // Nothing here needs to survive a crash; skipping the syncs keeps the
    // tests fast.
    Ejecutar("PRAGMA synchronous=OFF");
    // A failing script does not throw: its message is kept for error(), and the object stays
    // usable with whatever ran before the failure. Only the test that runs every script looks at
    // it; in the others a broken script shows up as missing tables or rows.
    error_ = Ejecutar(texto.str());
  }
  // The body runs before the members are destroyed, so the file is closed before carpeta_ goes
  // away.
  ~BaseDesdeScript() { sqlite3_close(db_); }
  // A copy would share db_ and close the same handle a second time.
  BaseDesdeScript(const BaseDesdeScript&) = delete;
  BaseDesdeScript& operator=(const BaseDesdeScript&) = delete;

  // The error text of the script itself; empty when it ran through.
  const std::string& error() const { return error_; }

  // Runs statements; gives SQLite's error text, empty on success.
  std::string Ejecutar(const std::string& sql) {
    char* mensaje = nullptr;
    int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &mensaje);
    // A failure without a message still yields "error", so an empty result can only mean success.
    // The text is copied before SQLite's buffer is released; sqlite3_free accepts null.
    std::string texto = rc == SQLITE_OK ? "" : (mensaje != nullptr ? mensaje : "error");
    sqlite3_free(mensaje);
    return texto;
  }

  // Every row of a query, each value as text ("NULL" for a null) with its
  // storage class when `conClase` is set ("text:00020").
  std::vector<Fila> Consultar(const std::string& sql, bool conClase = false) {
    sqlite3_stmt* s = nullptr;
    std::vector<Fila> filas;
    // Only the first statement of the text is compiled. A query that does not compile is recorded
    // as a test failure here, so a caller that expects no rows cannot pass by mistake with a
    // misspelt column.
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
      return filas;
    }
    while (sqlite3_step(s) == SQLITE_ROW) {
      Fila fila;
      for (int c = 0; c < sqlite3_column_count(s); ++c) fila.push_back(Valor(s, c, conClase));
      filas.push_back(fila);
    }
    sqlite3_finalize(s);
    return filas;
  }

  // The names come in SQLite's default binary order, where capitals sort before small letters:
  // BLOQUEOSENVIO precedes Bloqueos because 'L' is lower than 'l'. Expected lists have to follow
  // that order.
  std::vector<std::string> Tablas() {
    std::vector<std::string> nombres;
    for (const auto& f :
         Consultar("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")) {
      nombres.push_back(f[0]);
    }
    return nombres;
  }

  // Column name to declared type, in table order.
  std::vector<std::pair<std::string, std::string>> Columnas(const std::string& tabla) {
    std::vector<std::pair<std::string, std::string>> columnas;
    // In each row of table_info, field 1 is the column name and field 2 the type exactly as
    // declared.
    for (const auto& f : Consultar("PRAGMA table_info([" + tabla + "])"))
      columnas.emplace_back(f[1], f[2]);
    return columnas;
  }

  // Primary key columns in key order.
  std::vector<std::string> ClavePrimaria(const std::string& tabla) {
    // Field 5 of table_info is 0 for a column outside the key and otherwise its position in the
    // key, counted from 1. The map sorts by that number, so the result follows the key even where
    // the table order differs. For DefMenus it collects 1 dmNombre, 2 dmMenu and 3 dmIndex,
    // leaving out dmNivel, which lies between the first two in the table.
    std::map<int, std::string> orden;
    for (const auto& f : Consultar("PRAGMA table_info([" + tabla + "])")) {
      if (f[5] != "0") orden[std::stoi(f[5])] = f[1];
    }
    std::vector<std::string> clave;
    for (const auto& [n, columna] : orden) clave.push_back(columna);
    return clave;
  }

  // SQLite reports BINARY for a column declared without a COLLATE clause. An unknown table or
  // column gives an empty string, which no caller expects, so a wrong name fails the comparison.
  std::string Colacion(const std::string& tabla, const std::string& columna) {
    const char* colacion = nullptr;
    sqlite3_table_column_metadata(db_, nullptr, tabla.c_str(), columna.c_str(), nullptr, &colacion,
                                  nullptr, nullptr, nullptr);
    return colacion != nullptr ? colacion : "";
  }

 private:
  static std::string Valor(sqlite3_stmt* s, int c, bool conClase) {
    // Indexed by SQLite's type codes, which run from 1 for integer to 5 for null; position 0 is a
    // filler.
    static const char* const kClases[] = {"", "integer", "real", "text", "blob", "null"};
    // The class has to be read before sqlite3_column_text, which may convert the value in place
    // and leave the reported type undefined.
    int clase = sqlite3_column_type(s, c);
    const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(s, c));
    // Without the class prefix, a null and a stored text 'NULL' look the same.
    std::string valor = texto != nullptr ? texto : "NULL";
    return conClase ? std::string(kClases[clase]) + ":" + valor : valor;
  }

  plataforma::pruebas::CarpetaPrueba carpeta_;
  sqlite3* db_ = nullptr;
  std::string error_;
};

// A script added here falls under the general checks: that it runs, that its column types are
// known and that its text columns ignore case.
const char* const kScripts[] = {"aplicacion.sql", "trabajo.sql", "envios.sql"};

// Each row needs at least one column, which any row from Consultar has.
std::vector<std::string> PrimeraColumna(const std::vector<Fila>& filas) {
  std::vector<std::string> valores;
  for (const auto& f : filas) valores.push_back(f[0]);
  return valores;
}

TEST(ScriptsBD, EveryScriptRunsOnAFreshDatabase) {
  for (const char* script : kScripts) {
    SCOPED_TRACE(script);
    BaseDesdeScript base(script);
    EXPECT_EQ("", base.error());
  }
}

// TEXT, TEXT(n) or one of the other type names of the engine.
bool EsTipoDelMotor(const std::string& tipo) {
  // The match is exact, so a type name in small letters is refused.
  static const std::set<std::string> kNombres = {"TEXT",   "LONGTEXT", "LONG",     "SHORT", "BYTE",
                                                 "DOUBLE", "CURRENCY", "DATETIME", "YESNO"};
  if (kNombres.count(tipo) != 0) return true;
  // The shortest sized form is TEXT(4) with its 7 characters; TEXT() has 6 and is refused.
  if (tipo.rfind("TEXT(", 0) != 0 || tipo.size() < 7 || tipo.back() != ')') return false;
  // Drops the five characters of "TEXT(" and the closing bracket: TEXT(40) is 8 long, so 2
  // characters are taken from position 5, giving "40".
  const std::string cifras = tipo.substr(5, tipo.size() - 6);
  return cifras.find_first_not_of("0123456789") == std::string::npos;
}

TEST(ScriptsBD, ColumnsAreDeclaredWithEngineTypeNames) {
  // MEMO is left out on purpose: SQLite gives it numeric affinity, which turns
  // a stored text such as 00020 into the number 20.
  for (const char* script : kScripts) {
    BaseDesdeScript base(script);
    for (const auto& tabla : base.Tablas()) {
      for (const auto& [columna, tipo] : base.Columnas(tabla)) {
        SCOPED_TRACE(std::string(script) + " " + tabla + "." + columna + " " + tipo);
        EXPECT_TRUE(EsTipoDelMotor(tipo));
      }
    }
  }
}

TEST(ScriptsBD, TextColumnsIgnoreCase) {
  for (const char* script : kScripts) {
    BaseDesdeScript base(script);
    for (const auto& tabla : base.Tablas()) {
      for (const auto& [columna, tipo] : base.Columnas(tabla)) {
        // Searching for the substring takes in TEXT, TEXT(n) and LONGTEXT alike.
        if (tipo.find("TEXT") == std::string::npos) continue;
        SCOPED_TRACE(std::string(script) + " " + tabla + "." + columna);
        // NOCASE folds only the 26 ASCII letters, so an accented letter still differs from its
        // capital.
        EXPECT_EQ("NOCASE", base.Colacion(tabla, columna));
      }
    }
  }
}

TEST(ScriptsBD, ApplicationDatabaseHoldsEveryMetadataTableAndColumn) {
  struct {
    const char* tabla;
    std::vector<std::string> columnas;
  } casos[] = {
      {"TiposBD", {"INDICE", "CLAVE"}},
      {"TiposPrivados", {"INDICE", "CLAVE", "CLAVETIPOBD"}},
      {"Idiomas", {"idINDICE", "idClave", "idNombre"}},
      {"Monedas", {"moINDICE", "moClave", "moEnteros", "moDecimales", "moNombre", "moAbreviatura"}},
      {"Mensajes", {"meBloque", "meCodigo", "meTextoCAS", "meTextoEUS"}},
      {"DefRegistros",
       {"drNombre", "drPosicion", "drCampo", "drObligatorio", "drTipo", "drContador",
        "drDefinicion"}},
      {"DefAccesoBD",
       {"daNombre", "daPosicion", "daField", "daCampo", "daTipo", "daValor", "daOperador",
        "daClave"}},
      {"ListasValores",
       {"lvClave", "lvIndice", "lvValorInt", "lvValorExt", "lvTextoCAS", "lvTextoEUS"}},
      {"DefPantallas",
       {"dpNombre", "dpPosicion", "dpControl", "dpTextoCAS", "dpTextoEUS", "dpIndex",
        "dpTipoControl", "dpMaxLong", "dpAsociado", "dpOrigenDato", "dpTipoDato", "dpDeSalida",
        "dpControlEtiqueta", "dpIndexEtiqueta", "dpCarRellenoEtiq"}},
      {"DefMenus",
       {"dmNombre", "dmNivel", "dmMenu", "dmIndex", "dmAccion", "dmBoton", "dmVista", "dmCheck",
        "dmTextoCAS", "dmTextoEUS"}},
      {"Bloqueos", {"bqEntidad", "bqClave", "bqProceso", "bqIDUsuario", "bqDesUsuario"}},
  };
  // The four presentation tables share this one column list, so a column added to one of them has
  // to be added to all.
  const std::vector<std::string> tipo = {
      "INDICE",     "CLAVE",        "CLAVETIPOPRIVADO", "LONGITUD",
      "DECIMALES",  "ENTEROS",      "SEPARADORDECIMAL", "SEPARADORMILES",
      "SEPARADOR",  "MASCARA",      "MAYUSCULAS",       "CARACTERES",
      "SIGNO",      "LISTAVALORES", "TABLAVALORES",     "LISTAFIJA",
      "CONSIGLO",   "FORMATO",      "RellenoIzq",       "Maximo",
      "MostrarCero"};
  // Common to DefGrids, DefEGrids and DefListas in the same way.
  const std::vector<std::string> grid = {"dgNombre",   "dgPosicion", "dgMaxLong",  "dgAncho",
                                         "dgFijo",     "dgIndice",   "dgDeSalida", "dgOrigenDato",
                                         "dgTipoDato", "dgTextoCAS", "dgTextoEUS"};
  std::vector<std::pair<std::string, std::vector<std::string>>> tablas;
  for (const auto& c : casos) tablas.emplace_back(c.tabla, c.columnas);
  for (const char* t : {"TiposTexto", "TiposNumericos", "TiposFecha", "TiposObjeto"})
    tablas.emplace_back(t, tipo);
  for (const char* t : {"DefGrids", "DefEGrids", "DefListas"}) tablas.emplace_back(t, grid);

  BaseDesdeScript base("aplicacion.sql");
  for (const auto& [tabla, esperadas] : tablas) {
    SCOPED_TRACE(tabla);
    std::vector<std::string> nombres;
    for (const auto& [columna, t] : base.Columnas(tabla)) nombres.push_back(columna);
    // Whole vectors are compared, so an extra column or a changed order fails as well as a missing
    // one. Order matters to any INSERT without a column list, such as those in the key test below.
    EXPECT_EQ(esperadas, nombres);
  }
}

TEST(ScriptsBD, KeysRefuseSecondRowsWithoutRegardToCase) {
  // fila must be accepted and repetida refused, their key values differing at most in case. Where
  // other values change too, they show what lies outside the key: the TiposBD rows carry INDICE 9
  // and 10 yet still clash on 'XX' and 'xx', and the DefMenus rows clash although dmNivel goes
  // from 1 to 2. The values stand in table order because the INSERT names no columns.
  struct {
    const char* script;
    const char* tabla;
    std::vector<std::string> clave;
    const char* fila;
    const char* repetida;
  } casos[] = {
      {"aplicacion.sql", "TiposBD", {"CLAVE"}, "(9, 'XX')", "(10, 'xx')"},
      {"aplicacion.sql", "TiposPrivados", {"CLAVE"}, "(11, 'XX', NULL)", "(12, 'xx', NULL)"},
      {"aplicacion.sql", "Idiomas", {"idClave"}, "(3, 'FRA', 'x')", "(4, 'fra', 'y')"},
      {"aplicacion.sql",
       "Monedas",
       {"moClave"},
       "(3, 'USD', 13, 2, 'x', 'y')",
       "(4, 'usd', 13, 2, 'x', 'y')"},
      {"aplicacion.sql",
       "Mensajes",
       {"meBloque", "meCodigo"},
       "('B', '00001', 'a', 'b')",
       "('b', '00001', 'c', 'd')"},
      {"aplicacion.sql",
       "DefRegistros",
       {"drNombre", "drPosicion"},
       "('R', 0, '', '', '', 0, '')",
       "('r', 0, '', '', '', 0, '')"},
      {"aplicacion.sql",
       "DefAccesoBD",
       {"daNombre", "daPosicion"},
       "('R', 0, 'T', '', '', '', '', '')",
       "('r', 0, 'T', '', '', '', '', '')"},
      {"aplicacion.sql",
       "ListasValores",
       {"lvClave", "lvIndice"},
       "('L', 1, '1', 'S', 'Sí', 'Bai')",
       "('l', 1, '0', 'N', 'No', 'Ez')"},
      {"aplicacion.sql",
       "DefGrids",
       {"dgNombre", "dgPosicion"},
       "('G', 1, 0, 0, '', '', '', '', '', '', '')",
       "('g', 1, 0, 0, '', '', '', '', '', '', '')"},
      {"aplicacion.sql",
       "DefMenus",
       {"dmNombre", "dmMenu", "dmIndex"},
       "('M', 1, 'mnu', 0, 'A', '', '*', '', '', '')",
       "('m', 2, 'MNU', 0, 'B', '', '*', '', '', '')"},
      {"aplicacion.sql",
       "Bloqueos",
       {"bqEntidad", "bqClave"},
       "('CONTROL', 'CODEXP', '', '0001', 'PC')",
       "('control', 'codexp', '', '0002', 'PC2')"},
      {"trabajo.sql",
       "Bloqueos",
       {"bqEntidad", "bqClave"},
       "('CONTROL', 'CODEXP', '', '0001', 'PC')",
       "('Control', 'CodExp', '', '0002', 'PC2')"},
      {"envios.sql",
       "Bloqueos",
       {"bqEntidad", "bqClave"},
       "('BLOQUEOS', 'O''Brien', 'GRABAR', '0001', 'PC')",
       "('bloqueos', 'o''brien', '', '0002', 'PC2')"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.script) + " " + c.tabla);
    // Each case gets its own database, so rows inserted for one cannot disturb the next.
    BaseDesdeScript base(c.script);
    EXPECT_EQ(c.clave, base.ClavePrimaria(c.tabla));
    EXPECT_EQ("", base.Ejecutar(std::string("INSERT INTO ") + c.tabla + " VALUES " + c.fila));
    // SQLite words a repeated primary key as a UNIQUE constraint failure. Looking for that word
    // keeps another error, such as a wrong number of values, from passing as a refused duplicate.
    EXPECT_NE(std::string::npos,
              base.Ejecutar(std::string("INSERT INTO ") + c.tabla + " VALUES " + c.repetida)
                  .find("UNIQUE"));
  }
}

TEST(ScriptsBD, PresentationTypesShareOneKey) {
  BaseDesdeScript base("aplicacion.sql");
  for (const char* tabla : {"TiposTexto", "TiposNumericos", "TiposFecha", "TiposObjeto"}) {
    SCOPED_TRACE(tabla);
    EXPECT_EQ(std::vector<std::string>{"CLAVE"}, base.ClavePrimaria(tabla));
  }
  // The primary keys only guard each table by itself, so this looks for a CLAVE used in two of
  // them. UNION ALL keeps the repeats that a plain UNION would merge and hide, and grouping with
  // NOCASE also catches keys that differ only in case.
  auto repetidas = base.Consultar(
      "SELECT CLAVE FROM (SELECT CLAVE FROM TiposTexto UNION ALL SELECT CLAVE FROM TiposNumericos "
      "UNION ALL SELECT CLAVE FROM TiposFecha UNION ALL SELECT CLAVE FROM TiposObjeto) "
      "GROUP BY CLAVE COLLATE NOCASE HAVING COUNT(*) > 1");
  EXPECT_TRUE(repetidas.empty());
}

TEST(ScriptsBD, StartsWithSpanishAndTheEuro) {
  BaseDesdeScript base("aplicacion.sql");
  EXPECT_EQ((std::vector<Fila>{{"CAS", "Castellano"}, {"EUS", "Euskera"}}),
            base.Consultar("SELECT idClave, idNombre FROM [Idiomas] ORDER BY [idINDICE]"));
  // The storage class is compared too, so digits stored as text, text:13 instead of integer:13,
  // would fail.
  EXPECT_EQ((std::vector<Fila>{{"text:EUR", "integer:13", "integer:2"},
                               {"text:PTA", "integer:15", "integer:0"}}),
            base.Consultar(
                "SELECT moClave, moEnteros, moDecimales FROM [Monedas] ORDER BY [moINDICE]", true));
}

TEST(ScriptsBD, HoldsTheFourColumnTypesAndTheTenStorageTypes) {
  BaseDesdeScript base("aplicacion.sql");
  EXPECT_EQ((std::vector<std::string>{"TX", "NE", "ND", "NB"}),
            PrimeraColumna(base.Consultar("SELECT CLAVE FROM [TiposBD] ORDER BY [INDICE]")));
  // Each storage type points to one of the four column types: IM is held as ND, FE as TX and BO as
  // NE. OBJ, LREG and REG have no column type, and their null arrives here as "NULL".
  EXPECT_EQ((std::vector<Fila>{{"TX", "TX"},
                               {"NE", "NE"},
                               {"ND", "ND"},
                               {"NB", "NB"},
                               {"IM", "ND"},
                               {"FE", "TX"},
                               {"BO", "NE"},
                               {"OBJ", "NULL"},
                               {"LREG", "NULL"},
                               {"REG", "NULL"}}),
            base.Consultar("SELECT CLAVE, CLAVETIPOBD FROM [TiposPrivados] ORDER BY [INDICE]"));
}

TEST(ScriptsBD, PresentationTypesNameLoadedStorageTypes) {
  BaseDesdeScript base("aplicacion.sql");
  for (const char* tabla : {"TiposTexto", "TiposNumericos", "TiposFecha", "TiposObjeto"}) {
    SCOPED_TRACE(tabla);
    // Rows must exist first, because the next query would also come back empty for an empty table.
    EXPECT_FALSE(
        base.Consultar(std::string("SELECT * FROM [") + tabla + "] ORDER BY [INDICE]").empty());
    EXPECT_TRUE(base.Consultar(std::string("SELECT CLAVE FROM ") + tabla +
                               " WHERE CLAVETIPOPRIVADO NOT IN (SELECT CLAVE FROM TiposPrivados)")
                    .empty());
  }
  // These pairs are the first step of a chain that goes on through TiposPrivados: IMPORTE leads to
  // IM, and IM to the column type ND.
  struct {
    const char* clave;
    const char* tabla;
    const char* privado;
  } casos[] = {{"TEXTO", "TiposTexto", "TX"},
               {"ENTERO", "TiposNumericos", "NE"},
               {"DECIMAL", "TiposNumericos", "ND"},
               {"DOBLE", "TiposNumericos", "NB"},
               {"IMPORTE", "TiposNumericos", "IM"},
               {"FECHA", "TiposFecha", "FE"},
               {"BOOLEANO", "TiposObjeto", "BO"},
               {"OBJETO", "TiposObjeto", "OBJ"},
               {"LISTAREGISTROS", "TiposObjeto", "LREG"},
               {"REGISTRO", "TiposObjeto", "REG"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    EXPECT_EQ((std::vector<Fila>{{c.privado}}),
              base.Consultar(std::string("SELECT CLAVETIPOPRIVADO FROM ") + c.tabla +
                             " WHERE CLAVE='" + c.clave + "'"));
  }
}

TEST(ScriptsBD, NumberTypesCarryTheirSeparators) {
  BaseDesdeScript base("aplicacion.sql");
  // The amount type leaves its digits to the current currency.
  EXPECT_EQ((std::vector<Fila>{{",", ".", "NULL", "NULL"}}),
            base.Consultar(
                "SELECT SEPARADORDECIMAL, SEPARADORMILES, DECIMALES, ENTEROS FROM TiposNumericos "
                "WHERE CLAVE='IMPORTE'"));
  // Holds for the whole table, so a number type added without a decimal separator fails here.
  EXPECT_TRUE(
      base.Consultar("SELECT CLAVE FROM TiposNumericos WHERE SEPARADORDECIMAL IS NULL").empty());
  EXPECT_EQ((std::vector<Fila>{{"/", "##/##/####"}}),
            base.Consultar("SELECT SEPARADOR, MASCARA FROM TiposFecha WHERE CLAVE='FECHA'"));
}

TEST(ScriptsBD, GeneralMessagesHaveBothLanguages) {
  BaseDesdeScript base("aplicacion.sql");
  struct {
    const char* codigo;
    const char* castellano;
    const char* euskera;
  } casos[] = {{"00020", "Falta un dato obligatorio.", "Derrigorrezko datu bat falta da."},
               {"00040", "La fecha inicial es posterior a la fecha final.",
                "Hasierako data amaierako data baino geroagokoa da."},
               {"00050", "El NIF no es correcto.", "IFZ ez da zuzena."}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    // The language code completes the column name, so "CAS" reads meTextoCAS and "EUS" reads
    // meTextoEUS.
    for (const auto& [idioma, texto] :
         {std::pair{"CAS", c.castellano}, std::pair{"EUS", c.euskera}}) {
      std::string sql = std::string("SELECT [meTexto") + idioma +
                        "] FROM [Mensajes] WHERE [meBloque] ='0GENERAL'" + " AND [meCodigo] ='" +
                        c.codigo + "'";
      EXPECT_EQ((std::vector<Fila>{{texto}}), base.Consultar(sql));
    }
  }
  // The block is asked for as '0general' though the queries above use '0GENERAL', so the match
  // relies on NOCASE. The full list also fixes the block at three messages, and the text: prefix
  // shows that the codes keep their leading zeros.
  EXPECT_EQ((std::vector<std::string>{"text:00020", "text:00040", "text:00050"}),
            PrimeraColumna(base.Consultar("SELECT [meCodigo],[meTextoCAS] FROM [Mensajes] WHERE "
                                          "[meBloque] ='0general' ORDER BY [meCodigo]",
                                          true)));
}

TEST(ScriptsBD, ValueTableGridsShowCodeThenDescription) {
  BaseDesdeScript base("aplicacion.sql");
  struct {
    const char* nombre;
    const char* codigo;
    const char* descripcion;
  } casos[] = {{"TABLAVALORES", "Código", "Descripción"},
               {"TABLAVALORESEUS", "Kodea", "Deskribapena"}};
  // Each language has its own grid, and within a grid both text columns carry the same heading:
  // TABLAVALORES says "Código" in dgTextoCAS and in dgTextoEUS alike.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::string sql =
        std::string(
            "SELECT dgPosicion, dgOrigenDato, dgTipoDato, dgFijo, dgIndice, dgTextoCAS, "
            "dgTextoEUS FROM DefGrids WHERE dgNombre='") +
        c.nombre + "' ORDER BY dgPosicion";
    EXPECT_EQ(
        (std::vector<Fila>{{"1", "CODIGO", "TEXTO", "N", "N", c.codigo, c.codigo},
                           {"2", "DESCRIPCION", "TEXTO", "N", "N", c.descripcion, c.descripcion}}),
        base.Consultar(sql));
  }
  EXPECT_EQ(
      2u, base.Consultar("SELECT * FROM DefGrids WHERE dgNombre='tablavalores' ORDER BY dgPosicion")
              .size());
  // TEXTO, the type both grid columns name in dgTipoDato, has to lead to the storage type TX.
  EXPECT_EQ((std::vector<Fila>{{"TX"}}),
            base.Consultar("SELECT CLAVETIPOPRIVADO FROM TiposTexto WHERE CLAVE='TEXTO'"));
}

TEST(ScriptsBD, WorkingAndSubmissionsDatabasesHoldTheirTables) {
  // The lists are complete and sorted as Tablas() returns them, so a new table in either script
  // has to be entered at its binary position.
  struct {
    const char* script;
    std::vector<std::string> tablas;
  } casos[] = {{"trabajo.sql",
                {"Bloqueos", "CONTROL", "DECLARACIONES", "ENVIOSGES", "EXPEDIENTES", "NOTARIAS",
                 "PRESENTA", "RUSTICAS", "TRANSMITENTES", "URBANAS"}},
               {"envios.sql", {"BLOQUEOSENVIO", "Bloqueos", "ENVIOS", "PRESENTACIONES"}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.script);
    BaseDesdeScript base(c.script);
    EXPECT_EQ(c.tablas, base.Tablas());
  }
}

TEST(ScriptsBD, NotaryOfficeDefinitionsNameTheWorkingTable) {
  BaseDesdeScript aplicacion("aplicacion.sql");
  BaseDesdeScript trabajo("trabajo.sql");
  EXPECT_EQ((std::vector<Fila>{{"NOTARIAS"}}),
            aplicacion.Consultar(
                "SELECT daField FROM DefAccesoBD WHERE daNombre='NOTARIA' AND daPosicion=0"));
  // Position 0 of a definition names the table and the later positions name its columns, so those
  // are the ones looked up in the working database.
  for (const auto& fila : aplicacion.Consultar(
           "SELECT daField FROM DefAccesoBD WHERE daNombre='NOTARIA' AND daPosicion>0")) {
    SCOPED_TRACE(fila[0]);
    // The query only has to compile and run, with or without rows. An unknown name in square
    // brackets is an error in SQLite and is not taken as a string literal, so a column missing
    // from NOTARIAS gives a message here.
    EXPECT_EQ("", trabajo.Ejecutar("SELECT [" + fila[0] + "] FROM NOTARIAS"));
  }
  EXPECT_EQ((std::vector<Fila>{{"CODIGO"},
                               {"NOMBRE"},
                               {"NIF"},
                               {"NOTARIO"},
                               {"SIGLAS"},
                               {"NOMBREVIA"},
                               {"NUMEROVIA"},
                               {"PISO"},
                               {"CODPOSTAL"},
                               {"MUNICIPIO"},
                               {"PROVINCIA"},
                               {"TELEFONO"}}),
            aplicacion.Consultar(
                "SELECT drCampo FROM DefRegistros WHERE drNombre='NOTARIA' AND drPosicion>0 "
                "ORDER BY drPosicion"));
}

TEST(ScriptsBD, LockKeysComeBackExactly) {
  BaseDesdeScript base("trabajo.sql");
  ASSERT_EQ("",
            base.Ejecutar("INSERT INTO [Bloqueos] ([bqEntidad],[bqClave],[bqProceso],[bqIDUsuario],"
                          "[bqDesUsuario]) VALUES ('CONTROL','O''Brien 007','','0001','PC')"));
  // The key is sought in small letters but must come back as stored, with its capitals and a
  // single apostrophe, the doubled one being only SQL quoting. The user id stays text:0001 and
  // does not shrink to a number.
  EXPECT_EQ(
      (std::vector<Fila>{{"text:O'Brien 007", "text:0001"}}),
      base.Consultar("SELECT bqClave, bqIDUsuario FROM Bloqueos WHERE bqEntidad='CONTROL' AND "
                     "bqClave='o''brien 007'",
                     true));
}

}  // namespace
