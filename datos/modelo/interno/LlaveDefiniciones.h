#pragma once

namespace QZDatos {
class clsDefAccesoBD;
class clsDefPantalla;
class clsDefRegistro;
}  // namespace QZDatos

namespace QZDatos::interno {

struct Cargadores;
struct LlavePruebas;

// The key of the definition setters that only QZDatos' own code calls: a
// setter that asks for one can be called only by those who can make one.
// Its constructor is private; its friends are the loaders (Cargadores,
// which the definition loaders take theirs from) and the definitions that
// name and number the items added to them. Tests that build definitions by
// hand take theirs from LlavePruebas, which only test code defines.
class LlaveDefiniciones {
 private:
  LlaveDefiniciones() = default;

  friend struct Cargadores;
  friend struct LlavePruebas;
  friend class QZDatos::clsDefAccesoBD;
  friend class QZDatos::clsDefPantalla;
  friend class QZDatos::clsDefRegistro;
};

}  // namespace QZDatos::interno
