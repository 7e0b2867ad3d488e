#include <gtest/gtest.h>

#include "declaracion/interno/BDModelo600.h"
#include "declaracion/tests/EntornoModelo600.h"

namespace QZDeclaracion::pruebas {
namespace {

class BDModelo600Entidades : public EntornoModelo600 {
 protected:
  interno::BDModelo600 bd_;
};

}  // namespace
}  // namespace QZDeclaracion::pruebas
