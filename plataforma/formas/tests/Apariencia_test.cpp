// How the runtime's controls draw their texts in the space they are given.
#include <QImage>

#include <gtest/gtest.h>

#include <string>

#include "plataforma/formas/CheckBox.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/TextBox.h"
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
    return TintaEn(imagen_, (120 + 3300 * i) / kTwipsPorPixel, 3000 / kTwipsPorPixel, arriba_ + top / kTwipsPorPixel,
                   arriba_ + (top + alto) / kTwipsPorPixel);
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

}  // namespace
}  // namespace plataforma::formas
