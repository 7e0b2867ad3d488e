#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "plataforma/impresora/ColeccionImpresoras.h"
#include "plataforma/impresora/Exporta.h"
#include "plataforma/impresora/ServicioImpresion.h"

namespace PLATAFORMA_IMPRESORA_API plataforma {

// The runtime's orientation and scale constants.
enum : int32_t {
  vbPRORPortrait = 1,
  vbPRORLandscape = 2,
  vbTwips = 1,
};

// Alignment of DrawText in its box (the values of the Windows call).
enum : int32_t {
  dtLeft = 0,
  dtCenter = 1,
  dtRight = 2,
  dtTop = 0,
  dtVCenter = 4,
  dtBottom = 8,
};

// The runtime's printer object: A4 sheets (11906 x 16838 twips) whose
// printable area starts at an offset from the paper's edges (setting
// QZ_MARGEN_IMPRESORA, default 283 twips); positions are twips from the top
// left of that area. A document starts with its first output, named after
// App::Title() at that moment, and ends with EndDoc. Owned by whoever holds
// it; the system's code reaches the one in force (ImpresoraEnVigor). Use from
// the main thread. Bad values raise 380; device failures raise their error.
class Printer {
 public:
  explicit Printer(std::shared_ptr<ServicioImpresion> servicio);
  // Ends and submits a document left open, as the runtime did at the end.
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // 1 portrait or 2 landscape; any other value raises 380. It takes effect
  // from the next page the printer starts.
  int32_t Orientation() const;
  void Orientation(int32_t orientacion);
  // Only twips (1); any other value raises 380.
  int32_t ScaleMode() const;
  void ScaleMode(int32_t modo);
  // False paints a white cell behind each text.
  bool FontTransparent() const;
  void FontTransparent(bool transparente);
  // Let asks for a family; get answers the family in use, or the requested
  // name when a metric-compatible substitute serves it ("Courier New" by
  // Liberation Mono, "Arial" by Liberation Sans, "Times New Roman" by
  // Liberation Serif).
  std::string FontName() const;
  void FontName(const std::string& nombre);
  // Points; 0 or less (or more than 1638) raises 380.
  double FontSize() const;
  void FontSize(double puntos);
  bool FontBold() const;
  void FontBold(bool negrita);
  // Colour of the texts and lines, as the runtime's colour values
  // (&H00BBGGRR: red in the low byte); default 0, black. A value outside
  // 0 to &HFFFFFF raises 380.
  int32_t ForeColor() const;
  void ForeColor(int32_t color);
  // Angle of the baseline of what Print prints, in tenths of a degree
  // counter-clockwise (the escapement of a Windows font); default 0. Turned
  // text turns about its cell's top left and is cut off only at the edges of
  // the printable area. DrawText lays its text out level all the same.
  int32_t FontEscapement() const;
  void FontEscapement(int32_t decimasGrado);
  // Width and height of the text on one line in the current font, in twips.
  double TextWidth(const std::string& texto) const;
  double TextHeight(const std::string& texto) const;
  // Width of the printable area of the page in progress, or else of the
  // next page's orientation, in twips.
  double ScaleWidth() const;
  double CurrentX() const;
  void CurrentX(double x);
  double CurrentY() const;
  void CurrentY(double y);

  // Prints the text with its cell's top left at CurrentX, CurrentY, then
  // moves to X 0 and one line of the font down. No wrapping: what passes the
  // right edge of the printable area is cut off. A line that would pass its
  // bottom starts a new page first.
  void Print(const std::string& texto = "");
  // Ends the page and starts the next; CurrentX and CurrentY go to 0.
  void NewPage();
  // Ends the document and submits it; with nothing printed no job is made.
  void EndDoc();

  // Draws a line from (x1, y1) to (x2, y2), or the box with those corners
  // (outlined or filled), in `color` or else ForeColor, one dot of the device
  // wide and cut off at the printable area; the current position moves to
  // (x2, y2). Raises 380 for a colour outside 0 to &HFFFFFF.
  void Line(double x1, double y1, double x2, double y2, std::optional<int32_t> color = std::nullopt,
            FormaLinea forma = FormaLinea::Recta);
  // Draws the picture file (BMP, PNG, JPEG, ...) stretched into the
  // rectangle. Raises 53 when the file is missing, 481 when it is not a
  // picture, 5 for a width or height of 0 or less.
  void PaintPicture(const std::string& fichero, double x, double y, double ancho, double alto);
  // Draws the text on one line in the box, aligned by `formato` (dtLeft,
  // dtCenter or dtRight combined with dtTop, dtVCenter or dtBottom) in the
  // current font, cut off at the box's edges. The current position does not
  // move. Raises 5 for another `formato`.
  void DrawText(const std::string& texto, double x, double y, double ancho, double alto,
                int32_t formato);

  // The installed printers.
  ColeccionImpresoras Printers() const;
  // The current printer (the default one until another is chosen).
  std::string DeviceName() const;
  // Chooses the current printer by its device name; a name that is not one
  // of the installed printers raises 380, and a change while a document is
  // in progress raises 5.
  void DeviceName(const std::string& nombre);

 private:
  struct Estado;
  std::unique_ptr<Estado> e_;
};

// The printer in force, made on first use on the machine's printers.
Printer& ImpresoraEnVigor();

// Replaces the printer in force (null: a new one on the machine's printers
// on next use). Returns the one it replaces.
std::shared_ptr<Printer> EstablecerImpresora(std::shared_ptr<Printer> impresora);

}  // namespace plataforma
