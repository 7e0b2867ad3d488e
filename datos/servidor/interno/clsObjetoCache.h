#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "plataforma/Objeto.h"
#include "plataforma/Variant.h"

namespace QZDatos::interno {

// One entry of the definition cache: its key, its kind and the definition.
// Held by the cache; releasing the entry releases the cache's reference to
// the definition, never the definition of another holder.
class clsObjetoCache : public plataforma::Objeto {
 public:
  const std::shared_ptr<plataforma::Objeto>& Objeto() const { return objeto_; }
  void Objeto(std::shared_ptr<plataforma::Objeto> objeto) { objeto_ = std::move(objeto); }
  int32_t Tipo() const { return tipo_; }
  void Tipo(int32_t tipo) { tipo_ = tipo; }
  const std::string& strClave() const { return strClave_; }
  void strClave(const std::string& clave) { strClave_ = clave; }
  // True when the key begins exactly with "DefReg$" (a record definition);
  // otherwise Empty, which reads as false.
  plataforma::Variant booEsOwner() const;

 private:
  std::shared_ptr<plataforma::Objeto> objeto_;
  int32_t tipo_ = 0;
  std::string strClave_;
};

}  // namespace QZDatos::interno
