#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plataforma/ErrorVB.h"
#include "plataforma/dao/DBEngine.h"
#include "pruebas/ProcesoOrdenes.h"

// Another running instance of the program: a child process that opens
// databases in a workspace of its own and runs the test's orders on them,
// answering each with the engine error number it met (0 when none). Orders:
// "abrir <path>", "sql <n> <statement>" on the n-th database opened (from 0),
// "begin", "commit", "rollback".
class OtraInstancia {
 public:
  OtraInstancia()
      : hijo_([estado = std::make_shared<Estado>()](const std::string& orden) {
          return std::to_string(Atender(*estado, orden));
        }) {}

  int32_t Ordenar(const std::string& orden) {
    const std::string respuesta = hijo_.Ordenar(orden);
    return respuesta.empty() ? -1 : std::stoi(respuesta);
  }

 private:
  struct Estado {
    std::shared_ptr<plataforma::dao::Workspace> espacio;
    std::vector<std::shared_ptr<plataforma::dao::Database>> bases;
  };

  static int32_t Atender(Estado& e, std::string orden) {
    using plataforma::pruebas::ProcesoOrdenes;
    try {
      if (!e.espacio)
        e.espacio = plataforma::dao::DBEngine::Instancia()->CreateWorkspace("otra", "", "");
      const std::string verbo = ProcesoOrdenes::Palabra(orden);
      if (verbo == "abrir") {
        e.bases.push_back(e.espacio->OpenDatabase(orden));
      } else if (verbo == "sql") {
        const std::string n = ProcesoOrdenes::Palabra(orden);
        e.bases.at(std::stoul(n))->Execute(orden);
      } else if (verbo == "begin") {
        e.espacio->BeginTrans();
      } else if (verbo == "commit") {
        e.espacio->CommitTrans();
      } else if (verbo == "rollback") {
        e.espacio->Rollback();
      } else {
        return -1;
      }
      return 0;
    } catch (const plataforma::ErrorVB& error) {
      return error.Number();
    } catch (...) {
      return -1;
    }
  }

  plataforma::pruebas::ProcesoOrdenes hijo_;
};
