// How the runtime's controls draw their texts in the space they are given.
#include <QImage>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "plataforma/formas/CheckBox.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/FileListBox.h"
#include "plataforma/formas/FlexGrid.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Frame.h"
#include "plataforma/formas/Label.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/OptionButton.h"
#include "plataforma/formas/TextBox.h"
#include "plataforma/formas/TextosCortados.h"
#include "pruebas/CarpetaPrueba.h"

namespace plataforma::formas {
namespace {

constexpr int kTwipsPorPixel = 15;

// Two controls of a kind side by side, the same width and text, one line
// high and three lines high.
struct FormTextos : Form {
  FormTextos() : Form("FormTextos") {
    Caption("");
    Move(0, 0, 7200, 1500);
    for (int16_t i = 0; i < 2; ++i) {
      txt(i).MultiLine(true);
      txt(i).BorderStyle(0);
      txt(i).Text("Hacienda Foral");
      txt(i).Move(120 + 3300 * i, 120, 3000, i == 0 ? 195 : 600);
      chk(i).Caption("Aval solidario de entidad de crédito o sociedad de garantía recíproca.");
      chk(i).Move(120 + 3300 * i, 840, 3000, i == 0 ? 200 : 600);
    }
  }
  Matriz<TextBox> txt{*this, "txt", {0, 1}};
  Matriz<CheckBox> chk{*this, "chk", {0, 1}};
};

// The dark (text) pixels in one column range of the picture between two
// heights from its bottom, and the rows they span.
struct Tinta {
  int pixeles = 0;
  int primera = -1;
  int ultima = -1;
};

Tinta TintaEn(const QImage& imagen, int x, int ancho, int desde, int hasta) {
  Tinta t;
  for (int y = desde; y < hasta && y < imagen.height(); ++y) {
    for (int c = x; c < x + ancho && c < imagen.width(); ++c) {
      const QColor color = imagen.pixelColor(c, y);
      if (std::max({color.red(), color.green(), color.blue()}) >= 110) continue;
      ++t.pixeles;
      if (t.primera < 0) t.primera = y;
      t.ultima = y;
    }
  }
  return t;
}

class Apariencia : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of this test's own: the tests of this program run side by side.
    const std::string ruta = carpeta_("FormTextos.png");
    ASSERT_TRUE(form_->GuardarImagen(ruta));
    ASSERT_TRUE(imagen_.load(QString::fromStdString(ruta)));
    // The client area ends at the picture's bottom edge.
    arriba_ = imagen_.height() - 1500 / kTwipsPorPixel;
  }
  Tinta En(int16_t i, int32_t top, int32_t alto) const {
    return TintaEn(imagen_, (120 + 3300 * i) / kTwipsPorPixel, 3000 / kTwipsPorPixel,
                   arriba_ + top / kTwipsPorPixel, arriba_ + (top + alto) / kTwipsPorPixel);
  }
  pruebas::CarpetaPrueba carpeta_;
  std::shared_ptr<FormTextos> form_ = std::make_shared<FormTextos>();
  QImage imagen_;
  int arriba_ = 0;
};

TEST_F(Apariencia, BorderlessBoxOneLineHighShowsItsWholeLine) {
  const Tinta baja = En(0, 120, 600);
  const Tinta alta = En(1, 120, 600);
  ASSERT_GT(alta.pixeles, 20);
  EXPECT_GE(baja.pixeles, alta.pixeles * 95 / 100);
}

TEST_F(Apariencia, CheckBoxWrapsItsCaptionOntoTheLinesItsHeightGives) {
  const Tinta baja = En(0, 840, 600);
  const Tinta alta = En(1, 840, 600);
  ASSERT_GT(baja.pixeles, 20);
  // One line in the low box; the tall one holds the text on more lines.
  EXPECT_LT(baja.ultima - baja.primera, 16);
  EXPECT_GT(alta.ultima - alta.primera, 20);
}

