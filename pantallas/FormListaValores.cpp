#include "pantallas/FormListaValores.h"

#include <vector>

#include "base/FuncionesBasicas.h"

namespace QZPantallas {

namespace {
constexpr int16_t kTeclaEsc = 27;
}  // namespace

FormListaValores::FormListaValores() : Form("FormListaValores") {
  menuAgente->Caption("Menu");
  mnuOpcion(0).Caption("Opcion 1");
  mnuOpcion(0).MenuPadre(*menuAgente);
  mnuOpcion(0).SinTeclaAcceso(true);
  mnuOpcion.Click = [this](int16_t indice) { Elegir(indice); };
}

void FormListaValores::Form_Deactivate() { Unload(); }

void FormListaValores::Form_KeyPress(int16_t& KeyAscii) {
  if (KeyAscii == kTeclaEsc) Unload();
}

void FormListaValores::Elegir(int16_t p_intIndice) {
  strTag_ = mnuOpcion(p_intIndice).Tag();
  std::vector<std::string> partes;
  if (QZBase::FuncionesBasicas::intTrocear(mnuOpcion(p_intIndice).Caption(), " = ", partes) == 0)
    return;
  strCodigo_ = partes[0];
  if (partes.size() >= 2) strDescripcion_ = partes[1];
}

}  // namespace QZPantallas
