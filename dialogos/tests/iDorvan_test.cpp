/*
 * Checks the message box behind iDorvan by opening its window and reading what it shows and which
 * button it answers with. Most cases go through Mostrar: it sets up a ConductorPrueba and calls
 * ItfMensaje, and the driver's callback fills a Vista from the open FormMensajes before acting on
 * the box. The default language is shared between tests, so the fixture puts it back to "CAS"
 * around each one. The instance behind iDorvan::Global() is shared too, and the test that swaps it
 * restores the old one.
 */
#include "dialogos/iDorvan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "dialogos/FormMensajes.h"
#include "dialogos/iDor.h"

namespace QZDialogos {
namespace {

using plataforma::formas::ConductorPrueba;
using plataforma::formas::Form;

// What the window showed when it opened.
struct Vista {
  std::string captions[3];
  bool visibles[3] = {false, false, false};
  // Stays -1 when none of the three buttons has the focus.
  int foco = -1;
  bool icono = false;
  std::string mensaje;
  int32_t alto = 0;
  int32_t ancho = 0;
  int32_t arribaBotones = 0;
  int32_t izquierdas[3] = {0, 0, 0};
  std::string titulo;
};

// Shows a message; the driver notes what the window shows and then does
// `accion` (nothing: the runtime closes it as by its close box).
itfMensajeBoton Mostrar(Vista& vista, const std::function<void(FormMensajes&)>& accion,
                        const std::string& mensaje, int32_t estilo, int32_t icono, int32_t defecto,
                        const std::string& idioma) {
  // The driver has to exist before ItfMensaje is called, because that call returns only once the
  // box has been answered or closed.
  ConductorPrueba conductor([&](Form& form) {
    auto& f = dynamic_cast<FormMensajes&>(form);
    for (int16_t i = 0; i < 3; ++i) {
      vista.captions[i] = f.cmdOpcion(i).Caption();
      vista.visibles[i] = f.cmdOpcion(i).Visible();
      vista.izquierdas[i] = f.cmdOpcion(i).Left();
      if (f.ActiveControl() == &f.cmdOpcion(i)) vista.foco = i;
    }
    vista.icono = f.picImagen->Picture_() != nullptr;
    vista.mensaje = f.txtMensaje->Caption();
    vista.alto = f.Height();
    vista.ancho = f.Width();
    vista.arribaBotones = f.cmdOpcion(1).Top();
    vista.titulo = f.Caption();
    // Runs after the notes are taken, so they describe the box before any click or key. An empty
    // function, as made from nullptr, is skipped.
    if (accion) accion(f);
  });
  return iDorvan::Global()->ItfMensaje(mensaje, "Título", estilo, icono, defecto, idioma);
}

class iDorvanPrueba : public ::testing::Test {
 protected:
  void SetUp() override { iDor::IdiomaMensajes("CAS"); }
  void TearDown() override { iDor::IdiomaMensajes("CAS"); }
};

// This style uses the outer buttons, 0 and 2, and hides the middle one. An empty language argument
// means the current default, which is why the second half sees Basque captions once the default is
// changed.
TEST_F(iDorvanPrueba, YesNoQuestionInSpanishAndBasque) {
  Vista v;
  auto no = [](FormMensajes& f) { f.cmdOpcion(2).Clic(); };
  EXPECT_EQ(itfmbNo, Mostrar(v, no, "¿Seguro?", itfmesino, itfmiPregunta, itfmbNo, ""));
  EXPECT_EQ("&Sí", v.captions[0]);
  EXPECT_FALSE(v.visibles[1]);
  EXPECT_EQ("&No", v.captions[2]);
  EXPECT_TRUE(v.visibles[0] && v.visibles[2]);
  EXPECT_EQ(2, v.foco);
  EXPECT_TRUE(v.icono);
  EXPECT_EQ("Título", v.titulo);

  iDorvan::Global()->itfIdiomaMensajes("EUS");
  Vista e;
  auto si = [](FormMensajes& f) { f.cmdOpcion(0).Clic(); };
  EXPECT_EQ(itfmbSi, Mostrar(e, si, "¿Seguro?", itfmesino, itfmiPregunta, itfmbNo, ""));
  EXPECT_EQ("&Bai", e.captions[0]);
  EXPECT_EQ("&Ez", e.captions[2]);
}

// The match is by exact text: "eus" and " EUS" both give Spanish. An argument of blanks falls back
// to the default, so with "EUS" as default it gives "&Bai".
TEST_F(iDorvanPrueba, OnlyExactEUSIsBasque) {
  struct {
    const char* predeterminado;
    const char* idioma;
    const char* boton;
  } casos[] = {{"CAS", "eus", "&Sí"},
               {"CAS", " EUS", "&Sí"},
               {"CAS", "EUS", "&Bai"},
               {"EUS", "   ", "&Bai"},
               {"EUS", "CAS", "&Sí"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.predeterminado) + "/" + c.idioma);
    iDor::IdiomaMensajes(c.predeterminado);
    Vista v;
    Mostrar(v, nullptr, "x", itfmesino, itfmiNone, itfmbSi, c.idioma);
    EXPECT_EQ(c.boton, v.captions[0]);
  }
}

// An empty caption in a row means that the button must be hidden. A default that the style does
// not offer puts the focus on the last visible button: itfmbCancelar with Sí and No gives 2. The
// style 9, which is out of range, falls back to a lone Aceptar in the middle.
TEST_F(iDorvanPrueba, ButtonsAndFocusByStyle) {
  struct {
    int32_t estilo;
    int32_t defecto;
    const char* captions[3];
    int foco;
  } casos[] = {
      {itfmeAceptar, itfmbDefault, {"", "&Aceptar", ""}, 1},
      {itfmeAceptarCancelar, itfmbAceptar, {"&Aceptar", "", "&Cancelar"}, 0},
      {itfmeAceptarCancelar, itfmbNone, {"&Aceptar", "", "&Cancelar"}, 2},
      {itfmeReintentarCancelar, itfmbReintentar, {"&Reintentar", "", "&Cancelar"}, 0},
      {itfmesino, itfmbCancelar, {"&Sí", "", "&No"}, 2},
      {itfmeSiNoCancelar, itfmbNo, {"&Sí", "&No", "&Cancelar"}, 1},
      {itfmeSiNoSiaTodo, itfmbSi, {"&Sí", "&No", "Sí a &Todo"}, 0},
      {9, itfmbSi, {"", "&Aceptar", ""}, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.estilo * 10 + c.defecto);
    Vista v;
    Mostrar(v, nullptr, "x", c.estilo, itfmiNone, c.defecto, "");
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(std::string(c.captions[i]).empty(), !v.visibles[i]) << i;
      if (v.visibles[i]) {
        EXPECT_EQ(c.captions[i], v.captions[i]) << i;
      }
    }
    EXPECT_EQ(c.foco, v.foco);
    EXPECT_FALSE(v.icono);
  }
}

