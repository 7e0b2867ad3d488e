/*
 * Turns Print, Line, PaintPicture and DrawText calls into items, in twips, for a document of the
 * print service. Arguments that can be wrong are checked first; then Asegurar opens the document
 * if there is none, and only then is the printable area read, because it depends on the margin and
 * orientation fixed at that point. Level text goes through Dibujar, which keeps only what shows;
 * Print uses DibujarGirado instead when an angle is set. The last functions keep the printer in
 * force, which is made on demand and can be swapped.
 */
#include "plataforma/impresora/Printer.h"

#include <QImageReader>

#include <optional>

#include "plataforma/App.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"
#include "plataforma/Rutas.h"
#include "plataforma/impresora/AplicacionQt.h"
#include "plataforma/impresora/interno/AjustesImpresora.h"
#include "plataforma/impresora/interno/Fuentes.h"
#include "plataforma/impresora/interno/Geometria.h"

namespace plataforma {

namespace {

constexpr const char* kOrigen = "Printer";
constexpr int32_t kErrorImpresora = 482;
constexpr int32_t kErrorImagen = 481;
constexpr double kTamanoMaximo = 1638;

void ValidarColor(int32_t color) {
  // The mask refuses negative values too, since their top bits are set.
  if ((color & ~0xFFFFFF) != 0) Raise(vbErrValorPropiedad, kOrigen);
}

bool FormatoValido(int32_t formato) {
  // Bits 1 and 2 choose the horizontal place and bits 4 and 8 the vertical one, at most one bit of
  // each pair. So 5 (dtCenter with dtVCenter) passes, 3 and 12 fail as contradictions, and 16
  // fails as an unknown bit.
  return (formato & ~0xF) == 0 && (formato & 3) != 3 && (formato & 12) != 12;
}

}  // namespace

// `orientacion` is what the caller asked for; `orientacionPagina` is what the page in progress
// has, copied from it when a page starts. Keeping both lets the orientation change in the middle
// of a page without moving that page's edges.
struct Printer::Estado {
  std::shared_ptr<ServicioImpresion> servicio;
  std::string impresora;  // "" until one is chosen: the default printer
  int32_t orientacion = vbPRORPortrait;
  bool transparente = true;
  std::string fuente = "Arial";
  // Answer of interno::NombreFuente for `fuente`, looked up on first need and kept until FontName
  // sets another family. It is mutable because const getters fill it.
  mutable std::optional<std::string> fuenteEnUso;
  double tamano = 10;
  bool negrita = false;
  int32_t color = 0;
  int32_t escapement = 0;
  double x = 0;
  double y = 0;
  // Null while no document is in progress, which is how the other methods tell.
  std::unique_ptr<DocumentoImpresion> documento;
  int32_t orientacionPagina = vbPRORPortrait;
  double margen = 0;

  RectanguloImpresion Area() const { return interno::AreaImprimible(orientacionPagina, margen); }
  QFont Fuente() const { return interno::FuenteQt(fuente, tamano, negrita); }

  std::string NombreFuente() const {
    if (!fuenteEnUso) fuenteEnUso = interno::NombreFuente(fuente);
    return *fuenteEnUso;
  }

  std::string Impresora() const {
    return impresora.empty() ? servicio->ImpresoraPorDefecto() : impresora;
  }

  // The first output starts the document, named after the application's
  // title at that moment.
  void Asegurar() {
    if (documento) return;
    std::string dispositivo = Impresora();
    if (dispositivo.empty()) Raise(kErrorImpresora, kOrigen);
    // Read once for each document, so a setting changed midway does not shift the area between its
    // pages.
    margen = interno::MargenImpresora();
    orientacionPagina = orientacion;
    // If Empezar raises, `documento` stays null and the next output tries again.
    documento = servicio->Empezar(dispositivo, App::Title(), orientacionPagina, margen);
  }

  void SiguientePagina() {
    // Comes before the state changes: if the device fails here, the position and page orientation
    // still describe the old page.
    documento->NuevaPagina(orientacion);
    orientacionPagina = orientacion;
    x = 0;
    y = 0;
  }

