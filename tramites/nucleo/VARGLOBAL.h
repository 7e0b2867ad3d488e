#pragma once

#include <memory>

#include "tramites/Exporta.h"
#include "tramites/marco/clsAccesos.h"
#include "tramites/marco/clsConexion.h"
#include "tramites/marco/clsImpresion.h"
#include "tramites/marco/clsMemoria.h"
#include "tramites/marco/clsPantallas.h"
#include "tramites/marco/clsTextos.h"

// The procedure context: the six framework objects of the procedure run in
// progress, set by PRINCIPAL::booInicializar and released by
// PRINCIPAL::Finalizar; empty outside a run. One run at a time, on the
// host's thread.
namespace QZTRAMITES_API QZTramites {
namespace VARGLOBAL {

inline std::shared_ptr<clsConexion> objConexion;
inline std::shared_ptr<clsTextos> objTextos;
inline std::shared_ptr<clsPantallas> objPantallas;
inline std::shared_ptr<clsMemoria> objMemoria;
inline std::shared_ptr<clsAccesos> objAccesos;
inline std::shared_ptr<clsImpresion> objImpresion;

}  // namespace VARGLOBAL
}  // namespace QZTramites
