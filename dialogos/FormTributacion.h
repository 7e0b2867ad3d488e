#pragma once

#include <cstdint>
#include <memory>

#include "dialogos/Exporta.h"
#include "plataforma/Collection.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Label.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/OptionButton.h"
#include "plataforma/formas/PictureBox.h"

namespace QZDIALOGOS_API QZDialogos {

// The choice of individual (1) or joint (2) taxation. intTipoTrib follows
// the selected option whichever button closes the window; booAceptar is
// True only after the accept button.
class FormTributacion : public plataforma::formas::Form {
 public:
  FormTributacion();

  void ColMensajes(std::shared_ptr<plataforma::Collection> col) { colMensajes_ = std::move(col); }
  bool booAceptar() const { return aceptar_; }
  int16_t intTipoTrib() const { return tipoTrib_; }

  plataforma::formas::Matriz<plataforma::formas::Label> Label1{*this, "Label1", {0, 1}};
  plataforma::formas::Unico<plataforma::formas::Image> Image1{*this, "Image1"};
  plataforma::formas::Matriz<plataforma::formas::OptionButton> Opt{*this, "Opt", {0, 1}};
  plataforma::formas::Matriz<plataforma::formas::CommandButton> cmdTributacion{
      *this, "cmdTributacion", {1, 0}};

 protected:
  void Form_Load() override;

 private:
  std::shared_ptr<plataforma::Collection> colMensajes_;
  bool aceptar_ = false;
  int16_t tipoTrib_ = 0;
};

}  // namespace QZDialogos
