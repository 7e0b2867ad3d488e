#include "plataforma/formas/Frame.h"

#include <QGroupBox>

#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

Frame::Frame(MatrizBase& matriz, int16_t indice)
    : Control(matriz, indice, std::make_unique<interno::Vista>(new QGroupBox(), true)) {
  caption_ = matriz.Name();
  Mostrar();
}

void Frame::Mostrar() {
  auto* g = static_cast<QGroupBox*>(vista().widget.data());
  if (g == nullptr) return;
  g->setTitle(interno::SinAcceso(caption_));
  g->setFlat(borde_ == 0);
}

void Frame::Caption(const std::string& caption) {
  caption_ = caption;
  Mostrar();
}

void Frame::BorderStyle(int16_t b) {
  if (b < 0 || b > 1) Raise(vbErrValorPropiedad, Name());
  borde_ = b;
  Mostrar();
}

Variant Frame::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                       const Variant& valor) {
  static const TablaMiembros<Frame> tabla = [] {
    TablaMiembros<Frame> t;
    t.Propiedad("Caption", [](Frame& c, Argumentos&) { return Variant(c.Caption()); },
                [](Frame& c, Argumentos&, const Variant& v) { c.Caption(CStr(v)); })
        .Propiedad("BorderStyle", [](Frame& c, Argumentos&) { return Variant(c.BorderStyle()); },
                   [](Frame& c, Argumentos&, const Variant& v) { c.BorderStyle(CInt(v)); });
    return t;
  }();
  Variant r;
  if (tabla.Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return Control::Invocar(miembro, tipo, args, valor);
}

}  // namespace plataforma::formas
