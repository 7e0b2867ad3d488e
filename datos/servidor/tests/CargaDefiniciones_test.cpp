/*
 * Feeds hand-made rows to the loaders that turn them into record, access, screen, grid, menu and
 * value-list definitions, then checks the objects or the error that come out. Rows are built with
 * Fila and Filas, types come from a catalogue object, and value lists come from a callback that
 * records what it was asked for. Sub-definitions and attached grids are a second step, which takes
 * the object loaded by the first. In record, access and screen rows, position 0 is a header that
 * names the definition and does not count as an item.
 */
#include "datos/servidor/interno/CargaDefiniciones.h"

#include <gtest/gtest.h>

#include "datos/modelo/clsDefAccesoBD.h"
#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsListaValoresItem.h"
#include "datos/modelo/clsTipoPrivado.h"
#include "datos/modelo/tests/AyudasTipos.h"
#include "datos/servidor/clsDefGridItem.h"
#include "datos/servidor/clsDefMenuItem.h"
#include "datos/servidor/clsDefPantalla.h"
#include "pruebas/ErrorEsperado.h"

namespace QZDatos {
namespace {

using plataforma::Collection;
using plataforma::Variant;
using pruebas::Fila;
using pruebas::Filas;
namespace Carga = interno::CargaDefiniciones;

// A catalogue with the usual storage types and the presentation types TEXTO
// and SEXO, the second with the value list SEXOS.
class CatalogoPantallas : public pruebas::Catalogo {
 public:
  // Both types rest on the storage type TX, which the base class has to provide before this body
  // runs. GoogleTest's ASSERT macros cannot be used in a constructor, so a failed load is reported
  // here and the test carries on.
  CatalogoPantallas() {
    auto publicos =
        Filas({Fila({{"CLAVE", "TEXTO"}, {"CLAVETIPOPRIVADO", "TX"}}),
               Fila({{"CLAVE", "SEXO"}, {"CLAVETIPOPRIVADO", "TX"}, {"LISTAVALORES", "SEXOS"}})});
    EXPECT_TRUE(lista().booCargarTiposPublicos(publicos));
  }
};

// Hands out a new list for each name asked for and remembers the names.
struct ListasPedidas {
  // Kept in order of request and with repeats, so a test can tell both which lists were asked for
  // and how many times.
  std::vector<std::string> nombres;
  // The returned function holds a pointer to this object, so the object must outlive it and stay
  // where it is while a loader may still call it.
  Carga::FuncionListaValores funcion() {
    return [this](const std::string& nombre) {
      nombres.push_back(nombre);
      return pruebas::Lista({{"Hombre", "H", "1"}});
    };
  }
};

// The Variant decides the lookup: a number is a position counted from 1, a text is a key compared
// without regard to case.
template <class T>
std::shared_ptr<T> En(const Collection& col, const Variant& indice) {
  return col.Item(indice).Objeto_<T>();
}

// A mismatch is reported at the line inside this helper, so a test that calls it in a loop needs
// its own trace to show which case failed.
void EsperarError(int32_t numero, const std::function<void()>& hacer) {
  EXPECT_EQ(numero, plataforma::pruebas::NumeroDeError(hacer));
}

TEST(CargaDefiniciones, BuildsARecordDefinitionFromItsRows) {
  pruebas::Catalogo catalogo;
  auto filas = Filas({
      Fila({{"drNombre", "EXPEDIENTE"}, {"drPosicion", int16_t{0}}, {"drCampo", Variant::Null()}}),
      Fila({{"drNombre", "EXPEDIENTE"},
            {"drPosicion", int16_t{1}},
            {"drCampo", "CODIGO"},
            {"drObligatorio", "S"},
            {"drTipo", " TX "},
            {"drContador", int32_t{7}}}),
      Fila({{"drNombre", "EXPEDIENTE"},
            {"drPosicion", int16_t{2}},
            {"drCampo", "DECLARACIONES"},
            {"drObligatorio", "s"},
            {"drTipo", "LREG"},
            {"drDefinicion", "DECLARACION"}}),
  });
  // Three rows give two fields, because the row at position 0 supplies only the name. The type
  // code " TX " has to be trimmed before the lookup, or the field would end up without a type.
  auto def = Carga::DefRegistro(*filas, catalogo.objLista());
  ASSERT_NE(nullptr, def);
  EXPECT_EQ("EXPEDIENTE", def->strNombre());
  ASSERT_EQ(2, def->intCount());
  // The field was loaded as CODIGO, so this also shows that names are matched without regard to
  // case.
  auto codigo = def->objDefItem(Variant("codigo"));
  EXPECT_TRUE(codigo->booObligatorio());
  EXPECT_EQ(catalogo.lista().objTipoPrivado("TX"), codigo->objTipo());
  EXPECT_EQ(7, codigo->lngContador());
  // Position 2 among the fields is the third row, since the header takes no place.
  auto lista = def->objDefItem(Variant(int32_t{2}));
  // Only a capital "S" makes a field mandatory; this row carries "s" and stays optional.
  EXPECT_FALSE(lista->booObligatorio());
  EXPECT_TRUE(lista->objTipo()->booListaRegistros());
  EXPECT_EQ("DECLARACION", lista->strDefinicion());
}

TEST(CargaDefiniciones, RecordDefinitionHeaderAndRowsDecideItsShape) {
  pruebas::Catalogo catalogo;
  auto sinFilas = Filas({});
  // With no rows at all there is no definition, which callers can tell apart from an empty one:
  // the header-only case below gives an object with a name and no fields.
  EXPECT_EQ(nullptr, Carga::DefRegistro(*sinFilas, catalogo.objLista()));
  auto soloCabecera = Filas({Fila({{"drNombre", "VACIO"}, {"drPosicion", int16_t{0}}})});
  auto vacio = Carga::DefRegistro(*soloCabecera, catalogo.objLista());
  EXPECT_EQ("VACIO", vacio->strNombre());
  EXPECT_EQ(0, vacio->intCount());
  // The row is the first one but has position 1, so it is read as a field and not as a header: the
  // "X" in its drNombre is ignored and the definition has no name.
  auto sinCabecera = Filas(
      {Fila({{"drNombre", "X"}, {"drPosicion", int16_t{1}}, {"drCampo", "A"}, {"drTipo", "TX"}})});
  auto anonimo = Carga::DefRegistro(*sinCabecera, catalogo.objLista());
  EXPECT_EQ("", anonimo->strNombre());
  EXPECT_EQ(1, anonimo->intCount());
}

TEST(CargaDefiniciones, UnknownStorageTypeLeavesTheFieldWithoutType) {
  pruebas::Catalogo catalogo;
  pruebas::LineasEventos eventos;
  auto filas = Filas({Fila({{"drPosicion", int16_t{1}}, {"drCampo", "A"}, {"drTipo", "ZZ"}})});
  // An unknown storage type does not stop the load; the field is added with a null type. The error
  // appears later, in SubDefiniciones, which needs the type to know whether the field holds
  // records.
  auto def = Carga::DefRegistro(*filas, catalogo.objLista());
  EXPECT_EQ(nullptr, def->objDefItem(Variant("A"))->objTipo());
  EXPECT_THROW(Carga::SubDefiniciones(*def, "DefRegistros"), plataforma::ErrorVB);
}

TEST(CargaDefiniciones, SubDefinitionsComeFromTheParentsTableOrTheNamedOne) {
  pruebas::Catalogo catalogo;
  auto filas = Filas({
      Fila({{"drPosicion", int16_t{1}},
            {"drCampo", "A"},
            {"drTipo", "LREG"},
            {"drDefinicion", "DECLARACION"}}),
      Fila({{"drPosicion", int16_t{2}},
            {"drCampo", "B"},
            {"drTipo", "REG"},
            {"drDefinicion", "OTRAS:NOTARIA:X"}}),
      Fila({{"drPosicion", int16_t{3}},
            {"drCampo", "C"},
            {"drTipo", "LREG"},
            {"drDefinicion", "  "}}),
      Fila({{"drPosicion", int16_t{4}},
            {"drCampo", "D"},
            {"drTipo", "TX"},
            {"drDefinicion", "NADA"}}),
  });
  auto def = Carga::DefRegistro(*filas, catalogo.objLista());
  // Four fields give two sub-definitions. A has no table of its own, so it takes the one passed
  // in, MisRegistros. In "OTRAS:NOTARIA:X" the first part is the table, the second the name, and
  // the third is ignored. C is left out because its name is blank, and D because a TX field holds
  // no records, even though it names a definition.
  auto subs = Carga::SubDefiniciones(*def, "MisRegistros");
  ASSERT_EQ(2u, subs.size());
  EXPECT_EQ("MisRegistros", subs[0].tabla);
  EXPECT_EQ("DECLARACION", subs[0].nombre);
  EXPECT_EQ("OTRAS", subs[1].tabla);
  EXPECT_EQ("NOTARIA", subs[1].nombre);
}

TEST(CargaDefiniciones, BuildsAnAccessDefinitionFromItsRows) {
  pruebas::Catalogo catalogo;
  auto filas = Filas({
      Fila({{"daNombre", "EXPEDIENTE"}, {"daPosicion", int16_t{0}}, {"daField", "EXPEDIENTES"}}),
      Fila({{"daPosicion", int16_t{1}},
            {"daCampo", "CODIGO"},
            {"daField", "exCodigo"},
            {"daTipo", "TX "},
            {"daClave", "12"},
            {"daOperador", "LIKE"}}),
      Fila({{"daPosicion", int16_t{2}},
            {"daCampo", "TIPO"},
            {"daField", "exTipo"},
            {"daTipo", "NE"},
            {"daValor", "3"},
            {"daClave", " "}}),
  });
  // In the header row daField holds the name of the table, while in the other rows it holds the
  // name of a column. This is why EXPEDIENTES comes back from strTabla and exCodigo from strField.
  auto def = Carga::DefAccesoBD(*filas, catalogo.objLista());
  EXPECT_EQ("EXPEDIENTE", def->strNombre());
  EXPECT_EQ("EXPEDIENTES", def->strTabla());
  ASSERT_EQ(2, def->intCount());
  auto codigo = def->objDefItem(Variant("CODIGO"));
  EXPECT_EQ("exCodigo", codigo->strField());
  EXPECT_EQ("LIKE", codigo->strOperador());
  // Each digit of daClave is a key number, so "12" makes the field part of keys 1 and 2 and is not
  // read as key twelve.
  EXPECT_TRUE(codigo->booEsClave(1));
  EXPECT_TRUE(codigo->booEsClave(2));
  EXPECT_EQ(catalogo.lista().objTipoPrivado("TX"), codigo->objTipo());
  auto tipo = def->objDefItem(Variant("TIPO"));
  EXPECT_EQ("3", tipo->strValorFijo());
  // A blank daClave means no key; it must not be taken for a key number 0.
  EXPECT_FALSE(tipo->booEsClave(0));
}

TEST(CargaDefiniciones, AccessDefinitionWithoutRowsIsEmpty) {
  pruebas::Catalogo catalogo;
  auto filas = Filas({});
  // Unlike a record definition, an access definition without rows is an empty object and not null,
  // so a caller cannot detect the missing definition by testing the pointer.
  auto def = Carga::DefAccesoBD(*filas, catalogo.objLista());
  ASSERT_NE(nullptr, def);
  EXPECT_EQ("", def->strNombre());
  EXPECT_EQ("", def->strTabla());
  EXPECT_EQ(0, def->intCount());
}

TEST(CargaDefiniciones, KeyNamedTwiceFailsTheAccessDefinition) {
  pruebas::Catalogo catalogo;
  // The text "11" names key 1 twice, so the same field would enter that key two times. The second
  // entry raises the repeated-key error and no definition is returned.
  auto filas = Filas(
      {Fila({{"daPosicion", int16_t{1}}, {"daCampo", "A"}, {"daTipo", "TX"}, {"daClave", "11"}})});
  EsperarError(plataforma::vbErrClaveRepetida,
               [&] { Carga::DefAccesoBD(*filas, catalogo.objLista()); });
}

TEST(CargaDefiniciones, MissingCatalogueRaisesObjectNotSet) {
  // The row names a type on purpose, because the loader then has to look it up in the catalogue,
  // which is null here.
  auto filas = Filas({Fila({{"drPosicion", int16_t{1}}, {"drCampo", "A"}, {"drTipo", "TX"}})});
  EsperarError(plataforma::vbErrObjeto, [&] { Carga::DefRegistro(*filas, nullptr); });
}

TEST(CargaDefiniciones, BuildsAValueListInTheCurrentLanguage) {
  auto filas = Filas({
      Fila({{"lvClave", "DESTINO"},
            {"lvIndice", int32_t{1}},
            {"lvValorInt", "1"},
            {"lvValorExt", "V"},
            {"lvTextoCAS", "Vivienda"},
            {"lvTextoEUS", "Etxebizitza"}}),
      Fila({{"lvClave", "DESTINO"},
            {"lvIndice", int32_t{2}},
            {"lvValorInt", "2"},
            {"lvValorExt", "L"},
            {"lvTextoCAS", "Local"},
            {"lvTextoEUS", Variant::Null()}}),
  });
  // The language code selects the text column: "EUS" reads lvTextoEUS and leaves lvTextoCAS
  // unused.
  auto lista = Carga::ListaValores("DESTINO", *filas, "EUS");
  ASSERT_NE(nullptr, lista);
  EXPECT_EQ("DESTINO", lista->strNombre());
  ASSERT_EQ(2, lista->intCount());
  // Items are found by their external value, "V", and not by the internal one, "1".
  EXPECT_EQ("Etxebizitza", lista->strTexto(Variant("V")));
  // A null text becomes an empty one. There is no fall-back to the other language, although this
  // row has "Local" in lvTextoCAS.
  EXPECT_EQ("", lista->strTexto(Variant("L")));
  // Goes from the internal value "2" to the external value "L" of the same row.
  EXPECT_EQ("L", lista->strValorIntToExt("2"));
  auto vacias = Filas({});
  EXPECT_EQ(nullptr, Carga::ListaValores("DESTINO", *vacias, "CAS"));
}

// Rows shared by several screen tests, so a change here moves the counts and tab positions they
// expect. After the header come two data controls, a repeat of the first, and the three grid-like
// kinds GRD, LSV and EDGRD. A control is identified by dpControl followed by dpIndex, so positions
// 1 and 4 both give txtNombre0.
std::shared_ptr<Collection> FilasPantalla() {
  return Filas({
      Fila({{"dpNombre", "DATOS"},
            {"dpPosicion", int16_t{0}},
            {"dpControl", "frmDatos"},
            {"dpTextoCAS", "Datos"},
            {"dpTextoEUS", "Datuak"}}),
      Fila({{"dpPosicion", int16_t{1}},
            {"dpControl", "txtNombre"},
            {"dpIndex", int16_t{0}},
            {"dpTipoControl", "TBX"},
            {"dpMaxLong", int16_t{40}},
            {"dpOrigenDato", "NOMBRE"},
            {"dpTipoDato", "TEXTO"},
            {"dpDeSalida", "N"},
            {"dpControlEtiqueta", "lblNombre"},
            {"dpIndexEtiqueta", int16_t{0}},
            {"dpTextoCAS", "Nombre"},
            {"dpTextoEUS", "Izena"},
            {"dpCarRellenoEtiq", "."},
            {"dpAsociado", "lblSexo0"}}),
      Fila({{"dpPosicion", int16_t{2}},
            {"dpControl", "cboSexo"},
            {"dpIndex", int16_t{1}},
            {"dpTipoControl", "TBX"},
            {"dpOrigenDato", "SEXO"},
            {"dpTipoDato", "SEXO"},
            {"dpDeSalida", "S"},
            {"dpTextoCAS", "Sexo"}}),
      Fila({{"dpPosicion", int16_t{3}},
            {"dpControl", "grdLista"},
            {"dpIndex", int16_t{0}},
            {"dpTipoControl", "GRD"},
            {"dpTipoDato", "OTRAS:TABLAVALORES"}}),
      Fila({{"dpPosicion", int16_t{4}},
            {"dpControl", "txtNombre"},
            {"dpIndex", int16_t{0}},
            {"dpTipoControl", "TBX"}}),
      Fila({{"dpPosicion", int16_t{5}},
            {"dpControl", "lsvHijos"},
            {"dpIndex", int16_t{2}},
            {"dpTipoControl", "LSV"},
            {"dpTipoDato", "HIJOS"}}),
      Fila({{"dpPosicion", int16_t{6}},
            {"dpControl", "edgPartes"},
            {"dpIndex", int16_t{0}},
            {"dpTipoControl", "EDGRD"},
            {"dpTipoDato", "PARTES"}}),
  });
}

TEST(CargaDefiniciones, BuildsAScreenWithItsControlsInTabOrder) {
  CatalogoPantallas catalogo;
  ListasPedidas listas;
  auto pantalla =
      Carga::DefPantalla(*FilasPantalla(), catalogo.objLista(), "EUS", listas.funcion());
  EXPECT_EQ("DATOS", pantalla->strNombre());
  EXPECT_EQ("frmDatos", pantalla->strControl());
  EXPECT_EQ("Datuak", pantalla->strTitulo());
  // The repeated txtNombre0 (position 4) is dropped, but counted in the tab order.
  ASSERT_EQ(5, pantalla->intCount());
  auto nombre = pantalla->objDefItem("txtNombre", 0);
  EXPECT_EQ(1, nombre->intTabIndex());
  EXPECT_EQ("txtNombre0", nombre->strNombre());
  EXPECT_EQ(40, nombre->intMaxLong());
  EXPECT_EQ("NOMBRE", nombre->strOrigenDato());
  // Compares pointers: the control must refer to the catalogue's own type object and not to a
  // copy, since a list set on that type has to be seen from the control too.
  EXPECT_EQ(catalogo.lista().objTipo("TEXTO"), nombre->objTipoDato());
  EXPECT_FALSE(nombre->booDeSalida());
  EXPECT_EQ("lblNombre", nombre->strControlEtiqueta());
  EXPECT_EQ("Izena", nombre->strEtiqueta());
  EXPECT_EQ(".", nombre->strCarRellenoEtiq());
  EXPECT_EQ("lblSexo0", nombre->strAsociado());
  auto sexo = pantalla->objDefItemByOrigenDato(Variant("SEXO"));
  EXPECT_EQ(2, sexo->intTabIndex());
  EXPECT_TRUE(sexo->booDeSalida());
  // The row has a text only in dpTextoCAS and the screen was loaded in "EUS", so the label is
  // empty.
  EXPECT_EQ("", sexo->strEtiqueta());
  auto grid = pantalla->objDefItem("grdLista", 0);
  EXPECT_EQ(3, grid->intTabIndex());
  // For grid-like controls dpTipoDato names a column definition and not a type. It is kept as text
  // for AdjuntarDefGrids, and no type is looked up, so the null here is not an error.
  EXPECT_EQ(nullptr, grid->objTipoDato());
  EXPECT_EQ("OTRAS:TABLAVALORES", grid->strTipoDato());
  EXPECT_EQ(5, pantalla->objDefItem("lsvHijos", 2)->intTabIndex());
}

TEST(CargaDefiniciones, ScreenGivesTypesWithAListTheListOfTheLanguage) {
  CatalogoPantallas catalogo;
  ListasPedidas listas;
  auto sexo = catalogo.lista().objTipo("SEXO");
  // Puts a different list on the type first, so that the check for "Hombre" below proves that
  // loading the screen replaces a list already there.
  sexo->objListaValores(pruebas::Lista({{"Viejo", "V", "9"}}));
  auto pantalla =
      Carga::DefPantalla(*FilasPantalla(), catalogo.objLista(), "CAS", listas.funcion());
  // One request is expected: SEXO is used by one control, and TEXTO names no value list.
  EXPECT_EQ(std::vector<std::string>{"SEXOS"}, listas.nombres);
  ASSERT_NE(nullptr, sexo->objListaValores());
  EXPECT_EQ("Hombre", sexo->objListaValores()->strTexto(Variant("H")));
  // The screen and the catalogue share one type object, so the new list reaches whoever holds that
  // type.
  EXPECT_EQ(sexo, pantalla->objDefItemByOrigenDato(Variant("SEXO"))->objTipoDato());
  sexo->objListaValores(nullptr);
}

TEST(CargaDefiniciones, ScreenControlOfAnUnknownTypeFailsTheScreen) {
  CatalogoPantallas catalogo;
  pruebas::LineasEventos eventos;
  ListasPedidas listas;
  auto filas = Filas({Fila({{"dpPosicion", int16_t{1}},
                            {"dpControl", "txt"},
                            {"dpTipoControl", "TBX"},
                            {"dpTipoDato", "NOEXISTE"}})});
  // Screens are stricter than record definitions: there an unknown type leaves a null type in the
  // field, while here it ends the load with an error and no screen is returned.
  EsperarError(plataforma::vbErrObjeto,
               [&] { Carga::DefPantalla(*filas, catalogo.objLista(), "CAS", listas.funcion()); });
}

TEST(CargaDefiniciones, ScreenWithoutRowsIsEmpty) {
  CatalogoPantallas catalogo;
  auto filas = Filas({});
  // The null callback is accepted because, without rows, no type that needs a value list is ever
  // reached.
  auto pantalla = Carga::DefPantalla(*filas, catalogo.objLista(), "CAS", nullptr);
  EXPECT_EQ("", pantalla->strNombre());
  EXPECT_EQ("", pantalla->strTitulo());
  EXPECT_EQ("", pantalla->strControl());
  EXPECT_EQ(0, pantalla->intCount());
}

TEST(CargaDefiniciones, AttachesColumnDefinitionsFromTheirDefaultOrNamedTables) {
  CatalogoPantallas catalogo;
  ListasPedidas listas;
  auto pantalla =
      Carga::DefPantalla(*FilasPantalla(), catalogo.objLista(), "CAS", listas.funcion());
  std::vector<std::string> pedidas;
  // The screen must be loaded first, because this step goes through its controls and asks the
  // callback for the columns of each grid-like one. The two text controls cause no request.
  Carga::AdjuntarDefGrids(
      *pantalla, [&](Carga::TipoGrid tipo, const std::string& nombre, const std::string& tabla) {
        pedidas.push_back(std::to_string(static_cast<int>(tipo)) + " " + tabla + " " + nombre);
        auto columnas = std::make_shared<Collection>();
        // The set holds its own name as its one element, so the checks below can tell which set
        // ended up on which control.
        columnas->Add(Variant(nombre));
        return columnas;
      });
  // Requests come in the order of the controls. The leading number is the grid type: 0 for the GRD
  // control, 2 for LSV and 1 for EDGRD. Only the first names its table, with "OTRAS:"; the others
  // get the default table of their kind. The extra parentheses stop the macro from splitting the
  // braced list at its commas.
  EXPECT_EQ(
      (std::vector<std::string>{"0 OTRAS TABLAVALORES", "2 DefListas HIJOS", "1 DefEGrids PARTES"}),
      pedidas);
  EXPECT_EQ("TABLAVALORES", pantalla->objDefGrid("grdLista0")->Item(Variant(int32_t{1})).Texto());
  EXPECT_EQ("PARTES", pantalla->objDefGrid("edgPartes0")->Item(Variant(int32_t{1})).Texto());
  EXPECT_EQ("HIJOS", pantalla->objDefListView("lsvHijos2")->Item(Variant(int32_t{1})).Texto());
  // List views are stored apart from grids, so asking for one as a grid gives null even though its
  // key exists on the other side.
  EXPECT_EQ(nullptr, pantalla->objDefGrid("lsvHijos2"));
}

TEST(CargaDefiniciones, GridLikeItemWithoutNameFailsTheAttachment) {
  CatalogoPantallas catalogo;
  auto filas =
      Filas({Fila({{"dpPosicion", int16_t{1}}, {"dpControl", "grd"}, {"dpTipoControl", "GRD"}})});
  // The screen itself loads without complaint although the grid has no dpTipoDato; the gap only
  // matters when the columns are attached.
  auto pantalla = Carga::DefPantalla(*filas, catalogo.objLista(), "CAS", nullptr);
  EsperarError(plataforma::vbErrSubindice, [&] {
    // The callback would return a valid set if asked, so the expected error can come only from
    // working out the name.
    Carga::AdjuntarDefGrids(*pantalla, [](Carga::TipoGrid, const std::string&, const std::string&) {
      return std::make_shared<Collection>();
    });
  });
}

// Rows shared by the three kinds of grid. They include a header with a negative length, a full
// column, a column with no text in "EUS", and a last one whose field and type are blank.
std::shared_ptr<Collection> FilasGrid() {
  return Filas({
      Fila({{"dgNombre", "G"},
            {"dgPosicion", int16_t{0}},
            {"dgMaxLong", int16_t{-1}},
            {"dgAncho", int32_t{100}},
            {"dgTextoCAS", "Cabecera"}}),
      Fila({{"dgPosicion", int16_t{1}},
            {"dgMaxLong", int16_t{10}},
            {"dgAncho", int32_t{1500}},
            {"dgFijo", "S"},
            {"dgIndice", "S"},
            {"dgDeSalida", "S"},
            {"dgOrigenDato", "CODIGO"},
            {"dgTipoDato", "TEXTO"},
            {"dgTextoCAS", "Código"},
            {"dgTextoEUS", "Kodea"}}),
      Fila({{"dgPosicion", int16_t{2}},
            {"dgOrigenDato", "SEXO"},
            {"dgTipoDato", "SEXO"},
            {"dgTextoCAS", "Sexo"}}),
      Fila({{"dgPosicion", int16_t{3}}, {"dgOrigenDato", " "}, {"dgTipoDato", ""}}),
  });
}

TEST(CargaDefiniciones, GridItemsFollowTheRowsHeaderIncluded) {
  CatalogoPantallas catalogo;
  for (auto tipo : {Carga::TipoGrid::Grid, Carga::TipoGrid::ListView}) {
    SCOPED_TRACE(static_cast<int>(tipo));
    // No callback is passed although SEXO has a value list: plain grids and list views do not ask
    // for lists, and would fail here if they did.
    auto columnas = Carga::DefGrid(tipo, *FilasGrid(), catalogo.objLista(), "EUS", nullptr);
    // Here the header is an item too, unlike in the other definitions, so four rows give four
    // columns and the row at position 1 has index 2.
    ASSERT_EQ(4, columnas->Count());
    auto cabecera = En<clsDefGridItem>(*columnas, Variant(int32_t{1}));
    EXPECT_TRUE(cabecera->booCabecera());
    EXPECT_EQ(1, cabecera->intIndex());
    // The row says -1, and a negative length is brought up to 0.
    EXPECT_EQ(0, cabecera->intMaxLong());
    EXPECT_EQ(100, cabecera->lngAncho());
    EXPECT_EQ("", cabecera->strEtiqueta());
    auto codigo = En<clsDefGridItem>(*columnas, Variant(int32_t{2}));
    EXPECT_FALSE(codigo->booCabecera());
    EXPECT_EQ(2, codigo->intIndex());
    EXPECT_EQ(10, codigo->intMaxLong());
    EXPECT_TRUE(codigo->booFijo());
    EXPECT_TRUE(codigo->booIndice());
    // The row has dgDeSalida "S", but these two kinds of grid do not take that flag; the edit grid
    // does.
    EXPECT_FALSE(codigo->booDeSalida());
    EXPECT_EQ("Kodea", codigo->strEtiqueta());
    EXPECT_EQ("", codigo->strNombre());
    EXPECT_EQ(catalogo.lista().objTipo("TEXTO"), codigo->objTipoDato());
    // A blank type is allowed and leaves the column without one.
    EXPECT_EQ(nullptr, En<clsDefGridItem>(*columnas, Variant(int32_t{4}))->objTipoDato());
    // Columns are added without a key here, so they can be reached only by position.
    EXPECT_FALSE(columnas->Contiene("CODIGO"));
  }
}

TEST(CargaDefiniciones, EditGridKeysColumnsByFieldAndAttachesLists) {
  CatalogoPantallas catalogo;
  ListasPedidas listas;
  auto columnas = Carga::DefGrid(Carga::TipoGrid::EGrid, *FilasGrid(), catalogo.objLista(), "CAS",
                                 listas.funcion());
  ASSERT_EQ(4, columnas->Count());
  // An edit grid keys its columns by dgOrigenDato, which makes this lookup by field possible.
  auto codigo = En<clsDefGridItem>(*columnas, Variant("codigo"));
  EXPECT_EQ(2, codigo->intIndex());
  EXPECT_TRUE(codigo->booDeSalida());
  // The flags are the reverse of the plain grid's: the same row has "S" in all three, but an edit
  // grid keeps dgDeSalida and ignores dgFijo and dgIndice.
  EXPECT_FALSE(codigo->booFijo());
  EXPECT_FALSE(codigo->booIndice());
  EXPECT_EQ(3, En<clsDefGridItem>(*columnas, Variant("SEXO"))->intIndex());
  // This column has a blank field and therefore no key, yet it still takes its place and can be
  // reached by position.
  EXPECT_EQ(4, En<clsDefGridItem>(*columnas, Variant(int32_t{4}))->intIndex());
  EXPECT_EQ(std::vector<std::string>{"SEXOS"}, listas.nombres);
  catalogo.lista().objTipo("SEXO")->objListaValores(nullptr);
}

TEST(CargaDefiniciones, EditGridFailuresEndTheLoad) {
  CatalogoPantallas catalogo;
  pruebas::LineasEventos eventos;
  ListasPedidas listas;
  // Keys ignore case, so "A" and "a" are the same column and the second one cannot be added.
  auto repetida = Filas({Fila({{"dgPosicion", int16_t{1}}, {"dgOrigenDato", "A"}}),
                         Fila({{"dgPosicion", int16_t{2}}, {"dgOrigenDato", "a"}})});
  EsperarError(plataforma::vbErrClaveRepetida, [&] {
    Carga::DefGrid(Carga::TipoGrid::EGrid, *repetida, catalogo.objLista(), "CAS", listas.funcion());
  });
  auto sinTipo = Filas({Fila({{"dgPosicion", int16_t{1}}, {"dgTipoDato", "NOEXISTE"}})});
  EsperarError(plataforma::vbErrObjeto, [&] {
    Carga::DefGrid(Carga::TipoGrid::EGrid, *sinTipo, catalogo.objLista(), "CAS", listas.funcion());
  });
  // The same rows that fail as an edit grid load as a plain one, where an unknown type only leaves
  // the column without a type.
  auto grid = Carga::DefGrid(Carga::TipoGrid::Grid, *sinTipo, catalogo.objLista(), "CAS", nullptr);
  EXPECT_EQ(nullptr, En<clsDefGridItem>(*grid, Variant(int32_t{1}))->objTipoDato());
}

// Only the CAS text is filled in, and it is made from the action so that each label is different.
// The std::string is needed because two plain character pointers cannot be joined with +.
std::shared_ptr<Collection> FilaMenu(const char* menu, int16_t indice, const char* accion) {
  return Fila({{"dmNombre", "PRINCIPAL"},
               {"dmNivel", int16_t{1}},
               {"dmMenu", menu},
               {"dmIndex", indice},
               {"dmAccion", accion},
               {"dmBoton", "btn"},
               {"dmVista", "*"},
               {"dmCheck", "S"},
               {"dmTextoCAS", std::string("Texto ") + accion}});
}

TEST(CargaDefiniciones, GroupsMenuRowsByRunsOfOneControl) {
  auto filas = Filas({FilaMenu("mnuArchivo", 0, "NUEVO"), FilaMenu("mnuArchivo", 1, "ABRIR"),
                      FilaMenu("mnuArchivo", 2, " "), FilaMenu("mnuAyuda", 0, "ACERCA"),
                      FilaMenu("mnuAyuda", 1, "INDICE")});
  auto menus = Carga::DefMenu(*filas, "CAS");
  ASSERT_NE(nullptr, menus);
  // Rows that follow each other with the same dmMenu form one group: three for mnuArchivo and two
  // for mnuAyuda.
  ASSERT_EQ(2, menus->Count());
  auto archivo = En<Collection>(*menus, Variant("MNUARCHIVO"));
  ASSERT_EQ(3, archivo->Count());
  // Inside a group the key is the action, again without regard to case.
  auto abrir = En<clsDefMenuItem>(*archivo, Variant("abrir"));
  EXPECT_EQ("mnuArchivo", abrir->strControl());
  EXPECT_EQ(1, abrir->intIndex());
  EXPECT_EQ("btn", abrir->strBoton());
  EXPECT_EQ("*", abrir->strVista());
  EXPECT_TRUE(abrir->booCheck());
  EXPECT_EQ("Texto ABRIR", abrir->strEtiqueta());
  // The third row has a blank action, so it has no key and is fetched by position. Its index is 2
  // because it comes from dmIndex, which starts at 0, and not from the place in the group.
  EXPECT_EQ(2, En<clsDefMenuItem>(*archivo, Variant(int32_t{3}))->intIndex());
  EXPECT_EQ(2, En<Collection>(*menus, Variant("mnuAyuda"))->Count());
  auto vacias = Filas({});
  EXPECT_EQ(nullptr, Carga::DefMenu(*vacias, "CAS"));
}

TEST(CargaDefiniciones, MenuRowsThatCannotBeGroupedFailTheMenu) {
  // A group ends when the control changes, so m, n, m opens a second group under a key already in
  // use. The change is detected with case, but keys are compared without it: "M" after "m" starts
  // a new group and then collides with the old one. This is why rows must arrive sorted by
  // control.
  struct {
    const char* caso;
    std::shared_ptr<Collection> filas;
    int32_t numero;
  } casos[] = {
      {"repeated action", Filas({FilaMenu("m", 0, "A"), FilaMenu("m", 1, "a")}),
       plataforma::vbErrClaveRepetida},
      {"control coming back",
       Filas({FilaMenu("m", 0, "A"), FilaMenu("n", 0, "B"), FilaMenu("m", 1, "C")}),
       plataforma::vbErrClaveRepetida},
      {"other case is another run", Filas({FilaMenu("m", 0, "A"), FilaMenu("M", 1, "B")}),
       plataforma::vbErrClaveRepetida},
      {"blank first control", Filas({FilaMenu("", 0, "A")}), plataforma::vbErrObjeto},
  };
  for (const auto& c : casos) {
    // The helper reports its own line on failure, so the case name is what identifies the row that
    // failed.
    SCOPED_TRACE(c.caso);
    EsperarError(c.numero, [&] { Carga::DefMenu(*c.filas, "CAS"); });
  }
}

}  // namespace
}  // namespace QZDatos