  // Draws what of the text shows inside `recorte`, its cell's top left at
  // (xTexto, yTexto).
  void Dibujar(const std::string& texto, double xTexto, double yTexto,
               const RectanguloImpresion& caja) {
    QFont qfuente = Fuente();
    RectanguloImpresion recorte = interno::Interseccion(caja, Area());
    double alto = interno::Metricas(qfuente).alto;
    // Skips a line wholly above or below the clip. With a cell 240 high and a clip from y 0, a
    // text at -240 ends just where the clip starts and is dropped, while one at -239 is kept.
    if (texto.empty() || yTexto + alto <= recorte.y || yTexto >= recorte.y + recorte.alto) return;
    interno::TramoVisible tramo =
        interno::Visible(qfuente, texto, xTexto, recorte.x, recorte.x + recorte.ancho);
    if (tramo.texto.empty()) return;
    // The position is that of the visible stretch, not xTexto, because text cut off at the left
    // starts further right.
    documento->Texto({tramo.texto, tramo.x, yTexto, NombreFuente(), tamano, negrita, transparente,
                      recorte, color, 0});
  }

  // Draws the whole text turned by FontEscapement about its cell's top left,
  // cut off at the printable area.
  void DibujarGirado(const std::string& texto) {
    if (texto.empty()) return;
    // Tenths of a degree become degrees; dividing by 10.0 keeps the fraction, so 455 gives 45.5.
    documento->Texto({texto, x, y, NombreFuente(), tamano, negrita, transparente, Area(), color,
                      escapement / 10.0});
  }
};

Printer::Printer(std::shared_ptr<ServicioImpresion> servicio) : e_(std::make_unique<Estado>()) {
  e_->servicio = std::move(servicio);
}

// Nobody is left to be told: the output is handed over as far as it goes.
Printer::~Printer() {
  Ignorar([&] { EndDoc(); });
}

int32_t Printer::Orientation() const { return e_->orientacion; }

void Printer::Orientation(int32_t orientacion) {
  if (orientacion != vbPRORPortrait && orientacion != vbPRORLandscape) {
    Raise(vbErrValorPropiedad, kOrigen);
  }
  e_->orientacion = orientacion;
}

int32_t Printer::ScaleMode() const { return vbTwips; }

void Printer::ScaleMode(int32_t modo) {
  if (modo != vbTwips) Raise(vbErrValorPropiedad, kOrigen);
}

bool Printer::FontTransparent() const { return e_->transparente; }

void Printer::FontTransparent(bool transparente) { e_->transparente = transparente; }

std::string Printer::FontName() const { return e_->NombreFuente(); }

void Printer::FontName(const std::string& nombre) {
  if (Trim(nombre).empty()) Raise(vbErrValorPropiedad, kOrigen);
  e_->fuente = Trim(nombre);
  // The remembered name belongs to the previous family.
  e_->fuenteEnUso.reset();
}

double Printer::FontSize() const { return e_->tamano; }

void Printer::FontSize(double puntos) {
  // Written as a negation so that NaN, which fails both comparisons, is refused too.
  if (!(puntos > 0 && puntos <= kTamanoMaximo)) Raise(vbErrValorPropiedad, kOrigen);
  e_->tamano = puntos;
}

bool Printer::FontBold() const { return e_->negrita; }

void Printer::FontBold(bool negrita) { e_->negrita = negrita; }

int32_t Printer::ForeColor() const { return e_->color; }

void Printer::ForeColor(int32_t color) {
  ValidarColor(color);
  e_->color = color;
}

int32_t Printer::FontEscapement() const { return e_->escapement; }

void Printer::FontEscapement(int32_t decimasGrado) { e_->escapement = decimasGrado; }

double Printer::TextWidth(const std::string& texto) const {
  return interno::AnchoTexto(e_->Fuente(), texto);
}

double Printer::TextHeight(const std::string&) const {
  // The text does not count: the height is that of one line of the font, even for an empty text.
  return interno::Metricas(e_->Fuente()).alto;
}

double Printer::ScaleWidth() const {
  // An open document answers with its page's orientation and the margin read at its start, not
  // with the current settings.
  if (e_->documento) return e_->Area().ancho;
  return interno::AreaImprimible(e_->orientacion, interno::MargenImpresora()).ancho;
}

double Printer::CurrentX() const { return e_->x; }

void Printer::CurrentX(double x) { e_->x = x; }

double Printer::CurrentY() const { return e_->y; }

void Printer::CurrentY(double y) { e_->y = y; }

void Printer::Print(const std::string& texto) {
  // Must come before Area(), whose margin and page orientation are set when the document starts.
  e_->Asegurar();
  double alto = interno::Metricas(e_->Fuente()).alto;
  // A line at the top of a page stays there even when it does not fit:
  // breaking again would never end.
  if (e_->y > 0 && e_->y + alto > e_->Area().alto) e_->SiguientePagina();
  if (e_->escapement != 0) {
    e_->DibujarGirado(texto);
  } else {
    e_->Dibujar(texto, e_->x, e_->y, e_->Area());
  }
  e_->x = 0;
  // Moves down after an empty or turned text as well, so Print with no text leaves a blank line.
  e_->y += alto;
}

void Printer::NewPage() {
  // With no document open this starts one, so a NewPage before any output leaves a blank first
  // page.
  e_->Asegurar();
  e_->SiguientePagina();
}

void Printer::EndDoc() {
  if (!e_->documento) return;
  // Taken out of the state before Terminar: if that raises, the printer is already free to start
  // another document and the destructor does not end this one a second time.
  std::unique_ptr<DocumentoImpresion> documento = std::move(e_->documento);
  e_->x = 0;
  e_->y = 0;
  documento->Terminar();
}

void Printer::Line(double x1, double y1, double x2, double y2, std::optional<int32_t> color,
                   FormaLinea forma) {
  int32_t tinta = color.value_or(e_->color);
  // Checked before Asegurar, so a bad colour does not start a document.
  ValidarColor(tinta);
  e_->Asegurar();
  e_->documento->Linea({x1, y1, x2, y2, tinta, forma, e_->Area()});
  e_->x = x2;
  e_->y = y2;
}

void Printer::PaintPicture(const std::string& fichero, double x, double y, double ancho,
                           double alto) {
  // This and the checks below come before Asegurar, so a refused picture opens no document. The
  // negation refuses NaN as well.
  if (!(ancho > 0 && alto > 0)) Raise(vbErrLlamadaNoValida, kOrigen);
  std::string ruta = RutaLocal(fichero);
  if (!ExisteRuta(ruta) || EsCarpeta(ruta)) Raise(vbErrArchivoNoEncontrado, kOrigen);
  qt::AsegurarAplicacion();
  if (!QImageReader(QString::fromStdString(ruta)).canRead()) Raise(kErrorImagen, kOrigen);
  e_->Asegurar();
  e_->documento->Imagen({ruta, {x, y, ancho, alto}, e_->Area()});
}

void Printer::DrawText(const std::string& texto, double x, double y, double ancho, double alto,
                       int32_t formato) {
  if (!FormatoValido(formato)) Raise(vbErrLlamadaNoValida, kOrigen);
  e_->Asegurar();
  QFont fuente = e_->Fuente();
  double anchoTexto = interno::AnchoTexto(fuente, texto);
  double altoTexto = interno::Metricas(fuente).alto;
  double xTexto = x;
  // In a box at x 100 and 1000 wide, a text 400 wide starts at 400 when centred and at 700 when
  // set right. A text wider than the box starts left of it when centred, and Dibujar cuts both
  // ends.
  if ((formato & dtCenter) != 0) xTexto = x + (ancho - anchoTexto) / 2;
  if ((formato & dtRight) != 0) xTexto = x + ancho - anchoTexto;
  double yTexto = y;
  if ((formato & dtVCenter) != 0) yTexto = y + (alto - altoTexto) / 2;
  if ((formato & dtBottom) != 0) yTexto = y + alto - altoTexto;
  e_->Dibujar(texto, xTexto, yTexto, {x, y, ancho, alto});
}

ColeccionImpresoras Printer::Printers() const {
  return ColeccionImpresoras(e_->servicio->Impresoras());
}

std::string Printer::DeviceName() const { return e_->Impresora(); }

void Printer::DeviceName(const std::string& nombre) {
  for (const std::string& instalada : e_->servicio->Impresoras()) {
    if (!IgualesSinCaso(instalada, nombre)) continue;
    // Choosing the current printer again is allowed while a document is open; only a real change
    // raises.
    if (e_->documento && instalada != e_->Impresora()) Raise(vbErrLlamadaNoValida, kOrigen);
    // Keeps the installed spelling rather than the caller's, which may differ in case.
    e_->impresora = instalada;
    return;
  }
  Raise(vbErrValorPropiedad, kOrigen);
}

namespace {

// Never destroyed: ending a document from a static destructor would reach
// Qt after its own statics are gone.
std::shared_ptr<Printer>& EnVigor() {
  static auto* impresora = new std::shared_ptr<Printer>();
  return *impresora;
}

}  // namespace

Printer& ImpresoraEnVigor() {
  if (!EnVigor()) EnVigor() = std::make_shared<Printer>(ServicioImpresionSistema());
  return *EnVigor();
}

std::shared_ptr<Printer> EstablecerImpresora(std::shared_ptr<Printer> impresora) {
  // The replaced printer is not ended here. An open document on it stays open until its last
  // holder lets go, when the destructor submits it; a caller that drops the result may cause that
  // at once.
  std::shared_ptr<Printer> anterior = std::move(EnVigor());
  EnVigor() = std::move(impresora);
  return anterior;
}

}  // namespace plataforma
