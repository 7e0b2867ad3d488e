/*
 * Translates keys, modifiers and characters between Qt and the runtime's codes, in both
 * directions. Letters, digits and F1 to F12 are worked out by arithmetic and the other keys come
 * from one table searched either way. The functions keep no state. CodigoTecla and TextoDeTecla
 * answer different questions: which key was pressed, and what text it makes.
 */
#include "plataforma/formas/interno/Teclas.h"

#include "plataforma/Cadenas.h"
#include "plataforma/formas/Constantes.h"

namespace plataforma::formas::interno {
namespace {

struct Par {
  int tecla;
  int16_t codigo;
};

// The keys whose codes are not their letter, digit or function number.
constexpr Par kTeclas[] = {
    {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},  {Qt::Key_Escape, 27},  {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9}, {Qt::Key_Space, 32},   {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},    {Qt::Key_Home, 36},    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},       {Qt::Key_Right, 39},  {Qt::Key_Down, 40},    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},   {Qt::Key_Shift, 16},  {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},
};

}  // namespace

int16_t CodigoTecla(int tecla) {
  // Qt numbers letter and digit keys by their ASCII codes, capitals for letters: Key_A is 65, with
  // or without Shift.
  if (tecla >= Qt::Key_A && tecla <= Qt::Key_Z) return static_cast<int16_t>(tecla);
  if (tecla >= Qt::Key_0 && tecla <= Qt::Key_9) return static_cast<int16_t>(tecla);
  if (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F12) {
    return static_cast<int16_t>(vbKeyF1 + (tecla - Qt::Key_F1));
  }
  for (const Par& p : kTeclas) {
    if (p.tecla == tecla) return p.codigo;
  }
  return 0;
}

int TeclaQt(int16_t codigo) {
  if ((codigo >= 'A' && codigo <= 'Z') || (codigo >= '0' && codigo <= '9')) return codigo;
  if (codigo >= vbKeyF1 && codigo < vbKeyF1 + 12) return Qt::Key_F1 + (codigo - vbKeyF1);
  // The first match wins, so the table's order matters: 13 gives Key_Return rather than Key_Enter,
  // and 9 gives Key_Tab rather than Key_Backtab.
  for (const Par& p : kTeclas) {
    if (p.codigo == codigo) return p.tecla;
  }
  return Qt::Key_unknown;
}

// The masks add up: Shift with Ctrl gives 1 + 2 = 3. Other modifiers, such as Meta, are dropped.
int16_t Mayusculas(Qt::KeyboardModifiers m) {
  int16_t s = 0;
  if (m & Qt::ShiftModifier) s |= vbShiftMask;
  if (m & Qt::ControlModifier) s |= vbCtrlMask;
  if (m & Qt::AltModifier) s |= vbAltMask;
  return s;
}

Qt::KeyboardModifiers ModificadoresQt(int16_t shift) {
  Qt::KeyboardModifiers m;
  if (shift & vbShiftMask) m |= Qt::ShiftModifier;
  if (shift & vbCtrlMask) m |= Qt::ControlModifier;
  if (shift & vbAltMask) m |= Qt::AltModifier;
  return m;
}

int16_t CodigoAnsi(char32_t punto) {
  if (punto < 128) return static_cast<int16_t>(punto);
  const std::string utf8 = QString::fromUcs4(&punto, 1).toStdString();
  // A real "?" has already returned above as 63, so one here means a failed conversion. Converting
  // back also refuses a character replaced by a mere lookalike. "€" gives 128 and comes back
  // unchanged.
  const int32_t codigo = Asc(utf8);
  // Asc answers "?" for a character the code page has no byte for.
  if (codigo == '?' || Chr(codigo) != utf8) return -1;
  return static_cast<int16_t>(codigo);
}

QString TextoDeTecla(int16_t codigo, int16_t shift) {
  if (shift & (vbCtrlMask | vbAltMask)) return {};
  switch (codigo) {
    case vbKeyReturn:
      return QStringLiteral("\r");
    case vbKeyEscape:
      return QStringLiteral("\x1b");
    case vbKeyBack:
      return QStringLiteral("\b");
    case vbKeyTab:
      return QStringLiteral("\t");
    case vbKeySpace:
      return QStringLiteral(" ");
  }
  if (codigo >= 'A' && codigo <= 'Z') {
    // Without Shift, 'A' becomes 65 - 65 + 97 = 97, "a". Shift does not alter digits below.
    return QChar((shift & vbShiftMask) ? codigo : codigo - 'A' + 'a');
  }
  if (codigo >= '0' && codigo <= '9') return QChar(codigo);
  return {};
}

}  // namespace plataforma::formas::interno