// A picture of a whole form, and the ink inside each of its controls.
class Foto {
 public:
  Foto(Form& form, const std::string& ruta) {
    EXPECT_TRUE(form.GuardarImagen(ruta));
    EXPECT_TRUE(imagen_.load(QString::fromStdString(ruta)));
    // The client area stands at the bottom of the picture, in its middle.
    y0_ = imagen_.height() - form.Height() / kTwipsPorPixel;
    x0_ = (imagen_.width() - form.Width() / kTwipsPorPixel) / 2;
  }
  // The ink within a control's box (or its first `ancho` twips), `margen`
  // pixels in from its left and right edges.
  Tinta En(const Control& c, int margen = 0, int32_t ancho = 0) const {
    return TintaEn(imagen_, x0_ + c.Left() / kTwipsPorPixel + margen,
                   (ancho > 0 ? ancho : c.Width()) / kTwipsPorPixel - 2 * margen,
                   y0_ + c.Top() / kTwipsPorPixel, y0_ + (c.Top() + c.Height()) / kTwipsPorPixel);
  }
  // The mean column of the ink within a control, from 0 (its left edge) to
  // 1 (its right edge).
  double Centro(const Control& c, int margen) const {
    const int x = x0_ + c.Left() / kTwipsPorPixel + margen;
    const int ancho = c.Width() / kTwipsPorPixel - 2 * margen;
    double suma = 0;
    int n = 0;
    for (int y = y0_ + c.Top() / kTwipsPorPixel; y < y0_ + (c.Top() + c.Height()) / kTwipsPorPixel;
         ++y) {
      for (int col = x; col < x + ancho; ++col) {
        const QColor color = imagen_.pixelColor(col, y);
        if (std::max({color.red(), color.green(), color.blue()}) >= 110) continue;
        suma += col - x;
        ++n;
      }
    }
    return n == 0 ? -1 : suma / n / ancho;
  }
  const QImage& imagen() const { return imagen_; }
  int y0() const { return y0_; }
  int x0() const { return x0_; }

 private:
  QImage imagen_;
  int x0_ = 0;
  int y0_ = 0;
};

// Labels that size themselves beside labels of room to spare, the same text.
struct FormEtiquetas : Form {
  FormEtiquetas() : Form("FormEtiquetas") { Move(0, 0, 9000, 4500); }
  Matriz<Label> lbl{*this, "lbl", {0, 1}};
};

// Fault: a label that sized itself took 12 pixels a line while Qt draws
// 13, so the bottom of its last line (or all of it, with ten lines) was cut.
TEST(Label, ThatSizesItselfShowsEveryLine) {
  struct {
    int lineas;
    int16_t borde;
    bool ajustar;
    const char* fuente;
  } casos[] = {{1, 0, false, ""},
               {3, 0, false, ""},
               {10, 0, false, ""},
               {3, 1, false, ""},
               {4, 0, true, ""},
               {3, 0, false, "Liberation Sans"},
               {10, 0, false, "Liberation Sans"},
               {4, 1, true, "Liberation Sans"}};
  pruebas::CarpetaPrueba carpeta;
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.lineas << " lines, border " << c.borde << ", wrap "
                                    << c.ajustar << ", font " << c.fuente);
    auto f = std::make_shared<FormEtiquetas>();
    std::string texto;
    for (int i = 1; i <= c.lineas; ++i) {
      if (i > 1) texto += c.ajustar ? " " : "\r\n";
      texto += "Línea gpq, " + std::to_string(i);
    }
    for (int16_t i = 0; i < 2; ++i) {
      if (*c.fuente != '\0') {
        f->lbl(i).FontName(c.fuente);
        f->lbl(i).FontSize(8.25);
      }
      f->lbl(i).BorderStyle(c.borde);
      f->lbl(i).WordWrap(c.ajustar);
      f->lbl(i).Move(120 + 4400 * i, 120, c.ajustar ? 1400 : 4000, 4200);
      f->lbl(i).Caption(texto);
    }
    f->lbl(0).AutoSize(true);
    const Foto foto(*f, carpeta("FormEtiquetas.png"));
    // The same columns of both, inside the border.
    const Tinta justa = foto.En(f->lbl(0), 1);
    const Tinta holgada = foto.En(f->lbl(1), 1, f->lbl(0).Width());
    ASSERT_GT(holgada.pixeles, 20);
    EXPECT_LT(f->lbl(0).Height(), 4200);
    EXPECT_EQ(holgada.pixeles, justa.pixeles);
  }
}

// Boxes the height the procedure screens give their one-line boxes, beside
// boxes three times as high, the same text.
struct FormCajas : Form {
  FormCajas() : Form("FormCajas") { Move(0, 0, 7200, 1500); }
  Matriz<TextBox> txt{*this, "txt", {0, 1}};
};

