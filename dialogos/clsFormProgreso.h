#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/iObserver.h"
#include "dialogos/Exporta.h"

namespace QZDIALOGOS_API QZDialogos {

class FormProgreso;

// The progress window, shown without blocking the host; also an observer
// whose notifications move the bar. Owns its window and unloads it when
// released. Refrescar and obsUpdate raise 380 for a position outside 0 to
// 100, and obsUpdate the conversion's error for a value that is no number.
class clsFormProgreso : public QZBase::iObserver {
 public:
  clsFormProgreso();
  ~clsFormProgreso() override;

  void strMensaje(const std::string& s);
  void strTitulo(const std::string& s);
  void intProgreso(int16_t n);
  void Show();
  void Refrescar();
  // Empty leaves the bar as it is; any other value is rounded to a 16-bit
  // position and shown.
  void obsUpdate(plataforma::Variant& p_varDatos) override;

  FormProgreso& Ventana() const { return *ventana_; }

 private:
  std::shared_ptr<FormProgreso> ventana_;
};

}  // namespace QZDialogos
