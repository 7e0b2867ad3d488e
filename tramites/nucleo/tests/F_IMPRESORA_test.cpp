/*
 * Drives the print-options dialog as a user would and checks what it shows, what it refuses and
 * what it stores. A test first puts settings into QRT.INI if it needs them, then shows the window
 * modally while a driver types and presses buttons. Values that exist only while the window is
 * open are copied out by the driver, and the accepted flag and the stored settings are checked
 * once the show has returned. The fixture gives each test its own Windows folder, a fixed date and
 * recorders in place of printers and message boxes, so the expected texts are exact.
 */
#include "tramites/nucleo/F_IMPRESORA.h"
#include "plataforma/formas/TextosCortados.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "plataforma/Fechas.h"
#include "plataforma/MsgBox.h"
#include "plataforma/Reloj.h"
#include "plataforma/impresora/GrabadorImpresora.h"
#include "pruebas/CarpetaPrueba.h"
#include "tramites/marco/B_Utilidades_Comun.h"
#include "tramites/nucleo/PRINCIPAL.h"

namespace QZTramites {
namespace {

using namespace plataforma::formas;

// A Windows folder of its own, Christmas 2004 on the clock, the recording
// printers ("Impresora de pruebas" the current one, "Otra impresora") and
// recorded boxes.
class DialogoImpresion : public ::testing::Test {
 protected:
  // carpeta_ is declared before windows_, so it is already built when its path is used here.
  // Moving windows_ above it would read an object that does not exist yet.
  DialogoImpresion() : windows_("QZ_WINDIR", carpeta_("windows")) {
    std::filesystem::create_directories(carpeta_("windows"));
    plataforma::EstablecerReloj([] { return plataforma::DateSerial(2004, 12, 25); });
  }
  // The clock is set through a free function and not held by the fixture, so it has to be put back
  // by hand or the fixed date would outlive the test.
  ~DialogoImpresion() override { plataforma::EstablecerReloj(nullptr); }

  // The default "<nada>" tells a key that was never written from one stored with an empty value.
  static std::string Ini(const std::string& clave) {
    return B_Utilidades_Comun::strLeerIni("($WINDIR)", "QRT.INI", "OPCIONES IMPRESION", clave,
                                          "<nada>");
  }
  static void PonerIni(const std::string& clave, const std::string& valor) {
    B_Utilidades_Comun::EscribirIni("($WINDIR)", "QRT.INI", "OPCIONES IMPRESION", clave, valor);
  }
  // Tells whether anything at all was stored: the folder starts without the file, so a refused or
  // cancelled dialog must leave it absent.
  bool ExisteIni() { return std::filesystem::exists(carpeta_("windows/QRT.INI")); }

  // Shows the dialog; the driver does `accion` on it.
  std::shared_ptr<F_IMPRESORA> Mostrar(const std::function<void(F_IMPRESORA&)>& accion,
                                       const std::string& idioma = "C",
                                       bool administracion = true) {
    auto f = std::make_shared<F_IMPRESORA>();
    f->strIdioma = idioma;
    f->booAdministracion = administracion;
    // The driver has to exist before Show, because a modal show does not return until the dialog
    // is done. Its action runs during that call, which is why capturing accion by reference is
    // enough.
    ConductorPrueba conductor([&](Form& form) { accion(dynamic_cast<F_IMPRESORA&>(form)); });
    f->Show(vbModal);
    // The form outlives its window, so callers can still read booAceptarPulsado and the parameter
    // values from it.
    return f;
  }

