/*
 * Holds a toolbar's buttons in a collection and draws them as the actions of a QToolBar. The
 * constructor gives the collection two functions: one that redraws, and one that adds a button
 * from a list of arguments. Dibujar rebuilds the whole bar from the buttons each time. A click on
 * an action goes to PulsarBoton, which decides whether ButtonClick runs. Pictures come from an
 * image list that the toolbar points to but does not own.
 */
#include "plataforma/formas/Toolbar.h"

#include <QAction>
#include <QToolBar>

#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/ImageList.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/Picture.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

void Button::Caption(const std::string& c) {
  caption_ = c;
  Cambiado();
}

void Button::Style(int16_t s) {
  if (s < 0 || s > 5) Raise(vbErrValorPropiedad, "Button");
  estilo_ = s;
  Cambiado();
}

void Button::Image(const Variant& indiceOClave) {
  // Checked before it is stored: if the check raises, the button keeps its former picture.
  if (comprobarImagen_) comprobarImagen_(indiceOClave);
  imagen_ = indiceOClave;
  Cambiado();
}

void Button::ToolTipText(const std::string& t) {
  tooltip_ = t;
  Cambiado();
}

void Button::Enabled(bool b) {
  enabled_ = b;
  Cambiado();
}

void Button::Visible(bool b) {
  visible_ = b;
  Cambiado();
}

Variant Button::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                        const Variant& valor) {
  static const TablaMiembros<Button> tabla = [] {
    TablaMiembros<Button> t;
    t.Propiedad(
         "Caption", [](Button& b, Argumentos&) { return Variant(b.Caption()); },
         [](Button& b, Argumentos&, const Variant& v) { b.Caption(CStr(v)); })
        .Propiedad(
            "Style", [](Button& b, Argumentos&) { return Variant(b.Style()); },
            [](Button& b, Argumentos&, const Variant& v) { b.Style(CInt(v)); })
        .Propiedad(
            "Image", [](Button& b, Argumentos&) { return b.Image(); },
            [](Button& b, Argumentos&, const Variant& v) { b.Image(v); })
        .Propiedad(
            "ToolTipText", [](Button& b, Argumentos&) { return Variant(b.ToolTipText()); },
            [](Button& b, Argumentos&, const Variant& v) { b.ToolTipText(CStr(v)); })
        .Propiedad(
            "Enabled", [](Button& b, Argumentos&) { return Variant(b.Enabled()); },
            [](Button& b, Argumentos&, const Variant& v) { b.Enabled(CBool(v)); })
        .Propiedad(
            "Visible", [](Button& b, Argumentos&) { return Variant(b.Visible()); },
            [](Button& b, Argumentos&, const Variant& v) { b.Visible(CBool(v)); });
    return t;
  }();
  Variant r;
  if (InvocarComunes(miembro, tipo, valor, r)) return r;
  if (tabla.Invocar(*this, miembro, tipo, args, valor, r)) return r;
  // Reached when neither the common members nor the table take the name; it must raise, as there
  // is no value to return.
  RaiseMiembroNoAdmitido(miembro);
}

Toolbar::Toolbar(MatrizBase& matriz, int16_t indice)
    : Control(matriz, indice, std::make_unique<interno::Vista>(new QToolBar())) {
  botones_ = std::make_shared<Coleccion<Button>>(
      [this] { Dibujar(); },
      [this](Argumentos& a) {
        // The arguments are index, key, caption, style and picture, in that order, each optional.
        Button& b = botones_->Add(CLng(Opcional(a, 0, int32_t{0})), CStr(Opcional(a, 1, "")));
        // Set before Image is called below, so that the picture passed to Add is checked too.
        b.comprobarImagen_ = [this](const Variant& imagen) {
          // An empty value or the number 0 means no picture. Text is a key and is not converted,
          // so "0" is looked up as one.
          if (imagen.IsEmpty() || (!imagen.EsTexto() && CLng(imagen) == 0)) return;
          if (imagenes_ == nullptr) Raise(35601, Name());
          // The item is not used; the lookup is there to raise when the list lacks the picture.
          imagenes_->ListImages().Item(imagen);
        };
        b.Caption(CStr(Opcional(a, 2, "")));
        b.Style(CInt(Opcional(a, 3, int16_t{0})));
        if (!Opcional(a, 4).IsEmpty()) b.Image(a[4]);
        return botones_->Compartido(b);
      });
}

void Toolbar::ImageList_(ImageList* imagenes) {
  imagenes_ = imagenes;
  Dibujar();
}

void Toolbar::PulsarBoton(const Variant& indiceOClave) {
  Button& b = botones_->Item(indiceOClave);
  // Checked here because code can call this directly, without the Qt action, which Dibujar
  // disables or leaves out by the same button settings.
  if (!Enabled() || !Visible() || !b.Enabled() || !b.Visible() || b.Style() == tbrSeparator) {
    return;
  }
  eventos().ButtonClick(IndiceEvento(), b.Index());
}

void Toolbar::Dibujar() {
  auto* barra = static_cast<QToolBar*>(vista().widget.data());
  if (barra == nullptr || !botones_) return;
  barra->clear();
  for (const auto& b : botones_->Elementos()) {
    if (!b->Visible()) continue;
    if (b->Style() == tbrSeparator) {
      barra->addSeparator();
      continue;
    }
    QAction* accion = barra->addAction(interno::QTexto(b->Caption()));
    accion->setToolTip(interno::QTexto(b->ToolTipText()));
    accion->setEnabled(b->Enabled());
    if (imagenes_ != nullptr && !b->Image().IsEmpty()) {
      try {
        auto p = imagenes_->ListImages().Item(b->Image()).Picture_();
        if (p) accion->setIcon(QIcon(p->pixeles().pixmap));
      } catch (const ErrorVB&) {
        // A picture removed from the list after the button took it: no picture.
      }
    }
    const int32_t indice = b->Index();
    // The action keeps the button's index at drawing time, not a pointer to the button;
    // PulsarBoton looks the button up again when clicked.
    QObject::connect(accion, &QAction::triggered, barra, [this, indice] { PulsarBoton(indice); });
  }
}

Variant Toolbar::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                         const Variant& valor) {
  if (IgualesSinCaso(miembro, "Buttons") && tipo != Invocacion::Let) {
    if (args.empty()) return Variant(botones_);
    return Variant(botones_->Compartido(botones_->Item(args[0])));
  }
  if (IgualesSinCaso(miembro, "ImageList")) {
    if (tipo == Invocacion::Let || tipo == Invocacion::Set) {
      auto lista = valor.Objeto_<ImageList>();
      // An object of another class is a type error, while a null object passes and leaves the
      // toolbar without an image list.
      if (valor.IsObject() && valor.Object() && !lista) Raise(vbErrTipos, Name());
      ImageList_(lista.get());
      return Variant();
    }
    if (imagenes_ == nullptr) return Variant(std::shared_ptr<Objeto>());
    return Variant(Parent().Referencia(imagenes_));
  }
  return Control::Invocar(miembro, tipo, args, valor);
}

}  // namespace plataforma::formas
