/*
 * Puts one inner text box inside a control and steers it through four events: Change is passed on
 * to the owner, KeyPress goes through a filter, and the two focus events swap colours and tidy
 * numbers. The setters only store the format, the accepted and forbidden characters and the digit
 * limits; the filter reads them at each key, so they can change at any moment. Text set by code
 * does not pass through that filter, which is why an overlong number is also looked for on leaving
 * and through booExcedeDigitos. Bodies run inside Ejecutar or Atrapar, so a failure yields a
 * fallback. A table of names at the end opens the same members to callers by name.
 */
#include "tramites/controles/ctlTextBox.h"

#include <cmath>

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Configuracion.h"
#include "plataforma/Conversiones.h"
#include "plataforma/formas/Form.h"
#include "tramites/marco/KMV_FOR.h"

namespace QZTramites {

using namespace plataforma;
using plataforma::formas::MatrizBase;

namespace {

constexpr const char* kClase = "ctlTextBox";
constexpr int32_t kBlanco = 0x00FFFFFF;
constexpr int32_t kNegro = 0x00000000;
constexpr int32_t kAzul = 0x00FF0000;  // red 0, green 0, blue 255

constexpr const char* kDigitos = "0123456789";
// Besides A to Z only Ñ and ñ count as letters; accented vowels are left out, in line with
// booCaracterFijoRechazado, which refuses them in every format.
constexpr const char* kLetras = "ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz";

// Compares exactly, so the caller has to trim and capitalise first, as strFormato does.
bool EsFormatoConocido(const std::string& formato) {
  for (const char* f : {"TEXTO", "NUMERO", "IMPORTE", "CODIGO", "FECHA", "HORA"}) {
    if (formato == f) return true;
  }
  return false;
}

// The integer digits of a number text, as the number is split on leaving.
int32_t DigitosEnteros(const std::string& texto) {
  // The split decides what a full stop means: "1.234" has one integer digit, while "1.234.567" has
  // seven, because two stops are thousands marks.
  std::string signo, entero, decimal;
  KMV_FOR::voidTrocearNumero(texto, signo, entero, decimal);
  return Len(entero);
}

}  // namespace

ctlTextBox::ctlTextBox(MatrizBase& matriz, int16_t indice)
    : UserControl(matriz, indice, "ctlTextBox") {
  txt->BorderStyle(0);
  txt->MultiLine(true);
  txt->BackColor(kBlanco);
  txt->ForeColor(kNegro);
  txt.Change = [this] { eventos().Change(IndiceEvento()); };
  // The key travels by reference, so FiltrarTecla can replace it or set it to 0 before the box
  // takes it.
  txt.KeyPress = [this](int16_t& KeyAscii) { FiltrarTecla(KeyAscii); };
  txt.GotFocus = [this] { AlEntrar(); };
  txt.LostFocus = [this] { AlSalir(); };
  Move(Left(), Top(), 2760, 345);
  // Called outright so that the inner box fits the size just given. Inside a constructor the call
  // reaches this class's version, not that of a class derived from it.
  Redimensionado();
}

void ctlTextBox::Redimensionado() {
  UserControl::Redimensionado();
  // The inner box keeps the full height but starts 15 units above the control, so its lower edge
  // ends 15 units short of the control's.
  Ejecutar(kClase, "UserControl_Resize", [&] { txt->Move(0, -15, Width(), Height()); });
}

bool ctlTextBox::booTabStop() const { return txt->TabStop(); }

void ctlTextBox::booTabStop(bool b) {
  Ejecutar(kClase, "Let_booTabStop", [&] { txt->TabStop(b); });
}

// The format is looked at before the flags, so booDigitos and the others count only for TEXTO with
// booCualquierCaracter off. FECHA and HORA give "", which FiltrarTecla takes as no restriction.
// The same happens when TEXTO is restricted but no flag or other character is set.
std::string ctlTextBox::strCaracteresAceptados() const {
  if (strFormato_ == "NUMERO" || strFormato_ == "IMPORTE") {
    return std::string(kDigitos) + ",." + (booSigno_ ? "-" : "");
  }
  if (strFormato_ == "CODIGO") return kDigitos;
  if (strFormato_ != "TEXTO" || booCualquierCaracter_) return "";
  std::string aceptados;
  if (booDigitos_) aceptados += kDigitos;
  if (booAlfabeticos_) aceptados += kLetras;
  if (booEspacios_) aceptados += " ";
  return aceptados + strOtrosCaracteres_;
}

void ctlTextBox::Enfocar() {
  Ejecutar(kClase, "Enfocar", [&] { txt->SetFocus(); });
  // Run directly as well as through the GotFocus event, so the selection and colours are set even
  // when SetFocus fails. A second run does no harm, since it just reads the current text again.
  AlEntrar();
  formas::DoEvents();
}

void ctlTextBox::strCodigo(const std::string& v) {
  // The new value is worked out before it is assigned, so a failure keeps the previous code.
  Ejecutar(kClase, "Let_strCodigo", [&] { strCodigo_ = UCase(Trim(v)); });
}

int32_t ctlTextBox::lngCodigo() const {
  // Val reads the number at the start and stops at the first letter, so "12AB" gives 12. A failure
  // gives 0, the same as a code without a number.
  return Atrapar(kClase, "Get_lngCodigo", int32_t{0},
                 [&] { return CLng(Variant(Val(strCodigo_))); });
}

std::string ctlTextBox::Text() const {
  // Trims only what is handed out. The inner box keeps its blanks, and booLongitudAgotada counts
  // them.
  return Atrapar(kClase, "Get_Text", std::string(), [&] { return Trim(txt->Text()); });
}

void ctlTextBox::Text(const std::string& v) {
  Ejecutar(kClase, "Let_Text", [&] { txt->Text(Trim(v)); });
}

void ctlTextBox::lngMaxLength(int32_t n) {
  // Negative limits are stored as 0, the value booLongitudAgotada reads as no limit.
  Ejecutar(kClase, "Let_lngMaxLength", [&] { txt->MaxLength(n < 0 ? 0 : n); });
}

void ctlTextBox::strToolTipText(const std::string& v) {
  Ejecutar(kClase, "Let_strToolTipText", [&] { txt->ToolTipText(v); });
}

void ctlTextBox::intAlineacion(int16_t a) {
  Ejecutar(kClase, "Let_intAlineacion", [&] { txt->Alignment(a); });
}

void ctlTextBox::Enabled(bool b) {
  Ejecutar(kClase, "Let_Enabled", [&] {
    txt->Enabled(b);
    txt->BackColor(kBlanco);
  });
}

bool ctlTextBox::Enabled() const { return txt->Enabled(); }

void ctlTextBox::lngBackColor(int32_t color) {
  // The colour lasts until Enabled, AlEntrar or AlSalir next paints the background.
  Ejecutar(kClase, "Let_lngBackColor", [&] { txt->BackColor(color); });
}

int32_t ctlTextBox::lngBackColor() const { return txt->BackColor(); }

void ctlTextBox::strFormato(const std::string& v) {
  // The result of Atrapar is assigned whatever happens, so a failure moves the field to TEXTO and
  // does not keep the earlier format, unlike the setters that assign inside Ejecutar.
  strFormato_ = Atrapar(kClase, "Let_strFormato", std::string("TEXTO"), [&] {
    const std::string formato = UCase(Trim(v));
    return EsFormatoConocido(formato) ? formato : std::string("TEXTO");
  });
}

bool ctlTextBox::booEsNumero() const { return strFormato_ == "NUMERO" || strFormato_ == "IMPORTE"; }

// The maximum counts decimals too: 5 digits with 2 decimals leave 3 integer places. A result of 0
// or less, as with the initial values, means no limit to those who call it.
int32_t ctlTextBox::lngEnterosPermitidos() const { return lngNumeroMaximoDigitos_ - lngDecimales_; }

bool ctlTextBox::booExcedeDigitos() const {
  return Atrapar(kClase, "Get_booExcedeDigitos", false, [&] {
    const int32_t n = lngEnterosPermitidos();
    return booEsNumero() && n > 0 && DigitosEnteros(Text()) > n;
  });
}

// A refused character is swallowed without a word: KeyAscii becomes 0.
void ctlTextBox::FiltrarTecla(int16_t& KeyAscii) {
  Ejecutar(kClase, "txt_KeyPress", [&] {
    // Backspace and Tab pass before any other check; otherwise a full field could not be
    // corrected, and a set of accepted characters would refuse both.
    if (KeyAscii == 8 || KeyAscii == 9) return;
    if (booCaracterFijoRechazado(KeyAscii) || booLongitudAgotada()) {
      KeyAscii = 0;
      return;
    }
    // Capitals come before the character sets, so both sets are compared with the character that
    // will really be entered. If the conversion fails, the key goes on as typed.
    if (strFormato_ == "TEXTO" && booMayusculas_) {
      Ignorar([&] { KeyAscii = static_cast<int16_t>(Asc(UCase(Chr(KeyAscii)))); });
    }
    const std::string caracter = Chr(KeyAscii);
    const std::string aceptados = strCaracteresAceptados();
    if (!aceptados.empty() && InStr(aceptados, caracter) == 0) {
      KeyAscii = 0;
      return;
    }
    // Applies whatever the format, and wins over the accepted set when a character is in both.
    if (!strProhibidos_.empty() && InStr(strProhibidos_, caracter) > 0) {
      KeyAscii = 0;
      return;
    }
    if (booExcedeDigitosAlTeclear(KeyAscii)) KeyAscii = 0;
  });
}

bool ctlTextBox::booCaracterFijoRechazado(int16_t KeyAscii) const {
  if (KeyAscii < 127) {
    for (int16_t c : {'<', '>', '[', ']', '\'', '"', '|', '*', '\n', '\r'}) {
      if (KeyAscii == c) return true;
    }
    return false;
  }
  // From 127 upwards only these two pass, so "é" is refused even in free text.
  return KeyAscii != 241 && KeyAscii != 209;  // ñ and Ñ in the 8-bit code page
}

bool ctlTextBox::booLongitudAgotada() const {
  const int32_t maximo = txt->MaxLength();
  // A selection will be replaced by the key, so a full box still takes it: with a limit of 3 and
  // "abc" selected, "z" is let in.
  return maximo > 0 && Len(txt->Text()) >= maximo && txt->SelLength() == 0;
}

// The text as it would be with the digit typed over the selection; a
// number field refuses it when it would hold more integer digits than
// allowed, since leaving the field must not cut the number. Separators and
// signs are never refused here: a second full stop turns the first into a
// thousands mark, and refusing it would leave the digits after it read as
// decimals and cut on leaving (1.234.567 as 1,23).
bool ctlTextBox::booExcedeDigitosAlTeclear(int16_t KeyAscii) const {
  const int32_t n = lngEnterosPermitidos();
  if (!booEsNumero() || n <= 0 || KeyAscii < '0' || KeyAscii > '9') return false;
  const std::string& actual = txt->Text();
  // SelStart counts from 0 and Mid from 1, hence the + 1. With "1234", SelStart 1 and SelLength 2,
  // typing 9 gives "1" + "9" + "4". Left needs its namespace because inside the class the bare
  // name is the control's position.
  const std::string nuevo = plataforma::Left(actual, txt->SelStart()) + Chr(KeyAscii) +
                            Mid(actual, txt->SelStart() + txt->SelLength() + 1);
  const int32_t despues = DigitosEnteros(nuevo);
  // The second condition lets a digit in when it does not lengthen the integer part. With 3 places
  // and "123456,7" set by code, an 8 at the end is accepted, as the integer digits stay at 6.
  return despues > n && despues > DigitosEnteros(actual);
}

void ctlTextBox::AlEntrar() {
  Ejecutar(kClase, "txt_GotFocus", [&] {
    // Keeps the text as it stood on entering, so the owner can compare it later through
    // strValorGotFocus.
    strValorGotFocus_ = txt->Text();
    txt->SelStart(0);
    txt->SelLength(Len(txt->Text()));
    txt->BackColor(kAzul);
    txt->ForeColor(kBlanco);
  });
}

void ctlTextBox::AlSalir() {
  Ejecutar(kClase, "txt_LostFocus", [&] {
    txt->SelStart(0);
    txt->SelLength(0);
    txt->BackColor(kBlanco);
    txt->ForeColor(kNegro);
    // A blank field stays blank. The cut may rewrite the text, so Change can be raised once more
    // as the focus leaves.
    if (booEsNumero() && !Text().empty()) RecortarNumero();
  });
}

// Cuts the decimals past lngDecimales. An integer part longer than allowed
// is left whole (booExcedeDigitos tells it): cutting its leading digits
// would change the amount without a word.
void ctlTextBox::RecortarNumero() {
  std::string signo, entero, decimal;
  KMV_FOR::voidTrocearNumero(Text(), signo, entero, decimal);
  const int32_t n = lngEnterosPermitidos();
  // Without a limit on integer digits the decimals are not cut either: with 2 digits and 2
  // decimals, "123456,789" stays whole.
  if (n <= 0) return;
  if (Len(entero) > n) return;
  // A number that fits is not rewritten, so "1.234,56" keeps its thousands mark.
  if (Len(decimal) <= lngDecimales_) return;
  // Cuts and does not round: "1.234,567" with 7 digits and 2 decimals becomes "1234,56", the
  // thousands mark going because the number is rebuilt from its parts.
  decimal = plataforma::Left(decimal, lngDecimales_);
  // Stops a bare separator from leading the result: "-,125" becomes "-0,12".
  if (entero.empty()) entero = "0";
  txt->Text(signo + entero +
            (decimal.empty() ? "" : plataforma::Regional().separadorDecimal + decimal));
}

namespace {

using plataforma::TablaMiembros;

// Registers a property that can be read and written, dropping the call's arguments and wrapping
// the value read in a Variant. The let lambda converts the incoming Variant itself, before the
// setter and its Ejecutar begin.
template <class Get, class Let>
void Prop(TablaMiembros<ctlTextBox>& t, const char* nombre, Get get, Let let) {
  t.Propiedad(
      nombre, [get](ctlTextBox& c, Argumentos&) { return Variant(get(c)); },
      [let](ctlTextBox& c, Argumentos&, const Variant& v) { let(c, v); });
}

const TablaMiembros<ctlTextBox>& Miembros() {
  // Built once, on the first call, and shared by every ctlTextBox; the lambdas therefore receive
  // the control as a parameter and capture none.
  static const TablaMiembros<ctlTextBox> tabla = [] {
    TablaMiembros<ctlTextBox> t;
    using C = ctlTextBox;
    Prop(
        t, "strValorGotFocus", [](C& c) { return c.strValorGotFocus(); },
        [](C& c, const Variant& v) { c.strValorGotFocus(CStr(v)); });
    Prop(
        t, "lngNumeroMaximoDigitos", [](C& c) { return c.lngNumeroMaximoDigitos(); },
        [](C& c, const Variant& v) { c.lngNumeroMaximoDigitos(CLng(v)); });
    Prop(
        t, "lngDecimales", [](C& c) { return c.lngDecimales(); },
        [](C& c, const Variant& v) { c.lngDecimales(CLng(v)); });
    Prop(
        t, "booCualquierCaracter", [](C& c) { return c.booCualquierCaracter(); },
        [](C& c, const Variant& v) { c.booCualquierCaracter(CBool(v)); });
    Prop(
        t, "booAlfabeticos", [](C& c) { return c.booAlfabeticos(); },
        [](C& c, const Variant& v) { c.booAlfabeticos(CBool(v)); });
    Prop(
        t, "booDigitos", [](C& c) { return c.booDigitos(); },
        [](C& c, const Variant& v) { c.booDigitos(CBool(v)); });
    Prop(
        t, "booEspacios", [](C& c) { return c.booEspacios(); },
        [](C& c, const Variant& v) { c.booEspacios(CBool(v)); });
    Prop(
        t, "strOtrosCaracteres", [](C& c) { return c.strOtrosCaracteres(); },
        [](C& c, const Variant& v) { c.strOtrosCaracteres(CStr(v)); });
    Prop(
        t, "strProhibidos", [](C& c) { return c.strProhibidos(); },
        [](C& c, const Variant& v) { c.strProhibidos(CStr(v)); });
    Prop(
        t, "booTabStop", [](C& c) { return c.booTabStop(); },
        [](C& c, const Variant& v) { c.booTabStop(CBool(v)); });
    t.Propiedad("strCaracteresAceptados",
                [](C& c, Argumentos&) { return Variant(c.strCaracteresAceptados()); });
    t.Metodo("Enfocar", [](C& c, Argumentos&) {
      c.Enfocar();
      return Variant();
    });
    Prop(
        t, "strCodigo", [](C& c) { return c.strCodigo(); },
        [](C& c, const Variant& v) { c.strCodigo(CStr(v)); });
    t.Propiedad("lngCodigo", [](C& c, Argumentos&) { return Variant(c.lngCodigo()); });
    Prop(
        t, "Text", [](C& c) { return c.Text(); }, [](C& c, const Variant& v) { c.Text(CStr(v)); });
    // A null reader registers the name for writing only; entries given a single reader, such as
    // lngCodigo, are for reading only.
    t.Propiedad("lngMaxLength", nullptr,
                [](C& c, Argumentos&, const Variant& v) { c.lngMaxLength(CLng(v)); });
    t.Propiedad("strToolTipText", nullptr,
                [](C& c, Argumentos&, const Variant& v) { c.strToolTipText(CStr(v)); });
    t.Propiedad("intAlineacion", nullptr,
                [](C& c, Argumentos&, const Variant& v) { c.intAlineacion(CInt(v)); });
    Prop(
        t, "Enabled", [](C& c) { return c.Enabled(); },
        [](C& c, const Variant& v) { c.Enabled(CBool(v)); });
    Prop(
        t, "lngBackColor", [](C& c) { return c.lngBackColor(); },
        [](C& c, const Variant& v) { c.lngBackColor(CLng(v)); });
    t.Propiedad("booSigno", nullptr,
                [](C& c, Argumentos&, const Variant& v) { c.booSigno(CBool(v)); });
    t.Propiedad("strFormato", nullptr,
                [](C& c, Argumentos&, const Variant& v) { c.strFormato(CStr(v)); });
    t.Propiedad("booMayusculas", nullptr,
                [](C& c, Argumentos&, const Variant& v) { c.booMayusculas(CBool(v)); });
    t.Propiedad("booExcedeDigitos",
                [](C& c, Argumentos&) { return Variant(c.booExcedeDigitos()); });
    return t;
  }();
  return tabla;
}

}  // namespace

Variant ctlTextBox::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                            const Variant& valor) {
  Variant r;
  // The own table is asked first, so a name found here hides the same name in UserControl. Names
  // it does not take go on to the base.
  if (Miembros().Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return UserControl::Invocar(miembro, tipo, args, valor);
}

}  // namespace QZTramites
