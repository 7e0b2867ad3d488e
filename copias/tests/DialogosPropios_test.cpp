/*
 * Runs whole saves and restores through the manager's own file windows, with a driver function
 * acting as the user. The driver gets each form shown, sets its folder and file and presses a
 * button. Answers to message boxes come from the cajas recorder and are loaded before the restore
 * that asks for them.
 */
#include "copias/interno/DialogosPropios.h"

#include <string>
#include <vector>

#include "copias/interno/F_ELEGIR.h"
#include "copias/interno/F_GUARDAR.h"
#include "copias/tests/EntornoCopias.h"
#include "plataforma/formas/Form.h"

namespace QZCopias::prueba {
namespace {

using interno::F_ELEGIR;
using interno::F_GUARDAR;
using plataforma::formas::ConductorPrueba;
using plataforma::formas::Form;

// The manager with its own windows, which the driver answers as a user.
class DialogosPropiosTest : public EntornoCopias {
 protected:
  // The base fixture has already installed its queued dialogs, so the null pointer given
  // afterwards is what makes the manager open its own windows.
  DialogosPropiosTest() { gestor->EstablecerDialogos(nullptr); }
};

TEST_F(DialogosPropiosTest, SavesAndRestoresThroughItsOwnWindows) {
  Fichero("", "CUENTAS.MDB", "cuentas");
  Fichero("BD", "2004.MDB", "ejercicio");
  std::vector<std::string> vistos;
  ConductorPrueba conductor([&](Form& form) {
    vistos.push_back(form.Name() + " " + form.Caption());
    // One driver serves both windows, and the type of the form tells whether the save or the
    // restore is under way.
    if (auto* g = dynamic_cast<F_GUARDAR*>(&form)) {
      EXPECT_EQ("C:\\DATOS", g->Carpeta->Path());
      // The proposed name carries the model "600" and the year 2004 that the base fixture sets.
      EXPECT_EQ("Copia Seguridad 600 2004", g->txtArchivo->Text());
      g->Carpeta->Path("C:\\COPIAS");
      // The extension typed here is replaced, so the file saved is "mi copia.QRT".
      g->txtArchivo->Text("mi copia.zip");
      g->cmd(0).Clic();
    } else if (auto* e = dynamic_cast<F_ELEGIR*>(&form)) {
      EXPECT_EQ("Segurtasun  kopia (*.QRT)", e->cboExtension->List(0));
      e->Carpeta->Path("C:\\COPIAS");
      ASSERT_EQ(1, e->Archivo->ListCount());
      e->Archivo->ClicEntrada(0);
      e->cmd(0).Clic();
    }
  });

  std::string fichero;
  bool cancelado = true;
  ASSERT_TRUE(gestor->booSalvar(fichero, cancelado));
  EXPECT_FALSE(cancelado);
  EXPECT_EQ("C:\\COPIAS\\mi copia.QRT", fichero);
  EXPECT_EQ(std::vector<std::string>{"mi copia.QRT"}, Nombres("COPIAS"));

  // Both files are changed after the save, so finding the old bytes later proves that the restore
  // wrote them back.
  Escribir("DATOS/CUENTAS.MDB", "cambiado");
  Escribir("DATOS/BD/2004.MDB", "cambiado");
  // The language changes between the two operations, which is why the captions collected in vistos
  // are Spanish for the save and Basque for the restore.
  gestor->strIdioma("E");
  cajas->respuestas = {plataforma::vbYes};
  ASSERT_TRUE(gestor->booRestaurar(cancelado));
  EXPECT_FALSE(cancelado);
  EXPECT_EQ("cuentas", Leer("DATOS/CUENTAS.MDB"));
  EXPECT_EQ("ejercicio", Leer("DATOS/BD/2004.MDB"));
  ASSERT_EQ(1u, cajas->cajas.size());  // the data-loss question, in Basque
  EXPECT_EQ("Hautatu berreskuratu beharreko segurtasun kopia dagoen fitxategia",
            cajas->cajas[0].titulo);
  EXPECT_EQ((std::vector<std::string>{
                "F_GUARDAR Indicar el nombre del fichero donde crear la copia de seguridad",
                "F_ELEGIR Hautatu berreskuratu beharreko segurtasun kopia dagoen fitxategia"}),
            vistos);
}

TEST_F(DialogosPropiosTest, AnsweringNoToTheQuestionCancelsTheRestore) {
  Fichero("", "CUENTAS.MDB", "cuentas");
  gestor->EstablecerDialogos(dialogos);  // saved through the test's dialogs
  ASSERT_TRUE(Salvar());
  // Salvar queues its answer in the test's dialogs, so the own windows come back only once the
  // save is done.
  gestor->EstablecerDialogos(nullptr);
  Escribir("DATOS/CUENTAS.MDB", "cambiado");
  ConductorPrueba conductor([&](Form& form) {
    auto& e = dynamic_cast<F_ELEGIR&>(form);
    e.Carpeta->Path("C:\\COPIAS");
    e.Archivo->ClicEntrada(0);
    e.cmd(0).Clic();
  });
  cajas->respuestas = {plataforma::vbNo};
  bool cancelado = false;
  // Cancelling is not a failure: the call gives True and reports the cancel through its argument.
  EXPECT_TRUE(gestor->booRestaurar(cancelado));
  EXPECT_TRUE(cancelado);
  EXPECT_EQ("cambiado", Leer("DATOS/CUENTAS.MDB"));
}

}  // namespace
}  // namespace QZCopias::prueba
