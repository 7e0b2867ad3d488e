#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// What the runtime asks of the desktop: opening a link with the desktop's
// handler (never through a shell) and the platform's file dialogs. Tests
// replace it with EstablecerEscritorio.
class Escritorio {
 public:
  struct Filtro {
    std::string descripcion;
    std::string patron;  // "*.txt", several separated by ";"
  };
  struct Dialogo {
    std::string titulo;
    std::string carpeta;
    std::string nombre;
    std::vector<Filtro> filtros;
  };

  virtual ~Escritorio() = default;
  // Opens a "mailto:", "http:" or "https:" link; false for another kind of
  // link or when the desktop cannot open it.
  virtual bool AbrirEnlace(const std::string& enlace);
  // The save-file and open-file dialogs: the full name chosen, or nothing
  // when the user cancels. The save dialog does not ask before replacing.
  virtual std::optional<std::string> GuardarComo(const Dialogo& dialogo);
  virtual std::optional<std::string> Abrir(const Dialogo& dialogo);

  // True for the kinds of link the desktop may open.
  static bool EnlacePermitido(const std::string& enlace);
};

// The desktop in force; null restores the real one. Returns the replaced one.
std::shared_ptr<Escritorio> EstablecerEscritorio(std::shared_ptr<Escritorio> escritorio);
Escritorio& EscritorioActual();

}  // namespace formas
}  // namespace plataforma
