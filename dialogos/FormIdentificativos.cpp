#include "dialogos/FormIdentificativos.h"

#include "dialogos/iDor.h"
#include "dialogos/interno/Convenciones.h"
#include "plataforma/Atrapar.h"
#include "plataforma/Cadenas.h"
#include "plataforma/MsgBox.h"

namespace QZDialogos {

using namespace plataforma::formas;
using plataforma::PasoConAviso;

namespace {

constexpr int32_t kAncho = 6360;
constexpr const char* kCmdClick = "Cmd Click";

struct Casilla {
  int16_t indice;
  const char* tag;
  const char* caption;
};

// The boxes as they stand on screen, from the top.
constexpr Casilla kCasillas[] = {
    {2, "MSG4", "_Cambio de domicilio"},
    {3, "MSG5", "_Cambio de la cuenta de domiciliación"},
    {4, "MSG6", "_Cambio del Nif o Nombre del Declarante"},
    {5, "MSG7", "_Cambio del Nif o Nombre del Cónyuge"},
    {1, "MSG8", "No hay Ningún cambio"},
};

}  // namespace

FormIdentificativos::FormIdentificativos() : Form("FormIdentificativos") {
  iDor::Main();
  interno::SinTitulo(*this, kAncho, 4500);
  Label1(0).Tag("MSG1");
  Label1(0).Caption("Datos identificativos");
  Lbl(0).Tag("MSG2");
  Lbl(0).Caption(
      "Marque los cambios producidos respecto a la declaración del año anterior, según "
      "figuran en la hoja de datos identificativos enviada por la Administración.");
  Lbl(0).WordWrap(true);
  Lbl(0).Move(180, 420, kAncho - 360, 660);
  Lbl(1).Tag("MSG3");
  Lbl(1).Caption("_Declarante :");
  Lbl(1).Move(240, 1170, 1300, 225);
  Lbl(3).Tag("MSG12");
  Lbl(3).Caption("");
  Lbl(3).Move(1560, 1170, kAncho - 1800, 225);
  int32_t arriba = 1530;
  for (const Casilla& c : kCasillas) {
    Chck(c.indice).Tag(c.tag);
    Chck(c.indice).Caption(c.caption);
    Chck(c.indice).Move(480, arriba, kAncho - 720, 255);
    arriba += 330;
  }
  Lbl(2).Tag("MSG9");
  Lbl(2).Caption(
      "_Le rogamos que conteste adecuadamente a estas cuestiones , ya que ello redundará en su "
      "propio beneficio.");
  Lbl(2).WordWrap(true);
  Lbl(2).Move(180, 3240, kAncho - 360, 480);
  Cmd(0).Tag("MSG10");
  Cmd(0).Caption("Aceptar");
  Cmd(0).Move(1800, 3900, 1215, 375);
  Cmd(1).Tag("MSG11");
  Cmd(1).Caption("Cancelar");
  Cmd(1).Move(3345, 3900, 1215, 375);
  interno::FuenteDelDiseno(*this);
  interno::Cabecera(Label1(0), Label1(1), *Image1, kAncho);
  Lbl(3).FontBold(true);
  Chck.Click = [this](int16_t i) { Excluir(i); };
  Cmd.Click = [this](int16_t i) {
    if (i == 0) {
      Aceptar();
    } else {
      Cancelar();
    }
  };
}

void FormIdentificativos::Form_Load() {
  interno::CargarComun(*this, colMensajes_);
  PasoConAviso("Form Load", [&] { Chck(5).Enabled(false); });
  PasoConAviso("Form Load", [&] {
    if (habilitarConyuge_) Chck(5).Enabled(true);
  });
  PasoConAviso("Form Load", [&] {
    for (int16_t i = 1; i <= 5; ++i) {
      Chck(i).Value(plataforma::Mid(valores_, i, 1) == "S" ? vbChecked : vbUnchecked);
    }
  });
}

void FormIdentificativos::Excluir(int16_t casilla) {
  if (Chck(casilla).Value() != vbChecked) return;
  if (casilla == 1) {
    for (int16_t i = 2; i <= 5; ++i) Chck(i).Value(vbUnchecked);
  } else {
    Chck(1).Value(vbUnchecked);
  }
}

void FormIdentificativos::Aceptar() {
  bool alguna = false;
  PasoConAviso(kCmdClick, [&] {
    valores_.clear();
    for (int16_t i = 1; i <= 5; ++i) {
      const bool marcada = Chck(i).Value() == vbChecked;
      valores_ += marcada ? "S" : "N";
      alguna = alguna || marcada;
    }
  });
  if (alguna) {
    aceptar_ = true;
    PasoConAviso(kCmdClick, [&] { Unload(); });
    return;
  }
  PasoConAviso(kCmdClick, [&] {
    plataforma::MsgBox(mensajeVal_, plataforma::vbInformation, interno::TituloProducto());
  });
}

void FormIdentificativos::Cancelar() {
  valores_.clear();
  aceptar_ = false;
  PasoConAviso(kCmdClick, [&] { Unload(); });
}

}  // namespace QZDialogos
