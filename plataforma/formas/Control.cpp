/*
 * Joins a control's state to its Qt widget and runs the input that reaches it. Position and size
 * are stored in twips in the view and converted to pixels when the widget is placed, whereas fonts
 * and colours live in the widget itself. Input methods check the control's state, ask the form to
 * move the focus where needed, and raise events through the control's array with its index.
 * Descargar deletes the widget but not this object, so methods that can run later test the widget
 * pointer first. Members reached by name end their search in the table here.
 */
#include "plataforma/formas/Control.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFont>
#include <QPalette>

#include <algorithm>

#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/Picture.h"
#include "plataforma/formas/interno/Ventana.h"
#include "plataforma/formas/interno/Vista.h"

namespace plataforma::formas {

using interno::APixeles;

// The view must arrive with a live widget. The control registers with its form last, once the
// widget is placed and watched.
Control::Control(MatrizBase& matriz, int16_t indice, std::unique_ptr<interno::Vista> vista)
    : matriz_(matriz), indice_(indice), vista_(std::move(vista)) {
  // Parenting comes before show(), because a QWidget without a parent would open as a window of
  // its own.
  vista_->widget->setParent(interno::ClienteDe(matriz.Parent()));
  vista_->widget->setGeometry(APixeles(vista_->left), APixeles(vista_->top),
                              APixeles(vista_->width), APixeles(vista_->height));
  vista_->widget->show();
  interno::Vigilar(vista_->widget, *this);
  matriz.Parent().RegistrarControl(*this);
}

Control::~Control() = default;

// Swaps the widget while the control keeps its identity. Both views need live widgets, since
// neither pointer is tested. Whatever is taken from the old view must be read before the move
// assignment, which destroys that view.
void Control::ReemplazarVista(std::unique_ptr<interno::Vista> vista) {
  QWidget* anterior = vista_->widget;
  QWidget* nuevo = vista->widget;
  nuevo->setParent(anterior->parentWidget());
  nuevo->setFont(anterior->font());
  nuevo->setToolTip(anterior->toolTip());
  nuevo->setEnabled(anterior->isEnabled());
  vista->left = vista_->left;
  vista->top = vista_->top;
  vista->width = vista_->width;
  vista->height = vista_->height;
  vista_ = std::move(vista);
  nuevo->setGeometry(APixeles(vista_->left), APixeles(vista_->top), APixeles(vista_->width),
                     APixeles(vista_->height));
  // setParent leaves a widget hidden, so the control's own flag decides again whether it shows.
  nuevo->setVisible(visible_);
  interno::Vigilar(nuevo, *this);
}

const std::string& Control::Name() const { return matriz_.Name(); }

// Only an element of a control array has an index to read; for a single control this raises an
// error, although indice_ holds a value internally.
int16_t Control::Index() const {
  if (!matriz_.EsMatriz()) Raise(vbErrNoEsMatriz, Name());
  return indice_;
}

bool Control::EsElementoMatriz() const { return matriz_.EsMatriz(); }

Form& Control::Parent() const { return matriz_.Parent(); }

Eventos& Control::eventos() const { return matriz_; }

// The form must forget the control, both as the active one and in its list, before the widget
// goes. Deleting a QWidget also deletes its child widgets, so controls placed inside this one lose
// theirs too.
void Control::Descargar() {
  if (Parent().ActiveControl() == this) Parent().activo_ = nullptr;
  Parent().QuitarControl(*this);
  delete vista_->widget.data();
}

namespace {

// Pushes the stored twips to the widget. Qt sizes are kept at 0 or more here, whatever the view
// holds.
void Colocar(interno::Vista& v) {
  if (v.widget) {
    v.widget->setGeometry(APixeles(v.left), APixeles(v.top), std::max(0, APixeles(v.width)),
                          std::max(0, APixeles(v.height)));
  }
}

// Zero is accepted. Callers check before storing, so a refused value leaves the control as it was.
void NoNegativo(int32_t twips, const std::string& origen) {
  if (twips < 0) Raise(vbErrValorPropiedad, origen);
}

}  // namespace

int32_t Control::Left() const { return vista_->left; }
// The twips are stored as given, so reading returns exactly what was written. At 15 twips per
// pixel 1000 is not a whole number of pixels, yet Left still reads 1000.
void Control::Left(int32_t twips) {
  vista_->left = twips;
  Colocar(*vista_);
}
int32_t Control::Top() const { return vista_->top; }
void Control::Top(int32_t twips) {
  vista_->top = twips;
  Colocar(*vista_);
}
int32_t Control::Width() const { return vista_->width; }
// Redimensionado runs last, when both the stored size and the widget already have the new value.
void Control::Width(int32_t twips) {
  NoNegativo(twips, Name());
  vista_->width = twips;
  Colocar(*vista_);
  Redimensionado();
}
int32_t Control::Height() const { return vista_->height; }
void Control::Height(int32_t twips) {
  NoNegativo(twips, Name());
  vista_->height = twips;
  Colocar(*vista_);
  Redimensionado();
}
// Both sizes are checked before any field changes, so a bad height cannot leave a half-done move.
// The widget is placed once and Redimensionado runs once, instead of once for each dimension.
void Control::Move(int32_t left, int32_t top, int32_t width, int32_t height) {
  NoNegativo(width, Name());
  NoNegativo(height, Name());
  vista_->left = left;
  vista_->top = top;
  vista_->width = width;
  vista_->height = height;
  Colocar(*vista_);
  Redimensionado();
}

bool Control::Visible() const { return visible_; }
// A hidden control cannot stay the active one, so the form is left with none. The flag is the
// control's own and says nothing about whether its containers are visible.
void Control::Visible(bool visible) {
  visible_ = visible;
  if (vista_->widget) vista_->widget->setVisible(visible);
  if (!visible && Parent().ActiveControl() == this) Parent().activo_ = nullptr;
}
bool Control::Enabled() const { return enabled_; }
void Control::Enabled(bool enabled) {
  enabled_ = enabled;
  if (vista_->widget) vista_->widget->setEnabled(enabled);
}

// No index is stored: it is the control's position in the form's tab order, so moving one control
// renumbers the others by itself. A control absent from the list would get the list's size.
int16_t Control::TabIndex() const {
  const auto& orden = Parent().ordenTab_;
  auto it = std::find(orden.begin(), orden.end(), this);
  return static_cast<int16_t>(it - orden.begin());
}

void Control::TabIndex(int16_t indice) {
  if (indice < 0) Raise(vbErrValorPropiedad, Name());
  // The runtime keeps tab indexes 0..n-1 without gaps: the control moves to
  // its new place and the others shift round it.
  auto& orden = Parent().ordenTab_;
  // The control is taken out before its place is worked out. With A, B, C, D, moving A to 2 leaves
  // B, C, D and then gives B, C, A, D, so A reads back 2.
  orden.erase(std::remove(orden.begin(), orden.end(), this), orden.end());
  // An index past the end means last place: for 9 in that list of four, the limit is the 3 left
  // after the removal, and the control reads back 3.
  const size_t lugar = std::min<size_t>(static_cast<size_t>(indice), orden.size());
  orden.insert(orden.begin() + static_cast<std::ptrdiff_t>(lugar), this);
}

bool Control::TabStop() const { return tabStop_; }
void Control::TabStop(bool tabStop) { tabStop_ = tabStop; }
const std::string& Control::Tag() const { return tag_; }
void Control::Tag(const std::string& tag) { tag_ = tag; }
const std::string& Control::ToolTipText() const { return tooltip_; }
void Control::ToolTipText(const std::string& texto) {
  tooltip_ = texto;
  if (vista_->widget) vista_->widget->setToolTip(interno::QTexto(texto));
}

Control* Control::Container() const { return contenedor_; }

void Control::Container(Control& contenedor) {
  // The walk starts at the new container and climbs, refusing the control itself and anything
  // inside it. Without this a cycle could form, and the climb in PuedeRecibirFoco would not end.
  for (Control* c = &contenedor; c != nullptr; c = c->contenedor_) {
    if (c == this) Raise(vbErrValorPropiedad, Name());
  }
  // A container on another form is refused, since tab order and focus are kept by each form.
  if (&contenedor.Parent() != &Parent()) Raise(vbErrValorPropiedad, Name());
  contenedor_ = &contenedor;
  if (vista_->widget && contenedor.vista_->widget) {
    // setParent moves the widget to the new parent's corner and hides it, so position and
    // visibility are applied again. The same Left and Top now count from the container.
    vista_->widget->setParent(contenedor.vista_->widget);
    Colocar(*vista_);
    vista_->widget->setVisible(visible_);
  }
}

int32_t Control::ForeColor() const {
  if (!vista_->widget) return 0;
  return interno::ColorVB(vista_->widget->palette().color(vista_->widget->foregroundRole()));
}
void Control::ForeColor(int32_t color) {
  if (!vista_->widget) return;
  QPalette p = vista_->widget->palette();
  // Qt widgets draw their text with different palette roles: labels use WindowText, edit fields
  // Text and buttons ButtonText. Setting all three lets one property serve any of them.
  p.setColor(QPalette::WindowText, interno::ColorQt(color));
  p.setColor(QPalette::Text, interno::ColorQt(color));
  p.setColor(QPalette::ButtonText, interno::ColorQt(color));
  vista_->widget->setPalette(p);
}
int32_t Control::BackColor() const {
  if (!vista_->widget) return 0;
  return interno::ColorVB(vista_->widget->palette().color(vista_->widget->backgroundRole()));
}
void Control::BackColor(int32_t color) {
  if (!vista_->widget) return;
  QPalette p = vista_->widget->palette();
  // As with the text colour, the background role depends on the kind of widget, so the three are
  // set together.
  p.setColor(QPalette::Window, interno::ColorQt(color));
  p.setColor(QPalette::Base, interno::ColorQt(color));
  p.setColor(QPalette::Button, interno::ColorQt(color));
  vista_->widget->setPalette(p);
  // Child widgets normally let the parent's background show through; this makes Qt fill the area
  // with the new colour.
  vista_->widget->setAutoFillBackground(true);
}

namespace {

// Applies one change to a copy of the widget's font and sets it back, so the other attributes
// survive: making it bold keeps the family and size. Without a widget the change is dropped.
template <class F>
void CambiarFuente(interno::Vista& v, F cambio) {
  if (!v.widget) return;
  QFont f = v.widget->font();
  cambio(f);
  v.widget->setFont(f);
}

}  // namespace

std::string Control::FontName() const {
  return vista_->widget ? interno::Texto(vista_->widget->font().family()) : "";
}
void Control::FontName(const std::string& nombre) {
  CambiarFuente(*vista_, [&](QFont& f) { f.setFamily(interno::QTexto(nombre)); });
  FuenteCambiada();
}
double Control::FontSize() const {
  return vista_->widget ? vista_->widget->font().pointSizeF() : 0.0;
}
void Control::FontSize(double puntos) {
  // Qt needs a size above zero. 2160 itself is accepted.
  if (puntos <= 0 || puntos > 2160) Raise(vbErrValorPropiedad, Name());
  CambiarFuente(*vista_, [&](QFont& f) { f.setPointSizeF(puntos); });
  FuenteCambiada();
}
bool Control::FontBold() const { return vista_->widget && vista_->widget->font().bold(); }
void Control::FontBold(bool b) {
  CambiarFuente(*vista_, [&](QFont& f) { f.setBold(b); });
  FuenteCambiada();
}
bool Control::FontItalic() const { return vista_->widget && vista_->widget->font().italic(); }
void Control::FontItalic(bool b) {
  CambiarFuente(*vista_, [&](QFont& f) { f.setItalic(b); });
  FuenteCambiada();
}
bool Control::FontUnderline() const { return vista_->widget && vista_->widget->font().underline(); }
void Control::FontUnderline(bool b) {
  CambiarFuente(*vista_, [&](QFont& f) { f.setUnderline(b); });
  FuenteCambiada();
}

int16_t Control::MousePointer() const { return puntero_; }

// Accepts 0 to 15 and 99, so 16 raises an error. The value is stored even without a widget.
void Control::MousePointer(int16_t puntero) {
  if (puntero < 0 || (puntero > 15 && puntero != vbCustom)) Raise(vbErrValorPropiedad, Name());
  puntero_ = puntero;
  if (!vista_->widget) return;
  switch (puntero) {
    case vbDefault:
      vista_->widget->unsetCursor();
      break;
    case vbHourglass:
      vista_->widget->setCursor(Qt::WaitCursor);
      break;
    case vbCustom:
      // A custom pointer with no icon yet falls back to the inherited cursor; MouseIcon calls this
      // method again when the icon arrives.
      if (icono_) {
        vista_->widget->setCursor(QCursor(icono_->pixeles().pixmap));
      } else {
        vista_->widget->unsetCursor();
      }
      break;
    default:
      // The remaining accepted values, such as 2 or 15, show the plain arrow but still read back
      // as the number that was set.
      vista_->widget->setCursor(Qt::ArrowCursor);
      break;
  }
}

// With another pointer in use the icon is only kept, ready for when MousePointer becomes vbCustom.
void Control::MouseIcon(std::shared_ptr<Picture> icono) {
  icono_ = std::move(icono);
  if (puntero_ == vbCustom) MousePointer(vbCustom);
}

// The control and the whole chain of containers above it must be visible and enabled. TabStop
// plays no part, so a control skipped by Tab can still take the focus by click or code.
bool Control::PuedeRecibirFoco() const {
  if (!TomaFoco() || !visible_ || !enabled_ || !vista_->widget) return false;
  const Control* hijo = this;
  // hijo trails one step behind c, so each container is asked about its direct child on the path.
  // For A inside B inside C, B is asked about A and C about B.
  for (Control* c = contenedor_; c != nullptr; hijo = c, c = c->contenedor_) {
    if (!c->visible_ || !c->enabled_ || !c->MuestraHijo(*hijo)) return false;
  }
  return true;
}

void Control::SetFocus() {
  if (!PuedeRecibirFoco() || !Parent().Visible() || !Parent().Enabled()) {
    Raise(vbErrLlamadaNoValida, Name(),
          "No se puede mover el enfoque a un control porque no es visible, no está activado "
          "o es de un tipo que no acepta el enfoque");
  }
  // The form can still refuse the move after the checks have passed, and the caller gets an error
  // for that too.
  if (!Parent().MoverFoco(this)) Raise(vbErrLlamadaNoValida, Name());
}

// Events already queued for the widget are delivered first, then repaint() draws at once instead
// of waiting for the event loop, so the change shows even in the middle of a long procedure.
void Control::Refresh() {
  if (!vista_->widget) return;
  QCoreApplication::sendPostedEvents(vista_->widget);
  vista_->widget->repaint();
}

// Tells whether a click may go on. A control that takes no focus is clicked with the focus left
// where it is, and the active one needs no move. Otherwise the form must agree to move the focus,
// and a refusal cancels the click.
bool Control::EnfocarPorClic() {
  if (!enabled_ || !visible_ || !Parent().Enabled()) return false;
  return !TomaFoco() || Parent().ActiveControl() == this || Parent().MoverFoco(this);
}

void Control::Clic() {
  if (EnfocarPorClic()) AccionClic();
}

// Only raises the event; unlike Clic, it leaves the focus alone.
void Control::DobleClic() {
  if (!enabled_ || !visible_) return;
  eventos().DblClick(indice_);
}

// Raises the pair a real right click would give, in order, with no shift keys and at position 0,
// 0.
void Control::ClicDerecho() {
  if (!enabled_ || !visible_) return;
  eventos().MouseDown(indice_, vbRightButton, 0, 0, 0);
  eventos().MouseUp(indice_, vbRightButton, 0, 0, 0);
}

// Keys go through the form, so the control tries to become active first. The result is not
// checked: if the focus stays elsewhere, the text still goes to the form.
void Control::Teclear(std::string_view texto) {
  if (Parent().ActiveControl() != this && PuedeRecibirFoco()) Parent().MoverFoco(this);
  Parent().Teclear(texto);
}

void Control::PulsarTecla(int16_t codigo, int16_t shift) {
  if (Parent().ActiveControl() != this && PuedeRecibirFoco()) Parent().MoverFoco(this);
  Parent().PulsarTecla(codigo, shift);
}

void Control::MoverRaton(float x, float y, int16_t boton, int16_t shift) {
  eventos().MouseMove(indice_, boton, shift, x, y);
}

void Control::BajarRaton(int16_t boton, int16_t shift, float x, float y) {
  if (!enabled_ || !visible_) return;
  eventos().MouseDown(indice_, boton, shift, x, y);
}

void Control::SubirRaton(int16_t boton, int16_t shift, float x, float y) {
  if (!enabled_ || !visible_) return;
  eventos().MouseUp(indice_, boton, shift, x, y);
}

// A focusable control is clicked, with the checks Clic makes. One that takes no focus, such as a
// label, has the form move on from its place instead.
void Control::PulsarAcceso() {
  if (TomaFoco()) {
    Clic();
  } else {
    Parent().EnfocarTrasControl(*this);
  }
}

// Setters are used where the widget must follow the value. Geometry goes first, and Container then
// places the widget again with those same twips. Without a container in the model, the parent
// given by the constructor stays.
void Control::CopiarDe(const Control& modelo) {
  Move(modelo.Left(), modelo.Top(), modelo.Width(), modelo.Height());
  if (modelo.contenedor_) Container(*modelo.contenedor_);
  if (vista_->widget && modelo.vista_->widget) {
    // Font and colours have no fields of their own, so they pass from widget to widget.
    vista_->widget->setFont(modelo.vista_->widget->font());
    vista_->widget->setPalette(modelo.vista_->widget->palette());
  }
  Enabled(modelo.enabled_);
  Tag(modelo.tag_);
  ToolTipText(modelo.tooltip_);
  tabStop_ = modelo.tabStop_;
}

namespace {

// Built once, on first use, and shared by all controls; the lambdas receive the control as an
// argument and hold no state of any one. Name, Index and Parent have no setter.
const TablaMiembros<Control>& Miembros() {
  static const TablaMiembros<Control> tabla = [] {
    TablaMiembros<Control> t;
    auto L = [](const Variant& v) { return CLng(v); };
    t.Propiedad("Name", [](Control& c, Argumentos&) { return Variant(c.Name()); })
        .Propiedad("Index", [](Control& c, Argumentos&) { return Variant(c.Index()); })
        .Propiedad(
            "Left", [](Control& c, Argumentos&) { return Variant(c.Left()); },
            [L](Control& c, Argumentos&, const Variant& v) { c.Left(L(v)); })
        .Propiedad(
            "Top", [](Control& c, Argumentos&) { return Variant(c.Top()); },
            [L](Control& c, Argumentos&, const Variant& v) { c.Top(L(v)); })
        .Propiedad(
            "Width", [](Control& c, Argumentos&) { return Variant(c.Width()); },
            [L](Control& c, Argumentos&, const Variant& v) { c.Width(L(v)); })
        .Propiedad(
            "Height", [](Control& c, Argumentos&) { return Variant(c.Height()); },
            [L](Control& c, Argumentos&, const Variant& v) { c.Height(L(v)); })
        .Propiedad(
            "Visible", [](Control& c, Argumentos&) { return Variant(c.Visible()); },
            [](Control& c, Argumentos&, const Variant& v) { c.Visible(CBool(v)); })
        .Propiedad(
            "Enabled", [](Control& c, Argumentos&) { return Variant(c.Enabled()); },
            [](Control& c, Argumentos&, const Variant& v) { c.Enabled(CBool(v)); })
        .Propiedad(
            "TabIndex", [](Control& c, Argumentos&) { return Variant(c.TabIndex()); },
            [](Control& c, Argumentos&, const Variant& v) { c.TabIndex(CInt(v)); })
        .Propiedad(
            "TabStop", [](Control& c, Argumentos&) { return Variant(c.TabStop()); },
            [](Control& c, Argumentos&, const Variant& v) { c.TabStop(CBool(v)); })
        .Propiedad(
            "Tag", [](Control& c, Argumentos&) { return Variant(c.Tag()); },
            [](Control& c, Argumentos&, const Variant& v) { c.Tag(CStr(v)); })
        .Propiedad(
            "ToolTipText", [](Control& c, Argumentos&) { return Variant(c.ToolTipText()); },
            [](Control& c, Argumentos&, const Variant& v) { c.ToolTipText(CStr(v)); })
        .Propiedad(
            "ForeColor", [](Control& c, Argumentos&) { return Variant(c.ForeColor()); },
            [L](Control& c, Argumentos&, const Variant& v) { c.ForeColor(L(v)); })
        .Propiedad(
            "BackColor", [](Control& c, Argumentos&) { return Variant(c.BackColor()); },
            [L](Control& c, Argumentos&, const Variant& v) { c.BackColor(L(v)); })
        .Propiedad(
            "FontName", [](Control& c, Argumentos&) { return Variant(c.FontName()); },
            [](Control& c, Argumentos&, const Variant& v) { c.FontName(CStr(v)); })
        .Propiedad(
            "FontSize", [](Control& c, Argumentos&) { return Variant(c.FontSize()); },
            [](Control& c, Argumentos&, const Variant& v) { c.FontSize(CDbl(v)); })
        .Propiedad(
            "FontBold", [](Control& c, Argumentos&) { return Variant(c.FontBold()); },
            [](Control& c, Argumentos&, const Variant& v) { c.FontBold(CBool(v)); })
        .Propiedad(
            "FontItalic", [](Control& c, Argumentos&) { return Variant(c.FontItalic()); },
            [](Control& c, Argumentos&, const Variant& v) { c.FontItalic(CBool(v)); })
        .Propiedad(
            "FontUnderline", [](Control& c, Argumentos&) { return Variant(c.FontUnderline()); },
            [](Control& c, Argumentos&, const Variant& v) { c.FontUnderline(CBool(v)); })
        .Propiedad(
            "MousePointer", [](Control& c, Argumentos&) { return Variant(c.MousePointer()); },
            [](Control& c, Argumentos&, const Variant& v) { c.MousePointer(CInt(v)); })
        .Propiedad(
            "Container",
            [](Control& c, Argumentos&) {
              // A control with no container sits directly on its form, so the form is returned.
              // The casts give both branches the same type.
              Objeto* o = c.Container() ? static_cast<Objeto*>(c.Container())
                                        : static_cast<Objeto*>(&c.Parent());
              return Variant(c.Parent().Referencia(o));
            },
            [](Control& c, Argumentos&, const Variant& v) {
              auto destino = v.Objeto_<Control>();
              if (!destino) Raise(vbErrTipos, c.Name());
              c.Container(*destino);
            })
        .Propiedad(
            "Parent",
            [](Control& c, Argumentos&) { return Variant(c.Parent().Referencia(&c.Parent())); })
        .Metodo("SetFocus",
                [](Control& c, Argumentos&) {
                  c.SetFocus();
                  return Variant();
                })
        .Metodo("Refresh",
                [](Control& c, Argumentos&) {
                  c.Refresh();
                  return Variant();
                })
        .Metodo("Move", [](Control& c, Argumentos& a) {
          // Arguments left out keep the current values: a Move with only 300 changes Left and
          // passes on the present Top, Width and Height.
          const int32_t left = ArgumentoLong(a, 0);
          const int32_t top = a.size() > 1 ? ArgumentoLong(a, 1) : c.Top();
          const int32_t width = a.size() > 2 ? ArgumentoLong(a, 2) : c.Width();
          const int32_t height = a.size() > 3 ? ArgumentoLong(a, 3) : c.Height();
          c.Move(left, top, width, height);
          return Variant();
        });
    return t;
  }();
  return tabla;
}

}  // namespace

// Derived classes come here when their own table lacks the member. RaiseMiembroNoAdmitido must not
// return, as no value follows it.
Variant Control::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                         const Variant& valor) {
  Variant resultado;
  if (Miembros().Invocar(*this, miembro, tipo, args, valor, resultado)) return resultado;
  RaiseMiembroNoAdmitido(miembro);
}

}  // namespace plataforma::formas