// Fault: a bordered box 195 twips high cut the bottom of "g", "q" and the
// comma's tail, so that "123456,78" read as "123456.78".
TEST(TextBox, OfTheProcedureScreensHeightShowsItsWholeLine) {
  struct {
    bool multiLinea;
    int16_t borde;
    int32_t alto;
  } casos[] = {{false, 1, 195}, {false, 0, 195}, {true, 0, 195}, {false, 1, 255}, {true, 1, 285}};
  pruebas::CarpetaPrueba carpeta;
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "multi-line " << c.multiLinea << ", border " << c.borde
                                    << ", height " << c.alto);
    auto f = std::make_shared<FormCajas>();
    for (int16_t i = 0; i < 2; ++i) {
      f->txt(i).MultiLine(c.multiLinea);
      f->txt(i).BorderStyle(c.borde);
      f->txt(i).Move(120 + 3300 * i, 120, 3000, i == 0 ? c.alto : 900);
      f->txt(i).Text("Naqusia 123456,78");
    }
    const Foto foto(*f, carpeta("FormCajas.png"));
    const Tinta baja = foto.En(f->txt(0), 4);
    const Tinta alta = foto.En(f->txt(1), 4);
    ASSERT_GT(alta.pixeles, 20);
    EXPECT_GE(baja.pixeles, alta.pixeles * 99 / 100);
    EXPECT_EQ(alta.ultima - alta.primera, baja.ultima - baja.primera);
  }
}

// Fault: the alignment of a multi-line box was kept but not drawn.
TEST(TextBox, MultiLineDrawsItsAlignment) {
  struct {
    int16_t alineacion;
    double desde, hasta;
  } casos[] = {{0, 0.0, 0.3}, {1, 0.7, 1.0}, {2, 0.4, 0.6}};
  pruebas::CarpetaPrueba carpeta;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.alineacion);
    auto f = std::make_shared<FormCajas>();
    f->txt(0).MultiLine(true);
    f->txt(0).Move(120, 120, 4500, 600);
    f->txt(0).Text("123,45\r\n6,78");
    f->txt(0).Alignment(c.alineacion);
    f->txt(1).Visible(false);
    const Foto foto(*f, carpeta("FormCajas.png"));
    const double centro = foto.Centro(f->txt(0), 4);
    EXPECT_GE(centro, c.desde);
    EXPECT_LE(centro, c.hasta);
  }
}

// A grid of a value table: a heading row, a fixed column and forty rows.
struct FormRejilla : Form {
  FormRejilla() : Form("FormRejilla") {
    Move(0, 0, 6000, 3000);
    grd->Move(120, 120, 5400, 2400);
    grd->Rows(41);
    grd->Cols(3);
    grd->TextMatrix(0, 0, "Nº");
    grd->TextMatrix(0, 1, "Código");
    grd->TextMatrix(0, 2, "Descripción");
    for (int32_t f = 1; f <= 40; ++f) {
      grd->TextMatrix(f, 0, std::to_string(f));
      grd->TextMatrix(f, 1, "C" + std::to_string(f));
      grd->TextMatrix(f, 2, "Fila " + std::to_string(f));
    }
  }
  Unico<FlexGrid> grd{*this, "grd"};
};

// The picture of a part of a form, in pixels from its client area's corner.
QImage Parte(const Foto& foto, int x, int y, int ancho, int alto) {
  return foto.imagen().copy(foto.x0() + x, foto.y0() + y, ancho, alto);
}

// Fault: the fixed rows were ordinary rows, so the headings of a value
// table opened on a row far below scrolled away.
TEST(FlexGrid, FixedRowsStayInPlaceWhileTheRestScrolls) {
  pruebas::CarpetaPrueba carpeta;
  auto f = std::make_shared<FormRejilla>();
  f->Show();
  DoEvents();
  const Foto arriba(*f, carpeta("arriba.png"));
  f->grd->TopRow(30);
  f->grd->Row(30);
  DoEvents();
  const Foto abajo(*f, carpeta("abajo.png"));
  const int x = 120 / kTwipsPorPixel + 1, y = 120 / kTwipsPorPixel + 1;
  // The heading row keeps its place and text; the scrolled cells change.
  EXPECT_EQ(Parte(arriba, x, y, 340, 14), Parte(abajo, x, y, 340, 14));
  EXPECT_NE(Parte(arriba, x, y + 20, 340, 100), Parte(abajo, x, y + 20, 340, 100));
  EXPECT_GT(TintaEn(abajo.imagen(), abajo.x0() + x + 70, 200, abajo.y0() + y, abajo.y0() + y + 14)
                .pixeles,
            20);
  EXPECT_EQ(30, f->grd->TopRow());
  f->Unload();
}

