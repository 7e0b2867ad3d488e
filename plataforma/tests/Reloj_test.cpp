/*
 * Checks that the current date, time and waits come from replaceable functions, so tests can fix
 * them.
 */
#include "plataforma/Reloj.h"

#include <gtest/gtest.h>

#include <vector>

#include "plataforma/Fechas.h"

namespace plataforma {
namespace {

// Puts the real clock and wait back whatever a test does.
struct RestaurarReloj {
  ~RestaurarReloj() {
    EstablecerReloj({});
    EstablecerEspera({});
  }
};

TEST(Reloj, NowAndDateFollowTheClockInForce) {
  RestaurarReloj restaurar;
  // A serial counts days, with the time as a fraction: 10:30 adds 0.4375, which Date must drop.
  Fecha fija{DateSerial(2004, 5, 12).serial + TimeSerial(10, 30, 0).serial};
  EstablecerReloj([fija] { return fija; });
  EXPECT_EQ(fija, Now());
  EXPECT_EQ(DateSerial(2004, 5, 12), Date());
}

TEST(Reloj, SleepGoesThroughTheWaitInForce) {
  RestaurarReloj restaurar;
  std::vector<int32_t> esperas;
  EstablecerEspera([&](int32_t ms) { esperas.push_back(ms); });
  // Of the three calls, the zero and negative ones must not reach the wait.
  Sleep(250);
  Sleep(0);
  Sleep(-5);
  EXPECT_EQ(std::vector<int32_t>{250}, esperas);
}

TEST(Reloj, EmptyFunctionRestoresTheRealClock) {
  RestaurarReloj restaurar;
  EstablecerReloj([] { return Fecha{0}; });
  EstablecerReloj({});
  EXPECT_GE(Year(Now()), 2020);
  EXPECT_EQ(0.0, TimeValue(Date()).serial);
}

}  // namespace
}  // namespace plataforma
