/*
 * Runs the text editor form as a user would and checks what it gives back. The tests open it
 * through Editar, which fills the public members, lets the driver act on the open modal form and
 * returns the form once closed. Captions are therefore checked inside the callback, while
 * booAceptar and strTexto are read afterwards.
 */
#include "tramites/pasos/F_ALEG_DOCU.h"
#include "plataforma/formas/TextosCortados.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "plataforma/MsgBox.h"
#include "plataforma/impresora/AplicacionQt.h"

namespace {

using namespace QZTramites;
using namespace plataforma::formas;

std::shared_ptr<F_ALEG_DOCU> Editar(bool alegacion, const std::string& idioma,
                                    const std::string& texto,
                                    const std::function<void(F_ALEG_DOCU&)>& accion) {
  plataforma::qt::AsegurarAplicacion();
  auto f = std::make_shared<F_ALEG_DOCU>();
  f->booAlegacion = alegacion;
  // The two kinds exclude each other, so one argument settles both flags.
  f->booDocumentacion = !alegacion;
  f->strIdioma = idioma;
  f->strTexto = texto;
  // The driver has to exist before Show: a modal Show returns once the form has closed, so nothing
  // after it could click. The reference cast throws if the form is of another type.
  ConductorPrueba conductor([&](Form& form) { accion(dynamic_cast<F_ALEG_DOCU&>(form)); });
  f->Show(vbModal);
  return f;
}

TEST(EditorTextos, CaptionsFollowTextAndLanguage) {
  const struct {
    bool alegacion;
    const char* idioma;
    const char* titulo;
    const char* aceptar;
    const char* cancelar;
  } casos[] = {{true, "E", "Alegazioak", "&Onartu", "&Ezeztatu"},
               {false, "C", "Documentación", "&Aceptar", "&Cancelar"},
               {false, "E", "Agiria", "&Onartu", "&Ezeztatu"},
               {true, "", "Alegaciones", "&Aceptar", "&Cancelar"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.titulo);
    Editar(c.alegacion, c.idioma, "", [&](F_ALEG_DOCU& e) {
      EXPECT_EQ(c.titulo, e.Caption());
      EXPECT_EQ(c.aceptar, e.cmd(0).Caption());
      EXPECT_EQ(c.cancelar, e.cmd(1).Caption());
    });
  }
}

TEST(EditorTextos, AcceptReturnsTheTextAsTypedAndCancelKeepsTheGivenOne) {
  plataforma::GrabadorMensajes cajas;
  auto f = Editar(true, "C", "Primera línea", [&](F_ALEG_DOCU& e) {
    EXPECT_EQ("Primera línea", e.txtMemo(0).Text());
    EXPECT_TRUE(
        e.GuardarImagen((std::filesystem::temp_directory_path() / "F_ALEG_DOCU.png").string()));
    EXPECT_EQ(std::vector<plataforma::formas::TextoCortado>{},
              plataforma::formas::TextosCortados(e));
    // Apostrophes and the line break have to come back unchanged, neither doubled nor trimmed.
    e.txtMemo(0).Text("L'acte d'O'Hara\r\nsegunda");
    e.cmd(0).Clic();
  });
  EXPECT_TRUE(f->booAceptar);
  EXPECT_EQ("L'acte d'O'Hara\r\nsegunda", f->strTexto);
  auto g = Editar(false, "C", "It's", [&](F_ALEG_DOCU& e) {
    e.txtMemo(0).Text("otro");
    e.cmd(1).Clic();
  });
  EXPECT_FALSE(g->booAceptar);
  EXPECT_EQ("It's", g->strTexto);
  // An emptied text is a valid answer: booAceptar, not the text, tells an accept from a cancel.
  auto h = Editar(false, "C", "x", [&](F_ALEG_DOCU& e) {
    e.txtMemo(0).Text("");
    e.cmd(0).Clic();
  });
  EXPECT_TRUE(h->booAceptar);
  EXPECT_EQ("", h->strTexto);
  EXPECT_TRUE(cajas->cajas.empty());
}

TEST(EditorTextos, TypingStopsAtTheLimit) {
  Editar(true, "C", std::string(64999, 'a'), [&](F_ALEG_DOCU& e) {
    e.txtMemo(0).SetFocus();
    // With the caret behind 64999 characters, one of the three typed keys fits and the other two
    // are dropped.
    e.txtMemo(0).SelStart(64999);
    e.txtMemo(0).Teclear("bcd");
    EXPECT_EQ(65000u, e.txtMemo(0).Text().size());
  });
}

}  // namespace
