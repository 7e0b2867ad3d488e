#pragma once

#include <memory>
#include <string>

#include "declaracion/Exporta.h"
#include "plataforma/Collection.h"

namespace QZBase {
class General;
class clsValNIF;
}  // namespace QZBase
namespace QZDatos {
class clsConexionBD;
class clsServApp;
}  // namespace QZDatos

// The library-wide state of the declaration domain and its error boxes. The
// host hands over the context collection once (through the controller); every
// class of the library reads the application server ("SAPP") and the two
// connections ("RWBD" working database, "REBD" submissions and locks) from
// it at the moment of each call. The library never opens, closes or clears
// what the collection holds.
namespace QZDeclaracion {
namespace QZDECLARACION_API Modelo600 {

// Replaces the context collection for every object of the library; checks
// nothing, so a collection without the three items is accepted.
void colContextApp(std::shared_ptr<plataforma::Collection> p_colContexto);
const std::shared_ptr<plataforma::Collection>& colContextApp();

// Returns the application server of the context; raises 91 without a
// collection, the collection's error without the item and 13 when the item
// is not a server.
std::shared_ptr<QZDatos::clsServApp> objServApp();
// Returns the connection under "RWBD" or "REBD"; raises as objServApp.
std::shared_ptr<QZDatos::clsConexionBD> objConexion(const std::string& p_strClave);

// The general-functions object of the library, created on first use.
const QZBase::General& objGeneral();

// Shows the error being handled as "[" number "]:" description under the
// title. Call it only inside a catch block; a failure of the box is ignored.
void MostrarError(const std::string& p_strTitulo) noexcept;
// Shows the description of the error being handled, a line break, "en " the
// routine's name and ".", and a line break, in an information box titled
// "Error". Call it only inside a catch block; a failure is ignored.
void MostrarDetalleError(const std::string& p_strRutina) noexcept;

// Decides whether the number already assigned to the validator is
// acceptable: the right shape, and then either one of the person kinds that
// carry no control character, or a person's number (or, with the flag, an
// entity's) with the right control character. A failing query shows the
// detail box "en booNIFCorrecto." and refuses the number, except a failing
// entity test, after which the person test decides.
bool booNIFCorrecto(const QZBase::clsValNIF& p_objNIF, bool p_booAdmitirEntidades);

}  // namespace Modelo600
}  // namespace QZDeclaracion
