#pragma once

#include <memory>

#include "dialogos/Exporta.h"
#include "plataforma/Collection.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Label.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/PictureBox.h"

namespace QZDIALOGOS_API QZDialogos {

// The notice that every amount must be in euros, with continue and cancel
// buttons; booContinuar tells which one closed it. Texts come from the
// host's collection by tag.
class FormAvisoEuro : public plataforma::formas::Form {
 public:
  FormAvisoEuro();

  void ColMensajes(std::shared_ptr<plataforma::Collection> col) { colMensajes_ = std::move(col); }
  bool booContinuar() const { return continuar_; }

  plataforma::formas::Matriz<plataforma::formas::Label> Label1{*this, "Label1", {0, 1}};
  plataforma::formas::Unico<plataforma::formas::Image> Image1{*this, "Image1"};
  plataforma::formas::Unico<plataforma::formas::Image> Image2{*this, "Image2"};
  plataforma::formas::Matriz<plataforma::formas::Label> Lbl{*this, "Lbl", {0, 1}};
  plataforma::formas::Matriz<plataforma::formas::CommandButton> Cmd{*this, "Cmd", {0, 1}};

 protected:
  void Form_Load() override;

 private:
  std::shared_ptr<plataforma::Collection> colMensajes_;
  bool continuar_ = false;
};

}  // namespace QZDialogos
