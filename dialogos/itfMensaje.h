#pragma once

#include <cstdint>

#include "dialogos/Exporta.h"

namespace QZDIALOGOS_API QZDialogos {

// Button sets of the dialogs' message box.
enum itfMensajeEstilo : int32_t {
  itfmeAceptar = 0,
  itfmeAceptarCancelar = 1,
  itfmeReintentarCancelar = 2,
  itfmesino = 3,
  itfmeSiNoCancelar = 4,
  itfmeSiNoSiaTodo = 5,
};

// Icons of the message box.
enum itfMensajeIcono : int32_t {
  itfmiNone = 0,
  itfmiInforma = 1,
  itfmiPregunta = 2,
  itfmiAviso = 3,
  itfmiError = 4,
};

// A button: the requested default going in, the pressed button coming out.
enum itfMensajeBoton : int32_t {
  itfmbNone = 0,
  itfmbDefault = 1,
  itfmbAceptar = 2,
  itfmbCancelar = 3,
  itfmbSi = 4,
  itfmbNo = 5,
  itfmbReintentar = 6,
  itfmbSiaTodo = 7,
};

}  // namespace QZDialogos
