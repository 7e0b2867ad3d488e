/*
 * A progress bar whose limits and value are doubles, drawn by a Qt bar that counts in integers.
 * The setters keep Min below Max and Value between them, refusing a change that would break this
 * before anything is stored, and then call Mostrar to scale the value.
 */
#include "plataforma/formas/ProgressBar.h"

#include <QProgressBar>

#include <cmath>

#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

ProgressBar::ProgressBar(MatrizBase& matriz, int16_t indice)
    : Control(matriz, indice, std::make_unique<interno::Vista>(new QProgressBar())) {
  static_cast<QProgressBar*>(vista().widget.data())->setTextVisible(false);
  Mostrar();
}

void ProgressBar::Mostrar() {
  auto* p = static_cast<QProgressBar*>(vista().widget.data());
  if (p == nullptr) return;
  // The bar draws in thousandths of the range, so fractional ranges show too.
  p->setRange(0, 1000);
  const double ancho = maximo_ - minimo_;
  // With Min 0, Max 3 and Value 1 this gives 1000 / 3, rounded to 333. The test on the width keeps
  // the division away from an empty range.
  p->setValue(ancho > 0 ? static_cast<int>(std::lround((valor_ - minimo_) * 1000 / ancho)) : 0);
}

void ProgressBar::Min(double v) {
  // The order of calls matters when the whole range moves. To go from 0 to 100 with Value 0 to a
  // range of 200 to 300, set Max to 300, then Value to 200, then Min to 200; setting Min first
  // raises.
  if (v >= maximo_ || v > valor_) Raise(vbErrValorPropiedad, Name());
  minimo_ = v;
  Mostrar();
}

void ProgressBar::Max(double v) {
  if (v <= minimo_ || v < valor_) Raise(vbErrValorPropiedad, Name());
  maximo_ = v;
  Mostrar();
}

void ProgressBar::Value(double v) {
  if (v < minimo_ || v > maximo_) Raise(vbErrValorPropiedad, Name());
  valor_ = v;
  Mostrar();
}

Variant ProgressBar::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                             const Variant& valor) {
  static const TablaMiembros<ProgressBar> tabla = [] {
    TablaMiembros<ProgressBar> t;
    t.Propiedad(
         "Min", [](ProgressBar& c, Argumentos&) { return Variant(c.Min()); },
         [](ProgressBar& c, Argumentos&, const Variant& v) { c.Min(CDbl(v)); })
        .Propiedad(
            "Max", [](ProgressBar& c, Argumentos&) { return Variant(c.Max()); },
            [](ProgressBar& c, Argumentos&, const Variant& v) { c.Max(CDbl(v)); })
        .Propiedad(
            "Value", [](ProgressBar& c, Argumentos&) { return Variant(c.Value()); },
            [](ProgressBar& c, Argumentos&, const Variant& v) { c.Value(CDbl(v)); });
    return t;
  }();
  Variant r;
  if (tabla.Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return Control::Invocar(miembro, tipo, args, valor);
}

}  // namespace plataforma::formas
