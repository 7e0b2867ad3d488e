#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace plataforma::pruebas {

// A child process that stands for another running instance: it answers each
// order of the test, one line, with the line that `atender` gives, and ends
// when the test lets it go. State that `atender` keeps is made in the child
// on first use, so fork before this process opens what the child will use.
class ProcesoHijo {
 public:
  using Atender = std::function<std::string(const std::string& orden)>;

  explicit ProcesoHijo(const Atender& atender) {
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
  ~ProcesoHijo() {
    ::close(orden_);
    int estado;
    ::waitpid(pid_, &estado, 0);
    ::close(respuesta_);
  }
  ProcesoHijo(const ProcesoHijo&) = delete;
  ProcesoHijo& operator=(const ProcesoHijo&) = delete;

  // Sends an order and waits for its answer; "" when the child has ended.
  std::string Ordenar(const std::string& orden) {
    Escribir(orden_, orden);
    std::string respuesta;
    return Leer(respuesta_, respuesta) ? respuesta : "";
  }

  // The first word of `texto`, which loses it and the blank after it.
  static std::string Palabra(std::string& texto) {
    const size_t espacio = texto.find(' ');
    std::string palabra = texto.substr(0, espacio);
    texto = espacio == std::string::npos ? "" : texto.substr(espacio + 1);
    return palabra;
  }

 private:
  static void Escribir(int fd, const std::string& linea) {
    const std::string texto = linea + "\n";
    (void)!::write(fd, texto.data(), texto.size());
  }
  static bool Leer(int fd, std::string& linea) {
    linea.clear();
    char c;
    while (::read(fd, &c, 1) == 1) {
      if (c == '\n') return true;
      linea += c;
    }
    return false;
  }

  pid_t pid_ = -1;
  int orden_ = -1;
  int respuesta_ = -1;
};

}  // namespace plataforma::pruebas
