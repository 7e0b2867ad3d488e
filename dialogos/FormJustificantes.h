#pragma once

#include <memory>

#include "dialogos/Exporta.h"
#include "plataforma/Collection.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Label.h"
#include "plataforma/formas/Line.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/PictureBox.h"

namespace QZDIALOGOS_API QZDialogos {

// The reminder to sign the declaration and attach the supporting documents
// of the items listed in two columns; it has no result. Texts come from the
// host's collection by tag.
class FormJustificantes : public plataforma::formas::Form {
 public:
  FormJustificantes();

  void ColMensajes(std::shared_ptr<plataforma::Collection> col) { colMensajes_ = std::move(col); }

  plataforma::formas::Matriz<plataforma::formas::Label> Label1{*this, "Label1", {0, 1}};
  plataforma::formas::Unico<plataforma::formas::Image> Image1{*this, "Image1"};
  plataforma::formas::Matriz<plataforma::formas::Label> Lbl{
      *this, "Lbl", {0, 1, 2, 3, 4, 5, 6, 7, 8, 17, 9, 10, 11, 12, 13, 14, 15, 16}};
  plataforma::formas::Unico<plataforma::formas::Line> Line1{*this, "Line1"};
  plataforma::formas::Unico<plataforma::formas::CommandButton> Cmd{*this, "Cmd"};

 protected:
  void Form_Load() override;

 private:
  std::shared_ptr<plataforma::Collection> colMensajes_;
};

}  // namespace QZDialogos
