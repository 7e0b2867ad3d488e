#include "dialogos/FormAtencion.h"

#include "dialogos/iDor.h"
#include "dialogos/interno/Convenciones.h"
#include "plataforma/Cadenas.h"
#include "plataforma/formas/Escritorio.h"
#include "plataforma/formas/Picture.h"

namespace QZDialogos {

using namespace plataforma::formas;

namespace {

constexpr int32_t kAncho = 7200;
constexpr int32_t kArribaConsulta = 120;
constexpr int32_t kAzul = 0xFF0000;

void Colocar(Label& l, int32_t izquierda, int32_t arriba, int32_t ancho, int32_t alto,
             bool ajustar = true) {
  l.Caption("");
  l.WordWrap(ajustar);
  l.Move(izquierda, arriba, ancho, alto);
}

// The three parts of an e-mail line (or the two of the web line) one after
// the other, each as wide as its text.
void Encadenar(Matriz<Label>& partes) {
  int32_t izquierda = partes(0).Left();
  for (Control* c : partes.Elementos()) {
    auto& l = static_cast<Label&>(*c);
    l.Left(izquierda);
    l.AutoSize(true);
    izquierda += l.Width() + (l.Caption().empty() ? 0 : 60);
  }
}

void Enlace(Label& l) {
  l.ForeColor(kAzul);
  l.FontBold(true);
  l.FontUnderline(true);
  l.MouseIcon(Picture::Dibujar(Dibujo::Mano, 32));
  l.MousePointer(vbCustom);
}

}  // namespace

FormAtencion::FormAtencion() : Form("FormAtencion") {
  iDor::Main();
  BorderStyle(vbFixedDialog);
  ControlBox(true);
  MinButton(false);
  MaxButton(false);
  Move(0, 0, kAncho, 6285);
  Disenar();
  interno::FuenteDelDiseno(*this);
  lblIMP->FontBold(true);
  lblFUN->FontBold(true);
  lblCosto->FontItalic(true);
  Enlaces();
  cmdAceptar.Click = [this] { Unload(); };
}

void FormAtencion::Disenar() {
  Colocar(*lblConsulta, 240, kArribaConsulta, kAncho - 480, 660);
  Colocar(*lblVigencia, 240, 840, kAncho - 480, 255);
  Colocar(*lblIMP, 240, 1320, kAncho - 480, 255);
  Colocar(*lblIMPHorario, 480, 1620, kAncho - 720, 450);
  Colocar(*lblIMPTelefono, 480, 2100, kAncho - 720, 255);
  for (int16_t i = 0; i < 3; ++i) Colocar(lblIMPEmail(i), 480, 2400, 600, 255, false);
  Colocar(*lblFUN, 240, 2880, kAncho - 480, 255);
  Colocar(*lblFUNHorario, 480, 3180, kAncho - 720, 450);
  Colocar(*lblFUNTelefono, 480, 3660, kAncho - 720, 255);
  for (int16_t i = 0; i < 3; ++i) Colocar(lblFUNEmail(i), 480, 3960, 600, 255, false);
  for (int16_t i = 0; i < 2; ++i) Colocar(lblWeb(i), 240, 4500, 600, 255, false);
  Colocar(*lblCosto, 240, 5040, 5280, 1020);
  const int32_t rayas[] = {1200, 2760, 4320};
  for (int16_t i = 0; i < 3; ++i) {
    Line1(i).Coordenadas(120, rayas[i], kAncho - 120, rayas[i]);
    Line1(i).BorderColor(0x808080);
  }
  cmdAceptar->Move(kAncho - 1455, 5760, 1215, 375);
}

void FormAtencion::Enlaces() {
  Enlace(lblIMPEmail(1));
  Enlace(lblFUNEmail(1));
  Enlace(lblWeb(1));
  // Only the address itself opens, and only as a mail or web link.
  lblIMPEmail.Click = [this](int16_t i) {
    if (i == 1) EscritorioActual().AbrirEnlace("mailto:" + lblIMPEmail(1).Caption());
  };
  lblFUNEmail.Click = [this](int16_t i) {
    if (i == 1) EscritorioActual().AbrirEnlace("mailto:" + lblFUNEmail(1).Caption());
  };
  lblWeb.Click = [this](int16_t i) {
    if (i == 1) EscritorioActual().AbrirEnlace("http://" + lblWeb(1).Caption());
  };
}

void FormAtencion::Form_Load() {
  Caption(strCaptionForm);
  cmdAceptar->Caption(iDor::Cadena(desplazamiento_ + 1));
  Textos();
  lblConsulta->Top(kArribaConsulta);
  if (plataforma::Trim(strVigencia).empty()) {
    lblVigencia->Caption("");
    lblConsulta->Top(kArribaConsulta + 300);
  }
  Encadenar(lblIMPEmail);
  Encadenar(lblFUNEmail);
  Encadenar(lblWeb);
}

void FormAtencion::Textos() {
  lblConsulta->Caption(strConsulta);
  lblVigencia->Caption(strVigencia);
  lblIMP->Caption(strImpuesto);
  lblIMPHorario->Caption(strIMPHorario);
  lblIMPTelefono->Caption(strIMPTelefono);
  lblFUN->Caption(strFuncionamiento);
  lblFUNHorario->Caption(strFUNHorario);
  lblFUNTelefono->Caption(strFUNTelefono);
  lblCosto->Caption(strCosto);
  for (int16_t i = 0; i < 3; ++i) {
    lblIMPEmail(i).Caption(strIMPEmail[static_cast<size_t>(i)]);
    lblFUNEmail(i).Caption(strFUNEmail[static_cast<size_t>(i)]);
  }
  for (int16_t i = 0; i < 2; ++i) lblWeb(i).Caption(strWeb[static_cast<size_t>(i)]);
}

}  // namespace QZDialogos
