#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// One event of a control array: a handler that receives the element's index
// first (-1 for a control that is not an array element), then the event's
// arguments; arguments passed by reference (KeyAscii, Cancel) go back to the
// runtime. A handler may also be written without the index.
template <class... Args>
class Evento {
 public:
  template <class F>
  Evento& operator=(F f) {
    if constexpr (std::is_invocable_v<F&, int16_t, Args...>) {
      manejador_ = std::move(f);
    } else {
      static_assert(std::is_invocable_v<F&, Args...>, "handler with the wrong arguments");
      manejador_ = [g = std::move(f)](int16_t, Args... a) mutable { g(std::forward<Args>(a)...); };
    }
    return *this;
  }
  void operator()(int16_t indice, Args... a) const {
    if (manejador_) manejador_(indice, std::forward<Args>(a)...);
  }
  explicit operator bool() const { return static_cast<bool>(manejador_); }

 private:
  std::function<void(int16_t, Args...)> manejador_;
};

// The events a control array can raise; each kind raises the ones it has.
struct Eventos {
  Evento<> Click;
  Evento<> DblClick;
  Evento<> Change;
  Evento<> GotFocus;
  Evento<> LostFocus;
  Evento<bool&> Validate;                            // Cancel
  Evento<int16_t&> KeyPress;                         // KeyAscii; 0 swallows the key
  Evento<int16_t&, int16_t> KeyDown;                 // KeyCode, Shift
  Evento<int16_t&, int16_t> KeyUp;                   // KeyCode, Shift
  Evento<int16_t, int16_t, float, float> MouseMove;  // Button, Shift, X, Y (twips)
  Evento<int16_t, int16_t, float, float> MouseDown;
  Evento<int16_t, int16_t, float, float> MouseUp;
  Evento<> SelChange;           // grid: selection changed
  Evento<> RowColChange;        // grid: current cell changed
  Evento<int32_t> ButtonClick;  // toolbar: 1-based button
  Evento<int32_t> ItemClick;    // list view: 1-based item
  Evento<int32_t> ItemCheck;    // list view: 1-based item
};

}  // namespace formas
}  // namespace plataforma
