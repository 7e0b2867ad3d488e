/*
 * Drives the control as a user would, on a small modal screen where a driver tabs into the field,
 * types or pastes, and tabs out, so the result read afterwards has passed both the key filter and
 * the tidying on leaving. Members that need no focus are called directly on a screen that is not
 * shown. Most cases are rows of tables, named through SCOPED_TRACE when one fails. The last tests
 * make chosen routines fail to check their fallbacks, and reach members by name.
 */
#include "tramites/controles/ctlTextBox.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "plataforma/Conversiones.h"
#include "plataforma/Despacho.h"
#include "plataforma/MsgBox.h"
#include "plataforma/formas/Constantes.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/interno/Vista.h"
#include "pruebas/FallosRutinas.h"

namespace QZTramites {
namespace {

using namespace plataforma::formas;

struct Pantalla : Form {
  Pantalla() : Form("Pantalla") {}
  // Declared before the field so that it takes the focus first; the driver's first Tab then moves
  // into the field.
  Unico<TextBox> antes{*this, "antes"};
  Matriz<ctlTextBox> txt{*this, "txt"};
};

using Preparar = std::function<void(ctlTextBox&)>;

// Shows a screen whose field is prepared by `preparar`; the driver tabs into
// the field, does `accion` and tabs out.
std::shared_ptr<Pantalla> Usar(const Preparar& preparar,
                               const std::function<void(Form&, ctlTextBox&)>& accion) {
  auto f = std::make_shared<Pantalla>();
  // Runs before the screen is shown, so text set here is already in the box when it gets the
  // focus.
  preparar(f->txt(0));
  // Has to exist before Show, because a modal Show does not return while the screen is open.
  ConductorPrueba conductor([&](Form& form) {
    form.PulsarTecla(vbKeyTab);
    accion(form, f->txt(0));
    form.PulsarTecla(vbKeyTab);
  });
  f->Show(vbModal);
  // By now the field has lost the focus, so callers see the text after AlSalir.
  return f;
}

std::string Teclear(const Preparar& preparar, const std::string& texto) {
  auto f = Usar(preparar, [&](Form& form, ctlTextBox&) { form.Teclear(texto); });
  // Text() trims, so outer blanks that were typed do not appear in the expected values.
  return f->txt(0).Text();
}

Preparar Formato(const std::string& formato, bool signo = false, bool mayusculas = false) {
  // Captures by value, since the returned function runs after the parameters of this one are gone.
  return [=](ctlTextBox& c) {
    c.strFormato(formato);
    c.booSigno(signo);
    c.booMayusculas(mayusculas);
  };
}

TEST(ctlTextBox, FiltersTypedCharactersByFormat) {
  auto restringido = [](bool digitos, bool letras, bool espacios, std::string otros) {
    // Switches booCualquierCaracter off first; while it is on, the other flags have no effect.
    return [=](ctlTextBox& c) {
      c.booCualquierCaracter(false);
      c.booDigitos(digitos);
      c.booAlfabeticos(letras);
      c.booEspacios(espacios);
      c.strOtrosCaracteres(otros);
    };
  };
  // Each row gives the keys typed and the text left after leaving the field. The ñ rows show two
  // different refusals: "12,50ñ" loses it through the number's accepted set, while free text keeps
  // it and drops only "é" and the fixed characters. The row with no set keeps everything typed,
  // because an empty set restricts nothing.
  struct {
    const char* nombre;
    Preparar preparar;
    std::string tecleado;
    std::string esperado;
  } casos[] = {
      {"number without sign", Formato("NUMERO"), "1-2,3.4a", "12,3.4"},
      {"number with sign", Formato("NUMERO", true), "-1-,.", "-1-,."},
      {"amount", Formato("IMPORTE"), "12,50ñ", "12,50"},
      {"code", Formato("CODIGO", false, true), "1añ2", "12"},
      {"free text", Formato("TEXTO"), "añb<c*é>d|[e]'f\"g", "añbcdefg"},
      {"date", Formato("FECHA"), "1<2*3é/", "123/"},
      {"hour", Formato("HORA"), "1:2*", "1:2"},
      {"upper case", Formato("TEXTO", false, true), "abñ 1", "ABÑ 1"},
      {"restricted, no set", restringido(false, false, false, ""), "a 1-", "a 1-"},
      {"digits only", restringido(true, false, false, ""), "a1 b2", "12"},
      {"letters, space, dash", restringido(false, true, true, "-"), "Añ b1-", "Añ b-"},
      {"forbidden", [](ctlTextBox& c) { c.strProhibidos("x1"); }, "ax1b", "ab"},
      {"length limit", [](ctlTextBox& c) { c.lngMaxLength(3); }, "abcd", "abc"},
      {"integer digits",
       [](ctlTextBox& c) {
         c.strFormato("NUMERO");
         // Five digits less two decimals leave three integer places. Typing "1234,567" loses the 4
         // at once, the box holds "123,567", and leaving it cuts the decimals to give "123,56".
         c.lngNumeroMaximoDigitos(5);
         c.lngDecimales(2);
       },
       "1234,567", "123,56"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(c.esperado, Teclear(c.preparar, c.tecleado));
  }
}

TEST(ctlTextBox, BackspaceAndASelectionPassTheLengthLimit) {
  auto f = Usar([](ctlTextBox& c) { c.lngMaxLength(3); },
                [](Form& form, ctlTextBox& c) {
                  // Fills the box to its limit of 3. Backspace must still work there, and makes
                  // room for the "d".
                  form.Teclear("abc");
                  form.PulsarTecla(vbKeyBack);
                  form.Teclear("d");
                  EXPECT_EQ("abd", c.Text());
                  // Selects all of "abd", so "z" replaces it although the box is full; without the
                  // selection the key would be refused.
                  c.txt->SelStart(0);
                  c.txt->SelLength(3);
                  form.Teclear("z");
                });
  EXPECT_EQ("z", f->txt(0).Text());
}

// Ctrl+V enters what the field's filter and length let through, as if the
// text were typed.
TEST(ctlTextBox, PastedTextGoesThroughTheFilterAndTheLength) {
  // In the first row the letters, quotes, brackets and line break are dropped before the length
  // counts: "<a'b>12\r\n345" leaves 12345, of which the limit of 4 keeps "1234".
  struct {
    const char* nombre;
    Preparar preparar;
    std::string pegado;
    const char* queda;
  } casos[] = {
      {"a code of 4 digits",
       [](ctlTextBox& c) {
         c.strFormato("CODIGO");
         c.lngMaxLength(4);
       },
       "<a'b>12\r\n345", "1234"},
      {"a name of 40 characters", [](ctlTextBox& c) { c.lngMaxLength(40); }, std::string(300, 'x'),
       "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
      {"a number", Formato("NUMERO"), "12a,5|", "12,5"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto f = Usar(c.preparar, [&](Form& form, ctlTextBox&) {
      // Set inside the driver, just before the key, so that each row pastes its own text and not
      // what an earlier row left on the clipboard.
      QGuiApplication::clipboard()->setText(QString::fromStdString(c.pegado));
      form.PulsarTecla('V', vbCtrlMask);
    });
    EXPECT_EQ(c.queda, f->txt(0).Text());
  }
}

TEST(ctlTextBox, ControlCharactersAreRefusedWhereASetApplies) {
  for (const char* formato : {"NUMERO", "TEXTO"}) {
    SCOPED_TRACE(formato);
    auto f = std::make_shared<Pantalla>();
    f->txt(0).strFormato(formato);
    // Passed by reference, so the value after the call tells what the filter did: 0 means refused,
    // 22 means untouched.
    int16_t tecla = 22;  // Ctrl+V
    f->txt(0).txt.KeyPress(-1, tecla);
    // NUMERO has a set of accepted characters and 22 is not in it. TEXTO starts without one, and
    // 22 is not among the fixed refusals, so it passes.
    EXPECT_EQ(std::string(formato) == "NUMERO" ? 0 : 22, tecla);
  }
}

// Set by code or typed through the window system, a number keeps its
// magnitude: a full stop alone is the decimal point, two of them are
// thousands marks, and an integer part too long for the field is kept and
// reported, never cut.
TEST(ctlTextBox, TidiesANumberWhenTheFocusLeaves) {
  // Each row names the text, the maximum of digits, the decimals, the text expected after leaving
  // and whether booExcedeDigitos should report it. The flag `tecleado` comes last with a default,
  // so rows set by code can omit it. The limit on integer digits is the maximum less the decimals:
  // 5 and 2 allow three, 7 and 2 allow five.
  struct {
    std::string texto;
    int32_t maximo;
    int32_t decimales;
    std::string esperado;
    bool excede;
    bool tecleado = false;
  } casos[] = {
      {"12,5", 5, 2, "12,5", false},
      {"-,125", 5, 2, "-0,12", false},
      {"1.5", 5, 2, "1.5", false},
      {"1.234,567", 7, 2, "1234,56", false},
      {"12,7", 5, 0, "12", false},
      // Too many integer digits: kept whole and reported, never cut.
      {"123456,789", 5, 2, "123456,789", true},
      {"-1234", 5, 2, "-1234", true},
      {"1.234.567", 5, 2, "1.234.567", true},
      // No limit when the maximum does not exceed the decimals.
      {"123456,789", 0, 0, "123456,789", false},
      {"123456,789", 2, 2, "123456,789", false},
      {"12.50", 15, 2, "12.50", false, true},
      {"1234.56", 15, 2, "1234.56", false, true},
      {"1.5", 5, 2, "1.5", false, true},
      {"1.234.567", 9, 2, "1.234.567", false, true},
      {"1.234,56", 9, 2, "1.234,56", false, true},
      {"12,345", 5, 2, "12,34", false, true},
      // The second full stop makes 1234 of the digits before it: too many
      // for three integer places, so the digits after it are refused.
      {"1.234.567", 5, 2, "1.234.", true, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto + " " + std::to_string(c.maximo) + "," + std::to_string(c.decimales) +
                 (c.tecleado ? " typed" : ""));
    auto f = Usar(
        [&](ctlTextBox& t) {
          t.strFormato("NUMERO");
          t.lngNumeroMaximoDigitos(c.maximo);
          t.lngDecimales(c.decimales);
          // Setting the text skips the key filter, which is the way a number with too many integer
          // digits gets in whole.
          if (!c.tecleado) t.Text(c.texto);
        },
        [&](Form& form, ctlTextBox& t) {
          // For text set by code, entering and leaving the field is all that is needed to run the
          // tidying.
          if (!c.tecleado) return;
          t.txt->SetFocus();
          // In the last row "1.234" is accepted because a single stop makes 234 decimals. The
          // second stop turns the integer part into 1234, four digits for three places, so 5, 6
          // and 7 are refused and "1.234." is left, reported as too long.
          form.Teclear(c.texto);
        });
    EXPECT_EQ(c.esperado, f->txt(0).Text());
    EXPECT_EQ(c.excede, f->txt(0).booExcedeDigitos());
  }
}

TEST(ctlTextBox, ReversesColoursWhileFocusedAndKeepsTheTextItGotFocusWith) {
  int cambios = 0;
  int32_t fondoDentro = 0, letraDentro = 0, seleccion = 0;
  auto f = std::make_shared<Pantalla>();
  // Set before the Change handler is attached, so it is not counted; the blanks go, which leaves
  // the 4 characters found selected later.
  f->txt(0).Text("  hola ");
  f->txt.Change = [&](int16_t indice) {
    EXPECT_EQ(0, indice);
    ++cambios;
  };
  ConductorPrueba conductor([&](Form& form) {
    form.PulsarTecla(vbKeyTab);
    ctlTextBox& c = f->txt(0);
    // Read while the field has the focus and checked after Show, when the colours have already
    // gone back.
    fondoDentro = c.lngBackColor();
    letraDentro = c.txt->ForeColor();
    seleccion = c.txt->SelLength();
    // Replaces the selected "hola" in one step, which accounts for the single change.
    form.Teclear("x");
    form.PulsarTecla(vbKeyTab);
  });
  f->Show(vbModal);
  EXPECT_EQ(0x00FF0000, fondoDentro);
  EXPECT_EQ(0x00FFFFFF, letraDentro);
  EXPECT_EQ(4, seleccion);
  // The text on entering is kept even though the box now holds "x".
  EXPECT_EQ("hola", f->txt(0).strValorGotFocus());
  EXPECT_EQ("x", f->txt(0).Text());
  EXPECT_EQ(0x00FFFFFF, f->txt(0).lngBackColor());
  EXPECT_EQ(0x00000000, f->txt(0).txt->ForeColor());
  EXPECT_EQ(0, f->txt(0).txt->SelLength());
  // Entering, selecting and leaving must not raise Change themselves; only the typed character
  // does.
  EXPECT_EQ(1, cambios);
}

TEST(ctlTextBox, EnfocarSelectsTheTextInTheFocusColours) {
  auto f = std::make_shared<Pantalla>();
  int32_t fondo = 0, seleccion = 0;
  std::string alEntrar;
  ConductorPrueba conductor([&](Form&) {
    ctlTextBox& c = f->txt(0);
    // Set before Enfocar, since the value kept on entering and the length selected are both read
    // from the box at that moment.
    c.Text("abc");
    c.Enfocar();
    fondo = c.lngBackColor();
    seleccion = c.txt->SelLength();
    alEntrar = c.strValorGotFocus();
  });
  f->Show(vbModal);
  EXPECT_EQ(0x00FF0000, fondo);
  EXPECT_EQ(3, seleccion);
  EXPECT_EQ("abc", alEntrar);
}

TEST(ctlTextBox, PropertiesAsTheScreensSetThem) {
  auto f = std::make_shared<Pantalla>();
  ctlTextBox& c = f->txt(0);
  // Blanks and small letters are tidied before the name is looked up, so this is the CODIGO
  // format.
  c.strFormato("  codigo ");
  EXPECT_EQ("0123456789", c.strCaracteresAceptados());
  c.strFormato("importe");
  c.booSigno(true);
  EXPECT_EQ("0123456789,.-", c.strCaracteresAceptados());
  // An unknown name falls back to TEXTO, and booCualquierCaracter is still on, hence the empty
  // set.
  c.strFormato("OTRO");
  EXPECT_EQ("", c.strCaracteresAceptados());
  c.booCualquierCaracter(false);
  c.booDigitos(true);
  c.booAlfabeticos(true);
  c.booEspacios(true);
  c.strOtrosCaracteres("/");
  // The parts follow a fixed order, digits, letters, blank and then the others, whatever order the
  // flags were set in.
  EXPECT_EQ("0123456789ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz /",
            c.strCaracteresAceptados());

  c.strCodigo("  12ab ");
  EXPECT_EQ("12AB", c.strCodigo());
  EXPECT_EQ(12, c.lngCodigo());
  c.Text("  texto  ");
  EXPECT_EQ("texto", c.txt->Text());
  // Another colour is set before each call to Enabled; otherwise the white expected afterwards
  // might just be the one already there.
  c.lngBackColor(0x123456);
  c.Enabled(false);
  EXPECT_FALSE(c.Enabled());
  EXPECT_EQ(0x00FFFFFF, c.lngBackColor());
  c.lngBackColor(0x123456);
  c.Enabled(true);
  EXPECT_EQ(0x00FFFFFF, c.lngBackColor());
  c.intAlineacion(2);
  EXPECT_EQ(2, c.txt->Alignment());
  c.booTabStop(false);
  EXPECT_FALSE(c.booTabStop());
  // Changing the control's width must reach the inner box through Redimensionado.
  c.Width(3000);
  EXPECT_EQ(3000, c.txt->Width());
}

// A member that fails leaves the control as it was, or gives its empty
// value, without a box.
TEST(ctlTextBox, AFailingMemberGivesItsFallbackWithoutABox) {
  // `rutina` has to match the name that the member gives to Ejecutar or Atrapar. Each expected
  // result differs from what the member gives when it works: lngCodigo would be 12, and
  // booExcedeDigitos would be true, as "12345" has five digits for three places.
  struct {
    const char* rutina;
    std::function<std::string(ctlTextBox&)> uso;
    const char* resultado;
  } casos[] = {
      {"Let_strFormato",
       [](ctlTextBox& c) {
         c.strFormato("codigo");
         return c.strCaracteresAceptados();
       },
       ""},
      {"Let_Text",
       [](ctlTextBox& c) {
         c.Text(" nuevo ");
         return c.txt->Text();
       },
       "12345"},
      {"Get_Text", [](ctlTextBox& c) { return c.Text(); }, ""},
      {"Let_strCodigo",
       [](ctlTextBox& c) {
         c.strCodigo("34");
         return c.strCodigo();
       },
       "12AB"},
      {"Get_lngCodigo", [](ctlTextBox& c) { return std::to_string(c.lngCodigo()); }, "0"},
      {"Get_booExcedeDigitos", [](ctlTextBox& c) { return std::to_string(c.booExcedeDigitos()); },
       "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.rutina);
    plataforma::GrabadorMensajes cajas;
    auto f = std::make_shared<Pantalla>();
    ctlTextBox& campo = f->txt(0);
    campo.strFormato("NUMERO");
    campo.lngNumeroMaximoDigitos(3);
    campo.strCodigo("12ab");
    campo.txt->Text("12345");
    // Created after the field is prepared, so the setup itself works, and kept alive until the end
    // of the pass so that the failure covers the call under test. The row for Let_strFormato
    // starts from NUMERO, so its empty set shows the change to TEXTO.
    plataforma::pruebas::FallosRutinas fallo("ctlTextBox", c.rutina, plataforma::vbErrES);
    EXPECT_EQ(c.resultado, c.uso(campo));
    // A swallowed failure must stay silent too: no message may have been recorded.
    EXPECT_TRUE(cajas->cajas.empty());
  }
}

TEST(ctlTextBox, MembersAreReachableByName) {
  auto f = std::make_shared<Pantalla>();
  plataforma::Variant ctl(f->Referencia(&f->txt(0)));
  // strFormato can only be written by name and strCaracteresAceptados only read, so the second is
  // used below to see the effect of the first.
  plataforma::AsignarMiembro(ctl, "strFormato", plataforma::Variant(std::string("codigo")));
  plataforma::AsignarMiembro(ctl, "Text", plataforma::Variant(std::string(" 7 ")));
  EXPECT_EQ("7", plataforma::CStr(plataforma::LeerMiembro(ctl, "Text")));
  EXPECT_EQ("0123456789", plataforma::CStr(plataforma::LeerMiembro(ctl, "strCaracteresAceptados")));
}

}  // namespace
}  // namespace QZTramites
