#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "plataforma/impresora/Exporta.h"

namespace PLATAFORMA_IMPRESORA_API plataforma {

// A rectangle on the page, in twips from the top left of the printable area.
struct RectanguloImpresion {
  double x = 0;
  double y = 0;
  double ancho = 0;
  double alto = 0;
};

// One text drawn on a page: the top left of its cell, the font as the
// printer's FontName answers it, the size in points and what is visible of it
// (`recorte`, the printable area or the box it was placed in); its colour
// (&H00BBGGRR) and the angle of its baseline in degrees counter-clockwise,
// turned about the cell's top left.
struct TextoImpreso {
  std::string texto;
  double x = 0;
  double y = 0;
  std::string fuente;
  double tamano = 0;
  bool negrita = false;
  bool transparente = true;
  RectanguloImpresion recorte;
  int32_t color = 0;
  double angulo = 0;
};

// One picture drawn on a page: the file and the rectangle it fills.
struct ImagenImpresa {
  std::string fichero;
  RectanguloImpresion destino;
  RectanguloImpresion recorte;
};

// What Line draws: a line between two points, or the box with those corners
// outlined or filled.
enum class FormaLinea { Recta, Caja, CajaRellena };

// One line or box drawn on a page in its colour (&H00BBGGRR), one dot of the
// device wide, cut off at `recorte`.
struct LineaImpresa {
  double x1 = 0;
  double y1 = 0;
  double x2 = 0;
  double y2 = 0;
  int32_t color = 0;
  FormaLinea forma = FormaLinea::Recta;
  RectanguloImpresion recorte;
};

// A document in progress on one printer. Pages are counted from the first
// one, which the document starts with; orientations are 1 portrait and 2
// landscape. Each member raises ErrorVB when the device fails.
class DocumentoImpresion {
 public:
  virtual ~DocumentoImpresion() = default;
  virtual void NuevaPagina(int32_t orientacion) = 0;
  virtual void Texto(const TextoImpreso& texto) = 0;
  virtual void Imagen(const ImagenImpresa& imagen) = 0;
  virtual void Linea(const LineaImpresa& linea) = 0;
  // Ends the document and hands it to its printer (the job is submitted or
  // the file closed).
  virtual void Terminar() = 0;
};

// The printers a machine offers and the documents they take: the machine's
// own (ServicioImpresionSistema), picture files (ServicioImpresionImagenes)
// or a recording one for tests
// (GrabadorImpresora.h).
class ServicioImpresion {
 public:
  virtual ~ServicioImpresion() = default;
  // Device names of the installed printers, in the platform's order.
  virtual std::vector<std::string> Impresoras() const = 0;
  // Device name of the default printer; "" when there is none.
  virtual std::string ImpresoraPorDefecto() const = 0;
  // Starts a document named `trabajo` on `impresora` (one of Impresoras),
  // its first page in `orientacion`, its printable area `margen` twips in
  // from the paper's edges. Raises ErrorVB when it cannot start.
  virtual std::unique_ptr<DocumentoImpresion> Empezar(const std::string& impresora,
                                                      const std::string& trabajo,
                                                      int32_t orientacion, double margen) = 0;
};

// The device name of the printer that writes PDF files into the folder of the
// setting QZ_PDFDIR (default the user's documents folder).
inline constexpr const char* kImpresoraPdf = "Archivo PDF";

// The machine's printers on Qt's printing: the printers installed through
// CUPS, then the PDF printer. The default printer is the system's default,
// or the PDF printer when the system has none.
std::shared_ptr<ServicioImpresion> ServicioImpresionSistema();

// The device name of the printer that draws pages as picture files.
inline constexpr const char* kImpresoraImagenes = "Archivo de imagen";

// One printer, kImpresoraImagenes, that draws each page of a document as a
// picture of its printable area, `puntosPorPulgada` dots an inch, into the
// next file of `ficheros` (each document starts again at the first). The
// format is the file's extension: PNG, or BMP saved with a palette of 256
// colours. Pages start transparent with `fondoTransparente`, else white.
// More than 600 dots an inch (or 0 or less) raises 5. A page past the last
// file raises 482; a file that cannot be written, 75.
std::shared_ptr<ServicioImpresion> ServicioImpresionImagenes(std::vector<std::string> ficheros,
                                                             double puntosPorPulgada,
                                                             bool fondoTransparente);

}  // namespace plataforma
