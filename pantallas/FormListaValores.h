#pragma once

#include <string>

#include "pantallas/Exporta.h"
#include "plataforma/formas/Form.h"
#include "plataforma/formas/Matriz.h"
#include "plataforma/formas/Menu.h"

namespace QZPANTALLAS_API QZPantallas {

// The never-shown form that carries the value-list picker's pop-up menu:
// menuAgente with the element array mnuOpcion (element 0 of the design,
// "Opcion 1"), whose captions show "&" as itself. A click on an element
// splits its caption at " = " into strCodigo and strDescripcion and keeps
// its Tag in strTag; all stay empty until a click.
class FormListaValores : public plataforma::formas::Form {
 public:
  FormListaValores();

  const std::string& strCodigo() const { return strCodigo_; }
  const std::string& strDescripcion() const { return strDescripcion_; }
  const std::string& strTag() const { return strTag_; }

  plataforma::formas::Unico<plataforma::formas::Menu> menuAgente{*this, "menuAgente"};
  plataforma::formas::Matriz<plataforma::formas::Menu> mnuOpcion{*this, "mnuOpcion"};

 protected:
  void Form_Deactivate() override;
  void Form_KeyPress(int16_t& KeyAscii) override;

 private:
  void Elegir(int16_t p_intIndice);

  std::string strCodigo_;
  std::string strDescripcion_;
  std::string strTag_;
};

}  // namespace QZPantallas
