/*
 * Builds access definitions by hand for tests: a list of plain items becomes a clsDefAccesoBD with
 * one typed clsDefAccesoBDItem for each, added in list order.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "datos/modelo/clsDefAccesoBD.h"
#include "datos/modelo/clsDefAccesoBDItem.h"
#include "datos/modelo/tests/Ayudas.h"

namespace QZDatos::pruebas {

struct ItemAcceso {
  const char* nombre;
  const char* columna;
  const char* claves = "";
  const char* tipo = "TX";
  const char* operador = "";
  const char* fijo = "";
};

// An access definition on a table, filled as the loader fills it.
inline std::shared_ptr<clsDefAccesoBD> DefAcceso(const std::string& tabla,
                                                 std::initializer_list<ItemAcceso> items) {
  auto def = std::make_shared<clsDefAccesoBD>();
  def->strNombre(tabla);
  // The table name also serves as the definition's name.
  def->strTabla(tabla);
  for (const ItemAcceso& i : items) {
    auto item = std::make_shared<clsDefAccesoBDItem>();
    item->strNombre(i.nombre, kLlave);
    item->objTipo(Tipo(i.tipo, i.tipo), kLlave);
    item->strField(i.columna, kLlave);
    item->strValorFijo(i.fijo, kLlave);
    item->strOperador(i.operador, kLlave);
    // An item without keys leaves strClaves uncalled, whereas an empty operator or fixed value is
    // still passed to its setter.
    if (*i.claves) item->strClaves(i.claves, kLlave);
    def->AddDefItem(item);
  }
  return def;
}

}  // namespace QZDatos::pruebas
