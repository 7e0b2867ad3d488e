/*
 * Applies a screen definition to the form, its labels and its text boxes, setting their members by
 * name. The functions keep no state, but label filling writes the filled caption back into the
 * definition item, so a later configuration starts from that text. For text boxes the order
 * matters: general defaults come first, then what the data type asks for, then the item's own
 * settings, each overriding the one before. Nothing is trapped here, so a failing member reaches
 * the caller.
 */
#include "pantallas/interno/Configuracion.h"

#include <string>

#include "base/FuncionesBasicas.h"
#include "datos/modelo/clsTipoPublico.h"
#include "datos/servidor/clsDefPantaItem.h"
#include "datos/servidor/clsDefPantalla.h"
#include "pantallas/itfBas.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Despacho.h"
#include "plataforma/formas/Recursos.h"
#include "plataforma/formas/Screen.h"

namespace QZPantallas::interno {

namespace {

using plataforma::AsignarMiembro;
using plataforma::LeerMiembro;
using plataforma::Variant;
using QZBase::FuncionesBasicas::booStrVacio;

// A caption filled this long is as wide as any label gets.
constexpr int32_t kMaxLargoRelleno = 255;

void Asignar(const Variant& control, const char* miembro, const Variant& valor) {
  AsignarMiembro(control, miembro, valor);
}

int32_t Ancho(const Variant& control) { return plataforma::CLng(LeerMiembro(control, "Width")); }

// The item's own caption: its text without the fill a previous
// configuration appended.
std::string SinRelleno(std::string texto, const std::string& relleno) {
  // With fill "." the text "Total..." gives "Total"; fill characters that belong to the caption's
  // own end go too. An empty fill would match forever, hence the first test.
  while (!relleno.empty() && texto.size() >= relleno.size() &&
         texto.compare(texto.size() - relleno.size(), relleno.size(), relleno) == 0) {
    texto.resize(texto.size() - relleno.size());
  }
  return texto;
}

// Appends the fill text until the label reaches its starting width, at
// least once. It also stops when an append no longer widens the label or
// the caption reaches its longest, so a label that does not grow with its
// caption cannot hold the configuration.
void Rellenar(const Variant& etiqueta, QZDatos::clsDefPantaItem& item) {
  // Must be read before AutoSize is switched on, as that fits the label to its caption and loses
  // the designed width.
  const int32_t anchoInicial = Ancho(etiqueta);
  Asignar(etiqueta, "AutoSize", Variant(true));
  const std::string& relleno = item.strCarRellenoEtiq();
  std::string texto = SinRelleno(item.strEtiqueta(), relleno);
  // Below any real width, so the first append cannot count as one that failed to widen the label.
  int32_t anchoAnterior = -1;
  while (true) {
    texto += relleno;
    // Kept in the item because ConfigurarEtiqueta writes the caption from there afterwards.
    item.strEtiqueta(texto);
    Asignar(etiqueta, "Caption", Variant(texto));
    const int32_t ancho = Ancho(etiqueta);
    // With a starting width of 300 and widths of 120, 210 and 300 after each append, the loop ends
    // at the third.
    if (ancho >= anchoInicial || ancho <= anchoAnterior) break;
    // Tested after appending, so a longer fill may pass the limit a little: 254 characters plus a
    // fill of two end at 256.
    if (plataforma::Len(texto) >= kMaxLargoRelleno) break;
    anchoAnterior = ancho;
  }
}

// Each branch sets Alignment and TipoDato, so a control configured again with another type does
// not keep the old ones. Numbers get Alignment 1 unless the type has a value list, which makes it
// 0 as for dates and text.
void ConfigurarTipo(const Variant& control, const QZDatos::clsTipoPublico& tipo) {
  if (tipo.booTieneListaValores() || tipo.booTieneTablaValores()) {
    Asignar(control, "VisibleBoton", Variant(true));
    auto dibujo = plataforma::formas::Recursos::LoadResPicture(
        itfBas::kBiblioteca, itfBas::kBitmapInterrogacion,
        plataforma::formas::Recursos::vbResBitmap);
    plataforma::EstablecerMiembro(control, "PictureBoton", Variant(dibujo));
  }
  if (tipo.booNumerico()) {
    Asignar(control, "Alignment",
            Variant(int16_t{tipo.booTieneListaValores() ? int16_t{0} : int16_t{1}}));
    Asignar(control, "TipoDato", Variant(int32_t{1}));
    Asignar(control, "Enteros", Variant(tipo.intEnteros()));
    Asignar(control, "Decimales", Variant(tipo.intDecimales()));
    Asignar(control, "SeparadorDecimal", Variant(tipo.strSeparadorDecimal()));
    Asignar(control, "Signo", Variant(tipo.booConSigno()));
  } else if (tipo.booFecha()) {
    Asignar(control, "Alignment", Variant(int16_t{0}));
    Asignar(control, "TipoDato", Variant(int32_t{2}));
    Asignar(control, "Mascara", Variant(tipo.strMascara()));
    Asignar(control, "SeparadorFecha", Variant(tipo.strSeparadorFecha()));
  } else {
    Asignar(control, "Alignment", Variant(int16_t{0}));
    Asignar(control, "TipoDato", Variant(int32_t{0}));
    const std::string clase = tipo.strCaracteres();
    Asignar(control, "Caracteres", Variant(int32_t{clase == "A" ? 1 : clase == "9" ? 2 : 0}));
    Asignar(control, "Mayusculas", Variant(tipo.booMayusculas()));
  }
  // A type without a length leaves the 0 that ConfigurarTextBox set before.
  if (tipo.intMaxLong() > 0) Asignar(control, "MaxLength", Variant(tipo.intMaxLong()));
}

}  // namespace

void ConfigurarCabecera(const Variant& p_objForm, const QZDatos::clsDefPantalla& p_objDefPantalla) {
  // A definition without a name leaves the form wholly alone, title included.
  if (booStrVacio(p_objDefPantalla.strNombre())) return;
  if (plataforma::CBool(LeerMiembro(p_objForm, "MDIChild"))) {
    using plataforma::formas::Screen;
    const float anchoPantalla = static_cast<float>(Screen::Width());
    const float altoPantalla = static_cast<float>(Screen::Height());
    const float ancho = static_cast<float>(Ancho(p_objForm));
    const float alto = static_cast<float>(plataforma::CLng(LeerMiembro(p_objForm, "Height")));
    // Centres the form, then raises it by 8% of the screen height. On a 12000 by 9000 screen, a
    // 6000 by 4000 form gets Left 3000 and Top 2500 - 720 = 1780. A form nearly as tall as the
    // screen gets a negative Top.
    Asignar(p_objForm, "Left", Variant(static_cast<double>((anchoPantalla - ancho) / 2.0F)));
    Asignar(
        p_objForm, "Top",
        Variant(static_cast<double>((altoPantalla - alto) / 2.0F - altoPantalla * 8.0F / 100.0F)));
  }
  if (!booStrVacio(p_objDefPantalla.strTitulo()))
    Asignar(p_objForm, "Caption", Variant(p_objDefPantalla.strTitulo()));
}

void ConfigurarEtiqueta(const Variant& p_objForm, QZDatos::clsDefPantaItem& p_objItem) {
  if (booStrVacio(p_objItem.strControlEtiqueta()) || booStrVacio(p_objItem.strEtiqueta())) return;
  const Variant etiqueta =
      itfBas::objControl(p_objForm, p_objItem.strControlEtiqueta(), p_objItem.intIndexEtiqueta());
  // A fill of blanks alone counts as none.
  if (!plataforma::Trim(p_objItem.strCarRellenoEtiq()).empty()) Rellenar(etiqueta, p_objItem);
  Asignar(etiqueta, "Caption", Variant(p_objItem.strEtiqueta()));
}

void ConfigurarTextBox(const Variant& p_objControl, const QZDatos::clsDefPantaItem& p_objItem) {
  Asignar(p_objControl, "strNombreCampo", Variant(p_objItem.strNombre()));
  Asignar(p_objControl, "TabIndex", Variant(p_objItem.intTabIndex()));
  // Clears the limit of an earlier configuration. A type length of 10 and an item length of 6 end
  // in 6; with an item length of 0 the 10 stays.
  Asignar(p_objControl, "MaxLength", Variant(int16_t{0}));
  plataforma::EstablecerMiembro(p_objControl, "objTipo", Variant(p_objItem.objTipoDato()));
  if (p_objItem.objTipoDato()) ConfigurarTipo(p_objControl, *p_objItem.objTipoDato());
  if (p_objItem.intMaxLong() > 0)
    Asignar(p_objControl, "MaxLength", Variant(p_objItem.intMaxLong()));
  // Only ever disables: other items keep the Enabled state they had.
  if (p_objItem.booDeSalida()) Asignar(p_objControl, "Enabled", Variant(false));
  Asignar(p_objControl, "EnterAsTab", Variant(true));
  // Comes last, so the control starts as unchanged whatever the assignments above did to the flag.
  Asignar(p_objControl, "booChanged", Variant(false));
}

}  // namespace QZPantallas::interno
