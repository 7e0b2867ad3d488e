#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "datos/servidor/clsConexionBD.h"
#include "plataforma/MsgBox.h"

namespace QZDatos::pruebas {

// Another running instance of the program: a child process with connections
// of its own in the work folder, which runs the test's orders and answers
// each with its result and the number of boxes it showed. Orders:
// "abrir <alias> <path>" (connection CONEX), "bloquear <alias> <entity>
// <key>" (time-out 2), "sql <alias> <statement>", "begin <alias>", "commit
// <alias>". Fork it before this process opens the files it will use.
class OtraInstanciaConexion {
 public:
  struct Respuesta {
    int32_t resultado = -1;
    int32_t cajas = -1;
  };

  OtraInstanciaConexion(const std::string& carpeta, plataforma::GrabadorMensajes& cajas) {
    int ida[2], vuelta[2];
    if (::pipe(ida) != 0 || ::pipe(vuelta) != 0) std::abort();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ida[1]);
      ::close(vuelta[0]);
      Servir(carpeta, cajas, ida[0], vuelta[1]);
    }
    ::close(ida[0]);
    ::close(vuelta[1]);
    orden_ = ida[1];
    respuesta_ = vuelta[0];
  }
  ~OtraInstanciaConexion() {
    ::close(orden_);
    int estado;
    ::waitpid(pid_, &estado, 0);
    ::close(respuesta_);
  }
  OtraInstanciaConexion(const OtraInstanciaConexion&) = delete;
  OtraInstanciaConexion& operator=(const OtraInstanciaConexion&) = delete;

  Respuesta Ordenar(const std::string& orden) {
    Escribir(orden_, orden);
    std::string linea;
    Respuesta r;
    if (!Leer(respuesta_, linea)) return r;
    const size_t espacio = linea.find(' ');
    r.resultado = std::stoi(linea.substr(0, espacio));
    r.cajas = std::stoi(linea.substr(espacio + 1));
    return r;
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
  // The first word of `texto`, which loses it and the blank after it.
  static std::string Palabra(std::string& texto) {
    const size_t espacio = texto.find(' ');
    std::string palabra = texto.substr(0, espacio);
    texto = espacio == std::string::npos ? "" : texto.substr(espacio + 1);
    return palabra;
  }

  [[noreturn]] static void Servir(const std::string& carpeta, plataforma::GrabadorMensajes& cajas, int entrada,
                                  int salida) {
    std::map<std::string, std::shared_ptr<clsConexionBD>> conexiones;
    std::string orden;
    while (Leer(entrada, orden)) {
      const size_t antes = cajas->cajas.size();
      const std::string verbo = Palabra(orden);
      const std::string alias = Palabra(orden);
      int32_t resultado = -1;
      if (verbo == "abrir") {
        auto c = std::make_shared<clsConexionBD>();
        c->strNombre("CONEX");
        c->strOrigenDatos(orden);
        c->strPathDeTrabajo(carpeta);
        resultado = c->booAbrir().Boolean() ? 1 : 0;
        conexiones[alias] = c;
      } else if (conexiones.count(alias) != 0) {
        auto& c = conexiones[alias];
        if (verbo == "bloquear") {
          const std::string entidad = Palabra(orden);
          resultado = c->booBloquear(entidad, orden) ? 1 : 0;
        } else if (verbo == "sql") {
          resultado = c->intSQLEjecutar(orden);
        } else if (verbo == "begin") {
          resultado = c->booBeginTrans() ? 1 : 0;
        } else if (verbo == "commit") {
          resultado = c->booCommitTrans() ? 1 : 0;
        }
      }
      Escribir(salida, std::to_string(resultado) + " " + std::to_string(cajas->cajas.size() - antes));
    }
    ::_exit(0);
  }

  pid_t pid_ = -1;
  int orden_ = -1;
  int respuesta_ = -1;
};

}  // namespace QZDatos::pruebas
