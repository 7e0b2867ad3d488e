/*
 * Ties a database transaction to the life of an object: the constructor begins it, Confirmar
 * commits it, and the destructor rolls it back when no commit was attempted.
 */
#include "declaracion/interno/TransaccionBD.h"

#include "datos/servidor/clsConexionBD.h"
#include "plataforma/ErrorVB.h"

namespace QZDeclaracion::interno {

namespace {
const char kOrigen[] = "[BDModelo600]";
const char kSinTransaccion[] = "No se ha podido iniciar la transacción.";
const char kSinConfirmar[] = "No se ha podido confirmar la transacción.";
const char kSinReservar[] = "No se ha podido reservar la base de datos para escribir.";
}  // namespace

TransaccionBD::TransaccionBD(QZDatos::clsConexionBD& p_objConexion) : conexion_(p_objConexion) {
  if (!conexion_.booBeginTrans())
    plataforma::Raise(plataforma::vbErrLlamadaNoValida, kOrigen, kSinTransaccion);
  // Set only once the transaction has begun, since this flag is what makes the destructor roll
  // back.
  abierta_ = true;
}

TransaccionBD::~TransaccionBD() {
  if (abierta_) conexion_.booRollBack();
}

void TransaccionBD::ReservarEscritura() {
  if (!conexion_.booReservarEscritura())
    plataforma::Raise(plataforma::vbErrLlamadaNoValida, kOrigen, kSinReservar);
}

void TransaccionBD::Confirmar() {
  // Cleared before the commit, so that a failed commit raises without a second rollback from the
  // destructor.
  abierta_ = false;
  if (!conexion_.booCommitTrans())
    plataforma::Raise(plataforma::vbErrLlamadaNoValida, kOrigen, kSinConfirmar);
}

}  // namespace QZDeclaracion::interno
