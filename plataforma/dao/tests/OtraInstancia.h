#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "plataforma/ErrorVB.h"
#include "plataforma/dao/DBEngine.h"

// Another running instance of the program: a child process that opens
// databases in a workspace of its own and runs the test's orders on them,
// answering each with the engine error number it met (0 when none). Orders:
// "abrir <path>", "sql <n> <statement>" on the n-th database opened (from 0),
// "begin", "commit", "rollback".
class OtraInstancia {
 public:
  OtraInstancia() {
    int ida[2], vuelta[2];
    if (::pipe(ida) != 0 || ::pipe(vuelta) != 0) std::abort();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ida[1]);
      ::close(vuelta[0]);
      Servir(ida[0], vuelta[1]);
    }
    ::close(ida[0]);
    ::close(vuelta[1]);
    orden_ = ida[1];
    respuesta_ = vuelta[0];
  }
  ~OtraInstancia() {
    ::close(orden_);
    int estado;
    ::waitpid(pid_, &estado, 0);
    ::close(respuesta_);
  }
  OtraInstancia(const OtraInstancia&) = delete;
  OtraInstancia& operator=(const OtraInstancia&) = delete;

  int32_t Ordenar(const std::string& orden) {
    Escribir(orden_, orden);
    std::string respuesta;
    if (!Leer(respuesta_, respuesta)) return -1;
    return std::stoi(respuesta);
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

  [[noreturn]] static void Servir(int entrada, int salida) {
    auto espacio = plataforma::dao::DBEngine::Instancia()->CreateWorkspace("otra", "", "");
    std::vector<std::shared_ptr<plataforma::dao::Database>> bases;
    std::string orden;
    while (Leer(entrada, orden)) {
      int32_t numero = 0;
      try {
        const std::string verbo = orden.substr(0, orden.find(' '));
        const std::string resto = orden.size() > verbo.size() ? orden.substr(verbo.size() + 1) : "";
        if (verbo == "abrir") {
          bases.push_back(espacio->OpenDatabase(resto));
        } else if (verbo == "sql") {
          const size_t espacioEn = resto.find(' ');
          bases.at(std::stoul(resto.substr(0, espacioEn)))->Execute(resto.substr(espacioEn + 1));
        } else if (verbo == "begin") {
          espacio->BeginTrans();
        } else if (verbo == "commit") {
          espacio->CommitTrans();
        } else if (verbo == "rollback") {
          espacio->Rollback();
        } else {
          numero = -1;
        }
      } catch (const plataforma::ErrorVB& e) {
        numero = e.Number();
      } catch (...) {
        numero = -1;
      }
      Escribir(salida, std::to_string(numero));
    }
    ::_exit(0);
  }

  pid_t pid_ = -1;
  int orden_ = -1;
  int respuesta_ = -1;
};
