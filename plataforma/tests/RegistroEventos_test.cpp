/*
 * Checks that a hook put in place of the event log gets the text and type of each line until the
 * previous hook returns.
 */
#include "plataforma/RegistroEventos.h"

#include <gtest/gtest.h>

#include <vector>

namespace plataforma {
namespace {

TEST(RegistroEventos, HookReceivesEveryLine) {
  std::vector<std::pair<std::string, int32_t>> lineas;
  auto anterior = EstablecerGanchoEventos(
      [&](const std::string& texto, int32_t tipo) { lineas.emplace_back(texto, tipo); });
  LogEvent("[TiposLista]: Cargar: [13]:No coinciden los tipos");
  // Percent signs must arrive unchanged: the text is not a format.
  LogEvent("100% hecho %s %n", vbLogEventTypeInformation);
  // The hook refers to a local vector, so it must not outlive this test.
  EstablecerGanchoEventos(anterior);
  LogEvent("sin gancho");
  ASSERT_EQ(2u, lineas.size());
  EXPECT_EQ("[TiposLista]: Cargar: [13]:No coinciden los tipos", lineas[0].first);
  EXPECT_EQ(vbLogEventTypeError, lineas[0].second);
  EXPECT_EQ("100% hecho %s %n", lineas[1].first);
  EXPECT_EQ(vbLogEventTypeInformation, lineas[1].second);
}

}  // namespace
}  // namespace plataforma
