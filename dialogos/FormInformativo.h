#pragma once

#include <memory>

#include "dialogos/Exporta.h"
#include "plataforma/Collection.h"
#include "plataforma/formas/CheckBox.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Label.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/PictureBox.h"

namespace QZDIALOGOS_API QZDialogos {

// The start-up informative window: how to create and open a declaration,
// the euro notice and a box not to show the window again (booChek keeps its
// last value). Texts come from the host's collection by tag.
class FormInformativo : public plataforma::formas::Form {
 public:
  FormInformativo();

  void ColMensajes(std::shared_ptr<plataforma::Collection> col) { colMensajes_ = std::move(col); }
  bool booChek() const { return chek_; }

  plataforma::formas::Matriz<plataforma::formas::Label> Label1{*this, "Label1", {0, 1}};
  plataforma::formas::Unico<plataforma::formas::Image> Image1{*this, "Image1"};
  plataforma::formas::Matriz<plataforma::formas::Label> Lbl{*this, "Lbl", {2, 1, 0}};
  plataforma::formas::Unico<plataforma::formas::Image> Image2{*this, "Image2"};
  plataforma::formas::Unico<plataforma::formas::CheckBox> Chck{*this, "Chck"};
  plataforma::formas::Matriz<plataforma::formas::CommandButton> Cmd{*this, "Cmd"};

 protected:
  void Form_Load() override;

 private:
  std::shared_ptr<plataforma::Collection> colMensajes_;
  bool chek_ = false;
};

}  // namespace QZDialogos
