#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace plataforma::pruebas {

// A child process that stands for another running instance: it answers each
// order of the test, one line, with the line that `atender` gives, and ends
// when the test lets it go, without closing anything. State that `atender`
// keeps is made in the child on first use, so fork before this process opens
// what the child will use.
class ProcesoOrdenes {
 public:
  using Atender = std::function<std::string(const std::string& orden)>;

  explicit ProcesoOrdenes(const Atender& atender);
  ~ProcesoOrdenes();
  ProcesoOrdenes(const ProcesoOrdenes&) = delete;
  ProcesoOrdenes& operator=(const ProcesoOrdenes&) = delete;

  // Sends an order and waits for its answer; "" when the child has ended.
  std::string Ordenar(const std::string& orden);
  // The two halves of Ordenar, for orders that several children carry out
  // at the same time: send to each, then take each answer.
  void Enviar(const std::string& orden);
  std::string Respuesta();

  // The first word of `texto`, which loses it and the blank after it.
  static std::string Palabra(std::string& texto);

 private:
  pid_t pid_ = -1;
  int orden_ = -1;
  int respuesta_ = -1;
};

}  // namespace plataforma::pruebas
