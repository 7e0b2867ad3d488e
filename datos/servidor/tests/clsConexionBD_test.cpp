/*
 * Runs a database connection against a real file and checks the SQL text it builds, the rows it
 * leaves and the message boxes it shows. The fixture supplies the open connection, the record and
 * access definitions, and a recorder of boxes. A typical test saves records through an access
 * object whose active key picks the row, then reads the file back as text rows joined with bars.
 * Boxes pile up in the recorder, so tests that expect one clear it between steps, and the others
 * end by requiring it to be empty. The last tests add further connections, a second instance,
 * exclusive opening and the trace file.
 */
#include "datos/servidor/clsConexionBD.h"

#include <sys/stat.h>

#include "datos/servidor/tests/AyudasRegistros.h"
#include "datos/servidor/tests/OtraInstanciaConexion.h"
#include "plataforma/dao/NombreSQL.h"
#include "pruebas/FallosRutinas.h"

namespace QZDatos::pruebas {
namespace {

class clsConexionBDTest : public BaseRegistros {};

TEST_F(clsConexionBDTest, FillsTemplatesWithTheLiteralsOfKeyAndRecord) {
  auto r = Cliente("R1", "Ana", 30);
  // The first argument is the active key: 1 is CODIGO, 2 is NOMBRE and 0 is none. The second is
  // the key's value; when it is left out, the value is taken from the record.
  auto conQuote = Acceso(1, "A'1");
  auto sinValor = Acceso(1);
  auto segunda = Acceso(2, "Ana");
  auto sinClave = Acceso(0);
  // The statements are built while this table is initialised, before the loop runs. In the insert,
  // the key's value A'1 wins over the record's own CODIGO R1; in the update, the key column NOMBRE
  // appears in the condition and is left out of the SET list.
  struct {
    const char* caso;
    std::string obtenido;
    std::string esperado;
  } casos[] = {
      {"select with a quoted key", conexion_->strSQLSelect(*conQuote, r.get(), ""),
       "SELECT [CODIGO],[NOMBRE],[EDAD],[SALDO],[NOTAS] FROM [CLIENTES] WHERE [CODIGO] = 'A''1'"},
      {"select taking the record's key", conexion_->strSQLSelect(*sinValor, r.get(), ""),
       "SELECT [CODIGO],[NOMBRE],[EDAD],[SALDO],[NOTAS] FROM [CLIENTES] WHERE [CODIGO] = 'R1'"},
      {"select without record", conexion_->strSQLSelect(*sinValor, nullptr, ""),
       "SELECT [CODIGO],[NOMBRE],[EDAD],[SALDO],[NOTAS] FROM [CLIENTES] WHERE [CODIGO] = NULL"},
      {"select without key", conexion_->strSQLSelect(*sinClave, r.get(), ""),
       "SELECT [CODIGO],[NOMBRE],[EDAD],[SALDO],[NOTAS] FROM [CLIENTES]"},
      {"insert", conexion_->strSQLInsert(*conQuote, *r, ""),
       "INSERT INTO [CLIENTES] ([CODIGO],[NOMBRE],[EDAD],[SALDO],[NOTAS]) VALUES "
       "('A''1','Ana',30,0,NULL)"},
      {"update", conexion_->strSQLUpdate(*segunda, *r, ""),
       "UPDATE [CLIENTES] SET [CODIGO]='R1',[EDAD]=30,[SALDO]=0,[NOTAS]=NULL WHERE [NOMBRE] = "
       "'Ana'"},
      {"delete", conexion_->strSQLDelete(conQuote),
       "DELETE FROM [CLIENTES] WHERE [CODIGO] = 'A''1'"},
      {"delete without key", conexion_->strSQLDelete(sinClave), ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_EQ(c.esperado, c.obtenido);
  }
  // This also covers the delete without key, which answers an empty text without showing a box.
  EXPECT_TRUE(cajas_->cajas.empty());
}

// The fill-in used to search the whole statement again for each field, so a
// value holding another field's marker took that field's value.
TEST_F(clsConexionBDTest, ValueHoldingAMarkerOrQuotesCannotChangeTheStatement) {
  // The name carries the markers of EDAD and CODIGO. They must reach the statement as plain text,
  // so neither 7 nor M1 may appear inside the name; only the single quotes are doubled.
  const std::string nombre = "x ~V^EDAD~V^ ~C^CODIGO~C^ 'y' \"z\"";
  auto r = Cliente("M1", nombre, 7);
  r->strValor("NOTAS", "~V^NOTAS~V^');DELETE FROM CLIENTES;--");
  auto q = Acceso(1);
  EXPECT_EQ(
      "INSERT INTO [CLIENTES] ([CODIGO],[NOMBRE],[EDAD],[SALDO],[NOTAS]) VALUES ('M1','x "
      "~V^EDAD~V^ ~C^CODIGO~C^ "
      "''y'' \"z\"',7,0,'~V^NOTAS~V^'');DELETE FROM CLIENTES;--')",
      conexion_->strSQLInsert(*q, *r, ""));
  // Running the insert and reading the row back shows that the engine takes the doubled quotes as
  // data and stores the original text.
  ASSERT_EQ(1, conexion_->intSaveRegistro(r, q, accbdInsert));
  auto leido = defCliente_->objCrearRegistro();
  leido->strValor("CODIGO", "M1");
  ASSERT_EQ(1, conexion_->intLoadRegistro(leido, Acceso(1)));
  EXPECT_EQ(nombre, leido->strValor("NOMBRE"));
  EXPECT_EQ("~V^NOTAS~V^');DELETE FROM CLIENTES;--", leido->strValor("NOTAS"));
  EXPECT_EQ(7, leido->lngValor("EDAD"));
}

TEST_F(clsConexionBDTest, SavesInEveryModeAsTheRowsInTheFileShow) {
  ASSERT_EQ(1, conexion_->intSaveRegistro(Cliente("A", "Ana", 30), Acceso(1), accbdInsert));
  // A duplicate key in insert mode answers 0 and leaves the old row alone. It is an expected
  // outcome, so no box appears, as the last check of the test confirms.
  EXPECT_EQ(0, conexion_->intSaveRegistro(Cliente("A", "Otra"), Acceso(1), accbdInsert));
  EXPECT_EQ((std::vector<std::string>{"A|Ana|30"}), Clientes());

  EXPECT_EQ(1, conexion_->intSaveRegistro(Cliente("A", "Ana María", 31), Acceso(1), accbdUpdate));
  // An update that matches no row also answers 0 and does not create one.
  EXPECT_EQ(0, conexion_->intSaveRegistro(Cliente("B", "Nadie"), Acceso(1), accbdUpdate));
  EXPECT_EQ((std::vector<std::string>{"A|Ana María|31"}), Clientes());

  // The mode tries both ways: A exists and is updated, while B below does not and is inserted.
  // Each answers 1.
  EXPECT_EQ(1,
            conexion_->intSaveRegistro(Cliente("A", "Ana", 32), Acceso(1), accbdInsertSinoUpdate));
  EXPECT_EQ(1,
            conexion_->intSaveRegistro(Cliente("B", "Bea", 40), Acceso(1), accbdInsertSinoUpdate));
  EXPECT_EQ((std::vector<std::string>{"A|Ana|32", "B|Bea|40"}), Clientes());

  // The old B row is replaced whole, so its age of 40 does not survive; the new record carries the
  // default 0.
  EXPECT_EQ(1,
            conexion_->intSaveRegistro(Cliente("B", "Berta"), Acceso(1, "B"), accbdDeleteInsert));
  EXPECT_EQ((std::vector<std::string>{"A|Ana|32", "B|Berta|0"}), Clientes());
  EXPECT_TRUE(cajas_->cajas.empty());
}

// Delete-then-insert used to delete the old row even when the insert failed.
TEST_F(clsConexionBDTest, DeleteInsertThatFailsToInsertKeepsTheOldRow) {
  ASSERT_EQ(1, conexion_->intSaveRegistro(Cliente("A", "Ana", 30), Acceso(1), accbdInsert));
  // The empty name makes the insert half fail after the delete half has matched row A, so the
  // delete must be undone for the row to be there afterwards.
  EXPECT_EQ(0, conexion_->intSaveRegistro(Cliente("A", ""), Acceso(1, "A"), accbdDeleteInsert));
  EXPECT_EQ((std::vector<std::string>{"A|Ana|30"}), Clientes());
  ASSERT_EQ(1u, cajas_->cajas.size());
  // The title names the database layer, where the failing statement was executed, and not
  // intSaveRegistro.
  EXPECT_EQ("[DAOBaseDatos]: intSQLExecute", cajas_->cajas[0].titulo);
}

// An UPDATE or DELETE without a key condition used to change every row.
TEST_F(clsConexionBDTest, StatementWithoutConditionIsNeverRun) {
  ASSERT_EQ(1, conexion_->intSaveRegistro(Cliente("A", "Ana", 30), Acceso(1), accbdInsert));
  ASSERT_EQ(1, conexion_->intSaveRegistro(Cliente("B", "Bea", 40), Acceso(1), accbdInsert));
  // Key 1 stays active but its CODIGO item is switched off, so no condition is left to write. It
  // must be refused just like having no active key.
  auto apagada = Acceso(1);
  apagada->booItemClaveActivo("CODIGO", false);
  const std::string texto = "[5]:La sentencia no tiene condición WHERE.";
  struct {
    const char* caso;
    // The calls are deferred so that each runs after the boxes are cleared. Variant is the common
    // type because intDeleteRegistros returns one while the saves return a number.
    std::function<plataforma::Variant()> llamada;
    std::string titulo;
  } casos[] = {
      {"update without key",
       [&] {
         return plataforma::Variant(
             conexion_->intSaveRegistro(Cliente("A", "X"), Acceso(0), accbdUpdate));
       },
       "[ConexionBD]intSaveRegistro"},
      {"update with the key switched off",
       [&] {
         return plataforma::Variant(
             conexion_->intSaveRegistro(Cliente("A", "X"), apagada, accbdUpdate));
       },
       "[ConexionBD]intSaveRegistro"},
      {"delete-insert without key",
       [&] {
         return plataforma::Variant(
             conexion_->intSaveRegistro(Cliente("C", "X"), Acceso(0), accbdDeleteInsert));
       },
       "[ConexionBD]intSaveRegistro"},
      {"delete without key", [&] { return conexion_->intDeleteRegistros(Acceso(0)); },
       "[ConexionBD]intDeleteRegistros"},
      {"delete with the key switched off", [&] { return conexion_->intDeleteRegistros(apagada); },
       "[ConexionBD]intDeleteRegistros"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    cajas_->cajas.clear();
    EXPECT_EQ(0, plataforma::CInt(c.llamada()));
    ASSERT_EQ(1u, cajas_->cajas.size());
    EXPECT_EQ(texto, cajas_->cajas[0].texto);
    EXPECT_EQ(10, cajas_->cajas[0].botones);
    EXPECT_EQ(c.titulo, cajas_->cajas[0].titulo);
    // Both rows are compared after each case, since a statement without a condition would touch B
    // as well as A.
    EXPECT_EQ((std::vector<std::string>{"A|Ana|30", "B|Bea|40"}), Clientes());
  }
}

TEST_F(clsConexionBDTest, LoadsARecordByItsKeyOrByItsOwnFields) {
  ASSERT_EQ(1, conexion_->intSaveRegistro(Cliente("A", "Ana", 30), Acceso(1), accbdInsert));
  auto r = defCliente_->objCrearRegistro();
  // The stored NOTAS is NULL, so loading has to overwrite this text with an empty value rather
  // than leave it in place.
  r->strValor("NOTAS", "antes");
  // The lower-case key finds row A: the engine compares text without regard to case.
  EXPECT_EQ(1, conexion_->intLoadRegistro(r, Acceso(1, "a")));
  EXPECT_EQ("A", r->strValor("CODIGO"));
  EXPECT_EQ("Ana", r->strValor("NOMBRE"));
  EXPECT_EQ(30, r->lngValor("EDAD"));
  EXPECT_EQ("", r->strValor("NOTAS"));

  auto propio = defCliente_->objCrearRegistro();
  // Key 2 has no value of its own below, so the name set on the record being loaded serves as the
  // search value.
  propio->strValor("NOMBRE", "Ana");
  EXPECT_EQ(1, conexion_->intLoadRegistro(propio, Acceso(2)));
  EXPECT_EQ("A", propio->strValor("CODIGO"));

  // With no matching row the answer is 0 and the record keeps what it held.
  auto ninguno = Cliente("Z", "sin fila");
  EXPECT_EQ(0, conexion_->intLoadRegistro(ninguno, Acceso(1)));
  EXPECT_EQ("sin fila", ninguno->strValor("NOMBRE"));
  EXPECT_TRUE(cajas_->cajas.empty());
}

TEST_F(clsConexionBDTest, ValueThatDoesNotFitItsFieldStopsTheRowCopyWithABox) {
  ASSERT_EQ(1, conexion_->intSaveRegistro(Cliente("A", "Ana", 30), Acceso(1), accbdInsert));
  ASSERT_EQ(1, conexion_->intSaveRegistro(Cliente("B", "Bea", 40), Acceso(1), accbdInsert));
  // Both rows get a text in NOTAS, which the access definition below reads into the numeric field
  // EDAD.
  ASSERT_EQ(2, conexion_->intSQLEjecutar("UPDATE CLIENTES SET NOTAS = 'texto'"));
  // Each entry gives a field, its column, its key number and its type. The order matters: NOMBRE
  // comes before the bad EDAD entry and SALDO after it, which shows where the copy stops.
  auto acceso = DefAcceso("CLIENTES", {{"CODIGO", "CODIGO", "1"},
                                       {"NOMBRE", "NOMBRE"},
                                       {"SOLO", "EDAD", "", "NE"},
                                       {"EDAD", "NOTAS", "", "NE"},
                                       {"SALDO", "EDAD", "", "ND"}});
  auto q = acceso->objCrearAccesoBD();
  q->intClaveActiva(1);
  q->strValorClave("CODIGO", "A");
  auto r = defCliente_->objCrearRegistro();
  // The row was found, so the answer is still 1 even though its copy was cut short. NOMBRE is
  // filled and SALDO stays empty.
  EXPECT_EQ(1, conexion_->intLoadRegistro(r, q));
  EXPECT_EQ("Ana", r->strValor("NOMBRE"));
  EXPECT_TRUE(r->booVacio("SALDO"));
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("[13]:Error cargando Campo=EDAD Field=NOTAS", cajas_->cajas[0].texto);
  EXPECT_EQ("[ConexionBD]LLenarRegistro", cajas_->cajas[0].titulo);
  EXPECT_EQ(10, cajas_->cajas[0].botones);

  cajas_->cajas.clear();
  auto lista = defCliente_->objCrearListaRegistros();
  // A bad value ends the copy of its own row, not the load: both rows are counted, with one box
  // for each.
  EXPECT_EQ(2, conexion_->intLoadListaRegistros(lista, acceso->objCrearAccesoBD()));
  EXPECT_EQ(2u, cajas_->cajas.size());
  EXPECT_EQ("Bea", lista->strValor(2, "NOMBRE"));
}

TEST_F(clsConexionBDTest, LoadsListsInOrderAndThroughASecondQueryObject) {
  // The rows go in as C, A, B, so the order checked below can only come from the query. Sorted by
  // name they are Ana, Bea, Carla, that is A, B, C.
  for (auto [codigo, nombre, edad] :
       {std::tuple{"C", "Carla", 20}, {"A", "Ana", 30}, {"B", "Bea", 40}}) {
    ASSERT_EQ(1, conexion_->intSaveRegistro(Cliente(codigo, nombre, edad), Acceso(1), accbdInsert));
  }
  auto lista = defCliente_->objCrearListaRegistros();
  auto q = Acceso(0);
  q->booOrderBy("NOMBRE", true);
  EXPECT_EQ(3, conexion_->intLoadListaRegistros(lista, q));
  ASSERT_EQ(3, lista->intCount());
  EXPECT_EQ("A", lista->strValor(1, "CODIGO"));
  EXPECT_EQ("C", lista->strValor(3, "CODIGO"));

  // The base query asks for CODIGO A, but the second object's pattern B* decides the rows, so Bea
  // is loaded and Ana is not.
  auto donde = Acceso(2, "B*");
  donde->SQLOperador("NOMBRE", SQLWhereLike);
  auto base = Acceso(1, "A");
  EXPECT_EQ(1, conexion_->intLoadListaRegistros(lista, base, donde));
  // The load leaves the base object with no active key; a caller that reuses it must set the key
  // again.
  EXPECT_EQ(0, base->intClaveActiva());
  // One row, not four: loading replaces the previous contents of the list.
  ASSERT_EQ(1, lista->intCount());
  EXPECT_EQ("Bea", lista->strValor(1, "NOMBRE"));
  EXPECT_TRUE(cajas_->cajas.empty());
}

// A list load moves each column's value into its field; a column that two
// fields read must reach both whole.
TEST_F(clsConexionBDTest, LoadsAColumnIntoEveryFieldThatReadsIt) {
  // The text is longer than the buffer that common string implementations keep inside the object,
  // so a second read after a move would find it empty.
  const std::string largo = "Un nombre bastante largo para no caber en la cadena corta";
  ASSERT_EQ(1, conexion_->intSaveRegistro(Cliente("A", largo, 30), Acceso(1), accbdInsert));
  // NOMBRE and NOTAS share the column NOMBRE, and EDAD and SALDO share the column EDAD, the latter
  // with two different types.
  auto acceso = DefAcceso("CLIENTES", {{"CODIGO", "CODIGO", "1"},
                                       {"NOMBRE", "NOMBRE"},
                                       {"NOTAS", "NOMBRE"},
                                       {"EDAD", "EDAD", "", "NE"},
                                       {"SALDO", "EDAD", "", "ND"}});
  auto lista = defCliente_->objCrearListaRegistros();
  ASSERT_EQ(1, conexion_->intLoadListaRegistros(lista, acceso->objCrearAccesoBD()));
  EXPECT_EQ(largo, lista->strValor(1, "NOMBRE"));
  EXPECT_EQ(largo, lista->strValor(1, "NOTAS"));
  EXPECT_EQ(30, lista->lngValor(1, "EDAD"));
  // Currency counts ten-thousandths, so 30 is held as 300000.
  EXPECT_EQ((plataforma::Currency{300000}), lista->curValor(1, "SALDO"));
  EXPECT_TRUE(cajas_->cajas.empty());
}

TEST_F(clsConexionBDTest, SavesListsInOneTransaction) {
  // Builds a list of lines without setting PADRE; that value comes from the key of the access
  // object passed with the list.
  auto lineas = [&](std::initializer_list<std::pair<int32_t, const char*>> filas) {
    auto lista = defLinea_->objCrearListaRegistros();
    for (auto [linea, texto] : filas) {
      auto r = lista->objAddRegistro(0);
      r->lngValor("LINEA", linea);
      r->strValor("DESCRIPCION", texto);
    }
    return lista;
  };
  // Activates key 1 with the given parent, which fills PADRE on insert and limits the delete to
  // that parent's lines.
  auto dePadre = [&](const char* padre) {
    auto q = accLinea_->objCrearAccesoBD();
    q->intClaveActiva(1);
    q->strValorClave("PADRE", padre);
    return q;
  };
  const std::string consulta = "SELECT PADRE, LINEA, DESCRIPCION FROM LINEAS ORDER BY PADRE, LINEA";
  EXPECT_EQ(2, conexion_->intSaveListaRegistros(lineas({{1, "uno"}, {2, "dos"}}), dePadre("P"),
                                                accbdInsert));
  EXPECT_EQ(1, conexion_->intSaveListaRegistros(lineas({{1, "otro"}}), dePadre("Q"), accbdInsert));
  EXPECT_EQ(0,
            conexion_->intSaveListaRegistros(lineas({{3, "tres"}, {4, "cuatro"}, {1, "repetida"}}),
                                             dePadre("P"), accbdInsert));
  EXPECT_EQ((std::vector<std::string>{"P|1|uno", "P|2|dos", "Q|1|otro"}), Filas(ruta_, consulta));

  EXPECT_EQ(2, conexion_->intSaveListaRegistros(lineas({{1, "nueva"}, {5, "cinco"}}), dePadre("P"),
                                                accbdDeleteInsert));
  EXPECT_EQ((std::vector<std::string>{"P|1|nueva", "P|5|cinco", "Q|1|otro"}),
            Filas(ruta_, consulta));

  auto porLinea = accLinea_->objCrearAccesoBD();
  porLinea->intClaveActiva(2);
  porLinea->strValorClave("PADRE", "P");
  EXPECT_EQ(2, conexion_->intSaveListaRegistros(lineas({{5, "CINCO"}, {6, "seis"}}), porLinea,
                                                accbdInsertSinoUpdate));
  EXPECT_EQ((std::vector<std::string>{"P|1|nueva", "P|5|CINCO", "P|6|seis", "Q|1|otro"}),
            Filas(ruta_, consulta));

  // An empty list still deletes the lines of Q. The answer counts saved records, not deleted ones,
  // hence 0.
  EXPECT_EQ(0, conexion_->intSaveListaRegistros(lineas({}), dePadre("Q"), accbdDeleteInsert));
  EXPECT_EQ((std::vector<std::string>{"P|1|nueva", "P|5|CINCO", "P|6|seis"}),
            Filas(ruta_, consulta));
  EXPECT_TRUE(cajas_->cajas.empty());

  // A transaction that cannot begin shows why; it used to answer 0 alone.
  auto cerrada = Conexion(ruta_, "OTRA");
  // This connection was created but not opened, so there is no database in which to begin the
  // transaction.
  EXPECT_EQ(0, cerrada->intSaveListaRegistros(lineas({{9, "nueve"}}), dePadre("R"), accbdInsert));
  // Still the three lines of P, so nothing was written for R.
  EXPECT_EQ(3u, Filas(ruta_, consulta).size());
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("[91]:" + plataforma::DescripcionError(91), cajas_->cajas[0].texto);
  EXPECT_EQ("[ConexionBD]intSaveListaRegistros", cajas_->cajas[0].titulo);
}

TEST_F(clsConexionBDTest, DeletesTheRowsOfTheActiveKey) {
  for (auto [codigo, nombre] : {std::pair{"A", "Ana"}, {"B", "Ana"}, {"C", "Carla"}}) {
    ASSERT_EQ(1, conexion_->intSaveRegistro(Cliente(codigo, nombre), Acceso(1), accbdInsert));
  }
  // Key 2 is not unique here: lower-case ana matches both A and B, and both are deleted.
  auto resultado = conexion_->intDeleteRegistros(Acceso(2, "ana"));
  // The count comes as an Integer inside the Variant, which sets it apart from the empty Variant
  // given when the routine traps an error.
  EXPECT_EQ(plataforma::VbVarType::vbInteger, resultado.VarType());
  EXPECT_EQ(2, resultado.Integer());
  EXPECT_EQ((std::vector<std::string>{"C|Carla|0"}), Clientes());
}

TEST_F(clsConexionBDTest, RowViewKeysEachColumnByName) {
  ASSERT_EQ(1, conexion_->intSaveRegistro(Cliente("A", "Ana"), Acceso(1), accbdInsert));
  // The result is a collection with one inner collection for each row, whose items are keyed by
  // column name without regard to case.
  auto vista = conexion_->colSQLCrearVista("SELECT CODIGO, NOTAS FROM CLIENTES");
  ASSERT_EQ(1, vista->Count());
  auto fila = vista->Item(plataforma::Variant(1)).Objeto_<plataforma::Collection>();
  ASSERT_NE(nullptr, fila);
  EXPECT_EQ("A", fila->Item(plataforma::Variant("codigo")).Texto());
  // A NULL column stays Null in the view, whereas a loaded record reads it as an empty text.
  EXPECT_TRUE(fila->Item(plataforma::Variant("NOTAS")).IsNull());
  // A query without rows gives an empty collection, not a null pointer, so callers can ask for its
  // count directly.
  EXPECT_EQ(0, conexion_->colSQLCrearVista("SELECT * FROM CLIENTES WHERE 1 = 0")->Count());
  // Here the error reaches the caller instead of being turned into a box and a fallback value.
  EsperarError([&] { conexion_->colSQLCrearVista("SELECT * FROM NOEXISTE"); },
               plataforma::vbErrObjeto);
}

// A caller's DELETE template without a WHERE clause used to be filled and
// run, emptying the table.
TEST_F(clsConexionBDTest, DeleteTemplateWithoutWhereIsRefused) {
  ASSERT_EQ(1, conexion_->intSaveRegistro(Cliente("A", "Ana", 30), Acceso(1), accbdInsert));
  // In the refused templates the word WHERE is missing, has nothing after it, or sits inside a
  // bracketed name, a comment or a longer word. The accepted one is in lower case, so the keyword
  // is recognised in either case.
  struct {
    const char* plantilla;
    std::string esperado;
  } casos[] = {
      {"DELETE FROM [CLIENTES]", ""},
      {"DELETE FROM [CLIENTES] WHERE  ", ""},
      {"DELETE FROM [WHERE] ", ""},
      {"DELETE FROM [CLIENTES] -- 'WHERE [CODIGO] = 1'", ""},
      {"DELETE FROM [CLIENTES] -- WHERE [CODIGO] = 1", ""},
      {"DELETE FROM [CLIENTES] /* WHERE [CODIGO] = 1 */", ""},
      {"DELETE FROM [CLIENTES] NOWHERE", ""},
      {"DELETE FROM [CLIENTES] where [CODIGO] = ~C^CODIGO~C^",
       "DELETE FROM [CLIENTES] where [CODIGO] = 'B'"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.plantilla);
    cajas_->cajas.clear();
    // The key value B matches no stored row, so even the accepted statement leaves the table as it
    // was and one check of the rows serves all cases.
    const std::string borrado = conexion_->strSQLDelete(Acceso(1, "B"), c.plantilla);
    EXPECT_EQ(c.esperado, borrado);
    if (c.esperado.empty()) {
      ASSERT_EQ(1u, cajas_->cajas.size());
      EXPECT_EQ("[5]:La sentencia no tiene condición WHERE.", cajas_->cajas[0].texto);
      EXPECT_EQ("[ConexionBD]strSQLDelete", cajas_->cajas[0].titulo);
    }
    // The returned text is run as a caller would run it; for a refused template that is an empty
    // statement, which must not change the table.
    conexion_->intSQLEjecutar(borrado);
    EXPECT_EQ((std::vector<std::string>{"A|Ana|30"}), Clientes());
  }
}

// A name holding "]" used to end its brackets, so the rest of the name ran
// as SQL; the WHERE check read it apart from the engine, so "[SIN]]WHERE]"
// passed as a condition.
TEST_F(clsConexionBDTest, NamesThatNeedQuotingGoThroughEveryStatement) {
  // If the first closing bracket ended the quoted name, the rest would be read as a second
  // statement that drops CLIENTES.
  const std::string tabla = "MIS]DATOS; DROP TABLE CLIENTES --";
  // NombreSQL doubles a closing bracket inside the name, so SIN]WHERE, used further down, becomes
  // [SIN]]WHERE].
  Ejecutar(ruta_, {"CREATE TABLE " + plataforma::dao::NombreSQL(tabla) + " (" +
                   plataforma::dao::NombreSQL("CÓD]IGO") + " TEXT(10) PRIMARY KEY, " +
                   plataforma::dao::NombreSQL("NOM'BRE [x]") + " TEXT(20))"});
  auto def = Definicion("DATO", {{"CODIGO", "TX"}, {"NOMBRE", "TX"}});
  auto acceso = DefAcceso(tabla, {{"CODIGO", "CÓD]IGO", "1"}, {"NOMBRE", "NOM'BRE [x]"}});
  const auto dato = [&](const std::string& codigo, const std::string& nombre) {
    auto r = def->objCrearRegistro();
    r->strValor("CODIGO", codigo);
    r->strValor("NOMBRE", nombre);
    return r;
  };
  // An empty code leaves the key without a value, and the statement then takes CODIGO from the
  // record, as the inserts below do.
  const auto porClave = [&](const std::string& codigo) {
    auto q = acceso->objCrearAccesoBD();
    q->intClaveActiva(1);
    if (!codigo.empty()) q->strValorClave("CODIGO", codigo);
    return q;
  };
  // Ordering by the first column keeps the row comparison independent of insertion order.
  const std::string select = "SELECT " +
                             plataforma::dao::ListaNombresSQL({"CÓD]IGO", "NOM'BRE [x]"}) +
                             " FROM " + plataforma::dao::NombreSQL(tabla) + " ORDER BY 1";
  ASSERT_EQ(1, conexion_->intSaveRegistro(dato("A", "Ana"), porClave(""), accbdInsert));
  ASSERT_EQ(1, conexion_->intSaveRegistro(dato("B", "Bea"), porClave(""), accbdInsert));
  ASSERT_EQ(1, conexion_->intSaveRegistro(dato("B", "Berta"), porClave("B"), accbdUpdate));
  EXPECT_EQ((std::vector<std::string>{"A|Ana", "B|Berta"}), Filas(ruta_, select));
  auto leido = dato("B", "");
  ASSERT_EQ(1, conexion_->intLoadRegistro(leido, porClave("B")));
  EXPECT_EQ("Berta", leido->strValor("NOMBRE"));
  EXPECT_EQ(1, plataforma::CInt(conexion_->intDeleteRegistros(porClave("A"))));
  EXPECT_EQ((std::vector<std::string>{"B|Berta"}), Filas(ruta_, select));
  EXPECT_TRUE(cajas_->cajas.empty());

  // The only WHERE in this statement belongs to the table name, so the template counts as having
  // no condition.
  const std::string sinWhere = "DELETE FROM " + plataforma::dao::NombreSQL("SIN]WHERE");
  EXPECT_EQ("", conexion_->strSQLDelete(porClave("B"), sinWhere));
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("[5]:La sentencia no tiene condición WHERE.", cajas_->cajas[0].texto);
  EXPECT_EQ((std::vector<std::string>{"B|Berta"}), Filas(ruta_, select));
  EXPECT_TRUE(Clientes().empty());
}

TEST_F(clsConexionBDTest, EveryTrappedOperationShowsItsBoxCountsItAndGivesItsFallback) {
  ASSERT_EQ(1, conexion_->intSaveRegistro(Cliente("A", "Ana", 30), Acceso(1), accbdInsert));
  struct {
    const char* rutina;
    std::function<plataforma::Variant()> llamada;
    // The value each routine must give when it traps an error: a 16-bit zero, an empty string or
    // an empty Variant.
    plataforma::Variant vacio;
  } casos[] = {
      {"intSaveRegistro",
       [&] {
         return plataforma::Variant(
             conexion_->intSaveRegistro(Cliente("B", "Bea"), Acceso(1), accbdInsert));
       },
       plataforma::Variant(int16_t{0})},
      {"intLoadRegistro",
       [&] { return plataforma::Variant(conexion_->intLoadRegistro(Cliente("A", ""), Acceso(1))); },
       plataforma::Variant(int16_t{0})},
      {"strSQLInsert",
       [&] {
         return plataforma::Variant(conexion_->strSQLInsert(*Acceso(1), *Cliente("B", "Bea"), ""));
       },
       plataforma::Variant(std::string())},
      {"intDeleteRegistros", [&] { return conexion_->intDeleteRegistros(Acceso(1, "A")); },
       plataforma::Variant()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.rutina);
    cajas_->cajas.clear();
    // Read before the call so that the check below measures this failure alone; the counter grows
    // across the cases.
    const int32_t mostrados = conexion_->lngErroresMostrados();
    // The provoked failure is declared inside the loop body, so it covers only this case's call.
    // The disparos check confirms that the named routine was really reached.
    plataforma::pruebas::FalloProvocado fallo("clsConexionBD", c.rutina);
    const plataforma::Variant resultado = c.llamada();
    EXPECT_EQ(1, fallo.disparos());
    // The type is compared as well as the text, so that an empty Variant cannot pass for an empty
    // string.
    EXPECT_EQ(c.vacio.VarType(), resultado.VarType());
    EXPECT_EQ(plataforma::TextoSinNulo(c.vacio), plataforma::TextoSinNulo(resultado));
    // One box for one failure: the routines that call the failing one must not show it again.
    ASSERT_EQ(1u, cajas_->cajas.size());
    EXPECT_EQ(plataforma::pruebas::TextoCaja(5), cajas_->cajas[0].texto);
    EXPECT_EQ(10, cajas_->cajas[0].botones);
    EXPECT_EQ(std::string("[ConexionBD]") + c.rutina, cajas_->cajas[0].titulo);
    EXPECT_EQ(mostrados + 1, conexion_->lngErroresMostrados());
    // The failing save and the failing delete must both leave the stored row as it was.
    EXPECT_EQ((std::vector<std::string>{"A|Ana|30"}), Clientes());
  }
}

// Two read-write connections of one instance on one file used to wait on
// each other within their workspace's one transaction: mode-4 saves, list
// saves and booBeginTrans answered 0 or False, with no box and nothing
// written.
TEST_F(clsConexionBDTest, ConnectionsOfOneInstanceOnOneFileSaveInOneTransaction) {
  EsperaCorta();
  auto otra = Conexion(ruta_, "OTRA");
  ASSERT_TRUE(otra->booAbrir().Boolean());
  // No row A exists yet, so the delete half removes nothing and the insert alone gives the answer
  // 1.
  EXPECT_EQ(1, otra->intSaveRegistro(Cliente("A", "Ana", 30), Acceso(1), accbdDeleteInsert));
  auto lista = defCliente_->objCrearListaRegistros();
  lista->objAddRegistro(0)->strValor("CODIGO", "B");
  lista->objAddRegistro(0)->strValor("CODIGO", "C");
  // Both records need a name before saving, because an insert with an empty one fails.
  for (const auto& r : *lista) r->strValor("NOMBRE", "lista");
  EXPECT_EQ(2, conexion_->intSaveListaRegistros(lista, Acceso(1), accbdInsert));

  // The transaction is begun through one connection and used by both. D is saved through otra and
  // E through conexion_, and the rollback asked of otra removes the two of them, leaving A, B and
  // C.
  ASSERT_TRUE(otra->booBeginTrans());
  EXPECT_EQ(1, otra->intSaveRegistro(Cliente("D", "Dora", 50), Acceso(1), accbdInsert));
  EXPECT_EQ(1, conexion_->intSaveRegistro(Cliente("E", "Eva", 60), Acceso(1), accbdInsert));
  EXPECT_TRUE(otra->booRollBack());
  EXPECT_EQ((std::vector<std::string>{"A|Ana|30", "B|lista|0", "C|lista|0"}), Clientes());
  EXPECT_TRUE(cajas_->cajas.empty());
  EXPECT_TRUE(otra->booCerrar());
}

// A transaction of another instance on another file used to make this
// instance's list save answer 0, silently, with nothing written.
TEST_F(clsConexionBDTest, SaveSucceedsWhileAnotherInstanceWritesAnotherFile) {
  const std::string envios = CrearBase("envios.mdb", {});
  EsperaCorta();
  OtraInstanciaConexion otra(carpeta_, cajas_);
  // This instance also holds the second file open, so both instances share envios.mdb while the
  // saves below go to the fixture's own file.
  auto rebd = Conexion(envios, "REBD");
  ASSERT_TRUE(rebd->booAbrir().Boolean());
  ASSERT_EQ(1, otra.Ordenar("abrir REBD " + envios).resultado);
  // The other instance keeps this transaction open until the commit near the end, so both saves
  // below happen while it is pending.
  ASSERT_EQ(1, otra.Ordenar("begin REBD").resultado);
  ASSERT_EQ(1, otra.Ordenar("bloquear REBD CONTROL CODEXP").resultado);

  auto lista = defCliente_->objCrearListaRegistros();
  lista->objAddRegistro(0)->strValor("CODIGO", "A");
  lista->objAddRegistro(0)->strValor("CODIGO", "B");
  for (const auto& r : *lista) r->strValor("NOMBRE", "lista");
  EXPECT_EQ(2, conexion_->intSaveListaRegistros(lista, Acceso(1), accbdInsert));
  // Row A from the list is replaced by this record, while B keeps its list values.
  EXPECT_EQ(1,
            conexion_->intSaveRegistro(Cliente("A", "Ana", 30), Acceso(1, "A"), accbdDeleteInsert));
  EXPECT_TRUE(cajas_->cajas.empty());
  EXPECT_EQ((std::vector<std::string>{"A|Ana|30", "B|lista|0"}), Clientes());
  EXPECT_EQ(1, otra.Ordenar("commit REBD").resultado);
  EXPECT_TRUE(rebd->booCerrar());
}

// A second open of a connection opened exclusively used to fail and leave
// the first file open and writable while booAbierta said False.
TEST_F(clsConexionBDTest, OpenClosesWhatTheConnectionHeldFirst) {
  // The connection is closed first so that the exclusive setting applies to a fresh opening.
  conexion_->booCerrar();
  conexion_->booEnExclusivo(true);
  ASSERT_TRUE(conexion_->booAbrir().Boolean());
  // The second opening would collide with the connection's own exclusive hold on the file unless
  // that hold is released first.
  EXPECT_TRUE(conexion_->booAbrir().Boolean());
  EXPECT_TRUE(conexion_->booAbierta());
  EXPECT_EQ(1, conexion_->intSaveRegistro(Cliente("A", "Ana", 30), Acceso(1), accbdInsert));
  EXPECT_TRUE(cajas_->cajas.empty());

  // A failed opening must leave the connection closed, not attached to the earlier file: the
  // DELETE below answers 0 and the saved row remains.
  conexion_->strOrigenDatos(Ruta("falta.mdb"));
  EXPECT_FALSE(conexion_->booAbrir().Boolean());
  EXPECT_FALSE(conexion_->booAbierta());
  cajas_->cajas.clear();
  EXPECT_EQ(0, conexion_->intSQLEjecutar("DELETE FROM CLIENTES"));
  auto otro = plataforma::dao::DBEngine::Instancia()->CreateWorkspace("otro", "admin", "");
  // Opening the file exclusively from another workspace succeeds only if nothing else holds it. It
  // is closed at once so that the rows can be read afterwards.
  EXPECT_NO_THROW(otro->OpenDatabase(ruta_, true)->Close());
  EXPECT_EQ((std::vector<std::string>{"A|Ana|30"}), Clientes());
}

// The SQL trace holds names and tax numbers; it used to be created readable
// by everyone.
TEST_F(clsConexionBDTest, TraceFileIsReadableByItsOwnerOnly) {
  // With this mask a file created with the usual mode 0666 would end as 0644, so 0600 can only
  // come from the code that creates the trace. The mask belongs to the whole process and is put
  // back after the connection closes.
  const mode_t mascara = ::umask(022);
  auto trazada = Conexion(ruta_, "TRAZA");
  trazada->strLogSQLFile(Ruta("traza.log"));
  ASSERT_TRUE(trazada->booAbrir().Boolean());
  EXPECT_EQ(1, trazada->intSaveRegistro(Cliente("A", "Ana", 30), Acceso(1), accbdInsert));
  EXPECT_TRUE(trazada->booCerrar());
  ::umask(mascara);
  struct stat st {};
  ASSERT_EQ(0, ::stat(Ruta("traza.log").c_str(), &st));
  // The mask 0777 drops the file type bits and leaves the permissions alone.
  EXPECT_EQ(0600u, st.st_mode & 0777u);
  // The trace holds the literal values of the statements, which is why its permissions matter.
  EXPECT_NE(std::string::npos, Leer(Ruta("traza.log")).find("'Ana'"));
}

}  // namespace
}  // namespace QZDatos::pruebas
