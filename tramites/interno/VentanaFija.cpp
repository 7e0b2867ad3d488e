/*
 * Turns a VentanaFija into the window description that Disenar takes. Border, buttons and the ban
 * on moving are fixed here for every caller, so only size, caption, opening position and key
 * preview vary from window to window.
 */
#include "tramites/interno/VentanaFija.h"

#include "plataforma/formas/Constantes.h"

namespace QZTramites::interno {

void DisenarVentanaFija(plataforma::formas::Form& p_frmVentana, const VentanaFija& p_objVentana,
                        std::initializer_list<plataforma::formas::Pieza> p_colPiezas) {
  // clang-format off
  plataforma::formas::Disenar(
      p_frmVentana,
      {0, 0, p_objVentana.lngAncho, p_objVentana.lngAlto, p_objVentana.strCaption,
       {{"BorderStyle", plataforma::formas::vbFixedSingle}, {"MinButton", false},
        {"MaxButton", false}, {"Moveable", false},
        {"StartUpPosition", p_objVentana.intPosicion}, {"KeyPreview", p_objVentana.booTeclas}}},
      p_colPiezas);
  // clang-format on
}

}  // namespace QZTramites::interno
