#include "plataforma/Ini.h"

namespace plataforma {

uint32_t GetPrivateProfileString(const std::optional<std::string>&,
                                 const std::optional<std::string>&, const std::string&,
                                 std::string&, uint32_t, const std::string&) {
  return 0;
}
int32_t WritePrivateProfileString(const std::string&, const std::optional<std::string>&,
                                  const std::optional<std::string>&, const std::string&) {
  return 0;
}

}  // namespace plataforma
