#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace plataforma::pruebas {

// A child process for tests of what two processes see: it runs `trabajo`,
// sends its answer (a short text) to the parent and then waits, holding
// whatever it opened, until the parent lets it go; it then ends at once,
// without closing anything, as a process that stops. A `trabajo` that raises
// answers "!".
class ProcesoHijo {
 public:
  explicit ProcesoHijo(const std::function<std::string()>& trabajo);
  ~ProcesoHijo();
  ProcesoHijo(const ProcesoHijo&) = delete;
  ProcesoHijo& operator=(const ProcesoHijo&) = delete;

  // The answer of `trabajo` ("" when the child could not start or answer).
  const std::string& Respuesta() const { return respuesta_; }

  // Lets the child go and waits for it to end; true when it ended normally.
  // Later calls do nothing and answer true.
  bool Terminar();

 private:
  pid_t pid_ = -1;
  int orden_ = -1;
  std::string respuesta_;
};

}  // namespace plataforma::pruebas
