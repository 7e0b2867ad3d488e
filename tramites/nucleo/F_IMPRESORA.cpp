/*
 * Dialog that asks for the date, place, copies and printer of a print job, in Spanish or Basque.
 * The values live in colParametros_ under the keys LOC, FEC, IMP, INT and ADM, and the controls
 * are a view of them: ParametrosAControles fills the boxes and ControlesAParametros reads them
 * back. Form_Load takes the initial values from an INI file, and Aceptar validates them, saves
 * them and closes. The caller sets strIdioma and booAdministracion before loading, since captions,
 * visibility and date format depend on them, and afterwards reads booAceptarPulsado and the
 * parameters.
 */
#include "tramites/nucleo/F_IMPRESORA.h"

#include "base/clsValFecha.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Fechas.h"
#include "plataforma/MsgBox.h"
#include "plataforma/Reloj.h"
#include "plataforma/formas/Diseno.h"
#include "plataforma/impresora/Printer.h"
#include "tramites/marco/B_Utilidades_Comun.h"

namespace QZTramites {

using namespace plataforma;
using namespace plataforma::formas;

namespace {

constexpr const char* kFormulario = "F_IMPRESORA";
constexpr const char* kCarpeta = "($WINDIR)";
constexpr const char* kFichero = "QRT.INI";
constexpr const char* kSeccion = "OPCIONES IMPRESION";
// Each number is the index of a box in txt and also of its label in Lbl, so the two arrays must be
// renumbered together.
constexpr int16_t kLugar = 0, kInteresado = 1, kAdministracion = 2, kFecha = 3;

std::string TextoNumero(double n) { return CStr(Variant(n)); }

}  // namespace

F_IMPRESORA::F_IMPRESORA() : Form("F_IMPRESORA") {
  // Every control in the small type; the boxes in the order the user
  // fills them: date, place, copies.
  const std::initializer_list<ValorDiseno> letra = {{"FontName", "Small Fonts"},
                                                    {"FontSize", 6.75}};
  // clang-format off
  Disenar(*this,
          {0, 0, 4650, 2085, nullptr,
           {{"BorderStyle", vbFixedDialog}, {"MinButton", false}, {"MaxButton", false},
            {"ShowInTaskbar", false}, {"StartUpPosition", vbStartUpOwner}, {"KeyPreview", true}}},
          {
              {"Frame", "Fra", 0, 60, 60, 4545, 1485, nullptr, "", letra},
              {"Label", "Lbl", 3, 300, 255, 855, 195, "Fra(0)", nullptr, letra},
              {"TextBox", "txt", 3, 270, 450, 930, 240, "Fra(0)", nullptr,
               {{"FontName", "Small Fonts"}, {"FontSize", 6.75}, {"TabIndex", 0}}},
              {"Label", "Lbl", 0, 1290, 255, 1005, 195, "Fra(0)", nullptr, letra},
              {"TextBox", "txt", 0, 1260, 450, 2745, 240, "Fra(0)", nullptr,
               {{"FontName", "Small Fonts"}, {"FontSize", 6.75}, {"TabIndex", 1}}},
              {"Label", "Lbl", 1, 915, 870, 1845, 165, "Fra(0)", nullptr, letra},
              {"TextBox", "txt", 1, 2550, 810, 630, 240, "Fra(0)", nullptr,
               {{"FontName", "Small Fonts"}, {"FontSize", 6.75}, {"Alignment", vbCenter},
                {"TabIndex", 2}}},
              {"Label", "Lbl", 2, 915, 1140, 1935, 165, "Fra(0)", nullptr, letra},
              {"TextBox", "txt", 2, 2550, 1095, 645, 240, "Fra(0)", nullptr,
               {{"FontName", "Small Fonts"}, {"FontSize", 6.75}, {"Alignment", vbCenter},
                {"TabIndex", 3}}},
              {"ComboBox", "cboImpresoras", -1, 120, 1695, 2175, 285, nullptr, nullptr,
               {{"Style", 2}, {"FontName", "Small Fonts"}, {"FontSize", 6.75}, {"TabIndex", 4}}},
              {"CommandButton", "Cmd", 0, 2385, 1635, 1095, 375, nullptr, nullptr,
               {{"Default", true}, {"FontName", "Small Fonts"}, {"FontSize", 6.75},
                {"TabIndex", 5}}},
              {"CommandButton", "Cmd", 1, 3510, 1635, 1095, 375, nullptr, nullptr,
               {{"Cancel", true}, {"FontName", "Small Fonts"}, {"FontSize", 6.75},
                {"TabIndex", 6}}},
          });
  // clang-format on

  for (const char* clave : {"LOC", "FEC", "IMP"})
    colParametros_.Add(Variant(std::string()), Variant(clave));
  // All five keys have to exist from here on, because strValorParametro refuses to write a key
  // that is not in the collection. Both copy counts start at 1.
  colParametros_.Add(Variant(std::string("1")), Variant(std::string("INT")));
  colParametros_.Add(Variant(std::string("1")), Variant(std::string("ADM")));

  // Selects the whole text on entry, so the first key typed replaces the old value.
  txt.GotFocus = [this](int16_t i) {
    Ejecutar(kFormulario, "txt_GotFocus", [&] {
      txt(i).SelStart(0);
      txt(i).SelLength(Len(txt(i).Text()));
    });
  };
  // The round trip through the parameters tidies what was typed: the place is trimmed and put in
  // upper case, and "02" copies becomes "2". A 0 for the interested party is shown again as 1.
  txt.LostFocus = [this](int16_t) {
    Ejecutar(kFormulario, "txt_LostFocus", [&] {
      ControlesAParametros();
      ParametrosAControles();
    });
  };
  // The date box handles its keys itself in TeclaFecha. The other boxes turn the key into upper
  // case as it is typed, with Backspace left alone because it is a control code and not a letter.
  txt.KeyPress = [this](int16_t i, int16_t& KeyAscii) {
    Ejecutar(kFormulario, "txt_KeyPress", [&] {
      if (i == kFecha) {
        TeclaFecha(KeyAscii);
      } else if (KeyAscii != vbKeyBack) {
        KeyAscii = static_cast<int16_t>(Asc(UCase(Chr(KeyAscii))));
      }
    });
  };
  txt.KeyDown = [this](int16_t i, int16_t& KeyCode, int16_t) {
    if (i == kFecha && KeyCode == vbKeyDelete) {
      // Delete empties the whole date, as Backspace does in TeclaFecha, so no half date with stray
      // separators remains. Setting KeyCode to 0 keeps the box from handling the key again.
      txt(kFecha).Text("");
      KeyCode = 0;
    }
  };
  Cmd.Click = [this](int16_t i) {
    // Lowered before either button acts, so it ends up true only when Aceptar gets past
    // validation. A refused attempt followed by Cancel leaves it false.
    booAceptarPulsado = false;
    PasoConAviso("Cmd_click", [&] {
      if (i == 0) {
        Aceptar();
      } else {
        Unload();
      }
    });
  };
}

std::string F_IMPRESORA::strTexto(const char* p_strCastellano, const char* p_strEuskera) const {
  return booEuskera() ? p_strEuskera : p_strCastellano;
}

// An unknown key shows a message and gives an empty string, so a caller cannot tell it from an
// empty value by the result alone.
std::string F_IMPRESORA::strValorParametro(const std::string& p_strParametro) {
  if (!colParametros_.Contiene(p_strParametro)) {
    MsgBox("No existe la clave: " + p_strParametro, vbInformation, "Get Parametros");
    return "";
  }
  return CStr(colParametros_.Item(Variant(p_strParametro)));
}

void F_IMPRESORA::strValorParametro(const std::string& p_strParametro,
                                    const std::string& p_strValor) {
  if (!colParametros_.Contiene(p_strParametro)) {
    MsgBox("Intentaba insertar una Clave " + p_strParametro + " incorrecta", vbInformation,
           "Let Parametro");
    return;
  }
  // The value is replaced by removing the element and adding it again under the same key. Remove
  // has to come first, or Add would meet a key still in use. The element moves to the end, which
  // does no harm as the parameters are read by key.
  colParametros_.Remove(Variant(p_strParametro));
  colParametros_.Add(Variant(p_strValor), Variant(p_strParametro));
}

// Runs as separate steps whose order matters. The printers must be listed, and the date and the
// INI values stored, before the last step shows the parameters, because the saved printer is
// looked up in the list.
void F_IMPRESORA::Form_Load() {
  const char* kTitulo = "Form_Load";
  PasoConAviso(kTitulo, [&] { PonerTextos(); });
  PasoConAviso(kTitulo, [&] {
    colMensajes = Collection();
    // The position is the message number that Rechazar receives: 1 missing value, 2 wrong date, 3
    // wrong number of copies. A new message belongs at the end.
    colMensajes.Add(Variant(strTexto("Falta dato obligatorio", "Nahitezko datuak falta dira")));
    colMensajes.Add(Variant(strTexto("Fecha incorrecta", "Data oker dago")));
    colMensajes.Add(Variant(
        strTexto("El número de copias no puede ser 0", "0 aldaki inprimatzeko eskatu duzu")));
  });
  PasoConAviso(kTitulo, [&] {
    txt(kLugar).MaxLength(20);
    // Two characters limit each count to 99, and the ten of the date box fit both dd/mm/yyyy and
    // yyyy/mm/dd.
    txt(kInteresado).MaxLength(2);
    txt(kAdministracion).MaxLength(2);
    txt(kFecha).MaxLength(10);
  });
  PasoConAviso(kTitulo,
               [&] { Caption(strTexto("Opciones de Impresión", "Inprimatzeko aukerak")); });
  PasoConAviso(kTitulo, [&] { CargarImpresoras(); });
  // Without a printer in the list the dialog can only be cancelled.
  PasoConAviso(kTitulo, [&] { Cmd(0).Enabled(cboImpresoras->ListCount() > 0); });
  PasoConAviso(kTitulo, [&] {
    // Today's date, in the order that booValidarDatos will demand for the same language. The INI
    // file has no date, so the next step does not overwrite it.
    strValorParametro("FEC", FormatFecha(Date(), strIdioma == "E" ? "yyyy/mm/dd" : "dd/mm/yyyy"));
  });
  PasoConAviso(kTitulo, [&] { LeerOpcionesIni(); });
  PasoConAviso(kTitulo, [&] { ParametrosAControles(); });
}

void F_IMPRESORA::PonerTextos() {
  Cmd(0).Caption(strTexto("&Aceptar", "&Onartu"));
  Cmd(1).Caption(strTexto("&Cancelar", "&Ezeztatu"));
  Lbl(3).Caption(strTexto("Fecha", "Data"));
  Lbl(0).Caption(strTexto("Localidad", "Herria"));
  // With the administration's copies hidden, the first count is the only one, so its label drops
  // the mention of the interested party.
  Lbl(1).Caption(booAdministracion ? strTexto("Copias Interesado", "Interesatuaren Kopiak")
                                   : strTexto("Número de copias", "Aldakien Kopurua"));
  Lbl(2).Caption(strTexto("Copias Administración", "Administrazioaren Kopiak"));
  Lbl(2).Visible(booAdministracion);
  txt(kAdministracion).Visible(booAdministracion);
}

void F_IMPRESORA::CargarImpresoras() {
  cboImpresoras->Clear();
  Printer& impresora = ImpresoraEnVigor();
  const ColeccionImpresoras impresoras = impresora.Printers();
  const std::string actual = impresora.DeviceName();
  for (int32_t i = 0; i < impresoras.Count(); ++i) {
    cboImpresoras->AddItem(impresoras.DeviceName(i));
    // Preselects the printer in force. ParametrosAControles may change this later to the one saved
    // in the INI file.
    if (impresoras.DeviceName(i) == actual) cboImpresoras->ListIndex(i);
  }
}

void F_IMPRESORA::LeerOpcionesIni() {
  using B_Utilidades_Comun::strLeerIni;
  strValorParametro("LOC", strLeerIni(kCarpeta, kFichero, kSeccion, "Localidad", ""));
  strValorParametro("INT", strLeerIni(kCarpeta, kFichero, kSeccion, "Interesado", "1"));
  strValorParametro("ADM", strLeerIni(kCarpeta, kFichero, kSeccion, "Administracion", "1"));
  strValorParametro("IMP", strLeerIni(kCarpeta, kFichero, kSeccion, "Impresora", ""));
}

// Section and key names must match those in LeerOpcionesIni, or the choices would not come back
// next time. The date is left out on purpose of both, as it starts from today on each load.
void F_IMPRESORA::GuardarOpcionesIni() {
  using B_Utilidades_Comun::EscribirIni;
  EscribirIni(kCarpeta, kFichero, kSeccion, "Localidad", strValorParametro("LOC"));
  EscribirIni(kCarpeta, kFichero, kSeccion, "Interesado", strValorParametro("INT"));
  EscribirIni(kCarpeta, kFichero, kSeccion, "Administracion", strValorParametro("ADM"));
  EscribirIni(kCarpeta, kFichero, kSeccion, "Impresora", strValorParametro("IMP"));
}

// Each step on its own: one that fails leaves its control as it was.
void F_IMPRESORA::ParametrosAControles() {
  Ignorar([&] { txt(kLugar).Text(strValorParametro("LOC")); });
  Ignorar([&] {
    const std::string interesado = strValorParametro("INT");
    // Text that is no number leaves the box as it was, and 0 or less is shown as 1. The
    // administration's count below gets no such correction, so a 0 there stays visible.
    if (IsNumeric(Variant(interesado)))
      txt(kInteresado).Text(Val(interesado) > 0 ? interesado : "1");
  });
  Ignorar([&] { txt(kAdministracion).Text(strValorParametro("ADM")); });
  Ignorar([&] { txt(kFecha).Text(strValorParametro("FEC")); });
  Ignorar([&] {
    const std::string impresora = strValorParametro("IMP");
    // A saved printer that is no longer in the list matches nothing, and the selection made by
    // CargarImpresoras stands.
    for (int32_t i = 0; i < cboImpresoras->ListCount(); ++i) {
      if (cboImpresoras->List(i) == impresora) cboImpresoras->ListIndex(i);
    }
  });
}

void F_IMPRESORA::ControlesAParametros() {
  Ignorar([&] { strValorParametro("LOC", UCase(Trim(txt(kLugar).Text()))); });
  // Val reads the leading number and gives 0 when there is none, so an empty box is stored as "0"
  // and "2A" as "2". The stored counts are therefore plain numbers by the time they are validated.
  Ignorar([&] { strValorParametro("INT", TextoNumero(Val(txt(kInteresado).Text()))); });
  Ignorar([&] { strValorParametro("ADM", TextoNumero(Val(txt(kAdministracion).Text()))); });
  Ignorar([&] { strValorParametro("FEC", Trim(txt(kFecha).Text())); });
  Ignorar([&] { strValorParametro("IMP", cboImpresoras->Text()); });
}

std::string F_IMPRESORA::strMensaje(int32_t p_lngNumero) const {
  // Messages are numbered from 1, and a number outside the list gives empty text instead of an
  // error.
  if (p_lngNumero < 1 || p_lngNumero > colMensajes.Count()) return "";
  return CStr(colMensajes.Item(Variant(p_lngNumero)));
}

// Shows the numbered message under the dialog's own caption and then takes the user to the box to
// correct. The message does not depend on the focus: moving it is a separate step that may fail.
void F_IMPRESORA::Rechazar(int32_t p_lngMensaje, TextBox& p_txtCaja) {
  MsgBox(strMensaje(p_lngMensaje), vbInformation, Caption());
  Ignorar([&] { p_txtCaja.SetFocus(); });
}

// Checks the stored parameter and not the box, so ControlesAParametros must have run before. The
// box is needed just to receive the focus.
bool F_IMPRESORA::booDatoObligatorio(const std::string& p_strParametro, TextBox& p_txtCaja) {
  return Atrapar(
      kFormulario, "booDatoObligatorio", false,
      [&] {
        if (!strValorParametro(p_strParametro).empty()) return true;
        Rechazar(1, p_txtCaja);
        return false;
      },
      [] { MostrarDescripcionEnCurso("Dato Obligatorio"); });
}

// Stops at the first failure. Only the copies the dialog shows count: with
// the administration's copies hidden, 0 for the interested party prints
// nothing at all and is refused.
bool F_IMPRESORA::booValidarDatos() {
  if (!booDatoObligatorio("LOC", txt(kLugar))) return false;
  if (!booDatoObligatorio("FEC", txt(kFecha))) return false;
  {
    QZBase::clsValFecha validador;
    // The expected order follows the language: 2024/03/05 in Basque, 05/03/2024 in Spanish.
    validador.Formato(strIdioma == "E" ? QZBase::tipffaaaammdd : QZBase::tipffDDMMAAAA);
    validador.strValor(Trim(txt(kFecha).Text()));
    if (!validador.booVal_Correcto()) {
      Rechazar(2, txt(kFecha));
      return false;
    }
    strValorParametro("FEC", Trim(txt(kFecha).Text()));
  }
  // A negative count is no count of copies: refused as 0 is, on its box.
  const double interesado = Val(strValorParametro("INT"));
  // A hidden count is taken as 0, whatever value was read from the INI file.
  const double administracion = booAdministracion ? Val(strValorParametro("ADM")) : 0;
  // Sends the user to the box at fault. With 2 and -1 the administration's box is refused here;
  // with -1 and -1 the check below refuses the interested party's first. 0 and 1 pass, since one
  // copy is printed, while 0 and 0 are refused.
  if (administracion < 0 && interesado >= 0) {
    Rechazar(3, txt(kAdministracion));
    return false;
  }
  if (interesado < 0 || interesado + administracion == 0) {
    Rechazar(3, txt(kInteresado));
    return false;
  }
  return true;
}

// The parameters are refreshed first because validation and saving work on them and not on the
// boxes. On a refusal the dialog stays open with nothing saved. The flag is raised before Unload,
// so it is already set when the form closes.
void F_IMPRESORA::Aceptar() {
  ControlesAParametros();
  if (!booValidarDatos()) return;
  GuardarOpcionesIni();
  booAceptarPulsado = true;
  Unload();
}

// Digits only; Backspace empties the box. The separators come by
// themselves after the day and the month (the year and the month in
// Basque), so the user types only digits.
void F_IMPRESORA::TeclaFecha(int16_t& KeyAscii) {
  TextBox& caja = txt(kFecha);
  if (KeyAscii == vbKeyBack) {
    caja.Text("");
    KeyAscii = 0;
    return;
  }
  const bool digito = KeyAscii >= '0' && KeyAscii <= '9';
  const std::string caracter = Chr(KeyAscii);
  // The character was copied above, so the key can now be cancelled: the digit goes in through
  // SelText, and letting the key through would enter it twice.
  KeyAscii = 0;
  // Selected text is about to be replaced and does not count towards the limit, so a full date of
  // ten characters still accepts a digit over a selection.
  if (!digito || Len(caja.Text()) - caja.SelLength() >= 10) return;
  caja.SelText(caracter);
  const int32_t largo = Len(caja.Text());
  const bool euskera = strIdioma == "E";
  // In Spanish "05" becomes "05/" and "05/03" becomes "05/03/"; in Basque "2024" becomes "2024/"
  // and "2024/03" becomes "2024/03/". The lengths 5 and 7 include the first separator.
  if (largo == (euskera ? 4 : 2) || largo == (euskera ? 7 : 5)) caja.Text(caja.Text() + "/");
  // The caret goes back to the end, because assigning Text moves it and the next digit would land
  // in the wrong place.
  caja.SelStart(Len(caja.Text()));
}

// Makes Enter move on to the next control. The form sees the key before the box does thanks to
// KeyPreview, and clearing it keeps the box from receiving it as well.
void F_IMPRESORA::Form_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii != vbKeyReturn) return;
  Ejecutar(kFormulario, "Form_KeyPress", [&] { SiguienteControl(); });
  KeyAscii = 0;
}