TEST_F(iDorvanPrueba, YesToAllInBasqueKeepsItsMark) {
  Vista v;
  Mostrar(v, nullptr, "x", itfmeSiNoSiaTodo, itfmiNone, itfmbNone, "EUS");
  EXPECT_EQ("@Sí a &Todo", v.captions[2]);
}

// A short message of one line gets a line break put in front; one with breaks of its own is shown
// unchanged.
TEST_F(iDorvanPrueba, WindowGrowsRoundTheMessage) {
  Vista una;
  Mostrar(una, nullptr, "Una línea", itfmeAceptar, itfmiInforma, itfmbDefault, "");
  EXPECT_EQ("\r\nUna línea", una.mensaje);
  EXPECT_EQ(1410, una.alto);
  EXPECT_EQ(945, una.arribaBotones);

  Vista tres;
  Mostrar(tres, nullptr, "uno\r\ndos\r\ntres", itfmeAceptar, itfmiInforma, itfmbDefault, "");
  EXPECT_EQ("uno\r\ndos\r\ntres", tres.mensaje);
  EXPECT_GT(tres.alto, 1410);
  // The buttons move down by as much as the window grows, so the 1410 - 945 = 465 below their top
  // edge stays the same.
  EXPECT_EQ(tres.alto - 1410, tres.arribaBotones - 945);
  EXPECT_EQ(4740, tres.ancho);

  Vista larga;
  Mostrar(larga, nullptr, std::string(120, 'm'), itfmesino, itfmiNone, itfmbSi, "");
  EXPECT_GT(larga.ancho, 4740);
  EXPECT_EQ(413, larga.izquierdas[0]);
  EXPECT_EQ(3113, larga.izquierdas[2]);
}

// Closing without a choice gives itfmbNone, not the default itfmbSi, whether the driver closes the
// box or leaves that to the runtime.
TEST_F(iDorvanPrueba, CloseBoxAnswersNone) {
  Vista v;
  auto aspa = [](FormMensajes& f) { f.CerrarConAspa(); };
  EXPECT_EQ(itfmbNone, Mostrar(v, aspa, "x", itfmesino, itfmiPregunta, itfmbSi, ""));
  Vista w;
  EXPECT_EQ(itfmbNone, Mostrar(w, nullptr, "x", itfmesino, itfmiPregunta, itfmbSi, ""));
}

