#include "pruebas/ProcesoHijo.h"

#include <sys/wait.h>
#include <unistd.h>

#include "plataforma/Atrapar.h"

namespace plataforma::pruebas {
namespace {

[[noreturn]] void Hijo(const std::function<std::string()>& trabajo, int respuesta, int orden) {
  std::string texto = Atrapar("ProcesoHijo", "Hijo", std::string("!"), trabajo);
  texto += '\n';
  if (::write(respuesta, texto.data(), texto.size()) < 0) ::_exit(2);
  char x;
  // Blocks until the parent's end closes; end of file gives 0, which counts as a normal release.
  if (::read(orden, &x, 1) < 0) ::_exit(3);
  ::_exit(0);
}

}  // namespace

// Forks a child that runs the work, and reads its one-line answer before returning. Two pipes join
// them: one carries the answer, the other carries no data and holds the child until the parent
// closes its end.
ProcesoHijo::ProcesoHijo(const std::function<std::string()>& trabajo) {
  int respuesta[2];
  int ordenes[2];
  if (::pipe(respuesta) != 0) return;
  if (::pipe(ordenes) != 0) {
    ::close(respuesta[0]);
    ::close(respuesta[1]);
    return;
  }
  // If fork fails pid_ is -1, the read below meets end of file and the answer stays empty.
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(respuesta[0]);
    ::close(ordenes[1]);
    Hijo(trabajo, respuesta[1], ordenes[0]);
  }
  ::close(respuesta[1]);
  ::close(ordenes[0]);
  orden_ = ordenes[1];
  char c;
  while (::read(respuesta[0], &c, 1) == 1 && c != '\n') respuesta_ += c;
  ::close(respuesta[0]);
}

ProcesoHijo::~ProcesoHijo() { Terminar(); }

bool ProcesoHijo::Terminar() {
  if (orden_ >= 0) ::close(orden_);
  orden_ = -1;
  if (pid_ <= 0) return true;
  int estado = 0;
  const bool esperado = ::waitpid(pid_, &estado, 0) == pid_;
  // Forgetting the pid keeps the destructor from waiting a second time.
  pid_ = -1;
  return esperado && WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
}

}  // namespace plataforma::pruebas
