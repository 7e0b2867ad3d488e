#pragma once

#include <memory>
#include <string>

#include "dialogos/Exporta.h"
#include "plataforma/Collection.h"
#include "plataforma/formas/CheckBox.h"
#include "plataforma/formas/CommandButton.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Label.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/PictureBox.h"

namespace QZDIALOGOS_API QZDialogos {

// The questionnaire on changes in the identification data: five boxes, the
// first ("no change") excluding the other four. Accepting needs one box
// ticked and answers one "S" or "N" per box; cancelling answers "". A
// failing button step shows the "Cmd Click" box and the handler goes on.
class FormIdentificativos : public plataforma::formas::Form {
 public:
  FormIdentificativos();

  void ColMensajes(std::shared_ptr<plataforma::Collection> col) { colMensajes_ = std::move(col); }
  void booHabilitarConyuge(bool b) { habilitarConyuge_ = b; }
  void strValoresSeleccionados(const std::string& s) { valores_ = s; }
  const std::string& strValoresSeleccionados() const { return valores_; }
  void strMensajeVal(const std::string& s) { mensajeVal_ = s; }
  bool booAceptar() const { return aceptar_; }

  plataforma::formas::Matriz<plataforma::formas::Label> Label1{*this, "Label1", {0, 1}};
  plataforma::formas::Unico<plataforma::formas::Image> Image1{*this, "Image1"};
  plataforma::formas::Matriz<plataforma::formas::Label> Lbl{*this, "Lbl", {0, 1, 3, 2}};
  plataforma::formas::Matriz<plataforma::formas::CheckBox> Chck{*this, "Chck", {2, 3, 4, 5, 1}};
  plataforma::formas::Matriz<plataforma::formas::CommandButton> Cmd{*this, "Cmd", {0, 1}};

 protected:
  void Form_Load() override;

 private:
  void Excluir(int16_t casilla);
  void Aceptar();
  void Cancelar();

  std::shared_ptr<plataforma::Collection> colMensajes_;
  bool habilitarConyuge_ = false;
  std::string valores_;
  std::string mensajeVal_;
  bool aceptar_ = false;
};

}  // namespace QZDialogos
