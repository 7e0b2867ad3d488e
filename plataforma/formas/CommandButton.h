#pragma once

#include <memory>
#include <string>

#include "plataforma/formas/Control.h"
#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// A command button: Click by mouse, Space, Enter on it, or as the form's
// default (Enter) or cancel (Esc) button. Style 1 shows its Picture.
class CommandButton : public Control {
 public:
  CommandButton(MatrizBase& matriz, int16_t indice);
  std::string TypeName() const override { return "CommandButton"; }

  const std::string& Caption() const { return caption_; }
  void Caption(const std::string& caption);
  std::string Rotulo() const override { return caption_; }
  bool Default() const { return default_; }
  void Default(bool b);
  bool Cancel() const { return cancel_; }
  void Cancel(bool b);
  // 0 standard, 1 graphical.
  int16_t Style() const { return estilo_; }
  void Style(int16_t estilo);
  std::shared_ptr<Picture> Picture_() const { return picture_; }
  void Picture_(std::shared_ptr<Picture> picture);
  // Sets the button's Value to True: runs its Click.
  void Value(bool pulsar);

  Variant Invocar(std::string_view miembro, Invocacion tipo, Argumentos& args,
                  const Variant& valor) override;

 protected:
  void AccionCaracter(int16_t ascii) override;
  void CopiarDe(const Control& modelo) override;

 private:
  void Pintar();
  std::string caption_;
  bool default_ = false;
  bool cancel_ = false;
  int16_t estilo_ = 0;
  std::shared_ptr<Picture> picture_;
};

}  // namespace formas
}  // namespace plataforma
