/*
 * Keeps a forked child that answers orders one line at a time over two pipes. Ordenar is Enviar
 * followed by Respuesta; each order sent yields one answer line, so answers must be taken in the
 * order of sending. Neither an order nor an answer may contain a line break.
 */
#include "pruebas/ProcesoOrdenes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace plataforma::pruebas {
namespace {

void Escribir(int fd, const std::string& linea) {
  const std::string texto = linea + "\n";
  (void)!::write(fd, texto.data(), texto.size());
}

bool Leer(int fd, std::string& linea) {
  linea.clear();
  char c;
  while (::read(fd, &c, 1) == 1) {
    if (c == '\n') return true;
    linea += c;
  }
  // End of file before a line break: the partial line does not count as an answer.
  return false;
}

}  // namespace

ProcesoOrdenes::ProcesoOrdenes(const Atender& atender) {
  int ida[2], vuelta[2];
  if (::pipe(ida) != 0 || ::pipe(vuelta) != 0) std::abort();
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(ida[1]);
    ::close(vuelta[0]);
    std::string orden;
    while (Leer(ida[0], orden)) Escribir(vuelta[1], atender(orden));
    ::_exit(0);
  }
  ::close(ida[0]);
  ::close(vuelta[1]);
  orden_ = ida[1];
  respuesta_ = vuelta[0];
}

// The order pipe closes before the wait, because the child leaves its loop only at end of file.
ProcesoOrdenes::~ProcesoOrdenes() {
  ::close(orden_);
  int estado;
  ::waitpid(pid_, &estado, 0);
  ::close(respuesta_);
}

std::string ProcesoOrdenes::Ordenar(const std::string& orden) {
  Enviar(orden);
  return Respuesta();
}

void ProcesoOrdenes::Enviar(const std::string& orden) { Escribir(orden_, orden); }

std::string ProcesoOrdenes::Respuesta() {
  std::string respuesta;
  return Leer(respuesta_, respuesta) ? respuesta : "";
}

// "PON a b" returns "PON" and leaves "a b"; without a blank the whole text is returned and `texto`
// becomes empty.
std::string ProcesoOrdenes::Palabra(std::string& texto) {
  const size_t espacio = texto.find(' ');
  std::string palabra = texto.substr(0, espacio);
  texto = espacio == std::string::npos ? "" : texto.substr(espacio + 1);
  return palabra;
}

}  // namespace plataforma::pruebas
