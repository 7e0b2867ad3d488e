#include "utiles/clsCompresorPkware.h"

#include <gtest/gtest.h>

#include "plataforma/MsgBox.h"
#include "utiles/compartido/CompresorPkwareImpl.h"
#include "utiles/tests/CarpetaPrueba.h"

namespace QZUtiles {
namespace {

using prueba::CarpetaPrueba;
using prueba::Patron;

std::string Texto() {
  std::string s;
  for (int i = 0; i < 2000; ++i) s += "Linea " + std::to_string(i % 37) + " del expediente 600\r\n";
  return s;
}

TEST(clsCompresorPkware, CompressesAndExpandsToTheSameBytes) {
  CarpetaPrueba carpeta;
  plataforma::GrabadorMensajes grabador;
  clsCompresorPkware c;
  for (const std::string& datos : {Texto(), Patron(5000), std::string()}) {
    SCOPED_TRACE(datos.size());
    const std::string origen = carpeta.Escribir("origen", datos);
    ASSERT_TRUE(c.bPKWCompress(origen, carpeta.Ruta("comprimido")));
    const std::string comprimido = CarpetaPrueba::Leer(carpeta.Ruta("comprimido"));
    ASSERT_GE(comprimido.size(), 4u);
    EXPECT_EQ(std::string("\x01\x06", 2), comprimido.substr(0, 2));  // coded literals, 4096
    ASSERT_TRUE(c.bPKWExtract(carpeta.Ruta("comprimido"), carpeta.Ruta("vuelta")));
    EXPECT_EQ(datos, CarpetaPrueba::Leer(carpeta.Ruta("vuelta")));
  }
  EXPECT_LT(CarpetaPrueba::Leer(carpeta.Ruta("comprimido")).size(), 100u);
  EXPECT_TRUE(grabador->cajas.empty());
}

TEST(clsCompresorPkware, AnswersFalseWithoutABox) {
  CarpetaPrueba carpeta;
  plataforma::GrabadorMensajes grabador;
  clsCompresorPkware c;
  const std::string origen = carpeta.Escribir("origen", Texto());
  const std::string destino = carpeta.Escribir("destino", "previous contents");
  EXPECT_FALSE(c.bPKWCompress(origen, carpeta.Ruta("no existe/comprimido")));
  // Regression: a source that could not be opened was compressed anyway and
  // the destination emptied; now the answer is False and it is left alone.
  EXPECT_FALSE(c.bPKWCompress(carpeta.Ruta("no existe"), destino));
  EXPECT_EQ("previous contents", CarpetaPrueba::Leer(destino));
  EXPECT_FALSE(c.bPKWExtract(origen, carpeta.Ruta("vuelta")));
  EXPECT_FALSE(std::filesystem::exists(carpeta.Ruta("vuelta")));
  EXPECT_FALSE(c.bPKWExtract(carpeta.Ruta("no existe"), carpeta.Ruta("vuelta")));
  EXPECT_TRUE(grabador->cajas.empty());
}

// Regression: a destination naming the source (also in other letter case,
// which the file layer resolves to it) emptied the source and answered True.
TEST(clsCompresorPkware, RefusesToCompressAFileOntoItself) {
  CarpetaPrueba carpeta;
  plataforma::GrabadorMensajes grabador;
  clsCompresorPkware c;
  const std::string origen = carpeta.Escribir("origen.txt", Texto());
  for (const std::string& destino :
       {origen, carpeta.Ruta("ORIGEN.TXT"), carpeta.Ruta("./origen.txt")}) {
    SCOPED_TRACE(destino);
    EXPECT_FALSE(c.bPKWCompress(origen, destino));
    EXPECT_EQ(Texto(), CarpetaPrueba::Leer(origen));
  }
  EXPECT_TRUE(grabador->cajas.empty());
}

// The identity QZCopias gives its own copy; both copies live in one process.
struct IdentidadOtraBiblioteca {
  static constexpr const char* kClsid = "{8DF4B795-1AE0-4C3E-A6DE-A20FD8A39959}";
  static constexpr const char* kIid = "{7833434D-F17C-4363-B298-4FA1A77E3930}";
};

TEST(clsCompresorPkware, SharesItsCodeWithAnotherLibrarysCopy) {
  CarpetaPrueba carpeta;
  QZCompartido::CompresorPkware<IdentidadOtraBiblioteca> otra;
  clsCompresorPkware propia;
  EXPECT_STRNE(clsCompresorPkware::CLSID, decltype(otra)::CLSID);
  const std::string origen = carpeta.Escribir("origen", Texto());
  ASSERT_TRUE(otra.bPKWCompress(origen, carpeta.Ruta("comprimido")));
  ASSERT_TRUE(propia.bPKWExtract(carpeta.Ruta("comprimido"), carpeta.Ruta("vuelta")));
  EXPECT_EQ(Texto(), CarpetaPrueba::Leer(carpeta.Ruta("vuelta")));
}

}  // namespace
}  // namespace QZUtiles
