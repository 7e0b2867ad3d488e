/*
 * Turns definition names into empty records, lists and query objects, and wraps the connection's
 * saves and deletes so that an operation that did not happen ends in an exception. Each save or
 * delete notes the connection's count of shown boxes first; comparing it afterwards decides
 * between FalloMostrado and a plain error, so that the user sees one box per failure. Borrar leans
 * on booHayFilas, which leans on objNuevaLista, to confirm that the rows are gone. The last
 * helpers check keys, escape text for LIKE and filter lists already in memory.
 */
#include "declaracion/interno/AccesoModelo.h"

#include "base/FuncionesBasicas.h"
#include "datos/modelo/clsAccesoBD.h"
#include "datos/modelo/clsDefAccesoBD.h"
#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsDefRegistroItem.h"
#include "datos/modelo/clsListaRegistros.h"
#include "datos/modelo/clsRegistro.h"
#include "datos/modelo/clsTipoPrivado.h"
#include "datos/servidor/clsConexionBD.h"
#include "datos/servidor/clsServApp.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Variant.h"

namespace QZDeclaracion::interno {

namespace pf = plataforma;
using pf::Variant;
using QZBase::FuncionesBasicas::booStrVacio;

namespace {

// Source and texts of the errors raised here. The source names the persistence class that the
// helpers serve, not this file.
const char kOrigen[] = "[BDModelo600]";
const char kSinGuardar[] = "No se ha guardado el registro.";
const char kSinBorrar[] = "No se han borrado los registros.";
const char kClaveVacia[] = "El registro no tiene clave.";

// Shared by objNuevoRegistro and objNuevaLista, which dereference the result without a test of
// their own; the null check here is what allows that.
std::shared_ptr<QZDatos::clsDefRegistro> DefRegistro(QZDatos::clsServApp& servidor,
                                                     const std::string& nombre) {
  auto definicion = servidor.objGetDefRegistro(nombre, false, "DefRegistros");
  if (!definicion) pf::Raise(pf::vbErrObjeto);
  return definicion;
}

}  // namespace

std::shared_ptr<QZDatos::clsRegistro> objNuevoRegistro(QZDatos::clsServApp& p_objServApp,
                                                       const std::string& p_strNombre) {
  return DefRegistro(p_objServApp, p_strNombre)->objCrearRegistro();
}

std::shared_ptr<QZDatos::clsListaRegistros> objNuevaLista(QZDatos::clsServApp& p_objServApp,
                                                          const std::string& p_strNombre) {
  return DefRegistro(p_objServApp, p_strNombre)->objCrearListaRegistros();
}

std::shared_ptr<QZDatos::clsAccesoBD> objNuevoAcceso(QZDatos::clsServApp& p_objServApp,
                                                     const std::string& p_strNombre,
                                                     int16_t p_intClave) {
  auto definicion = p_objServApp.objGetDefAccesoBD(p_strNombre, "DefAccesoBD");
  // A name without rows gives an empty definition, which names no table.
  if (!definicion || booStrVacio(definicion->strTabla())) pf::Raise(pf::vbErrObjeto);
  auto acceso = definicion->objCrearAccesoBD();
  // The key is chosen before the object is handed out because callers go straight on to fill in
  // key values by item name.
  acceso->intClaveActiva(p_intClave);
  return acceso;
}

namespace {

// Raises the failure of an operation of the connection that did not happen:
// as FalloMostrado when the connection has shown a box since `mostrados`.
[[noreturn]] void RaiseNoHecho(const QZDatos::clsConexionBD& conexion, int32_t mostrados,
                               const char* texto) {
  // Any change in the count means that a box appeared: with 2 noted before the operation and 3
  // now, the failure travels as FalloMostrado. The count must therefore be noted before the
  // operation, never after it.
  if (conexion.lngErroresMostrados() != mostrados)
    throw FalloMostrado(pf::vbErrLlamadaNoValida, texto, kOrigen);
  pf::Raise(pf::vbErrLlamadaNoValida, kOrigen, texto);
}

}  // namespace

void RaiseNoGuardado(const QZDatos::clsConexionBD& p_objConexion, int32_t p_lngMostrados) {
  RaiseNoHecho(p_objConexion, p_lngMostrados, kSinGuardar);
}

void Guardar(QZDatos::clsConexionBD& p_objConexion,
             const std::shared_ptr<QZDatos::clsRegistro>& p_objRegistro,
             const std::shared_ptr<QZDatos::clsAccesoBD>& p_objAcceso,
             QZDatos::accbdModoSave p_Modo) {
  const int32_t mostrados = p_objConexion.lngErroresMostrados();
  if (p_objConexion.intSaveRegistro(p_objRegistro, p_objAcceso, p_Modo) == 0)
    RaiseNoGuardado(p_objConexion, mostrados);
}

bool booHayFilas(QZDatos::clsConexionBD& p_objConexion, QZDatos::clsServApp& p_objServApp,
                 const std::string& p_strRegistro,
                 const std::shared_ptr<QZDatos::clsAccesoBD>& p_objAcceso) {
  // The rows are loaded just to be counted and the list is then dropped. The query is used as it
  // stands, so operators and switched-off items set for a delete apply to this check too.
  auto lista = objNuevaLista(p_objServApp, p_strRegistro);
  return p_objConexion.intLoadListaRegistros(lista, p_objAcceso, nullptr) > 0;
}

int16_t Borrar(QZDatos::clsConexionBD& p_objConexion, QZDatos::clsServApp& p_objServApp,
               const std::string& p_strRegistro,
               const std::shared_ptr<QZDatos::clsAccesoBD>& p_objAcceso) {
  const int32_t mostrados = p_objConexion.lngErroresMostrados();
  // An empty variant is kept apart from 0: the first is a failure, the second may be a delete that
  // found nothing. The tests run from cheap to costly, and the extra read takes place just when
  // the first two show no failure.
  const Variant borradas = p_objConexion.intDeleteRegistros(p_objAcceso);
  // A statement that fails shows its box and reports 0 rows, like a delete
  // that had nothing to do: the rows left behind tell the two apart.
  if (borradas.IsEmpty() || p_objConexion.lngErroresMostrados() != mostrados ||
      booHayFilas(p_objConexion, p_objServApp, p_strRegistro, p_objAcceso))
    RaiseNoHecho(p_objConexion, mostrados, kSinBorrar);
  return pf::CInt(borradas);
}

void RaiseClaveVacia() { pf::Raise(pf::vbErrLlamadaNoValida, kOrigen, kClaveVacia); }

void ComprobarClave(const QZDatos::clsRegistro& p_objRegistro,
                    std::initializer_list<const char*> p_Campos) {
  // Stops at the first blank field. The two tests differ because a text made of blanks holds a
  // value and would pass booNulo, while strValor is not asked of a numeric field.
  for (const char* campo : p_Campos) {
    const Variant nombre(campo);
    const bool texto = p_objRegistro.objDefinicion()->objDefItem(nombre)->objTipo()->booTexto();
    const bool vacia =
        texto ? booStrVacio(p_objRegistro.strValor(nombre)) : p_objRegistro.booNulo(nombre);
    if (vacia) RaiseClaveVacia();
  }
}

// The wildcards are ASCII, so a byte walk never splits a character.
std::string strLiteralLike(const std::string& p_strTexto) {
  // For example, "50*[a" becomes "50[*][[]a". A closing bracket is copied as it is, since without
  // an open one it has no special meaning.
  std::string literal;
  for (char c : p_strTexto) {
    if (c == '*' || c == '?' || c == '#' || c == '[') {
      literal += '[';
      literal += c;
      literal += ']';
    } else {
      literal += c;
    }
  }
  return literal;
}

void QuitarVacios(QZDatos::clsListaRegistros& p_objLista, const std::string& p_strCampo) {
  // Positions start at 1 and the walk goes downwards, because a removal shifts the later records.
  // With records 2 and 3 of 4 blank, 3 goes first and 2 still stands at its place; an upward walk
  // would skip a record after each removal.
  for (int32_t i = p_objLista.intCount(); i >= 1; --i) {
    if (p_objLista.booVacio(static_cast<int16_t>(i), Variant(p_strCampo)))
      p_objLista.intRemove(static_cast<int16_t>(i));
  }
}

void QuitarMarcados(QZDatos::clsListaRegistros& p_objLista, const std::string& p_strCampo) {
  for (int32_t i = p_objLista.intCount(); i >= 1; --i) {
    // A flag never set reads as empty, like False.
    if (!p_objLista.booVacio(static_cast<int16_t>(i), Variant(p_strCampo)))
      p_objLista.intRemove(static_cast<int16_t>(i));
  }
}

}  // namespace QZDeclaracion::interno
