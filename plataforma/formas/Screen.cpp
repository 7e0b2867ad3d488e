/*
 * Answers for the screen as a whole: its size in twips, the pointer shown over the application and
 * the active form. The pointer's number is kept here beside Qt's override cursor, and the setter
 * changes both together.
 */
#include "plataforma/formas/Screen.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "plataforma/ErrorVB.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/interno/Global.h"
#include "plataforma/formas/interno/Vista.h"
#include "plataforma/impresora/AplicacionQt.h"

namespace plataforma::formas {

namespace {

int16_t& PunteroActual() {
  static int16_t puntero = vbDefault;
  return puntero;
}

}  // namespace

int32_t Screen::Width() {
  // Qt knows the primary screen only once the application object exists.
  qt::AsegurarAplicacion();
  return interno::ATwips(QGuiApplication::primaryScreen()->geometry().width());
}

int32_t Screen::Height() {
  qt::AsegurarAplicacion();
  return interno::ATwips(QGuiApplication::primaryScreen()->geometry().height());
}

int16_t Screen::MousePointer() { return PunteroActual(); }

void Screen::MousePointer(int16_t puntero) {
  // Takes 0 to 15 and vbCustom; 16, for example, raises before the cursor is touched.
  if (puntero < 0 || (puntero > 15 && puntero != vbCustom)) Raise(vbErrValorPropiedad, "Screen");
  qt::AsegurarAplicacion();
  // One override cursor at most, so that the default pointer always restores.
  while (QApplication::overrideCursor() != nullptr) QApplication::restoreOverrideCursor();
  if (puntero == vbHourglass) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (puntero != vbDefault) {
    // Pointers other than the default and the hourglass are drawn as an arrow, but the number is
    // still stored, so reading it returns what was set.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  PunteroActual() = puntero;
}

Form* Screen::ActiveForm() { return interno::Global().activa; }

}  // namespace plataforma::formas
