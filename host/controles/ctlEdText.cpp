#include "host/controles/ctlEdText.h"

#include "datos/modelo/clsTipoPublico.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Configuracion.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Numeros.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Picture.h"

namespace QZHost {

namespace {

using plataforma::Argumentos;
using plataforma::Variant;
using plataforma::formas::Picture;

// The button is as wide as a picker button and as tall as the control.
constexpr int32_t kAnchoBoton = 300;

bool EsDigito(int16_t c) { return c >= '0' && c <= '9'; }
bool EsLetra(int16_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 128 || c == ' ';
}

// The edit form of a blank date: blanks where the mask takes digits.
bool MascaraVacia(const std::string& texto, const std::string& mascara) {
  if (plataforma::Trim(texto).empty()) return false;
  const int32_t n = plataforma::Len(texto);
  for (int32_t i = 1; i <= n; ++i) {
    const std::string c = plataforma::Mid(texto, i, 1);
    if (c != " " && c != plataforma::Mid(mascara, i, 1)) return false;
  }
  return true;
}

}  // namespace

ctlEdText::ctlEdText(plataforma::formas::MatrizBase& matriz, int16_t indice)
    : UserControl(matriz, indice, "ctlEdText") {
  cmdBoton->Caption("");
  cmdBoton->Visible(false);
  cmdBoton->TabStop(false);
  txt.Change = [this] {
    if (porCodigo_) return;
    booChanged_ = true;
    booEtoPValor_ = false;
    eventos().Change(IndiceEvento());
  };
  txt.KeyPress = [this](int16_t& tecla) {
    if (tecla == plataforma::formas::vbKeyReturn && EnterAsTab) {
      tecla = 0;
      Parent().SiguienteControl();
      return;
    }
    eventos().KeyPress(IndiceEvento(), tecla);
    if (tecla != 0) Filtrar(tecla);
  };
  cmdBoton.Click = [this] { eventos().ButtonClick(IndiceEvento(), 1); };
  Colocar();
}

// A text written by code (a picked value) is a change to write back; the
// agent's memory-to-screen clears the flag right after showing a field.
void ctlEdText::Text(const std::string& texto) {
  PonerTexto(texto);
  booEtoPValor_ = true;
  booChanged_ = true;
}

void ctlEdText::PonerTexto(const std::string& texto) {
  porCodigo_ = true;
  txt->Text(texto);
  porCodigo_ = false;
}

// A text that does not convert stays as typed, so that the user sees the
// mistake and the agent does not take it for a cleared field.
void ctlEdText::EtoPValor() {
  if (objTipo_) {
    const std::string visible =
        objTipo_->strEtoPValor(txt->Text(), static_cast<int16_t>(txt->MaxLength()));
    if (!visible.empty() || plataforma::Trim(txt->Text()).empty()) PonerTexto(visible);
  }
  booEtoPValor_ = true;
}

void ctlEdText::VisibleBoton(bool b) {
  cmdBoton->Visible(b);
  Colocar();
}

void ctlEdText::Redimensionado() {
  UserControl::Redimensionado();
  Colocar();
}

void ctlEdText::Colocar() {
  const int32_t boton = cmdBoton->Visible() ? kAnchoBoton : 0;
  txt->Move(0, 0, std::max(0, Width() - boton), Height());
  cmdBoton->Move(std::max(0, Width() - boton), 0, kAnchoBoton, Height());
}

// While the user edits, the field shows its edit form; a text the user has
// not touched since the last conversion is in display form.
void ctlEdText::AlRecibirFoco() {
  UserControl::AlRecibirFoco();
  if (objTipo_ && booEtoPValor_) {
    PonerTexto(objTipo_->strPtoEValor(txt->Text(), static_cast<int16_t>(txt->MaxLength())));
    booEtoPValor_ = false;
  }
  // A blank date with a mask is typed from its start, the mask's separators
  // put in as the digits come.
  if (TipoDato == 2 && !Mascara.empty() && MascaraVacia(txt->Text(), Mascara)) PonerTexto("");
  txt->SelStart(plataforma::Len(txt->Text()));
}

void ctlEdText::AlPerderFoco() {
  UserControl::AlPerderFoco();
  if (!booEtoPValor_) EtoPValor();
}

// Keeps typed characters to the field's kind; control keys pass.
void ctlEdText::Filtrar(int16_t& tecla) {
  if (tecla < 32) return;
  bool admitida = true;
  if (TipoDato == 1) {
    admitida = booAdmiteEnNumero(tecla);
  } else if (TipoDato == 2) {
    admitida = booAdmiteEnFecha(tecla);
  } else if (Caracteres == 1) {
    admitida = EsLetra(tecla);
  } else if (Caracteres == 2) {
    admitida = EsDigito(tecla);
  }
  if (!admitida) {
    tecla = 0;
    return;
  }
  if (Mayusculas && tecla >= 'a' && tecla <= 'z') tecla = static_cast<int16_t>(tecla - 'a' + 'A');
}

std::string ctlEdText::TextoConTecla(int16_t tecla) const {
  const std::string& actual = txt->Text();
  return plataforma::Left(actual, txt->SelStart()) + std::string(1, static_cast<char>(tecla)) +
         plataforma::Mid(actual, txt->SelStart() + txt->SelLength() + 1);
}

// A number as the rule of typed numbers reads it (plataforma/Numeros.h):
// digits, the decimal comma once, full stops, and a sign in front when the
// field takes one. A digit is refused when it would give more integer digits
// than Enteros, or more decimals than Decimales after the decimal comma; a
// separator never is, since refusing it would make the digits typed after it
// part of another number.
bool ctlEdText::booAdmiteEnNumero(int16_t tecla) const {
  const std::string decimal = plataforma::Regional().separadorDecimal;
  const std::string nuevo = TextoConTecla(tecla);
  if (tecla == '-')
    return Signo && txt->SelStart() == 0 && plataforma::InStr(plataforma::Mid(nuevo, 2), "-") == 0;
  const bool separador =
      tecla == '.' || tecla == ',' ||
      (!SeparadorDecimal.empty() && tecla == static_cast<unsigned char>(SeparadorDecimal[0]));
  if (separador) {
    return decimal.empty() || plataforma::InStr(nuevo, decimal) == 0 ||
           plataforma::InStr(plataforma::InStr(nuevo, decimal) + 1, nuevo, decimal) == 0;
  }
  if (!EsDigito(tecla)) return false;
  const plataforma::NumeroTecleado antes = plataforma::TrocearNumeroTecleado(txt->Text());
  const plataforma::NumeroTecleado despues = plataforma::TrocearNumeroTecleado(nuevo);
  const int32_t enteros = plataforma::Len(despues.strEntero);
  if (Enteros > 0 && enteros > Enteros && enteros > plataforma::Len(antes.strEntero)) return false;
  const int32_t decimales = plataforma::Len(despues.strDecimal);
  const bool conComa =
      plataforma::SeparadorDecimalDe(nuevo) == decimal && plataforma::InStr(nuevo, decimal) > 0;
  return !(conComa && decimales > Decimales && decimales > plataforma::Len(antes.strDecimal));
}

// A date follows its mask: "#" takes a digit and any other character of the
// mask stands as it is; a digit typed where the mask has its separator gets
// the separator put in first. Without a mask, digits and the separator.
bool ctlEdText::booAdmiteEnFecha(int16_t tecla) {
  if (Mascara.empty()) {
    const bool separador =
        !SeparadorFecha.empty() && tecla == static_cast<unsigned char>(SeparadorFecha[0]);
    return EsDigito(tecla) || separador;
  }
  if (booSigueMascara(TextoConTecla(tecla))) return true;
  const std::string actual = txt->Text();
  const int32_t posicion = txt->SelStart();
  if (!EsDigito(tecla) || txt->SelLength() > 0 || posicion != plataforma::Len(actual) ||
      posicion >= plataforma::Len(Mascara) || plataforma::Mid(Mascara, posicion + 1, 1) == "#") {
    return false;
  }
  const std::string conSeparador = actual + plataforma::Mid(Mascara, posicion + 1, 1);
  if (!booSigueMascara(conSeparador + std::string(1, static_cast<char>(tecla)))) return false;
  PonerTexto(conSeparador);
  txt->SelStart(plataforma::Len(conSeparador));
  return true;
}

bool ctlEdText::booSigueMascara(const std::string& texto) const {
  const int32_t n = plataforma::Len(texto);
  if (n > plataforma::Len(Mascara)) return false;
  for (int32_t i = 1; i <= n; ++i) {
    const std::string c = plataforma::Mid(texto, i, 1);
    const std::string m = plataforma::Mid(Mascara, i, 1);
    if (m == "#" ? !(c.size() == 1 && EsDigito(static_cast<unsigned char>(c[0]))) : c != m)
      return false;
  }
  return true;
}

Variant ctlEdText::Invocar(std::string_view miembro, plataforma::Invocacion tipo, Argumentos& args,
                           const Variant& valor) {
  using plataforma::CBool;
  using plataforma::CInt;
  using plataforma::CLng;
  using plataforma::CStr;
  using T = ctlEdText;
  static const plataforma::TablaMiembros<T> tabla = [] {
    plataforma::TablaMiembros<T> t;
    t.Propiedad(
         "Text", [](T& c, Argumentos&) { return Variant(c.Text()); },
         [](T& c, Argumentos&, const Variant& v) { c.Text(CStr(v)); })
        .Propiedad(
            "strNombreCampo", [](T& c, Argumentos&) { return Variant(c.strNombreCampo); },
            [](T& c, Argumentos&, const Variant& v) { c.strNombreCampo = CStr(v); })
        .Propiedad(
            "MaxLength",
            [](T& c, Argumentos&) { return Variant(static_cast<int16_t>(c.txt->MaxLength())); },
            [](T& c, Argumentos&, const Variant& v) { c.txt->MaxLength(CInt(v)); })
        .Propiedad(
            "objTipo", [](T& c, Argumentos&) { return Variant(c.objTipo()); },
            [](T& c, Argumentos&, const Variant& v) {
              if (!v.IsObject()) plataforma::Raise(plataforma::vbErrTipos, c.Name());
              auto tipo = v.Objeto_<QZDatos::clsTipoPublico>();
              if (v.Object() && !tipo) plataforma::Raise(plataforma::vbErrTipos, c.Name());
              c.objTipo(std::move(tipo));
            })
        .Propiedad(
            "VisibleBoton", [](T& c, Argumentos&) { return Variant(c.VisibleBoton()); },
            [](T& c, Argumentos&, const Variant& v) { c.VisibleBoton(CBool(v)); })
        .Propiedad(
            "PictureBoton", [](T& c, Argumentos&) { return Variant(c.cmdBoton->Picture_()); },
            [](T& c, Argumentos&, const Variant& v) {
              c.cmdBoton->Picture_(plataforma::formas::PictureDe(v, c.Name()));
              c.cmdBoton->Style(1);
            })
        .Propiedad(
            "Alignment", [](T& c, Argumentos&) { return Variant(c.txt->Alignment()); },
            [](T& c, Argumentos&, const Variant& v) { c.txt->Alignment(CInt(v)); })
        .Propiedad(
            "TipoDato", [](T& c, Argumentos&) { return Variant(c.TipoDato); },
            [](T& c, Argumentos&, const Variant& v) { c.TipoDato = CLng(v); })
        .Propiedad(
            "Enteros", [](T& c, Argumentos&) { return Variant(c.Enteros); },
            [](T& c, Argumentos&, const Variant& v) { c.Enteros = CInt(v); })
        .Propiedad(
            "Decimales", [](T& c, Argumentos&) { return Variant(c.Decimales); },
            [](T& c, Argumentos&, const Variant& v) { c.Decimales = CInt(v); })
        .Propiedad(
            "SeparadorDecimal", [](T& c, Argumentos&) { return Variant(c.SeparadorDecimal); },
            [](T& c, Argumentos&, const Variant& v) { c.SeparadorDecimal = CStr(v); })
        .Propiedad(
            "Mascara", [](T& c, Argumentos&) { return Variant(c.Mascara); },
            [](T& c, Argumentos&, const Variant& v) { c.Mascara = CStr(v); })
        .Propiedad(
            "SeparadorFecha", [](T& c, Argumentos&) { return Variant(c.SeparadorFecha); },
            [](T& c, Argumentos&, const Variant& v) { c.SeparadorFecha = CStr(v); })
        .Propiedad(
            "Signo", [](T& c, Argumentos&) { return Variant(c.Signo); },
            [](T& c, Argumentos&, const Variant& v) { c.Signo = CBool(v); })
        .Propiedad(
            "Mayusculas", [](T& c, Argumentos&) { return Variant(c.Mayusculas); },
            [](T& c, Argumentos&, const Variant& v) { c.Mayusculas = CBool(v); })
        .Propiedad(
            "Caracteres", [](T& c, Argumentos&) { return Variant(c.Caracteres); },
            [](T& c, Argumentos&, const Variant& v) { c.Caracteres = CLng(v); })
        .Propiedad(
            "EnterAsTab", [](T& c, Argumentos&) { return Variant(c.EnterAsTab); },
            [](T& c, Argumentos&, const Variant& v) { c.EnterAsTab = CBool(v); })
        .Propiedad(
            "booChanged", [](T& c, Argumentos&) { return Variant(c.booChanged()); },
            [](T& c, Argumentos&, const Variant& v) { c.booChanged(CBool(v)); })
        .Propiedad("booEtoPValor", [](T& c, Argumentos&) { return Variant(c.booEtoPValor()); })
        .Metodo("EtoPValor", [](T& c, Argumentos&) {
          c.EtoPValor();
          return Variant();
        });
    return t;
  }();
  Variant r;
  if (tabla.Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return UserControl::Invocar(miembro, tipo, args, valor);
}

}  // namespace QZHost
