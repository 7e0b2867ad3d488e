#include "base/WinApiGetWinHandle.h"

#include "plataforma/Atrapar.h"
#include "plataforma/Sistema.h"

namespace QZBase::WinApiGetWinHandle {

int32_t lngGetWinHandle(int32_t p_hInstanceShell) {
  return plataforma::Atrapar("WinApiGetWinHandle", "lngGetWinHandle", int32_t{0}, [&] {
    if (p_hInstanceShell <= 0) return int32_t{0};
    // The process identifier stands for the handle of its window.
    return plataforma::ExisteProceso(p_hInstanceShell) ? p_hInstanceShell : int32_t{0};
  });
}

bool booIsAppRunning(int32_t p_hInstanceShell) { return lngGetWinHandle(p_hInstanceShell) != 0; }

}  // namespace QZBase::WinApiGetWinHandle
