#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "declaracion/tests/EntornoModelo600.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Variant.h"

namespace QZDeclaracion::pruebas {

// An exact amount or percentage from its decimal text ("-25.5", "33.33").
inline plataforma::Currency Cur(const std::string& texto) {
  const bool negativo = !texto.empty() && texto[0] == '-';
  const std::string cifras = negativo ? texto.substr(1) : texto;
  const auto punto = cifras.find('.');
  std::string decimales = punto == std::string::npos ? "" : cifras.substr(punto + 1);
  decimales.resize(4, '0');
  const int64_t valor =
      std::stoll(cifras.substr(0, punto)) * plataforma::Currency::kEscala + std::stoll(decimales);
  return plataforma::Currency{negativo ? -valor : valor};
}

// The decimal text of a fixed-point value with four decimals.
inline std::string Texto(plataforma::Currency c) {
  const int64_t absoluto = c.valor < 0 ? -c.valor : c.valor;
  std::string decimales = std::to_string(absoluto % plataforma::Currency::kEscala);
  decimales.insert(0, 4 - decimales.size(), '0');
  return (c.valor < 0 ? "-" : "") + std::to_string(absoluto / plataforma::Currency::kEscala) + "." +
         decimales;
}

// The environment of the domain with helpers to read the boxes and notes
// that the rules leave.
class ReglasModelo600 : public EntornoModelo600 {
 protected:
  // The box texts, titles and buttons, one line each, in order.
  std::string Caja(size_t i) {
    if (i >= Cajas().size()) return "<none>";
    const auto& c = Cajas()[i];
    return c.titulo + "|" + c.texto + "|" + std::to_string(c.botones);
  }
  void Responder(std::initializer_list<int32_t> respuestas) {
    for (int32_t r : respuestas) cajas_->respuestas.push_back(r);
  }
};

}  // namespace QZDeclaracion::pruebas
