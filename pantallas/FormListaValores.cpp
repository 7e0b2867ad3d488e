/*
 * Builds the pop-up menu, unloads the form on Esc or when it is deactivated, and hands each menu
 * click to Elegir, which stores the choice for the caller to read.
 */
#include "pantallas/FormListaValores.h"

#include <vector>

#include "base/FuncionesBasicas.h"
#include "plataforma/formas/Diseno.h"

namespace QZPantallas {

namespace {
constexpr int16_t kTeclaEsc = 27;
using plataforma::formas::kSinMover;
}  // namespace

FormListaValores::FormListaValores() : Form("FormListaValores") {
  // clang-format off
  Disenar(*this, {
      {"Menu", "menuAgente", -1, kSinMover, 0, 0, 0, nullptr, "Menu"},
      {"Menu", "mnuOpcion", 0, kSinMover, 0, 0, 0, "menuAgente", "Opcion 1",
       {{"SinTeclaAcceso", true}}},
  });
  // clang-format on
  mnuOpcion.Click = [this](int16_t indice) { Elegir(indice); };
}

void FormListaValores::Form_Deactivate() { Unload(); }

void FormListaValores::Form_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii == kTeclaEsc) Unload();
}

void FormListaValores::Elegir(int16_t p_intIndice) {
  strTag_ = mnuOpcion(p_intIndice).Tag();
  std::vector<std::string> partes;
  // "PS = Paseo" gives "PS" and "Paseo". A caption without " = " sets only the code, and one that
  // yields no parts leaves both texts as they were, with the tag already updated.
  if (QZBase::FuncionesBasicas::intTrocear(mnuOpcion(p_intIndice).Caption(), " = ", partes) == 0)
    return;
  strCodigo_ = partes[0];
  if (partes.size() >= 2) strDescripcion_ = partes[1];
}

}  // namespace QZPantallas
