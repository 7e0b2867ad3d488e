/*
 * Turns a text definition file into named page layouts and prints pages from them on the printer
 * in force. The definitions must be loaded before a page is asked for, because both page methods
 * look the layout up first. Each page then goes the same way: a sheet is begun and its background
 * laid, the page image and the fields are drawn, and the row block follows when there is one. One
 * flag lasts through a copy: it is cleared at the start and the end, and while set makes the next
 * page ask for a new sheet.
 */
#include "tramites/marco/clsImpresion.h"

#include <sstream>

#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"
#include "plataforma/impresora/Printer.h"
#include "tramites/marco/KMV_FIC.h"

namespace QZTramites {

namespace {

constexpr const char* kOrigen = "clsImpresion";

// Splits at runs of blanks, so a field cannot itself contain one: an image name with a blank
// counts as two fields and its HOJA line is refused.
std::vector<std::string> Partes(const std::string& linea) {
  std::istringstream in(linea);
  std::vector<std::string> partes;
  for (std::string p; in >> p;) partes.push_back(p);
  return partes;
}

// Takes plain digits only, nine at most, so that stoi cannot overflow: 999999999 still fits an
// int32_t. Empty text, a sign or a decimal point gives False and leaves valor as it was.
bool EsEntero(const std::string& texto, int32_t& valor) {
  if (texto.empty() || texto.size() > 9) return false;
  for (char c : texto) {
    if (c < '0' || c > '9') return false;
  }
  valor = std::stoi(texto);
  return true;
}

// "K_7" passes; "K_", "K_0" and "k_7" do not. The key is kept as text, so "K_07" also passes but
// is a different key from "K_7".
bool EsClave(const std::string& texto) {
  int32_t n = 0;
  return texto.size() > 2 && texto.compare(0, 2, "K_") == 0 && EsEntero(texto.substr(2), n) &&
         n > 0;
}

// The printable area of the A4 sheet inside the printer's margins.
constexpr double kAnchoArea = 11906 - 2 * 283;
// The area comes to 11340 by 16272.
constexpr double kAltoArea = 16838 - 2 * 283;

// LeerLinea lets only I, D and C through, so what falls to the left here is "I".
int32_t Alineacion(const std::string& a) {
  const int32_t h = a == "D"   ? plataforma::dtRight
                    : a == "C" ? plataforma::dtCenter
                               : plataforma::dtLeft;
  return h | plataforma::dtVCenter;
}

// The key is looked for before Item is called so that the error can name the missing value.
std::string TextoClave(const plataforma::Collection& c, const std::string& clave) {
  if (!c.Contiene(clave))
    plataforma::Raise(plataforma::vbErrLlamadaNoValida, kOrigen, "Falta el valor " + clave);
  const plataforma::Variant& v = c.Item(plataforma::Variant(clave));
  return plataforma::TextoSinNulo(v);
}

}  // namespace

// The layouts gather in a local map that replaces hojas_ only after the last line is read, so a
// line that raises leaves the earlier layouts in force. A file that declares no layout does
// replace them, with an empty map.
bool clsImpresion::booCargarDefiniciones(const std::string& p_strFichero) {
  if (!plataforma::ExisteRuta(p_strFichero) || plataforma::EsCarpeta(p_strFichero)) return false;
  std::istringstream texto(plataforma::DeWindows1252(plataforma::LeerBytes(p_strFichero)));
  std::map<std::string, Hoja> hojas;
  int32_t numero = 0;
  for (std::string linea; std::getline(texto, linea);) {
    ++numero;
    // getline stops at the LF, so the CR of a CR LF line end is still on the line.
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    LeerLinea(linea, numero, p_strFichero, hojas);
  }
  hojas_ = std::move(hojas);
  return !hojas_.empty();
}

void clsImpresion::LeerLinea(const std::string& linea, int32_t numero, const std::string& fichero,
                             std::map<std::string, Hoja>& hojas) const {
  std::string limpia = plataforma::Trim(linea);
  if (limpia.empty() || limpia[0] == ';') return;
  auto p = Partes(limpia);
  // Raises and does not come back, so the code after each check relies on the check having passed.
  auto fallo = [&] {
    plataforma::Raise(
        plataforma::vbErrLlamadaNoValida, kOrigen,
        "Línea " + std::to_string(numero) + " no válida en " + fichero + ": " + limpia);
  };
  std::string tipo = plataforma::UCase(p[0]);
  if (tipo == "HOJA") {
    // A layout is declared once; a second HOJA line with the same name fails instead of adding to
    // the first.
    if (p.size() != 3 || hojas.count(p[1]) > 0) fallo();
    hojas[p[1]].strImagen = p[2] == "-" ? "" : p[2];
    return;
  }
  // The HOJA line must come before the CAMPO and FILAS lines of its layout. The tests run from
  // left to right, so p[2] is read only when it exists.
  auto hoja = p.size() > 1 ? hojas.find(p[1]) : hojas.end();
  if (hoja == hojas.end() || p.size() < 3 || !EsClave(p[2])) fallo();
  // Eight parts, as in "CAMPO 1 K_5 300 400 2000 10 D". With another count the line falls through
  // to the last branch and fails.
  if (tipo == "CAMPO" && p.size() == 8) {
    CampoHoja c{p[2], 0, 0, 0, 0, plataforma::UCase(p[7])};
    if (!EsEntero(p[3], c.lngIzquierda) || !EsEntero(p[4], c.lngArriba) ||
        !EsEntero(p[5], c.lngAncho) || !EsEntero(p[6], c.intTamano) ||
        (c.strAlineacion != "I" && c.strAlineacion != "D" && c.strAlineacion != "C")) {
      fallo();
    }
    hoja->second.colCampos.push_back(c);
  } else if (tipo == "FILAS" && (p.size() == 7 || p.size() == 8)) {
    FilasHoja f{p[2], 0, 0, 0, 0, 0};
    // Here the line height comes before the width. Without the eighth part lngLineas stays 0,
    // which ImprimirFilas takes as no limit.
    if (!EsEntero(p[3], f.lngIzquierda) || !EsEntero(p[4], f.lngArriba) ||
        !EsEntero(p[5], f.lngAlto) || !EsEntero(p[6], f.lngAncho) ||
        (p.size() == 8 && !EsEntero(p[7], f.lngLineas))) {
      fallo();
    }
    hoja->second.colFilas.push_back(f);
  } else {
    fallo();
  }
}

void clsImpresion::AsignarFondo(const std::string& p_strBitmap) {
  if (!plataforma::ExisteRuta(p_strBitmap) || plataforma::EsCarpeta(p_strBitmap)) {
    plataforma::Raise(plataforma::vbErrArchivoNoEncontrado, kOrigen);
  }
  strFondo_ = p_strBitmap;
}

void clsImpresion::AsignarCarpetaImagenes(const std::string& p_strCarpeta) {
  if (!plataforma::EsCarpeta(p_strCarpeta))
    plataforma::Raise(plataforma::vbErrRutaNoEncontrada, kOrigen);
  strCarpetaImagenes_ = p_strCarpeta;
}

// The reference points into hojas_, so it holds only until definitions are loaded again.
const clsImpresion::Hoja& clsImpresion::DefHoja(const std::string& p_strHoja) const {
  auto h = hojas_.find(plataforma::Trim(p_strHoja));
  if (h == hojas_.end())
    plataforma::Raise(plataforma::vbErrLlamadaNoValida, kOrigen, "No existe la hoja " + p_strHoja);
  return h->second;
}

void clsImpresion::SeleccionarImpresora(const std::string& p_strImpresora) {
  plataforma::ImpresoraEnVigor().DeviceName(p_strImpresora);
}

bool clsImpresion::IniciarCopia() {
  booHayPagina_ = false;
  return true;
}

void clsImpresion::ImprimirHoja(const plataforma::Collection& p_colValores,
                                const std::string& p_strHoja, const std::string&, bool) {
  // The layout is looked up before the page begins, so an unknown name does not leave an empty
  // sheet.
  const Hoja& hoja = DefHoja(p_strHoja);
  EmpezarPagina();
  ImprimirCampos(hoja, p_colValores);
}

void clsImpresion::ImprimirHojaConFilas(const plataforma::Collection& p_colValores,
                                        const plataforma::Collection& p_colFilas,
                                        const std::string& p_strHoja, int16_t p_intFilas,
                                        const std::string&) {
  const Hoja& hoja = DefHoja(p_strHoja);
  // p_intFilas is one more than the rows that fit: 21 admits 20. This too is checked before
  // anything is printed.
  if (p_colFilas.Count() > p_intFilas - 1) {
    plataforma::Raise(
        plataforma::vbErrLlamadaNoValida, kOrigen,
        "La hoja " + p_strHoja + " admite " + std::to_string(p_intFilas - 1) + " filas");
  }
  EmpezarPagina();
  ImprimirCampos(hoja, p_colValores);
  ImprimirFilas(hoja, p_colFilas, p_intFilas);
}

void clsImpresion::FinalizarCopia() {
  booHayPagina_ = false;
  plataforma::ImpresoraEnVigor().EndDoc();
}

// A page after the first of the copy starts on a new sheet, so does one after
// additional sheets printed in between; the draft background and the page
// image go first.
void clsImpresion::EmpezarPagina() {
  plataforma::Printer& impresora = plataforma::ImpresoraEnVigor();
  // Set on each page, since sheets printed in between may have changed it on the same printer.
  impresora.Orientation(plataforma::vbPRORPortrait);
  if (booHayPagina_) impresora.NewPage();
  booHayPagina_ = true;
  impresora.FontTransparent(true);
  if (!strFondo_.empty()) impresora.PaintPicture(strFondo_, 0, 0, kAnchoArea, kAltoArea);
}

void clsImpresion::ImprimirCampos(const Hoja& hoja, const plataforma::Collection& valores) const {
  plataforma::Printer& impresora = plataforma::ImpresoraEnVigor();
  // Without an image name or an image folder the fields are printed all the same.
  if (!hoja.strImagen.empty() && !strCarpetaImagenes_.empty()) {
    impresora.PaintPicture(KMV_FIC::strComponerRuta(strCarpetaImagenes_, hoja.strImagen), 0, 0,
                           kAnchoArea, kAltoArea);
  }
  impresora.FontName("Arial");
  impresora.FontBold(false);
  for (const CampoHoja& c : hoja.colCampos) {
    impresora.FontSize(c.intTamano);
    // The box height follows the font size: 10 point gives 280 twips, against the 200 of the bare
    // size. A missing key raises here, with the earlier fields already drawn.
    impresora.DrawText(TextoClave(valores, c.strClave), c.lngIzquierda, c.lngArriba, c.lngAncho,
                       c.intTamano * 28, Alineacion(c.strAlineacion));
  }
}

void clsImpresion::ImprimirFilas(const Hoja& hoja, const plataforma::Collection& filas,
                                 int16_t) const {
  plataforma::Printer& impresora = plataforma::ImpresoraEnVigor();
  impresora.FontName("Courier New");
  impresora.FontBold(false);
  impresora.FontSize(8);
  int32_t i = 0;
  for (const auto& e : filas) {
    const auto fila = e.valor.Objeto_<plataforma::Collection>();
    for (const FilasHoja& f : hoja.colFilas) {
      // Unlike a field, a cell whose key the row lacks is taken as empty and does not raise.
      const std::string texto = fila->Contiene(f.strClave)
                                    ? plataforma::CStr(fila->Item(plataforma::Variant(f.strClave)))
                                    : "";
      // An empty cell (the shorter text's side) draws nothing.
      if (texto.empty()) continue;
      // i counts from 0, so a limit of 12 admits rows 0 to 11. Empty cells have been skipped by
      // now and never raise, however far down they are.
      if (f.lngLineas > 0 && i >= f.lngLineas) {
        plataforma::Raise(
            plataforma::vbErrLlamadaNoValida, kOrigen,
            "La celda " + f.strClave + " admite " + std::to_string(f.lngLineas) + " líneas");
      }
      // With top 5000 and line height 240, the third row (i = 2) is drawn at 5480.
      impresora.DrawText(texto, f.lngIzquierda, f.lngArriba + i * f.lngAlto, f.lngAncho, f.lngAlto,
                         plataforma::dtLeft | plataforma::dtVCenter);
    }
    ++i;
  }
}

}  // namespace QZTramites
