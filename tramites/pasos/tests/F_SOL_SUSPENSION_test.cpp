/*
 * Checks the form that asks for the suspension of an appealed act: a marked guarantee needs its
 * amount, and both must come back when the form is opened again. SetUp stores one RECURSO row,
 * Abrir shows the form over it and Fila reads its guarantee columns. The openings within a test
 * share that row, so a later one shows what an earlier one stored.
 */
#include "tramites/pasos/F_SOL_SUSPENSION.h"
#include "plataforma/formas/TextosCortados.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "plataforma/Conversiones.h"
#include "plataforma/MsgBox.h"
#include "plataforma/formas/interno/Vista.h"
#include "plataforma/impresora/AplicacionQt.h"
#include "tramites/nucleo/VARGLOBAL.h"
#include "tramites/tests/CarpetaTramites.h"
#include "tramites/tramite/clsRecurso.h"

namespace {

using namespace QZTramites;
using namespace plataforma::formas;
using plataforma::Collection;
using plataforma::Variant;
namespace V = QZTramites::VARGLOBAL;

class SuspensionTest : public QZTramites::pruebas::ContextoIniciado {
 protected:
  void SetUp() override {
    plataforma::qt::AsegurarAplicacion();
    QZTramites::pruebas::ContextoIniciado::SetUp();
    rec_->lngSecuencia(1);
    // Abrir opens with booAlta false, so the row has to be there already; its guarantee columns
    // start unset.
    Ejecutar("INSERT INTO RECURSO (SECUENCIA) VALUES (1)");
  }
  std::shared_ptr<F_SOL_SUSPENSION> Abrir(const std::function<void(F_SOL_SUSPENSION&)>& accion) {
    auto f = std::make_shared<F_SOL_SUSPENSION>();
    f->strIdioma = "C";
    f->booAlta = false;
    f->PasarClase(rec_);
    ConductorPrueba conductor([&](Form& form) { accion(dynamic_cast<F_SOL_SUSPENSION&>(form)); });
    f->Show(vbModal);
    return f;
  }
  // Joins the five columns of the first row, without the ";" that Consulta puts after a row.
  // "|S||S|1500,25|" means AVAL and SEGURO marked, DEPOSITO and FIANZA empty, and the amount.
  std::string Fila() {
    Collection filas;
    EXPECT_TRUE(V::objConexion->booConsultar(
        Variant("SELECT DEPOSITO, AVAL, FIANZA, SEGURO, IMP_GARAN FROM RECURSO"), filas, 0));
    // Item 1 is the first row, as a Collection counts from 1; the row is itself a Collection of
    // fields.
    std::string texto;
    for (const auto& c : *filas.Item(Variant(int32_t{1})).Objeto_<Collection>())
      texto += plataforma::CStr(c.valor) + "|";
    return texto;
  }
  std::shared_ptr<clsRecurso> rec_ = std::make_shared<clsRecurso>();
};

TEST_F(SuspensionTest, GuaranteeNeedsItsAmountAndIsShownAgain) {
  bool foco = false;
  auto f = Abrir([&](F_SOL_SUSPENSION& s) {
    EXPECT_EQ("Solicitud de suspensión", s.Caption());
    EXPECT_EQ("Seguro de caución.", s.chk(3).Caption());
    EXPECT_TRUE(s.GuardarImagen(
        (std::filesystem::temp_directory_path() / "F_SOL_SUSPENSION.png").string()));
    EXPECT_EQ(std::vector<plataforma::formas::TextoCortado>{},
              plataforma::formas::TextosCortados(s));
    s.chk(1).Value(1);
    s.chk(3).Value(1);
    // Two guarantees are marked without an amount, so this accept is refused and the focus goes to
    // the amount. The accept after filling it closes the form.
    s.cmd(0).Clic();
    foco = s.ActiveControl() == &s.txt(0);
    s.txt(0).Text("1500,25");
    s.cmd(0).Clic();
  });
  EXPECT_TRUE(foco);
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("Ha marcado una garantía: indique el importe garantizado:\nImporte garantizado",
            cajas_->cajas[0].texto);
  EXPECT_TRUE(f->booAceptar);
  EXPECT_EQ("|S||S|1500,25|", Fila());

  auto g = Abrir([&](F_SOL_SUSPENSION& s) {
    EXPECT_EQ(1, s.chk(1).Value());
    EXPECT_EQ(0, s.chk(0).Value());
    EXPECT_EQ("1500,25", s.txt(0).Text());
    // Marked and then cancelled, so DEPOSITO must stay empty in the row.
    s.chk(0).Value(1);
    s.cmd(1).Clic();
  });
  EXPECT_FALSE(g->booAceptar);
  EXPECT_EQ("|S||S|1500,25|", Fila());
}

// The guaranteed amount typed with a full stop keeps its magnitude on the
// way to the record and back to the screen.
TEST_F(SuspensionTest, ATypedAmountIsStoredAsTyped) {
  // A lone full stop before one or two digits is the decimal mark, so "12.50" is 12,5. Followed by
  // a comma, or repeated, it separates thousands: "1.234.567" is 1234567. The record drops
  // trailing zeros, while the screen shows two decimals.
  struct {
    const char* tecleado;
    const char* guardado;
    const char* mostrado;
  } casos[] = {
      {"12.50", "12,5", "12,50"},
      {"1.5", "1,5", "1,50"},
      {"1234.56", "1234,56", "1234,56"},
      {"1.234,56", "1234,56", "1234,56"},
      {"1.234.567", "1234567", "1234567,00"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecleado);
    Abrir([&](F_SOL_SUSPENSION& s) {
      s.chk(1).Value(1);
      // From the second pass on the box opens with the amount of the pass before, so it is emptied
      // first.
      s.txt(0).Text("");
      s.txt(0).Enfocar();
      // Typed into the focused box rather than set as its Text, so that the handling of keys takes
      // part.
      s.Teclear(c.tecleado);
      s.cmd(0).Clic();
    });
    EXPECT_EQ(std::string("|S|||") + c.guardado + "|", Fila());
    std::string mostrado;
    Abrir([&](F_SOL_SUSPENSION& s) {
      mostrado = s.txt(0).Text();
      s.cmd(1).Clic();
    });
    EXPECT_EQ(c.mostrado, mostrado);
  }
  EXPECT_TRUE(cajas_->cajas.empty());
}

}  // namespace
