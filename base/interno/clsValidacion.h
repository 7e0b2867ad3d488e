#pragma once

#include <cstdint>
#include <string>

namespace QZBase::interno {

// The state that the text validators share: the text last assigned, whether
// it is due for analysis, the shape and value flags and the failure code.
// Each validator owns exactly one and never hands it out. Every operation
// traps its own failures, shows the internal-failure box under its own name
// and keeps the code as it was.
class clsValidacion {
 public:
  // Stores the text unless it is the one held and no analysis is due;
  // a stored text clears both flags and the code.
  void strValor(const std::string& p_strValor);
  // The text held while a non-empty one is assigned, else "".
  std::string strValor() const;

  bool booValor_Iniciado() const;
  void booValor_Iniciado(bool p_booValor);
  bool booValor_Cambiado() const;
  void booValor_Cambiado(bool p_booValor);

  // False while no text is assigned. Storing False also clears the value flag.
  bool booFormato_Correcto() const;
  void booFormato_Correcto(bool p_booValor);
  // False while the shape is not right. Storing True also clears the code.
  bool booValor_Correcto() const;
  void booValor_Correcto(bool p_booValor);

  int16_t intError() const;
  void intError(int16_t p_intError);

 private:
  void Tratar_Error(const char* p_strTitulo) const noexcept;
  template <class R, class Cuerpo>
  R Atrapar(const char* p_strTitulo, R p_vacio, Cuerpo&& p_cuerpo) const noexcept;
  template <class Cuerpo>
  void Ejecutar(const char* p_strTitulo, Cuerpo&& p_cuerpo) noexcept;

  std::string strValor_;
  bool booValor_Iniciado_ = false;
  bool booValor_Cambiado_ = false;
  bool booFormato_Correcto_ = false;
  bool booValor_Correcto_ = false;
  int16_t intError_ = 0;
};

}  // namespace QZBase::interno
