/*
 * Checks that the class factory turns a class name or a braced identifier into an object of the
 * matching class, and that it refuses unknown, null and foreign identifiers.
 */
#include "utiles/Fabrica.h"

#include <gtest/gtest.h>

#include "utiles/clsCompresorPkware.h"
#include "utiles/clsFicTemporal.h"
#include "utiles/clsMD5.h"
#include "utiles/clsQrtMD5.h"

namespace QZUtiles {
namespace {

template <class T>
bool Crea(const char* nombre) {
  // The cast makes the check strict: an answer of true with an object of another class still
  // fails.
  std::shared_ptr<plataforma::Objeto> o;
  return QZUtiles_CrearObjeto(nombre, &o) && std::dynamic_pointer_cast<T>(o) != nullptr;
}

TEST(Fabrica, CreatesEachClassByNameAndByIdentifier) {
  EXPECT_TRUE(Crea<clsMD5>("clsMD5"));
  EXPECT_TRUE(Crea<clsMD5>("{6F78FCAC-55A5-4377-89AE-3A8E710B964C}"));
  EXPECT_TRUE(Crea<clsMD5>("{6f78fcac-55a5-4377-89ae-3a8e710b964c}"));
  // Letter case must not matter, for names here or for the identifier above.
  EXPECT_TRUE(Crea<clsQrtMD5>("CLSQRTMD5"));
  EXPECT_TRUE(Crea<clsQrtMD5>("{6D1DB0C1-E235-46CE-B883-BA9723D766E2}"));
  EXPECT_TRUE(Crea<clsCompresorPkware>("clsCompresorPkware"));
  EXPECT_TRUE(Crea<clsCompresorPkware>("{78ED3C93-7742-4AD9-B415-E82C47D850D1}"));
  EXPECT_TRUE(Crea<clsFicTemporal>("clsFicTemporal"));
  EXPECT_TRUE(Crea<clsFicTemporal>("{F3BE49F3-791F-451A-A185-DA3B14A6F801}"));
}

TEST(Fabrica, RefusesUnknownNames) {
  std::shared_ptr<plataforma::Objeto> o;
  EXPECT_FALSE(QZUtiles_CrearObjeto("clsNoExiste", &o));
  EXPECT_FALSE(QZUtiles_CrearObjeto(nullptr, &o));
  // QZCopias' identifier of its own compressor is not this library's.
  EXPECT_FALSE(QZUtiles_CrearObjeto("{8DF4B795-1AE0-4C3E-A6DE-A20FD8A39959}", &o));
  // Read after all three refusals, so none of them may have left an object in o.
  EXPECT_EQ(nullptr, o);
}

}  // namespace
}  // namespace QZUtiles
