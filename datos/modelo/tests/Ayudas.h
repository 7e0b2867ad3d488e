#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "datos/modelo/clsDefRegistro.h"
#include "datos/modelo/clsDefRegistroItem.h"
#include "datos/modelo/clsTipoBD.h"
#include "datos/modelo/clsTipoPrivado.h"
#include "datos/modelo/iDigitosImporte.h"
#include "datos/modelo/tests/LlavePruebas.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Ini.h"
#include "pruebas/ErrorEsperado.h"

namespace QZDatos::pruebas {

// A storage type as the catalogue builds it: its key and, when given, a
// column type of that key.
inline std::shared_ptr<clsTipoPrivado> Tipo(const std::string& clave,
                                            const std::string& claveBD = "") {
  auto tipo = std::make_shared<clsTipoPrivado>();
  tipo->strClave(clave);
  if (!claveBD.empty()) {
    auto tipoBD = std::make_shared<clsTipoBD>();
    tipoBD->strClave(claveBD);
    tipo->objTipoBD(tipoBD);
  }
  return tipo;
}

// The currency digits of a catalogue, settable by the test.
class DigitosFijos : public iDigitosImporte {
 public:
  DigitosFijos(uint8_t enteros, uint8_t decimales) : enteros_(enteros), decimales_(decimales) {}
  uint8_t bytEnterosImporte() const override { return enteros_; }
  uint8_t bytDecimalesImporte() const override { return decimales_; }
  void Cambiar(uint8_t enteros, uint8_t decimales) {
    enteros_ = enteros;
    decimales_ = decimales;
  }

 private:
  uint8_t enteros_;
  uint8_t decimales_;
};

struct Campo {
  const char* nombre;
  const char* clave;
  bool obligatorio = false;
};

// A record definition with the given fields; IM fields follow `digitos`.
inline std::shared_ptr<clsDefRegistro> Definicion(
    const std::string& nombre, std::initializer_list<Campo> campos,
    std::shared_ptr<iDigitosImporte> digitos = nullptr) {
  auto definicion = std::make_shared<clsDefRegistro>();
  definicion->strNombre(nombre);
  for (const Campo& c : campos) {
    auto item = std::make_shared<clsDefRegistroItem>();
    item->strNombre(c.nombre, kLlave);
    auto tipo = Tipo(c.clave, c.clave);
    tipo->objTiposLista(digitos);
    item->objTipo(tipo, kLlave);
    item->booObligatorio(c.obligatorio);
    definicion->AddDefItem(item);
  }
  return definicion;
}

// Runs the call and checks that it raises the run-time error given; an
// empty description means the platform's standard text of the number.
inline void EsperarError(const std::function<void()>& llamada, int32_t numero,
                         const std::string& descripcion = "", const std::string& origen = "") {
  plataforma::pruebas::EsperarError(llamada, numero, descripcion, origen);
}

inline std::string LeerFichero(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace QZDatos::pruebas
