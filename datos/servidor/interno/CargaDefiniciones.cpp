/*
 * Turns metadata rows into record, access, screen, grid, menu and value-list definitions.
 * ParaCadaFila presents the rows by column name, a lambda or item builder fills one item from
 * each, and the loader adds it to the container it returns. Nothing here runs a query: value lists
 * and column definitions are asked for through the callbacks the caller passes. A screen takes two
 * steps, since AdjuntarDefGrids walks the items that DefPantalla has already added. Types come
 * from one shared catalogue, so attaching a value list changes the catalogue's own type object.
 */
#include "datos/servidor/interno/CargaDefiniciones.h"

#include "base/FuncionesBasicas.h"
#include "base/clsColPropiedades.h"
#include "datos/modelo/clsDefAccesoBD.h"
#include "datos/modelo/clsDefAccesoBDItem.h"
#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsDefRegistroItem.h"
#include "datos/modelo/clsListaValores.h"
#include "datos/modelo/clsListaValoresItem.h"
#include "datos/modelo/clsTipoPrivado.h"
#include "datos/modelo/clsTipoPublico.h"
#include "datos/modelo/clsTiposLista.h"
#include "datos/modelo/interno/LlaveDefiniciones.h"
#include "datos/servidor/clsDefGridItem.h"
#include "datos/servidor/clsDefMenuItem.h"
#include "datos/servidor/clsDefPantalla.h"
#include "datos/servidor/interno/SentenciasServidor.h"
#include "plataforma/Cadenas.h"
#include "plataforma/ErrorVB.h"

namespace QZDatos::interno {

// The loaders take the key of the definition setters from here.
struct Cargadores {
  static LlaveDefiniciones Llave() { return {}; }
};

}  // namespace QZDatos::interno

