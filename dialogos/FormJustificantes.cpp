#include "dialogos/FormJustificantes.h"

#include <string>

#include "dialogos/iDor.h"
#include "dialogos/interno/Convenciones.h"

namespace QZDialogos {

using namespace plataforma::formas;

namespace {

constexpr int32_t kAncho = 7200;
constexpr int32_t kArribaColumnas = 1020;
constexpr int32_t kAltoElemento = 300;
constexpr int32_t kAnchoColumna = 3300;

// The item labels of each column from top to bottom; the tags follow on
// from MSG3 down the left column and then down the right one.
constexpr int16_t kIzquierda[] = {1, 2, 3, 4, 5, 6, 7, 8, 17};
constexpr int16_t kDerecha[] = {9, 10, 11, 12, 13, 14, 15, 16};

}  // namespace

FormJustificantes::FormJustificantes() : Form("FormJustificantes") {
  iDor::Main();
  interno::SinTitulo(*this, kAncho, 4320);
  Label1(0).Tag("MSG1");
  Label1(0).Caption("Justificantes");
  Lbl(0).Tag("MSG2");
  Lbl(0).Caption(
      "RECUERDE que debe FIRMAR la declaración y aportar los justificantes correspondientes a "
      "los siguientes apartados:");
  Lbl(0).WordWrap(true);
  Lbl(0).Move(180, 420, kAncho - 360, 480);
  int n = 3;
  for (size_t fila = 0; fila < std::size(kIzquierda); ++fila) {
    Label& l = Lbl(kIzquierda[fila]);
    l.Tag("MSG" + std::to_string(n++));
    l.Caption("");
    l.Move(240, kArribaColumnas + static_cast<int32_t>(fila) * kAltoElemento, kAnchoColumna,
           kAltoElemento);
  }
  for (size_t fila = 0; fila < std::size(kDerecha); ++fila) {
    Label& l = Lbl(kDerecha[fila]);
    l.Tag("MSG" + std::to_string(n++));
    l.Caption("");
    l.Move(3720, kArribaColumnas + static_cast<int32_t>(fila) * kAltoElemento, kAnchoColumna,
           kAltoElemento);
  }
  Line1->Coordenadas(3630, kArribaColumnas, 3630, kArribaColumnas + 9 * kAltoElemento);
  Cmd->Tag("MSG20");
  Cmd->Caption("&Aceptar");
  Cmd->Move((kAncho - 1215) / 2, 3840, 1215, 375);
  interno::FuenteDelDiseno(*this);
  interno::Cabecera(Label1(0), Label1(1), *Image1, kAncho);
  Cmd.Click = [this] { Unload(); };
}

void FormJustificantes::Form_Load() {
  interno::CargarComun(*this, colMensajes_);
}

}  // namespace QZDialogos
