#pragma once

#include <cstdint>
#include "base/Exporta.h"

// The search for the window of a running program. There are no other
// processes' top-level windows to walk here, so a program is found through
// the process table: a process with that identifier is running.
namespace QZBase {
namespace QZBASE_API WinApiGetWinHandle {

// A non-zero handle for a running process with that identifier, 0 otherwise.
int32_t lngGetWinHandle(int32_t p_hInstanceShell);
// True when lngGetWinHandle finds the process.
bool booIsAppRunning(int32_t p_hInstanceShell);

}  // namespace WinApiGetWinHandle
}  // namespace QZBase
