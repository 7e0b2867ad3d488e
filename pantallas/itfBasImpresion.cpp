// Printing of grids and list views as a plain listing in a fixed-pitch font.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "datos/servidor/clsDefGridItem.h"
#include "pantallas/itfBas.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Despacho.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/MsgBox.h"
#include "plataforma/Numeros.h"
#include "plataforma/formas/Screen.h"
#include "plataforma/impresora/Printer.h"

namespace QZPantallas::itfBas {

namespace {

using plataforma::Collection;
using plataforma::Currency;
using plataforma::LeerMiembro;
using plataforma::Variant;

using plataforma::PasoConAviso;

constexpr const char* kModulo = "itfBas";
constexpr const char* kTituloCaja = "Cargar Grid";
constexpr int16_t kPunteroReloj = 11;
constexpr int16_t kPunteroNormal = 0;

// Restores the default pointer however the listing ends.
struct RelojMientras {
  RelojMientras() { plataforma::formas::Screen::MousePointer(kPunteroReloj); }
  ~RelojMientras() {
    plataforma::Ignorar([] { plataforma::formas::Screen::MousePointer(kPunteroNormal); });
  }
  RelojMientras(const RelojMientras&) = delete;
  RelojMientras& operator=(const RelojMientras&) = delete;
};

// The amount as the pattern "##,##0.00" writes it in the user's locale.
std::string strFormatoImporte(Currency c) { return plataforma::EscribirImporte(c, 2); }

// One column of the listing, from its definition item.
struct Columna {
  std::string strEtiqueta;
  std::string strOrigenDato;
  int32_t lngAncho = 0;
  Currency curTotal{};
  bool booTotalizada = false;
  bool booVisible = true;
  int32_t intAlineacion = kAlinIzquierda;
};

int32_t AlineacionListView(int32_t valor) {
  switch (valor) {
    case 1:
      return kAlinDerecha;
    case 2:
      return kAlinCentro;
    default:
      return kAlinIzquierda;
  }
}

int32_t AlineacionGrid(int32_t valor) {
  if (valor >= 3 && valor <= 5) return kAlinCentro;
  if (valor >= 6 && valor <= 8) return kAlinDerecha;
  return kAlinIzquierda;
}

bool booEnTotales(const std::string& origen, const Collection* totales) {
  if (totales == nullptr) return false;
  std::string campo = plataforma::UCase(plataforma::Trim(origen));
  return std::any_of(totales->begin(), totales->end(), [&](const Collection::Elemento& e) {
    return plataforma::UCase(plataforma::Trim(plataforma::CStr(e.valor))) == campo;
  });
}

// The control column of item n (1-based): its width and alignment.
void LeerColumnaControl(const Variant& control, bool listView, int32_t n, Columna& columna) {
  if (listView) {
    Variant cabecera = LeerMiembro(LeerMiembro(control, "ColumnHeaders"), "Item", {Variant(n)});
    columna.booVisible = plataforma::CDbl(LeerMiembro(cabecera, "Width")) > 0;
    columna.intAlineacion =
        AlineacionListView(plataforma::CLng(LeerMiembro(cabecera, "Alignment")));
  } else {
    columna.booVisible = plataforma::CLng(LeerMiembro(control, "ColWidth", {Variant(n - 1)})) > 0;
    columna.intAlineacion =
        AlineacionGrid(plataforma::CLng(LeerMiembro(control, "ColAlignment", {Variant(n - 1)})));
  }
}

// A grid definition's header item makes no column of the grid (the grid's
// set-up skips it too); a list view makes a column of every item.
bool booSinColumna(const Variant& item, bool listView) {
  if (listView) return false;
  auto definicion = item.Objeto_<QZDatos::clsDefGridItem>();
  return definicion && definicion->booCabecera();
}

std::vector<Columna> Columnas(const Variant& control, bool listView, const Collection& definicion,
                              const Collection* totales) {
  std::vector<Columna> columnas;
  int32_t n = 0;
  for (const auto& e : definicion) {
    if (booSinColumna(e.valor, listView)) continue;
    ++n;
    Columna columna;
    PasoConAviso(kTituloCaja, [&] {
      auto item = e.valor.Objeto_<QZDatos::clsDefGridItem>();
      if (!item) plataforma::Raise(plataforma::vbErrTipos, "itfBas");
      columna.strEtiqueta = item->strEtiqueta();
      columna.strOrigenDato = item->strOrigenDato();
      columna.lngAncho =
          std::max<int32_t>(item->intMaxLong(), plataforma::Len(columna.strEtiqueta));
      columna.booTotalizada = booEnTotales(columna.strOrigenDato, totales);
    });
    PasoConAviso(kTituloCaja, [&] { LeerColumnaControl(control, listView, n, columna); });
    columnas.push_back(columna);
  }
  return columnas;
}

int32_t lngFilasDatos(const Variant& control, bool listView) {
  if (listView) return plataforma::CLng(LeerMiembro(LeerMiembro(control, "ListItems"), "Count"));
  return plataforma::CLng(LeerMiembro(control, "Rows")) - 1;
}

// Cell n of the row; a tab or a line break in it prints as a blank, since
// either would break the columns of a fixed-pitch line.
std::string strCelda(const Collection& fila, size_t n) {
  if (static_cast<int32_t>(n) > fila.Count()) return "";
  const Variant& v = fila.Item(Variant(static_cast<int32_t>(n)));
  std::string celda = v.IsNull() ? std::string() : plataforma::CStr(v);
  std::replace_if(
      celda.begin(), celda.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
  return celda;
}

// Widens the columns to the row and adds its amounts to the totals. A cell
// that is no amount leaves its total as it was; only the first such cell of
// a printout shows its box (`avisado`), not one box per row.
void AcumularFila(const Collection& fila, std::vector<Columna>& columnas, bool& avisado) {
  for (size_t n = 1; n <= columnas.size(); ++n) {
    Columna& columna = columnas[n - 1];
    std::string celda = strCelda(fila, n);
    columna.lngAncho = std::max(columna.lngAncho, plataforma::Len(celda));
    if (!columna.booTotalizada || plataforma::Trim(celda).empty()) continue;
    plataforma::Ejecutar(
        kModulo, "AcumularFila",
        [&] {
          Currency importe = plataforma::RedondearImporte(plataforma::CCur(Variant(celda)), 2);
          columna.curTotal.valor += importe.valor;
        },
        [&] {
          if (!avisado) plataforma::MostrarDescripcionEnCurso(kTituloCaja);
          avisado = true;
        });
  }
}

std::string strTotal(const Columna& columna) {
  return columna.curTotal.valor != 0 ? strFormatoImporte(columna.curTotal) : std::string();
}

// A total is never cut: its column is as wide as its printed amount.
void AnchoTotales(std::vector<Columna>& columnas) {
  for (Columna& columna : columnas)
    columna.lngAncho = std::max(columna.lngAncho, plataforma::Len(strTotal(columna)));
}

// Cuts the widest visible columns until every visible column fits in
// `caracteres` (each column takes a blank before it): a column wider than
// what is left of the line would otherwise push the columns after it past
// the page's edge. A totalled column keeps the width of its total.
void AjustarALinea(std::vector<Columna>& columnas, int32_t caracteres) {
  std::vector<Columna*> visibles;
  for (Columna& c : columnas) {
    if (c.booVisible) visibles.push_back(&c);
  }
  const int64_t espacio = static_cast<int64_t>(caracteres) - static_cast<int64_t>(visibles.size());
  auto suelo = [](const Columna& c) { return c.booTotalizada ? plataforma::Len(strTotal(c)) : 1; };
  auto ancho = [&](const Columna& c, int32_t tope) {
    return std::max(std::min(c.lngAncho, tope), suelo(c));
  };
  auto ocupa = [&](int32_t tope) {
    int64_t total = 0;
    for (const Columna* c : visibles) total += ancho(*c, tope);
    return total;
  };
  int32_t tope = 0;
  for (const Columna* c : visibles) tope = std::max(tope, c->lngAncho);
  if (ocupa(tope) <= espacio) return;
  int32_t cabe = 1;
  while (cabe < tope) {
    const int32_t medio = cabe + (tope - cabe + 1) / 2;
    if (ocupa(medio) <= espacio)
      cabe = medio;
    else
      tope = medio - 1;
  }
  for (Columna* c : visibles) c->lngAncho = ancho(*c, cabe);
}

std::string strLinea(const Collection& fila, const std::vector<Columna>& columnas) {
  std::string linea;
  for (size_t n = 1; n <= columnas.size(); ++n) {
    const Columna& columna = columnas[n - 1];
    if (!columna.booVisible) continue;
    linea +=
        " " + strAjustar(strCelda(fila, n), kAjustarTexto, columna.intAlineacion, columna.lngAncho);
  }
  return linea;
}

std::string strLineaTotales(const std::vector<Columna>& columnas) {
  std::string linea;
  for (const Columna& columna : columnas) {
    if (!columna.booVisible) continue;
    linea += " " + strAjustar(strTotal(columna), kAjustarTexto, kAlinDerecha, columna.lngAncho);
  }
  return linea;
}

// Places of the row numbers: four, or the digits of the row count when it
// has more, so that every line of a long table keeps its columns.
int32_t lngAnchoNumero(size_t filasDatos) {
  return std::max<int32_t>(4, plataforma::Len(std::to_string(filasDatos)));
}

std::string strNumeroFila(int32_t numero, int32_t ancho) {
  return strAjustar(std::to_string(numero), kAjustarTexto, kAlinDerecha, ancho) + ".";
}

void ImprimirTitulos(const std::string& titulo, const std::string& titulo2, int32_t ancho,
                     int32_t tama) {
  if (titulo.empty()) return;
  auto centrado = [&](const std::string& t) {
    return strAjustar(plataforma::UCase(plataforma::Trim(t)), kAjustarTexto, kAlinCentro, ancho);
  };
  ImprimirCadena(true, "", tama);
  ImprimirCadena(true, centrado(titulo), tama);
  if (!titulo2.empty()) {
    ImprimirCadena(true, "", tama);
    ImprimirCadena(true, centrado(titulo2), tama);
  }
  ImprimirCadena(true, "", tama);
}

// Prints every line of the listing; a failing line raises to the caller.
// The rule never passes the line's `caracteres`.
void ImprimirLineas(const std::string& titulo, const std::string& titulo2,
                    const std::vector<std::shared_ptr<Collection>>& filas,
                    const std::vector<Columna>& columnas, bool booTotales, int32_t tama,
                    int32_t caracteres) {
  const int32_t anchoNumero = lngAnchoNumero(filas.size() - 1);
  const std::string margen = plataforma::Space(anchoNumero + 1);
  std::string cabecera = strLinea(*filas.front(), columnas);
  std::string regla = plataforma::String(std::min(plataforma::Len(cabecera) + 10, caracteres), "-");
  ImprimirCadena(true, regla, tama);
  ImprimirTitulos(titulo, titulo2, plataforma::Len(regla), tama);
  ImprimirCadena(true, margen + cabecera, tama);
  ImprimirCadena(true, regla, tama);
  ImprimirCadena(true, "", tama);
  for (size_t i = 1; i < filas.size(); ++i) {
    ImprimirCadena(
        false, strNumeroFila(static_cast<int32_t>(i), anchoNumero) + strLinea(*filas[i], columnas),
        tama);
  }
  if (!booTotales || filas.size() < 2) return;
  ImprimirCadena(true, "", tama);
  ImprimirCadena(true, regla, tama);
  ImprimirCadena(true, margen + strLineaTotales(columnas), tama);
  ImprimirCadena(true, regla, tama);
}

// Sets the listing's fixed-pitch font: Courier New, else Courier.
void PonerFuente(plataforma::Printer& impresora, bool negrita, int32_t tama) {
  plataforma::Ignorar([&] { impresora.ScaleMode(plataforma::vbTwips); });
  plataforma::Ignorar([&] { impresora.FontTransparent(true); });
  plataforma::Ignorar([&] { impresora.FontName("Courier new"); });
  plataforma::Ignorar([&] { impresora.FontSize(tama); });
  plataforma::Ignorar([&] { impresora.FontBold(negrita); });
  plataforma::Ignorar([&] {
    if (plataforma::UCase(plataforma::Trim(impresora.FontName())).rfind("COURIER NEW", 0) != 0) {
      impresora.FontSize(tama);
      impresora.FontName("Courier");
      impresora.FontBold(negrita);
    }
  });
}

// Characters of the listing's font that fit across the printable area; no
// limit when the printer cannot tell.
int32_t lngCaracteresLinea(plataforma::Printer& impresora, int32_t tama) {
  constexpr int32_t kSinLimite = 1 << 20;
  return plataforma::Atrapar(kModulo, "lngCaracteresLinea", kSinLimite, [&] {
    PonerFuente(impresora, true, tama);
    const double caracter = impresora.TextWidth("0");
    if (!(caracter > 0)) return kSinLimite;
    return static_cast<int32_t>(
        std::min<double>(kSinLimite, std::floor(impresora.ScaleWidth() / caracter)));
  });
}

}  // namespace

void MostrarFalloEn(const std::string& p_strDonde) noexcept {
  plataforma::MostrarFalloEnCurso(p_strDonde, "\n");
}

Variant ImprimirTabla(const std::string& p_strTitulo, const std::string& p_strTitulo2,
                      const Variant& p_objControl, bool p_booListView,
                      const Collection* p_colDefinicion, bool p_booHorizontal, int32_t p_lngTama,
                      const Collection* p_colTotales) {
  RelojMientras reloj;
  plataforma::Printer& impresora = plataforma::ImpresoraEnVigor();
  PasoConAviso(kTituloCaja, [&] {
    impresora.Orientation(p_booHorizontal ? plataforma::vbPRORLandscape
                                          : plataforma::vbPRORPortrait);
  });
  std::vector<Columna> columnas;
  std::vector<std::shared_ptr<Collection>> filas;
  PasoConAviso(kTituloCaja, [&] {
    if (p_colDefinicion == nullptr) plataforma::Raise(plataforma::vbErrObjeto, "itfBas");
    columnas = Columnas(p_objControl, p_booListView, *p_colDefinicion, p_colTotales);
    auto cabecera = std::make_shared<Collection>();
    for (const Columna& columna : columnas) cabecera->Add(Variant(columna.strEtiqueta));
    filas.push_back(cabecera);
    int32_t cuenta = lngFilasDatos(p_objControl, p_booListView);
    bool avisado = false;
    for (int32_t r = 1; r <= cuenta; ++r) {
      auto fila = colObtenerFila(p_objControl, r, p_booListView);
      AcumularFila(*fila, columnas, avisado);
      filas.push_back(fila);
    }
  });
  bool booTotales = p_colTotales != nullptr && p_colTotales->Count() > 0;
  if (booTotales) AnchoTotales(columnas);
  const int32_t caracteres = lngCaracteresLinea(impresora, p_lngTama);
  if (!filas.empty()) AjustarALinea(columnas, caracteres - lngAnchoNumero(filas.size() - 1) - 1);
  // A line that cannot be printed ends the document with one box, rather
  // than leaving out lines without a word.
  if (!filas.empty()) {
    PasoConAviso(kTituloCaja, [&] {
      ImprimirLineas(p_strTitulo, p_strTitulo2, filas, columnas, booTotales, p_lngTama, caracteres);
    });
  }
  PasoConAviso(kTituloCaja, [&] { impresora.EndDoc(); });
  return Variant();
}

std::shared_ptr<Collection> colObtenerFila(const Variant& p_objControl, int32_t p_lngFila,
                                           bool p_booListView) {
  auto fila = std::make_shared<Collection>();
  plataforma::Ejecutar(
      kModulo, "colObtenerFila",
      [&] {
        if (p_booListView) {
          Variant item =
              LeerMiembro(LeerMiembro(p_objControl, "ListItems"), "Item", {Variant(p_lngFila)});
          int32_t columnas =
              plataforma::CLng(LeerMiembro(LeerMiembro(p_objControl, "ColumnHeaders"), "Count"));
          if (columnas > 0) fila->Add(LeerMiembro(item, "Text"));
          for (int32_t c = 1; c < columnas; ++c)
            fila->Add(LeerMiembro(item, "SubItems", {Variant(c)}));
        } else {
          int32_t columnas = plataforma::CLng(LeerMiembro(p_objControl, "Cols"));
          for (int32_t c = 0; c < columnas; ++c) {
            fila->Add(LeerMiembro(p_objControl, "TextMatrix", {Variant(p_lngFila), Variant(c)}));
          }
        }
      },
      [] { MostrarFalloEn("FormTablaValores.colObtenerFila"); });
  return fila;
}

std::string strAjustar(const std::string& p_strTexto, int32_t p_intTipo, int32_t p_intAlineacion,
                       int32_t p_lngAncho) {
  return plataforma::Atrapar(
      kModulo, "strAjustar", std::string(),
      [&] {
        std::string s = plataforma::Trim(p_strTexto);
        bool numero = p_intTipo == kAjustarNumero;
        if (numero && !s.empty() && (s[0] == '+' || s[0] == '-')) s = plataforma::Trim(s.substr(1));
        if (plataforma::Len(s) > p_lngAncho) {
          s = plataforma::Trim(numero ? plataforma::Right(s, p_lngAncho)
                                      : plataforma::Left(s, p_lngAncho));
        }
        int32_t d = p_lngAncho - plataforma::Len(s);
        if (d <= 0) return s;
        std::string relleno = numero ? "0" : " ";
        switch (p_intAlineacion) {
          case kAlinDerecha:
            return plataforma::String(d, relleno) + s;
          case kAlinIzquierda:
            return s + plataforma::String(d, relleno);
          case kAlinCentro:
            return plataforma::String(d / 2, relleno) + s + plataforma::String(d - d / 2, relleno);
          default:
            return s;
        }
      },
      [] { MostrarFalloEn("basLista.strAjustar"); });
}

void ImprimirCadena(bool p_booNegrita, const std::string& p_strTexto, int32_t p_lngTama) {
  plataforma::Printer& impresora = plataforma::ImpresoraEnVigor();
  PonerFuente(impresora, p_booNegrita, p_lngTama);
  impresora.Print(p_strTexto);
}

}  // namespace QZPantallas::itfBas
