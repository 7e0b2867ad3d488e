#include <gtest/gtest.h>
#include <unistd.h>

#include <iostream>
#include <set>
#include <sstream>
#include <thread>

#include "datos/modelo/clsListaRegistros.h"
#include "datos/modelo/clsRegistro.h"
#include "declaracion/controlModelo600.h"
#include "declaracion/tests/EntornoModelo600.h"
#include "plataforma/Cadenas.h"
#include "plataforma/Reloj.h"
#include "pruebas/ProcesoOrdenes.h"

namespace QZDeclaracion::pruebas {
namespace {

namespace pf = plataforma;
using pf::Variant;
using pf::pruebas::ProcesoOrdenes;

// Running instances of the host on one work folder, each a child process.
class Instancias : public EntornoModelo600 {
 protected:
  void TearDown() override {
    EntornoModelo600::TearDown();
    pf::EstablecerEspera(nullptr);
  }

  std::vector<std::string> Contador() {
    return Filas("trabajo", "SELECT CLAVE, CODEXP FROM CONTROL");
  }
  size_t Cuenta(const std::string& tabla) {
    return Filas("trabajo", "SELECT * FROM " + tabla).size();
  }

  // The numbers of the answers (after their first word, the boxes shown),
  // each answer holding `porInstancia` of them.
  std::set<std::string> Numeros(const std::vector<std::string>& respuestas, size_t porInstancia,
                                size_t& cuenta) {
    std::set<std::string> todos;
    cuenta = 0;
    for (std::string r : respuestas) {
      EXPECT_EQ("0", ProcesoOrdenes::Palabra(r)) << "boxes shown";
      std::istringstream numeros(r);
      size_t deEsta = 0;
      for (std::string n; numeros >> n; ++deEsta) todos.insert(n);
      EXPECT_EQ(porInstancia, deEsta);
      cuenta += deEsta;
    }
    return todos;
  }
};

// Two running instances draw at once: no number is handed out twice, and the
// numbers handed out are exactly the counter's steps.
TEST_F(Instancias, TwoInstancesDrawingAtOnceNeverShareANumber) {
  constexpr int kPorInstancia = 200;
  // The lock's waits shortened to 20 ms, and a short pause after each number
  // as a user's would be: the instances still draw side by side, without
  // spending the test in the engine's busy waits.
  pf::EstablecerEspera([](int32_t) { ::usleep(20000); });
  // Answers the count of boxes shown, then the numbers drawn.
  auto sacar = [this](const std::string&) {
    controlModelo600 control;
    std::ostringstream numeros;
    int sacados = 0;
    for (int intento = 0; sacados < kPorInstancia && intento < 20 * kPorInstancia; ++intento) {
      const std::string numero = control.strNuevoCodExp("");
      if (numero.empty()) continue;
      numeros << numero << ' ';
      ++sacados;
      ::usleep(10000);
    }
    return std::to_string(Cajas().size()) + " " + numeros.str();
  };
  auto primera = Instancia(sacar);
  auto segunda = Instancia(sacar);
  std::string r1, r2;
  std::thread t1([&] { r1 = primera->Ordenar("sacar"); });
  std::thread t2([&] { r2 = segunda->Ordenar("sacar"); });
  t1.join();
  t2.join();
  size_t cuenta = 0;
  const auto todos = Numeros({r1, r2}, kPorInstancia, cuenta);
  EXPECT_EQ(cuenta, todos.size());
  std::set<std::string> esperados;
  for (int i = 1; i <= 2 * kPorInstancia; ++i) {
    std::string n = std::to_string(i);
    esperados.insert(std::string(9 - n.size(), '0') + n);
  }
  EXPECT_EQ(esperados, todos);
  EXPECT_EQ(std::vector<std::string>{"00001|400"}, Contador());
}

// Four instances of one office draw a number and save a dossier under it,
// one after the other without a pause. A writer used to wait for the file
// past the engine's time while the others took it in turn: a save now and
// then failed with the busy box, and other boxes came and went. Every save
// is kept now, without a box, and no number is handed out twice.
TEST_F(Instancias, FourInstancesDrawingAndSavingKeepEverySave) {
  constexpr int kInstancias = 4;
  constexpr int kPorInstancia = 100;
  pf::EstablecerEspera([](int32_t) { ::usleep(20000); });
  // Answers the count of boxes shown, then the numbers whose dossier was
  // saved.
  auto trabajar = [this](const std::string&) {
    controlModelo600 control;
    std::ostringstream numeros;
    int guardados = 0;
    for (int intento = 0; guardados < kPorInstancia && intento < 2 * kPorInstancia; ++intento) {
      const std::string numero = control.strNuevoCodExp("");
      if (numero.empty()) continue;
      auto expediente = Registro("EXPEDIENTE");
      expediente->strValor(Variant("CODIGONOTARIA"), pf::Left(numero, 3));
      expediente->strValor(Variant("CODIGO"), pf::Mid(numero, 4));
      expediente->strValor(Variant("DESCRIPCION"), "Expediente " + numero);
      auto declaraciones = Lista("DECLARACION");
      for (const char* operacion : {"T01", "N01"}) {
        auto declaracion = Registro("DECLARACION");
        declaracion->strValor(Variant("CODOPER"), operacion);
        auto transmitentes = Lista("TRANSMITENTE");
        transmitentes->objAddRegistro(0)->strValor(Variant("NOMBRE"), "Ana");
        declaracion->objSubLista(Variant("TRANSMITENTES"), transmitentes);
        auto urbanas = Lista("URBANA");
        urbanas->objAddRegistro(0)->strValor(Variant("MUNICIPIO"), "Bilbao");
        declaracion->objSubLista(Variant("URBANAS"), urbanas);
        declaracion->objSubLista(Variant("RUSTICAS"), Lista("RUSTICA"));
        declaraciones->intAddRegistro(0, declaracion);
      }
      expediente->objSubLista(Variant("DECLARACIONES"), declaraciones);
      if (!control.booGuardarExpediente(expediente, true)) continue;
      numeros << numero << ' ';
      ++guardados;
    }
    // What a box said, for the failure's report.
    for (const auto& caja : Cajas())
      std::cerr << "box " << caja.titulo << ": " << caja.texto << "\n";
    return std::to_string(Cajas().size()) + " " + numeros.str();
  };
  std::vector<std::unique_ptr<ProcesoOrdenes>> hijos;
  for (int i = 0; i < kInstancias; ++i) hijos.push_back(Instancia(trabajar));
  for (auto& hijo : hijos) hijo->Enviar("trabajar");
  std::vector<std::string> respuestas;
  for (auto& hijo : hijos) respuestas.push_back(hijo->Respuesta());
  // Each child holds the pipes of those made before it: they end last first.
  while (!hijos.empty()) hijos.pop_back();
  size_t cuenta = 0;
  const auto todos = Numeros(respuestas, kPorInstancia, cuenta);
  EXPECT_EQ(cuenta, todos.size());
  EXPECT_EQ(static_cast<size_t>(kInstancias * kPorInstancia), Cuenta("EXPEDIENTES"));
  EXPECT_EQ(static_cast<size_t>(2 * kInstancias * kPorInstancia), Cuenta("DECLARACIONES"));
  EXPECT_EQ(static_cast<size_t>(2 * kInstancias * kPorInstancia), Cuenta("TRANSMITENTES"));
  EXPECT_EQ(static_cast<size_t>(2 * kInstancias * kPorInstancia), Cuenta("URBANAS"));
  EXPECT_EQ(std::vector<std::string>{"00001|" + std::to_string(kInstancias * kPorInstancia)},
            Contador());
}

}  // namespace
}  // namespace QZDeclaracion::pruebas
