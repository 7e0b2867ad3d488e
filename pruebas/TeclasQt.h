#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include <string_view>

namespace pruebas {

// Types a text into a widget as the window system delivers it: a key press
// and a key release per character, with the key that types it.
inline void TeclearQt(QWidget* destino, std::string_view texto) {
  const QString caracteres = QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
  for (const QChar c : caracteres) {
    const int tecla = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
    const Qt::KeyboardModifiers mayusculas = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    QKeyEvent pulsa(QEvent::KeyPress, tecla, mayusculas, QString(c));
    QApplication::sendEvent(destino, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, tecla, mayusculas, QString(c));
    QApplication::sendEvent(destino, &suelta);
  }
}

}  // namespace pruebas
