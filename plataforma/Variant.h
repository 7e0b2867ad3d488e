#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "plataforma/Exporta.h"
#include "plataforma/Objeto.h"

namespace PLATAFORMA_API plataforma {

// Fixed-point currency: a 64-bit integer scaled by 10,000 (four decimals).
struct Currency {
  int64_t valor = 0;  // the amount times 10,000
  static constexpr int64_t kEscala = 10000;
  friend bool operator==(Currency, Currency) = default;
  friend auto operator<=>(Currency, Currency) = default;
};

// A date as the runtime keeps it: days since 30 December 1899, the fraction
// being the time of day.
struct Fecha {
  double serial = 0.0;
  friend bool operator==(Fecha, Fecha) = default;
  friend auto operator<=>(Fecha, Fecha) = default;
};

// The runtime's kinds of value, with its VarType numbers.
enum class VbVarType : int16_t {
  vbEmpty = 0,
  vbNull = 1,
  vbInteger = 2,
  vbLong = 3,
  vbDouble = 5,
  vbCurrency = 6,
  vbDate = 7,
  vbString = 8,
  vbObject = 9,
  vbBoolean = 11,
  vbByte = 17,
};

// The system's tagged value: empty, null, text (present or absent), 16- and
// 32-bit integer, byte, currency, double, date, boolean or object. A text
// kind distinguishes the absent text (holds nothing) from the empty text;
// both read as "" everywhere but where the system tells them apart.
// Conversions between kinds are the runtime's and live in Conversiones.h.
class Variant {
 public:
  Variant() = default;  // Empty
  Variant(const char* texto) : valor_(std::string(texto)) {}
  Variant(std::string texto) : valor_(std::move(texto)) {}
  Variant(std::string_view texto)
      : valor_(std::in_place_type<std::string>, texto.data(), texto.size()) {}
  Variant(int16_t n) : valor_(n) {}
  Variant(int32_t n) : valor_(n) {}
  Variant(uint8_t n) : valor_(n) {}
  Variant(Currency c) : valor_(c) {}
  Variant(double d) : valor_(d) {}
  Variant(Fecha f) : valor_(f) {}
  Variant(bool b) : valor_(b) {}
  Variant(std::shared_ptr<Objeto> o) : valor_(std::move(o)) {}
  template <class T>
  Variant(std::shared_ptr<T> o) : valor_(std::static_pointer_cast<Objeto>(std::move(o))) {}

  static Variant Null();
  static Variant TextoAusente();

  VbVarType VarType() const;
  bool IsEmpty() const { return valor_.index() == 0; }
  bool IsNull() const { return valor_.index() == 1; }
  bool IsObject() const { return std::holds_alternative<std::shared_ptr<Objeto>>(valor_); }
  bool EsTexto() const { return std::holds_alternative<std::string>(valor_) || EsTextoAusente(); }
  bool EsTextoAusente() const { return valor_.index() == 2; }
  // True for Byte, Integer, Long, Currency, Double (not Date, not Boolean).
  bool EsNumero() const;

  // Raw access to the value of the kind held; raise 13 for another kind.
  const std::string& Texto() const;  // the absent text reads as ""
  int16_t Integer() const;
  int32_t Long() const;
  uint8_t Byte() const;
  Currency Moneda() const;
  double Double() const;
  Fecha Date() const;
  bool Boolean() const;
  const std::shared_ptr<Objeto>& Object() const;

  // The object held, cast to T; null when it holds no object of that class.
  template <class T>
  std::shared_ptr<T> Objeto_() const {
    if (!IsObject()) return nullptr;
    return std::dynamic_pointer_cast<T>(std::get<std::shared_ptr<Objeto>>(valor_));
  }

 private:
  struct Nulo {
    friend bool operator==(Nulo, Nulo) = default;
  };
  struct Ausente {
    friend bool operator==(Ausente, Ausente) = default;
  };
  std::variant<std::monostate, Nulo, Ausente, std::string, int16_t, int32_t, uint8_t, Currency,
               double, Fecha, bool, std::shared_ptr<Objeto>>
      valor_;
};

// The runtime's comparison modes.
enum class VbCompareMethod { vbBinaryCompare = 0, vbTextCompare = 1 };

// Compares two values by the runtime's rules for variants: numbers (and
// dates, booleans) numerically, texts by the comparison mode, a number below
// any text, Empty as 0 or "". Returns -1, 0 or 1; a null on either side
// gives no answer (std::nullopt), as the runtime's Null result; an object
// raises 13.
std::optional<int> Comparar(const Variant& a, const Variant& b,
                            VbCompareMethod modo = VbCompareMethod::vbBinaryCompare);

// Equality by the runtime's variant comparison; a null on either side is
// never equal.
bool operator==(const Variant& a, const Variant& b);

}  // namespace plataforma
