/*
 * Checks which names and identifiers the object factory accepts, and that an accepted one gives an
 * object of the right class.
 */
#include "copias/Fabrica.h"

#include <gtest/gtest.h>

#include "copias/clsCompresorPkware.h"
#include "copias/clsFicTemporal.h"
#include "copias/clsGestorCopiaSeguridad.h"

namespace QZCopias {
namespace {

template <class T>
bool Crea(const char* nombre) {
  // Success alone is not enough: the cast gives null when the factory made an object of another
  // class, so a mixed-up entry fails too.
  std::shared_ptr<plataforma::Objeto> o;
  return QZCopias_CrearObjeto(nombre, &o) && std::dynamic_pointer_cast<T>(o) != nullptr;
}

// Case does not matter, as the name in capitals shows. The identifiers passed in are not the IID
// constants, which are checked apart.
TEST(Fabrica, CreatesEachClassByNameAndByIdentifier) {
  EXPECT_TRUE(Crea<clsGestorCopiaSeguridad>("clsGestorCopiaSeguridad"));
  EXPECT_TRUE(Crea<clsGestorCopiaSeguridad>("{58906afc-7bd1-40df-aa98-3601b89da729}"));
  EXPECT_TRUE(Crea<clsCompresorPkware>("CLSCOMPRESORPKWARE"));
  EXPECT_TRUE(Crea<clsCompresorPkware>("{8DF4B795-1AE0-4C3E-A6DE-A20FD8A39959}"));
  EXPECT_TRUE(Crea<clsFicTemporal>("clsFicTemporal"));
  EXPECT_TRUE(Crea<clsFicTemporal>("{0EC732C1-B657-4A70-BF8E-F693DB9285C0}"));
  EXPECT_STREQ("{4D0C8380-81D3-4704-B500-5A04BEEF7F63}", clsGestorCopiaSeguridad::IID);
  EXPECT_STREQ("{7833434D-F17C-4363-B298-4FA1A77E3930}", clsCompresorPkware::IID);
  EXPECT_STREQ("{B43CDBDD-F2BE-4184-9255-FBE4211A8640}", clsFicTemporal::IID);
}

// One pointer serves all the calls, so the last check shows that no refusal, the null name
// included, left an object in it.
TEST(Fabrica, RefusesUnknownNamesAndQZUtilesIdentifiers) {
  std::shared_ptr<plataforma::Objeto> o;
  EXPECT_FALSE(QZCopias_CrearObjeto("clsMD5", &o));
  EXPECT_FALSE(QZCopias_CrearObjeto(nullptr, &o));
  EXPECT_FALSE(QZCopias_CrearObjeto("{78ED3C93-7742-4AD9-B415-E82C47D850D1}", &o));
  EXPECT_FALSE(QZCopias_CrearObjeto("{F3BE49F3-791F-451A-A185-DA3B14A6F801}", &o));
  EXPECT_EQ(nullptr, o);
}

}  // namespace
}  // namespace QZCopias
