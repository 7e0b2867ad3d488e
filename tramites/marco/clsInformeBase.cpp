/*
 * Prints a paged report whose body is either one long text or a table of rows. Title, header
 * lines, columns and data are set first; Inicializar then prepares the printer and the chosen mode
 * runs. Both modes print the header before anything else, because its measured end and line height
 * decide how many body lines fit, and work out the page total before the first footer needs it.
 * The body then goes line by line or row by row, with a footer and a fresh header at each page
 * break. Column totals build up inside the column collections while rows print, so the totals
 * block comes last.
 */
#include "tramites/marco/clsInformeBase.h"

#include <algorithm>
#include <cmath>

#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Conversiones.h"
#include "plataforma/Fechas.h"
#include "plataforma/Reloj.h"
#include "plataforma/impresora/Printer.h"
#include "tramites/marco/B_Utilidades_Comun.h"
#include "tramites/marco/FInformes.h"
#include "tramites/marco/KMV_IMP.h"

namespace QZTramites {

using namespace plataforma;
using B_Utilidades_Comun::strJustificar;

namespace {

constexpr const char* kClase = "clsInformeBase";
constexpr int32_t kTexto = 31;

// The reference stays good only while the variant keeps its collection alive.
const Collection& ColeccionDe(const Variant& v) { return *v.Objeto_<Collection>(); }

// Cuts the next line from the front of the text: up to a CR (the CR and the
// LF after it go), else up to and including the last blank within the
// width, else the width's characters.
std::string CortarLinea(std::string& p_strResto, int32_t p_lngAncho) {
  // Positions count from 1 and 0 means not found. Only the characters within the width are
  // searched.
  const std::string ventana = plataforma::Left(p_strResto, p_lngAncho);
  std::string linea;
  const int32_t cr = InStr(ventana, "\r");
  if (cr > 0) {
    linea = plataforma::Left(ventana, cr - 1);
    // Only the LF of a CR LF pair goes with the CR; after a lone CR the
    // next character is text.
    p_strResto = Mid(p_strResto, Mid(p_strResto, cr + 1, 1) == "\n" ? cr + 2 : cr + 1);
    return linea;
  }
  // With width 10, "uno dos tres" gives the window "uno dos tr", whose last blank is at 8: the
  // line is "uno dos " and "tres" remains. The rule also cuts a last piece that would fit, such as
  // "uno dos" without a CR, which is why the text has to end with one.
  const int32_t blanco = InStrRev(ventana, " ");
  if (blanco > 0) {
    p_strResto = Mid(p_strResto, blanco + 1);
    return plataforma::Left(ventana, blanco);
  }
  // A word longer than the width is split. With a width above zero each call takes at least one
  // character, so the callers' loops come to an end.
  p_strResto = Mid(p_strResto, p_lngAncho + 1);
  return ventana;
}

// Rounds up and gives at least one page: at 65 lines a page, 130 lines make 2 pages, 131 make 3
// and none make 1.
int32_t PaginasDe(int32_t lineas, int32_t porPagina) {
  return std::max<int32_t>(1, (lineas + porPagina - 1) / porPagina);
}

// Ends a document cut short by a failure; a second failure changes nothing.
void TerminarTrasFallo() noexcept {
  Ignorar([] { ImpresoraEnVigor().EndDoc(); });
}

}  // namespace

// How far a run has got: the page being printed, the total its footers announce and the body lines
// already used on the page.
struct clsInformeBase::Pagina {
  int32_t numero = 1;
  int32_t total = 1;
  int32_t lineas = 0;
};

// A null pointer becomes an empty collection, so the printing can use colDatos_ without a check.
void clsInformeBase::Datos(std::shared_ptr<Collection> p_colDatos) {
  colDatos_ = p_colDatos ? std::move(p_colDatos) : std::make_shared<Collection>();
}

void clsInformeBase::AddCol(const std::string& p_strTitulo, int16_t p_intAncho, int32_t p_Alin,
                            int32_t p_Tipo, int32_t p_Alin_Tit, bool p_booTotal) {
  FInformes::AnadirColumna(p_strTitulo, p_intAncho, p_Alin, p_Tipo, p_Alin_Tit, p_booTotal,
                           colColumnas_, false);
}

void clsInformeBase::AddLineaCabecera() {
  Ejecutar(kClase, "AddLineaCabecera", [&] { FInformes::AnadirLineaCabecera(colCabecera_); });
}

void clsInformeBase::AddItemCabecera(const std::string& p_strValor, int16_t p_intTama) {
  Ejecutar(kClase, "AddItemCabecera",
           [&] { FInformes::AnadirItemCabecera(p_strValor, p_intTama, colCabecera_); });
}

void clsInformeBase::Inicializar() {
  Printer& impresora = ImpresoraEnVigor();
  std::string anterior;
  const bool preparada = Atrapar(
      kClase, "Inicializar", false,
      [&] {
        anterior = impresora.DeviceName();
        // Inside an open document the printer is left alone, because the job already begun belongs
        // to the one in force.
        if (!strImpresora.empty() && !booEnDocumento) impresora.DeviceName(strImpresora);
        impresora.Orientation(Orientacion);
        return true;
      },
      [] { MostrarDescripcionEnCurso("Inicializar Informe"); });
  if (!preparada) return;
  // These are upper limits; lngLineasQueCaben lowers them when the header is tall.
  intLineasPagina_ = Orientacion == 2 ? 40 : 65;
  Imprimir();
  // The names are compared so that an unchanged printer is not set again. A failure to go back is
  // ignored, as the report has already been dealt with.
  Ignorar([&] {
    if (impresora.DeviceName() != anterior) impresora.DeviceName(anterior);
  });
}

void clsInformeBase::Imprimir() {
  Ejecutar(
      kClase, "Imprimir",
      [&] {
        if (ModoTexto) {
          LanzarTexto();
        } else {
          LanzarInforme();
        }
      },
      [] { MostrarDescripcionEnCurso("Inicializar Informe"); });
}

int32_t clsInformeBase::lngPaginasTexto(const std::string& p_strTexto) const {
  const int32_t lineas = CalcularNumLineas(p_strTexto, Orientacion == 2 ? 130 : 100);
  // No lines are handled apart because PaginasDe would answer one page.
  return lineas == 0 ? 0 : PaginasDe(lineas, Orientacion == 2 ? 40 : 65);
}

void clsInformeBase::LanzarTexto() {
  Ejecutar(
      kClase, "LanzarTexto",
      [&] {
        // The page in progress already holds part of the document.
        if (booEnDocumento) ImpresoraEnVigor().NewPage();
        ImprimirCabecera();
        const int32_t ancho = Orientacion == 1 ? 100 : 130;
        // Must come after ImprimirCabecera, which measures the header this result depends on.
        const int32_t porPagina = lngLineasQueCaben();
        Pagina pagina;
        pagina.total = PaginasDe(CalcularNumLineas(m_Texto, ancho), porPagina);
        std::string resto = m_Texto;
        while (!resto.empty()) {
          // Checked before a line is printed, not after, so a text that exactly fills a page does
          // not open another one.
          if (pagina.lineas >= porPagina) NuevaPagina(pagina);
          KMV_IMP::ImprimirCadena(false, CortarLinea(resto, ancho), 9);
          ++pagina.lineas;
        }
        // Fills up the page, keeping two lines back: with 50 lines a page and 20 printed, 28 blank
        // ones follow. A full page gives a negative count, which becomes 0.
        FInformes::ImprimirLineasBlanco(
            static_cast<int16_t>(std::max(0, porPagina - (pagina.lineas + 2))));
        ImprimirPie(pagina.numero, pagina.total);
        // Within a document the job stays open, since its owner has more to print and ends it.
        if (!booEnDocumento) ImpresoraEnVigor().EndDoc();
      },
      [&] {
        MostrarDescripcionEnCurso("Lanzar Texto");
        if (!booEnDocumento) TerminarTrasFallo();
      });
}

// The page total is the count of lines that the same cutting prints, so
// that no footer announces fewer pages than the report has.
int32_t clsInformeBase::CalcularNumLineas(const std::string& p_strTexto, int32_t p_lngAncho) const {
  int32_t lineas = 0;
  Ejecutar(
      kClase, "CalcularNumLineas",
      [&] {
        // Cuts a copy, as CortarLinea consumes the text it is given.
        std::string resto = p_strTexto;
        while (!resto.empty()) {
          CortarLinea(resto, p_lngAncho);
          ++lineas;
        }
      },
      [] { MostrarDescripcionEnCurso("Calcular nºlíneas"); });
  return lineas;
}

void clsInformeBase::LanzarInforme() {
  Ejecutar(
      kClase, "LanzarInforme",
      [&] {
        intNumFilas_ = colDatos_->Count();
        // Without rows not even the header is printed.
        if (intNumFilas_ == 0) return;
        ImprimirCabecera();
        const int32_t porPagina = lngLineasQueCaben();
        Pagina pagina;
        pagina.total = lngPaginasTabla(intNumFilas_);
        for (const auto& fila : *colDatos_) {
          // A row takes two lines, its text and the dashes under it, and the two are kept on one
          // page.
          if (pagina.lineas + 2 > porPagina) NuevaPagina(pagina);
          ImprimirFila(ColeccionDe(fila.valor), true);
          pagina.lineas += 2;
        }
        // The totals block moves as a whole. lngPaginasTabla repeats this test and the one for
        // rows, so a change to either must be made in both places.
        if (pagina.lineas + 4 > porPagina) NuevaPagina(pagina);
        FInformes::ImprimirTotales(colColumnas_, Pos_Total, Literal_Total);
        pagina.lineas += 4;
        FInformes::ImprimirLineasBlanco(
            static_cast<int16_t>(std::max(0, porPagina - (pagina.lineas + 2))));
        ImprimirPie(pagina.numero, pagina.total);
        ImpresoraEnVigor().EndDoc();
      },
      [] {
        MostrarDescripcionEnCurso("Lanzar Informe");
        TerminarTrasFallo();
      });
}

// The same paging as the printing: two lines a row, and the four lines of
// the totals block on a page of their own when they do not fit.
int32_t clsInformeBase::lngPaginasTabla(int32_t p_lngFilas) const {
  const int32_t porPagina = lngLineasQueCaben();
  int32_t paginas = 1;
  int32_t lineas = 0;
  for (int32_t i = 0; i < p_lngFilas; ++i) {
    if (lineas + 2 > porPagina) {
      ++paginas;
      lineas = 0;
    }
    lineas += 2;
  }
  // At 65 lines a page, 32 rows use 64 and the totals do not fit, so the answer is 2; 30 rows use
  // 60 and everything stays on one page.
  if (lineas + 4 > porPagina) ++paginas;
  return paginas;
}

// Body lines per page: the orientation's count, or fewer when the header
// leaves less room above the footer's rule.
int32_t clsInformeBase::lngLineasQueCaben() const {
  // No header has been printed yet, so there is nothing to measure by.
  if (dblAltoLinea_ <= 0) return intLineasPagina_;
  const double pie = Orientacion == 2 ? 10500 : 15500;
  const auto caben = static_cast<int32_t>(std::floor((pie - dblFinCabecera_) / dblAltoLinea_));
  return std::clamp<int32_t>(caben, 4, intLineasPagina_);
}

// The footer goes first, while the number is still that of the page being closed. The header is
// measured again here, but the callers keep the line count they took on the first page.
void clsInformeBase::NuevaPagina(Pagina& pagina) {
  ImprimirPie(pagina.numero, pagina.total);
  ImpresoraEnVigor().NewPage();
  ImprimirCabecera();
  pagina.lineas = 0;
  ++pagina.numero;
}

void clsInformeBase::ImprimirCabecera() {
  Printer& impresora = ImpresoraEnVigor();
  const double inicio = impresora.CurrentY();
  FInformes::ImprimirLineasBlanco(1);
  // The blank line just printed serves as the ruler: how far it moved CurrentY is the line height,
  // taken once and kept for later pages.
  if (dblAltoLinea_ <= 0) dblAltoLinea_ = impresora.CurrentY() - inicio;
  KMV_IMP::ImprimirCadena(true, strTitulo, 16);
  FInformes::ImprimirLineasBlanco(1);
  KMV_IMP::ImprimirCadena(true, strSubTitulo, 12);
  FInformes::ImprimirLineasBlanco(1);
  for (const auto& linea : colCabecera_) {
    std::string texto;
    for (const auto& item : ColeccionDe(linea.valor)) {
      const Collection& i = ColeccionDe(item.valor);
      texto += strJustificar(CStr(i.Item(Variant(std::string("VAL")))), kTexto, 11,
                             CLng(i.Item(Variant(std::string("TAM"))))) +
               " ";
    }
    KMV_IMP::ImprimirCadena(true, texto, 9);
    FInformes::ImprimirLineasBlanco(1);
  }
  if (ModoTexto) {
    FInformes::ImprimirSeparador();
    FInformes::ImprimirLineasBlanco(1);
  } else {
    ImprimirTitulosColumnas();
  }
  // Read last, so that it takes in the column titles or the rule as well.
  dblFinCabecera_ = impresora.CurrentY();
}

void clsInformeBase::ImprimirTitulosColumnas() {
  FInformes::ImprimirLineasBlanco(2);
  std::string titulos;
  for (const auto& e : colColumnas_) {
    const Collection& col = ColeccionDe(e.valor);
    // Each title gets its column's width plus one blank, just as ImprimirFila does with the cells,
    // so the two line up. Changing the blank or the font size in one place only would shift them
    // apart.
    titulos += strJustificar(CStr(col.Item(Variant(std::string("TITULO")))), kTexto,
                             CLng(col.Item(Variant(std::string("ALINTIT")))),
                             CLng(col.Item(Variant(std::string("ANCHO"))))) +
               " ";
  }
  KMV_IMP::ImprimirCadena(true, titulos, 8);
  FInformes::ImprimirSeparador();
}

void clsInformeBase::ImprimirFila(const Collection& p_colFila, bool p_booGuiones) {
  std::string linea;
  int32_t i = 0;
  for (const auto& e : colColumnas_) {
    ++i;
    auto col = e.valor.Objeto_<Collection>();
    // Cells are matched to columns by position, counted from 1, so a row needs a cell for each
    // column.
    const Variant& valor = p_colFila.Item(Variant(i));
    const std::string celda = FInformes::strFormatear(CLng(col->Item(Variant(std::string("TIPO")))),
                                                      Variant(TextoSinNulo(valor)), false);
    linea += strJustificar(celda, kTexto, CLng(col->Item(Variant(std::string("ALIN")))),
                           CLng(col->Item(Variant(std::string("ANCHO"))))) +
             " ";
    if (CBool(col->Item(Variant(std::string("TOTCOL"))))) {
      Ignorar([&] {
        // The total adds the raw value, not the formatted cell. Both conversions are done before
        // the old total is removed, so a value that is not a number leaves it untouched and is
        // simply not counted.
        const Currency total{CCur(col->Item(Variant(std::string("TOT")))).valor +
                             CCur(valor).valor};
        col->Remove(Variant(std::string("TOT")));
        col->Add(Variant(total), Variant(std::string("TOT")));
      });
    }
  }
  KMV_IMP::ImprimirCadena(false, linea, 8);
  if (p_booGuiones) FInformes::ImprimirGuiones(1);
}

void clsInformeBase::ImprimirPie(int32_t p_lngPagina, int32_t p_lngTotal) {
  Printer& impresora = ImpresoraEnVigor();
  KMV_IMP::FuenteInforme(false, 9);
  const bool apaisado = Orientacion == 2;
  impresora.CurrentX(100);
  // The position is absolute, so the footer falls at the same height however full the body is.
  impresora.CurrentY(apaisado ? 10500 : 15500);
  impresora.Print(String(apaisado ? 150 : 118, "_"));
  std::string texto = strLineaPie;
  if (texto.empty()) {
    const bool euskera = strIdioma == "EUS";
    // Page 2 of 5 reads "Pág. 2 / 5", or "Orr. 2 / 5" in Basque, after the date and a fixed run of
    // blanks.
    texto = FormatFecha(Date(), euskera ? "yyyy/mm/dd" : "dd/mm/yyyy") +
            Space(apaisado ? 125 : 80) + (euskera ? "Orr. " : "Pág. ") +
            std::to_string(p_lngPagina) + " / " + std::to_string(p_lngTotal);
  }
  impresora.CurrentX(100);
  impresora.CurrentY(apaisado ? 10800 : 15800);
  impresora.Print(texto);
}

}  // namespace QZTramites
