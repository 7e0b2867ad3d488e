#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "plataforma/Exporta.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace PLATAFORMA_API plataforma {

// The four ways a member is reached by name, as late binding does.
enum class Invocacion { Get, Let, Set, Metodo };

// The arguments of a late-bound call. The callee may write into them: that is
// how by-reference arguments come back to the caller.
using Argumentos = std::vector<Variant>;

// An object reachable by member name: forms, controls and any object of the
// system that a caller drives by name. Names are matched without regard to
// case. An unknown member raises 438; a wrong value 13 or 380.
class Despachable : public Objeto {
 public:
  virtual Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                          const Variant& valor) = 0;
};

// The name by which a member is reached through its dispatch identifier:
// "#" and the identifier in decimal ("#24"). A class that publishes a member
// by identifier lists it under this name too.
inline std::string NombrePorIdentificador(int32_t identificador) {
  return "#" + std::to_string(identificador);
}

// Reads property `miembro` of `objeto` (Get), with optional indexes in args.
// Nothing raises 91; an object that cannot be reached by name raises 438.
Variant LeerMiembro(const Variant& objeto, std::string_view miembro, Argumentos args = {});
// Assigns a value (Let) or an object reference (Set) to a property.
void AsignarMiembro(const Variant& objeto, std::string_view miembro, const Variant& valor,
                    Argumentos args = {});
void EstablecerMiembro(const Variant& objeto, std::string_view miembro, const Variant& valor,
                       Argumentos args = {});
// Calls method `miembro`; by-reference arguments come back in args.
Variant LlamarMiembro(const Variant& objeto, std::string_view miembro, Argumentos& args);
Variant LlamarMiembro(const Variant& objeto, std::string_view miembro);

// The argument at position i, converted; raises 449 when missing and the
// conversion's own errors (13, 6) when it does not fit.
const Variant& Argumento(const Argumentos& args, size_t i);
int32_t ArgumentoLong(const Argumentos& args, size_t i);
std::string ArgumentoTexto(const Argumentos& args, size_t i);

// The members of one class reachable by name: properties (get and let/set,
// optionally indexed) and methods, keyed by lower-case name. A class looks
// its members up here and passes unknown names to its base class.
template <class T>
class TablaMiembros {
 public:
  using Lector = std::function<Variant(T&, Argumentos&)>;
  using Escritor = std::function<void(T&, Argumentos&, const Variant&)>;
  struct Miembro {
    Lector get;
    Escritor let;
    Lector metodo;
  };

  TablaMiembros& Propiedad(std::string_view nombre, Lector get, Escritor let = nullptr) {
    Miembro& m = miembros_[Clave(nombre)];
    m.get = std::move(get);
    m.let = std::move(let);
    return *this;
  }
  TablaMiembros& Metodo(std::string_view nombre, Lector metodo) {
    miembros_[Clave(nombre)].metodo = std::move(metodo);
    return *this;
  }

  // Runs the member; false when this table does not hold it (so the caller
  // tries its base). A use the member does not offer (an assignment to a
  // read-only property) raises 438.
  bool Invocar(T& objeto, std::string_view nombre, Invocacion tipo, Argumentos& args,
               const Variant& valor, Variant& resultado) const;

  static std::string Clave(std::string_view nombre);

 private:
  std::unordered_map<std::string, Miembro> miembros_;
};

template <class T>
std::string TablaMiembros<T>::Clave(std::string_view nombre) {
  std::string clave(nombre);
  for (char& c : clave) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return clave;
}

[[noreturn]] void RaiseMiembroNoAdmitido(std::string_view miembro);

template <class T>
bool TablaMiembros<T>::Invocar(T& objeto, std::string_view nombre, Invocacion tipo,
                               Argumentos& args, const Variant& valor, Variant& resultado) const {
  auto it = miembros_.find(Clave(nombre));
  if (it == miembros_.end()) return false;
  const Miembro& m = it->second;
  switch (tipo) {
    case Invocacion::Get:
      if (m.get) {
        resultado = m.get(objeto, args);
        return true;
      }
      // A method without arguments may be read like a property.
      if (m.metodo) {
        resultado = m.metodo(objeto, args);
        return true;
      }
      break;
    case Invocacion::Let:
    case Invocacion::Set:
      if (m.let) {
        m.let(objeto, args, valor);
        return true;
      }
      break;
    case Invocacion::Metodo:
      if (m.metodo) {
        resultado = m.metodo(objeto, args);
        return true;
      }
      if (m.get) {
        resultado = m.get(objeto, args);
        return true;
      }
      break;
  }
  RaiseMiembroNoAdmitido(nombre);
}

}  // namespace plataforma
