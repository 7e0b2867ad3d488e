/*
 * Checks how a message box value is split into buttons, default button and icon, and how the
 * recording presenter stands in for the screen. MsgBox hands its box to the presenter in force,
 * and GrabadorMensajes installs one that keeps the boxes and gives the answers. That presenter is
 * shared state, so each change has to be undone.
 */
#include "plataforma/MsgBox.h"

#include <gtest/gtest.h>

namespace plataforma {
namespace {

TEST(MsgBox, DefaultButtonFollowsButtonsValue) {
  struct {
    int32_t botones;
    int32_t respuesta;
  } casos[] = {
      {vbOKOnly, vbOK},
      {vbYesNo, vbYes},
      {vbYesNo | vbDefaultButton2, vbNo},
      {vbYesNoCancel | vbDefaultButton3, vbCancel},
      {vbAbortRetryIgnore | vbDefaultButton2 | vbCritical, vbRetry},
      {vbRetryCancel | vbQuestion, vbRetry},
      {vbOKCancel | vbDefaultButton4, vbOK},  // no fourth button: the first
      {10, vbOK},                             // undefined set: one OK button
      {vbOKOnly | vbDefaultButton2, vbOK},
  };
  // The icon bits must not disturb the choice: with vbCritical added, the second button of abort,
  // retry, ignore is still retry.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.botones);
    EXPECT_EQ(c.respuesta, BotonPorDefecto(c.botones));
  }
}

TEST(MsgBox, UndefinedButtonSetsShowOneOkButton) {
  EXPECT_EQ(std::vector<int32_t>{vbOK}, BotonesDe(10));
  EXPECT_EQ(std::vector<int32_t>{vbOK}, BotonesDe(6 | vbInformation));
  EXPECT_EQ((std::vector<int32_t>{vbYes, vbNo, vbCancel}),
            BotonesDe(vbYesNoCancel | vbExclamation));
}

TEST(MsgBox, RecorderKeepsBoxesAndAnswersFromQueue) {
  GrabadorMensajes grabador;
  grabador->respuestas.push_back(vbNo);
  // The queued vbNo wins over the default, which would be vbYes.
  EXPECT_EQ(vbNo, MsgBox("¿Borrar?", vbYesNo | vbQuestion, "Borrado"));
  // The queue is empty by now, so the answer is the default button.
  EXPECT_EQ(vbOK, MsgBox("[13]:No coinciden los tipos", 10, "[ServApp]: Abrir"));
  ASSERT_EQ(2u, grabador->cajas.size());
  EXPECT_EQ("¿Borrar?", grabador->cajas[0].texto);
  EXPECT_EQ(vbYesNo | vbQuestion, grabador->cajas[0].botones);
  EXPECT_EQ("Borrado", grabador->cajas[0].titulo);
  EXPECT_EQ(10, grabador->cajas[1].botones);
  EXPECT_EQ("[ServApp]: Abrir", grabador->cajas[1].titulo);
}

TEST(MsgBox, RecorderRestoresPreviousPresenter) {
  auto externo = std::make_shared<PresentadorGrabador>();
  auto anterior = EstablecerPresentador(externo);
  {
    // The inner block ends the recorder's life, and that must bring `externo` back to receive the
    // next box.
    GrabadorMensajes grabador;
    MsgBox("dentro");
    EXPECT_EQ(1u, grabador->cajas.size());
  }
  MsgBox("fuera");
  ASSERT_EQ(1u, externo->cajas.size());
  EXPECT_EQ("fuera", externo->cajas[0].texto);
  EstablecerPresentador(anterior);
}

}  // namespace
}  // namespace plataforma
