#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <QMetaObject>

#include <cstdint>
#include <functional>
#include <string>

class QKeyEvent;

namespace plataforma::formas {
class Control;
class Form;
}  // namespace plataforma::formas

namespace plataforma::formas::interno {

// The widget of one control, deleted with it. `clicPropio`: the runtime
// takes the widget's mouse clicks and runs them as Clic.
struct Vista {
  explicit Vista(QWidget* w, bool clicPropio = false) : widget(w), clicPropio(clicPropio) {}
  virtual ~Vista() { delete widget.data(); }
  QPointer<QWidget> widget;
  bool clicPropio;
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 1200;
  int32_t height = 375;
};

// The pixels of a picture.
struct Pixeles {
  QPixmap pixmap;
};

inline int APixeles(int32_t twips) {
  return static_cast<int>((twips >= 0 ? twips + 7 : twips - 7) / 15);
}
inline int32_t ATwips(int pixeles) { return static_cast<int32_t>(pixeles) * 15; }

QColor ColorQt(int32_t colorVB);
int32_t ColorVB(const QColor& color);
QString QTexto(const std::string& utf8);
std::string Texto(const QString& texto);
// A caption as shown: "&" marks the access key, "&&" is one "&".
QString SinAcceso(const std::string& caption);

// Runs `dibujar` once the pending events are handled, however many changes
// came before it, so that filling a grid or a list cell by cell stays fast.
inline void DibujarLuego(QWidget* widget, bool& pendiente, std::function<void()> dibujar) {
  if (pendiente || widget == nullptr) return;
  pendiente = true;
  QMetaObject::invokeMethod(
      widget,
      [&pendiente, dibujar = std::move(dibujar)] {
        pendiente = false;
        dibujar();
      },
      Qt::QueuedConnection);
}

// A widget never shown, for controls without a picture of their own (menus,
// image lists).
inline Vista* VistaInvisible() {
  auto* v = new Vista(new QWidget());
  v->width = 0;
  v->height = 0;
  return v;
}

// Text that enters a control other than by its keys (a paste, a drop, an
// input method): each character goes through KeyPress and the control's
// own use of it as if typed, so that MaxLength and the key filters apply;
// the characters they refuse are left out and the rest enters. Line breaks
// enter a multi-line box only; characters Windows-1252 cannot hold never.
void IntroducirTexto(Control& control, const QString& texto);
// A key pressed in a form's window while no control has the focus; false
// when the runtime leaves it to Qt.
bool TeclaDeVentana(Form& form, QKeyEvent* e);

// Watches a control's widget (and its children): focus, keys and mouse go to
// the runtime's own paths.
void Vigilar(QWidget* widget, Control& control);

}  // namespace plataforma::formas::interno
