#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/Collection.h"

namespace QZDatos {
class clsDefAccesoBD;
class clsDefPantalla;
class clsDefRegistro;
class clsListaValores;
class clsTiposLista;
}  // namespace QZDatos

// The definitions of the application server built from the rows of their
// metadata tables (a collection of rows, each keyed by column name, as the
// connection's view gives them). Language-dependent columns are read under
// their base name followed by the language code. Each function raises what
// goes wrong to its caller: 91 for types asked of a missing catalogue or
// value-list flags of a missing type, 5 for a refused language code, the
// collection's errors for repeated keys.
namespace QZDatos::interno::CargaDefiniciones {

// The kinds of column definition, told apart by the flags they read and by
// how their items are keyed.
enum class TipoGrid { Grid, EGrid, ListView };

// Gives the value list of that name, or null when there is none.
using FuncionListaValores = std::function<std::shared_ptr<clsListaValores>(const std::string&)>;
// Gives the column definition of that kind, name and table, or null.
using FuncionDefGrid = std::function<std::shared_ptr<plataforma::Collection>(
    TipoGrid, const std::string& nombre, const std::string& tabla)>;

// A sub-definition to load: its table and its name.
struct SubDefinicion {
  std::string tabla;
  std::string nombre;
};

// The record definition of the rows; null when there are none.
std::shared_ptr<clsDefRegistro> DefRegistro(const plataforma::Collection& filas,
                                            const std::shared_ptr<clsTiposLista>& tipos);
// The record definitions that the REG and LREG fields name, in field order:
// the name alone is read from the parent's table. Raises 91 for a field
// without a storage type.
std::vector<SubDefinicion> SubDefiniciones(const clsDefRegistro& definicion,
                                           const std::string& tablaPadre);
// The access definition of the rows, empty when there are none.
std::shared_ptr<clsDefAccesoBD> DefAccesoBD(const plataforma::Collection& filas,
                                            const std::shared_ptr<clsTiposLista>& tipos);
// The value list of the rows; null when there are none.
std::shared_ptr<clsListaValores> ListaValores(const std::string& nombre,
                                              const plataforma::Collection& filas,
                                              const std::string& idioma);
// The screen of the rows, empty when there are none, without its column
// definitions; the presentation types that have a value list are given the
// one of the current language.
std::shared_ptr<clsDefPantalla> DefPantalla(const plataforma::Collection& filas,
                                            const std::shared_ptr<clsTiposLista>& tipos,
                                            const std::string& idioma,
                                            const FuncionListaValores& listaValores);
// Attaches to the screen the column definition of each grid, edit grid and
// list view, named by its strTipoDato (name, or table ":" name). Raises 9
// for such an item without a name.
void AdjuntarDefGrids(clsDefPantalla& pantalla, const FuncionDefGrid& defGrid);
// The column definition of the rows (empty when there are none).
std::shared_ptr<plataforma::Collection> DefGrid(TipoGrid tipo, const plataforma::Collection& filas,
                                                const std::shared_ptr<clsTiposLista>& tipos,
                                                const std::string& idioma,
                                                const FuncionListaValores& listaValores);
// The menus of the rows, one group per run of one menu control; null when
// there are no rows.
std::shared_ptr<plataforma::Collection> DefMenu(const plataforma::Collection& filas,
                                                const std::string& idioma);

}  // namespace QZDatos::interno::CargaDefiniciones
