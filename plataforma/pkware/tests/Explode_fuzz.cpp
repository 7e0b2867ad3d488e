// libFuzzer target: any input to the decompressor either expands or is
// refused, without touching memory outside its buffers.
#include <cstddef>
#include <cstdint>
#include <string>

#include "plataforma/pkware/Pkware.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n) {
  std::string salida;
  const auto r =
      plataforma::Explode(std::string_view(reinterpret_cast<const char*>(datos), n), salida);
  if (r != plataforma::ResultadoPkware::Correcto && !salida.empty()) __builtin_trap();
  return 0;
}
