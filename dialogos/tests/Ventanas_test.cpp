/*
 * Drives the dialog wrapper classes with no user present and checks what they show, report and
 * leave on disk. A test sets the wrapper's properties, installs an action for the window type with
 * Conducir and calls the show method; the action then works on the open window and copies out what
 * is checked afterwards. Message boxes go to a GrabadorMensajes, files to a CarpetaPrueba, and
 * links and the save dialog to EscritorioPrueba, which the ConEscritorio fixture swaps in and out.
 * These recorders must be in place before the show call. The last test covers the factory that
 * creates the classes by name.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <cerrno>
#include "dialogos/Fabrica.h"
#include "dialogos/FormAcercade.h"
#include "dialogos/FormAtencion.h"
#include "dialogos/FormInformativo.h"
#include "dialogos/FormPresentacion.h"
#include "dialogos/FormProgreso.h"
#include "dialogos/clsFormAcercade.h"
#include "dialogos/clsFormAtencion.h"
#include "dialogos/clsFormCarga.h"
#include "dialogos/clsFormInformativo.h"
#include "dialogos/clsFormPreImpresion.h"
#include "dialogos/clsFormPresentacion.h"
#include "dialogos/clsFormProgreso.h"
#include "dialogos/clsFormSaveAs.h"
#include "dialogos/iDor.h"
#include "dialogos/iDorvan.h"
#include "dialogos/tests/Ayudas.h"

#include "plataforma/ErrorVB.h"
#include "plataforma/Ficheros.h"
#include "plataforma/MsgBox.h"
#include "plataforma/formas/Escritorio.h"
#include "pruebas/CarpetaPrueba.h"
#include "pruebas/FallosRutinas.h"

namespace QZDialogos {
namespace {

using namespace plataforma::formas;
using plataforma::pruebas::CarpetaPrueba;
using pruebas::Conducir;

// The window appears when the file, the section or the key is missing, or when the value is S. "
// s " still counts as S, so spaces and case are ignored, but the whole value must match: "Si" and
// an empty value both hide the window.
TEST(clsFormInformativo, ShownUnlessTheSettingSaysOtherwise) {
  plataforma::GrabadorMensajes cajas;
  CarpetaPrueba carpeta;
  struct {
    const char* contenido;  // nullptr: no file
    bool mostrada;
  } casos[] = {{nullptr, true},
               {"[Otra]\r\nX=1\r\n", true},
               {"[Preferencias]\r\nVentanaInicial=  s \r\n", true},
               {"[Preferencias]\r\nVentanaInicial=N\r\n", false},
               {"[Preferencias]\r\nVentanaInicial=\r\n", false},
               {"[Preferencias]\r\nVentanaInicial=Si\r\n", false}};
  // Numbers the files, so that a setting written by one case is not read by the next.
  int n = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.contenido ? c.contenido : "(sin fichero)");
    const std::string ini = carpeta("prefs" + std::to_string(n++) + ".ini");
    // Crear takes a name relative to the test folder, so the folder and the separator after it
    // (the + 1) are cut off the full path.
    if (c.contenido) carpeta.Crear(ini.substr(carpeta().size() + 1), c.contenido);
    clsFormInformativo info;
    info.StrFicheroINI(ini);
    info.ColMensajes(pruebas::Mensajes(6));
    // Set only inside the action, so it stays false when the window does not open.
    bool mostrada = false;
    auto conductor = Conducir<FormInformativo>([&](FormInformativo& f) {
      mostrada = true;
      EXPECT_EQ("Texto 5", f.Chck->Caption());
      // Ticking the box before closing is what turns the answer into the "N" expected below.
      f.Chck->Clic();
      f.Cmd(0).Clic();
    });
    info.MostrarFormInformativo();
    EXPECT_EQ(c.mostrada, mostrada);
    if (c.mostrada) {
      EXPECT_EQ("N", info.strValorMostrarVentana());
    } else {
      // When the window is skipped its file must stay exactly as it was. The case with no file
      // expects the window, so contenido is not null here.
      EXPECT_EQ(c.contenido, carpeta.Leer(ini.substr(carpeta().size() + 1)));
    }
  }
  const std::string nuevo = carpeta("nuevo.ini");
  clsFormInformativo info;
  info.StrFicheroINI(nuevo);
  {
    // The inner block destroys this conductor before the next one is installed for the same window
    // type; info itself is reused for all three showings.
    auto conductor = Conducir<FormInformativo>([](FormInformativo& f) { f.Cmd(0).Clic(); });
    info.MostrarFormInformativo();
  }
  EXPECT_FALSE(plataforma::ExisteRuta(nuevo));
  {
    // Two clicks leave the box unticked, which must count as no change: the file is still not
    // created.
    auto conductor = Conducir<FormInformativo>([](FormInformativo& f) {
      f.Chck->Clic();
      f.Chck->Clic();
      f.Cmd(0).Clic();
    });
    info.MostrarFormInformativo();
  }
  EXPECT_FALSE(plataforma::ExisteRuta(nuevo));
  {
    auto conductor = Conducir<FormInformativo>([](FormInformativo& f) {
      f.Chck->Clic();
      f.Cmd(0).Clic();
    });
    info.MostrarFormInformativo();
  }
  // Only a ticked box writes. The file did not exist, so the section, the key and the line ends
  // all come from this one write.
  EXPECT_EQ("[Preferencias]\r\nVentanaInicial=N\r\n", carpeta.Leer("nuevo.ini"));
  EXPECT_TRUE(cajas->cajas.empty());
}

// The folder no/existe is not there, so saving the setting fails once the window closes. The
// failure is reported in one information box and does not escape as an exception, which would end
// the test at the show call.
TEST(clsFormInformativo, SettingThatCannotBeWrittenShowsTheBox) {
  plataforma::GrabadorMensajes cajas;
  CarpetaPrueba carpeta;
  clsFormInformativo info;
  info.StrFicheroINI(carpeta("no/existe/prefs.ini"));
  auto conductor = Conducir<FormInformativo>([](FormInformativo& f) {
    f.Chck->Clic();
    f.Cmd(0).Clic();
  });
  info.MostrarFormInformativo();
  ASSERT_EQ(1u, cajas->cajas.size());
  EXPECT_EQ("Mostrar Informativo", cajas->cajas[0].titulo);
  EXPECT_EQ(plataforma::vbInformation, cajas->cajas[0].botones);
}

// The Spanish properties are set first, but Basque comes first in the window: title 0 and messages
// 0 and 1 are Basque, title 1 and messages 2 and 3 Spanish. Swapping the indexes would put the
// texts under the wrong title.
TEST(clsFormPresentacion, CopiesTheTextsAndEnterCloses) {
  clsFormPresentacion p;
  p.strTituloCas("Bienvenido");
  p.strMsgCas1("uno");
  p.strMsgCas2("dos");
  p.strTituloEus("Ongi etorri");
  p.strMsgEus1("bat");
  p.strMsgEus2("bi");
  std::vector<std::string> textos;
  bool abierta = true;
  auto conductor = Conducir<FormPresentacion>([&](FormPresentacion& f) {
    textos = {f.lblTitulo(0).Caption(), f.lblMsg(0).Caption(), f.lblMsg(1).Caption(),
              f.lblTitulo(1).Caption(), f.lblMsg(2).Caption(), f.lblMsg(3).Caption(),
              f.cmdAceptar->Caption()};
    f.PulsarTecla(vbKeyReturn);
    // Read inside the action, right after the key, to prove that Enter itself closed the window.
    abierta = f.Visible();
  });
  p.Show();
  EXPECT_EQ((std::vector<std::string>{"Ongi etorri", "bat", "bi", "Bienvenido", "uno", "dos",
                                      "Onartu/Aceptar"}),
            textos);
  EXPECT_FALSE(abierta);
}

// The language code is compared with its case: "EUS" gives the Basque button, while "eus" and an
// empty code fall back to Spanish.
TEST(clsFormAcercade, ModalWithItsButtonInTheLanguageAsked) {
  struct {
    const char* idioma;
    const char* boton;
  } casos[] = {{"EUS", "&Onartu"}, {"eus", "&Aceptar"}, {"", "&Aceptar"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idioma);
    clsFormAcercade a;
    a.strIdioma(c.idioma);
    a.strCASTitulo("Título");
    a.strPieIzqdo("Versión 1.0");
    std::string boton;
    bool visible = false;
    int32_t alto = 0;
    auto conductor = Conducir<FormAcercade>([&](FormAcercade& f) {
      boton = f.cmdAceptar->Caption();
      visible = f.cmdAceptar->Visible();
      // The height with the button showing. The loading window further down uses the same form
      // without it and is 545 units shorter: 5970 - 5425.
      alto = f.Height();
      EXPECT_EQ("Título", f.lblCASTitulo->Caption());
      EXPECT_EQ("Versión 1.0", f.lblPieIzq->Caption());
      f.cmdAceptar->Clic();
    });
    a.Show();
    EXPECT_EQ(c.boton, boton);
    EXPECT_TRUE(visible);
    EXPECT_EQ(5970, alto);
  }
}

// clsFormCarga shows the same FormAcercade as the test above, but without waiting for it to close.
// The installed action would run if this Show were modal, so its counter must stay at 0.
TEST(clsFormCarga, ReturnsAtOnceWithoutTheButtonAndRefreshes) {
  int vecesConducido = 0;
  auto conductor = Conducir<FormAcercade>([&](FormAcercade&) { ++vecesConducido; });
  auto carga = std::make_shared<clsFormCarga>();
  carga->strEUSTitulo("Kargatzen");
  // The window already has a handle before Show, although it is not visible yet.
  EXPECT_NE(0, carga->hWnd());
  EXPECT_FALSE(carga->Ventana().Visible());
  carga->Show();
  // This reference points into the window that carga holds; it must not be used after the reset at
  // the end.
  FormAcercade& f = carga->Ventana();
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(0, vecesConducido);
  EXPECT_FALSE(f.cmdAceptar->Visible());
  EXPECT_EQ(5425, f.Height());
  EXPECT_EQ("Kargatzen", f.lblEUSTitulo->Caption());
  // A property set while the window is open is only stored. The label keeps the old text until
  // Refrescar copies it over.
  carga->strEUSTitulo("Prest");
  EXPECT_EQ("Kargatzen", f.lblEUSTitulo->Caption());
  carga->Refrescar();
  EXPECT_EQ("Prest", f.lblEUSTitulo->Caption());
  carga.reset();  // unloads its window
}

TEST(clsFormProgreso, ObserverMovesTheBar) {
  clsFormProgreso p;
  p.strTitulo("Copiando");
  p.strMensaje("Paso 1");
  p.Show();
  FormProgreso& f = p.Ventana();
  EXPECT_EQ("Copiando", f.Caption());
  // Changing the title after Show does not reach the open window by itself.
  p.strTitulo("Otro");
  EXPECT_EQ("Copiando", f.Caption());
  // The cases run in order on one window, because an empty Variant leaves the bar where it was: 0
  // at the start, 44 after 43.5. Halves round to the even number, so 42.5 gives 42 and 43.5 gives
  // 44. Text is converted too, with a point or a comma as the decimal mark: "43,5" also gives 44.
  struct {
    plataforma::Variant valor;
    double posicion;
  } casos[] = {{plataforma::Variant(), 0},        {plataforma::Variant(50), 50},
               {plataforma::Variant(42.5), 42},   {plataforma::Variant(43.5), 44},
               {plataforma::Variant(), 44},       {plataforma::Variant("42.5"), 42},
               {plataforma::Variant("43,5"), 44}, {plataforma::Variant("7"), 7}};
  for (auto& c : casos) {
    SCOPED_TRACE(c.posicion);
    p.obsUpdate(c.valor);
    EXPECT_EQ(c.posicion, f.prgProgreso->Value());
  }
  // Text that is not a number raises an error, and the bar keeps the 7 of the last case.
  plataforma::Variant texto("mucho");
  EXPECT_THROW(p.obsUpdate(texto), plataforma::ErrorVB);
  EXPECT_EQ(7, f.prgProgreso->Value());
  // A position out of range leaves the window as it was, message included.
  p.strMensaje("Paso 2");
  // The setter accepts 150 without complaint; the range is checked in Refrescar, which raises
  // error 380.
  p.intProgreso(150);
  try {
    p.Refrescar();
    ADD_FAILURE() << "150 was taken";
  } catch (const plataforma::ErrorVB& e) {
    EXPECT_EQ(380, e.Number());
  }
  EXPECT_EQ(7, f.prgProgreso->Value());
  EXPECT_EQ("Paso 1", f.lblMensaje->Caption());
  // obsUpdate checks the range as well, below zero this time, and also before touching the label:
  // "Paso 2" is still waiting.
  plataforma::Variant fuera(int16_t{-1});
  EXPECT_THROW(p.obsUpdate(fuera), plataforma::ErrorVB);
  EXPECT_EQ(7, f.prgProgreso->Value());
  EXPECT_EQ("Paso 1", f.lblMensaje->Caption());
  // Once the stored position is valid, the same Refrescar delivers the message held back by the
  // failed attempts.
  p.intProgreso(100);
  p.Refrescar();
  EXPECT_EQ("Paso 2", f.lblMensaje->Caption());
  EXPECT_EQ(100, f.prgProgreso->Value());
}

// A desktop that writes down the links it is asked to open and answers the
// save dialog from a queue.
class EscritorioPrueba : public Escritorio {
 public:
  // Every link asked for is recorded, refused or not, so a test sees attempts as well as
  // successes. Nothing is opened; the result is just what EnlacePermitido says.
  bool AbrirEnlace(const std::string& enlace) override {
    enlaces.push_back(enlace);
    return EnlacePermitido(enlace);
  }
  // Records the request first, then takes the next answer from the front of the queue. With the
  // queue empty it returns nullopt, the same answer as a queued cancel.
  std::optional<std::string> GuardarComo(const Dialogo& d) override {
    dialogos.push_back(d);
    if (respuestas.empty()) return std::nullopt;
    auto r = respuestas.front();
    respuestas.erase(respuestas.begin());
    return r;
  }
  std::vector<std::string> enlaces;
  std::vector<Dialogo> dialogos;
  // One entry is used up per dialog; nullopt stands for cancel and a string for the full path
  // chosen.
  std::vector<std::optional<std::string>> respuestas;
};

// Puts the recording desktop in place for one test and restores the former one afterwards, so that
// later tests do not write into a desktop that belongs to this one.
class ConEscritorio : public ::testing::Test {
 protected:
  // EstablecerEscritorio hands back the desktop it replaces, which TearDown needs.
  void SetUp() override { anterior_ = EstablecerEscritorio(escritorio); }
  void TearDown() override { EstablecerEscritorio(anterior_); }
  // Shared ownership lets the test read the records and fill the queue while the same object is
  // installed as the desktop.
  std::shared_ptr<EscritorioPrueba> escritorio = std::make_shared<EscritorioPrueba>();
  plataforma::GrabadorMensajes cajas;

 private:
  std::shared_ptr<Escritorio> anterior_;
};

using clsFormAtencionPrueba = ConEscritorio;

TEST_F(clsFormAtencionPrueba, LinksOpenOnlyTheAddresses) {
  clsFormAtencion a;
  a.strCaptionForm("Atención al usuario");
  a.strIdioma("EUS");
  a.strIMPEmail(0, "Correo:");
  a.strIMPEmail(1, "impuestos@example.org");
  a.strIMPEmail(2, "(respuesta en 48 h)");
  a.strFUNEmail(1, "soporte@example.org");
  a.strWeb(0, "Web:");
  a.strWeb(1, "www.example.org");
  a.strVigencia("Válido desde enero");
  std::string caption, boton;
  int32_t arriba = 0;
  auto conductor = Conducir<FormAtencion>([&](FormAtencion& f) {
    caption = f.Caption();
    boton = f.cmdAceptar->Caption();
    arriba = f.lblConsulta->Top();
    EXPECT_EQ("(respuesta en 48 h)", f.lblIMPEmail(2).Caption());
    f.lblIMPEmail(0).Clic();
    f.lblIMPEmail(2).Clic();
    // The pointer shape is checked after a mouse move over the label, since it is the move that
    // sets it off in this test.
    f.lblIMPEmail(1).MoverRaton(10, 10);
    EXPECT_EQ(vbCustom, f.lblIMPEmail(1).MousePointer());
    f.lblIMPEmail(1).Clic();
    f.lblFUNEmail(1).Clic();
    f.lblWeb(0).Clic();
    f.lblWeb(1).Clic();
    f.cmdAceptar->Clic();
  });
  a.Show();
  EXPECT_EQ("Atención al usuario", caption);
  EXPECT_EQ("&Onartu", boton);
  EXPECT_EQ((std::vector<std::string>{"mailto:impuestos@example.org", "mailto:soporte@example.org",
                                      "http://www.example.org"}),
            escritorio->enlaces);
  // A validity text made only of blanks counts as none: the label ends up empty and lblConsulta
  // sits 300 units lower than with the text.
  a.strVigencia("   ");
  int32_t arribaSin = 0;
  // Starts with a value the window would not give, so the empty string checked below proves that
  // the second action ran.
  std::string vigencia = "x";
  auto otro = Conducir<FormAtencion>([&](FormAtencion& f) {
    arribaSin = f.lblConsulta->Top();
    vigencia = f.lblVigencia->Caption();
    f.CerrarConAspa();
  });
  a.Show();
  EXPECT_EQ(300, arribaSin - arriba);
  EXPECT_EQ("", vigencia);
}

// Mail texts take indexes 0 to 2 and web texts 0 to 1. The values just outside, -1 and 3 for mail
// and 2 for web, raise error 9, and a refused write leaves the stored texts alone.
TEST_F(clsFormAtencionPrueba, IndexOutsideTheArrayRaisesNine) {
  clsFormAtencion a;
  a.strIMPEmail(1, "a@b.c");
  for (int16_t i : {-1, 3}) {
    try {
      a.strIMPEmail(i, "x");
      ADD_FAILURE();
    } catch (const plataforma::ErrorVB& e) {
      EXPECT_EQ(9, e.Number());
    }
  }
  EXPECT_THROW(a.strWeb(2, "x"), plataforma::ErrorVB);
  EXPECT_EQ("a@b.c", a.Ventana().strIMPEmail[1]);
  EXPECT_EQ("", a.Ventana().strIMPEmail[2]);
}

class clsFormSaveAsPrueba : public ConEscritorio {
 protected:
  CarpetaPrueba carpeta;
  clsFormSaveAs s;
  // The base SetUp must run too, or the save dialog would go to the former desktop. The member s
  // is built before SetUp, yet its dialogs reach the new desktop, so clsFormSaveAs looks the
  // desktop up after construction.
  void SetUp() override {
    ConEscritorio::SetUp();
    carpeta.Crear("origen.txt", "nuevo");
    s.strArchivoOrigen(carpeta("origen.txt"));
    s.strTitulo("Guardar como");
    s.strDirInicial(carpeta());
    s.strArchivoDestino("copia.txt");
  }
};

// One object is shown twice. The first answer copies the file; the second is a cancel, which must
// turn booGuardado back to false instead of keeping the earlier success.
TEST_F(clsFormSaveAsPrueba, CopiesToTheChosenNameAndCancelSavesNothing) {
  // The pattern comes first and the description second.
  s.AddTipo("*.txt", "Texto");
  s.AddTipo("*.*", "Todos");
  escritorio->respuestas = {carpeta("copia.txt"), std::nullopt};
  s.Show(0);
  EXPECT_TRUE(s.booGuardado());
  EXPECT_EQ("nuevo", carpeta.Leer("copia.txt"));
  // After the dialog the destination holds the full path chosen, no longer the bare name that was
  // proposed.
  EXPECT_EQ(carpeta("copia.txt"), s.strArchivoDestino());
  ASSERT_EQ(1u, escritorio->dialogos.size());
  const auto& d = escritorio->dialogos[0];
  EXPECT_EQ("Guardar como", d.titulo);
  EXPECT_EQ(carpeta(), d.carpeta);
  EXPECT_EQ("copia.txt", d.nombre);
  ASSERT_EQ(2u, d.filtros.size());
  EXPECT_EQ("Texto", d.filtros[0].descripcion);
  EXPECT_EQ("*.*", d.filtros[1].patron);
  s.Show(0);
  EXPECT_FALSE(s.booGuardado());
  EXPECT_TRUE(cajas->cajas.empty());
}

// A source of blanks counts as missing. The check comes before the dialog, so the user is not
// asked for a name that could not be used, and here the error reaches the caller.
TEST_F(clsFormSaveAsPrueba, BlankSourceRaises327BeforeTheDialog) {
  s.strArchivoOrigen("   ");
  try {
    s.Show(0);
    ADD_FAILURE();
  } catch (const plataforma::ErrorVB& e) {
    EXPECT_EQ(327, e.Number());
    EXPECT_EQ("No se encontró el valor de datos con nombre", e.Description());
  }
  EXPECT_TRUE(escritorio->dialogos.empty());
  EXPECT_FALSE(s.booGuardado());
}

TEST_F(clsFormSaveAsPrueba, AsksBeforeReplacingAndNeverCopiesOverTheSource) {
  carpeta.Crear("viejo.txt", "viejo");
  // One answer per Show: an existing file that the user declines to replace, the same file
  // accepted, and then the source itself.
  escritorio->respuestas = {carpeta("viejo.txt"), carpeta("viejo.txt"), carpeta("origen.txt")};
  cajas->respuestas = {plataforma::vbNo, plataforma::vbYes};
  s.Show(0);
  EXPECT_FALSE(s.booGuardado());
  EXPECT_EQ("viejo", carpeta.Leer("viejo.txt"));
  ASSERT_EQ(1u, cajas->cajas.size());
  EXPECT_EQ(carpeta("viejo.txt") + " ya existe.\r\n¿Desea reemplazarlo?", cajas->cajas[0].texto);
  EXPECT_EQ("Guardar como", cajas->cajas[0].titulo);
  s.Show(0);
  EXPECT_TRUE(s.booGuardado());
  EXPECT_EQ("nuevo", carpeta.Leer("viejo.txt"));
  s.Show(0);
  EXPECT_FALSE(s.booGuardado());
  // Copying a file onto itself could empty it, so this choice is refused before any copy, with a
  // notice in place of the question.
  EXPECT_EQ("nuevo", carpeta.Leer("origen.txt"));
  // Copying onto the source was refused without a word.
  ASSERT_EQ(3u, cajas->cajas.size());
  EXPECT_EQ(
      "No se puede copiar " + carpeta("origen.txt") + " sobre sí mismo.\r\nElija otro nombre.",
      cajas->cajas[2].texto);
  EXPECT_EQ(plataforma::vbOKOnly + plataforma::vbExclamation, cajas->cajas[2].botones);
  EXPECT_EQ("Guardar como", cajas->cajas[2].titulo);
}

// A folder chosen as the target was offered for replacing and then failed
// silently; a new "OTRO.txt" asked and overwrote "otro.txt"; the question
// was in Spanish only.
TEST_F(clsFormSaveAsPrueba, SaysWhyAFolderIsRefusedAndWritesOnlyTheNameChosen) {
  carpeta.Crear("otro.txt", "otro");
  // Creating a file below it also creates the folder "dentro", which the first two cases choose as
  // the target.
  carpeta.Crear("dentro/nada.txt", "");
  // caja is a piece of the expected box text, and an empty one means that no box may appear.
  // "OTRO.txt" asks nothing although "otro.txt" exists, because it is a different name.
  struct {
    std::string idioma;
    std::string elegido;
    std::string caja;
    bool guardado;
  } casos[] = {
      {"CAS", "dentro", " es una carpeta.\r\nElija un nombre de archivo.", false},
      {"EUS", "dentro", " karpeta bat da.\r\nAukeratu fitxategi-izen bat.", false},
      {"EUS", "origen.txt", "Ezin da ", false},
      {"EUS", "otro.txt", " badago lehendik.\r\nOrdeztu nahi duzu?", false},
      {"CAS", "OTRO.txt", "", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idioma + " " + c.elegido);
    // The message language is shared by the whole program, not held by s, so it is set for each
    // case and put back to Spanish after the loop.
    iDor::IdiomaMensajes(c.idioma);
    cajas->cajas.clear();
    // The No matters to the "otro.txt" case alone: the question is asked and the file must keep
    // its content.
    cajas->respuestas = {plataforma::vbNo};
    escritorio->respuestas = {carpeta(c.elegido)};
    s.Show(0);
    EXPECT_EQ(c.guardado, s.booGuardado());
    if (c.caja.empty()) {
      EXPECT_TRUE(cajas->cajas.empty());
    } else {
      ASSERT_EQ(1u, cajas->cajas.size());
      EXPECT_NE(std::string::npos, cajas->cajas[0].texto.find(c.caja)) << cajas->cajas[0].texto;
    }
  }
  iDor::IdiomaMensajes("CAS");
  EXPECT_EQ("otro", carpeta.Leer("otro.txt"));
  EXPECT_EQ("nuevo", carpeta.Leer("OTRO.txt"));
  EXPECT_EQ("nuevo", carpeta.Leer("origen.txt"));
  // Both spellings are expected side by side, which needs a file system that tells upper from
  // lower case.
  EXPECT_EQ((std::vector<std::string>{"OTRO.txt", "dentro", "origen.txt", "otro.txt"}),
            carpeta.Nombres());
}

TEST_F(clsFormSaveAsPrueba, FailedCopyLeavesTheOldFile) {
  carpeta.Crear("viejo.txt", "viejo");
  cajas->respuestas = {plataforma::vbYes};
  escritorio->respuestas = {carpeta("viejo.txt"), carpeta("falta/copia.txt")};
  // The hook returns an error number for renames and 0, meaning no failure, for other operations.
  // So the new content can be written, but its last step into place fails.
  auto anterior =
      plataforma::EstablecerFallosFicheros([](plataforma::OperacionFichero op, const std::string&) {
        return op == plataforma::OperacionFichero::Renombrado ? EIO : 0;
      });
  s.Show(0);
  plataforma::EstablecerFallosFicheros(anterior);
  EXPECT_FALSE(s.booGuardado());
  EXPECT_EQ("viejo", carpeta.Leer("viejo.txt"));
  // The list of names proves that the failed copy leaves no temporary file behind, besides keeping
  // the old content.
  EXPECT_EQ((std::vector<std::string>{"origen.txt", "viejo.txt"}), carpeta.Nombres());
  // With the hook removed, this copy fails by itself, because the folder "falta" does not exist.
  // The destination still reports the path chosen.
  s.Show(0);
  EXPECT_FALSE(s.booGuardado());
  EXPECT_EQ(carpeta("falta/copia.txt"), s.strArchivoDestino());
}

// The name has 300 letters plus ".txt", 304 characters, and must arrive uncut. No answer is
// queued, so the dialog counts as cancelled.
TEST_F(clsFormSaveAsPrueba, LongProposedNamesReachTheDialog) {
  s.strArchivoDestino(std::string(300, 'a') + ".txt");
  s.Show(0);
  ASSERT_EQ(1u, escritorio->dialogos.size());
  EXPECT_EQ(304u, escritorio->dialogos[0].nombre.size());
}

// A routine that fails inside shows its own box, or none, and gives its
// fallback: no window created, no window shown, no file written.
TEST_F(clsFormSaveAsPrueba, ProvokedRoutineFailuresShowTheirBoxesAndFallBack) {
  const std::string cinco = plataforma::DescripcionError(plataforma::vbErrLlamadaNoValida);
  // Each entry gives the class, the routine that is made to fail, the code that calls it, and the
  // boxes expected, written as title, buttons and text. An empty string means that no box is
  // shown.
  plataforma::pruebas::ComprobarFallosDeRutinas({
      {"clsFormPreImpresion", "booInicializar",
       [] {
         clsFormPreImpresion pre;
         EXPECT_FALSE(pre.booInicializar("FORMOPCIONES"));
       },
       "Inicializar | 64 | " + cinco + "\n"},
      {"clsFormInformativo", "strValorMostrarVentana",
       [&] {
         clsFormInformativo info;
         info.StrFicheroINI(carpeta("prefs.ini"));
         // With no settings file the window would normally open, so staying false shows that the
         // failure was treated as "do not show".
         bool mostrada = false;
         auto conductor = Conducir<FormInformativo>([&](FormInformativo& f) {
           mostrada = true;
           f.Cmd(0).Clic();
         });
         info.MostrarFormInformativo();
         EXPECT_FALSE(mostrada);
       },
       ""},
      {"clsFormSaveAs", "Show",
       [&] {
         // This answer would lead to a copy if the dialog were reached. It is not, so neither a
         // dialog nor a file may appear.
         escritorio->respuestas = {carpeta("copia.txt")};
         s.Show(0);
         EXPECT_FALSE(s.booGuardado());
         EXPECT_TRUE(escritorio->dialogos.empty());
         EXPECT_FALSE(plataforma::ExisteRuta(carpeta("copia.txt")));
       },
       ""},
  });
}

}  // namespace
}  // namespace QZDialogos

namespace QZDialogos {
namespace {

// Class names are matched without regard to case, as the entry in capitals shows.
TEST(Fabrica, CreatesEveryPublicClassByName) {
  const char* nombres[] = {"iDorvan",
                           "clsFormMensajes",
                           "CLSFORMPREIMPRESION",
                           "clsFormInformativo",
                           "clsFormPresentacion",
                           "clsFormAcercade",
                           "clsFormCarga",
                           "clsFormProgreso",
                           "clsFormAtencion",
                           "clsFormSaveAs"};
  for (const char* nombre : nombres) {
    SCOPED_TRACE(nombre);
    std::shared_ptr<plataforma::Objeto> objeto;
    EXPECT_TRUE(QZDialogos_CrearObjeto(nombre, &objeto));
    EXPECT_NE(nullptr, objeto);
  }
  std::shared_ptr<plataforma::Objeto> global;
  // This name does not give a new object but the one shared instance that Global returns.
  QZDialogos_CrearObjeto("iDorvan", &global);
  EXPECT_EQ(iDorvan::Global(), global);
  std::shared_ptr<plataforma::Objeto> nada;
  // A window class is not available by name: the call returns false and the pointer stays null.
  EXPECT_FALSE(QZDialogos_CrearObjeto("FormOpciones", &nada));
  EXPECT_EQ(nullptr, nada);
}

}  // namespace
}  // namespace QZDialogos
