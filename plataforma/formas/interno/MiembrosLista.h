#pragma once

#include "plataforma/Conversiones.h"
#include "plataforma/Despacho.h"

namespace plataforma::formas::interno {

// The list methods that combo boxes and grids share by name: AddItem(text
// [, position]), RemoveItem(position) and Clear.
template <class T>
void MetodosDeLista(TablaMiembros<T>& t) {
  t.Metodo("AddItem",
           [](T& c, Argumentos& a) {
             c.AddItem(ArgumentoTexto(a, 0), a.size() > 1 && !a[1].IsEmpty() ? CLng(a[1]) : -1);
             return Variant();
           })
      .Metodo("RemoveItem",
              [](T& c, Argumentos& a) {
                c.RemoveItem(ArgumentoLong(a, 0));
                return Variant();
              })
      .Metodo("Clear", [](T& c, Argumentos&) {
        c.Clear();
        return Variant();
      });
}

}  // namespace plataforma::formas::interno
