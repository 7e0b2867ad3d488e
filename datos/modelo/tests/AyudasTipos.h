#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "datos/modelo/clsListaValores.h"
#include "datos/modelo/clsTipoPublico.h"
#include "datos/modelo/clsTiposLista.h"
#include "plataforma/Collection.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/RegistroEventos.h"
#include "plataforma/Variant.h"

namespace QZDatos::pruebas {

using Columna = std::pair<const char*, plataforma::Variant>;

// A row of column values keyed by column name, as the server hands it over.
inline std::shared_ptr<plataforma::Collection> Fila(std::initializer_list<Columna> columnas) {
  auto fila = std::make_shared<plataforma::Collection>();
  for (const auto& c : columnas) fila->Add(c.second, plataforma::Variant(c.first));
  return fila;
}

// The rows of one table, in order.
inline std::shared_ptr<plataforma::Collection> Filas(
    std::initializer_list<std::shared_ptr<plataforma::Collection>> filas) {
  auto todas = std::make_shared<plataforma::Collection>();
  for (const auto& f : filas) todas->Add(plataforma::Variant(f));
  return todas;
}

// The event-log lines written while it lives.
class LineasEventos {
 public:
  LineasEventos()
      : anterior_(plataforma::EstablecerGanchoEventos(
            [this](const std::string& texto, int32_t) { lineas_.push_back(texto); })) {}
  ~LineasEventos() { plataforma::EstablecerGanchoEventos(anterior_); }
  LineasEventos(const LineasEventos&) = delete;
  LineasEventos& operator=(const LineasEventos&) = delete;
  const std::vector<std::string>& lineas() const { return lineas_; }

 private:
  std::vector<std::string> lineas_;
  plataforma::GanchoEventos anterior_;
};

// The event-log line of a failed operation.
inline std::string Linea(const std::string& prefijo, int32_t numero) {
  return prefijo + ": [" + std::to_string(numero) + "]:" + plataforma::DescripcionError(numero);
}

// A catalogue loaded with the usual column and storage types; closed at the
// end of the test, so that its cycle with its types is broken.
class Catalogo {
 public:
  explicit Catalogo(uint8_t enteros = 13, uint8_t decimales = 2)
      : lista_(std::make_shared<clsTiposLista>()) {
    lista_->bytEnterosImporte(enteros);
    lista_->bytDecimalesImporte(decimales);
    auto bd = Filas({Fila({{"CLAVE", "TX"}}), Fila({{"CLAVE", "NE"}}), Fila({{"CLAVE", "ND"}}),
                     Fila({{"CLAVE", "NB"}})});
    EXPECT_TRUE(lista_->booCargarTiposBD(bd));
    auto privados = std::make_shared<plataforma::Collection>();
    const char* claves[][2] = {{"TX", "TX"}, {"NE", "NE"}, {"ND", "ND"}, {"NB", "NB"}, {"IM", "ND"},
                               {"FE", "TX"}, {"BO", "NE"}, {"OBJ", ""},  {"LREG", ""}, {"REG", ""}};
    for (const auto& c : claves)
      privados->Add(plataforma::Variant(Fila({{"CLAVE", c[0]}, {"CLAVETIPOBD", c[1]}})));
    EXPECT_TRUE(lista_->booCargarTiposPrivados(privados));
  }
  ~Catalogo() { lista_->Cerrar(); }
  Catalogo(const Catalogo&) = delete;
  Catalogo& operator=(const Catalogo&) = delete;

  clsTiposLista& lista() { return *lista_; }
  const std::shared_ptr<clsTiposLista>& objLista() const { return lista_; }

  // Loads a presentation type of that storage key with these property
  // columns (CLAVE and CLAVETIPOPRIVADO are added) and returns it.
  std::shared_ptr<clsTipoPublico> Tipo(const std::string& privado,
                                       std::initializer_list<Columna> propiedades) {
    const std::string clave = "P" + std::to_string(++tipos_);
    auto fila = Fila(propiedades);
    fila->Add(plataforma::Variant(clave), plataforma::Variant("CLAVE"));
    fila->Add(plataforma::Variant(privado), plataforma::Variant("CLAVETIPOPRIVADO"));
    auto filas = Filas({fila});
    EXPECT_TRUE(lista_->booCargarTiposPublicos(filas));
    return lista_->objTipo(clave);
  }

 private:
  std::shared_ptr<clsTiposLista> lista_;
  int tipos_ = 0;
};

// A value list of (text, external value, internal value) entries.
inline std::shared_ptr<clsListaValores> Lista(
    std::initializer_list<std::tuple<const char*, const char*, const char*>> entradas) {
  auto lista = std::make_shared<clsListaValores>();
  lista->strNombre("LISTA");
  for (const auto& [texto, externo, interno] : entradas) lista->Add(texto, externo, interno);
  return lista;
}

}  // namespace QZDatos::pruebas
