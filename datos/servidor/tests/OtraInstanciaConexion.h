#pragma once

#include <map>
#include <memory>
#include <string>

#include "datos/servidor/clsConexionBD.h"
#include "plataforma/MsgBox.h"
#include "pruebas/ProcesoOrdenes.h"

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

  OtraInstanciaConexion(const std::string& carpeta, plataforma::GrabadorMensajes& cajas)
      : hijo_([estado = std::make_shared<Estado>(Estado{carpeta, &cajas, {}})](
                  const std::string& orden) {
          const size_t antes = (*estado->cajas)->cajas.size();
          const int32_t resultado = Atender(*estado, orden);
          return std::to_string(resultado) + " " +
                 std::to_string((*estado->cajas)->cajas.size() - antes);
        }) {}

  Respuesta Ordenar(const std::string& orden) {
    std::string respuesta = hijo_.Ordenar(orden);
    Respuesta r;
    if (respuesta.empty()) return r;
    r.resultado = std::stoi(plataforma::pruebas::ProcesoOrdenes::Palabra(respuesta));
    r.cajas = std::stoi(respuesta);
    return r;
  }

 private:
  struct Estado {
    std::string carpeta;
    plataforma::GrabadorMensajes* cajas;
    std::map<std::string, std::shared_ptr<clsConexionBD>> conexiones;
  };

  static int32_t Atender(Estado& e, std::string orden) {
    using plataforma::pruebas::ProcesoOrdenes;
    const std::string verbo = ProcesoOrdenes::Palabra(orden);
    const std::string alias = ProcesoOrdenes::Palabra(orden);
    if (verbo == "abrir") {
      auto c = std::make_shared<clsConexionBD>();
      c->strNombre("CONEX");
      c->strOrigenDatos(orden);
      c->strPathDeTrabajo(e.carpeta);
      e.conexiones[alias] = c;
      return c->booAbrir().Boolean() ? 1 : 0;
    }
    if (e.conexiones.count(alias) == 0) return -1;
    auto& c = e.conexiones[alias];
    if (verbo == "bloquear") {
      const std::string entidad = ProcesoOrdenes::Palabra(orden);
      return c->booBloquear(entidad, orden) ? 1 : 0;
    }
    if (verbo == "sql") return c->intSQLEjecutar(orden);
    if (verbo == "begin") return c->booBeginTrans() ? 1 : 0;
    if (verbo == "commit") return c->booCommitTrans() ? 1 : 0;
    return -1;
  }

  plataforma::pruebas::ProcesoOrdenes hijo_;
};

}  // namespace QZDatos::pruebas