// The key is the letter after "&" in the caption, so it changes with the language: the No button
// answers to N, but as "&Ez" it answers to E.
TEST_F(iDorvanPrueba, AccessKeysAnswerTheBoxWithOrWithoutAlt) {
  using plataforma::formas::vbAltMask;
  struct {
    const char* idioma;
    int16_t tecla;
    int16_t mayusculas;
    itfMensajeBoton respuesta;
  } casos[] = {
      {"", 'N', 0, itfmbNo},
      {"", 'S', 0, itfmbSi},
      {"", 'C', vbAltMask, itfmbCancelar},
      {"EUS", 'E', 0, itfmbNo},
      {"EUS", 'B', vbAltMask, itfmbSi},
      {"", 'X', 0, itfmbNone},  // no access key: the box stays until its close box
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.idioma) + " " + static_cast<char>(c.tecla));
    Vista v;
    auto pulsar = [&](FormMensajes& f) { f.PulsarTecla(c.tecla, c.mayusculas); };
    EXPECT_EQ(c.respuesta,
              Mostrar(v, pulsar, "¿Guardar?", itfmeSiNoCancelar, itfmiPregunta, itfmbSi, c.idioma));
  }
}

TEST_F(iDorvanPrueba, ShortcutsShowOneOkButton) {
  for (auto llamada : {&iDorvan::ItfMenAviso, &iDorvan::itfMenError, &iDorvan::itfMenInforma}) {
    std::string caption;
    bool icono = false;
    ConductorPrueba conductor([&](Form& form) {
      auto& f = dynamic_cast<FormMensajes&>(form);
      caption = f.cmdOpcion(1).Caption();
      icono = f.picImagen->Picture_() != nullptr;
      // Return must answer the box as if its one visible button had been pressed.
      f.PulsarTecla(plataforma::formas::vbKeyReturn);
    });
    EXPECT_EQ(itfmbAceptar, ((*iDorvan::Global()).*llamada)("Hecho", "Aviso"));
    EXPECT_EQ("&Aceptar", caption);
    EXPECT_TRUE(icono);
  }
}

TEST_F(iDorvanPrueba, CanBeReplacedByADouble) {
  struct Doble : iDorvan {
    itfMensajeBoton ItfMensaje(const std::string& m, const std::string&, int32_t, int32_t, int32_t,
                               const std::string&) override {
      ultimo = m;
      return itfmbSi;
    }
    std::string ultimo;
  };
  auto doble = std::make_shared<Doble>();
  // Establecer hands back the instance it replaces, which is kept for putting back below. Holding
  // `doble` here as well keeps `ultimo` readable.
  auto anterior = iDorvan::Establecer(doble);
  EXPECT_EQ(itfmbSi, iDorvan::Global()->ItfMensaje("¿Sí?", "", itfmesino, 0, 0, ""));
  EXPECT_EQ("¿Sí?", doble->ultimo);
  iDorvan::Establecer(anterior);
  EXPECT_NE(iDorvan::Global(), doble);
}

// Relies on the style values running from 0 to 5 in the order of `nombres` and `iconos`; a new
// style needs an entry in both.
TEST_F(iDorvanPrueba, SavesAPictureOfEveryStyle) {
  std::filesystem::create_directories("imagenes");
  const char* nombres[] = {"Aceptar", "AceptarCancelar", "ReintentarCancelar",
                           "SiNo",    "SiNoCancelar",    "SiNoSiaTodo"};
  const int32_t iconos[] = {itfmiInforma,  itfmiPregunta, itfmiAviso,
                            itfmiPregunta, itfmiError,    itfmiNone};
  for (int32_t estilo = 0; estilo <= 5; ++estilo) {
    const std::string ruta = std::string("imagenes/FormMensajes_") + nombres[estilo] + ".png";
    // Without this, a picture left by an earlier run would satisfy the size check below.
    std::filesystem::remove(ruta);
    ConductorPrueba conductor([&](Form& form) { EXPECT_TRUE(form.GuardarImagen(ruta)); });
    iDorvan::Global()->ItfMensaje("¿Desea guardar los cambios de la declaración?\r\nSegunda línea",
                                  "Modelo 600", estilo, iconos[estilo], itfmbDefault, "");
    EXPECT_GT(std::filesystem::file_size(ruta), 500u) << ruta;
  }
}

}  // namespace
}  // namespace QZDialogos
