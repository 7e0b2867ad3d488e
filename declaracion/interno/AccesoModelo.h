#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "datos/servidor/accbdModoSave.h"
#include "plataforma/ErrorVB.h"

namespace QZDatos {
class clsAccesoBD;
class clsConexionBD;
class clsListaRegistros;
class clsRegistro;
class clsServApp;
}  // namespace QZDatos

// The steps that every persistence operation of the domain shares: records,
// lists and query objects made from the server's definitions, saves and
// deletes that raise when they did not happen, key checks and the filters
// that the query objects cannot express. Every helper raises its failures.
namespace QZDeclaracion::interno {

// A new record or list of the record definition of that name; raises 91 when
// the metadata lacks it.
std::shared_ptr<QZDatos::clsRegistro> objNuevoRegistro(QZDatos::clsServApp& p_objServApp,
                                                       const std::string& p_strNombre);
std::shared_ptr<QZDatos::clsListaRegistros> objNuevaLista(QZDatos::clsServApp& p_objServApp,
                                                          const std::string& p_strNombre);
// A new query object of the access definition of that name with the key
// chosen; raises 91 when the metadata lacks it.
std::shared_ptr<QZDatos::clsAccesoBD> objNuevoAcceso(QZDatos::clsServApp& p_objServApp,
                                                     const std::string& p_strNombre,
                                                     int16_t p_intClave);

// A failure that the connection has shown in a box of its own: the
// operation that meets it ends there, and the domain's error box
// (Modelo600::MostrarError) lets it pass without showing it again.
class FalloMostrado : public plataforma::ErrorVB {
 public:
  using ErrorVB::ErrorVB;
};

// Raises the failure of a save that wrote nothing: FalloMostrado when the
// connection has shown a box since its count stood at `p_lngMostrados`
// (lngErroresMostrados), else the plain failure.
[[noreturn]] void RaiseNoGuardado(const QZDatos::clsConexionBD& p_objConexion,
                                  int32_t p_lngMostrados);

// Writes the record; raises when the connection wrote no row (FalloMostrado
// when the connection has shown why).
void Guardar(QZDatos::clsConexionBD& p_objConexion,
             const std::shared_ptr<QZDatos::clsRegistro>& p_objRegistro,
             const std::shared_ptr<QZDatos::clsAccesoBD>& p_objAcceso,
             QZDatos::accbdModoSave p_Modo);
// Deletes the rows of the query's key and returns how many went; raises
// when the delete failed, which is when rows of that key are still stored.
int16_t Borrar(QZDatos::clsConexionBD& p_objConexion, QZDatos::clsServApp& p_objServApp,
               const std::string& p_strRegistro,
               const std::shared_ptr<QZDatos::clsAccesoBD>& p_objAcceso);
// True when the query's key selects at least one stored row.
bool booHayFilas(QZDatos::clsConexionBD& p_objConexion, QZDatos::clsServApp& p_objServApp,
                 const std::string& p_strRegistro,
                 const std::shared_ptr<QZDatos::clsAccesoBD>& p_objAcceso);

// Raises when any of the record's key fields is blank (a text of blanks, a
// number never set).
[[noreturn]] void RaiseClaveVacia();
void ComprobarClave(const QZDatos::clsRegistro& p_objRegistro,
                    std::initializer_list<const char*> p_Campos);

// The text with every wildcard character of a LIKE pattern enclosed in
// brackets, so that it matches itself.
std::string strLiteralLike(const std::string& p_strTexto);

// Remove the records whose field is blank, or whose flag is set.
void QuitarVacios(QZDatos::clsListaRegistros& p_objLista, const std::string& p_strCampo);
void QuitarMarcados(QZDatos::clsListaRegistros& p_objLista, const std::string& p_strCampo);

}  // namespace QZDeclaracion::interno
