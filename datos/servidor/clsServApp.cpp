/*
 * Serves the application's definitions (records, queries, screens, grids, menus, value lists) and
 * its messages from database tables, in the current language. Abrir must run first: it loads the
 * type catalogue, the languages and the currencies that the readers depend on. A request for a
 * definition looks in the cache, and on a miss builds the SQL, fetches the rows through Vista, has
 * the loader turn them into an object and caches it. Messages are read from the database each
 * time. Failures trapped with TratarError show a box and are remembered until ResetErr.
 */
#include "datos/servidor/clsServApp.h"

#include <set>
#include <vector>

#include "base/clsColPropiedades.h"
#include "datos/modelo/clsDefAccesoBD.h"
#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsListaValores.h"
#include "datos/modelo/clsTiposLista.h"
#include "datos/modelo/interno/LiteralSQL.h"
#include "datos/servidor/clsConexionBD.h"
#include "datos/servidor/clsDefPantalla.h"
#include "datos/servidor/clstablaValores.h"
#include "datos/servidor/interno/CargaDefiniciones.h"
#include "datos/servidor/interno/SentenciasServidor.h"
#include "datos/servidor/interno/clsCacheObjetos.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/MsgBox.h"
#include "plataforma/dao/Recordset.h"

namespace QZDatos {

namespace {

using plataforma::Collection;
using plataforma::Variant;
namespace Carga = interno::CargaDefiniciones;
namespace Sql = interno::SentenciasServidor;

// Kinds handed to the cache along with each definition. Edit grids and list views are filed with
// the screens, plain grids and menus with the others.
constexpr int32_t kTipoOtros = 1;
constexpr int32_t kTipoPantallas = 2;
constexpr int32_t kTipoRegistros = 3;

// Closes a record set however the reading ends.
class CierreRecordset {
 public:
  explicit CierreRecordset(std::shared_ptr<plataforma::dao::Recordset> rs) : rs_(std::move(rs)) {}
  // Close may raise, and an exception leaving a destructor ends the program, so it is ignored
  // here. A null record set is accepted.
  ~CierreRecordset() {
    plataforma::Ignorar([&] {
      if (rs_) rs_->Close();
    });
  }
  // Not copyable, since two guards would close the same record set twice.
  CierreRecordset(const CierreRecordset&) = delete;
  CierreRecordset& operator=(const CierreRecordset&) = delete;

