/*
 * Shows the host's contact texts and turns the address parts into clickable links. The constructor
 * creates the controls and wires the clicks, while captions and final positions are set at load.
 * The host therefore fills the public strings before loading, and later changes to them do not
 * reach the labels. Each e-mail or web line is split into several labels so that only the address
 * part, index 1, looks and acts as a link.
 */
#include "dialogos/FormAtencion.h"

#include "dialogos/iDor.h"
#include "dialogos/interno/Convenciones.h"
#include "plataforma/Cadenas.h"
#include "plataforma/formas/Diseno.h"
#include "plataforma/formas/Escritorio.h"
#include "plataforma/formas/Picture.h"

namespace QZDialogos {

using namespace plataforma::formas;

namespace {

constexpr int32_t kAncho = 7200;
constexpr int32_t kArribaConsulta = 120;
constexpr int32_t kAzul = 0xFF0000;

// The three parts of an e-mail line (or the two of the web line) one after
// the other, each as wide as its text.
void Encadenar(Matriz<Label>& partes) {
  // The first part stays at its designed left and the rest follow from it. With a start of 480 and
  // widths of 500, 900 and 300, the parts stand at 480, 1040 and 2000.
  int32_t izquierda = partes(0).Left();
  for (Control* c : partes.Elementos()) {
    auto& l = static_cast<Label&>(*c);
    l.Left(izquierda);
    // AutoSize has to come before Width is read, or the sum would use the designed 600 instead of
    // the width of the text.
    l.AutoSize(true);
    // The gap of 60 follows only a part that has text, so an empty part does not leave a double
    // space.
    izquierda += l.Width() + (l.Caption().empty() ? 0 : 60);
  }
}

void Enlace(Label& l) {
  l.ForeColor(kAzul);
  l.FontBold(true);
  l.FontUnderline(true);
  // The hand icon is used only while the pointer is vbCustom, so the two settings go together.
  l.MouseIcon(Picture::Dibujar(Dibujo::Mano, 32));
  l.MousePointer(vbCustom);
}

}  // namespace

FormAtencion::FormAtencion() : Form("FormAtencion") {
  iDor::Main();
  interno::FuenteDelDiseno(*this);
  // Enlaces styles labels that this call lays out, so it comes second. The method's name hides the
  // library function Disenar, which is why the call inside it is fully qualified.
  Disenar();
  Enlaces();
  cmdAceptar.Click = [this] { Unload(); };
}

// The texts come from the host when the window loads; the parts of each
// e-mail and web line stand one after the other then (Encadenar).
void FormAtencion::Disenar() {
  // Headings start at 240 and the lines under them at 480, so the two widths, 6720 and 6480, both
  // end at 6960 and leave 240 on the right.
  constexpr int32_t kAncho1 = kAncho - 480;  // a heading's width
  constexpr int32_t kAncho2 = kAncho - 720;  // the width of a line under a heading
  constexpr int32_t kFin = kAncho - 120;     // where the rules end
  const std::initializer_list<ValorDiseno> ajustado = {{"WordWrap", true}};
  // clang-format off
  plataforma::formas::Disenar(
      *this,
      {0, 0, kAncho, 6285, nullptr,
       {{"BorderStyle", vbFixedDialog}, {"ControlBox", true}, {"MinButton", false},
        {"MaxButton", false}}},
      {
          {"Label", "lblConsulta", -1, 240, kArribaConsulta, kAncho1, 660, nullptr, "", ajustado},
          {"Label", "lblVigencia", -1, 240, 840, kAncho1, 255, nullptr, "", ajustado},
          {"Label", "lblIMP", -1, 240, 1320, kAncho1, 255, nullptr, "",
           {{"WordWrap", true}, {"FontBold", true}}},
          {"Label", "lblIMPHorario", -1, 480, 1620, kAncho2, 450, nullptr, "", ajustado},
          {"Label", "lblIMPTelefono", -1, 480, 2100, kAncho2, 255, nullptr, "", ajustado},
          {"Label", "lblIMPEmail", 0, 480, 2400, 600, 255, nullptr, ""},
          {"Label", "lblIMPEmail", 1, 480, 2400, 600, 255, nullptr, ""},
          {"Label", "lblIMPEmail", 2, 480, 2400, 600, 255, nullptr, ""},
          {"Label", "lblFUN", -1, 240, 2880, kAncho1, 255, nullptr, "",
           {{"WordWrap", true}, {"FontBold", true}}},
          {"Label", "lblFUNHorario", -1, 480, 3180, kAncho2, 450, nullptr, "", ajustado},
          {"Label", "lblFUNTelefono", -1, 480, 3660, kAncho2, 255, nullptr, "", ajustado},
          {"Label", "lblFUNEmail", 0, 480, 3960, 600, 255, nullptr, ""},
          {"Label", "lblFUNEmail", 1, 480, 3960, 600, 255, nullptr, ""},
          {"Label", "lblFUNEmail", 2, 480, 3960, 600, 255, nullptr, ""},
          {"Label", "lblWeb", 0, 240, 4500, 600, 255, nullptr, ""},
          {"Label", "lblWeb", 1, 240, 4500, 600, 255, nullptr, ""},
          {"Label", "lblCosto", -1, 240, 5040, 5280, 1020, nullptr, "",
           {{"WordWrap", true}, {"FontItalic", true}}},
          {"Line", "Line1", 0, kSinMover, 0, 0, 0, nullptr, nullptr,
           {{"X1", 120}, {"Y1", 1200}, {"X2", kFin}, {"Y2", 1200}, {"BorderColor", 0x808080}}},
          {"Line", "Line1", 1, kSinMover, 0, 0, 0, nullptr, nullptr,
           {{"X1", 120}, {"Y1", 2760}, {"X2", kFin}, {"Y2", 2760}, {"BorderColor", 0x808080}}},
          {"Line", "Line1", 2, kSinMover, 0, 0, 0, nullptr, nullptr,
           {{"X1", 120}, {"Y1", 4320}, {"X2", kFin}, {"Y2", 4320}, {"BorderColor", 0x808080}}},
          {"CommandButton", "cmdAceptar", -1, kAncho - 1455, 5760, 1215, 375},
      });
  // clang-format on
}

void FormAtencion::Enlaces() {
  Enlace(lblIMPEmail(1));
  Enlace(lblFUNEmail(1));
  Enlace(lblWeb(1));
  // Only the address itself opens, and only as a mail or web link.
  lblIMPEmail.Click = [this](int16_t i) {
    // The caption is read at the click, so the link opens the address shown then. The other parts
    // of the line share this handler and do nothing.
    if (i == 1) EscritorioActual().AbrirEnlace("mailto:" + lblIMPEmail(1).Caption());
  };
  lblFUNEmail.Click = [this](int16_t i) {
    if (i == 1) EscritorioActual().AbrirEnlace("mailto:" + lblFUNEmail(1).Caption());
  };
  lblWeb.Click = [this](int16_t i) {
    // The scheme is added here, so the host gives the web address without it.
    if (i == 1) EscritorioActual().AbrirEnlace("http://" + lblWeb(1).Caption());
  };
}

void FormAtencion::Form_Load() {
  Caption(strCaptionForm);
  cmdAceptar->Caption(iDor::Cadena(desplazamiento_ + 1));
  // The captions must be in place before Encadenar runs, because it places each part by the text
  // widths of those before it.
  Textos();
  // Puts the label back at its designed top, so a shift made by an earlier load does not remain
  // when there is a validity text this time.
  lblConsulta->Top(kArribaConsulta);
  // A text of blanks counts as none. The query text then moves from 120 to 420, into the room left
  // by the empty line; at 660 high it ends at 1080, still above the rule at 1200.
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
  // Label indexes match array positions: three parts for each e-mail line and two for the web
  // line.
  for (int16_t i = 0; i < 3; ++i) {
    lblIMPEmail(i).Caption(strIMPEmail[static_cast<size_t>(i)]);
    lblFUNEmail(i).Caption(strFUNEmail[static_cast<size_t>(i)]);
  }
  for (int16_t i = 0; i < 2; ++i) lblWeb(i).Caption(strWeb[static_cast<size_t>(i)]);
}

}  // namespace QZDialogos
