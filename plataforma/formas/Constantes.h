#pragma once

#include <cstdint>

#include "plataforma/formas/Exporta.h"

namespace plataforma {
namespace PLATAFORMA_FORMAS_API formas {

// Twips per pixel at 96 dots per inch.
inline constexpr int32_t kTwipsPorPixel = 15;

enum : int16_t { vbModeless = 0, vbModal = 1 };

// Form border styles.
enum : int16_t {
  vbBSNone = 0,
  vbFixedSingle = 1,
  vbSizable = 2,
  vbFixedDialog = 3,
};

// Start positions of a form.
enum : int16_t {
  vbStartUpManual = 0,
  vbStartUpOwner = 1,
  vbStartUpScreen = 2,
  vbStartUpWindowsDefault = 3,
};

// Why a form is being unloaded (QueryUnload's UnloadMode).
enum : int16_t {
  vbFormControlMenu = 0,
  vbFormCode = 1,
  vbAppWindows = 2,
  vbAppTaskManager = 3,
  vbFormOwner = 5,
};

// Mouse pointers.
enum : int16_t { vbDefault = 0, vbArrow = 1, vbHourglass = 11, vbCustom = 99 };

// Alignment of labels and text boxes.
enum : int16_t { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };

// Check box values.
enum : int16_t { vbUnchecked = 0, vbChecked = 1, vbGrayed = 2 };

// Key codes and shift flags.
enum : int16_t {
  vbKeyBack = 8,
  vbKeyTab = 9,
  vbKeyReturn = 13,
  vbKeyShift = 16,
  vbKeyEscape = 27,
  vbKeySpace = 32,
  vbKeyLeft = 37,
  vbKeyUp = 38,
  vbKeyRight = 39,
  vbKeyDown = 40,
  vbKeyDelete = 46,
  vbKeyF1 = 112,
};
enum : int16_t { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// Mouse buttons.
enum : int16_t { vbLeftButton = 1, vbRightButton = 2 };

// Flexible grid: cell alignments and sorts.
enum : int16_t {
  flexAlignLeftTop = 0,
  flexAlignLeftCenter = 1,
  flexAlignLeftBottom = 2,
  flexAlignCenterTop = 3,
  flexAlignCenterCenter = 4,
  flexAlignCenterBottom = 5,
  flexAlignRightTop = 6,
  flexAlignRightCenter = 7,
  flexAlignRightBottom = 8,
  flexAlignGeneral = 9,
};
enum : int16_t { flexSortNone = 0, flexSortGenericAscending = 1, flexSortGenericDescending = 2 };

// Pop-up menu flags.
enum : int16_t { vbPopupMenuLeftAlign = 0, vbPopupMenuCenterAlign = 4, vbPopupMenuRightAlign = 8 };

// Toolbar button styles.
enum : int16_t { tbrDefault = 0, tbrCheck = 1, tbrButtonGroup = 2, tbrSeparator = 3 };

// List view views and column alignments.
enum : int16_t { lvwIcon = 0, lvwSmallIcon = 1, lvwList = 2, lvwReport = 3 };
enum : int16_t { lvwColumnLeft = 0, lvwColumnRight = 1, lvwColumnCenter = 2 };

}  // namespace formas
}  // namespace plataforma
