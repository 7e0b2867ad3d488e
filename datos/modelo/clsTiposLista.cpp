/*
 * Builds three keyed collections of types from table rows and looks types up in them. Links
 * between types are resolved while each row is read, so the column types must be loaded first,
 * then the storage types, then the presentation types; a key not found at that moment is not tried
 * again. Lookups, loaders and adders run inside wrappers that log a failure under the name of the
 * operation. The storage and presentation types receive a shared reference to the catalogue, so
 * they and the catalogue hold each other until Cerrar.
 */
#include "datos/modelo/clsTiposLista.h"

#include "base/FuncionesBasicas.h"
#include "base/clsColPropiedades.h"
#include "datos/modelo/clsTipoBD.h"
#include "datos/modelo/clsTipoPrivado.h"
#include "datos/modelo/clsTipoPublico.h"
#include "datos/modelo/interno/RegistrarError.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"

namespace QZDatos {

namespace fb = QZBase::FuncionesBasicas;

using plataforma::Collection;
using plataforma::Variant;

namespace {

// A closed catalogue has no collections: every use of one fails as a
// missing object.
Collection& Coleccion(const std::shared_ptr<Collection>& coleccion) {
  if (!coleccion) plataforma::Raise(plataforma::vbErrObjeto);
  return *coleccion;
}

template <class T>
std::shared_ptr<T> Buscar(const std::shared_ptr<Collection>& coleccion, const std::string& clave) {
  return Coleccion(coleccion).Item(Variant(clave)).Objeto_<T>();
}

// An element that does not hold a row collection stops the load here with an error, before a null
// row can be used by the loaders.
std::shared_ptr<Collection> FilaDe(const Collection::Elemento& elemento) {
  auto fila = elemento.valor.Objeto_<Collection>();
  if (!fila) plataforma::Raise(plataforma::vbErrSeRequiereObjeto);
  return fila;
}

}  // namespace

clsTiposLista::clsTiposLista()
    : colTiposBD_(std::make_shared<Collection>()),
      colTiposPrivados_(std::make_shared<Collection>()),
      colTiposPublicos_(std::make_shared<Collection>()) {}

// An unknown key is an error of the collection, turned here into null, so a lookup made just to
// see whether a type exists leaves an entry in the log. The two lookups below work the same way.
std::shared_ptr<clsTipoPublico> clsTiposLista::objTipo(const std::string& p_strClave) const {
  return plataforma::Atrapar(
      "clsTiposLista", "objTipo", std::shared_ptr<clsTipoPublico>(),
      [&] { return Buscar<clsTipoPublico>(colTiposPublicos_, p_strClave); },
      [&] { RegistrarError("objTipo"); });
}

std::shared_ptr<clsTipoBD> clsTiposLista::objTipoBD(const std::string& p_strClave) const {
  return plataforma::Atrapar(
      "clsTiposLista", "objTipoBD", std::shared_ptr<clsTipoBD>(),
      [&] { return Buscar<clsTipoBD>(colTiposBD_, p_strClave); },
      [&] { RegistrarError("objTipoBD"); });
}

std::shared_ptr<clsTipoPrivado> clsTiposLista::objTipoPrivado(const std::string& p_strClave) const {
  return plataforma::Atrapar(
      "clsTiposLista", "objTipoPrivado", std::shared_ptr<clsTipoPrivado>(),
      [&] { return Buscar<clsTipoPrivado>(colTiposPrivados_, p_strClave); },
      [&] { RegistrarError("objTipoPrivado"); });
}

// Types are added as their rows are read and are not taken back on failure: if row 3 of 5 fails,
// the types of rows 1 and 2 stay in the catalogue, the answer is false and the caller keeps the
// rows. Loading the same rows again then meets two repeated keys, which AddTipoBD drops.
bool clsTiposLista::booCargarTiposBD(std::shared_ptr<Collection>& p_colFilas) {
  return plataforma::Atrapar(
      "clsTiposLista", "booCargarTiposBD", false,
      [&] {
        for (const auto& elemento : Coleccion(p_colFilas)) {
          // CLAVE is read from the row itself, so a null key fails the load.
          const std::string clave =
              plataforma::Trim(plataforma::CStr(FilaDe(elemento)->Item(Variant("CLAVE"))));
          auto tipo = std::make_shared<clsTipoBD>();
          tipo->strClave(clave);
          AddTipoBD(tipo, clave);
        }
        p_colFilas.reset();
        return true;
      },
      [&] { RegistrarError("booCargarTiposBD"); });
}

bool clsTiposLista::booCargarTiposPrivados(std::shared_ptr<Collection>& p_colFilas) {
  return plataforma::Atrapar(
      "clsTiposLista", "booCargarTiposPrivados", false,
      [&] {
        // One reader serves all the rows, pointed at each in turn. This works because the values
        // are taken out of it as strings before the next row replaces the current one.
        QZBase::clsColPropiedades fila;
        for (const auto& elemento : Coleccion(p_colFilas)) {
          fila.colPropiedades(FilaDe(elemento));
          auto tipo = std::make_shared<clsTipoPrivado>();
          tipo->strClave(fila.strPropiedad(Variant("CLAVE")));
          // Without a column type named, the type keeps its own one of empty key.
          const std::string claveBD = fila.strPropiedad(Variant("CLAVETIPOBD"));
          // A key that is named but not found differs from a blank one: objTipoBD logs the miss
          // and its null is handed to the setter, so the type does not keep its own column type.
          if (!fb::booStrVacio(claveBD)) tipo->objTipoBD(objTipoBD(claveBD));
          // shared_from_this needs a catalogue already owned by a shared_ptr, so this loader and
          // the next cannot work on one created on the stack or as a plain member.
          tipo->objTiposLista(shared_from_this());
          AddTipoPrivado(tipo, tipo->strClave());
        }
        p_colFilas.reset();
        return true;
      },
      [&] { RegistrarError("booCargarTiposPrivados"); });
}

bool clsTiposLista::booCargarTiposPublicos(std::shared_ptr<Collection>& p_colFilas) {
  return plataforma::Atrapar(
      "clsTiposLista", "booCargarTiposPublicos", false,
      [&] {
        QZBase::clsColPropiedades fila;
        for (const auto& elemento : Coleccion(p_colFilas)) {
          // The row is kept in its own variable because it is used twice: the shared reader takes
          // the keys from it, and then the type receives it for its own reader. Each presentation
          // type needs its own, since its getters go on reading the row long after the loop has
          // moved on and p_colFilas has been released.
          auto columnas = FilaDe(elemento);
          fila.colPropiedades(columnas);
          auto tipo = std::make_shared<clsTipoPublico>();
          tipo->strClave(fila.strPropiedad(Variant("CLAVE")));
          // A storage type that is not in the catalogue leaves the type without
          // one; it is still added.
          tipo->objTipoPrivado(objTipoPrivado(fila.strPropiedad(Variant("CLAVETIPOPRIVADO"))));
          tipo->objPropiedades(std::move(columnas));
          tipo->objTiposLista(shared_from_this());
          AddTipoPublico(tipo, tipo->strClave());
        }
        p_colFilas.reset();
        return true;
      },
      [&] { RegistrarError("booCargarTiposPublicos"); });
}

// Releasing the collections drops the catalogue's references to its types,
// which ends the cycle: types still held elsewhere keep the catalogue alive.
void clsTiposLista::Cerrar() {
  // Types go before the types they refer to: presentation, then storage, then column. A failure
  // while emptying one collection is ignored so that its pointer is still dropped and the
  // remaining ones are still released. Dropping the pointer also marks the catalogue as closed,
  // because Coleccion fails on a null one.
  for (auto* coleccion : {&colTiposPublicos_, &colTiposPrivados_, &colTiposBD_}) {
    plataforma::Ignorar([&] { fb::lngBorrarColeccion(*coleccion); });
    coleccion->reset();
  }
}

// The error of a repeated key ends here and does not reach the loader's loop. With the keys TX, NE
// and tx, the third is refused because case does not count, the first TX stays, the refusal is
// logged and the load still answers true. The other two adders follow the same rule.
void clsTiposLista::AddTipoBD(const std::shared_ptr<clsTipoBD>& p_objTipo,
                              const std::string& p_strClave) {
  plataforma::Ejecutar(
      "clsTiposLista", "AddTipoBD",
      [&] { Coleccion(colTiposBD_).Add(Variant(p_objTipo), Variant(p_strClave)); },
      [&] { RegistrarError("AddTipoBD"); });
}

void clsTiposLista::AddTipoPrivado(const std::shared_ptr<clsTipoPrivado>& p_objTipo,
                                   const std::string& p_strClave) {
  plataforma::Ejecutar(
      "clsTiposLista", "AddTipoPrivado",
      [&] { Coleccion(colTiposPrivados_).Add(Variant(p_objTipo), Variant(p_strClave)); },
      [&] { RegistrarError("AddTipoPrivado"); });
}

void clsTiposLista::AddTipoPublico(const std::shared_ptr<clsTipoPublico>& p_objTipo,
                                   const std::string& p_strClave) {
  plataforma::Ejecutar(
      "clsTiposLista", "AddTipoPublico",
      [&] { Coleccion(colTiposPublicos_).Add(Variant(p_objTipo), Variant(p_strClave)); },
      [&] { RegistrarError("AddTipoPublico"); });
}

// The prefix tells the log which class failed, as in "[TiposLista]objTipo". The error itself is
// not passed in, so calls belong in the failure handlers of the wrappers, where all the present
// ones are.
void clsTiposLista::RegistrarError(const std::string& p_strOperacion) {
  interno::RegistrarErrorActual("[TiposLista]" + p_strOperacion);
}

}  // namespace QZDatos
