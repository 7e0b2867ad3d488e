#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "plataforma/Exporta.h"
#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace PLATAFORMA_API plataforma {

// The runtime's keyed collection: items in order at 1-based positions, each
// with an optional text key compared without regard to case. Errors are the
// runtime's: 5 for a bad argument (an unknown key, a key that is not a
// text), 9 for a position out of range, 457 for a key already in use. An
// index given as a variant is a position when it is a number and a key when
// it is a text. Shared through std::shared_ptr like every public object.
class Collection : public Objeto {
 public:
  // Adds an item at the end, or before or after the item named by `antes` or
  // `despues` (a position or a key; give at most one).
  void Add(const Variant& item, const Variant& clave = Variant(), const Variant& antes = Variant(),
           const Variant& despues = Variant());
  // The item at a position or under a key.
  const Variant& Item(const Variant& indice) const;
  Variant& Item(const Variant& indice);
  void Remove(const Variant& indice);
  int32_t Count() const { return static_cast<int32_t>(elementos_.size() - inicio_); }
  // True when an item has that key (no error for a missing one).
  bool Contiene(const std::string& clave) const;
  // The item under a key, or null when no item has it (one lookup, no error).
  const Variant* Buscar(const std::string& clave) const;

  // Iteration in order (For Each).
  struct Elemento {
    Variant valor;
    std::string clave;  // "" when the item has no key
    bool tieneClave = false;
  };
  std::vector<Elemento>::const_iterator begin() const {
    return elementos_.begin() + static_cast<std::ptrdiff_t>(inicio_);
  }
  std::vector<Elemento>::const_iterator end() const { return elementos_.end(); }

 private:
  size_t Posicion(const Variant& indice) const;
  int64_t BuscarClave(const std::string& clave) const;

  void Insertar(size_t posicion, Elemento e, std::string plegada);
  void Quitar(size_t posicion);
  void Reindexar(size_t desde, size_t hasta);
  void Compactar();

  // Items live in elementos_[inicio_, end): removing or inserting near the
  // front moves the front part instead of the rest, so emptying a large
  // collection from position 1 stays linear. indice_ maps each upper-cased
  // key to the slot of its item in elementos_.
  std::vector<Elemento> elementos_;
  size_t inicio_ = 0;
  std::unordered_map<std::string, size_t> indice_;
};

}  // namespace plataforma