 private:
  std::shared_ptr<plataforma::dao::Recordset> rs_;
};

// A definition that needs nothing after it is cached.
constexpr auto kSinCompletar = [](const auto&) {};

// Joins the parts with nothing between them: "DefPan$" and "Clientes" give "DefPan$Clientes". Used
// for cache keys and for the origins shown in error boxes.
std::string Unir(std::initializer_list<std::string_view> partes) {
  std::string texto;
  for (const std::string_view parte : partes) texto += parte;
  return texto;
}

uint8_t Digitos(const QZBase::clsColPropiedades& fila, const char* columna) {
  const int16_t valor = fila.intPropiedad(Variant(columna));
  // Checked before narrowing, because the cast would wrap silently: 256 would become 0 digits and
  // -1 would become 255.
  if (valor < 0 || valor > 255) plataforma::Raise(plataforma::vbErrDesbordamiento, "ServApp");
  return static_cast<uint8_t>(valor);
}

}  // namespace

// Only the connection object and an empty cache exist after construction. Until Abrir has chosen a
// language and a currency, strIdioma and strMoneda raise 91.
clsServApp::clsServApp()
    : objAppBD_(std::make_shared<clsConexionBD>()),
      objCache_(std::make_unique<interno::clsCacheObjetos>()) {}

clsServApp::~clsServApp() {
  plataforma::Ignorar([&] {
    colIdiomas_.reset();
    objIdioma_.reset();
    filaIdioma_.reset();
    colMonedas_.reset();
    objMoneda_.reset();
    filaMoneda_.reset();
    // The cached definitions go before the catalogue whose types they were built with, and the
    // connection is closed last.
    objCache_.reset();
    CerrarCatalogo();
    if (objAppBD_) objAppBD_->booCerrar();
  });
}

int32_t clsServApp::lngMaxNumObjetosCache() const { return objCache_->lngMaxNumObjetosCache(); }

void clsServApp::lngMaxNumObjetosCache(const int32_t& p_lngMax) {
  objCache_->lngMaxNumObjetosCache(p_lngMax);
}

// An object of another type under the same key counts as a miss, because the dynamic cast answers
// null.
template <class T>
std::shared_ptr<T> clsServApp::objObjetoCache(const std::string& p_strClave) const {
  return std::dynamic_pointer_cast<T>(objCache_->Objeto(Variant(p_strClave)));
}

// A definition from the cache under the key made of `p_clave`, or read by
// `p_leer`, cached with `p_lngTipo` (a null one is not) and then completed by
// `p_completar`. A failure shows its box under the origin made of `p_origen`
// and answers null.
template <class T, class Leer, class Completar>
std::shared_ptr<T> clsServApp::objDefinicion(std::initializer_list<std::string_view> p_clave,
                                             int32_t p_lngTipo,
                                             std::initializer_list<std::string_view> p_origen,
                                             const Leer& p_leer, const Completar& p_completar) {
  return plataforma::Atrapar(
      "clsServApp", "objDefinicion", std::shared_ptr<T>(),
      [&]() -> std::shared_ptr<T> {
        const std::string clave = Unir(p_clave);
        // A cached definition is returned at once, so p_completar runs only for one that has just
        // been read.
        if (auto cacheada = objObjetoCache<T>(clave)) return cacheada;
        std::shared_ptr<T> definicion = p_leer();
        if (!definicion) return nullptr;
        objCache_->Add(definicion, clave, p_lngTipo);
        p_completar(*definicion);
        return definicion;
      },
      [&] { TratarError(Unir(p_origen)); });
}

// Turns a missing connection or a missing result into error 91, so callers can dereference the
// answer without testing it. It traps nothing itself; the error goes to whichever method asked for
// the rows.
std::shared_ptr<Collection> clsServApp::Vista(const std::string& p_strSQL) const {
  if (!objAppBD_) plataforma::Raise(plataforma::vbErrObjeto, "ServApp");
  auto filas = objAppBD_->colSQLCrearVista(p_strSQL);
  if (!filas) plataforma::Raise(plataforma::vbErrObjeto, "ServApp");
  return filas;
}

// Must be called while an error is being handled, since it takes the number and description from
// the error in course. The stored values stay until the next failure or ResetErr.
void clsServApp::TratarError(const std::string& p_strOrigen) {
  const plataforma::ErrorVB error = plataforma::MostrarErrorEnCurso(p_strOrigen);
  lngErrNum_ = error.Number();
  strErrDes_ = error.Description();
  strErrOrigen_ = p_strOrigen;
}

void clsServApp::CerrarCatalogo() {
  // The catalogue and its types keep each other alive until its Cerrar;
  // types already handed out keep working with the digits they had.
  if (objTiposLista_) objTiposLista_->Cerrar();
  objTiposLista_.reset();
}

// Replaces the catalogue with a new one, filled from the database types, then the private types,
// then the four tables of public types. The digits for amounts are not set here: Abrir gets them
// in later through strMoneda.
void clsServApp::CargarTipos() {
  CerrarCatalogo();
  objTiposLista_ = std::make_shared<clsTiposLista>();
  auto filas = Vista(Sql::strTipos("TiposBD"));
  objTiposLista_->booCargarTiposBD(filas);
  filas = Vista(Sql::strTipos("TiposPrivados"));
  objTiposLista_->booCargarTiposPrivados(filas);
  for (const char* tabla : {"TiposTexto", "TiposNumericos", "TiposFecha", "TiposObjeto"}) {
    filas = Vista(Sql::strTipos(tabla));
    objTiposLista_->booCargarTiposPublicos(filas);
  }
}

// Builds a collection that answers both by position and by the text in p_strColumnaClave. Abrir
// uses position 1 for its defaults, and the setters look rows up by code.
std::shared_ptr<Collection> clsServApp::Cargar(const Collection& p_colFilas,
                                               const char* p_strColumnaClave) {
  auto coleccion = std::make_shared<Collection>();
  QZBase::clsColPropiedades fila;
  for (const auto& elemento : p_colFilas) {
    // One reader is pointed at each row in turn just to get its key; what is stored is the row
    // itself.
    fila.colPropiedades(elemento.valor.Objeto_<Collection>());
    coleccion->Add(elemento.valor, Variant(fila.strPropiedad(Variant(p_strColumnaClave))));
  }
  return coleccion;
}

void clsServApp::Abrir() {
  plataforma::Ejecutar(
      "clsServApp", "Abrir",
      [&] {
        // Definitions built on the former catalogue would keep its types (an
        // amount column keeping the decimals of the former currency).
        objCache_->Clear();
        // The types come first because strMoneda, called at the end, raises 91 when there is no
        // catalogue to receive its digits.
        CargarTipos();
        colIdiomas_ = Cargar(*Vista(Sql::strIdiomas()), "idClave");
        if (!objIdioma_) objIdioma_ = std::make_shared<QZBase::clsColPropiedades>();
        // The first language row becomes the current one.
        auto primera = colIdiomas_->Item(Variant(int32_t{1})).Objeto_<Collection>();
        // The code becomes part of column names, at start-up as on a change.
        QZBase::clsColPropiedades lector;
        // A separate reader is used so that a rejected code leaves filaIdioma_ and objIdioma_ as
        // they were.
        lector.colPropiedades(primera);
        if (!Sql::booCodigoIdioma(lector.strPropiedad(Variant("idClave")))) {
          plataforma::Raise(plataforma::vbErrLlamadaNoValida, "ServApp");
        }
        filaIdioma_ = primera;
        objIdioma_->colPropiedades(filaIdioma_);
        strIdioma(objIdioma_->strPropiedad(Variant("idClave")));
        colMonedas_ = Cargar(*Vista(Sql::strMonedas()), "moClave");
        if (!objMoneda_) objMoneda_ = std::make_shared<QZBase::clsColPropiedades>();
        filaMoneda_ = colMonedas_->Item(Variant(int32_t{1})).Objeto_<Collection>();
        objMoneda_->colPropiedades(filaMoneda_);
        // Selecting the row above does not touch the catalogue; this call copies the currency's
        // whole and decimal digits into it.
        strMoneda(objMoneda_->strPropiedad(Variant("moClave")));
      },
      [&] { TratarError("[ServApp]: Iniciar"); });
}

// Answers from the cache by name alone, so the table and the recursive flag matter only on a miss.
// Sub-definitions are loaded for their effect on the cache and are not returned. An error while
// reading one of them is trapped in SubDefinicionesNuevas, so the definition asked for is still
// returned.
std::shared_ptr<clsDefRegistro> clsServApp::objGetDefRegistro(const std::string& p_strNombre,
                                                              bool p_booCargaRecursiva,
                                                              const std::string& p_strDefRegTabla) {
  return plataforma::Atrapar(
      "clsServApp", "objGetDefRegistro", std::shared_ptr<clsDefRegistro>(),
      [&]() -> std::shared_ptr<clsDefRegistro> {
        if (auto cacheada = objObjetoCache<clsDefRegistro>("DefReg$" + p_strNombre))
          return cacheada;
        auto definicion = LeerDefRegistro(p_strNombre, p_strDefRegTabla);
        if (definicion && p_booCargaRecursiva)
          CargarSubDefiniciones(*definicion, p_strNombre, p_strDefRegTabla);
        return definicion;
      },
      [&] { TratarError("[ServApp]: objGetDefRegistro, " + p_strNombre); });
}

// Reads one record definition and caches it under the key that objGetDefRegistro and
// SubDefinicionesNuevas look up, so the prefix must match in all three. A null result is not
// cached and will be read again next time. It has no trap of its own; both callers supply one.
std::shared_ptr<clsDefRegistro> clsServApp::LeerDefRegistro(const std::string& p_strNombre,
                                                            const std::string& p_strDefRegTabla) {
  auto filas = Vista(Sql::strDefinicion(p_strDefRegTabla, "drNombre", p_strNombre, "drPosicion"));
  auto definicion = Carga::DefRegistro(*filas, objTiposLista_);
  if (definicion) objCache_->Add(definicion, "DefReg$" + p_strNombre, kTipoRegistros);
  return definicion;
}

// Walks the chain of sub-definitions depth first, in the order a recursive
// load would take, on a stack of its own: a chain of thousands of
// definitions must not exhaust the machine's stack. Each definition is
// visited once, so definitions that name each other end the walk even when
// the cache could not keep them.
void clsServApp::CargarSubDefiniciones(const clsDefRegistro& p_objDefRegistro,
                                       const std::string& p_strNombre,
                                       const std::string& p_strDefRegTabla) {
  // The sub-definitions of one definition and the position of the next one to visit.
  struct Nivel {
    std::vector<Carga::SubDefinicion> subs;
    size_t siguiente = 0;
  };
  // Names are compared in upper case, so "Cliente" and "CLIENTE" count as one. The starting name
  // is in the set from the beginning, which stops a sub-definition that points back to it.
  std::set<std::string> vistas = {plataforma::UCase(p_strNombre)};
  std::vector<Nivel> pila;
  pila.push_back({Carga::SubDefiniciones(p_objDefRegistro, p_strDefRegTabla)});
  // If A names B and C, and B names D, the stack holds A's list, then B's on top of it. The order
  // of loading is therefore B, D, C.
  while (!pila.empty()) {
    Nivel& nivel = pila.back();
    if (nivel.siguiente == nivel.subs.size()) {
      pila.pop_back();
      continue;
    }
    // Copied, and the position advanced, before anything is pushed: growing the vector may move
    // its elements and leave `nivel` dangling. Do not use `nivel` after the push below.
    const Carga::SubDefinicion sub = nivel.subs[nivel.siguiente++];
    // The insertion reports false for a name already seen, which is then skipped without a look-up
    // or a read.
    if (!vistas.insert(plataforma::UCase(sub.nombre)).second) continue;
    std::vector<Carga::SubDefinicion> subs = SubDefinicionesNuevas(sub);
    if (!subs.empty()) pila.push_back({std::move(subs)});
  }
}

// Loads one sub-definition and gives the ones it names in turn. A cached one
// gives none, as its own load took care of them; a failure shows the box
// under its name and the walk goes on with the next.
std::vector<Carga::SubDefinicion> clsServApp::SubDefinicionesNuevas(
    const Carga::SubDefinicion& p_sub) {
  return plataforma::Atrapar(
      "clsServApp", "SubDefinicionesNuevas", std::vector<Carga::SubDefinicion>(),
      [&]() -> std::vector<Carga::SubDefinicion> {
        if (objObjetoCache<clsDefRegistro>("DefReg$" + p_sub.nombre)) return {};
        auto definicion = LeerDefRegistro(p_sub.nombre, p_sub.tabla);
        if (!definicion) return {};
        // The table this definition was read from is passed on to the loader for its own
        // sub-definitions.
        return Carga::SubDefiniciones(*definicion, p_sub.tabla);
      },
      [&] { TratarError("[ServApp]: objGetDefRegistro, " + p_sub.nombre); });
}

// The table is part of this key, unlike those of the other definitions. The query "Ventas" from
// tables "T1" and "T2" is cached as "DefAccBD$T1Ventas" and "DefAccBD$T2Ventas".
std::shared_ptr<clsDefAccesoBD> clsServApp::objGetDefAccesoBD(const std::string& p_strNombre,
                                                              const std::string& p_strDefBDTabla) {
  return objDefinicion<clsDefAccesoBD>(
      {"DefAccBD$", p_strDefBDTabla, p_strNombre}, kTipoOtros,
      {"[ServApp]: objGetDefAccesoBD, ", p_strNombre},
      [&] {
        auto filas =
            Vista(Sql::strDefinicion(p_strDefBDTabla, "daNombre", p_strNombre, "daPosicion"));
        return Carga::DefAccesoBD(*filas, objTiposLista_);
      },
      kSinCompletar);
}

// With p_booCache false only the look-up is skipped: the list is read again and still handed to
// the cache. There is no trap here, so errors reach the caller, including the 91 that strIdioma
// raises when no language is set.
std::shared_ptr<clsListaValores> clsServApp::objGetListaValores(
    const std::string& p_strNombre, const std::string& p_strListasValoresTabla,
    const bool& p_booCache) {
  const std::string clave = "LisVal$" + p_strNombre;
  if (p_booCache) {
    if (auto cacheada = objObjetoCache<clsListaValores>(clave)) return cacheada;
  }
  auto filas = Vista(Sql::strListaValores(p_strListasValoresTabla, p_strNombre));
  auto lista = Carga::ListaValores(p_strNombre, *filas, strIdioma());
  if (!lista) return nullptr;
  objCache_->Add(lista, clave, kTipoOtros);
  return lista;
}

// Given to the loader as a callback, so that screens and edit grids can fetch the value lists they
// name while being read. Those lists come from the cache when they are there.
std::shared_ptr<clsListaValores> clsServApp::ListaDeTipo(const std::string& p_strNombre) {
  return objGetListaValores(p_strNombre, "ListasValores", true);
}

// The screen is cached before the column definitions are attached: a failure
// while attaching leaves it cached with what it got so far.
std::shared_ptr<clsDefPantalla> clsServApp::objGetDefPantalla(const std::string& p_strNombre,
                                                              const std::string& p_strDefPanTabla) {
  return objDefinicion<clsDefPantalla>(
      {"DefPan$", p_strNombre}, kTipoPantallas, {"[ServApp]: objGetDefPantalla"},
      [&] {
        auto filas =
            Vista(Sql::strDefinicion(p_strDefPanTabla, "dpNombre", p_strNombre, "dpPosicion"));
        // The texts are taken in the current language, which is why changing the language empties
        // the cache.
        return Carga::DefPantalla(*filas, objTiposLista_, strIdioma(),
                                  [this](const std::string& lista) { return ListaDeTipo(lista); });
      },
      [this](clsDefPantalla& pantalla) {
        // A screen without items has no controls to attach column definitions to.
        if (pantalla.intCount() == 0) return;
        // The loader asks for each grid through this callback. The three getters trap their own
        // errors, so a grid that fails shows its box and gives null instead of breaking off the
        // screen's load.
        Carga::AdjuntarDefGrids(pantalla, [this](Carga::TipoGrid tipo, const std::string& nombre,
                                                 const std::string& tabla) {
          switch (tipo) {
            case Carga::TipoGrid::Grid:
              return objGetDefGrid(nombre, tabla);
            case Carga::TipoGrid::EGrid:
              return objGetDefEGrid(nombre, tabla);
            case Carga::TipoGrid::ListView:
              // The list view leaves the switch and uses the final return, which also gives the
              // lambda a result on every path.
              break;
          }
          return objGetDefListView(nombre, tabla);
        });
      });
}

// Plain grids, edit grids and list views read the same columns and differ in the kind passed to
// the loader. The key prefix keeps them apart: "Clientes" can be cached as "DefGrd$Clientes",
// "DefEGrd$Clientes" and "DefLsv$Clientes" at once.
std::shared_ptr<Collection> clsServApp::objGetDefGrid(const std::string& p_strNombre,
                                                      const std::string& p_strDefGridTabla) {
  return objDefinicion<Collection>(
      {"DefGrd$", p_strNombre}, kTipoOtros, {"[ServApp]: objGetDefGrid"},
      [&] {
        auto filas =
            Vista(Sql::strDefinicion(p_strDefGridTabla, "dgNombre", p_strNombre, "dgPosicion"));
        return Carga::DefGrid(Carga::TipoGrid::Grid, *filas, objTiposLista_, strIdioma(), nullptr);
      },
      kSinCompletar);
}

// Of the three grid kinds, only this one gives the loader a way to fetch value lists.
std::shared_ptr<Collection> clsServApp::objGetDefEGrid(const std::string& p_strNombre,
                                                       const std::string& p_strDefEGridTabla) {
  return objDefinicion<Collection>(
      {"DefEGrd$", p_strNombre}, kTipoPantallas, {"[ServApp]: objGetDefEGrid"},
      [&] {
        auto filas =
            Vista(Sql::strDefinicion(p_strDefEGridTabla, "dgNombre", p_strNombre, "dgPosicion"));
        return Carga::DefGrid(Carga::TipoGrid::EGrid, *filas, objTiposLista_, strIdioma(),
                              [this](const std::string& lista) { return ListaDeTipo(lista); });
      },
      kSinCompletar);
}

// Filed in the cache with the screens, like the edit grids. No value lists are fetched, hence the
// null callback.
std::shared_ptr<Collection> clsServApp::objGetDefListView(const std::string& p_strNombre,
                                                          const std::string& p_strDefGridTabla) {
  return objDefinicion<Collection>(
      {"DefLsv$", p_strNombre}, kTipoPantallas, {"[ServApp]: objGetDefListView"},
      [&] {
        auto filas =
            Vista(Sql::strDefinicion(p_strDefGridTabla, "dgNombre", p_strNombre, "dgPosicion"));
        return Carga::DefGrid(Carga::TipoGrid::ListView, *filas, objTiposLista_, strIdioma(),
                              nullptr);
      },
      kSinCompletar);
}

// Menus need the language but not the type catalogue, so only the rows and the language go to the
// loader.
std::shared_ptr<Collection> clsServApp::objGetDefMenu(const std::string& p_strNombre,
                                                      const std::string& p_strDefMenuTabla) {
  return objDefinicion<Collection>(
      {"DefMenu$", p_strNombre}, kTipoOtros, {"[ServApp]: objGetDefMenu"},
      [&] {
        auto filas = Vista(Sql::strMenu(p_strDefMenuTabla, p_strNombre));
        return Carga::DefMenu(*filas, strIdioma());
      },
      kSinCompletar);
}

// Never fails: a server that no shared pointer owns gives a table without
// server, whose look-ups then raise 91 to their caller.
std::shared_ptr<clstablaValores> clsServApp::objTablaValores(
    const std::string& p_strNombre) noexcept {
  return plataforma::Atrapar("clsServApp", "objTablaValores", std::shared_ptr<clstablaValores>(),
                             [&] {
                               auto tabla = std::make_shared<clstablaValores>();
                               tabla->strNombre(p_strNombre);
                               // lock() answers null when no shared pointer owns this object,
                               // where shared_from_this would throw.
                               tabla->objServApp(weak_from_this().lock());
                               return tabla;
                             });
}

// Answers an empty text when there is no connection, no matching row or any error, and shows no
// box. A blank p_strIdioma means the current language.
std::string clsServApp::strMensaje(const std::string& p_strBloque, const std::string& p_strCodigo,
                                   const std::string& p_strIdioma,
                                   const std::string& p_strMensajeTabla) {
  return plataforma::Atrapar("clsServApp", "strMensaje", std::string(), [&]() -> std::string {
    const std::string idioma = p_strIdioma.empty() ? strIdioma() : p_strIdioma;
    const std::string sql = Sql::strMensaje(p_strMensajeTabla, p_strBloque, p_strCodigo, idioma);
    if (!objAppBD_) return "";
    auto rs = objAppBD_->rstSQLRecordSet(sql, bdRstUniDireccional);
    // Set up before the tests, so the early return and an error while reading the field also close
    // the record set.
    CierreRecordset cierre(rs);
    if (!rs || rs->Eof()) return "";
    // Each language has its own text column, so the language decides both the statement and the
    // field read.
    return plataforma::TextoSinNulo(rs->Fields(Sql::strColumnaIdioma("meTexto", idioma))->Value());
  });
}

// Collects the messages of a block in the current language, with the text as the value and the
// code as the key. Errors give null without a box.
std::shared_ptr<Collection> clsServApp::colMensajes(const std::string& p_strBloque) {
  return plataforma::Atrapar(
      "clsServApp", "colMensajes", std::shared_ptr<Collection>(),
      [&]() -> std::shared_ptr<Collection> {
        const std::string columna = Sql::strColumnaIdioma("meTexto", strIdioma());
        if (!objAppBD_) return nullptr;
        auto rs = objAppBD_->rstSQLRecordSet(Sql::strMensajes(p_strBloque, strIdioma()),
                                             bdRstUniDireccional);
        CierreRecordset cierre(rs);
        if (!rs) return nullptr;
        auto mensajes = std::make_shared<Collection>();
        // The record set is opened for one-way reading, so the rows are taken in a single forward
        // pass.
        for (; !rs->Eof(); rs->MoveNext()) {
          mensajes->Add(Variant(plataforma::CStr(rs->Fields(columna)->Value())),
                        Variant(plataforma::CStr(rs->Fields("meCodigo")->Value())));
        }
        // A block without messages gives null, not an empty collection, so callers must test the
        // result before using it.
        if (mensajes->Count() == 0) return nullptr;
        return mensajes;
      });
}

std::string clsServApp::strMoneda() const {
  // Testing the row is enough: Abrir creates objMoneda_ before it first sets filaMoneda_.
  if (!filaMoneda_) plataforma::Raise(plataforma::vbErrObjeto, "ServApp");
  return objMoneda_->strPropiedad(Variant("moClave"));
}

// Makes another currency current by its code. It needs the currencies and the catalogue that Abrir
// loads, and there is no shortcut for the same code, because Abrir relies on this call to fill a
// new catalogue.
void clsServApp::strMoneda(const std::string& p_strMoneda) {
  plataforma::Ejecutar("clsServApp", "strMoneda", [&] {
    if (!colMonedas_) plataforma::Raise(plataforma::vbErrObjeto, "ServApp");
    auto fila = colMonedas_->Item(Variant(p_strMoneda)).Objeto_<Collection>();
    QZBase::clsColPropiedades lector;
    lector.colPropiedades(fila);
    // The digits are read before anything changes, so that a row that cannot
    // give them leaves the current currency as it was.
    const uint8_t enteros = Digitos(lector, "moEnteros");
    const uint8_t decimales = Digitos(lector, "moDecimales");
    // The last test before the first assignment, so the row, its reader and the catalogue's digits
    // are changed only once all the inputs are there.
    if (!objTiposLista_) plataforma::Raise(plataforma::vbErrObjeto, "ServApp");
    filaMoneda_ = fila;
    objMoneda_->colPropiedades(filaMoneda_);
    objTiposLista_->bytEnterosImporte(enteros);
    objTiposLista_->bytDecimalesImporte(decimales);
  });
}

std::string clsServApp::strIdioma() const {
  if (!filaIdioma_) plataforma::Raise(plataforma::vbErrObjeto, "ServApp");
  return objIdioma_->strPropiedad(Variant("idClave"));
}

// Makes another language current by its code. An error while finding the row leaves the former
// language and the cache in place.
void clsServApp::strIdioma(const std::string& p_strIdioma) {
  plataforma::Ejecutar("clsServApp", "strIdioma", [&] {
    // The same language returns early and keeps the cache. Before Abrir, strIdioma() raises 91
    // here, so the code below is not reached without a current language.
    if (p_strIdioma == strIdioma()) return;
    // The code becomes part of column names: only letters are taken.
    if (!Sql::booCodigoIdioma(p_strIdioma)) return;
    auto fila = colIdiomas_->Item(Variant(p_strIdioma)).Objeto_<Collection>();
    filaIdioma_ = fila;
    objIdioma_->colPropiedades(filaIdioma_);
    // Cached screens, grids, menus and lists carry texts in the former language, so they must be
    // read again.
    objCache_->Clear();
  });
}

// Each step ignores its own failure so that the next still runs, with the connection closed last.
// The language and currency rows are kept, so strIdioma and strMoneda still answer afterwards.
void clsServApp::Cerrar() {
  plataforma::Ignorar([&] { objCache_->Clear(); });
  plataforma::Ignorar([&] {
    if (objTiposLista_) objTiposLista_->Cerrar();
  });
  plataforma::Ignorar([&] {
    if (objAppBD_) objAppBD_->booCerrar();
  });
}

// Calls that succeed do not clear the stored error. To tell whether a given call failed, reset
// first and look at the number after it.
void clsServApp::ResetErr() {
  lngErrNum_ = 0;
  strErrDes_.clear();
  strErrOrigen_.clear();
}

}  // namespace QZDatos
