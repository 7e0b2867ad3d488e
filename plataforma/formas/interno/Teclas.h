#pragma once

#include <QString>
#include <Qt>

#include <cstdint>

namespace plataforma::formas::interno {

// The runtime's key code of a Qt key; 0 for keys it has no code for.
int16_t CodigoTecla(int tecla);
// The Qt key of a runtime key code; Qt::Key_unknown for codes without one.
int TeclaQt(int16_t codigo);
// The runtime's Shift argument (1 Shift, 2 Ctrl, 4 Alt) of Qt's modifiers,
// and back.
int16_t Mayusculas(Qt::KeyboardModifiers m);
Qt::KeyboardModifiers ModificadoresQt(int16_t shift);
// The Windows-1252 code of a Unicode code point, or -1 when that code page
// cannot hold it.
int16_t CodigoAnsi(char32_t punto);
// The text a key makes on its own (Enter, Esc, Backspace, Tab, letters,
// digits, space), as the window system sends it with the key.
QString TextoDeTecla(int16_t codigo, int16_t shift);

}  // namespace plataforma::formas::interno
