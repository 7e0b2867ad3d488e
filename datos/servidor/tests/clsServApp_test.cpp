/*
 * Runs the application server against a real SQLite file in a temporary folder and checks the
 * definitions, texts and errors it hands out. The fixture builds the file from the default script
 * plus extra rows, opens the connection and then calls Abrir on the server, which picks the first
 * language and currency. Definitions are read from tables on request and kept in a bounded cache,
 * and many checks compare pointers to tell a cached object from one built again. The cache depends
 * on the language but not on the currency. Failures are looked for in the recorded message boxes
 * and in the server's error fields.
 */
#include "datos/servidor/clsServApp.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "base/clsColPropiedades.h"
#include "datos/modelo/clsAccesoBD.h"
#include "datos/modelo/clsDefAccesoBD.h"
#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsListaValores.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/modelo/clsTipoPrivado.h"
#include "datos/modelo/clsTipoPublico.h"
#include "datos/servidor/clsConexionBD.h"
#include "datos/servidor/clsDefGridItem.h"
#include "datos/servidor/clsDefMenuItem.h"
#include "datos/servidor/clsDefPantalla.h"
#include "datos/servidor/clstablaValores.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/MsgBox.h"
#include "pruebas/CarpetaPrueba.h"

namespace QZDatos {
namespace {

using plataforma::Collection;
using plataforma::Variant;

// A screen, its edit grid, a presentation type with a value list, that list,
// a menu and two more record definitions, over the default metadata.
const char* const kDatosPantalla = R"(
INSERT INTO TiposTexto (INDICE, CLAVE, CLAVETIPOPRIVADO, LISTAVALORES) VALUES (10, 'SEXO', 'TX', 'SEXOS');
INSERT INTO ListasValores (lvClave, lvIndice, lvValorInt, lvValorExt, lvTextoCAS, lvTextoEUS) VALUES
  ('SEXOS', 1, '1', 'H', 'Hombre', 'Gizona'),
  ('SEXOS', 2, '2', 'M', 'Mujer', 'Emakumea');
INSERT INTO DefPantallas (dpNombre, dpPosicion, dpControl, dpTextoCAS, dpTextoEUS, dpIndex, dpTipoControl,
                          dpMaxLong, dpAsociado, dpOrigenDato, dpTipoDato, dpDeSalida, dpControlEtiqueta,
                          dpIndexEtiqueta, dpCarRellenoEtiq) VALUES
  ('DATOS', 0, 'frmDatos', 'Datos', 'Datuak', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  ('DATOS', 1, 'txtNombre', 'Nombre', 'Izena', 0, 'TBX', 40, NULL, 'NOMBRE', 'TEXTO', 'N', 'lblNombre', 0, '.'),
  ('DATOS', 2, 'txtSexo', 'Sexo', 'Sexua', 0, 'TBX', 1, NULL, 'SEXO', 'SEXO', 'S', 'lblSexo', 0, NULL),
  ('DATOS', 3, 'grdValores', NULL, NULL, 0, 'GRD', NULL, NULL, NULL, 'TABLAVALORES', NULL, NULL, NULL, NULL),
  ('DATOS', 4, 'lsvHijos', NULL, NULL, 1, 'LSV', NULL, NULL, NULL, 'DefGrids:TABLAVALORESEUS', NULL, NULL, NULL, NULL),
  ('DATOS', 5, 'edgPartes', NULL, NULL, 0, 'EDGRD', NULL, NULL, NULL, 'PARTES', NULL, NULL, NULL, NULL),
  ('DATOS', 6, NULL, 'Notas', 'Oharrak', NULL, 'LBL', NULL, NULL, NULL, NULL, NULL, 'lblNotas', 2, NULL);
INSERT INTO DefEGrids (dgNombre, dgPosicion, dgMaxLong, dgAncho, dgDeSalida, dgOrigenDato, dgTipoDato,
                       dgTextoCAS, dgTextoEUS) VALUES
  ('PARTES', 0, NULL, 300, NULL, NULL, NULL, 'Partes', 'Alderdiak'),
  ('PARTES', 1, 40, 3000, 'N', 'NOMBRE', 'TEXTO', 'Nombre', 'Izena'),
  ('PARTES', 2, 1, 500, 'S', 'SEXO', 'SEXO', 'Sexo', 'Sexua');
INSERT INTO DefGrids (dgNombre, dgPosicion, dgAncho, dgOrigenDato, dgTipoDato, dgTextoCAS, dgTextoEUS) VALUES
  ('IMPORTES', 1, 1500, 'IMPORTE', 'IMPORTE', 'Importe', 'Zenbatekoa');
INSERT INTO DefMenus (dmNombre, dmNivel, dmMenu, dmIndex, dmAccion, dmBoton, dmVista, dmCheck, dmTextoCAS, dmTextoEUS)
VALUES
  ('PRINCIPAL', 1, 'mnuArchivo', 0, 'NUEVO', 'btnNuevo', '*', NULL, 'Nuevo', 'Berria'),
  ('PRINCIPAL', 1, 'mnuArchivo', 1, 'ABRIR', 'btnAbrir', '*', NULL, 'Abrir', 'Ireki'),
  ('PRINCIPAL', 1, 'mnuArchivo', 2, NULL, NULL, '*', NULL, '-', '-'),
  ('PRINCIPAL', 2, 'mnuVer', 0, 'LISTA', NULL, 'EXP', 'S', 'Lista', 'Zerrenda'),
  ('PRINCIPAL', 2, 'mnuVer', 1, 'DETALLE', NULL, 'EXP', NULL, 'Detalle', 'Xehetasuna');
INSERT INTO DefRegistros (drNombre, drPosicion, drCampo, drObligatorio, drTipo, drContador, drDefinicion) VALUES
  ('OTRA', 0, NULL, NULL, NULL, 0, NULL), ('OTRA', 1, 'A', NULL, 'TX', 0, NULL),
  ('TERCERA', 0, NULL, NULL, NULL, 0, NULL), ('TERCERA', 1, 'B', NULL, 'TX', 0, NULL),
  ('PADRE', 0, NULL, NULL, NULL, 0, NULL), ('PADRE', 1, 'HIJOS', NULL, 'LREG', 0, 'HIJO'),
  ('HIJO', 0, NULL, NULL, NULL, 0, NULL), ('HIJO', 1, 'PADRE', NULL, 'REG', 0, 'DefRegistros:PADRE'),
  ('HIJO', 2, 'NIETOS', NULL, 'LREG', 0, 'NIETO'),
  ('NIETO', 0, NULL, NULL, NULL, 0, NULL), ('NIETO', 1, 'YO', NULL, 'LREG', 0, 'nieto');
)";

// A temporary folder with an application database built from the default
// script and the rows of the test, and a server opened on it the way the
// host starts one.
class clsServAppTest : public ::testing::Test {
 protected:
  // Closes the server while the temporary folder still exists. The pointer is null in tests that
  // make their own server or none.
  void TearDown() override {
    if (servidor_) servidor_->Cerrar();
    servidor_.reset();
  }

