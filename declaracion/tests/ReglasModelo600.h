#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "declaracion/tests/EntornoModelo600.h"
#include "dialogos/iDorvan.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Variant.h"

namespace QZDeclaracion::pruebas {

// An exact amount or percentage from its decimal text ("-25.5", "33.33").
inline plataforma::Currency Cur(const std::string& texto) {
  const bool negativo = !texto.empty() && texto[0] == '-';
  const std::string cifras = negativo ? texto.substr(1) : texto;
  const auto punto = cifras.find('.');
  std::string decimales = punto == std::string::npos ? "" : cifras.substr(punto + 1);
  decimales.resize(4, '0');
  const int64_t valor =
      std::stoll(cifras.substr(0, punto)) * plataforma::Currency::kEscala + std::stoll(decimales);
  return plataforma::Currency{negativo ? -valor : valor};
}

// The decimal text of a fixed-point value with four decimals.
inline std::string Texto(plataforma::Currency c) {
  const int64_t absoluto = c.valor < 0 ? -c.valor : c.valor;
  std::string decimales = std::to_string(absoluto % plataforma::Currency::kEscala);
  decimales.insert(0, 4 - decimales.size(), '0');
  return (c.valor < 0 ? "-" : "") + std::to_string(absoluto / plataforma::Currency::kEscala) + "." +
         decimales;
}

// The message-box service in place of the real one: keeps every question and
// answers from a queue (No when it is empty).
class DorvanGrabador : public QZDialogos::iDorvan {
 public:
  QZDialogos::itfMensajeBoton ItfMensaje(const std::string& p_strMensaje,
                                         const std::string& p_strTitulo, int32_t p_Estilo,
                                         int32_t p_Icono, int32_t p_intDefaultBoton,
                                         const std::string& p_strIdioma) override {
    preguntas.push_back(p_strTitulo + "|" + p_strMensaje + "|" + std::to_string(p_Estilo) + "," +
                        std::to_string(p_Icono) + "," + std::to_string(p_intDefaultBoton) + "," +
                        p_strIdioma);
    if (respuestas.empty()) return QZDialogos::itfmbNo;
    const auto respuesta = respuestas.front();
    respuestas.pop_front();
    return respuesta;
  }
  std::vector<std::string> preguntas;
  std::deque<QZDialogos::itfMensajeBoton> respuestas;
};

// The environment of the domain with helpers to read the boxes, questions and
// notes that the rules leave.
class ReglasModelo600 : public EntornoModelo600 {
 protected:
  void SetUp() override {
    EntornoModelo600::SetUp();
    anterior_ = QZDialogos::iDorvan::Establecer(dorvan_);
  }
  void TearDown() override {
    QZDialogos::iDorvan::Establecer(anterior_);
    EntornoModelo600::TearDown();
  }
  // The questions asked, title|text|style,icon,default button,language.
  std::vector<std::string>& Preguntas() { return dorvan_->preguntas; }
  // The box texts, titles and buttons, one line each, in order.
  std::string Caja(size_t i) {
    if (i >= Cajas().size()) return "<none>";
    const auto& c = Cajas()[i];
    return c.titulo + "|" + c.texto + "|" + std::to_string(c.botones);
  }
  void Responder(std::initializer_list<QZDialogos::itfMensajeBoton> respuestas) {
    for (auto r : respuestas) dorvan_->respuestas.push_back(r);
  }

 private:
  std::shared_ptr<DorvanGrabador> dorvan_ = std::make_shared<DorvanGrabador>();
  std::shared_ptr<QZDialogos::iDorvan> anterior_;
};

}  // namespace QZDeclaracion::pruebas
