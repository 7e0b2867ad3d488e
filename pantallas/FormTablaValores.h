#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "pantallas/Exporta.h"
#include "plataforma/Collection.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/FlexGrid.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/OptionButton.h"

namespace QZPANTALLAS_API QZPantallas {

// The modal window of the value-table picker: the rows of a code table in a
// grid (code in column 0, description in column 1), sorted by code or by
// description, the row nearest to strValor selected on activation, and the
// accepted row's code, description and number kept for the caller. Enter
// accepts and Esc cancels anywhere in the window; it prints its table and
// its grid follows the window's size.
class FormTablaValores : public plataforma::formas::Form {
 public:
  FormTablaValores();

  const std::string& strCodigo() const { return strCodigo_; }
  const std::string& strDescripcion() const { return strDescripcion_; }
  int16_t intFila() const { return intFila_; }
  void strValor(const std::string& p_strValor) { strValor_ = p_strValor; }
  void booAsignarADescripcion(bool p_booAsignarADescripcion) {
    booAsignarADescripcion_ = p_booAsignarADescripcion;
  }
  void colDefinicion(std::shared_ptr<plataforma::Collection> p_colDefinicion) {
    colDefinicion_ = std::move(p_colDefinicion);
  }

  plataforma::formas::Unico<plataforma::formas::FlexGrid> grdTablaValores{*this, "grdTablaValores"};
  plataforma::formas::Matriz<plataforma::formas::OptionButton> optOrden{*this, "optOrden", {0, 1}};
  plataforma::formas::Unico<plataforma::formas::CommandButton> cmdImprimir{*this, "cmdImprimir"};
  plataforma::formas::Unico<plataforma::formas::CommandButton> cmdAceptar{*this, "cmdAceptar"};
  plataforma::formas::Unico<plataforma::formas::CommandButton> cmdCancelar{*this, "cmdCancelar"};

 protected:
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Resize() override;
  void Form_KeyPress(int16_t& KeyAscii) override;

 private:
  void Aceptar();
  void Ordenar(int16_t p_intColumna);
  void Imprimir();
  int16_t intBuscarValor(const std::string& p_strValor, bool p_booDescripcion);
  void SeleccionarFila(int32_t p_lngFila);
  int32_t PosicionDerecha(const plataforma::formas::Control& p_objControl);
  int32_t PosicionBottom(const plataforma::formas::Control& p_objControl);

  std::string strCodigo_;
  std::string strDescripcion_;
  int16_t intFila_ = 0;
  std::string strValor_;
  bool booAsignarADescripcion_ = false;
  std::shared_ptr<plataforma::Collection> colDefinicion_;
  int32_t lngAnchoMinimo_ = 0;
  int32_t lngAltoMinimo_ = 0;
  int32_t lngMargenDerecho_ = 0;
  int32_t lngMargenInferior_ = 0;
  bool booActivado_ = false;
};

}  // namespace QZPantallas
