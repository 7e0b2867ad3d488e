/*
 * Walks through two steps of an answer, header and then parties, over one shared procedure object.
 * Propietario plays the hub: a click on one of its buttons opens a step modally, and Anotar notes
 * whether it was accepted. A single driver serves the three forms and is entered again for a step
 * while its call for the owner still waits in the click. The result must be one REQUERIMIENTO row
 * with the data of both steps.
 */
#include <gtest/gtest.h>

#include <functional>

#include "plataforma/Fechas.h"
#include "plataforma/MsgBox.h"
#include "plataforma/Reloj.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/impresora/AplicacionQt.h"
#include "tramites/pasos/F_CAB_REQ.h"
#include "tramites/pasos/F_PERSONAS.h"
#include "tramites/tests/CarpetaTramites.h"
#include "tramites/tramite/clsRequerimiento.h"
#include "tramites/tramite/clsTramite.h"

namespace {

using namespace QZTramites;
using namespace plataforma::formas;
using plataforma::Variant;

// A minimal owner of the steps: one button per step, opening it as the
// hub will, with booAlta True until a step has been accepted.
class Propietario : public Form {
 public:
  explicit Propietario(std::shared_ptr<clsRequerimiento> p_objTramite)
      : Form("Propietario"), objTramite_(std::move(p_objTramite)) {
    // The handler lasts until the step has closed, as Show is modal, so the second click finds
    // booAlta as the first step left it.
    cmd.Click = [this](int16_t i) {
      if (i == 0) {
        auto f = std::make_shared<F_CAB_REQ>();
        f->strIdioma = "C";
        f->booAlta = booAlta;
        f->strModelo = "130";
        f->PasarClase(objTramite_);
        f->Show(vbModal);
        Anotar(f->booAceptar);
      } else {
        auto f = std::make_shared<F_PERSONAS>();
        f->strIdioma = "C";
        f->booAlta = booAlta;
        f->PasarClase(objTramite_, "REQUERIMIENTO");
        f->Show(vbModal);
        Anotar(f->booAceptar);
      }
    };
  }
  bool booAlta = true;
  int aceptados = 0;
  Matriz<CommandButton> cmd{*this, "cmd", {0, 1}};

 private:
  // A cancelled step leaves booAlta True, so the next one still opens as new.
  void Anotar(bool aceptado) {
    if (!aceptado) return;
    booAlta = false;
    ++aceptados;
  }
  std::shared_ptr<clsRequerimiento> objTramite_;
};

class RecorridoTest : public pruebas::ContextoIniciado {
 protected:
  void SetUp() override {
    plataforma::qt::AsegurarAplicacion();
    plataforma::EstablecerReloj([] { return plataforma::DateSerial(2024, 6, 1); });
    pruebas::ContextoIniciado::SetUp();
  }
  void TearDown() override {
    pruebas::ContextoIniciado::TearDown();
    plataforma::EstablecerReloj(nullptr);
  }
};

TEST_F(RecorridoTest, HeaderThenPartiesStoreOneAnswerUnderItsNumber) {
  auto req = std::make_shared<clsRequerimiento>();
  req->colConceptos()->Add(Variant("Modelo 130"));
  req->strOrgano("Hacienda");
  // Gives the procedure its number before a step opens; the row checked at the end carries it as
  // 1.
  AccesoTramite::Tramite(*req).CalcularSecuencia();
  auto propietario = std::make_shared<Propietario>(req);
  ConductorPrueba conductor([&](Form& form) {
    if (auto* p = dynamic_cast<Propietario*>(&form)) {
      p->cmd(0).Clic();
      p->cmd(1).Clic();
      // Closing the owner after both steps lets the outer Show return.
      p->Unload();
    } else if (auto* c = dynamic_cast<F_CAB_REQ*>(&form)) {
      c->txt(2).Text("R-5");
      c->cmd(0).Clic();
    } else if (auto* s = dynamic_cast<F_PERSONAS*>(&form)) {
      // Pairs of box index and text; the index is written as text too and turned into a number
      // below.
      const char* valores[][2] = {{"4", "12345678Z"}, {"5", "Ana"},     {"6", "Calle"},
                                  {"9", "48001"},     {"10", "Bilbao"}, {"11", "Bizkaia"}};
      for (auto& v : valores) s->txt(static_cast<int16_t>(std::stoi(v[0]))).Text(v[1]);
      s->cmd(0).Clic();
    }
  });
  propietario->Show(vbModal);
  EXPECT_TRUE(cajas_->cajas.empty());
  EXPECT_EQ(2, propietario->aceptados);
  // A single row: the parties step completed the one the header had stored instead of adding its
  // own.
  EXPECT_EQ("1|Hacienda|R-5|12345678Z|Ana|;",
            Consulta("SELECT SECUENCIA, ORGANO, NUM_REQ, CON_NIF, CON_NOM FROM REQUERIMIENTO"));
  EXPECT_EQ("Ana|Bilbao|;", Consulta("SELECT NOMBRE, MUN FROM PERSONAS"));
}

}  // namespace