  // Keep this order: windows_ is initialised from carpeta_, and members are destroyed in reverse,
  // so the variable goes before the folder it points to.
  plataforma::pruebas::CarpetaPrueba carpeta_;
  plataforma::pruebas::VariableEntorno windows_;
  plataforma::GrabadorImpresora impresora_;
  plataforma::GrabadorMensajes cajas_;
};

TEST_F(DialogoImpresion, BasqueLabelsFitTheirPlaces) {
  Mostrar(
      [&](F_IMPRESORA& d) {
        EXPECT_EQ("Administrazioaren Kopiak", d.Lbl(2).Caption());
        EXPECT_TRUE(d.GuardarImagen(
            (std::filesystem::temp_directory_path() / "F_IMPRESORA_EUS.png").string()));
        // An empty list means that no caption is cut off by the size of its control. Basque
        // captions are checked apart from the Spanish ones because their lengths differ.
        EXPECT_EQ(std::vector<plataforma::formas::TextoCortado>{},
                  plataforma::formas::TextosCortados(d));
        d.Cmd(1).Clic();
      },
      "E");
}

TEST_F(DialogoImpresion, FirstUseShowsTheDefaultsAndAsksForThePlace) {
  bool focoEnLugar = false;
  auto f = Mostrar([&](F_IMPRESORA& d) {
    EXPECT_EQ("Opciones de Impresión", d.Caption());
    EXPECT_FALSE(d.ShowInTaskbar());
    EXPECT_EQ("", d.txt(0).Text());
    EXPECT_EQ("1", d.txt(1).Text());
    EXPECT_EQ("1", d.txt(2).Text());
    EXPECT_EQ("25/12/2004", d.txt(3).Text());
    EXPECT_EQ("Impresora de pruebas", d.cboImpresoras->Text());
    EXPECT_EQ(2, d.cboImpresoras->ListCount());
    EXPECT_EQ("Copias Interesado", d.Lbl(1).Caption());
    EXPECT_EQ("&Aceptar", d.Cmd(0).Caption());
    // The date box has the focus on opening. Tests that type a date rely on this and call Teclear
    // without SetFocus.
    EXPECT_EQ(&d.txt(3), d.ActiveControl());
    EXPECT_TRUE(
        d.GuardarImagen((std::filesystem::temp_directory_path() / "F_IMPRESORA.png").string()));
    EXPECT_EQ(std::vector<plataforma::formas::TextoCortado>{},
              plataforma::formas::TextosCortados(d));
    // The place is still empty, so Aceptar must refuse: one box, the focus moved from the date to
    // the place, and no settings file.
    d.Cmd(0).Clic();
    focoEnLugar = d.ActiveControl() == &d.txt(0);
  });
  EXPECT_FALSE(f->booAceptarPulsado);
  ASSERT_EQ(1u, cajas_->cajas.size());
  EXPECT_EQ("Falta dato obligatorio", cajas_->cajas[0].texto);
  EXPECT_EQ(plataforma::vbInformation, cajas_->cajas[0].botones);
  EXPECT_EQ("Opciones de Impresión", cajas_->cajas[0].titulo);
  EXPECT_TRUE(focoEnLugar);
  EXPECT_FALSE(ExisteIni());
}

// The typed place has blanks on both sides and small letters. It is stored and returned trimmed
// and in capitals, so "  donostia " becomes "DONOSTIA".
TEST_F(DialogoImpresion, AceptarStoresThePlaceInCapitalsAndEverySetting) {
  auto f = Mostrar([](F_IMPRESORA& d) {
    d.txt(0).SetFocus();
    d.Teclear("  donostia ");
    d.Cmd(0).Clic();
  });
  EXPECT_TRUE(f->booAceptarPulsado);
  EXPECT_TRUE(cajas_->cajas.empty());
  EXPECT_EQ("DONOSTIA", Ini("Localidad"));
  EXPECT_EQ("1", Ini("Interesado"));
  EXPECT_EQ("1", Ini("Administracion"));
  EXPECT_EQ("Impresora de pruebas", Ini("Impresora"));
  EXPECT_EQ("DONOSTIA", f->strValorParametro("LOC"));
  EXPECT_EQ("25/12/2004", f->strValorParametro("FEC"));
}

// The box adds the slashes itself and drops anything that is not a digit: "25a122004" gives
// 25/12/2004. Basque puts the year first, so 20041225 gives 2004/12/25. Backspace and Delete empty
// the whole box and not just one character, which is why "2512", Backspace and "0" leave "0". A
// ninth digit is ignored.
TEST_F(DialogoImpresion, DateIsTypedAsDigitsOnly) {
  struct {
    std::string idioma;
    std::function<void(F_IMPRESORA&)> teclear;
    std::string esperado;
  } casos[] = {
      {"C", [](F_IMPRESORA& d) { d.Teclear("25a122004"); }, "25/12/2004"},
      {"E", [](F_IMPRESORA& d) { d.Teclear("20041225"); }, "2004/12/25"},
      {"C",
       [](F_IMPRESORA& d) {
         d.Teclear("2512");
         d.PulsarTecla(vbKeyBack);
         d.Teclear("0");
       },
       "0"},
      {"C",
       [](F_IMPRESORA& d) {
         d.Teclear("2512");
         d.PulsarTecla(vbKeyDelete);
       },
       ""},
      {"C", [](F_IMPRESORA& d) { d.Teclear("251220041"); }, "25/12/2004"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.esperado);
    std::string fecha;
    Mostrar(
        [&](F_IMPRESORA& d) {
          c.teclear(d);
          // Read while the window is open and without pressing Aceptar, so the text is what typing
          // alone produced, before any check of the date.
          fecha = d.txt(3).Text();
        },
        c.idioma);
    EXPECT_EQ(c.esperado, fecha);
  }
}

TEST_F(DialogoImpresion, RefusesAnInvalidDate) {
  // With a place stored, the date is the only thing left to refuse. Otherwise the box could be the
  // one for the missing place.
  PonerIni("Localidad", "BILBAO");
  for (const char* idioma : {"C", "E"}) {
    SCOPED_TRACE(idioma);
    cajas_->cajas.clear();
    bool focoEnFecha = false;
    auto f = Mostrar(
        [&](F_IMPRESORA& d) {
          // Both are 31 February 2004, in the order of each language: eight digits that fill the
          // box but name no day of the calendar.
          d.Teclear(std::string(idioma) == "E" ? "20040231" : "31022004");
          d.Cmd(0).Clic();
          focoEnFecha = d.ActiveControl() == &d.txt(3);
        },
        idioma);
    EXPECT_FALSE(f->booAceptarPulsado);
    ASSERT_EQ(1u, cajas_->cajas.size());
    EXPECT_EQ(std::string(idioma) == "E" ? "Data oker dago" : "Fecha incorrecta",
              cajas_->cajas[0].texto);
    EXPECT_EQ(std::string(idioma) == "E" ? "Inprimatzeko aukerak" : "Opciones de Impresión",
              cajas_->cajas[0].titulo);
    EXPECT_TRUE(focoEnFecha);
  }
}

// With the administration's copies hidden, 0 copies for the interested party
// would print nothing: refused whatever the settings hold for the hidden box.
TEST_F(DialogoImpresion, CopiesCountOnlyWhereTheyAreShown) {
  // The administration's 5 copies decide the zero cases. Shown, they make up for 0 copies for the
  // interested party; hidden, they do not count and 0 is refused. A negative number is refused in
  // both, even with the 5 beside it.
  PonerIni("Localidad", "BILBAO");
  PonerIni("Administracion", "5");
  struct {
    bool administracion;
    std::string interesado;
    bool aceptado;
  } casos[] = {{false, "0", false},
               {true, "0", true},
               {false, "2", true},
               // Negative copies used to be accepted and stored, and printed nothing.
               {false, "-5", false},
               {true, "-5", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.administracion) + c.interesado);
    cajas_->cajas.clear();
    std::string etiqueta;
    bool visibles = true;
    auto f = Mostrar(
        [&](F_IMPRESORA& d) {
          etiqueta = d.Lbl(1).Caption();
          visibles = d.Lbl(2).Visible() && d.txt(2).Visible();
          d.txt(1).Text(c.interesado);
          // Setting a command button's Value to True presses it, so this runs the same checks as a
          // click.
          d.Cmd(0).Value(true);
        },
        "C", c.administracion);
    EXPECT_EQ(c.administracion ? "Copias Interesado" : "Número de copias", etiqueta);
    EXPECT_EQ(c.administracion, visibles);
    EXPECT_EQ(c.aceptado, f->booAceptarPulsado);
    if (c.aceptado) {
      EXPECT_EQ(c.interesado, Ini("Interesado"));
    } else {
      // The settings carry over from case to case, so a refused number is compared with what is
      // there: nothing in the first case, and the 2 accepted by the third when -5 is tried.
      EXPECT_NE(c.interesado, Ini("Interesado"));
    }
    if (!c.aceptado) {
      ASSERT_EQ(1u, cajas_->cajas.size());
      EXPECT_EQ("El número de copias no puede ser 0", cajas_->cajas[0].texto);
    }
  }
}

// Enter in a box is the default button's: Aceptar runs its checks.
TEST_F(DialogoImpresion, EnterInABoxPressesAceptar) {
  // A stored place lets the checks pass, so the Enter pressed in that box can be seen to accept
  // and store.
  PonerIni("Localidad", "TOLOSA");
  auto f = Mostrar([](F_IMPRESORA& d) {
    d.txt(0).SetFocus();
    d.PulsarTecla(vbKeyReturn);
  });
  EXPECT_TRUE(f->booAceptarPulsado);
  EXPECT_EQ("TOLOSA", Ini("Localidad"));
}

TEST_F(DialogoImpresion, LeavingACopiesBoxShowsItAsANumber) {
  std::string interesado;
  Mostrar([&](F_IMPRESORA& d) {
    // The box opens with 1. After a 0 is typed and Tab moves the focus away, it must read 1 again,
    // with no trace of the extra zero.
    d.txt(1).SetFocus();
    d.Teclear("0");
    d.PulsarTecla(vbKeyTab);
    interesado = d.txt(1).Text();
  });
  EXPECT_EQ("1", interesado);
}

TEST_F(DialogoImpresion, StoredPrinterIsSelectedWhenInstalled) {
  struct {
    std::string guardada;
    // A stored printer that is no longer in the list must not leave the choice empty: the dialog
    // falls back on the current printer.
    std::string elegida;
  } casos[] = {{"Otra impresora", "Otra impresora"}, {"Retirada", "Impresora de pruebas"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.guardada);
    PonerIni("Impresora", c.guardada);
    std::string elegida;
    Mostrar([&](F_IMPRESORA& d) { elegida = d.cboImpresoras->Text(); });
    EXPECT_EQ(c.elegida, elegida);
  }
}

TEST_F(DialogoImpresion, NoPrinterDisablesAceptar) {
  // Both the list and the default have to go; with nothing to print on, there is nothing Aceptar
  // could accept.
  impresora_->impresoras.clear();
  impresora_->porDefecto.clear();
  bool habilitado = true;
  Mostrar([&](F_IMPRESORA& d) { habilitado = d.Cmd(0).Enabled(); });
  EXPECT_FALSE(habilitado);
}

TEST_F(DialogoImpresion, CancelarStoresNothing) {
  // Cancelar is the cancel button: Esc and Alt+C press it as a click does.
  const std::function<void(F_IMPRESORA&)> pulsaciones[] = {
      [](F_IMPRESORA& d) { d.Cmd(1).Clic(); },
      [](F_IMPRESORA& d) { d.PulsarTecla(vbKeyEscape); },
      [](F_IMPRESORA& d) { d.PulsarTecla('C', vbAltMask); },
  };
  for (const auto& pulsar : pulsaciones) {
    bool abierta = true;
    auto f = Mostrar([&](F_IMPRESORA& d) {
      // Changes a box first, so that there is something to lose: neither the typed place nor any
      // other setting may reach the file.
      d.txt(0).Text("VITORIA");
      pulsar(d);
      // Read inside the driver, straight after the key or click, to show that this press closed
      // the window and not the end of the driver.
      abierta = d.Visible();
    });
    EXPECT_FALSE(abierta);
    EXPECT_FALSE(f->booAceptarPulsado);
    EXPECT_FALSE(ExisteIni());
  }
}

TEST_F(DialogoImpresion, BasqueTexts) {
  Mostrar(
      [](F_IMPRESORA& d) {
        EXPECT_EQ("Inprimatzeko aukerak", d.Caption());
        EXPECT_EQ("Herria", d.Lbl(0).Caption());
        EXPECT_EQ("Aldakien Kopurua", d.Lbl(1).Caption());
        EXPECT_EQ("&Ezeztatu", d.Cmd(1).Caption());
        EXPECT_EQ("2004/12/25", d.txt(3).Text());
      },
      "E", false);
}

TEST_F(DialogoImpresion, UnknownParameterKeys) {
  // The form is never shown here: the parameters can be asked for on a form that has only been
  // constructed. An unknown key gives "" or is not accepted, with a box in both cases, and raises
  // nothing.
  F_IMPRESORA f;
  EXPECT_EQ("", f.strValorParametro("XYZ"));
  f.strValorParametro("XYZ", "1");
  ASSERT_EQ(2u, cajas_->cajas.size());
  EXPECT_EQ("No existe la clave: XYZ", cajas_->cajas[0].texto);
  EXPECT_EQ("Get Parametros", cajas_->cajas[0].titulo);
  EXPECT_EQ("Intentaba insertar una Clave XYZ incorrecta", cajas_->cajas[1].texto);
  EXPECT_EQ("Let Parametro", cajas_->cajas[1].titulo);
  EXPECT_EQ("1", f.strValorParametro("INT"));
}

TEST_F(DialogoImpresion, RecuperarDatosImpresionUsesTheWindow) {
  PonerIni("Localidad", "IRUN");
  PonerIni("Interesado", "3");
  PonerIni("Impresora", "Otra impresora");
  // The dashes and the -1 are marks that no dialog would return, so a value that was not handed
  // back shows up at once.
  std::string lugar = "-", fecha = "-", impresora = "-";
  int16_t copias = -1;
  {
    // Each driver lives in a block of its own, so it is gone before the next one is set up for the
    // following show.
    ConductorPrueba conductor([](Form& form) {
      auto& d = dynamic_cast<F_IMPRESORA&>(form);
      // This routine asks for a single number of copies, so the administration's box must be
      // hidden.
      EXPECT_FALSE(d.txt(2).Visible());
      d.Cmd(0).Clic();
    });
    EXPECT_TRUE(PRINCIPAL::booRecuperarDatosImpresion("C", lugar, fecha, impresora, copias));
  }
  EXPECT_EQ("IRUN", lugar);
  EXPECT_EQ("25/12/2004", fecha);
  EXPECT_EQ("Otra impresora", impresora);
  EXPECT_EQ(3, copias);
  // A procedure in language "" is Spanish: the dialog used to open in
  // Basque with a Spanish date.
  {
    std::string caption, etiqueta;
    ConductorPrueba conductor([&](Form& form) {
      auto& d = dynamic_cast<F_IMPRESORA&>(form);
      caption = d.Caption();
      etiqueta = d.Lbl(3).Caption();
      d.Cmd(0).Clic();
    });
    EXPECT_TRUE(PRINCIPAL::booRecuperarDatosImpresion("", lugar, fecha, impresora, copias));
    EXPECT_EQ("Opciones de Impresión", caption);
    EXPECT_EQ("Fecha", etiqueta);
    EXPECT_EQ("25/12/2004", fecha);
  }
  {
    ConductorPrueba conductor([](Form& form) { dynamic_cast<F_IMPRESORA&>(form).Cmd(1).Clic(); });
    // Puts the mark back before cancelling. A cancelled dialog answers False and must leave the
    // caller's place as it was.
    lugar = "-";
    EXPECT_FALSE(PRINCIPAL::booRecuperarDatosImpresion("C", lugar, fecha, impresora, copias));
    EXPECT_EQ("-", lugar);
  }
}

}  // namespace
}  // namespace QZTramites
