#pragma once

#include <string>

#include "plataforma/Variant.h"

namespace QZPantallas::interno {

// The value-list picker: offers the active entries of an edit control's
// value list as a pop-up menu and keeps the entry chosen last.
class clsListaValores {
 public:
  // True when an entry was chosen; strCodigo and strDescripcion then hold
  // it. Shows no box: a failure gives False.
  bool booShow(const plataforma::Variant& p_objForm,
               const plataforma::Variant& p_objEdText) noexcept;
  const std::string& strCodigo() const { return strCodigo_; }
  const std::string& strDescripcion() const { return strDescripcion_; }

 private:
  std::string strCodigo_;
  std::string strDescripcion_;
};

}  // namespace QZPantallas::interno