  // Builds a database file from a script of db/ followed by the extra rows.
  std::string CrearBase(const std::string& extra = kDatosPantalla,
                        const std::string& script = "aplicacion") {
    // The script name also names the file, so the application and working databases can live side
    // by side in one folder.
    const std::string ruta = carpeta_ + "/" + script + ".mdb";
    std::ifstream fichero(std::string(QZ_DB_DIR) + "/" + script + ".sql", std::ios::binary);
    std::stringstream texto;
    texto << fichero.rdbuf();
    sqlite3* db = nullptr;
    if (sqlite3_open(ruta.c_str(), &db) != SQLITE_OK) throw std::runtime_error("sqlite3_open");
    char* error = nullptr;
    // Nothing here needs to survive a crash; skipping the syncs keeps the
    // tests fast.
    const std::string todo = "PRAGMA synchronous=OFF;" + texto.str() + extra;
    const int rc = sqlite3_exec(db, todo.c_str(), nullptr, nullptr, &error);
    // The message is copied before sqlite3_free releases it. The result code is checked after
    // sqlite3_close, so the handle is closed before a failing script throws.
    const std::string mensaje = error != nullptr ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error(mensaje);
    return ruta;
  }

  // The order counts: the file is complete before it is opened, because the connection is
  // read-only, and the connection is open before the server loads from it. Rows a test needs must
  // therefore come in through extra. A failure in the server's own Abrir does not throw but shows
  // up in Cajas().
  clsServApp& Abrir(const std::string& extra = kDatosPantalla) {
    servidor_ = std::make_shared<clsServApp>();
    auto& bd = *servidor_->objAppBD();
    bd.strNombre("APP");
    bd.strOrigenDatos(CrearBase(extra));
    bd.strPathDeTrabajo(carpeta_);
    bd.booSoloLectura(true);
    // EXPECT is used because the ASSERT macros return without a value, which a function that
    // returns a reference does not allow.
    EXPECT_TRUE(bd.booAbrir().Boolean());
    servidor_->Abrir();
    return *servidor_;
  }

  // The boxes recorded so far in this test. An empty list is how the tests check that no failure
  // was reported to the user.
  std::vector<plataforma::PresentadorGrabador::Caja>& Cajas() { return cajas_->cajas; }

  // The text a box must show for an error number, such as "[9]:" followed by the description of
  // error 9.
  static std::string Caja(int32_t numero) {
    return "[" + std::to_string(numero) + "]:" + plataforma::DescripcionError(numero);
  }