namespace {

// Table that lets callers reach these members by name through Invocar. It is built on the first
// call and shared by all instances, so its functions receive the form as an argument and capture
// nothing.
const TablaMiembros<F_IMPRESORA>& Miembros() {
  static const TablaMiembros<F_IMPRESORA> tabla = [] {
    TablaMiembros<F_IMPRESORA> t;
    t.Propiedad(
        "booAceptarPulsado",
        [](F_IMPRESORA& f, Argumentos&) { return Variant(f.booAceptarPulsado); },
        [](F_IMPRESORA& f, Argumentos&, const Variant& v) { f.booAceptarPulsado = CBool(v); });
    t.Propiedad(
        "strIdioma", [](F_IMPRESORA& f, Argumentos&) { return Variant(f.strIdioma); },
        [](F_IMPRESORA& f, Argumentos&, const Variant& v) { f.strIdioma = CStr(v); });
    t.Propiedad(
        "booAdministracion",
        [](F_IMPRESORA& f, Argumentos&) { return Variant(f.booAdministracion); },
        [](F_IMPRESORA& f, Argumentos&, const Variant& v) { f.booAdministracion = CBool(v); });
    // Takes the parameter key as its first argument for both reading and writing, and goes through
    // the two methods above, so an unknown key gives their message.
    t.Propiedad(
        "strValorParametro",
        [](F_IMPRESORA& f, Argumentos& a) {
          return Variant(f.strValorParametro(ArgumentoTexto(a, 0)));
        },
        [](F_IMPRESORA& f, Argumentos& a, const Variant& v) {
          f.strValorParametro(ArgumentoTexto(a, 0), CStr(v));
        });
    return t;
  }();
  return tabla;
}

}  // namespace

// Looks in the form's own table first and passes what it does not find there to Form, so the
// inherited members stay reachable by name.
Variant F_IMPRESORA::Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                             const Variant& valor) {
  Variant r;
  if (Miembros().Invocar(*this, miembro, tipo, args, valor, r)) return r;
  return Form::Invocar(miembro, tipo, args, valor);
}

}  // namespace QZTramites