// One control of each kind whose text is checked.
struct FormCortes : Form {
  FormCortes() : Form("FormCortes") { Move(0, 0, 9000, 6000); }
  Unico<Label> lbl{*this, "lbl"};
  Unico<CommandButton> cmd{*this, "cmd"};
  Unico<CheckBox> chk{*this, "chk"};
  Unico<OptionButton> opt{*this, "opt"};
  Unico<Frame> fra{*this, "fra"};
};

TEST(TextosCortados, NamesEachTextItsControlDoesNotShowWhole) {
  const std::string largo = "Administrazioaren Kopiak";
  struct {
    const char* caso;
    std::function<void(FormCortes&)> preparar;
    std::vector<TextoCortado> cortados;
  } casos[] = {
      {"all fit", [](FormCortes&) {}, {}},
      {"narrow label",
       [&](FormCortes& f) {
         f.lbl->Move(120, 120, 600, 255);
         f.lbl->Caption(largo);
       },
       {{"lbl", largo}}},
      {"label one line high",
       [](FormCortes& f) {
         f.lbl->Move(120, 120, 3000, 195);
         f.lbl->Caption("uno\r\ndos");
       },
       {{"lbl", "uno\ndos"}}},
      {"wrapped label too low",
       [&](FormCortes& f) {
         f.lbl->WordWrap(true);
         f.lbl->Move(120, 120, 1200, 255);
         f.lbl->Caption(largo + " " + largo);
       },
       {{"lbl", largo + " " + largo}}},
      {"hidden label",
       [&](FormCortes& f) {
         f.lbl->Move(120, 120, 600, 255);
         f.lbl->Caption(largo);
         f.lbl->Visible(false);
       },
       {}},
      {"button",
       [&](FormCortes& f) {
         f.cmd->Move(120, 600, 900, 375);
         f.cmd->Caption("&" + largo);
       },
       {{"cmd", "&" + largo}}},
      {"check box one line high",
       [&](FormCortes& f) {
         f.chk->Move(120, 1200, 1500, 255);
         f.chk->Caption(largo + " " + largo);
       },
       {{"chk", largo + " " + largo}}},
      {"option",
       [&](FormCortes& f) {
         f.opt->Move(120, 1800, 1200, 255);
         f.opt->Caption(largo);
       },
       {{"opt", largo}}},
      {"frame",
       [&](FormCortes& f) {
         f.fra->Move(120, 2400, 900, 900);
         f.fra->Caption(largo);
       },
       {{"fra", largo}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto f = std::make_shared<FormCortes>();
    f->lbl->Move(120, 120, 3000, 255);
    f->lbl->Caption("Fecha");
    f->cmd->Move(120, 600, 1200, 375);
    f->cmd->Caption("&Aceptar");
    f->chk->Move(120, 1200, 3000, 255);
    f->chk->Caption("Aval solidario");
    f->opt->Move(120, 1800, 3000, 255);
    f->opt->Caption("Castellano");
    f->fra->Move(120, 2400, 3000, 900);
    f->fra->Caption("Idioma");
    c.preparar(*f);
    EXPECT_EQ(c.cortados, TextosCortados(*f));
  }
}

struct FormLista : Form {
  FormLista() : Form("FormLista") { Move(0, 0, 6000, 4000); }
  Unico<FileListBox> fil{*this, "fil"};
};

TEST(TextosCortados, NamesListRowsWiderThanTheList) {
  pruebas::CarpetaPrueba carpeta;
  for (const char* nombre : {"A.QRT", "Copia de seguridad de la notaria.QRT"}) {
    std::ofstream(carpeta(nombre)) << "x";
  }
  auto f = std::make_shared<FormLista>();
  f->fil->Move(120, 120, 1200, 2000);
  f->fil->Path(carpeta(""));
  EXPECT_EQ((std::vector<TextoCortado>{{"fil", "Copia de seguridad de la notaria.QRT"}}),
            TextosCortados(*f));
  f->fil->Width(4500);
  EXPECT_EQ(std::vector<TextoCortado>{}, TextosCortados(*f));
}

}  // namespace
}  // namespace plataforma::formas