  // Declared first because carpeta_ is initialised from it. Members are destroyed in reverse
  // order, so it also outlives the server and the message recorder.
  plataforma::pruebas::CarpetaPrueba temporal_;
  std::string carpeta_ = temporal_();
  std::shared_ptr<clsServApp> servidor_;
  plataforma::GrabadorMensajes cajas_;
};

// Fetches an element of a collection as a T. A numeric index is a position that starts at 1, and a
// text is a key.
template <class T>
std::shared_ptr<T> En(const Collection& col, const Variant& indice) {
  return col.Item(indice).Objeto_<T>();
}

// A server on which Abrir was never called has a closed connection and no current language or
// currency. Reading either one raises an error, while setting one passes without an error or a
// box, and a message request gives an empty text.
TEST_F(clsServAppTest, StartsWithoutLanguagesOrCurrencies) {
  clsServApp servidor;
  EXPECT_NE(nullptr, servidor.objAppBD());
  EXPECT_FALSE(servidor.objAppBD()->booAbierta());
  EXPECT_EQ(nullptr, servidor.colIdiomas());
  EXPECT_EQ(nullptr, servidor.colMonedas());
  EXPECT_EQ(nullptr, servidor.objIdioma());
  EXPECT_EQ(100, servidor.lngMaxNumObjetosCache());
  EXPECT_THROW(servidor.strIdioma(), plataforma::ErrorVB);
  EXPECT_THROW(servidor.strMoneda(), plataforma::ErrorVB);
  servidor.strIdioma("EUS");
  servidor.strMoneda("EUR");
  EXPECT_EQ("", servidor.strMensaje("0GENERAL", "00020"));
  EXPECT_TRUE(Cajas().empty());
}

// The first language and currency of the tables become current without being asked for. With EUR,
// amounts have 13 whole digits and 2 decimals.
TEST_F(clsServAppTest, StartsWithTheFirstLanguageAndCurrency) {
  auto& servidor = Abrir();
  EXPECT_TRUE(Cajas().empty());
  EXPECT_EQ(0, servidor.lngErrNum());
  EXPECT_EQ("CAS", servidor.strIdioma());
  EXPECT_EQ("EUR", servidor.strMoneda());
  EXPECT_EQ(2, servidor.colIdiomas()->Count());
  EXPECT_EQ(2, servidor.colMonedas()->Count());
  EXPECT_EQ("Castellano", servidor.objIdioma()->strPropiedad(Variant("idNombre")));
  auto grid = servidor.objGetDefGrid("IMPORTES");
  auto importe = En<clsDefGridItem>(*grid, Variant(int32_t{1}))->objTipoDato();
  ASSERT_NE(nullptr, importe);
  EXPECT_EQ(13, importe->intEnteros());
  EXPECT_EQ(2, importe->intDecimales());
}

// The type object is updated in place: importe was fetched under EUR and reads 15 and 0 digits
// after the change to pesetas. This is why the cached grid can stay.
TEST_F(clsServAppTest, CurrencyChangeGivesItsDigitsAndKeepsTheCache) {
  auto& servidor = Abrir();
  auto grid = servidor.objGetDefGrid("IMPORTES");
  auto importe = En<clsDefGridItem>(*grid, Variant(int32_t{1}))->objTipoDato();
  // Currency codes are matched without regard to case, and the code reported afterwards is the one
  // from the table.
  servidor.strMoneda("pta");
  EXPECT_EQ("PTA", servidor.strMoneda());
  EXPECT_EQ(15, importe->intEnteros());
  EXPECT_EQ(0, importe->intDecimales());
  EXPECT_EQ(grid, servidor.objGetDefGrid("IMPORTES"));
  // A currency that is not in the table is ignored: the code, the digits and the absence of boxes
  // stay as they were.
  servidor.strMoneda("USD");
  EXPECT_EQ("PTA", servidor.strMoneda());
  EXPECT_EQ(15, importe->intEnteros());
  EXPECT_TRUE(Cajas().empty());
}

// Labels are fixed when a definition is built, so a new language must empty the cache. Screens
// already handed out keep their old texts.
TEST_F(clsServAppTest, LanguageChangeClearsTheCache) {
  auto& servidor = Abrir();
  auto castellano = servidor.objGetDefPantalla("DATOS");
  ASSERT_NE(nullptr, castellano);
  EXPECT_EQ("Datos", castellano->strTitulo());
  // Setting the language that is already current leaves the cache alone.
  servidor.strIdioma("CAS");
  EXPECT_EQ(castellano, servidor.objGetDefPantalla("DATOS"));
  servidor.strIdioma("EUS");
  EXPECT_EQ("EUS", servidor.strIdioma());
  auto euskera = servidor.objGetDefPantalla("DATOS");
  EXPECT_NE(castellano, euskera);
  EXPECT_EQ("Datuak", euskera->strTitulo());
  EXPECT_EQ("Izena", euskera->objDefItem("txtNombre", 0)->strEtiqueta());
  EXPECT_EQ("Datos", castellano->strTitulo());
  EXPECT_EQ("Nombre", castellano->objDefItem("txtNombre", 0)->strEtiqueta());
  // The same code in other letters counts as another one.
  servidor.strIdioma("eus");
  EXPECT_EQ("EUS", servidor.strIdioma());
  EXPECT_NE(euskera, servidor.objGetDefPantalla("DATOS"));
  EXPECT_TRUE(Cajas().empty());
}

// An unknown code, an empty one and two with characters other than letters are all ignored. The
// cached screen must survive too, since the language did not change, and neither a box nor an
// error number is left behind.
TEST_F(clsServAppTest, UnknownOrMalformedLanguageChangesNothing) {
  auto& servidor = Abrir();
  auto pantalla = servidor.objGetDefPantalla("DATOS");
  for (const char* idioma : {"FRA", "", "EU'S", "EUS] FROM [Mensajes] --"}) {
    SCOPED_TRACE(idioma);
    servidor.strIdioma(idioma);
    EXPECT_EQ("CAS", servidor.strIdioma());
    EXPECT_EQ(pantalla, servidor.objGetDefPantalla("DATOS"));
  }
  EXPECT_TRUE(Cajas().empty());
  EXPECT_EQ(0, servidor.lngErrNum());
}

// With room for two, the first grid and the access definition fill the cache, and the second grid
// pushes out the first. The access definition stays.
TEST_F(clsServAppTest, EvictsTheOldestDefinitionWhileAHeldOneStaysValid) {
  auto& servidor = Abrir();
  servidor.lngMaxNumObjetosCache(2);
  EXPECT_EQ(2, servidor.lngMaxNumObjetosCache());
  auto primera = servidor.objGetDefGrid("TABLAVALORES");
  auto acceso = servidor.objGetDefAccesoBD("NOTARIA");
  auto segunda = servidor.objGetDefGrid("TABLAVALORESEUS");
  EXPECT_EQ(segunda, servidor.objGetDefGrid("TABLAVALORESEUS"));
  EXPECT_EQ(acceso, servidor.objGetDefAccesoBD("NOTARIA"));
  // The grid was evicted, so this is a new object. The old one remains usable through the shared
  // pointer held in primera.
  auto otraVez = servidor.objGetDefGrid("TABLAVALORES");
  EXPECT_NE(primera, otraVez);
  ASSERT_EQ(2, primera->Count());
  EXPECT_EQ("Código", En<clsDefGridItem>(*primera, Variant(int32_t{1}))->strEtiqueta());
  EXPECT_EQ("CODIGO", En<clsDefGridItem>(*otraVez, Variant(int32_t{1}))->strOrigenDato());
}

// The screen takes the only place. An access definition does not push out another kind, so it is
// returned without being stored and two requests give two objects. The screen is cached although
// its name has no rows.
TEST_F(clsServAppTest, FullCacheWithoutRoomForTheKindReadsTheTableEachTime) {
  auto& servidor = Abrir();
  servidor.lngMaxNumObjetosCache(1);
  auto pantalla = servidor.objGetDefPantalla("PANTALLA_SIN_FILAS");
  auto acceso = servidor.objGetDefAccesoBD("NOTARIA");
  EXPECT_NE(acceso, servidor.objGetDefAccesoBD("NOTARIA"));
  EXPECT_EQ(pantalla, servidor.objGetDefPantalla("PANTALLA_SIN_FILAS"));
}

// A record definition counts the records made from it, and one that is in use is not evicted.
// While registro lives, OTRA is stored beside NOTARIA although the limit is 1, so the limit can be
// exceeded.
TEST_F(clsServAppTest, DependencyCountKeepsARecordDefinitionCached) {
  auto& servidor = Abrir();
  servidor.lngMaxNumObjetosCache(1);
  auto notaria = servidor.objGetDefRegistro("NOTARIA");
  ASSERT_NE(nullptr, notaria);
  auto registro = notaria->objCrearRegistro();
  ASSERT_EQ(1, notaria->lngDependenciasActivas());
  auto otra = servidor.objGetDefRegistro("OTRA");
  EXPECT_EQ(notaria, servidor.objGetDefRegistro("NOTARIA"));
  EXPECT_EQ(otra, servidor.objGetDefRegistro("OTRA"));
  // With nothing using them, the newest record definition makes room.
  registro.reset();
  // Nothing is in use now, so loading TERCERA drops OTRA, the newest record definition, and keeps
  // the older NOTARIA.
  auto tercera = servidor.objGetDefRegistro("TERCERA");
  EXPECT_EQ(notaria, servidor.objGetDefRegistro("NOTARIA"));
  EXPECT_EQ(tercera, servidor.objGetDefRegistro("TERCERA"));
  // This check comes last because asking for OTRA loads it again and may change what the cache
  // holds.
  EXPECT_NE(otra, servidor.objGetDefRegistro("OTRA"));
}

TEST_F(clsServAppTest, RecursiveLoadCachesTheSubDefinitions) {
  auto& servidor = Abrir();
  // The definitions form loops: PADRE contains HIJO, HIJO refers back to "DefRegistros:PADRE", and
  // NIETO contains itself, written as "nieto". The load has to recognise a definition already
  // visited in spite of the table prefix or the letter case, or it would not end.
  auto padre = servidor.objGetDefRegistro("PADRE", true);
  ASSERT_NE(nullptr, padre);
  EXPECT_EQ("PADRE", padre->strNombre());
  auto hijo = servidor.objGetDefRegistro("HIJO");
  auto nieto = servidor.objGetDefRegistro("NIETO");
  ASSERT_NE(nullptr, hijo);
  ASSERT_NE(nullptr, nieto);
  // Found in the cache even with a table that does not exist.
  EXPECT_EQ(hijo, servidor.objGetDefRegistro("hijo", false, "NoExiste"));
  EXPECT_EQ(nieto, servidor.objGetDefRegistro("NIETO", true, "NoExiste"));
  EXPECT_EQ(padre, servidor.objGetDefRegistro("PADRE", true));
  EXPECT_TRUE(Cajas().empty());
}

// Definitions that name each other used to be built again and again once the
// cache, full, had let the first one go.
TEST_F(clsServAppTest, RecursiveLoadEndsWithAFullCache) {
  auto& servidor = Abrir();
  // With a single place the cache cannot serve as the list of definitions already visited.
  servidor.lngMaxNumObjetosCache(1);
  auto padre = servidor.objGetDefRegistro("PADRE", true);
  ASSERT_NE(nullptr, padre);
  EXPECT_EQ("PADRE", padre->strNombre());
  auto nieto = servidor.objGetDefRegistro("NIETO", true);
  ASSERT_NE(nullptr, nieto);
  EXPECT_TRUE(Cajas().empty());
}

// The type code ZZ leaves the field without a type object. A plain load accepts that, but the
// recursive pass needs the type to look for sub-definitions and fails with error 91.
TEST_F(clsServAppTest, RecursiveLoadOfAFieldWithoutTypeShowsTheBox) {
  auto& servidor = Abrir(std::string(kDatosPantalla) +
                         "INSERT INTO DefRegistros VALUES ('MALA', 0, NULL, NULL, NULL, 0, NULL),"
                         "('MALA', 1, 'X', NULL, 'ZZ', 0, NULL);");
  EXPECT_EQ(nullptr, servidor.objGetDefRegistro("MALA", true));
  ASSERT_EQ(1u, Cajas().size());
  EXPECT_EQ(Caja(91), Cajas()[0].texto);
  EXPECT_EQ(10, Cajas()[0].botones);
  EXPECT_EQ("[ServApp]: objGetDefRegistro, MALA", Cajas()[0].titulo);
  // The definition was cached before the recursive pass failed.
  auto mala = servidor.objGetDefRegistro("MALA", true);
  ASSERT_NE(nullptr, mala);
  EXPECT_EQ(nullptr, mala->objDefItem(Variant("X"))->objTipo());
  EXPECT_EQ(1u, Cajas().size());
}

// Reads one definition of each kind from the default data. Both are cached by name without regard
// to case, and the access definition carries the physical table name, NOTARIAS, which differs from
// its own name.
TEST_F(clsServAppTest, LoadsRecordAndAccessDefinitionsFromTheirTables) {
  auto& servidor = Abrir();
  auto registro = servidor.objGetDefRegistro("NOTARIA");
  ASSERT_NE(nullptr, registro);
  EXPECT_EQ("NOTARIA", registro->strNombre());
  ASSERT_EQ(12, registro->intCount());
  auto codigo = registro->objDefItem(Variant("CODIGO"));
  EXPECT_TRUE(codigo->booObligatorio());
  EXPECT_TRUE(codigo->objTipo()->booTexto());
  EXPECT_FALSE(registro->objDefItem(Variant("NOMBRE"))->booObligatorio());
  EXPECT_EQ(registro, servidor.objGetDefRegistro("notaria"));
  auto acceso = servidor.objGetDefAccesoBD("NOTARIA");
  ASSERT_NE(nullptr, acceso);
  EXPECT_EQ("NOTARIA", acceso->strNombre());
  EXPECT_EQ("NOTARIAS", acceso->strTabla());
  ASSERT_EQ(12, acceso->intCount());
  EXPECT_TRUE(acceso->objDefItem(Variant("CODIGO"))->booEsClave(1));
  EXPECT_EQ("=", acceso->objDefItem(Variant("CODIGO"))->strOperador());
  EXPECT_FALSE(acceso->objDefItem(Variant("NOMBRE"))->booEsClave(0));
  EXPECT_EQ(acceso, servidor.objGetDefAccesoBD("NOTARIA"));
  EXPECT_TRUE(Cajas().empty());
}

// A name without rows gives null for records, value lists and menus, but an empty object for
// access definitions, screens and grids. Callers must test the first group for null and the second
// for its count. The empty objects are cached like full ones.
TEST_F(clsServAppTest, NamesWithoutRowsGiveNothingOrEmptyDefinitions) {
  auto& servidor = Abrir();
  EXPECT_EQ(nullptr, servidor.objGetDefRegistro("NADA"));
  auto acceso = servidor.objGetDefAccesoBD("NADA");
  ASSERT_NE(nullptr, acceso);
  EXPECT_EQ("", acceso->strTabla());
  EXPECT_EQ(acceso, servidor.objGetDefAccesoBD("NADA"));
  EXPECT_EQ(nullptr, servidor.objGetListaValores("NADA"));
  EXPECT_EQ(nullptr, servidor.objGetDefMenu("NADA"));
  auto pantalla = servidor.objGetDefPantalla("NADA");
  ASSERT_NE(nullptr, pantalla);
  EXPECT_EQ(0, pantalla->intCount());
  EXPECT_EQ(pantalla, servidor.objGetDefPantalla("NADA"));
  auto grid = servidor.objGetDefGrid("NADA");
  ASSERT_NE(nullptr, grid);
  EXPECT_EQ(0, grid->Count());
  EXPECT_EQ(grid, servidor.objGetDefGrid("NADA"));
  EXPECT_TRUE(Cajas().empty());
}

// The digits '11' put the column into key 1 twice, and the repeated entry raises error 457. The
// caller receives null, while the details go to the box and to the server's error fields.
TEST_F(clsServAppTest, AccessKeyNamedTwiceShowsTheServersBox) {
  auto& servidor =
      Abrir(std::string(kDatosPantalla) +
            "INSERT INTO DefAccesoBD VALUES ('MALA', 0, 'T', NULL, NULL, NULL, NULL, NULL),"
            "('MALA', 1, 'C', 'C', 'TX', NULL, NULL, '11');");
  EXPECT_EQ(nullptr, servidor.objGetDefAccesoBD("MALA"));
  ASSERT_EQ(1u, Cajas().size());
  EXPECT_EQ(Caja(457), Cajas()[0].texto);
  EXPECT_EQ(10, Cajas()[0].botones);
  EXPECT_EQ("[ServApp]: objGetDefAccesoBD, MALA", Cajas()[0].titulo);
  EXPECT_EQ(457, servidor.lngErrNum());
  EXPECT_EQ(plataforma::DescripcionError(457), servidor.strErrDes());
  EXPECT_EQ("[ServApp]: objGetDefAccesoBD, MALA", servidor.strErrOrigen());
  // Nothing was cached: the next request fails again.
  EXPECT_EQ(nullptr, servidor.objGetDefAccesoBD("MALA"));
  EXPECT_EQ(2u, Cajas().size());
  // A later successful load does not clear the error. It remains until ResetErr, so callers that
  // read lngErrNum should reset it beforehand.
  servidor.objGetDefRegistro("NOTARIA");
  EXPECT_EQ(457, servidor.lngErrNum());
  servidor.ResetErr();
  EXPECT_EQ(0, servidor.lngErrNum());
  EXPECT_EQ("", servidor.strErrDes());
  EXPECT_EQ("", servidor.strErrOrigen());
}

TEST_F(clsServAppTest, ValueListsComeInTheCurrentLanguage) {
  auto& servidor = Abrir();
  auto lista = servidor.objGetListaValores("SEXOS");
  ASSERT_NE(nullptr, lista);
  EXPECT_EQ("SEXOS", lista->strNombre());
  ASSERT_EQ(2, lista->intCount());
  // Entries are looked up by their external value: "M" gives the text Mujer and the internal value
  // 2.
  EXPECT_EQ("Mujer", lista->strTexto(Variant("M")));
  EXPECT_EQ("2", lista->strValorExtToInt("M"));
  EXPECT_EQ(lista, servidor.objGetListaValores("sexos"));
  // The false asks for a list outside the cache. It gives a separate object and does not replace
  // the cached one, as the next request shows.
  auto sinCache = servidor.objGetListaValores("SEXOS", "ListasValores", false);
  EXPECT_NE(lista, sinCache);
  EXPECT_EQ(lista, servidor.objGetListaValores("SEXOS"));
  servidor.strIdioma("EUS");
  EXPECT_EQ("Emakumea", servidor.objGetListaValores("SEXOS")->strTexto(Variant("M")));
}

// Follows one screen from its rows to its parts. Row 0 of DATOS gives the form control and the
// title, and rows 1 to 6 become items. Data types, value lists and column definitions are resolved
// while the screen is built, without further calls by the reader.
TEST_F(clsServAppTest, ScreenAsTheScreenAgentReadsIt) {
  auto& servidor = Abrir();
  auto pantalla = servidor.objGetDefPantalla("DATOS");
  ASSERT_NE(nullptr, pantalla);
  EXPECT_TRUE(Cajas().empty());
  EXPECT_EQ("DATOS", pantalla->strNombre());
  EXPECT_EQ("frmDatos", pantalla->strControl());
  EXPECT_EQ("Datos", pantalla->strTitulo());
  std::vector<std::string> nombres;
  std::vector<int16_t> tabs;
  for (const auto& item : *pantalla) {
    nombres.push_back(item->strNombre());
    tabs.push_back(item->intTabIndex());
  }
  // The last row has no control, so its name comes from the label control and label index,
  // lblNotas and 2.
  EXPECT_EQ((std::vector<std::string>{"txtNombre0", "txtSexo0", "grdValores0", "lsvHijos1",
                                      "edgPartes0", "lblNotas2"}),
            nombres);
  // The tab index follows the position of the row.
  EXPECT_EQ((std::vector<int16_t>{1, 2, 3, 4, 5, 6}), tabs);
  auto nombre = pantalla->objDefItem("txtNombre", 0);
  EXPECT_TRUE(nombre->booEsTextBox());
  EXPECT_EQ(40, nombre->intMaxLong());
  EXPECT_EQ("lblNombre", nombre->strControlEtiqueta());
  EXPECT_EQ(".", nombre->strCarRellenoEtiq());
  EXPECT_EQ("TEXTO", nombre->objTipoDato()->strClave());
  auto sexo = pantalla->objDefItemByOrigenDato(Variant("SEXO"));
  EXPECT_TRUE(sexo->booDeSalida());
  ASSERT_NE(nullptr, sexo->objTipoDato());
  ASSERT_NE(nullptr, sexo->objTipoDato()->objListaValores());
  EXPECT_EQ("Hombre", sexo->objTipoDato()->objListaValores()->strTexto(Variant("H")));
  EXPECT_EQ("Notas", pantalla->objDefItem("lblNotas", 2)->strEtiqueta());
  // For grids and list views dpTipoDato names a column definition and not a data type, so the item
  // has no type object. The columns are stored in the screen under the item's name.
  EXPECT_EQ(nullptr, pantalla->objDefItem("grdValores", 0)->objTipoDato());

  auto grid = pantalla->objDefGrid("grdValores0");
  ASSERT_NE(nullptr, grid);
  // The screen and the server's cache share one grid object, so a change made through either would
  // be seen by both.
  EXPECT_EQ(grid, servidor.objGetDefGrid("TABLAVALORES"));
  ASSERT_EQ(2, grid->Count());
  auto codigo = En<clsDefGridItem>(*grid, Variant(int32_t{1}));
  EXPECT_EQ("Código", codigo->strEtiqueta());
  EXPECT_EQ(1500, codigo->lngAncho());
  EXPECT_FALSE(codigo->booFijo());
  EXPECT_FALSE(codigo->booCabecera());
  // The name here carries a table prefix, "DefGrids:TABLAVALORESEUS". The Basque heading below
  // comes from the definition it names, not from the current language, which is still CAS.
  auto lista = pantalla->objDefListView("lsvHijos1");
  ASSERT_NE(nullptr, lista);
  EXPECT_EQ("Kodea", En<clsDefGridItem>(*lista, Variant(int32_t{1}))->strEtiqueta());
  EXPECT_EQ(nullptr, pantalla->objDefGrid("lsvHijos1"));
  // An edit grid is found through objDefGrid like a plain one, but its columns come from
  // DefEGrids.
  auto partes = pantalla->objDefGrid("edgPartes0");
  ASSERT_NE(nullptr, partes);
  ASSERT_EQ(3, partes->Count());
  // Row 0 of an edit grid becomes a heading at position 1, so the two real columns make a
  // collection of three.
  EXPECT_TRUE(En<clsDefGridItem>(*partes, Variant(int32_t{1}))->booCabecera());
  EXPECT_EQ("Partes", En<clsDefGridItem>(*partes, Variant(int32_t{1}))->strEtiqueta());
  auto columnaSexo = En<clsDefGridItem>(*partes, Variant("sexo"));
  EXPECT_TRUE(columnaSexo->booDeSalida());
  // The heading takes index 1, which puts the column of row 2 at index 3.
  EXPECT_EQ(3, columnaSexo->intIndex());
  // The same type object serves the text box and the grid column, so its value list is shared as
  // well.
  EXPECT_EQ(sexo->objTipoDato(), columnaSexo->objTipoDato());
  EXPECT_EQ(partes, servidor.objGetDefEGrid("PARTES"));
}

// Data types outlive a language change, and their value lists are replaced when a screen that uses
// them is built again. Until then the held type answers "Hombre". Afterwards it answers "Gizona",
// also for someone still holding the old Spanish screen.
TEST_F(clsServAppTest, ScreenBuiltAgainTakesTheListsOfTheNewLanguage) {
  auto& servidor = Abrir();
  auto castellano = servidor.objGetDefPantalla("DATOS");
  auto tipo = castellano->objDefItem("txtSexo", 0)->objTipoDato();
  servidor.strIdioma("EUS");
  EXPECT_EQ("Hombre", tipo->objListaValores()->strTexto(Variant("H")));
  servidor.objGetDefPantalla("DATOS");
  EXPECT_EQ("Gizona", tipo->objListaValores()->strTexto(Variant("H")));
}

// The result is a collection of collections: the outer one has an entry for each menu control, and
// the inner ones hold that menu's entries under their action. The five rows give two menus, with
// three and two entries.
TEST_F(clsServAppTest, MenusGroupTheirEntriesByMenuControl) {
  auto& servidor = Abrir();
  auto menus = servidor.objGetDefMenu("PRINCIPAL");
  ASSERT_NE(nullptr, menus);
  ASSERT_EQ(2, menus->Count());
  auto archivo = En<Collection>(*menus, Variant("mnuArchivo"));
  ASSERT_EQ(3, archivo->Count());
  auto abrir = En<clsDefMenuItem>(*archivo, Variant("ABRIR"));
  EXPECT_EQ("mnuArchivo", abrir->strControl());
  EXPECT_EQ(1, abrir->intIndex());
  EXPECT_EQ("btnAbrir", abrir->strBoton());
  EXPECT_EQ("*", abrir->strVista());
  EXPECT_EQ("Abrir", abrir->strEtiqueta());
  // The separator has no action, so it is reached by its position.
  EXPECT_EQ("-", En<clsDefMenuItem>(*archivo, Variant(int32_t{3}))->strEtiqueta());
  auto ver = En<Collection>(*menus, Variant(int32_t{2}));
  ASSERT_EQ(2, ver->Count());
  // An 'S' in dmCheck sets the mark, and a null leaves it off.
  EXPECT_TRUE(En<clsDefMenuItem>(*ver, Variant("LISTA"))->booCheck());
  EXPECT_FALSE(En<clsDefMenuItem>(*ver, Variant("DETALLE"))->booCheck());
  EXPECT_EQ(menus, servidor.objGetDefMenu("PRINCIPAL"));
  servidor.strIdioma("EUS");
  auto euskera = servidor.objGetDefMenu("PRINCIPAL");
  EXPECT_EQ("Ireki",
            En<clsDefMenuItem>(*En<Collection>(*euskera, Variant("mnuArchivo")), Variant("ABRIR"))
                ->strEtiqueta());
}

// A third argument chooses the language of that one call. Without it the current language applies.
// The block name ignores case, and a code without a row gives an empty text.
TEST_F(clsServAppTest, MessagesComeInEitherLanguage) {
  auto& servidor = Abrir();
  EXPECT_EQ("Falta un dato obligatorio.", servidor.strMensaje("0GENERAL", "00020"));
  EXPECT_EQ("Derrigorrezko datu bat falta da.", servidor.strMensaje("0GENERAL", "00020", "EUS"));
  EXPECT_EQ("", servidor.strMensaje("0GENERAL", "99999"));
  servidor.strIdioma("EUS");
  EXPECT_EQ("IFZ ez da zuzena.", servidor.strMensaje("0general", "00050"));
  EXPECT_EQ("El NIF no es correcto.", servidor.strMensaje("0GENERAL", "00050", "CAS"));
  EXPECT_TRUE(Cajas().empty());
}

// A missing table or language must not raise an error or show the server's own box, since messages
// may be requested while another failure is being reported.
TEST_F(clsServAppTest, MessageFailuresGiveAnEmptyTextWithoutTheServersBox) {
  auto& servidor = Abrir();
  EXPECT_EQ("", servidor.strMensaje("0GENERAL", "00020", "", "NoExiste"));
  EXPECT_EQ("", servidor.strMensaje("0GENERAL", "00020", "FRA"));
  // The connection may show boxes of its own for the failed statement, so the check looks at the
  // titles and not at the number of boxes.
  for (const auto& caja : Cajas()) EXPECT_EQ(std::string::npos, caja.titulo.find("[ServApp]"));
  const size_t antes = Cajas().size();
  // Refused before any statement runs, so not even the connection complains.
  EXPECT_EQ("", servidor.strMensaje("0GENERAL", "00020", "CAS] FROM [Mensajes] --"));
  EXPECT_EQ("", servidor.strMensaje("0GENERAL", "00020", "", "Mensajes]--"));
  // The count is compared with the one taken before these two calls, because the earlier calls may
  // have left boxes.
  EXPECT_EQ(antes, Cajas().size());
  EXPECT_EQ(0, servidor.lngErrNum());
}

// Quotes inside a name are data. If the text were pasted into the statement, X' OR '1'='1 would
// turn the condition into one that holds for all rows. Here the whole text is compared, matches
// nothing and gives the same answer as any unknown name.
TEST_F(clsServAppTest, MessageBlocksAndCodesCannotChangeTheStatement) {
  auto& servidor = Abrir();
  EXPECT_EQ("", servidor.strMensaje("X' OR '1'='1", "00020"));
  EXPECT_EQ("", servidor.strMensaje("0GENERAL", "X' OR '1'='1"));
  EXPECT_EQ(nullptr, servidor.colMensajes("X' OR '1'='1"));
  EXPECT_EQ(nullptr, servidor.objGetDefRegistro("X' OR drNombre<>'"));
  EXPECT_EQ(0, servidor.objGetDefAccesoBD("X' OR daNombre<>'")->intCount());
  EXPECT_TRUE(Cajas().empty());
}

// A table name becomes part of the statement itself, so anything beyond a plain name is rejected
// with error 5. Unlike strMensaje, this method reports the refusal in the server's box.
TEST_F(clsServAppTest, TableNamesThatAreNotPlainNamesAreRefused) {
  auto& servidor = Abrir();
  EXPECT_EQ(nullptr, servidor.objGetDefAccesoBD("NOTARIA", "DefAccesoBD WHERE 1=1 --"));
  ASSERT_EQ(1u, Cajas().size());
  EXPECT_EQ(Caja(5), Cajas()[0].texto);
  EXPECT_EQ("[ServApp]: objGetDefAccesoBD, NOTARIA", Cajas()[0].titulo);
}

// The message codes are the keys of the collection, so a text can be fetched by code, and
// iteration follows them in ascending order. A block without messages gives null, not an empty
// collection.
TEST_F(clsServAppTest, BlockMessagesComeInCodeOrder) {
  auto& servidor = Abrir();
  auto mensajes = servidor.colMensajes("0GENERAL");
  ASSERT_NE(nullptr, mensajes);
  ASSERT_EQ(3, mensajes->Count());
  std::vector<std::string> claves;
  for (const auto& e : *mensajes) claves.push_back(e.clave);
  EXPECT_EQ((std::vector<std::string>{"00020", "00040", "00050"}), claves);
  EXPECT_EQ("El NIF no es correcto.", mensajes->Item(Variant("00050")).Texto());
  EXPECT_EQ(nullptr, servidor.colMensajes("NADA"));
}

// With no currency rows there is no first one to select, which fails with error 9. The languages
// were loaded before that step and stay in use, and definitions can still be requested. The
// currency list exists but is empty, so reading strMoneda raises an error.
TEST_F(clsServAppTest, AbrirFailureShowsTheServersBoxAndKeepsWhatWasLoaded) {
  auto& servidor = Abrir(std::string(kDatosPantalla) + "DELETE FROM Monedas;");
  ASSERT_EQ(1u, Cajas().size());
  EXPECT_EQ(Caja(9), Cajas()[0].texto);
  EXPECT_EQ(10, Cajas()[0].botones);
  EXPECT_EQ("[ServApp]: Iniciar", Cajas()[0].titulo);
  EXPECT_EQ("[ServApp]: Iniciar", servidor.strErrOrigen());
  EXPECT_EQ(9, servidor.lngErrNum());
  EXPECT_EQ("CAS", servidor.strIdioma());
  EXPECT_EQ(0, servidor.colMonedas()->Count());
  EXPECT_THROW(servidor.strMoneda(), plataforma::ErrorVB);
  EXPECT_NE(nullptr, servidor.objGetDefRegistro("NOTARIA"));
  // The successful load in between leaves the start-up error in place.
  EXPECT_EQ(9, servidor.lngErrNum());
}

// Closing drops the server's references, but a definition held by a caller remains readable. To
// start again, the connection has to be opened before the server's Abrir, and the same name then
// gives a new object with its types resolved again.
TEST_F(clsServAppTest, CerrarClearsTheCacheAndClosesTheConnection) {
  auto& servidor = Abrir();
  auto registro = servidor.objGetDefRegistro("NOTARIA");
  servidor.Cerrar();
  EXPECT_FALSE(servidor.objAppBD()->booAbierta());
  EXPECT_EQ("NOTARIA", registro->strNombre());
  EXPECT_TRUE(servidor.objAppBD()->booAbrir().Boolean());
  servidor.Abrir();
  auto otra = servidor.objGetDefRegistro("NOTARIA");
  ASSERT_NE(nullptr, otra);
  EXPECT_NE(registro, otra);
  EXPECT_TRUE(otra->objDefItem(Variant("CODIGO"))->objTipo()->booTexto());
  EXPECT_TRUE(Cajas().empty());
}

// Regression: a second Abrir kept the definitions built on the former type
// catalogue, so that after a change to pesetas a cached amount column kept
// two decimals.
TEST_F(clsServAppTest, AbrirAgainEmptiesTheCacheAndStartsFromTheFirstLanguage) {
  auto& servidor =
      Abrir(std::string(kDatosPantalla) + "UPDATE Monedas SET moINDICE = 3 - moINDICE;");
  ASSERT_EQ("PTA", servidor.strMoneda());
  servidor.strIdioma("EUS");
  // The grid must be built while EUR is current. Its amount column then has 2 decimals, and a grid
  // wrongly kept after the second Abrir would still show them instead of the 0 of PTA.
  servidor.strMoneda("EUR");
  auto pantalla = servidor.objGetDefPantalla("DATOS");
  auto importes = servidor.objGetDefGrid("IMPORTES");
  ASSERT_NE(nullptr, importes);
  auto tipo = En<clsDefGridItem>(*importes, Variant(int32_t{1}))->objTipoDato();
  ASSERT_NE(nullptr, tipo);
  EXPECT_EQ(2, tipo->intDecimales());
  // Opening again discards the chosen language and currency as well as the cache, and goes back to
  // the first of each.
  servidor.Abrir();
  EXPECT_EQ("CAS", servidor.strIdioma());
  EXPECT_EQ("PTA", servidor.strMoneda());
  EXPECT_NE(pantalla, servidor.objGetDefPantalla("DATOS"));
  auto nuevas = servidor.objGetDefGrid("IMPORTES");
  ASSERT_NE(nullptr, nuevas);
  EXPECT_EQ(0, En<clsDefGridItem>(*nuevas, Variant(int32_t{1}))->objTipoDato()->intDecimales());
  EXPECT_TRUE(Cajas().empty());
}

// Regression: a first language whose code is not made of letters became
// current at start-up, although a change to it is refused.
TEST_F(clsServAppTest, AbrirRefusesAFirstLanguageCodeThatIsNotLetters) {
  // The index -1 places this row before the others, so it would be the first language. Its bracket
  // is not a letter, so start-up stops with error 5 and no language becomes current.
  auto& servidor =
      Abrir(std::string(kDatosPantalla) +
            "INSERT INTO Idiomas (idINDICE, idClave, idNombre) VALUES (-1, 'CAS]X', 'Malo');");
  ASSERT_EQ(1u, Cajas().size());
  EXPECT_EQ(Caja(5), Cajas()[0].texto);
  EXPECT_EQ("[ServApp]: Iniciar", Cajas()[0].titulo);
  EXPECT_THROW(servidor.strIdioma(), plataforma::ErrorVB);
}

// Code tables are not cached: two requests for the same name give separate objects.
TEST_F(clsServAppTest, GivesANewCodeTableEachTime) {
  auto& servidor = Abrir();
  auto primera = servidor.objTablaValores("PROVINCIAS");
  auto segunda = servidor.objTablaValores("PROVINCIAS");
  ASSERT_NE(nullptr, primera);
  EXPECT_NE(primera, segunda);
}

// Regression: a server that no shared pointer owned made objTablaValores
// throw.
TEST(clsServApp, CodeTableOfAServerNotSharedNeverFails) {
  // The server lives on the stack, so no shared pointer owns it and the table cannot be given one
  // to keep.
  clsServApp servidor;
  std::shared_ptr<clstablaValores> tabla;
  EXPECT_NO_THROW(tabla = servidor.objTablaValores("PROVINCIAS"));
  ASSERT_NE(nullptr, tabla);
  try {
    // Making the table succeeds without a server, and the error is put off until the first
    // look-up, which needs one.
    tabla->strDescripcion("01");
    ADD_FAILURE() << "a table without server must raise on look-up";
  } catch (const plataforma::ErrorVB& e) {
    EXPECT_EQ(plataforma::vbErrObjeto, e.Number());
  }
}

// Regression: a long chain of record definitions overflowed the stack.
TEST_F(clsServAppTest, RecursiveLoadOfALongChainKeepsToItsOwnStack) {
  // Record Ci has a single field that refers to C(i+1), so C0 leads through 5000 definitions to
  // C4999. That one names C5000, which has no rows, and the chain must end there without a box.
  constexpr int kEslabones = 5000;
  std::string filas = "INSERT INTO DefRegistros VALUES ";
  for (int i = 0; i < kEslabones; ++i) {
    const std::string nombre = "C" + std::to_string(i);
    filas += (i ? "," : "") + std::string("('") + nombre + "', 0, NULL, NULL, NULL, 0, NULL),('" +
             nombre + "', 1, 'SIG', NULL, 'REG', 0, 'C" + std::to_string(i + 1) + "')";
  }
  auto& servidor = Abrir(std::string(kDatosPantalla) + filas + ";");
  // The limit exceeds the length of the chain so that nothing is evicted. Otherwise the check
  // below could not count on finding the last link.
  servidor.lngMaxNumObjetosCache(kEslabones + 10);
  ASSERT_NE(nullptr, servidor.objGetDefRegistro("C0", true));
  // The table does not exist, so the definition can come from nowhere but the cache. Finding C4999
  // there shows that the load reached the end of the chain.
  EXPECT_NE(nullptr,
            servidor.objGetDefRegistro("C" + std::to_string(kEslabones - 1), false, "NoExiste"));
  EXPECT_TRUE(Cajas().empty());
}

// Uses two databases together: the application database supplies the definitions, and a second
// connection stores and reads the data they describe.
TEST_F(clsServAppTest, NotaryOfficeDefinitionsSaveAndLoadInTheWorkingDatabase) {
  auto& servidor = Abrir();
  auto trabajo = std::make_shared<clsConexionBD>();
  trabajo->strNombre("QZ");
  // No extra rows are passed, because the default ones belong to the tables of the application
  // script.
  trabajo->strOrigenDatos(CrearBase("", "trabajo"));
  trabajo->strPathDeTrabajo(carpeta_);
  ASSERT_TRUE(trabajo->booAbrir().Boolean());
  auto defRegistro = servidor.objGetDefRegistro("NOTARIA");
  auto defAcceso = servidor.objGetDefAccesoBD("NOTARIA");
  auto registro = defRegistro->objCrearRegistro();
  registro->strValor(Variant("CODIGO"), "007");
  // The apostrophe and the accented letter must come back unchanged from the database.
  registro->strValor(Variant("NOMBRE"), "Notaría O'Brien");
  auto acceso = defAcceso->objCrearAccesoBD();
  // Key 1 is made active before its value is set. The same access object then serves both the save
  // and the load.
  acceso->intClaveActiva(1);
  acceso->strValorClave(Variant("CODIGO"), "007");
  EXPECT_EQ(1, trabajo->intSaveRegistro(registro, acceso, accbdInsertSinoUpdate));
  // A fresh record is used so that the name compared below comes from the database and not from
  // the record that was saved.
  auto leido = defRegistro->objCrearRegistro();
  EXPECT_EQ(1, trabajo->intLoadRegistro(leido, acceso));
  EXPECT_EQ("Notaría O'Brien", leido->strValor(Variant("NOMBRE")));
  EXPECT_TRUE(trabajo->booCerrar());
  EXPECT_TRUE(Cajas().empty());
}

}  // namespace
}  // namespace QZDatos