namespace QZDatos::interno::CargaDefiniciones {

namespace {

// One key serves every loader below. Setters called without it, such as booObligatorio and
// strEtiqueta, do not ask for one.
const LlaveDefiniciones kLlave = Cargadores::Llave();

using plataforma::Collection;
using plataforma::Variant;
using QZBase::FuncionesBasicas::booStrVacio;

// Reads each row of the view in turn through one row reader.
template <class F>
void ParaCadaFila(const Collection& filas, F&& hacer) {
  // The reader is pointed at the next row on each turn, so a callback has to copy out what it
  // wants to keep and must not hold on to the reader itself.
  QZBase::clsColPropiedades fila;
  for (const auto& elemento : filas) {
    fila.colPropiedades(elemento.valor.Objeto_<Collection>());
    hacer(fila);
  }
}

bool Bandera(const QZBase::clsColPropiedades& fila, const char* columna) {
  // The comparison is exact: only the text "S" sets a flag, while "s" or an empty text gives
  // false.
  return fila.strPropiedad(Variant(columna)) == "S";
}

std::string Texto(const QZBase::clsColPropiedades& fila, const std::string& columna) {
  return fila.strPropiedad(Variant(columna));
}

const clsTiposLista& Catalogo(const std::shared_ptr<clsTiposLista>& tipos) {
  // The catalogue is checked when a type is first needed, not on entry, so a screen or grid whose
  // rows name no type loads without one.
  if (!tipos) plataforma::Raise(plataforma::vbErrObjeto, "ServApp");
  return *tipos;
}

// Gives a presentation type with a value list the list of the current
// language. The catalogue's types are shared, so every holder of the type
// sees the new list.
void AdjuntarListaValores(const std::shared_ptr<clsTipoPublico>& tipo,
                          const FuncionListaValores& listaValores) {
  if (!tipo) plataforma::Raise(plataforma::vbErrObjeto, "ServApp");
  if (!tipo->booTieneListaValores()) return;
  // The old list is dropped before the new one is asked for. If listaValores raises, the type is
  // left with no list instead of keeping one from an earlier load, perhaps in another language.
  tipo->objListaValores(nullptr);
  tipo->objListaValores(listaValores(tipo->strListaValores()));
}

// Splits "table:name"; a name alone is read from the default table.
SubDefinicion Partir(const std::string& texto, const std::string& tablaPorDefecto) {
  std::vector<std::string> partes;
  // With the default table T, "X" gives table T and name X, and "U:X" gives table U and name X.
  // Pieces after the second are ignored, and a text that yields no piece raises 9.
  const int16_t n = QZBase::FuncionesBasicas::intTrocear(texto, ":", partes);
  if (n < 1) plataforma::Raise(plataforma::vbErrSubindice, "ServApp");
  if (n == 1) return {tablaPorDefecto, partes[0]};
  return {partes[0], partes[1]};
}

std::shared_ptr<clsDefPantaItem> ItemPantalla(const QZBase::clsColPropiedades& fila,
                                              int16_t tabIndex,
                                              const std::shared_ptr<clsTiposLista>& tipos,
                                              const std::string& columnaTexto,
                                              const FuncionListaValores& listaValores) {
  auto item = std::make_shared<clsDefPantaItem>();
  item->strControl(Texto(fila, "dpControl"), kLlave);
  item->intIndex(fila.intPropiedad(Variant("dpIndex")), kLlave);
  // The tab order is the caller's running count of control rows, not a value read from a column.
  item->intTabIndex(tabIndex, kLlave);
  item->strTipoControl(Texto(fila, "dpTipoControl"), kLlave);
  item->intMaxLong(fila.intPropiedad(Variant("dpMaxLong")), kLlave);
  item->strAsociado(Texto(fila, "dpAsociado"), kLlave);
  item->strOrigenDato(Texto(fila, "dpOrigenDato"), kLlave);
  item->strTipoDato(Texto(fila, "dpTipoDato"), kLlave);
  // For the three grid kinds dpTipoDato names a column definition, not a catalogue type. It is
  // stored as text and left for AdjuntarDefGrids, and the catalogue lookup below is skipped.
  const bool esGrid = item->booEsListView() || item->booEsGrid() || item->booEsEditGrid();
  if (!esGrid && !booStrVacio(item->strTipoDato())) {
    item->objTipoDato(Catalogo(tipos).objTipo(item->strTipoDato()), kLlave);
    AdjuntarListaValores(item->objTipoDato(), listaValores);
  }
  item->booDeSalida(Bandera(fila, "dpDeSalida"));
  item->strControlEtiqueta(Texto(fila, "dpControlEtiqueta"), kLlave);
  item->intIndexEtiqueta(fila.intPropiedad(Variant("dpIndexEtiqueta")), kLlave);
  item->strEtiqueta(Texto(fila, columnaTexto));
  item->strCarRellenoEtiq(Texto(fila, "dpCarRellenoEtiq"), kLlave);
  return item;
}

std::shared_ptr<clsDefGridItem> ItemGrid(TipoGrid tipo, const QZBase::clsColPropiedades& fila,
                                         int16_t numero,
                                         const std::shared_ptr<clsTiposLista>& tipos,
                                         const std::string& columnaTexto,
                                         const FuncionListaValores& listaValores) {
  auto item = std::make_shared<clsDefGridItem>();
  // Position 0 marks a header here, but the row still becomes an item and takes a number. In the
  // record, access and screen loaders a row at position 0 describes the whole definition and adds
  // no item.
  if (fila.intPropiedad(Variant("dgPosicion")) == 0) item->booCabecera(true, kLlave);
  item->intIndex(numero, kLlave);
  const int16_t maxLong = fila.intPropiedad(Variant("dgMaxLong"));
  // A negative length is stored as 0, so -1 becomes 0 while 20 stays 20.
  item->intMaxLong(maxLong > 0 ? maxLong : int16_t{0}, kLlave);
  item->lngAncho(fila.lngPropiedad(Variant("dgAncho")), kLlave);
  if (tipo == TipoGrid::EGrid) {
    item->booDeSalida(Bandera(fila, "dgDeSalida"));
  } else {
    item->booFijo(Bandera(fila, "dgFijo"), kLlave);
    item->booIndice(Bandera(fila, "dgIndice"), kLlave);
  }
  item->strOrigenDato(Texto(fila, "dgOrigenDato"), kLlave);
  const std::string tipoDato = Texto(fila, "dgTipoDato");
  if (!booStrVacio(tipoDato)) {
    item->objTipoDato(Catalogo(tipos).objTipo(tipoDato), kLlave);
    // Only edit-grid columns refresh the value list of their type; grid and list-view columns use
    // the type just as the catalogue holds it.
    if (tipo == TipoGrid::EGrid) AdjuntarListaValores(item->objTipoDato(), listaValores);
  }
  item->strEtiqueta(Texto(fila, columnaTexto));
  return item;
}

std::shared_ptr<clsDefMenuItem> ItemMenu(const QZBase::clsColPropiedades& fila,
                                         const std::string& columnaTexto) {
  auto item = std::make_shared<clsDefMenuItem>();
  item->strControl(Texto(fila, "dmMenu"));
  item->intIndex(fila.intPropiedad(Variant("dmIndex")));
  item->strAccion(Texto(fila, "dmAccion"));
  item->strBoton(Texto(fila, "dmBoton"));
  item->strVista(Texto(fila, "dmVista"));
  item->booCheck(Bandera(fila, "dmCheck"));
  item->strEtiqueta(Texto(fila, columnaTexto));
  return item;
}

}  // namespace

std::shared_ptr<clsDefRegistro> DefRegistro(const Collection& filas,
                                            const std::shared_ptr<clsTiposLista>& tipos) {
  if (filas.Count() == 0) return nullptr;
  auto definicion = std::make_shared<clsDefRegistro>();
  ParaCadaFila(filas, [&](const QZBase::clsColPropiedades& fila) {
    // The row at position 0 gives the definition its name and adds no field. It may come anywhere
    // among the rows, because nothing in the other branch depends on the name.
    if (fila.intPropiedad(Variant("drPosicion")) == 0) {
      definicion->strNombre(Texto(fila, "drNombre"));
      return;
    }
    auto item = std::make_shared<clsDefRegistroItem>();
    item->strNombre(Texto(fila, "drCampo"), kLlave);
    item->booObligatorio(Bandera(fila, "drObligatorio"));
    // Spaces around the type code are removed before the lookup, so a padded code finds the same
    // storage type as the bare one.
    item->objTipo(Catalogo(tipos).objTipoPrivado(plataforma::Trim(Texto(fila, "drTipo"))), kLlave);
    item->lngContador(fila.lngPropiedad(Variant("drContador")), kLlave);
    item->strDefinicion(Texto(fila, "drDefinicion"), kLlave);
    definicion->AddDefItem(item);
  });
  return definicion;
}

std::vector<SubDefinicion> SubDefiniciones(const clsDefRegistro& definicion,
                                           const std::string& tablaPadre) {
  std::vector<SubDefinicion> subdefiniciones;
  for (const auto& item : definicion) {
    const auto& tipo = item->objTipo();
    if (!tipo) plataforma::Raise(plataforma::vbErrObjeto, "ServApp");
    // The type is tested before the definition text, so text in drDefinicion on a field that is
    // neither a record nor a list of records is ignored.
    if (!(tipo->booRegistro() || tipo->booListaRegistros()) || booStrVacio(item->strDefinicion())) {
      continue;
    }
    // Repeats are kept: two fields that both name X under parent table T give {T, X} twice. A
    // caller that wants each definition loaded once has to filter them.
    subdefiniciones.push_back(Partir(item->strDefinicion(), tablaPadre));
  }
  return subdefiniciones;
}

std::shared_ptr<clsDefAccesoBD> DefAccesoBD(const Collection& filas,
                                            const std::shared_ptr<clsTiposLista>& tipos) {
  auto definicion = std::make_shared<clsDefAccesoBD>();
  ParaCadaFila(filas, [&](const QZBase::clsColPropiedades& fila) {
    if (fila.intPropiedad(Variant("daPosicion")) == 0) {
      definicion->strNombre(Texto(fila, "daNombre"));
      // The daField column has two uses: at position 0 it holds the name of the database table,
      // and on the other rows the name of a field in it.
      definicion->strTabla(Texto(fila, "daField"));
      return;
    }
    auto item = std::make_shared<clsDefAccesoBDItem>();
    item->strNombre(Texto(fila, "daCampo"), kLlave);
    item->objTipo(Catalogo(tipos).objTipoPrivado(plataforma::Trim(Texto(fila, "daTipo"))), kLlave);
    item->strField(Texto(fila, "daField"), kLlave);
    item->strValorFijo(Texto(fila, "daValor"), kLlave);
    item->strOperador(Texto(fila, "daOperador"), kLlave);
    const std::string claves = Texto(fila, "daClave");
    // With a blank daClave the setter is not called, and the item keeps the keys it was created
    // with.
    if (!booStrVacio(claves)) item->strClaves(claves, kLlave);
    definicion->AddDefItem(item);
  });
  return definicion;
}

std::shared_ptr<clsListaValores> ListaValores(const std::string& nombre, const Collection& filas,
                                              const std::string& idioma) {
  // This test comes before the language code is used, so an empty view gives null even with a code
  // that would be refused. DefPantalla and DefGrid build their column name first and raise 5 even
  // without rows.
  if (filas.Count() == 0) return nullptr;
  // The name is built once for all rows; for the code "ES" it is "lvTextoES".
  const std::string columnaTexto = SentenciasServidor::strColumnaIdioma("lvTexto", idioma);
  auto lista = std::make_shared<clsListaValores>();
  lista->strNombre(nombre);
  ParaCadaFila(filas, [&](const QZBase::clsColPropiedades& fila) {
    auto item = std::make_shared<clsListaValoresItem>();
    item->strValorInt(Texto(fila, "lvValorInt"));
    item->strValorExt(Texto(fila, "lvValorExt"));
    item->strTexto(Texto(fila, columnaTexto));
    lista->AddItem(item);
  });
  return lista;
}

std::shared_ptr<clsDefPantalla> DefPantalla(const Collection& filas,
                                            const std::shared_ptr<clsTiposLista>& tipos,
                                            const std::string& idioma,
                                            const FuncionListaValores& listaValores) {
  const std::string columnaTexto = SentenciasServidor::strColumnaIdioma("dpTexto", idioma);
  auto pantalla = std::make_shared<clsDefPantalla>();
  int16_t controles = 0;
  ParaCadaFila(filas, [&](const QZBase::clsColPropiedades& fila) {
    if (fila.intPropiedad(Variant("dpPosicion")) == 0) {
      pantalla->strNombre(Texto(fila, "dpNombre"), kLlave);
      pantalla->strControl(Texto(fila, "dpControl"), kLlave);
      pantalla->strTitulo(Texto(fila, columnaTexto), kLlave);
      return;
    }
    // The count goes up before the screen accepts the control, so a dropped one still uses its
    // number: if the second of three is refused, the others keep tab indexes 1 and 3.
    ++controles;
    // A control the screen refuses (its key is taken) is dropped.
    pantalla->booAddDefPantaItem(ItemPantalla(fila, controles, tipos, columnaTexto, listaValores));
  });
  return pantalla;
}

void AdjuntarDefGrids(clsDefPantalla& pantalla, const FuncionDefGrid& defGrid) {
  for (const auto& item : pantalla) {
    TipoGrid tipo;
    std::string tablaPorDefecto;
    if (item->booEsGrid()) {
      tipo = TipoGrid::Grid;
      tablaPorDefecto = "DefGrids";
    } else if (item->booEsEditGrid()) {
      tipo = TipoGrid::EGrid;
      tablaPorDefecto = "DefEGrids";
    } else if (item->booEsListView()) {
      tipo = TipoGrid::ListView;
      tablaPorDefecto = "DefListas";
    } else {
      continue;
    }
    // The default table depends on the kind of control, so the same bare name "X" is looked up in
    // DefGrids for a grid and in DefEGrids for an edit grid.
    const SubDefinicion donde = Partir(item->strTipoDato(), tablaPorDefecto);
    auto definicion = defGrid(tipo, donde.nombre, donde.tabla);
    // A definition that cannot be had is not an error here: the control stays on the screen
    // without columns and the loop goes on.
    if (!definicion) continue;
    // The key joins the control name and its index, so control "lst" with index 2 is filed under
    // "lst2". Code that looks the definition up has to build the key the same way.
    const std::string clave = item->strControl() + std::to_string(item->intIndex());
    if (tipo == TipoGrid::ListView) {
      pantalla.AddDefListView(std::move(definicion), clave);
    } else {
      pantalla.AddDefGrid(std::move(definicion), clave);
    }
  }
}

std::shared_ptr<Collection> DefGrid(TipoGrid tipo, const Collection& filas,
                                    const std::shared_ptr<clsTiposLista>& tipos,
                                    const std::string& idioma,
                                    const FuncionListaValores& listaValores) {
  const std::string columnaTexto = SentenciasServidor::strColumnaIdioma("dgTexto", idioma);
  auto columnas = std::make_shared<Collection>();
  int16_t numero = 0;
  ParaCadaFila(filas, [&](const QZBase::clsColPropiedades& fila) {
    // Columns are numbered from 1 in row order, whatever dgPosicion says.
    ++numero;
    auto item = ItemGrid(tipo, fila, numero, tipos, columnaTexto, listaValores);
    // Edit-grid columns can be fetched by their data source, so two with the same source raise the
    // collection's repeated-key error. Grid and list-view columns go in without a key and may
    // share a source, as may edit-grid columns whose source is blank.
    if (tipo == TipoGrid::EGrid && !booStrVacio(item->strOrigenDato())) {
      columnas->Add(Variant(item), Variant(item->strOrigenDato()));
    } else {
      columnas->Add(Variant(item));
    }
  });
  return columnas;
}

std::shared_ptr<Collection> DefMenu(const Collection& filas, const std::string& idioma) {
  if (filas.Count() == 0) return nullptr;
  const std::string columnaTexto = SentenciasServidor::strColumnaIdioma("dmTexto", idioma);
  auto menus = std::make_shared<Collection>();
  std::shared_ptr<Collection> grupo;
  std::string claveGrupo;
  ParaCadaFila(filas, [&](const QZBase::clsColPropiedades& fila) {
    const std::string menu = Texto(fila, "dmMenu");
    // Runs are told apart exactly, letter case included.
    if (menu != claveGrupo) {
      // A change of menu closes the run before it; on the first row there is no run to close. Rows
      // A, A, B give group A with two items and group B with one. The rows of one menu have to be
      // adjacent: A, B, A would add a second group under key A, and the collection refuses it.
      if (grupo) menus->Add(Variant(grupo), Variant(claveGrupo));
      grupo = std::make_shared<Collection>();
      claveGrupo = menu;
    }
    // A blank menu control on the first row has no group to go into.
    if (!grupo) plataforma::Raise(plataforma::vbErrObjeto, "ServApp");
    auto item = ItemMenu(fila, columnaTexto);
    // Trimming serves only this test; the key is the action as it was read. Items with a blank
    // action can be reached by position only, and a repeated action within one group raises.
    if (plataforma::Trim(item->strAccion()).empty()) {
      grupo->Add(Variant(item));
    } else {
      grupo->Add(Variant(item), Variant(item->strAccion()));
    }
  });
  // Only a change of menu closes a run inside the loop, so the last one is added here. The group
  // cannot be null: there is at least one row, and a row without a group has already raised.
  menus->Add(Variant(grupo), Variant(claveGrupo));
  return menus;
}

}  // namespace QZDatos::interno::CargaDefiniciones
