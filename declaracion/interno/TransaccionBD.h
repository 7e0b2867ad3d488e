#pragma once

namespace QZDatos {
class clsConexionBD;
}

namespace QZDeclaracion::interno {

// A write transaction on one connection (a savepoint when the caller already
// holds one), rolled back when the guard ends without booConfirmar. Raises
// when the transaction cannot begin or the commit fails.
class TransaccionBD {
 public:
  explicit TransaccionBD(QZDatos::clsConexionBD& p_objConexion);
  ~TransaccionBD();
  TransaccionBD(const TransaccionBD&) = delete;
  TransaccionBD& operator=(const TransaccionBD&) = delete;

  // Takes the file for writing now, so that what is read next stays as read
  // until the commit; raises when the file stays busy.
  void ReservarEscritura();
  // Commits; raises when the commit fails (the engine has then undone it).
  void Confirmar();

 private:
  QZDatos::clsConexionBD& conexion_;
  bool abierta_ = false;
};

}  // namespace QZDeclaracion::interno
