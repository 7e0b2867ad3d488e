/*
 * Keeps the eight page layouts as tables and turns them into two outputs that must agree: the
 * definition text of the print engine and the page images. Disposiciones builds the tables,
 * Recorrer walks one from the top down and works out every position, and a Visitante uses them:
 * Escritor appends text lines, Dibujante draws on a Printer. As both get their positions from
 * Recorrer, a change to a table moves a field and its box together. GenerarHojas runs both passes
 * and then draws the draft background, which uses no table.
 */
#include "tramites/herramientas/HojasImpresas.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "plataforma/Cadenas.h"
#include "plataforma/Ficheros.h"
#include "plataforma/impresora/Printer.h"

namespace QZTramites::herramientas {

namespace {

// Geometry in twips of the printable area (11340 x 16272).
constexpr int kAnchoArea = 11340;
constexpr int kAltoArea = 16272;
constexpr int kIzquierda = 400;
// Comes to 10540. A row that fills the width has cells and gaps adding up to this, as in 2000 +
// 100 + 8440; Recorrer does not check it, so keep the sum when changing a cell.
constexpr int kAnchoUtil = kAnchoArea - 2 * kIzquierda;
constexpr int kHueco = 100;
constexpr int kAltoCelda = 540;            // label above, value box below
constexpr int kArribaValor = 250;          // the value box inside the cell
// At 9 points the value box ends at 250 + 9 * 28 = 502, inside the 540 of the cell; 11 points
// would overrun it.
constexpr int kTamanoValor = 9;            // points; the engine's box is 28 twips a point high
constexpr int kAltoBanda = 260;            // section heading band
constexpr int kAltoLinea = 240;            // one line of a row block
constexpr int kAnchoLinea = 10000;         // 100 characters of Courier New 8 point
// One dot is 1440 / 144 = 10 twips, so the area gives images of 1134 by 1627 dots, the size the
// tests expect.
constexpr double kPuntosPorPulgada = 144;  // of the page images

// Red goes in the lowest byte: Rgb(30, 45, 80) is 30 + 45 * 256 + 80 * 65536 = 5254430.
constexpr int32_t Rgb(int rojo, int verde, int azul) { return rojo | verde << 8 | azul << 16; }
constexpr int32_t kTinta = Rgb(30, 45, 80);
constexpr int32_t kFondoBanda = Rgb(210, 218, 232);
constexpr int32_t kRenglon = Rgb(190, 198, 215);
constexpr int32_t kMarcaAgua = Rgb(228, 228, 228);

struct Celda {
  int clave;  // 0: a box without a value (the signature)
  int ancho;
  const char* cas;
  const char* eus;
  // Copied unchanged to the end of the CAMPO line; the drawn label does not use it.
  char alineacion = 'I';
  // The row takes the height of its tallest cell, so one tall cell pushes down everything below
  // the row.
  int alto = kAltoCelda;
};
using Fila = std::vector<Celda>;

struct Pieza {
  const char* cas;
  const char* eus;
  std::vector<Fila> filas;  // a section of cells
  // Any value but 0 makes Recorrer treat the piece as a row block and pass over `filas`.
  int claveFilas = 0;       // or a row block of so many lines
  int lineas = 0;
};

struct Disposicion {
  const char* hoja;
  // Both the file name in _WMF and the last word of the HOJA line, so it must not contain a blank.
  const char* imagen;
  bool euskera;
  const char* titulo;
  const char* subtitulo;
  std::vector<Pieza> piezas;
};

// Takes the twelve keys from `base` to `base` + 11: Persona(1) uses 1 to 12 and Persona(13) 13 to
// 24, which leaves 25 as the first free key after both.
std::vector<Fila> Persona(int base) {
  return {
      {{base, 2000, "NIF", "IFZ"}, {base + 1, 8440, "Apellidos y nombre", "Abizenak eta izena"}},
      {{base + 2, 5140, "Domicilio fiscal", "Zerga egoitza"},
       {base + 3, 900, "Nº", "Zk."},
       {base + 4, 900, "Esc.", "Esk."},
       {base + 5, 900, "Piso", "Solairua"},
       {base + 6, 900, "Pta.", "Atea"},
       {base + 7, 1300, "C.P.", "P.K."}},
      {{base + 8, 4000, "Municipio", "Udalerria"},
       {base + 9, 3500, "Provincia", "Probintzia"},
       {base + 10, 2840, "Teléfono", "Telefonoa"}},
      {{base + 11, kAnchoUtil, "Correo electrónico", "Posta elektronikoa"}}};
}

Pieza Seccion(const char* cas, const char* eus, std::vector<Fila> filas) {
  return {cas, eus, std::move(filas), 0, 0};
}
Pieza Bloque(const char* cas, const char* eus, int clave, int lineas) {
  return {cas, eus, {}, clave, lineas};
}

// The signature box has key 0, so it is drawn but gets no field. Its height of 1400 makes this row
// advance 1420 twips instead of the usual 560.
Pieza Firma(int clave) {
  return Seccion("Firma", "Sinadura",
                 {{{clave, 6000, "Lugar y fecha", "Tokia eta data"},
                   {0, 4440, "Firma del interesado", "Interesatuaren sinadura", 'I', 1400}}});
}

std::vector<Fila> DatosRequerimiento() {
  return {{{25, 6440, "Órgano", "Organoa"}, {26, 4000, "Nº de requerimiento", "Agindeiaren zk."}},
          {{27, 6440, "Concepto impositivo", "Zerga kontzeptua"},
           {28, 1200, "Ejercicio", "Ekitaldia", 'C'},
           {29, 2700, "Período", "Aldia"}}};
}

// Starts at key 28 because the rectification sheets give 26 and 27 to their two row blocks; 32 is
// then the signature.
std::vector<Fila> DatosRectificacion() {
  return {{{28, kAnchoUtil, "Órgano", "Organoa"}},
          {{29, 6440, "Concepto impositivo", "Zerga kontzeptua"},
           {30, 1200, "Ejercicio", "Ekitaldia", 'C'},
           {31, 2700, "Período", "Aldia"}}};
}

// The line counts 17 and 6 are fitted to the page: with two rows in `datos` the layout ends at
// 16020 of 16272 twips. One more line of 240 still fits, a second makes Recorrer throw.
std::vector<Pieza> Escrito(std::vector<Fila> datos, int alegacion, int documentacion, int firma) {
  return {Seccion("Contribuyente", "Zergaduna", Persona(1)),
          Seccion("Representante", "Ordezkaria", Persona(13)),
          Seccion("Datos del acto", "Egintzaren datuak", std::move(datos)),
          Bloque("Alegaciones", "Alegazioak", alegacion, 17),
          Bloque("Documentación", "Agiria", documentacion, 6),
          Firma(firma)};
}

std::vector<Pieza> RecursoHoja1() {
  // A copy of the common rows, so the account row added to it, keys 25 to 28, stays out of the
  // other forms.
  std::vector<Fila> recurrente = Persona(1);
  recurrente.push_back({{25, 1500, "Entidad", "Erakundea"},
                        {26, 1500, "Sucursal", "Bulegoa"},
                        {27, 900, "D.C.", "K.D."},
                        {28, 3000, "Número de cuenta", "Kontu zenbakia"}});
  Fila actos;
  const char* nombres[7][2] = {
      {"Liquidación", "Likidazioa"},     {"Prov. de apremio", "Premiamendua"},
      {"Embargos", "Enbargoak"},         {"Valoración", "Balorazioa"},
      {"Compensación", "Konpentsazioa"}, {"Sanción", "Zehapena"},
      {"Otros", "Beste batzuk"}};
  // Gives the boxes keys 29 to 35, and 7 * 1420 + 6 * 100 = 10540 fills the row exactly.
  for (int i = 0; i < 7; ++i) actos.push_back({29 + i, 1420, nombres[i][0], nombres[i][1], 'C'});
  return {Seccion("Recurrente", "Errekurtsogilea", recurrente),
          Seccion("Representante", "Ordezkaria", Persona(13)),
          Seccion("Acto recurrido", "Errekurritutako egintza", {actos}),
          Seccion("Datos del acto", "Egintzaren datuak",
                  {{{36, 6440, "Órgano", "Organoa"},
                    {37, 4000, "Nº de liquidación/expediente", "Likidazio/espediente zk."}},
                   {{38, 4940, "Concepto impositivo", "Zerga kontzeptua"},
                    {39, 1200, "Ejercicio", "Ekitaldia", 'C'},
                    {40, 2200, "Período", "Aldia"},
                    {41, 1900, "Importe", "Zenbatekoa", 'D'}}}),
          Bloque("Alegaciones", "Alegazioak", 103, 14),
          Seccion("Hojas adicionales", "Orri gehigarriak",
                  {{{104, 3500, "Hojas de alegaciones", "Alegazioen orriak", 'C'}}})};
}

// Carries keys 1 and 2 again, as on page 1, for the NIF and the name; its other keys do not occur
// on page 1.
std::vector<Pieza> RecursoHoja2() {
  return {
      Seccion("Recurrente", "Errekurtsogilea",
              {{{1, 2000, "NIF", "IFZ"}, {2, 8440, "Apellidos y nombre", "Abizenak eta izena"}}}),
      Seccion("Garantía", "Bermea",
              {{{42, 1500, "Depósito", "Gordailua", 'C'},
                {43, 1500, "Aval", "Abala", 'C'},
                {44, 2200, "Fianza personal", "Fidantza pertsonala", 'C'},
                {45, 1800, "Seguro de caución", "Kauzio asegurua", 'C'},
                {46, 3140, "Importe garantizado", "Bermatutako zenbatekoa", 'D'}}}),
      Bloque("Documentación", "Agiria", 111, 16),
      Seccion("Hojas adicionales", "Orri gehigarriak",
              {{{112, 3500, "Hojas de documentación", "Agiriaren orriak", 'C'},
                {113, 3500, "Total de hojas", "Orriak guztira", 'C'}}}),
      Firma(47)};
}

// Each Basque sheet has the number of its Spanish one plus 10 and is built by the same call, so
// the pair has the same keys at the same positions and differs only in texts and image.
std::vector<Disposicion> Disposiciones() {
  return {
      {"1", "REQ_C.PNG", false, "CONTESTACIÓN A REQUERIMIENTO", "",
       Escrito(DatosRequerimiento(), 58, 59, 30)},
      {"11", "REQ_E.PNG", true, "AGINDEI ERANTZUNA", "", Escrito(DatosRequerimiento(), 58, 59, 30)},
      {"2", "RECT_C.PNG", false, "ESCRITO DE RECTIFICACIÓN", "",
       Escrito(DatosRectificacion(), 26, 27, 32)},
      {"12", "RECT_E.PNG", true, "ZUZENTZE IDAZKIA", "", Escrito(DatosRectificacion(), 26, 27, 32)},
      {"3", "RECU1_C.PNG", false, "RECURSO DE REPOSICIÓN", "Hoja 1 de 2", RecursoHoja1()},
      {"13", "RECU1_E.PNG", true, "BERRAZTERTZEKO ERREKURTSOA", "1. orria (2tik)", RecursoHoja1()},
      {"4", "RECU2_C.PNG", false, "RECURSO DE REPOSICIÓN", "Hoja 2 de 2", RecursoHoja2()},
      {"14", "RECU2_E.PNG", true, "BERRAZTERTZEKO ERREKURTSOA", "2. orria (2tik)", RecursoHoja2()},
  };
}

// Lays a layout out from the top down and hands each element to the
// visitor: headings, cells and row blocks at their places in twips.
struct Visitante {
  virtual ~Visitante() = default;
  // Comes first for each layout; Escritor relies on that to know the sheet its later lines belong
  // to.
  virtual void Titulo(const Disposicion& d) = 0;
  virtual void Banda(const char* texto, int y) = 0;
  virtual void CeldaEn(const Celda& c, const char* rotulo, int x, int y) = 0;
  virtual void BloqueEn(int clave, int lineas, int y) = 0;
};

// The first cell of a sheet lands at x 400 and y 1000 + 260 + 40 = 1300. In the first row of
// Persona the second cell then starts at 400 + 2000 + 100 = 2500.
void Recorrer(const Disposicion& d, Visitante& v) {
  v.Titulo(d);
  int y = 1000;
  for (const Pieza& p : d.piezas) {
    v.Banda(d.euskera ? p.eus : p.cas, y);
    y += kAltoBanda + 40;
    if (p.claveFilas != 0) {
      v.BloqueEn(p.claveFilas, p.lineas, y);
      // The frame of a block reaches 20 twips below its last line, so 120 remain before the next
      // band, the same as the 20 + 100 after a section's last row.
      y += p.lineas * kAltoLinea + 140;
      continue;
    }
    for (const Fila& f : p.filas) {
      int x = kIzquierda;
      int alto = kAltoCelda;
      for (const Celda& c : f) {
        v.CeldaEn(c, d.euskera ? c.eus : c.cas, x, y);
        x += c.ancho + kHueco;
        alto = std::max(alto, c.alto);
      }
      y += alto + 20;
    }
    y += 100;
  }
  // Checked once the whole layout has been visited, so the visitor has already received the
  // elements that do not fit. `y` includes the gap after the last piece.
  if (y > kAltoArea)
    throw std::runtime_error(std::string("La hoja ") + d.hoja + " no cabe en la página");
}

struct Escritor : Visitante {
  std::string texto;
  const char* hoja = "";
  void Titulo(const Disposicion& d) override {
    // Kept for the CAMPO and FILAS lines that follow, which repeat the sheet number.
    hoja = d.hoja;
    texto += "\nHOJA " + std::string(d.hoja) + " " + d.imagen + "\n";
  }
  void Banda(const char*, int) override {}
  void CeldaEn(const Celda& c, const char*, int x, int y) override {
    if (c.clave == 0) return;
    // The field is inset 60 twips on each side of its cell. Key 1 of sheet 1, in the cell at 400,
    // 1300 and 2000 wide, gives "CAMPO 1 K_1 460 1550 1880 9 I".
    texto += "CAMPO " + std::string(hoja) + " K_" + std::to_string(c.clave) + " " +
             std::to_string(x + 60) + " " + std::to_string(y + kArribaValor) + " " +
             std::to_string(c.ancho - 120) + " " + std::to_string(kTamanoValor) + " " +
             c.alineacion + "\n";
  }
  void BloqueEn(int clave, int lineas, int y) override {
    // The text starts 100 twips inside the frame and ends at 500 + 10000 = 10500, short of the
    // frame's right side at 10940. The first block of sheet 1 gives "FILAS 1 K_58 500 8100 240
    // 10000 17".
    texto += "FILAS " + std::string(hoja) + " K_" + std::to_string(clave) + " " +
             std::to_string(kIzquierda + 100) + " " + std::to_string(y) + " " +
             std::to_string(kAltoLinea) + " " + std::to_string(kAnchoLinea) + " " +
             std::to_string(lineas) + "\n";
  }
};

using plataforma::FormaLinea;
using plataforma::Printer;

// The font stays set on the printer, so each drawing method calls this before its text rather than
// inherit the font of the previous element.
void Fuente(Printer& p, double puntos, bool negrita) {
  p.FontName("Arial");
  p.FontSize(puntos);
  p.FontBold(negrita);
}

struct Dibujante : Visitante {
  // Held by reference: the printer must outlive the visitor.
  Printer& p;
  explicit Dibujante(Printer& impresora) : p(impresora) {}
  void Titulo(const Disposicion& d) override {
    Fuente(p, 14, true);
    p.DrawText(d.titulo, 0, 250, kAnchoArea, 400, plataforma::dtCenter | plataforma::dtVCenter);
    Fuente(p, 9, false);
    p.DrawText(d.subtitulo, 0, 620, kAnchoArea, 250, plataforma::dtCenter | plataforma::dtVCenter);
  }
  void Banda(const char* texto, int y) override {
    p.Line(kIzquierda, y, kIzquierda + kAnchoUtil, y + kAltoBanda, kFondoBanda,
           FormaLinea::CajaRellena);
    Fuente(p, 8, true);
    p.DrawText(texto, kIzquierda + 80, y, kAnchoUtil, kAltoBanda,
               plataforma::dtLeft | plataforma::dtVCenter);
  }
  void CeldaEn(const Celda& c, const char* rotulo, int x, int y) override {
    // The frame covers the whole cell, while the label keeps to the strip from 10 to 230, above
    // the value that the engine prints from 250 down.
    p.Line(x, y, x + c.ancho, y + c.alto, kTinta, FormaLinea::Caja);
    Fuente(p, 6, false);
    p.DrawText(rotulo, x + 50, y + 10, c.ancho - 100, 220,
               plataforma::dtLeft | plataforma::dtVCenter);
  }
  void BloqueEn(int, int lineas, int y) override {
    p.Line(kIzquierda, y - 20, kIzquierda + kAnchoUtil, y + lineas * kAltoLinea + 20, kTinta,
           FormaLinea::Caja);
    // Rules go only between lines, since the frame closes the first and the last: 17 lines get 16
    // rules.
    for (int i = 1; i < lineas; ++i) {
      const int yl = y + i * kAltoLinea;
      p.Line(kIzquierda + 40, yl, kIzquierda + kAnchoUtil - 40, yl, kRenglon);
    }
  }
};

// The page images: one page of the printer a layout, each into its file.
void DibujarHojas(const std::vector<Disposicion>& disposiciones,
                  const std::filesystem::path& carpeta) {
  // In the order of the layouts, because pages and files are paired by position.
  std::vector<std::string> ficheros;
  for (const Disposicion& d : disposiciones) ficheros.push_back((carpeta / d.imagen).string());
  Printer p(plataforma::ServicioImpresionImagenes(ficheros, kPuntosPorPulgada, true));
  // Colours the texts, whose calls pass no colour; the lines and boxes pass their own.
  p.ForeColor(kTinta);
  Dibujante dibujante(p);
  for (size_t i = 0; i < disposiciones.size(); ++i) {
    // Only between layouts, so that there are as many pages as files.
    if (i > 0) p.NewPage();
    Recorrer(disposiciones[i], dibujante);
  }
  p.EndDoc();
}

// Prints the text centred on the page's centre along the printer's turned
// baseline, its cell's middle `desvio` twips across that line from the centre.
void LineaGirada(Printer& p, const std::string& texto, double desvio) {
  // FontEscapement is in tenths of a degree: 550 is 55 degrees, about 0.96 radians.
  const double angulo = p.FontEscapement() / 10.0 * std::acos(-1.0) / 180;
  // `a` runs along the baseline and `b` across it, from the page's centre to the corner where the
  // text starts. Both depend on the current font, so it must be set before the call.
  const double a = -p.TextWidth(texto) / 2;
  const double b = desvio - p.TextHeight(texto) / 2;
  // Turns (a, b) by the angle; the minus sign in the next line is there because y grows downwards.
  // At 55 degrees a `desvio` of -1000 moves the text about 819 twips left and 574 up.
  p.CurrentX(kAnchoArea / 2.0 + a * std::cos(angulo) + b * std::sin(angulo));
  p.CurrentY(kAltoArea / 2.0 - a * std::sin(angulo) + b * std::cos(angulo));
  p.Print(texto);
}

void DibujarBorrador(const std::string& ruta) {
  // A quarter of the page images' resolution: it is stretched and pale.
  Printer p(plataforma::ServicioImpresionImagenes({ruta}, kPuntosPorPulgada / 4, false));
  p.ForeColor(kMarcaAgua);
  Fuente(p, 80, true);
  p.FontEscapement(550);
  LineaGirada(p, "BORRADOR", -1000);
  LineaGirada(p, "ZIRRIBORROA", 1200);
  p.EndDoc();
}

}  // namespace

std::string TextoDefiniciones() {
  Escritor escritor;
  escritor.texto =
      "; Page layouts of the procedure documents: 1 and 11 answer to a requirement,\n"
      "; 2 and 12 request for rectification, 3 and 13 page 1 and 4 and 14 page 2 of\n"
      "; an appeal (Spanish and Basque). Written by DibujarHojas together with the\n"
      "; page images of _WMF; positions in twips on the printable area of A4.\n";
  for (const Disposicion& d : Disposiciones()) Recorrer(d, escritor);
  return escritor.texto;
}

// The text is built before any file is written, so a layout too tall for the page throws with only
// the folders created. Folders that already exist are left as they are.
void GenerarHojas(const std::string& carpeta) {
  const std::filesystem::path raiz(carpeta);
  std::filesystem::create_directories(raiz / "_PRN");
  std::filesystem::create_directories(raiz / "_WMF");
  plataforma::EscribirBytes((raiz / "_PRN" / "DEF_IMP_WJ.TXT").string(),
                            plataforma::AWindows1252(TextoDefiniciones()));
  DibujarHojas(Disposiciones(), raiz / "_WMF");
  DibujarBorrador((raiz / "_WMF" / "BOR.BMP").string());
}

}  // namespace QZTramites::herramientas
